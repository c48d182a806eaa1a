#include "game/core/effects/AnimatorConfig.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<AnimatorConfig> registration("AnimatorConfig");
}

void AnimatorConfig::AnimatorSettings::Describe(Schema<AnimatorSettings>& schema)
{
    schema.Field("animatorSkinType", &AnimatorSettings::animatorSkinType)
        .Field("resourcePath", &AnimatorSettings::resourcePath);
}

void AnimatorConfig::Describe(Schema<AnimatorConfig>& schema)
{
    schema.Field("animatorSettings", &AnimatorConfig::animatorSettings);
}

void AnimatorConfig::Init()
{
    for (const auto& [type, path] : animatorSettings) animatorSkins.emplace(type, path);
}

} // namespace qs
