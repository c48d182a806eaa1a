/*
 * Shows the publisher's links and waits for the player to accept. Accepting records the consent,
 * initialises the publishing manager and closes the popup; the next content starts only when an
 * animation finishes with the consent on record.
 */
#include "game/menus/title/PrivacyPolicyPopup.h"

#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"

namespace qs {

namespace {
const Registration<PrivacyPolicyPopup, Popup> registration("PrivacyPolicyPopup");
}

void PrivacyPolicyPopup::Describe(Schema<PrivacyPolicyPopup>& schema)
{
    schema.Field("linkButtonTemplate", &PrivacyPolicyPopup::linkButtonTemplate)
        .Field("linkButtonsParent", &PrivacyPolicyPopup::linkButtonsParent)
        .Field("acceptButton", &PrivacyPolicyPopup::acceptButton);
}

void PrivacyPolicyPopup::OnFirstFrame()
{
    Popup::OnFirstFrame();
    if (acceptButton) acceptButton->onClick.Add(this, &PrivacyPolicyPopup::OnAcceptButtonClicked);
    else M::DM()->LogError("Accept button for Privacy Policy Popup is not set");
}

void PrivacyPolicyPopup::Open(const std::vector<LinkButtonParams>& links)
{
    // Buttons from an earlier opening go first, or the links would pile up. The exchange leaves
    // the list empty for the new ones.
    for (const Ref<SceneObject>& button : std::exchange(spawnedLinkButtons, {})) Destroy(button);
    for (const LinkButtonParams& link : links) SpawnLinkButton(link);
    Open();
}

void PrivacyPolicyPopup::SpawnLinkButton(const LinkButtonParams& link)
{
    const Ref<SceneObject> object = Instantiate(linkButtonTemplate, linkButtonsParent);
    object->FindInChildren<Text>(Include::Inactive)->SetText(link.Text);
    if (const auto button = object->GetComponent<Button>()) {
        // The address is copied into the handler, because `link` refers to the caller's list,
        // which may be gone by the time of the click.
        button->onClick.Add(this, [address = link.Link] { Device::OpenLink(address); });
    }
    spawnedLinkButtons.push_back(object);
}

void PrivacyPolicyPopup::OnAcceptButtonClicked()
{
    // A further click during the closing animation must not initialise the publishing manager
    // again.
    if (!StaysOpen()) return;
    // The consent has to be recorded before `Close`, as `OnAnimationFinish` reads it to decide
    // whether to go on.
    C::SetPrivacyPolicyAccepted(true);
    M::CFG()->publishingManager->Init();
    Close();
}

void PrivacyPolicyPopup::OnAnimationFinish()
{
    Popup::OnAnimationFinish();
    // An animation that ends without consent, such as that of the opening, starts nothing.
    if (C::PRIVACY_POLICY_ACCEPTED()) M::MM()->PlayNextContent();
}

} // namespace qs
