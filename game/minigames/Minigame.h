#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace qs {

class TimelineEvent;

/// A puzzle or action sequence that a script starts by name. The script waits until the minigame finishes its event.
class Minigame : public Component {
public:
    static void Describe(Schema<Minigame>& schema);

    void Init(Ref<TimelineEvent> event, const std::vector<std::string>& actors, const std::string& animationName,
              const std::string& rowText);

    virtual void OnInit(const std::vector<std::string>& actors, const std::string& animationName,
                        const std::string& rowText);
    virtual void OnMinigameStart();
    virtual void OnMinigameFinish();
    virtual void OnMinigameSkip();

    std::string text;
    bool visibleBeforeStart = false;
    /// Whenever it finishes, also after a skip.
    Signal<> onSuccess;
    Signal<> onSkip;
    Ref<TimelineEvent> timelineEvent;
};

} // namespace qs
