#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace qs {

class AudioClip;
class MinigameElementButton;
class MinigameElementSlider;
class TimelineEvent;

/// A puzzle or action sequence that a script starts by name. The script waits until the minigame finishes its event.
/// The elements below its object report the player's input to it; each kind overrides the handlers it needs.
class Minigame : public Component {
public:
    using Names = std::vector<std::string>;

    static void Describe(Schema<Minigame>& schema);

    /// Binds it to the event that is about to start it, and prepares its elements.
    void Init(Ref<TimelineEvent> event, const Names& actors, const std::string& animationName,
              const std::string& rowText);

    virtual void OnInit(const Names& actors, const std::string& animationName, const std::string& rowText);
    /// Shows it, and takes the skip button away.
    virtual void OnMinigameStart();
    virtual void OnMinigameFinish();
    virtual void OnMinigameSkip();

    virtual void OnButtonDown(Ref<MinigameElementButton>) {}
    virtual void OnButtonUp(Ref<MinigameElementButton>) {}
    virtual void OnButtonHold(Ref<MinigameElementButton>) {}
    virtual void OnSliderDown(Ref<MinigameElementSlider>) {}
    virtual void OnSliderUp(Ref<MinigameElementSlider>) {}
    virtual void OnSliderHold(Ref<MinigameElementSlider>) {}
    virtual void OnSliderMaxValue(Ref<MinigameElementSlider>) {}
    virtual void OnSliderMinValue(Ref<MinigameElementSlider>) {}
    virtual void OnSliderValueChanged(Ref<MinigameElementSlider>) {}

    bool IsRunning() const { return running; }
    /// Ends the run, if there is one, without a result: nothing is raised and the script is not told.
    void Stop();
    /// For the animations and listeners below it.
    void PlaySound(Asset<AudioClip> clip);

    std::string text;
    bool visibleBeforeStart = false;
    /// Whenever it finishes, also after a skip.
    Signal<> onSuccess;
    Signal<> onSkip;
    Ref<TimelineEvent> timelineEvent;

protected:
    /// Gives back whatever the run holds outside the minigame, however the run ended.
    virtual void OnStopped() {}
    /// At most once in a run.
    void RaiseSuccess();
    /// Lets the script go on, when it was the script that started this run.
    void FinishEvent();
    Routine FinishAfter(float seconds);

private:
    void OnDisabled() override { Stop(); }

    bool running = false;
    bool successRaised = false;
};

} // namespace qs
