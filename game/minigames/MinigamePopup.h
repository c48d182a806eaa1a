#pragma once

#include "game/minigames/Minigame.h"
#include "game/ui/popups/StoryPopup.h"

namespace qs {

class Text;

/// A minigame that is seen through one of the story popups, so its object stands in front of that popup's camera.
/// By itself it shows a picture and the row's text until the player clicks or closes it.
class MinigamePopup : public Minigame {
public:
    static void Describe(Schema<MinigamePopup>& schema);

    void OnInit(const Names& actors, const std::string& animationName, const std::string& rowText) override;
    void OnMinigameStart() override;
    virtual void OnCloseMiniGameByX() { OnMinigameFinish(); }

    StoryPopup::PopupType popupType = StoryPopup::PopupType::Popup500x500;
    bool closable = false;
    bool showFrame = false;
    /// Any release of the pointer finishes it.
    bool closeOnClick = true;
    Ref<Text> textLabel;

protected:
    void Update() override;
    void OnStopped() override;
    /// None when the interface has no popup of that type.
    Ref<StoryPopup> ChosenPopup() const;

private:
    void OpenPopup();
};

} // namespace qs
