/*
 * Announces a reached star and then sends it flying to its place in the HUD. Open queues the
 * star's number before showing the popup, and OnCloseAnimationFinish, offered to the scene as an
 * operation, takes the oldest number and starts the flight. The HUD shows the star through the
 * callback handed to the flight.
 */
#include "game/ui/popups/StarReachedPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/core/M.h"
#include "game/menus/IngameMenu.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/effects/FlyingCanvas.h"
#include "game/ui/hud/HUD.h"

namespace qs {

namespace {

const Registration<StarReachedPopup, Popup> registration("StarReachedPopup");

Asset<Picture> StarPicture() { return M::UI()->GetDifficultyStarSprite(M::GM()->currentDifficulty, false); }

} // namespace

void StarReachedPopup::Describe(Schema<StarReachedPopup>& schema)
{
    schema.Field("starImage", &StarReachedPopup::starImage)
        .Operation("OnCloseAnimationFinish", &StarReachedPopup::OnCloseAnimationFinish);
}

void StarReachedPopup::Init()
{
    Popup::Init();
    // Drops stars still queued from before, so they do not fly later.
    starsToDisplay.clear();
}

void StarReachedPopup::Open(int starNumber)
{
    if (starImage) starImage->SetPicture(StarPicture());
    starsToDisplay.push_back(starNumber);
    Open();
}

void StarReachedPopup::OnCloseAnimationFinish()
{
    // Taking the front of an empty queue would be undefined.
    if (starsToDisplay.empty()) return;
    const int star = starsToDisplay.front();
    starsToDisplay.pop_front();

    const Ref<HUD> hud = M::UI()->gamePlayMenu->currentHUD;
    const Ref<FlyingCanvas> canvas = M::UI()->flyingCanvas;
    // The callback captures copies, as the locals are gone once this method returns.
    canvas->FlyItem(
        canvas->starTemplate, FlyingCanvas::FlyingObjectType::Star, Object()->Position(), hud->GetStarPosition(star),
        StarPicture(), [hud, star] { hud->DisplayStar(star); }, FlyingObject::FadeType::None, false);
}

} // namespace qs
