#pragma once

#include "game/core/ContentType.h"

#include <string>
#include <vector>

namespace qs {

template <class T> class Schema;

/// A link of the consent popup.
struct LinkButtonParams {
    static void Describe(Schema<LinkButtonParams>& schema);

    std::string Text;
    std::string Link;
};

/// What the game asks of a publisher's service. The component that answers sits beside the `MainConfig`.
class IPublishingManager {
public:
    virtual bool ShowServicesButton() const = 0;
    virtual void HandleServicesButtonClick() = 0;
    virtual bool IfRequirePrivacyPolicy() const = 0;
    virtual bool ShowSupportButton() const = 0;
    /// The content that asks for the consent.
    virtual ContentType GetPrivacyPolicyContent() const = 0;
    virtual const std::vector<LinkButtonParams>& GetPrivacyPolicyPopupParams() const = 0;
    /// Starts the service, once consent is given or when none is needed.
    virtual void Init() = 0;
    virtual void OpenSupport() = 0;
    virtual bool ShowFacebookButton() const = 0;
    virtual void OpenFacebook() = 0;
    virtual void OnTrackerInitialized() = 0;

protected:
    ~IPublishingManager() = default;
};

} // namespace qs
