/*
 * Ties the progress popup to its two buttons and its bar. Opening it forces the bar to the current
 * value, and later unforced updates can push it only forward. Both buttons report how the popup
 * was left, but accepting closes it here, while cancelling just asks the download manager to stop
 * and leaves the closing to the download's own cleanup.
 */
#include "game/packages/DownloadManagerPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/packages/DownloadManager.h"

namespace qs {

namespace {
const Registration<DownloadManagerPopup, Popup> registration("DownloadManagerPopup");
}

void DownloadManagerPopup::Describe(Schema<DownloadManagerPopup>& schema)
{
    schema.Field("declineButton", &DownloadManagerPopup::declineButton)
        .Field("acceptButton", &DownloadManagerPopup::acceptButton)
        .Field("progressSlider", &DownloadManagerPopup::progressSlider)
        .Field("downloadMessage", &DownloadManagerPopup::downloadMessage);
}

void DownloadManagerPopup::Init()
{
    SetProgress(0, true);
    declineButton->onClick.AddOnce(this, &DownloadManagerPopup::OnCancel);
    acceptButton->onClick.AddOnce(this, &DownloadManagerPopup::OnAccept);
    Popup::Init();
}

void DownloadManagerPopup::Open(DownloadType type, float currentProgress, bool disableClosing)
{
    downloadType = type;
    downloadMessage->SetText("ui_download_content_downloading");
    // Forced, because the bar may still stand where an earlier download left it: from 0.9, an
    // unforced 0.1 would change nothing.
    SetProgress(currentProgress, true);
    Open();
    acceptButton->Object()->SetActive(!disableClosing);
    declineButton->Object()->SetActive(!disableClosing);
}

void DownloadManagerPopup::SetProgress(float percent, bool forceValue)
{
    if (progressSlider) progressSlider->SetValue(forceValue ? percent : std::max(progressSlider->Value(), percent));
}

void DownloadManagerPopup::OnAccept()
{
    ReportClosed(false);
    Close();
}

void DownloadManagerPopup::OnCancel()
{
    ReportClosed(true);
    M::DWM()->RequestDownloadAbort();
}

// With the buttons hidden by disableClosing this gives false without asking Popup, so Escape
// cannot dismiss what the buttons cannot.
bool DownloadManagerPopup::Escape() { return acceptButton->Object()->IsActiveInScene() && Popup::Escape(); }

void DownloadManagerPopup::ReportClosed(bool canceled) const
{
    M::EM()->OnDownloadPopupClosed("progress", downloadType, DownloadManager::ConnectionType(), canceled);
}

} // namespace qs
