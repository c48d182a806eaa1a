#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Animator;
class GroupLocationLevelMenu;
class Picture;
namespace Root {
class SkinableButton;
}

/// A location's pin on the map. Its look tells whether the place is locked, played, current or opened, and a click on
/// it leads to the place's levels. Its animator, if any, gets the triggers "show_small", "show_big", "show_lock" and
/// "show_flag", and the boolean "current".
class LocationMarker : public Component {
public:
    /// `Selected` is only ever shown, never stored.
    enum class State { Locked, Unlocked, Current, Selected };
    enum class Type { timeManagement, mysteryLocation };

    static void Describe(Schema<LocationMarker>& schema);

    void Init();
    /// `forceShow` shows the button even where the state would show a lock or a flag.
    void ShowState(State shown, bool forceShow);
    void UpdateState() { ShowState(state, false); }
    /// Makes it the player's present location, and records it as discovered.
    void Activate();
    void Complete();
    void Open(bool showLocationPopup);
    /// Takes the mystery look for that level, and has the map move here from the level before.
    void OpenML(const std::string& mysteryLevel, bool noTransition);
    /// Ends the mystery look.
    void Close();
    void OnTransitionAnimationEnd();
    void OnClick();

    void DisplayMLIcon(const std::string& level);
    void SetButtonState(const std::string& skinName);
    /// The mystery level it shows, if any.
    const std::string& LevelName() const { return levelName; }
    void ResetLevelName() { levelName.clear(); }
    bool IsMystery() const { return type == Type::mysteryLocation; }
    Ref<Root::SkinableButton> LocationButton() const { return locationButton; }

    /// Whether the profile has just reached the first level of a location, which earns that place a label.
    static bool IsNewLocationReached();
    void ShowNewLocationLabel() const;

    /// Begins with the location's number in at least two digits, and is the translation key of its name.
    std::string location;
    Type type = Type::timeManagement;
    State state = State::Locked;
    Asset<Picture> locationPreviewSprite;

private:
    struct Look {
        /// Empty leaves the animator as it is.
        std::string trigger;
        bool showsButton = true;
    };

    void Update() override;
    Look LookOf(State shown, bool forceShow) const;
    void Brief(const std::string& levelNumber, bool showResult) const;

    Ref<SceneObject> lockedImage, unlockedImage, MLIcon;
    /// How far above the marker the new-location label stands.
    float unlockPopupOffset = 0;

    Type originalType = Type::timeManagement;
    std::string levelName;
    bool mustInstantiateEffect = false;
    Ref<GroupLocationLevelMenu> parent;
    Ref<Animator> animator;
    Ref<Root::SkinableButton> locationButton;
};

} // namespace qs
