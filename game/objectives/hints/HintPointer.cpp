#include "game/objectives/hints/HintPointer.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/objectives/HintManager.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<HintPointer> pointerRegistration("HintPointer");
const Registration<HintPoint> pointRegistration("HintPoint");

/// From a target without a hint point.
constexpr Vec3 defaultOffset{0, 0.25f, 0};

} // namespace

void HintPointer::DisplayHint(Ref<Component> target, Ref<Customer> helped, bool show)
{
    currentHintTarget = target;
    customer = helped;
    if (target && show) Show();
    if (M::DM()->autoplay) Autoplay();
}

void HintPointer::Show()
{
    Object()->SetActive(true);
    const Ref<HintPoint> point = M::HM()->GetHintPoint(currentHintTarget);
    Object()->SetPosition(point ? point->Object()->Position()
                                : currentHintTarget->Object()->Position() + defaultOffset);
}

// An inventory slot is drawn over the level, and the pointer has to be over the slot; but never over a popup.
void HintPointer::LateUpdate()
{
    const bool overHud = currentHintTarget.As<Button>() && !M::UI()->IsAnyPausingPopupOpen();
    if (const Layer layer = overHud ? Layer::Overlay : Layer::Default; layer != Object()->GetLayer())
        Object()->SetLayer(layer);
}

void HintPointer::Hide()
{
    Object()->SetActive(false);
    currentHintTarget = nullptr;
    customer = nullptr;
}

void HintPointer::Autoplay() const
{
    if (!currentHintTarget) return;
    if (const Ref<Button> button = currentHintTarget.As<Button>()) button->onClick.Raise();
    else M::IN()->CallMouseEvent(currentHintTarget->Object(), ActionButtonEventType::ButtonUp);
}

void HintPoint::Describe(Schema<HintPoint>& schema) { schema.Field("target", &HintPoint::target); }

// Every frame, because the hint manager forgets its points whenever a gameplay starts.
void HintPoint::Update()
{
    if (M::HM() && M::HM()->Initialized()) Register();
}

void HintPoint::Register()
{
    if (target) M::HM()->RegisterHintPoint(target, this);
    else M::DM()->LogWarning("Hint Point: " + Name() + " target is not set");
}

} // namespace qs
