#pragma once

#include "game/ui/popups/Popup.h"

#include <deque>

namespace qs {

class Image;

/// Shows off a star that was just reached, then sends it flying to its slot on the HUD.
class StarReachedPopup : public Popup {
public:
    static void Describe(Schema<StarReachedPopup>& schema);

    void Init() override;
    using Popup::Open;
    void Open(int starNumber);
    /// Called by the closing animation: sends the star that has waited longest.
    void OnCloseAnimationFinish();

private:
    Ref<Image> starImage;
    std::deque<int> starsToDisplay;
};

} // namespace qs
