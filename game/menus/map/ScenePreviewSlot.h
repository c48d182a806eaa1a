#pragma once

#include "engine/scene/Component.h"
#include "game/level/TimelineType.h"

namespace qs {

class Image;
class Picture;
class Text;
struct LevelSheetData;
namespace Root {
class Button;
}

/// One level in the scene preview: a miniature of its intro and one of its outro, each behind a curtain until the scene
/// has been seen. A scene without a miniature is not offered.
class ScenePreviewSlot : public Component {
public:
    using Pictures = std::vector<Asset<Picture>>;

    static constexpr char prologue[] = "0_1", epilogue[] = "0_2";

    static void Describe(Schema<ScenePreviewSlot>& schema);

    void Init(const std::string& level);
    void UpdateState(const Pictures& sceneMiniatures);
    /// Whatever the letter case; none when there is no such picture.
    static Asset<Picture> GetSceneMiniature(const Pictures& pictures, const std::string& timelineName);

    /// The scene starts when the button has pulsed.
    void HandleClick(Ref<Root::Button> clickedButton, TimelineType type);
    void OnClickEffectComplete();
    void PlayTimeline();

    const std::string& LevelName() const { return levelName; }
    Ref<Root::Button> IntroButton() const { return introButton; }
    Ref<Root::Button> OutroButton() const { return outroButton; }

private:
    /// The parts that show one scene. Those ending in "Ml" are for mysteries.
    struct SceneView {
        Ref<Root::Button> button;
        Ref<Image> curtainTm, curtainMl, lockIcon, movieIcon, watchedIcon;
        Ref<Text> title, titleMl, numberMl;
    };
    SceneView View(TimelineType type) const;

    /// 0 not seen, 1 skipped, 2 watched to its end.
    int WatchedState(TimelineType type) const;
    std::string TitleOf(const LevelSheetData& row, TimelineType type) const;
    void ShowScene(const SceneView& view, TimelineType type, const Pictures& sceneMiniatures) const;

    Ref<Root::Button> introButton, outroButton;
    Ref<Image> introCurtainTm, outroCurtainTm, introCurtainMl, outroCurtainMl, introLockIcon, outroLockIcon;
    Ref<Image> introMovieIcon, outroMovieIcon, introWatchedIcon, outroWatchedIcon;
    Ref<Text> introTitle, outroTitle, introTitleMl, introNumberMl, outroTitleMl, outroNumberMl;

    std::string levelName;
    TimelineType clickedTimelineType = TimelineType::Intro;
};

} // namespace qs
