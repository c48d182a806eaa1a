/*
 * On its first frame a display finds its achievement by title in the story config, shows the
 * matching icon and starts a delayed routine. That routine tells the profile that the achievement
 * has been seen.
 */
#include "game/menus/achievements/StoryAchievementDisplay.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/localisation/LangManager.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"

namespace qs {

namespace {

const Registration<StoryAchievementDisplay> registration("StoryAchievementDisplay");

constexpr float secondsUntilSeen = 1;

} // namespace

void StoryAchievementDisplay::Describe(Schema<StoryAchievementDisplay>& schema)
{
    schema.Field("achievementTitle", &StoryAchievementDisplay::achievementTitle)
        .Field("label", &StoryAchievementDisplay::label)
        .Field("labelText", &StoryAchievementDisplay::labelText)
        .Field("lockedIcon", &StoryAchievementDisplay::lockedIcon)
        .Field("unlockedIcon", &StoryAchievementDisplay::unlockedIcon);
}

void StoryAchievementDisplay::OnFirstFrame()
{
    if (labelText) labelText->SetText(Translate(achievementTitle));
    const Ref<StoryAchievementsConfig> config = M::CFG()->storyAchievementsConfig;
    const Ref<Achievement> achievement = config ? config->FindByTitle(achievementTitle) : nullptr;
    // Without a config or a matching title the locked icon is shown; the label then stays as the
    // scene left it and no routine starts.
    ShowIcon(achievement && achievement->Complete());
    if (!achievement) return;

    label->SetActive(achievement->Complete());
    StartRoutine(MarkSeenSoon(achievement));
}

void StoryAchievementDisplay::ShowIcon(bool unlocked)
{
    lockedIcon->Object()->SetActive(!unlocked);
    unlockedIcon->Object()->SetActive(unlocked);
}

Routine StoryAchievementDisplay::MarkSeenSoon(Ref<Achievement> achievement)
{
    // The achievement is passed by value, so the routine keeps its own reference across the wait.
    co_await Seconds(secondsUntilSeen);
    const std::string& key = achievement->Type();
    // Completion is tested after the wait, so a locked achievement is not marked. The second test
    // keeps a later visit from reporting the same key again.
    if (achievement->Complete() && !Contains(M::PP()->GetSeenAchievements(true), key)) M::PP()->OnAchievementSeen(key);
}

} // namespace qs
