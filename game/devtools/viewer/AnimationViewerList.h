#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace qs {

class Button;
class ScrollArea;
class SkeletonData;
class SkeletonGraphic;
class Text;
namespace Root {
class Button;
}

/// A cell of the animation viewer: one animation going round, and its name.
class AnimationViewerSlot : public Component {
public:
    static void Describe(Schema<AnimationViewerSlot>& schema);

    void SetAnimation(Asset<SkeletonData> skeleton, const std::string& look, const std::string& animation) const;
    const std::string& AnimationName() const;
    void CopyAnimationNameToClipboard() const;

private:
    void OnCreated() override;

    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Text> animationName;
    Ref<Button> copyButton;
};

/// A row of the animation viewer. A tap on one of its arrows turns a page, and holding it scrolls.
class AnimationViewerList : public Component {
public:
    static void Describe(Schema<AnimationViewerList>& schema);

    void SetSubject(const std::string& actor, int skeletonIndex);
    /// A cell for each animation. The skeleton may be none.
    void Fill(Ref<SceneObject> slotTemplate, Asset<SkeletonData> skeleton, const std::string& look);
    /// Shows the cells whose names hold the text, in any case.
    void Filter(const std::string& text) const;
    /// -1 goes forward.
    void TurnPage(int direction) const;

    Ref<Button> closeButton;
    std::string actorName;
    /// The index, in decimal.
    std::string skeletonName;

private:
    void Update() override;

    Ref<ScrollArea> scrollArea;
    Ref<Root::Button> forwardButton, rewindButton;
    Ref<Text> title;
    float scrollVelocity = 100;

    std::vector<Ref<AnimationViewerSlot>> slots;
    /// Real seconds for which an arrow has been held.
    float clickTimer = 0;
    int previousDirection = 0;
};

} // namespace qs
