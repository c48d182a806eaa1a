#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class Slider;
enum class DownloadType;

/// Shows how the download of a content package is going. Accepting leaves it to run unseen; declining cancels it.
class DownloadManagerPopup : public Popup {
public:
    static void Describe(Schema<DownloadManagerPopup>& schema);

    void Init() override;
    using Popup::Open;
    void Open(DownloadType type, float currentProgress, bool disableClosing);
    /// From 0 to 1. Unless forced, the bar never moves back.
    void SetProgress(float percent, bool forceValue);
    void OnAccept();
    void OnCancel();
    bool Escape() override;

private:
    void ReportClosed(bool canceled) const;

    Ref<Button> declineButton, acceptButton;
    Ref<Slider> progressSlider;
    Ref<Text> downloadMessage;
    DownloadType downloadType{};
};

} // namespace qs
