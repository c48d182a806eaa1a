#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Button;
class InputField;
class Text;
template <class Panel> struct ButtonBinding;

/// Buttons for the game's speed, for jumping to any menu or cutscene, and for getting ahead in the campaign.
class CommonDebugPanel : public Component {
public:
    static void Describe(Schema<CommonDebugPanel>& schema);

    void Init();

private:
    static const std::vector<ButtonBinding<CommonDebugPanel>>& Bindings();

    void Update() override;

    Ref<Button> timescaleZeroButton, timescaleHalfButton, timescaleOneButton, timescaleDoubbleButton;
    Ref<Button> mainMenuButton, mapMenuButton, journalButton, introButton, outroButton, creditsButton;
    Ref<Button> toggleOnlineButton, openLogButton, completeLevelsButton, timelineDebugButton;
    /// The level before which `completeLevelsButton` stops.
    Ref<InputField> targetLevelName;
    Ref<Text> contentText;
};

} // namespace qs
