/*
 * Restores the map's markers from the profile and moves the player between locations. `Init` walks
 * the markers, and the one that holds the current level decides what is opened, what is left and
 * what is reached; these findings gather in `Arrival` and in `transitionStartLocation`. Only after
 * the walk is a transition played, and its end comes back through `OnTransitionAnimationEnd`.
 * `OpenMenu` and `HandleLocationDiscovery` change the opened location later on. Levels are matched
 * to markers by the number that a marker's location starts with.
 */
#include "game/menus/map/GroupLocationLevelMenu.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/level/LevelManager.h"
#include "game/menus/map/LocationMarker.h"
#include "game/menus/map/LocationPopup.h"
#include "game/menus/map/MapLevels.h"
#include "game/menus/map/MapMenu.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<GroupLocationLevelMenu> registration("GroupLocationLevelMenu");

using State = LocationMarker::State;

Ref<LocationPopup> ThePopup() { return M::UI()->mapMenu->locationPopup; }

std::string TransitionTrigger(Ref<LocationMarker> from, Ref<LocationMarker> to)
{
    // Takes the part before the first underscore, or the whole name if it has none.
    const auto part = [](Ref<LocationMarker> marker) { return marker->location.substr(0, marker->location.find('_')); };
    return fmt::format("from_{}_to_{}", part(from), part(to));
}

} // namespace

void GroupLocationLevelMenu::Describe(Schema<GroupLocationLevelMenu>& schema)
{
    schema.Operation("OnTransitionAnimationEnd", &GroupLocationLevelMenu::OnTransitionAnimationEnd);
}

void GroupLocationLevelMenu::Init(ContentType sourceContent)
{
    M::UI()->groupLocationLevelMenu = this;
    animator = GetComponent<Animator>();
    locations = FindAllInChildren<LocationMarker>(Include::Inactive);
    openedLocation = transitionStartLocation = nullptr;
    // All markers are initialised before any is restored, because restoring one can open, complete
    // or activate another.
    for (const Marker& marker : locations) marker->Init();

    Arrival arrival;
    arrival.fromGameplay = sourceContent == ContentType::GamePlay;
    // `transitionStartLocation` can be set in the middle of this loop. If that marker's turn is
    // still to come, it is skipped, so that it keeps the look the transition gave it.
    for (const Marker& marker : locations) {
        if (marker != transitionStartLocation) RestoreMarker(marker, arrival);
    }

    // When an animation does start, its closing event finishes the arrival. When none does, no
    // event will come, so the target is told here directly.
    if (transitionStartLocation && arrival.target &&
        !TryPlayTransitionAnimation(transitionStartLocation, arrival.target, arrival.transitionLevel)) {
        arrival.target->OnTransitionAnimationEnd();
    }
    if (openedLocation && ThePopup()->isOpen) openedLocation->ShowState(State::Selected, false);
}

void GroupLocationLevelMenu::RestoreMarker(Marker marker, Arrival& arrival)
{
    // Tries the location's levels from number 1 upwards and stops at the first one without a
    // record in the profile. The current level also ends the walk, since it settles the state of
    // the whole marker.
    for (int number = 1;; ++number) {
        const std::string level = LevelOf(LocationOf(marker->location), number);
        const LevelData* record = M::PP()->GetLevelData(level);
        if (!record) return;
        if (level == M::PP()->GetCurrentLevel()) return ArriveAtCurrentLevel(marker, level, arrival);

        // The location chosen for arrival may already be open or active, so it is not marked
        // complete on account of its unlocked levels.
        if (record->unlocked && marker != arrival.location) marker->Complete();
        else UpdateUnlessLeaving(marker);
    }
}

void GroupLocationLevelMenu::ArriveAtCurrentLevel(Marker marker, const std::string& level, Arrival& arrival)
{
    // A reference into `arrival`, so a change made below is also seen by `RestoreMarker` for the
    // markers that follow.
    Marker& location = arrival.location;
    location = GetLocationToOpen(level, arrival.fromGameplay);
    if (!location) location = marker;
    const PlayerProfile::LocationTransition& pending = M::PP()->GetLocationTransition();
    // `pending` refers to the profile's own entry, which is used up here once both its ends are
    // filled in.
    if (!pending.from.empty() && !pending.to.empty()) M::PP()->ResetLocationTransition();
    openedLocation = location;

    const std::string played = M::LM()->LevelID();
    const std::string shown = arrival.fromGameplay ? played : level;
    if (IsServiceLevel(shown)) {
        location->Open(arrival.fromGameplay);
    } else if (IsMysteryLevel(shown)) {
        if (const Marker own = GetLocationByLevel(level, 0)) location = own;
        // If the level just played is the current one, there is a way to show only when it has
        // been completed. If another level was played, the way to the mystery is shown. With
        // nothing played yet, the map simply waits at the mystery.
        const bool onTheWay = played == level ? HasCompleted(level) : !played.empty();
        if (onTheWay) {
            PlanMysteryTransition(marker, level, shown, arrival);
        } else {
            WaitAtMystery(location, level);
            // `WaitAtMystery` has made this location `transitionStartLocation`, so the update at
            // the end passes it by.
            marker = location;
        }
    }

    if (!transitionStartLocation && !location->IsMystery()) location->Activate();
    UpdateUnlessLeaving(marker);
}

/// Away from the mystery once it is solved, and otherwise towards it.
void GroupLocationLevelMenu::PlanMysteryTransition(Marker marker, const std::string& level, const std::string& mystery,
                                                   Arrival& arrival)
{
    // Counted in rows from the mystery: a solved one gives 1, so the way goes from row 0 to row 1.
    // An unsolved one gives 0, so it goes from row -1 to row 0. Either marker may be none, and
    // then `Init` plays no transition.
    const int step = HasCompleted(mystery) ? 1 : 0;
    transitionStartLocation = GetLocationByLevel(mystery, step - 1);
    arrival.target = GetLocationByLevel(mystery, step);
    arrival.transitionLevel = PlayerProfile::GetOffsetLevel(level, step);
    if (transitionStartLocation) {
        transitionStartLocation->Complete();
        transitionStartLocation->ShowState(State::Selected, true);
    }
    UpdateUnlessLeaving(marker);
    arrival.location->Activate();
}

void GroupLocationLevelMenu::WaitAtMystery(Marker location, const std::string& level)
{
    // Marks the place as a start without giving `arrival` a target. `Init` therefore plays no
    // transition, and the other updates leave this marker alone.
    transitionStartLocation = location;
    if (M::LM()->LevelID() == level) HideUninvolvedLocations(location, location);
    location->OpenML(level, true);
    location->DisplayMLIcon(level);
}

void GroupLocationLevelMenu::UpdateUnlessLeaving(Marker marker) const
{
    if (marker != transitionStartLocation) marker->UpdateState();
}

void GroupLocationLevelMenu::OpenMenu(Marker location, bool showLocationPopup)
{
    const Ref<LocationPopup> popup = ThePopup();
    // Opening the location that is already on show would restart the idle animation and refresh
    // every marker for nothing.
    if (popup->Object()->IsActiveSelf() && popup->locationName == location->location) return;
    if (animator) animator->SetTrigger("idle");

    popup->locationName = location->location;
    openedLocation = location;
    if (location->locationPreviewSprite) popup->locationPreview->SetPicture(location->locationPreviewSprite);
    if (showLocationPopup && !M::UI()->preservedPopup) popup->Open();
    for (const Marker& marker : locations) {
        if (marker != location) marker->Close();
    }

    // While the mystery look is off, the way to a waiting mystery is through the place before it.
    const std::string current = M::PP()->GetCurrentLevel();
    if (const Marker host = IsMysteryLevel(current) ? GetLocationToOpen(current, true) : nullptr) {
        if (const Marker mystery = GetLocationByLevel(current, 0)) mystery->Complete();
        host->Activate();
    }

    for (const Marker& marker : locations) {
        marker->ResetLevelName();
        marker->UpdateState();
    }
}

void GroupLocationLevelMenu::HandleLocationDiscovery(const std::string& levelName)
{
    if (levelName.empty()) return;
    const Marker current = HostOf(GetLocationByLevel(levelName, 0), levelName);
    const Marker discovered = GetLocationByLevel(levelName, 1);
    // Nothing is discovered past the end of the table, within the same location, or at a mystery,
    // which `Init` deals with.
    if (!discovered || discovered == current || discovered->IsMystery()) return;
    if (IsServiceLevel(PlayerProfile::GetNextLevel(levelName))) StartRoutine(DiscoverLocation(current, discovered));
}

Routine GroupLocationLevelMenu::DiscoverLocation(Marker current, Marker discovered)
{
    const Ref<LocationPopup> popup = ThePopup();
    popup->Close();
    openedLocation = nullptr;
    // Passing the level before the current one makes the current level the one that comes next.
    popup->UnlockNextLevel(PlayerProfile::GetPreviousLevel(M::PP()->GetCurrentLevel()));
    if (current) current->Complete();
    if (LocationMarker::IsNewLocationReached()) discovered->ShowNewLocationLabel();

    if (popup->animator) {
        // Waits for the length of the popup's animation state, so that the new location becomes
        // active only after that. Without an animator there is no wait and the blocker is left as
        // it is.
        co_await Seconds(popup->animator->StateLength());
        M::UI()->buttonBlocker->Hide();
    }
    discovered->Activate();
}

Ref<LocationMarker> GroupLocationLevelMenu::GetLocationByLevel(const std::string& levelName, int offset) const
{
    const std::string level = PlayerProfile::GetOffsetLevel(levelName, offset);
    if (level.empty()) return {};
    // Pads the location to two digits: "3" becomes "03" and finds a marker whose location starts
    // with "03", while "12" stays as it is.
    const std::string prefix = fmt::format("{:0>2}", LocationOf(level));
    const auto found =
        std::ranges::find_if(locations, [&](Marker marker) { return marker->location.starts_with(prefix); });
    return found == locations.end() ? nullptr : *found;
}

Ref<LocationMarker> GroupLocationLevelMenu::GetLocationToOpen(const std::string& levelName,
                                                              bool displayedFromGameplay) const
{
    const Marker location = GetLocationByLevel(levelName, 0);
    if (!displayedFromGameplay) return location;
    // Once a transition has its start, or when the play stayed in its location, the level's own
    // host is the answer. Otherwise the search goes back to the level just played, then to the one
    // before `levelName`, then to `levelName` itself.
    if (transitionStartLocation || !CheckIfLocationChanged(levelName)) return HostOf(location, levelName);

    std::string played = M::LM()->LevelID();
    if (played.empty()) played = PlayerProfile::GetPreviousLevel(levelName);
    if (played.empty()) played = levelName;
    const Marker playedAt = GetLocationByLevel(played, 0);
    return HostOf(playedAt ? playedAt : location, played);
}

Ref<LocationMarker> GroupLocationLevelMenu::HostOf(Marker location, const std::string& levelName) const
{
    // A service level is listed by its own marker, unless that marker is a mystery. For the rest,
    // the marker of the row before is taken.
    const bool listsItself = IsServiceLevel(levelName) && !(location && location->IsMystery());
    return listsItself ? location : GetLocationByLevel(levelName, -1);
}

bool GroupLocationLevelMenu::CheckIfLocationChanged(const std::string& levelName) const
{
    const std::string& played = M::LM()->LevelID();
    const std::string next = played.empty() ? "" : PlayerProfile::GetNextLevel(played);
    // If the level after the one just played is already completed, this was a replay. Levels whose
    // id begins with '0' are exempt from this test.
    if (!next.starts_with('0') && HasCompleted(next)) return false;

    Marker playedAt = GetLocationByLevel(played, 0);
    // A mystery counts as part of the place before it, so coming from one is compared with that
    // place.
    if (playedAt && playedAt->IsMystery()) playedAt = GetLocationByLevel(played, -1);
    return GetLocationByLevel(levelName, 0) != playedAt;
}

void GroupLocationLevelMenu::HideUninvolvedLocations(Marker from, Marker to)
{
    for (const Marker& marker : locations) {
        // `from` and `to` may be the same marker, which then is the only one left on the map.
        if (marker == from || marker == to) continue;
        marker->Object()->SetActive(false);
        if (const Ref<Collider> collider = marker->GetComponent<Collider>()) collider->SetEnabled(false);
    }
}

bool GroupLocationLevelMenu::TryPlayTransitionAnimation(Marker from, Marker to, const std::string& levelName)
{
    HideUninvolvedLocations(from, to);
    if (!to->IsMystery()) to->DisplayMLIcon(levelName);
    if (!from->IsMystery()) from->DisplayMLIcon(PlayerProfile::GetPreviousLevel(levelName));
    openedLocation = nullptr;
    from->Close();
    from->ShowState(State::Selected, true);
    to->Object()->SetActive(true);
    // Leaves before `locationToOpenAfterTransition` is set, because the caller will finish the
    // transition itself.
    if (!animator) return false;

    const std::string trigger = TransitionTrigger(from, to);
    animator->SetTrigger(trigger);
    locationToOpenAfterTransition = to;
    // Reads the trigger back: one that the animator does not know has not been set, and the result
    // is false.
    return animator->IsTriggerSet(trigger);
}

void GroupLocationLevelMenu::OnTransitionAnimationEnd()
{
    M::UI()->buttonBlocker->Hide();
    // The marker is taken out before it is called, so a repeated event finds none and only hides
    // the blocker.
    if (const Marker location = std::exchange(locationToOpenAfterTransition, nullptr))
        location->OnTransitionAnimationEnd();
}

} // namespace qs
