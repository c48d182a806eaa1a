#pragma once

#include "engine/scene/Component.h"

namespace qs {

class AnimationViewerList;
class Button;
class Dropdown;
class InputField;

/// Shows all animations of an actor's skeleton side by side, a row for each skeleton, so that they can be checked and
/// their names copied into scripts. The open rows are remembered from one run to the next.
class AnimationViewer : public Component {
public:
    static void Describe(Schema<AnimationViewer>& schema);

    /// The game is paused in between.
    void Show();
    void Hide();

    /// Adds a row, unless the actor has no template. `skeletonIndex` is an `Actor::SkeletonType` from `S` to `Boat`.
    void Populate(const std::string& actorName, int skeletonIndex);
    void DestroyViewerList(Ref<AnimationViewerList> row);
    void Clear();
    /// Moves to the second display, if there is one.
    void ChangeScreen();

private:
    void OnFirstFrame() override;
    void ListActors() const;
    void ReopenRows();
    void UpdatePreferences() const;
    void FilterAnimations() const;

    Ref<SceneObject> slotListTemplate, slotTemplate, horizontalListParent;
    Ref<Button> populateButton, clearButton, changeScreenButton;
    Ref<InputField> animationFilter;
    Ref<Dropdown> actorDropdown, skeletonDropdown;

    std::vector<Ref<AnimationViewerList>> horizontalLists;
};

} // namespace qs
