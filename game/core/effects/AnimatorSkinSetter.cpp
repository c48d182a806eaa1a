#include "game/core/effects/AnimatorSkinSetter.h"

#include "engine/animation/Animator.h"
#include "engine/base/Console.h"
#include "engine/scene/Schema.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"

namespace qs {

namespace {
const Registration<AnimatorSkinSetter> registration("AnimatorSkinSetter");
}

void AnimatorSkinSetter::Describe(Schema<AnimatorSkinSetter>& schema)
{
    schema.Field("skinType", &AnimatorSkinSetter::skinType);
}

void AnimatorSkinSetter::OnEnabled()
{
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator || std::exchange(skinned, true)) return;

    const Ref<AnimatorConfig> config = M::CFG() ? M::CFG()->animatorConfig : nullptr;
    if (!config || !config->animatorSkins.contains(skinType)) return;
    if (const auto controller = M::MM()->GetAnimatorController(skinType)) animator->SetController(controller);
    else Console::Warning("{}: there is no animator \"{}\"", config->Path(), config->animatorSkins[skinType]);
}

} // namespace qs
