#include "game/objectives/HintManager.h"

#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<HintManager> registration("HintManager");

} // namespace

void HintManager::Describe(Schema<HintManager>& schema)
{
    schema.Field("hintPointerTemplate", &HintManager::hintPointerTemplate);
}

} // namespace qs
