#include "game/devtools/MaterialManager.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<MaterialManager> registration("MaterialManager");
}

} // namespace qs
