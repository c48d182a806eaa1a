#pragma once

#include "game/simulation/paths/Node.h"

namespace qs {

class Actor;
class Collider;
class MinigameHackNSlash;

/// An actor that walks, strikes and is struck. It needs a `Body` with a solid collider, which others can reach, and a
/// trigger, which is its own reach. Subclasses decide where it goes and when it strikes.
class HackNSlashCharacter : public Component {
public:
    static void Describe(Schema<HackNSlashCharacter>& schema);

    virtual void Init();
    /// It acts from now on, at full health.
    void Activate();
    void Deactivate();
    /// Cuts off an attack that is under way.
    virtual void TakeDamage(float amount);

    Ref<MinigameHackNSlash> minigame;
    float movementSpeed = 5;
    float health = 3;
    float damage = 1;
    float attackTime = 0.5f;
    /// From the start of one attack to that of the next.
    float attackCooldown = 3;
    float takeDamageTime = 0.5f;
    std::string attackAnimation, takeDamageAnimation;
    std::string walkAnimation = "walk";
    /// Optional: one is shown for each point of health while it fights.
    std::vector<Ref<SceneObject>> hearts;

protected:
    virtual bool PositionIsValid(Vec2) const { return true; }
    virtual void Die();
    /// The target may be none.
    virtual void Attack(Ref<HackNSlashCharacter> target);
    /// Its z equals its y, since what is higher on the screen lies further back.
    virtual Vec3 GetMovementDirection() const { return Vec3(0); }
    virtual bool CanMove(Vec2 direction) const;
    virtual bool CanAttack(Ref<HackNSlashCharacter> target) const;

    /// Of those within reach, the one that came first.
    Ref<HackNSlashCharacter> FirstInRange() const;

private:
    void OnFirstFrame() override;
    void Update() override;
    void LateUpdate() override;

    void OnTouch(Ref<Collider> own, Ref<Collider> other);
    void OnPart(Ref<Collider> own, Ref<Collider> other);
    void Move(Vec3 direction);
    void Idle();
    void ShowHearts() const;
    Routine Strike(Ref<HackNSlashCharacter> target);
    Routine Flinch(float amount);

    Ref<Actor> actor;
    bool active = false;
    bool isBusy = false;
    float fullHealth = 0;
    float lastAttackTime = 0;
    /// Its z less its y.
    float depthOffset = 0;
    Node::Dir currentDirection = Node::Dir::E;
    RoutineHandle currentActionRoutine;
    /// The solid colliders of other characters that its trigger touches, in order of contact.
    std::vector<Ref<Collider>> collidersInRange;
};

} // namespace qs
