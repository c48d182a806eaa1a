/*
 * Registers the default publishing component, describes its settings, namely the social button,
 * its address and the privacy links, and answers the two calls that do something.
 */
#include "game/core/DefaultPublishingManager.h"

#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"

namespace qs {

namespace {
const Registration<DefaultPublishingManager> registration("DefaultPublishingManager");
}

void LinkButtonParams::Describe(Schema<LinkButtonParams>& schema)
{
    schema.Field("Text", &LinkButtonParams::Text).Field("Link", &LinkButtonParams::Link);
}

void DefaultPublishingManager::Describe(Schema<DefaultPublishingManager>& schema)
{
    schema.Field("showFabookButton", &DefaultPublishingManager::showFabookButton)
        .Field("socialPageAddress", &DefaultPublishingManager::socialPageAddress)
        .Field("privacyPolicyParams", &DefaultPublishingManager::privacyPolicyParams);
}

// IfRequirePrivacyPolicy answers false here, so no consent step is asked for; the policy is marked
// as accepted at once.
void DefaultPublishingManager::Init() { C::SetPrivacyPolicyAccepted(true); }

void DefaultPublishingManager::OpenFacebook() { Device::OpenLink(socialPageAddress); }

} // namespace qs
