#include "game/ui/skin/UIConfig.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/ui/UIManager.h"
#include "game/ui/skin/SkinTemplates.h"
#include "game/ui/skin/SkinableManager.h"

namespace qs {

namespace {
const Registration<UIConfig> registration("UIConfig");
const Registration<UILocationConfig, UIConfig> locationRegistration("UILocationConfig");
} // namespace

void UIConfig::Describe(Schema<UIConfig>& schema) { schema.Field("clockType", &UIConfig::clockType); }

void UIConfig::Init()
{
    M::UI()->GetSkinableManager()->gameSkin = this;
    tables = {};
    skinTemplates = FindAll<Root::SkinTemplate>();
    for (const Ref<Root::SkinTemplate>& skinTemplate : skinTemplates) skinTemplate->Init(*this);
    M::EM()->LanguageSpritesLoaded.AddOnce(this, &UIConfig::RefreshTemplates);
}

void UIConfig::RefreshTemplates()
{
    for (const Ref<Root::SkinTemplate>& skinTemplate : skinTemplates) {
        if (skinTemplate) skinTemplate->Refresh(*this);
    }
}

} // namespace qs
