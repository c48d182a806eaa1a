/*
 * Shows a question with one or two answers and runs the action that belongs to the chosen one.
 * Each Open stores its actions and fills the texts before it calls the base class to show the
 * popup. Both buttons end in Answer, which forgets the actions, closes the popup and then runs the
 * one chosen. Escape goes the same way by raising a button's click.
 */
#include "game/ui/popups/ConfirmationPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace qs {

namespace {
const Registration<ConfirmationPopup, Popup> registration("ConfirmationPopup");
}

void ConfirmationPopup::Describe(Schema<ConfirmationPopup>& schema)
{
    schema.Field("titleText", &ConfirmationPopup::titleText)
        .Field("descriptionText", &ConfirmationPopup::descriptionText)
        .Field("okText", &ConfirmationPopup::okText)
        .Field("cancelText", &ConfirmationPopup::cancelText)
        .Field("confirmButton", &ConfirmationPopup::confirmButton)
        .Field("declineButton", &ConfirmationPopup::declineButton);
}

void ConfirmationPopup::OnFirstFrame()
{
    Popup::OnFirstFrame();
    confirmButton->onClick.Add(this, &ConfirmationPopup::OnConfirm);
    declineButton->onClick.Add(this, &ConfirmationPopup::OnDecline);
}

void ConfirmationPopup::Open(Action confirmAction, Action declineAction, const std::string& title,
                             const std::string& message, const std::string& confirm, const std::string& cancel)
{
    onConfirm = std::move(confirmAction);
    onDecline = std::move(declineAction);
    cancelText->SetText(cancel);
    Fill(title, message, confirm, true);
    Open();
}

void ConfirmationPopup::Open(Action confirmAction, const std::string& title, const std::string& message,
                             const std::string& confirm)
{
    onConfirm = std::move(confirmAction);
    // Cleared so that the decline action of an earlier question does not linger.
    onDecline = nullptr;
    Fill(title, message, confirm, false);
    Open();
}

void ConfirmationPopup::Fill(const std::string& title, const std::string& message, const std::string& confirm,
                             bool canDecline)
{
    titleText->SetText(title);
    descriptionText->SetText(message);
    okText->SetText(confirm);
    // Escape goes by this visibility to choose its answer.
    declineButton->Object()->SetActive(canDecline);
}

bool ConfirmationPopup::Escape()
{
    // Raising the click, rather than calling the handler, also runs whatever else listens to the
    // button.
    if (declineButton->Object()->IsActiveInScene()) declineButton->onClick.Raise();
    else if (confirmButton->Object()->IsActiveInScene()) confirmButton->onClick.Raise();
    else Close();
    return true;
}

// Takes the action by value because the callers pass the very members cleared here; through a
// reference it would be empty before its call.
void ConfirmationPopup::Answer(Action action)
{
    // Both go, as the other button can still be pressed while the popup fades.
    onConfirm = onDecline = nullptr;
    // Comes before the action because Close can resume the game, which would undo a pause the
    // action had just made.
    Close();
    if (action) action();
}

} // namespace qs
