#pragma once

#include "engine/scene/Component.h"

namespace qs {

class BubbleBody;
class BubbleCanvas;
class BubbleSpeaker;
class Customer;
class Picture;
class Tween;

/// A speech, thought or order bubble. Its position is the bottom centre of its body, where the tip ends; it opens,
/// closes and glides to its place on real time, so that it also does so in a paused game. `BubbleCanvas` makes and
/// places bubbles, and `BubbleBody`, on the same object, lays out their parts.
class Bubble : public Component {
public:
    enum class BubbleType {
        Simple,
        /// With a row of hearts for the speaker's satisfaction.
        Hearts,
        /// The background fills from the tip up with the speaker's satisfaction.
        Fill,
        /// A cloud whose icon cycles through the pictures.
        Thought,
        /// Two items being combined at a station.
        Compound,
        Mind,
        SimpleNoTip,
        TutorialQuestion,
        TutorialQuestionNoTip,
    };
    enum class TipType { Simple, SimpleLong, SimpleCentered, Mind, Jagged, Tilt };

    static void Describe(Schema<Bubble>& schema);
    /// By name or number.
    static BubbleType GetBubbleTypeFromString(const std::string& text, BubbleType defaultType);
    static bool AlmostEqual(Vec3 a, Vec3 b, float precision);

    void SetType(BubbleType value);
    BubbleType GetBubbleType() const { return type; }
    void SetTipType(TipType value) { tipType = value; }
    TipType GetTipType() const { return tipType; }
    void SetSpeaker(Ref<BubbleSpeaker> value) { speaker = value; }
    Ref<BubbleSpeaker> GetCharacter() const { return speaker; }
    Vec2 GetSize() const;
    bool CanMoveWithBubbleSpeaker() const { return moveWithBubbleSpeaker; }
    void MoveWithBubbleSpeaker(bool value) { moveWithBubbleSpeaker = value; }
    bool IsHiding() const { return isHiding; }
    Ref<BubbleBody> Body() const;
    Ref<BubbleCanvas> Canvas() const;

    void SetText(const std::string& text);
    /// Two to a row. An empty list keeps what is there.
    void SetSprites(const std::vector<Asset<Picture>>& pictures);
    const std::vector<Asset<Picture>>& GetSprites() const { return sprites; }
    void ReplaceItemSprite(Asset<Picture> newSprite, int itemIndex);
    void UpdateMoodValue(Ref<Customer> customer);
    /// From 0 to 5.
    void UpdateMoodValue(float value);
    void SetFillColor(Color color);
    void EnableMasks(bool enable);
    /// Mirror the body; the text stays readable.
    void FlipH();
    void FlipV();
    /// Slides `addedItem` onto a compound bubble's item, which then turns into `result`.
    void AddCompoundItem(Asset<Picture> addedItem, Asset<Picture> result, bool closeAfterwards);

    /// Forgets the content and mirroring of its last use.
    void Reset();
    void Activate();
    void ShowBubble();
    /// Fades it out for good.
    void HideBubble();
    /// Turns it off at once; the canvas may use it again.
    void Remove();
    void Deactivate() { Object()->SetActive(false); }
    /// Where to glide to and where to aim the tip, in the canvas's coordinates.
    void SetPositions(Vec3 bubblePosition, Vec3 characterPosition);
    void SetAlpha(float alpha);
    void UpdateByType();

    Ref<BubbleSpeaker> speaker;
    BubbleType type = BubbleType::Simple;
    TipType tipType = TipType::Simple;
    std::vector<Asset<Picture>> sprites;
    float mood = 0;
    float globalAlpha = 0;
    Vec3 targetLocalPosition{0}, characterLocalPosition{0};

private:
    void OnFirstFrame() override;
    void Update() override;

    void TutorialYes();
    void TutorialNo();
    Tween& Ramp(float from, float to, float seconds, void (Bubble::*step)(float));
    void SetWidth(float share);
    void SetHeight(float share);
    void Flip(Vec2 mirror);
    void UpdateTipPosition();
    void CycleThought();
    void Glide();
    void SetUpdatedItem();
    void Reopen();
    void Refresh();

    float thoughtDelayBetweenSprites = 0.6f;
    float showTime = 0.35f;
    float alignTime = 1;

    /// Set on its first frame; before it, new content is neither laid out nor shown.
    bool initialized = false;
    /// The mood its hearts or fill were last drawn for: a customer reports its mood in every frame.
    float arrangedMood = 0;
    bool isHiding = false;
    bool moveWithBubbleSpeaker = true;
    int thoughtIndex = 0;
    float timeLeftForChange = 0;
    Asset<Picture> updatedItem;
    bool closeAfterCombine = false;
    /// Found on first use: every alignment of the canvas asks each bubble for it.
    mutable Ref<BubbleBody> body;
};

} // namespace qs
