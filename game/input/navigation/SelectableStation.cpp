#include "game/input/navigation/SelectableStation.h"

#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<SelectableStation> registration("SelectableStation");

} // namespace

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

} // namespace qs
