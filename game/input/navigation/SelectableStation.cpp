/*
 * Answers three questions for a station: which object a button press goes to, whether navigation
 * may land on it now, and where the button hints stand while it is selected. OnCreated settles the
 * list of interactions and their buttons once, and the queries and the hints work from that list.
 * The hint objects belong to the UIManager and are shared between stations, so a Deselect that
 * came after another station's Select would put out that one's hints until it lays them out again.
 */
#include "game/input/navigation/SelectableStation.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<SelectableStation, SelectableObject> registration("SelectableStation");
const Registration<CustomerIsOrderingSelectableActivationCondition>
    conditionRegistration("CustomerIsOrderingSelectableActivationCondition");

// The number of interactions picks the row and the place in the list picks the column. With two,
// the second gets ButtonRight; with three it gets ButtonUp and the third ButtonRight. The count
// has to be 1 to 4 and the index below it, which the loop in AssignButtons ensures.
ActionButtonType DefaultButton(std::size_t index, std::size_t interactionCount)
{
    using enum ActionButtonType;
    constexpr ActionButtonType byCount[][4] = {{ButtonDown},
                                               {ButtonLeft, ButtonRight},
                                               {ButtonLeft, ButtonUp, ButtonRight},
                                               {ButtonLeft, ButtonUp, ButtonRight, ButtonDown}};
    return byCount[interactionCount - 1][index];
}

} // namespace

void SelectableStation::Interaction::Describe(Schema<Interaction>& schema)
{
    schema.Field("interactionObject", &Interaction::interactionObject)
        .Field("controllerHintPlaceTransform", &Interaction::controllerHintPlaceTransform)
        .Field("customInteractionButton", &Interaction::customInteractionButton);
}

void SelectableStation::Interaction::SetHintPoistion(Ref<SceneObject> hint)
{
    // A place set by hand wins, and the object's width is then not needed.
    hint->SetPosition(controllerHintPlaceTransform ? controllerHintPlaceTransform->Position2D()
                                                   : interactionObject->Position2D() + GetBottomRightCorner());
}

Vec2 SelectableStation::Interaction::GetBottomRightCorner()
{
    // Measured on first use and kept, so a sprite that changes its width later does not move the
    // hint. A sprite goes before a collider, and with neither the offset is zero. A width of 3
    // gives (1.5, 0), level with the object's position.
    if (!bottomRightCorner) {
        float width = 0;
        if (const auto sprite = interactionObject->GetComponent<SpriteRenderer>()) width = sprite->Bounds().Width();
        else if (const auto box = interactionObject->GetComponent<BoxCollider>()) width = box->Bounds().Width();
        bottomRightCorner = Vec2(width / 2, 0);
    }
    return *bottomRightCorner;
}

void SelectableStation::Describe(Schema<SelectableStation>& schema)
{
    using Self = SelectableStation;
    schema.Field("keyObjectType", &Self::keyObjectType)
        .Field("interaction1", &Self::interaction1)
        .Field("interaction2", &Self::interaction2)
        .Field("interaction3", &Self::interaction3)
        .Field("interaction4", &Self::interaction4)
        .Field("spriteRenderer", &Self::spriteRenderer)
        .Field("overrideControllerHintPlaceTransform", &Self::overrideControllerHintPlaceTransform);
}

void SelectableStation::OnCreated()
{
    // An object counts once it is assigned, active or not, so the default buttons do not shift as
    // objects come and go: with three assigned and the middle one hidden, the others stay on
    // ButtonLeft and ButtonRight. The pointers lead into this component and hold as long as it
    // does.
    for (Interaction* interaction : {&interaction1, &interaction2, &interaction3, &interaction4}) {
        if (interaction->interactionObject) interactions.push_back(interaction);
    }
    conditions = GetComponents<ISelectableActivationCondition>();
    AssignButtons();
}

void SelectableStation::AssignButtons()
{
    if (interactions.empty()) M::DM()->LogWarning("SelectableStation: " + Name() + " has no interactions");
    interactOnAnyButton = interactions.size() == 1;
    for (std::size_t i = 0; i < interactions.size(); ++i) {
        // A custom button does not free its place in the row: of two interactions with the first
        // on a custom ButtonUp, the second still gets ButtonRight.
        const ActionButtonType custom = interactions[i]->customInteractionButton;
        interactions[i]->interactionButton =
            custom != ActionButtonType::None ? custom : DefaultButton(i, interactions.size());
    }
}

Ref<SceneObject> SelectableStation::GetInteractionObject(ActionButtonType button) const
{
    if (useOverrideObject) return overrideObject;
    for (const Interaction* interaction : interactions) {
        if (interaction->IsActive() && (interactOnAnyButton || interaction->interactionButton == button))
            return interaction->interactionObject;
    }
    // A button that no active interaction claims goes to the station's own object.
    return Object();
}

bool SelectableStation::CheckIfActive() const
{
    return SelectableObject::CheckIfActive() && AnyObjectActive() && KeyObjectActive() && AllConditionsAreMet();
}

bool SelectableStation::AnyObjectActive() const
{
    // After ResetOverrideObject the flag counts as an active object, so the station does not drop
    // out of the selection at that moment. The key object and the conditions still have their say.
    return useOverrideObject || toDeselectFlag || std::ranges::any_of(interactions, &Interaction::IsActive);
}

bool SelectableStation::KeyObjectActive() const
{
    if (keyObjectType == ObjectType::None && !useOverrideObject) return true;
    const Ref<SceneObject> key = GetKeyObject();
    return key && key->IsActiveInScene();
}

bool SelectableStation::AllConditionsAreMet() const
{
    // A tutorial that waits for this very station must not be left waiting.
    if (M::IN()->GetTutorialBlocker().object == Object()) return true;
    return std::ranges::all_of(conditions, [](const auto& condition) { return condition->ConditionIsMet(); });
}

Ref<SceneObject> SelectableStation::GetKeyObject() const
{
    if (useOverrideObject) return overrideObject;
    if (keyObjectType == ObjectType::None) return nullptr;
    const std::array all{&interaction1, &interaction2, &interaction3, &interaction4};
    // Indexed over the fixed four and not the filtered list: Interaction3 gives index 2, and so
    // interaction3, even if interaction2 has no object.
    return all[static_cast<std::size_t>(keyObjectType) - 1]->interactionObject;
}

void SelectableStation::Select()
{
    if (useOverrideObject) return DisplayControllerHint(interaction1);
    for (Interaction* interaction : interactions) DisplayControllerHint(*interaction);
}

void SelectableStation::Deselect()
{
    if (spriteRenderer) spriteRenderer->SetColor(Color());
    toDeselectFlag = false;
    HideControllerHints();
}

void SelectableStation::SetOverrideObject(Ref<SceneObject> standIn)
{
    overrideObject = standIn;
    useOverrideObject = standIn && standIn->IsActiveInScene();
}

void SelectableStation::ResetOverrideObject()
{
    SetOverrideObject(nullptr);
    toDeselectFlag = true;
}

void SelectableStation::DisplayControllerHint(Interaction& interaction) const
{
    const Ref<SceneObject> hint = GetHintObjectByButtonType(interaction.interactionButton);
    if (!hint) return;
    const bool atOverride = useOverrideObject && overrideObject && overrideControllerHintPlaceTransform;
    hint->SetActive(interaction.IsActive() || atOverride);
    if (interaction.IsActive()) interaction.SetHintPoistion(hint);
    else if (atOverride) hint->SetPosition(overrideControllerHintPlaceTransform->Position2D());
}

Ref<SceneObject> SelectableStation::GetHintObjectByButtonType(ActionButtonType button) const
{
    const Ref<UIManager> ui = M::UI();
    if (interactOnAnyButton || useOverrideObject) return ui->controllerHintAny;
    // Indexed by the button's value, so the order has to match ActionButtonType. The first entry,
    // for None, is empty and shows nothing.
    const std::array hints{Ref<SceneObject>(), ui->controllerHintDown, ui->controllerHintRight, ui->controllerHintLeft,
                           ui->controllerHintUp};
    return hints[static_cast<std::size_t>(button)];
}

void SelectableStation::HideControllerHints()
{
    const Ref<UIManager> ui = M::UI();
    if (!ui) return;
    for (const Ref<SceneObject>& hint : {ui->controllerHintUp, ui->controllerHintDown, ui->controllerHintLeft,
                                         ui->controllerHintRight, ui->controllerHintAny}) {
        if (hint) hint->SetActive(false);
    }
}

bool CustomerIsOrderingSelectableActivationCondition::ConditionIsMet() const
{
    const Ref<OrderTarget> target = GetComponent<OrderTarget>();
    return target && target->customer && target->customer->nextAction == Customer::Action::Consume;
}

} // namespace qs
