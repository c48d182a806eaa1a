#pragma once

#include "engine/scene/Component.h"
#include "game/core/IPublishingManager.h"

namespace qs {

/// The answers of a build without a publisher: no consent is needed, and there is at most a social page to link to.
class DefaultPublishingManager : public Component, public IPublishingManager {
public:
    static void Describe(Schema<DefaultPublishingManager>& schema);

    bool ShowServicesButton() const override { return false; }
    void HandleServicesButtonClick() override {}
    bool IfRequirePrivacyPolicy() const override { return false; }
    bool ShowSupportButton() const override { return false; }
    ContentType GetPrivacyPolicyContent() const override { return ContentType::None; }
    const std::vector<LinkButtonParams>& GetPrivacyPolicyPopupParams() const override { return privacyPolicyParams; }
    void Init() override;
    void OpenSupport() override {}
    bool ShowFacebookButton() const override { return showFabookButton; }
    void OpenFacebook() override;
    void OnTrackerInitialized() override {}

private:
    bool showFabookButton = false;
    std::string socialPageAddress;
    std::vector<LinkButtonParams> privacyPolicyParams;
};

} // namespace qs
