#include "game/core/DefaultPublishingManager.h"

#use Device Schema C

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

void DefaultPublishingManager::Init() { C::SetPrivacyPolicyAccepted(true); }

void DefaultPublishingManager::OpenFacebook() { Device::OpenLink(socialPageAddress); }

} // namespace qs
