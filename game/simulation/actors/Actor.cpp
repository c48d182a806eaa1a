/*
 * Turns animation texts into what a figure shows. A text is parsed into a Request, which may
 * switch the skeleton and the skin before the clip is looked up, because the lookup searches the
 * skeleton in use. Single animations go through Play, which skips a clip that is already running,
 * and sequences queue their clips on the track; both begin a clip with Start, which puts the
 * lasting attachments back on. Init has to come first, since it chooses the first skeleton and
 * hooks up the start event.
 */
#include "game/simulation/actors/Actor.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ClipSet.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/simulation/actors/SpeechVisualizer.h"

namespace qs {
namespace {

/// For figures that are placed in a scene, where no script prepares them.
class ActorSelfInitializer : public Component {
    void OnFirstFrame() override { GetComponent<Actor>()->Init(); }
};

/// Kept so that scenes which carry it still load; the camera is moved by the camera manager.
class CameraMovement : public Component {};

const Registration<Actor> registration("Actor");
const Registration<ActorSelfInitializer> selfInitializerRegistration("ActorSelfInitializer");
const Registration<CameraMovement> cameraMovementRegistration("CameraMovement");

constexpr char idleAnimation[] = "ambient";

} // namespace

/// An animation text, taken apart.
struct Actor::Request {
    explicit Request(const std::string& text) : params(C::GetTimelineParams(text, "animation")) {}

    const std::string& Name() const { return params.at("animation"); }
    bool Has(const char* key) const { return params.contains(key); }
    // Throws for a key that the text lacks, so optional parameters are tested with Has first.
    const std::string& operator[](const char* key) const { return params.at(key); }

    C::TimelineParams params;
};

void Actor::Describe(Schema<Actor>& schema)
{
    schema.Field("defaultSkeleton", &Actor::defaultSkeleton)
        .Field("skeletonS", &Actor::skeletonS)
        .Field("skeletonN", &Actor::skeletonN)
        .Field("skeletonE", &Actor::skeletonE)
        .Field("skeletonSit", &Actor::skeletonSit)
        .Field("skeletonBoat", &Actor::skeletonBoat)
        .Field("skeletonAnimation", &Actor::skeletonAnimation)
        .Field("sitLegs", &Actor::sitLegs);
}

// West gives E with flip set, east gives E without it, and whatever is neither horizontal nor
// north gives S.
Actor::Facing Actor::DirectionToSkeletonType(Node::Dir direction)
{
    if (Node::IsHorizontal(direction)) return {SkeletonType::E, direction == Node::Dir::W};
    return {direction == Node::Dir::N ? SkeletonType::N : SkeletonType::S, false};
}

void Actor::Init()
{
    M::LM()->ActorNamesValidate(this);
    if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimation>();
    if (skeletonAnimation) {
        SetSkeleton(SkeletonType::Default, false);
        // Read back from the component, because a figure without a default skeleton keeps the one
        // the component already holds.
        skeletonDataAsset = skeletonAnimation->GetSkeletonData();
        if (!skeletonDataAsset) {
            M::DM()->LogError("Actor " + Name() + " has no skeleton asset");
            return;
        }
        animations.clear();
        for (const SkeletonClip& animation : skeletonDataAsset->Animations()) animations.push_back(animation.name);
        skeletonAnimation->ClearTrack();
        HookAnimationStart();
    }
    if (sitLegs) sitLegs->SetEnabled(false);
    if (const Ref<ClipSet> clips = GetComponent<ClipSet>()) clips->Init();
    PlayAnimation(idleAnimation, false);
}

void Actor::HookAnimationStart()
{
    // Init may run more than once; without the removal each start would then be reported several
    // times.
    skeletonAnimation->started.RemoveAll(this);
    skeletonAnimation->started.Add(this, [this](const TrackEntry& entry) { M::EM()->OnAnimationStarted(this, entry); });
}

void Actor::SetSkeleton(SkeletonType type, bool flip)
{
    if (!skeletonAnimation) return;
    const Vec2 scale = Object()->LocalScale();
    // A negative x scale is what marks a mirrored figure. At -0.8 with flip false the mirroring
    // changes, and the scale below becomes 0.8, so the figure's size is kept.
    const bool mirroringChanges = flip != (scale.x < 0);
    if (type == GetCurrentSkeletonType() && !mirroringChanges && skeletonDataAsset) return;

    if (sitLegs) sitLegs->SetEnabled(type == SkeletonType::Sit);
    // A figure that lacks this view keeps its default one; one that names none at all keeps what it has.
    Asset<SkeletonData> asset = GetSkeletonDataAsset(type);
    if (!asset) asset = defaultSkeleton ? defaultSkeleton : skeletonAnimation->GetSkeletonData();
    // The fallback can end at the skeleton already in use. Setting it again would empty the track
    // and cut off the running animation.
    if (asset == skeletonDataAsset && !mirroringChanges) return;

    skeletonDataAsset = asset;
    Object()->SetLocalScale({flip ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
    // A new view starts in the default skin, but turning round changes nobody's clothes.
    const std::string skin = skeletonAnimation->Skin();
    skeletonAnimation->SetSkeletonData(asset);
    skeletonAnimation->SetSkin(skin);
}

void Actor::SetSkeleton(const std::string& skeletonName, bool flip)
{
    static const std::map<std::string, SkeletonType> types{
        {"n", SkeletonType::N}, {"e", SkeletonType::E},     {"s", SkeletonType::S},
        {"w", SkeletonType::E}, {"sit", SkeletonType::Sit}, {"boat", SkeletonType::Boat},
    };
    const std::string name = ToLower(skeletonName);
    const auto found = types.find(name);
    // "W" is lowered to "w" and becomes E mirrored, whether or not flip was asked for. A name that
    // is not in the table selects the default skeleton.
    SetSkeleton(found == types.end() ? SkeletonType::Default : found->second, flip || name == "w");
}

// Worked out from the asset in use, as no type is stored. When views share an asset, the first in
// this order wins, and a view that fell back on the default skeleton is reported as Default unless
// a listed view uses that same asset.
Actor::SkeletonType Actor::GetCurrentSkeletonType() const
{
    using enum SkeletonType;
    for (const SkeletonType type : {Boat, Sit, S, E, N}) {
        if (skeletonDataAsset && GetSkeletonDataAsset(type) == skeletonDataAsset) return type;
    }
    return Default;
}

Asset<SkeletonData> Actor::GetSkeletonDataAsset(SkeletonType type) const
{
    switch (type) {
    case SkeletonType::S: return skeletonS;
    case SkeletonType::E: return skeletonE;
    case SkeletonType::N: return skeletonN;
    case SkeletonType::Sit: return skeletonSit;
    case SkeletonType::Boat: return skeletonBoat;
    default: return defaultSkeleton;
    }
}

void Actor::SetSkin(const std::string& skinName)
{
    if (skeletonAnimation && skeletonDataAsset) skeletonAnimation->SetSkin(skinName);
}

void Actor::PlayAnimation(const std::string& text, bool loop, bool /*flipSkeleton*/, float timescale,
                          bool forceAnimation)
{
    Play(Request(text), loop, timescale, forceAnimation);
}

void Actor::PlayAnimation(SkeletonType type, const std::string& text, bool loop, bool flipSkeleton, float timescale,
                          bool forceAnimation)
{
    const Request request(text);
    // A skeleton named in the text wins. Play sets it, so switching to the caller's here as well
    // would change skeletons twice.
    if (!request.Has(C::SKELETON_ID)) SetSkeleton(type, flipSkeleton);
    Play(request, loop, timescale, forceAnimation);
}

void Actor::PlayAnimation(Node::Dir direction, const std::string& text, bool loop, float timescale, bool forceAnimation)
{
    const Facing facing = DirectionToSkeletonType(direction);
    PlayAnimation(facing.type, text, loop, facing.flip, timescale, forceAnimation);
}

void Actor::Play(const Request& request, bool loop, float timescale, bool force)
{
    if (!skeletonAnimation) return;
    if (request.Has(C::SKELETON_ID)) SetSkeleton(request[C::SKELETON_ID], request.Has(C::FLIP_ID));
    if (request.Has(C::SKIN_ID)) SetSkin(request[C::SKIN_ID]);

    // The name compared below is that of the clip found, variant included: with "tray" attached,
    // "walk" becomes "walk_tray" if the skeleton has it, so repeating "walk" is recognised as
    // already playing.
    const SkeletonClip* animation = GetAnimation(request.Name());
    const std::string& name = animation ? animation->name : request.Name();
    // The view is compared as well, because a clip of the same name on another skeleton has to be
    // started anew.
    if (!force && name == GetCurrentAnimationName() && GetCurrentSkeletonType() == previousSkeletonType) return;

    // Takes off the props of the previous animation; Start puts the lasting ones back on.
    skeletonAnimation->SetToSetupPose();
    previousSkeletonType = GetCurrentSkeletonType();
    // "walk_annoyed" falls back on "walk".
    if (!animation) animation = GetAnimation(name.substr(0, name.find('_')));
    if (animation) Start(request, *animation, loop, timescale);
    else ReportMissing(name);
}

void Actor::Start(const Request& request, const SkeletonClip& animation, bool loop, float timescale)
{
    if (request.Has(C::SLOT_ID)) {
        if (request.Has(C::ATTACHMENT_ID)) ShowAttachment(request[C::SLOT_ID], request[C::ATTACHMENT_ID]);
        else skeletonAnimation->SetToSetupPose();
    }
    // Has to follow any return to the setup pose, which would take these off again. The same name
    // serves as slot and attachment.
    for (const std::string& name : animationAttachments) ShowAttachment(name, name);
    skeletonAnimation->SetAnimation(animation.name, loop, timescale);
}

/// A pair that this skeleton lacks is passed over: not every view has every prop.
void Actor::ShowAttachment(const std::string& slot, const std::string& attachment)
{
    skeletonAnimation->SetAttachment(slot, attachment);
    skeletonAnimation->SetAttachment(slot + "_outline", attachment + "_outline");
}

void Actor::ReportMissing(const std::string& name)
{
    missingAnimation = name;
    M::EM()->OnAnimationMissing(this, name);
}

float Actor::PlaySequence(const std::vector<std::string>& texts, bool loopLastAnimation)
{
    if (texts.empty()) return 0;
    // An Animator takes precedence over the skeleton. It gets only the last text, whole and
    // unparsed, and the result is 0 because no duration is known here.
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetTrigger(texts.back());
        M::AM()->OnPlayAnimationSoundDelegate(texts.back(), this);
        return 0;
    }
    if (skeletonAnimation) return PlaySkeletonSequence(texts, loopLastAnimation);
    M::DM()->LogWarning("Actor " + Name() + " has no animation component");
    return 0;
}

float Actor::PlaySkeletonSequence(const std::vector<std::string>& texts, bool loopLastAnimation)
{
    skeletonAnimation->SetToSetupPose();
    float duration = 0;
    for (const std::string& text : texts) {
        const Request request(text);
        if (request.Has(C::SKELETON_ID)) SetSkeleton(request[C::SKELETON_ID], request.Has(C::FLIP_ID));
        else SetSkeleton(SkeletonType::Default, false);
        if (request.Has(C::SKIN_ID)) SetSkin(request[C::SKIN_ID]);

        const SkeletonClip* animation = GetAnimation(request.Name());
        if (!animation) {
            ReportMissing(request.Name());
            // The idle clip takes the missing one's place and its duration counts. If the skeleton
            // lacks that too, the text is skipped and adds nothing.
            animation = GetAnimation(idleAnimation);
        }
        if (!animation) continue;

        // Compares addresses, not words, so a text that occurs twice loops only in last place.
        const bool loop = loopLastAnimation && &text == &texts.back() && !request.Has(C::DONT_LOOP_ID);
        // A change of skeleton empties the track, so the sequence then starts afresh, props and all.
        if (&text == &texts.front() || !skeletonAnimation->Current()) Start(request, *animation, loop, 1);
        else skeletonAnimation->AddAnimation(animation->name, loop);
        // Counts one pass of each clip, even of a last one that loops: clips of 1.2 and 0.8 add up
        // to 2.0.
        duration += animation->duration;
    }
    // Lets the next Play tell whether the view has changed since this sequence.
    previousSkeletonType = GetCurrentSkeletonType();
    return duration;
}

void Actor::Idle() { PlayAnimation(SkeletonType::Default, idleAnimation, true); }

void Actor::ClearAnimation()
{
    SetSkeleton(SkeletonType::Default, false);
    if (skeletonAnimation) skeletonAnimation->ClearTrack();
}

void Actor::SetCurrentAnimationTimescale(float timescale)
{
    if (skeletonAnimation) skeletonAnimation->SetCurrentTimeScale(timescale);
}

void Actor::SetAnimationAttachment(const std::string& name)
{
    // Inserting at the upper bound keeps the list sorted, which the variant lookup depends on. A
    // name set twice is held twice, but one reset removes every copy.
    animationAttachments.insert(std::ranges::upper_bound(animationAttachments, name), name);
}

void Actor::ResetAnimationAttachment(const std::string& name) { std::erase(animationAttachments, name); }

void Actor::ToggleAnimationAttachment(const std::string& name)
{
    if (Contains(animationAttachments, name)) ResetAnimationAttachment(name);
    else SetAnimationAttachment(name);
}

// Extends the name by one attachment after another, keeping each variant that exists. With "hat"
// and "tray" on, "walk" tries "walk_hat" and then "walk_hat_tray", or "walk_tray" if there was no
// "walk_hat". Since the list is sorted, "walk_tray_hat" is not tried. Without the plain clip the
// result is null, even if a variant exists.
const SkeletonClip* Actor::GetAnimation(const std::string& name) const
{
    const SkeletonClip* animation = skeletonDataAsset ? skeletonDataAsset->FindAnimation(name) : nullptr;
    if (!animation) return nullptr;
    for (const std::string& attachment : animationAttachments) {
        if (const SkeletonClip* variant = skeletonDataAsset->FindAnimation(animation->name + "_" + attachment)) {
            animation = variant;
        }
    }
    return animation;
}

// Measures the variant that would play with the present attachments, at normal speed; an unknown
// name gives 0.
float Actor::GetAnimationDuration(const std::string& name) const
{
    const SkeletonClip* animation = GetAnimation(name);
    return animation ? animation->duration : 0;
}

std::string Actor::GetCurrentAnimationName() const
{
    return skeletonAnimation ? skeletonAnimation->CurrentAnimationName() : std::string();
}

void Actor::EnableSitLegs(Vec3 seatPosition)
{
    if (!sitLegs) return;
    sitLegs->SetEnabled(true);
    // Only the depth comes from the seat; the legs keep their own x and y.
    sitLegs->Object()->SetPosition(Vec3(sitLegs->Object()->Position2D(), seatPosition.z));
}

Asset<Picture> Actor::GetSpeechVisualsSprite(const std::string& name) const
{
    const Ref<SpeechVisualizer> visualizer = GetComponent<SpeechVisualizer>();
    // A figure without a visualizer has no such pictures and yields null.
    return visualizer ? visualizer->GetSpeechVisualSprite(name) : nullptr;
}

} // namespace qs
