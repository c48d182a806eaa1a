#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Button;
class Text;
class Timeline;
template <class Panel> struct ButtonBinding;

/// A player's controls for the running timeline, for script writers: it steps back and forth by blocks, reloads the
/// sheets in place, and shows which row is playing.
class TimelineDebugPanel : public Component {
public:
    static void Describe(Schema<TimelineDebugPanel>& schema);

    void Init();
    void SetButtonsState(bool usable) const;

private:
    static const std::vector<ButtonBinding<TimelineDebugPanel>>& Bindings();

    void Update() override;
    void ShowTimeline(const Timeline& timeline) const;
    void ShowContinueOnRestart() const;

    Ref<Button> startIntroButton, startGameplayButton, startOutroButton, restartLevelButton;
    Ref<Button> reloadLineButton, reloadLineDec3Button, undoToBeginButton, undo3LinesButton, undoLineButton;
    Ref<Button> playPauseButton, skipToNextLevelButton, skipLineButton, skip3LinesButton, skipToEndButton;
    Ref<Button> toggleFrameButton, toggleAspectCommonFrameButton, debugPanelButton, completeLevelButton;
    Ref<Button> continueAfterRestartButton;
    Ref<Text> lineText, commentText, timelineLabel, playPauseText;
    std::string playText, pauseText;
    Color playColor, pauseColor;
    bool initialized = false;
};

} // namespace qs
