#pragma once

#include "game/simulation/paths/Node.h"

namespace qs {

class Picture;
class SkeletonAnimation;
class SkeletonData;
class SpriteRenderer;
struct SkeletonClip;

/// The one way to animate a figure. An actor has a skeleton for each facing or pose, and plays animation texts such as
/// `walk(skl=w)`, whose parameters can also switch the skeleton, mirror it, change its skin and show attachments.
class Actor : public Component {
public:
    /// West is `E` mirrored.
    enum class SkeletonType { S, E, N, Sit, Boat, Default };

    struct Facing {
        SkeletonType type = SkeletonType::Default;
        bool flip = false;
    };

    static void Describe(Schema<Actor>& schema);
    static Facing DirectionToSkeletonType(Node::Dir direction);

    void Init();

    /// On the skeleton in use, unless the text names one. Asking again for what is playing does nothing unless forced.
    void PlayAnimation(const std::string& text, bool loop, bool flipSkeleton = false, float timescale = 1,
                       bool forceAnimation = false);
    /// On that skeleton, unless the text names one.
    void PlayAnimation(SkeletonType type, const std::string& text, bool loop, bool flipSkeleton = false,
                       float timescale = 1, bool forceAnimation = false);
    /// On the skeleton that faces that way, unless the text names one.
    void PlayAnimation(Node::Dir direction, const std::string& text, bool loop, float timescale = 1,
                       bool forceAnimation = false);
    /// Plays them one after another, and gives their total duration.
    float PlaySequence(const std::vector<std::string>& texts, bool loopLastAnimation);
    void Idle();
    void ClearAnimation();
    void SetCurrentAnimationTimescale(float timescale);

    void SetSkeleton(SkeletonType type, bool flip);
    void SetSkeleton(const std::string& skeletonName, bool flip);
    SkeletonType GetCurrentSkeletonType() const;
    Asset<SkeletonData> GetSkeletonDataAsset(SkeletonType type) const;
    void SetSkin(const std::string& skinName);

    /// Attachments that stay on from one animation to the next, and pick its variant: `walk_tray` for `walk`.
    void SetAnimationAttachment(const std::string& name);
    void ResetAnimationAttachment(const std::string& name);
    void ToggleAnimationAttachment(const std::string& name);

    /// Null when the skeleton in use has none of that name.
    const SkeletonClip* GetAnimation(const std::string& name) const;
    float GetAnimationDuration(const std::string& name) const;
    std::string GetCurrentAnimationName() const;

    void EnableSitLegs(Vec3 seatPosition);
    Asset<Picture> GetSpeechVisualsSprite(const std::string& name) const;

    Asset<SkeletonData> defaultSkeleton, skeletonS, skeletonN, skeletonE, skeletonSit, skeletonBoat;
    Ref<SkeletonAnimation> skeletonAnimation;
    Asset<SkeletonData> skeletonDataAsset;
    /// The names of the default skeleton's animations.
    std::vector<std::string> animations;
    /// Sorted.
    std::vector<std::string> animationAttachments;
    /// The last animation that could not be played.
    std::string missingAnimation;
    Ref<SpriteRenderer> sitLegs;

private:
    struct Request;

    void Play(const Request& request, bool loop, float timescale, bool force);
    float PlaySkeletonSequence(const std::vector<std::string>& texts, bool loopLastAnimation);
    void Start(const Request& request, const SkeletonClip& animation, bool loop, float timescale);
    void ShowAttachment(const std::string& slot, const std::string& attachment);
    void ReportMissing(const std::string& name);
    void HookAnimationStart();

    SkeletonType previousSkeletonType = SkeletonType::S;
};

} // namespace qs
