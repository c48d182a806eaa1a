/*
 * Lets the player pick a number of stars and, on confirming, opens the store page if the number
 * reaches satisfyingRate. OnFirstFrame wires the stars and the button, the Open that takes texts
 * prepares the look and shows the popup, and ChooseRate keeps the number that Confirm later tests.
 */
#include "game/menus/map/RateUsPopup.h"

#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"
#include "game/packages/DownloadManager.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {

const Registration<RateUsPopup, Popup> registration("RateUsPopup");

/// The scheme that opens a desktop's software centre at an application's page.
constexpr char storeScheme[] = "appstream://";

} // namespace

void RateUsPopup::Describe(Schema<RateUsPopup>& schema)
{
    schema.Field("titleText", &RateUsPopup::titleText)
        .Field("rateStars", &RateUsPopup::rateStars)
        .Field("confirmButton", &RateUsPopup::confirmButton)
        .Field("satisfyingRate", &RateUsPopup::satisfyingRate)
        .Field("notHighlightedStarSprite", &RateUsPopup::notHighlightedStarSprite)
        .Field("highlightedStarSprite", &RateUsPopup::highlightedStarSprite);
}

void RateUsPopup::OnFirstFrame()
{
    Popup::OnFirstFrame();
    for (int i = 0; i < Count(rateStars); ++i) {
        rateStars[i]->background->SetPicture(notHighlightedStarSprite);
        // The index is captured by value; the star at index 0 stands for a rating of 1.
        rateStars[i]->onClick.Add(this, [this, i] { ChooseRate(i + 1); });
    }
    confirmButton->onClick.Add(this, &RateUsPopup::Confirm);
}

void RateUsPopup::Open(const std::string& title, const std::string& confirmButtonText)
{
    if (DownloadManager::NoConnectionDetected()) return;
    for (const Ref<Root::Button>& star : rateStars) star->background->SetPicture(notHighlightedStarSprite);
    titleText->SetText(title);
    confirmButton->text->SetText(confirmButtonText);
    Open();
    // Highlight gives this colour back to unlit stars. The call to at throws on an empty list, so
    // the popup needs at least one star.
    notHighlightedBackgroundColor = rateStars.at(0)->background->GetColor();
}

void RateUsPopup::ChooseRate(int newRate)
{
    chosenRate = newRate;
    Highlight(chosenRate);
}

void RateUsPopup::Highlight(int stars)
{
    for (int i = 0; i < Count(rateStars); ++i) {
        // A rating of 3 lights indexes 0, 1 and 2 and dims the rest, so a lower choice also undoes
        // a higher one.
        const bool lit = i < stars;
        rateStars[i]->background->SetPicture(lit ? highlightedStarSprite : notHighlightedStarSprite);
        rateStars[i]->background->SetColor(lit ? Color() : notHighlightedBackgroundColor);
    }
}

void RateUsPopup::Confirm()
{
    // A press while the popup closes would send the player to the store a second time.
    if (!StaysOpen()) return;
    // With the default of 4, ratings of 4 and 5 open the store, while 3 just closes the popup.
    if (chosenRate >= satisfyingRate) OnSatisfyingRateChosen();
    Close();
}

void RateUsPopup::OnSatisfyingRateChosen() const { Device::OpenLink(storeScheme + Device::applicationIdentifier); }

} // namespace qs
