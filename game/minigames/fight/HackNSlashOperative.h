#pragma once

#include "engine/input/Controls.h"
#include "game/minigames/fight/HackNSlashCharacter.h"

#include <optional>

namespace qs {

/// The player's character, steered by the two "Move" axes and striking while "Attack" is held. A mouse or a finger has
/// neither, so it also walks towards a held pointer and then strikes whatever it reaches.
class HackNSlashOperative : public HackNSlashCharacter {
public:
    /// The bindings of one player. The game has one, the first, who has every device.
    class Player {
    public:
        /// None when there is no such player.
        static std::optional<Player> Get(int id);

        ButtonState Action(std::string_view name) const;
        float Axis(std::string_view name) const;

    private:
        Player() = default;
    };

    static void Describe(Schema<HackNSlashOperative>& schema);

    void Init() override;

    /// Whose bindings steer it.
    int playerId = 0;

private:
    bool PositionIsValid(Vec2 position) const override;
    /// Offers to play the level again.
    void Die() override;
    Vec3 GetMovementDirection() const override;
    bool CanAttack(Ref<HackNSlashCharacter> target) const override;

    /// Taken at `Init`. Without one it stands still and strikes nothing.
    std::optional<Player> player;
};

} // namespace qs
