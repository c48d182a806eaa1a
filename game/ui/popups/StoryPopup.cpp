#include "game/ui/popups/StoryPopup.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<StoryPopup, Popup> registration("StoryPopup");
}

void StoryPopup::Describe(Schema<StoryPopup>& schema)
{
    schema.Field("frameObjects", &StoryPopup::frameObjects).Field("type", &StoryPopup::type);
}

void StoryPopup::Open(std::function<void()> onClose)
{
    callback = std::move(onClose);
    M::IN()->PassInput(this);
    Open();
    M::UI()->storyPopupDim->SetActive(true);
}

void StoryPopup::Close()
{
    M::IN()->ReleaseInput();
    // A copy, since the callback may open the popup again with another.
    if (const std::function<void()> call = callback) call();
    Popup::Close();
}

void StoryPopup::CloseWithoutCallback()
{
    M::IN()->ReleaseInput();
    M::UI()->storyPopupDim->SetActive(false);
    Popup::Close();
}

void StoryPopup::OnAnimationFinish()
{
    // The next minigame's popup may have opened while this one was still closing.
    const Ref<StoryPopup> inUse = M::IN()->ActivePopup();
    if (!inUse || inUse == this || !inUse->isOpen) M::UI()->storyPopupDim->SetActive(false);
    Popup::OnAnimationFinish();
}

} // namespace qs
