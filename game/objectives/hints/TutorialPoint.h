#pragma once

#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {

/// A fixed place for a tutorial's bubble: its child "TutorialPoint", or else its own object.
class TutorialPoint : public BubbleSpeaker {
public:
    Vec3 BubblePoint() override;
};

} // namespace qs
