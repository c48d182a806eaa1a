#pragma once

#include "engine/scene/Component.h"
#include "game/core/ContentType.h"

namespace qs {

class Animator;
class LocationMarker;

/// The parent of the map's markers. It decides which of them is current, opened or in transition.
///
/// Its animator, if any, shows the way from one place to the next. It gets the trigger "idle", and triggers such as
/// "from_03_to_04", whose animations have to end by calling `OnTransitionAnimationEnd`.
class GroupLocationLevelMenu : public Component {
public:
    using Marker = Ref<LocationMarker>;

    static void Describe(Schema<GroupLocationLevelMenu>& schema);

    /// Builds the map from the profile.
    void Init(ContentType sourceContent);
    void OpenMenu(Marker location, bool showLocationPopup);
    /// Moves on to the next location, when the level after `levelName` is a service level of another one.
    void HandleLocationDiscovery(const std::string& levelName);

    /// The marker of the level that lies `offset` rows after `levelName` in the level table, or none.
    Marker GetLocationByLevel(const std::string& levelName, int offset) const;
    /// After a play that is the place just played at; a mystery is reached from the place before it.
    Marker GetLocationToOpen(const std::string& levelName, bool displayedFromGameplay) const;
    /// Whether the last play has led to another location than its own. A replay leads nowhere.
    bool CheckIfLocationChanged(const std::string& levelName) const;

    void HideUninvolvedLocations(Marker from, Marker to);
    /// False when there is no animation for these two, and the caller has to finish the transition.
    bool TryPlayTransitionAnimation(Marker from, Marker to, const std::string& levelName);
    void OnTransitionAnimationEnd();

    /// In hierarchy order.
    std::vector<Marker> locations;
    /// The one whose levels the location popup shows.
    Marker openedLocation;
    Marker transitionStartLocation, locationToOpenAfterTransition;

private:
    /// What `Init` has worked out so far.
    struct Arrival {
        bool fromGameplay = false;
        Marker location, target;
        std::string transitionLevel;
    };

    void RestoreMarker(Marker marker, Arrival& arrival);
    void ArriveAtCurrentLevel(Marker marker, const std::string& level, Arrival& arrival);
    void PlanMysteryTransition(Marker marker, const std::string& level, const std::string& mystery, Arrival& arrival);
    void WaitAtMystery(Marker location, const std::string& level);
    void UpdateUnlessLeaving(Marker marker) const;
    /// The marker whose location popup lists the level.
    Marker HostOf(Marker location, const std::string& levelName) const;
    Routine DiscoverLocation(Marker current, Marker discovered);

    Ref<Animator> animator;
};

} // namespace qs
