#pragma once

#include "game/input/navigation/SelectableObject.h"

namespace qs {

class SpriteRenderer;

/// A component beside a station that has a say in whether the station can be selected.
class ISelectableActivationCondition {
public:
    virtual ~ISelectableActivationCondition() = default;

    virtual bool ConditionIsMet() const = 0;
};

/// A place in a level that navigation can land on. It gives up to four things to click a face button each, and shows
/// which while it is selected.
class SelectableStation : public SelectableObject {
public:
    enum class ObjectType { None, Interaction1, Interaction2, Interaction3, Interaction4 };

    struct Interaction {
        static void Describe(Schema<Interaction>& schema);

        bool IsActive() const { return interactionObject && interactionObject->IsActiveInScene(); }
        void SetHintPoistion(Ref<SceneObject> hint);
        /// From the object's position.
        Vec2 GetBottomRightCorner();

        Ref<SceneObject> interactionObject;
        /// By default the hint stands at the object's right edge.
        Ref<SceneObject> controllerHintPlaceTransform;
        /// With `None` the button follows from the number of interactions.
        ActionButtonType customInteractionButton = ActionButtonType::None;

        ActionButtonType interactionButton = ActionButtonType::None;
        std::optional<Vec2> bottomRightCorner;
    };

    static void Describe(Schema<SelectableStation>& schema);

    Ref<SceneObject> GetInteractionObject(ActionButtonType button) const override;
    bool CheckIfActive() const override;
    void Select() override;
    /// The hints follow the camera, and whoever comes to stand at the station.
    void WhileSelected() override { Select(); }
    void Deselect() override;

    /// The one that has to be there for the station to be selectable, or none.
    Ref<SceneObject> GetKeyObject() const;
    /// Makes the station stand for that object, such as a figure waiting at it.
    void SetOverrideObject(Ref<SceneObject> standIn);
    void ResetOverrideObject();

    bool useOverrideObject = false;
    Ref<SceneObject> overrideObject;
    /// Keeps the station selectable until it is next deselected.
    bool toDeselectFlag = false;

private:
    void OnCreated() override;
    void AssignButtons();
    bool AnyObjectActive() const;
    bool KeyObjectActive() const;
    bool AllConditionsAreMet() const;
    void DisplayControllerHint(Interaction& interaction) const;
    Ref<SceneObject> GetHintObjectByButtonType(ActionButtonType button) const;
    static void HideControllerHints();

    ObjectType keyObjectType = ObjectType::None;
    Interaction interaction1, interaction2, interaction3, interaction4;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SceneObject> overrideControllerHintPlaceTransform;

    /// Those of the four that have an object.
    std::vector<Interaction*> interactions;
    bool interactOnAnyButton = false;
    std::vector<Ref<ISelectableActivationCondition>> conditions;
};

/// Met while the customer at the order target on its object has ordered and waits to be served.
class CustomerIsOrderingSelectableActivationCondition : public Component, public ISelectableActivationCondition {
public:
    bool ConditionIsMet() const override;
};

} // namespace qs
