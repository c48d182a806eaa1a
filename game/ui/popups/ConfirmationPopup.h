#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Asks a question with two answers, or says something with one. The texts it is given are shown as they are.
class ConfirmationPopup : public Popup {
public:
    using Action = std::function<void()>;

    static void Describe(Schema<ConfirmationPopup>& schema);

    using Popup::Open;
    /// Either action may be none.
    void Open(Action confirmAction, Action declineAction, const std::string& title, const std::string& message,
              const std::string& confirm, const std::string& cancel);
    void Open(Action confirmAction, const std::string& title, const std::string& message, const std::string& confirm);

    void OnFirstFrame() override;
    /// Declines, or confirms when that is the only answer.
    bool Escape() override;
    void OnConfirm() { Answer(onConfirm); }
    void OnDecline() { Answer(onDecline); }

    Ref<Text> titleText, descriptionText, okText, cancelText;
    Ref<Button> confirmButton, declineButton;

private:
    void Fill(const std::string& title, const std::string& message, const std::string& confirm, bool canDecline);
    void Answer(Action action);

    Action onConfirm, onDecline;
};

} // namespace qs
