#pragma once

#include "game/ui/MenuBackground.h"

namespace qs {

class GroupLocationLevelMenu;
class LevelMenuEnvironment;

/// The town behind the map's menu. Showing it builds the markers, and it cross-fades between the environments that the
/// levels name.
class LevelMenuBackground : public MenuBackground {
public:
    static void Describe(Schema<LevelMenuBackground>& schema);

    void Init(ContentType sourceContent) override;
    void ChangeEnvironment(const std::string& enviroName, const std::string& chapterName, bool instant);
    /// The default one, with a warning, for an unknown name.
    Ref<LevelMenuEnvironment> GetEnvironment(const std::string& enviroName) const;
    /// Brings the running fades to their ends at once.
    void StopCurrentEnvironmentChange();

    /// May be none.
    Ref<GroupLocationLevelMenu> groupLocationLevelMenu;

private:
    struct RunningFade {
        Ref<LevelMenuEnvironment> environment;
        RoutineHandle routine;

        void Finish(bool fadeIn);
    };

    void ShowFirstEnvironment(ContentType sourceContent);

    std::vector<Ref<LevelMenuEnvironment>> enviros;
    /// Also what is shown once the story is over.
    Ref<LevelMenuEnvironment> defaultEnviro;
    /// Seconds, for the wheel too.
    float enviroFadeTime = 10;

    RunningFade fadingOut, fadingIn;
};

} // namespace qs
