#pragma once

#include "game/ui/popups/ScrollableListPopup.h"

namespace qs {

class Image;
enum class TimelineType;

/// One level of the list: what has been won there, and a button for each of its timelines.
class LevelMenuRow : public Component {
public:
    static void Describe(Schema<LevelMenuRow>& schema);

    void Init(const std::string& location, const std::string& level, const std::string& name);

    /// Each opens the level's briefing at that timeline.
    void PlayIntro();
    void PlayGameplay();
    void PlayOutro();

private:
    void OnCreated() override;
    void OpenBriefing(TimelineType type) const;

    Ref<Button> introButton, playButton, outroButton;
    Ref<Image> star1, star2, star3, racoon, diamond;
    Ref<Text> levelLabel, debugLevelLabel;

    std::string levelLocation, levelNumber;
};

/// The map's list of all levels in debug mode, from which any part of any level can be played.
class LevelPopup : public ScrollableListPopup {
public:
    static void Describe(Schema<LevelPopup>& schema);

    void Open() override;

private:
    /// Made when there are not that many yet.
    Ref<LevelMenuRow> Row(int index) const;

    Ref<SceneObject> layoutGroup;
};

} // namespace qs
