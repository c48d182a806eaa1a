#pragma once

#include "game/core/IPublishingManager.h"
#include "game/ui/popups/Popup.h"

namespace qs {

/// Asks for the player's consent when the publisher requires it. Accepting is the only way past it.
class PrivacyPolicyPopup : public Popup {
public:
    using LinkButtonParams = qs::LinkButtonParams;

    static void Describe(Schema<PrivacyPolicyPopup>& schema);

    using Popup::Open;
    void Open(const std::vector<LinkButtonParams>& links);
    /// Once consent is given, the start-up goes on from here.
    void OnAnimationFinish() override;
    bool Escape() override { return false; }

    void OnFirstFrame() override;

private:
    void SpawnLinkButton(const LinkButtonParams& link);
    void OnAcceptButtonClicked();

    Ref<SceneObject> linkButtonTemplate, linkButtonsParent;
    Ref<Button> acceptButton;
    std::vector<Ref<SceneObject>> spawnedLinkButtons;
};

} // namespace qs
