#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

enum class TimelineType;

/// Introduces a level before it is played.
class BriefingPopup : public Popup {
public:
    using Popup::Open;
    /// For the level whose id is `levelLocation`, "_" and `levelNumber`, to be played from the timeline of `type`.
    void Open(const std::string& levelLocation, const std::string& levelNumber, TimelineType type, bool /*showResult*/)
    {
        levelID = levelLocation + "_" + levelNumber;
        timelineType = type;
        Open();
    }

    std::string levelID;
    TimelineType timelineType{};
};

} // namespace qs
