#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class Picture;
namespace Root {
class Button;
}

/// Asks the player to rate the game with one to five stars, and opens its store page after a good rating.
class RateUsPopup : public Popup {
public:
    static void Describe(Schema<RateUsPopup>& schema);

    using Popup::Open;
    /// Does nothing without a network connection.
    void Open(const std::string& title, const std::string& confirmButtonText);
    void ChooseRate(int newRate);
    void Confirm();

    void OnFirstFrame() override;

private:
    void Highlight(int stars);
    void OnSatisfyingRateChosen() const;
    /// A low rating leads nowhere.
    void OnUnsatisfyingRateChosen() const {}

    Ref<Text> titleText;
    std::vector<Ref<Root::Button>> rateStars;
    Ref<Root::Button> confirmButton;
    /// The lowest that leads to the store.
    int satisfyingRate = 4;
    Asset<Picture> notHighlightedStarSprite, highlightedStarSprite;

    /// It outlasts a closing.
    int chosenRate = 0;
    /// The first star's colour as the popup opens.
    Color notHighlightedBackgroundColor;
};

} // namespace qs
