#pragma once

#include "game/ui/bubbles/Bubble.h"

#include <variant>

namespace qs {

/// What a bubble carries: nothing, a text, a picture or a list of pictures.
using BubbleContent = std::variant<std::monostate, std::string, Asset<Picture>, std::vector<Asset<Picture>>>;

/// Shows the bubbles, and keeps them apart and on the screen with their tips aimed at their speakers.
class BubbleCanvas : public Component {
public:
    using BubbleType = Bubble::BubbleType;
    using TipType = Bubble::TipType;

    static void Describe(Schema<BubbleCanvas>& schema);

    /// Replaces the speaker's bubble. Without a speaker it stands at the middle of the canvas.
    Ref<Bubble> ShowBubble(Ref<BubbleSpeaker> speaker, const BubbleContent& content,
                           BubbleType type = BubbleType::Simple, TipType tipType = TipType::Simple, bool flipH = false,
                           bool flipV = false, bool tryTakeFromPool = true);
    /// A bubble that waits for the player's click.
    Ref<Bubble> ShowStoryBubble(Ref<BubbleSpeaker> speaker, const BubbleContent& content,
                                BubbleType type = BubbleType::Simple, TipType tipType = TipType::Simple,
                                bool flipH = false, bool flipV = false);
    Ref<Bubble> ShowTutorialBubble(Ref<BubbleSpeaker> speaker, const BubbleContent& content, BubbleType type);
    Ref<Bubble> ShowTutorialQuestion(const BubbleContent& content, std::function<void()> yes, std::function<void()> no,
                                     Ref<BubbleSpeaker> speaker, BubbleType type);
    /// Only the first answer counts.
    void TutorialYes();
    void TutorialNo();

    /// At once, or once late in this frame however often it is asked for.
    void AlignBubbles(bool onLateUpdate);
    void ShowAllBubbles();
    void HideAllBubbles();
    void RemoveAllBubbles();
    bool ShowsStoryBubble() const;

    Vec3 GetLocalPointByWorldPoint(Vec3 point) const;

    Ref<SceneObject> bubbleTemplate;
    /// In the order they were first shown. A removed bubble stays here, inactive, until it is used again.
    std::vector<Ref<Bubble>> bubbles;

private:
    void LateUpdate() override;
    Ref<Bubble> TakeBubble(BubbleType type, TipType tipType, bool tryTakeFromPool);
    Vec3 AnchorOf(Ref<Bubble> bubble) const;
    void Answer(std::function<void()> action);

    std::vector<Ref<Bubble>> storyBubbles;
    bool mustAlign = false;
    Vec2 previousSize{0};
    std::function<void()> tutorialYes, tutorialNo;
};

} // namespace qs
