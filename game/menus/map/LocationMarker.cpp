/*
 * Shows one place on the map in the look that fits its state, and turns clicks into an opened
 * location or a level briefing. Most changes go through ShowState, which takes the animator
 * trigger and button visibility from LookOf and then applies a skin. The stored state can differ
 * from the shown one, and UpdateState goes back to the stored one. For a mystery, OpenML swaps the
 * type and asks the parent for a transition, OnTransitionAnimationEnd settles the look, and Close
 * restores the type.
 */
#include "game/menus/map/LocationMarker.h"

#include "engine/animation/Animator.h"
#include "engine/render/Picture.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/menus/map/BriefingPopup.h"
#include "game/menus/map/GroupLocationLevelMenu.h"
#include "game/menus/map/MapLevels.h"
#include "game/menus/map/MapMenu.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"

#include <fmt/format.h>

namespace qs {

namespace {
const Registration<LocationMarker> registration("LocationMarker");
}

void LocationMarker::Describe(Schema<LocationMarker>& schema)
{
    schema.Field("location", &LocationMarker::location)
        .Field("type", &LocationMarker::type)
        .Field("locationPreviewSprite", &LocationMarker::locationPreviewSprite)
        .Field("lockedImage", &LocationMarker::lockedImage)
        .Field("unlockedImage", &LocationMarker::unlockedImage)
        .Field("MLIcon", &LocationMarker::MLIcon)
        .Field("unlockPopupOffset", &LocationMarker::unlockPopupOffset)
        .Operation("OnClick", &LocationMarker::OnClick);
}

void LocationMarker::Init()
{
    parent = FindInParents<GroupLocationLevelMenu>(Include::Inactive);
    originalType = type;
    animator = GetComponent<Animator>();
    locationButton = FindInChildren<Root::SkinableButton>(Include::Inactive);
    locationButton->onClick.AddOnce(this, &LocationMarker::OnClick);
}

void LocationMarker::ShowState(State shown, bool forceShow)
{
    Object()->SetActive(true);
    // Without an animator the default look is used, which shows the button in any state.
    const Look look = animator ? LookOf(shown, forceShow) : Look();
    if (animator) {
        // A trigger that was set but not yet consumed could otherwise fire after the new one.
        for (const char* trigger : {"show_small", "show_big", "show_lock", "show_flag"})
            animator->ResetTrigger(trigger);
        animator->SetTrigger(look.trigger);
        animator->SetBool("current", shown == State::Current);
    }
    DisplayMLIcon(levelName);
    M::EM()->OnLocationMarkerStateShown(this);
    locationButton->Object()->SetActive(forceShow || look.showsButton);
    // The mystery look has its own set of skins: Current gives "locationMarkerCurrent" on a plain
    // marker and "locationMarkerMysteryCurrent" on a mystery.
    SetButtonState(fmt::format("locationMarker{}{}", IsMystery() ? "Mystery" : "", EnumName(shown)));
}

LocationMarker::Look LocationMarker::LookOf(State shown, bool forceShow) const
{
    // A forced mystery is drawn like a plain location, with the pin triggers in place of the flag.
    const bool asPin = forceShow || !IsMystery();
    switch (shown) {
    case State::Locked: return {lockedImage ? "show_lock" : "", false};
    case State::Unlocked:
        if (asPin) return {"show_small"};
        // A mystery with no unlockedImage has no flag to show, so it keeps its button and the
        // animator gets no new trigger.
        return unlockedImage ? Look{"show_flag", false} : Look();
    // The current place is drawn small while another location is opened, so that the opened one
    // stands out.
    case State::Current: return {!parent->openedLocation || parent->openedLocation == this ? "show_big" : "show_small"};
    case State::Selected: return {asPin ? "show_big" : ""};
    }
    return {};
}

void LocationMarker::DisplayMLIcon(const std::string& level)
{
    if (!MLIcon) return;
    const bool mystery = IsMysteryLevel(level);
    if (locationButton->icon) locationButton->icon->Object()->SetActive(!mystery);
    MLIcon->SetActive(mystery);
}

void LocationMarker::SetButtonState(const std::string& skinName)
{
    locationButton->skinType = UIManager::GetButtonSkinType(skinName);
    locationButton->UIGameSkin();
}

void LocationMarker::Activate()
{
    M::PP()->DiscoverLocation(location);
    state = State::Current;
    UpdateState();
}

void LocationMarker::Complete()
{
    // Both a locked and a current marker become unlocked here. One that already was is not
    // redrawn, so its animation does not start again.
    if (std::exchange(state, State::Unlocked) != State::Unlocked) UpdateState();
}

void LocationMarker::Open(bool showLocationPopup)
{
    parent->OpenMenu(this, showLocationPopup);
    // Only the look changes. The stored state stays, and a later UpdateState brings it back.
    ShowState(State::Selected, false);
}

void LocationMarker::OpenML(const std::string& mysteryLevel, bool noTransition)
{
    // The type decides the look, the skin and what a click does, so the old one is kept for Close
    // to restore.
    originalType = std::exchange(type, Type::mysteryLocation);
    UpdateState();
    levelName = mysteryLevel;

    const Ref<LocationMarker> from = parent->GetLocationByLevel(levelName, -1);
    // When a transition starts, the rest is left to its end. It is skipped on request, when no
    // marker is found for the level before, or when the parent cannot play it.
    if (!noTransition && from && parent->TryPlayTransitionAnimation(from, this, levelName)) return;
    // With no animation to wait for, the mystery is finished here; a map without one would otherwise never show it.
    parent->locationToOpenAfterTransition = this;
    parent->OnTransitionAnimationEnd();
}

void LocationMarker::Close()
{
    type = originalType;
    UpdateState();
}

void LocationMarker::OnTransitionAnimationEnd()
{
    const std::string current = M::PP()->GetCurrentLevel();
    // Only the marker that holds the profile's current level is shown as current, and it remembers
    // that level only if it is a mystery. Other markers fall back to the unlocked look, and locked
    // ones are left untouched.
    if (parent->GetLocationByLevel(current, 0) == this) {
        levelName = IsMysteryLevel(current) ? current : "";
        ShowState(State::Current, true);
        // Only noted here; the next Update creates the label.
        if (IsNewLocationReached()) mustInstantiateEffect = true;
    } else if (state != State::Locked) {
        ShowState(State::Unlocked, true);
    }
    M::EM()->OnMLTransitionAnimationEnded();
}

void LocationMarker::OnClick()
{
    // Until its first level is completed, a plain location skips the level popup and goes straight
    // to the briefing of level 1.
    if (!IsMystery() && !HasCompleted(LevelOf(LocationOf(location), 1))) {
        Open(false);
        Brief("1", true);
    } else if (!IsMystery() && levelName.empty()) {
        Open(true);
    } else {
        // A mystery's own marker knows no level between two visits, and then stands for its first.
        Brief(levelName.empty() ? "1" : LevelNumberOf(levelName), !IsMystery());
    }
}

void LocationMarker::Brief(const std::string& levelNumber, bool showResult) const
{
    M::UI()->mapBar->Close();
    M::UI()->mapMenu->briefingPopup->Open(LocationOf(location), levelNumber, TimelineType::Intro, showResult);
}

bool LocationMarker::IsNewLocationReached()
{
    const std::string current = M::PP()->GetCurrentLevel();
    // The first test rules out the level that the level manager still holds, so a first level that
    // was just played and is still current earns no label.
    return current != M::LM()->LevelID() && LevelNumberOf(current) == "1";
}

void LocationMarker::ShowNewLocationLabel() const
{
    const Vec3 position(Object()->Position2D() + Vec2(0, unlockPopupOffset), 0);
    // Created beside the marker under the same parent, not as its child, so it does not follow the
    // marker's own scale or visibility.
    const Ref<SceneObject> label = Instantiate(M::UI()->newItemPopupTemplate, position, Object()->Parent());
    label->FindInChildren<Text>(Include::Inactive)->SetText(Translate("ui_new_location"));
}

void LocationMarker::Update()
{
    // The exchange clears the flag as it is read, so one request makes one label.
    if (std::exchange(mustInstantiateEffect, false)) ShowNewLocationLabel();
}

} // namespace qs
