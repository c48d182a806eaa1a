#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Animator;
class Button;
class Text;

/// The base of every popup. While open it dims the screen, pauses the game and keeps clicks from the level, unless its
/// flags say otherwise. Its animator gets the triggers "Reset", "InState" and "OutState", and has to call
/// `OnAnimationFinish` at the end of the closing animation.
///
/// A subclass that adds or overrides an `Open` or a `Close` keeps the others in sight with a `using`.
class Popup : public Component {
public:
    static void Describe(Schema<Popup>& schema);

    /// Wires the close buttons.
    void OnFirstFrame() override;
    /// Hides the popup until it is opened.
    virtual void Init();
    /// Starts anew when it is already open or closing.
    virtual void Open();
    /// Also announces itself, lifts the dim and resumes the game when the popup was not open.
    virtual void Close();
    /// Marks it closed and hides it.
    virtual void OnAnimationFinish();
    /// An instant close only hides the popup: nothing is announced, undimmed or resumed.
    virtual void Close(bool instant);
    virtual void ShowPopupDim();
    virtual void OnOpenAnimationFinish() {}
    virtual void OnClose() {}
    /// Answers the escape action, and tells whether it took it.
    virtual bool Escape();

    void RemoveFromOpenPopups();
    /// On screen and not closing.
    bool StaysOpen() const;

    /// Until the end of the closing animation.
    bool isOpen = false;
    bool showPopupDim = true;
    bool pauseGame = true;
    bool blockGameplayControl = true;
    bool playGenericPopupSound = true;
    Ref<Animator> animator;
    Ref<Text> header, systemMessageText;
    std::vector<Ref<Button>> closeButton;

protected:
    /// Does nothing without an animator.
    void Trigger(const std::string& trigger) const;
    /// Moves a controller's selection in it there, such as onto the choice that is in use when it opens.
    void MoveSelectionTo(Ref<SceneObject> control) const;

private:
    void HidePopupDim();

    bool dimming = false;
};

} // namespace qs
