/*
 * Decides whether a tutorial's condition holds at this moment. `Check` picks a question by
 * `conditionType`, puts it to the player profile, the configuration, the managers or the
 * interface, and compares the answer with `value`. The helpers return a plain bool where there is
 * always an answer, and an `Answer` where what they ask about may be absent. Nothing is cached or
 * changed, so each call reflects the state of the game at that time.
 */
#include "game/menus/tutorials/UITutorialCondition.h"

#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/level/LevelManager.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"
#include "game/menus/map/GroupLocationLevelMenu.h"
#include "game/menus/map/LevelMenuBackground.h"
#include "game/menus/map/LocationMarker.h"
#include "game/ui/Menu.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/Popup.h"

namespace qs {

namespace {

/// None where the question cannot be asked, which satisfies no condition.
using Answer = std::optional<bool>;

/// An empty name asks for any entry.
template <class Names> bool Lists(const Names& names, const std::string& name)
{
    return name.empty() ? !names.empty() : std::ranges::find(names, name) != names.end();
}

// Looks for records in the wanted state rather than answering yes or no. An empty level asks for
// at least one such record and "[all]" for nothing but such records, with an empty set satisfying
// neither. A level without a record fails for both values: one never recorded does not count as
// "not completed".
bool HasCompletion(const std::string& level, bool completed)
{
    const auto& records = M::PP()->GetLevels();
    const auto matches = [&](const auto& entry) { return entry.second.completed == completed; };
    if (level.empty()) return std::any_of(records.begin(), records.end(), matches);
    if (level == "[all]") return !records.empty() && std::all_of(records.begin(), records.end(), matches);
    const LevelData* record = records.Find(level);
    return record && record->completed == completed;
}

Answer IsStoryAchievementSeen(const std::string& title)
{
    const Ref<StoryAchievementsConfig> config = M::CFG()->storyAchievementsConfig;
    if (!config) return {};
    const std::vector<std::string> seen = M::PP()->GetSeenAchievements(true);
    // Seen achievements are stored by type, so the title is first turned into one. A title the
    // configuration does not know asks whether any story achievement has been seen.
    if (const Ref<StoryAchievement> achievement = config->FindByTitle(title))
        return Contains(seen, achievement->Type());
    return std::ranges::any_of(seen, [](const std::string& key) { return key.starts_with("StoryAchievement"); });
}

bool IsConfigParameterSet(std::string_view name)
{
    // Ties each name to its member of `MainConfig`. A name that is not in the table counts as not
    // set, so a new switch needs a row here before a condition can use it.
    constexpr std::pair<std::string_view, bool MainConfig::*> switches[] = {
        {"debugMode", &MainConfig::debugMode},
        {"onlineMode", &MainConfig::onlineMode},
        {"showSplashScreen", &MainConfig::showSplashScreen},
        {"showEnvironment", &MainConfig::showEnvironment},
        {"showMissingTranslationSign", &MainConfig::showMissingTranslationSign},
        {"showTranslationSign", &MainConfig::showTranslationSign},
        {"useController", &MainConfig::useController},
    };
    const MainConfig& config = *M::CFG()->mainConfig;
    return std::ranges::any_of(switches,
                               [&](const auto& entry) { return entry.first == name && config.*entry.second; });
}

Answer IsCurrentMenu(const std::string& name)
{
    const Ref<Menu> menu = M::UI()->currentMenu;
    return menu ? Answer(menu->Name() == name) : Answer();
}

Answer IsMarkerEnabled(const std::string& name)
{
    const Ref<LevelMenuBackground> background = Find<LevelMenuBackground>();
    // No map background is a definite no, so a condition with `value` false holds. A background
    // without its level menu, or without a marker of that name, gives no answer and fails for both
    // values.
    if (!background) return false;
    if (!background->groupLocationLevelMenu) return {};
    const Ref<LocationMarker> marker = C::FindListElementByName(background->groupLocationLevelMenu->locations, name);
    if (!marker) return {};
    return marker->state == LocationMarker::State::Current || marker->state == LocationMarker::State::Selected;
}

bool IsPopupOpen(const std::string& name)
{
    // Empty entries in the list are skipped, so an empty name asks whether at least one actual
    // popup is open.
    return std::ranges::any_of(
        M::UI()->openPopups, [&](const Ref<Popup>& popup) { return popup && (name.empty() || popup->Name() == name); });
}

} // namespace

void UITutorialCondition::Describe(Schema<UITutorialCondition>& schema)
{
    schema.Field("conditionType", &UITutorialCondition::conditionType)
        .Field("argument", &UITutorialCondition::argument)
        .Field("value", &UITutorialCondition::value);
}

bool UITutorialCondition::Check() const
{
    // An empty `Answer` compares unequal to both true and false, which is how a question without
    // an answer fails whatever `value` is.
    switch (conditionType) {
    case ConditionType::LevelComplete: return HasCompletion(argument, value);
    // With `value` false, a named collectible must be missing from the list, and an empty argument
    // asks for an empty list.
    case ConditionType::CollectiblePurchased: return Lists(M::PP()->GetPurchasedCollectibles(), argument) == value;
    // The match is compared with `value`, so false asks for a level other than the argument.
    case ConditionType::PreviouslyPlayedLevel: return (M::LM()->LevelID() == argument) == value;
    case ConditionType::SourceContent: return (EnumName(M::MM()->GetSourceContentType()) == argument) == value;
    case ConditionType::StoryAchievementSeen: return IsStoryAchievementSeen(argument) == value;
    case ConditionType::CurrentContent: return (EnumName(M::MM()->GetContentType()) == argument) == value;
    // `value` plays no part here: the condition holds when the named switch is on.
    case ConditionType::ConfigParameterSet: return IsConfigParameterSet(argument);
    case ConditionType::CurrentMenu: return IsCurrentMenu(argument) == value;
    case ConditionType::LocationMarkerEnabled: return IsMarkerEnabled(argument) == value;
    case ConditionType::PopupOpen: return IsPopupOpen(argument) == value;
    case ConditionType::UITutorialSeen: return Lists(M::PP()->GetSeenUITutorials(), argument) == value;
    }
    // Reached when the type matches none of the cases; such a condition does not hold.
    return false;
}

} // namespace qs
