#pragma once

namespace qs {

/// What the player sees: the game shows one content at a time.
enum class ContentType {
    None = -1,
    SplashScreen,
    MainMenu,
    MapMenu,
    GamePlay,
    CutsceneIntro,
    CutsceneOutro,
    CutsceneCredits,
    Collectibles,
    StoryAchievements = 9,
};

} // namespace qs
