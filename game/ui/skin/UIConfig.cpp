/*
 * Fills the skin's tables from the skin templates and hands out pointers to the records in them.
 * Init empties the tables and then has each template it found work on this config;
 * RefreshTemplates later goes over that same list again without emptying anything. All the getters
 * end in Lookup, where the type of the key picks the table.
 */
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
    M::UI()->gameSkin(this);
    // Frees the old records, so a pointer that a getter returned before this must not be used
    // after it.
    tables = {};
    skinTemplates = FindAll<Root::SkinTemplate>();
    for (const Ref<Root::SkinTemplate>& skinTemplate : skinTemplates) skinTemplate->Init(*this);
    M::EM()->LanguageSpritesLoaded.AddOnce(this, &UIConfig::RefreshTemplates);
}

void UIConfig::RefreshTemplates()
{
    for (const Ref<Root::SkinTemplate>& skinTemplate : skinTemplates) {
        // The list dates from Init, so a reference is tested again before use.
        if (skinTemplate) skinTemplate->Refresh(*this);
    }
}

// The pointer stays good while other keys are added, since a std::map never moves its elements. A
// record made with `forceCreate` stays in the table, so a later call without it finds the record
// too.
Root::ButtonSkin* UIConfig::GetButtonSkin(Root::ButtonSkinType type, bool forceCreate)
{
    return Lookup(type, forceCreate);
}

Root::TextSkin* UIConfig::GetTextSkin(Root::TextSkinType type, bool forceCreate) { return Lookup(type, forceCreate); }

Root::ImageSkin* UIConfig::GetImageSkin(Root::ImageSkinType type, bool forceCreate)
{
    return Lookup(type, forceCreate);
}

Root::PanelSkin* UIConfig::GetPanelSkin(Root::PanelSkinType type, bool forceCreate)
{
    return Lookup(type, forceCreate);
}

Root::SliderSkin* UIConfig::GetSliderSkin(Root::SliderSkinType type, bool forceCreate)
{
    return Lookup(type, forceCreate);
}

Root::ScrollbarSkin* UIConfig::GetScrollbarkin(Root::ScrollbarSkinType type, bool forceCreate)
{
    return Lookup(type, forceCreate);
}

Root::CheckboxSkin* UIConfig::GetCheckboxSkin(Root::CheckboxSkinType type, bool forceCreate)
{
    return Lookup(type, forceCreate);
}

Root::AnimationSkin* UIConfig::GetAnimationSkin(Root::AnimationSkinType type, bool forceCreate)
{
    return Lookup(type, forceCreate);
}

} // namespace qs
