#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Achievement;
class Image;
class Text;

/// Shows one story achievement as locked or unlocked. An unlocked one counts as seen after a second on screen.
class StoryAchievementDisplay : public Component {
public:
    static void Describe(Schema<StoryAchievementDisplay>& schema);

private:
    void OnFirstFrame() override;
    void ShowIcon(bool unlocked);
    Routine MarkSeenSoon(Ref<Achievement> achievement);

    /// Also the translation key of its label.
    std::string achievementTitle;
    Ref<SceneObject> label;
    Ref<Text> labelText;
    Ref<Image> lockedIcon, unlockedIcon;
};

} // namespace qs
