#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// A framed window onto what a story popup camera sees, in which minigames are played. While it is open the pointer
/// is mapped into its picture.
class StoryPopup : public Popup {
public:
    enum class PopupType { Popup500x500, Popup1000x750, Popup1500x1000 };

    static void Describe(Schema<StoryPopup>& schema);

    using Popup::Close;
    using Popup::Open;
    /// `onClose`, which may be none, runs at every `Close`.
    void Open(std::function<void()> onClose);
    void Close() override;
    void CloseWithoutCallback();
    void OnAnimationFinish() override;

    /// The parts of the frame, which a minigame may hide.
    std::vector<Ref<SceneObject>> frameObjects;
    PopupType type = PopupType::Popup500x500;

private:
    std::function<void()> callback;
};

} // namespace qs
