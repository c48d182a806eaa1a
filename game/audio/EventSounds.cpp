// The part of the AudioManager that knows the game: which of its events make which sounds.
#include "engine/platform/Preferences.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ClipSet.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/menus/SummaryPopup.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {

using enum GameSoundMarker;

// Stars count from one, so 2 reads `sounds[1]`, which is `star2Reached`. The range is tested
// before the array is read, and so 0 or 4 gives no sound.
std::optional<GameSoundMarker> StarSound(int stars)
{
    constexpr std::array sounds{star1Reached, star2Reached, star3Reached};
    return stars >= 1 && stars <= Count(sounds) ? std::optional(sounds[stars - 1]) : std::nullopt;
}

// The type of the recipe's output picks a family of three sounds, and the state picks one of the
// three: `Done` with a recipe for food gives `cookerDoneFood`. A null recipe, or one without an
// output, falls to the default family.
std::optional<GameSoundMarker> CookerSound(CookerState state, const CookerRecipe* recipe)
{
    const auto byState = [state](GameSoundMarker cooking, GameSoundMarker done, GameSoundMarker burned) {
        return state == CookerState::Cooking ? cooking : state == CookerState::Done ? done : burned;
    };
    // `byState` takes whatever is neither `Cooking` nor `Done` for burned, so `Idle` has to leave
    // before it is asked.
    if (state == CookerState::Idle) return std::nullopt;
    switch (recipe && recipe->output ? recipe->output->type : Item::Type::Default) {
    case Item::Type::Food: return byState(cookerCookingFood, cookerDoneFood, cookerBurnedFood);
    case Item::Type::Drink: return byState(cookerCookingDrink, cookerDoneDrink, cookerBurnedDrink);
    case Item::Type::Text: return byState(cookerCookingText, cookerDoneText, cookerBurnedText);
    case Item::Type::Virtual: return byState(cookerCookingVirtual, cookerDoneVirtual, cookerBurnedVirtual);
    default: return byState(cookerCookingDefault, cookerDoneDefault, cookerBurndedDefault);
    }
}

// Only drink, food and text have sounds here; an ingredient of another type gives none, and the
// caller then plays nothing.
std::optional<GameSoundMarker> CompoundSound(Item::Type ingredient, bool first)
{
    switch (ingredient) {
    case Item::Type::Drink: return first ? compoundStartDrink : compoundAddDrink;
    case Item::Type::Food: return first ? compoundStartFood : compoundAddFood;
    case Item::Type::Text: return first ? compoundStartText : compoundAddText;
    default: return std::nullopt;
    }
}

// Goes from the particular to the general: the actor's own set, the level's, then the global one,
// each asked for the clip with the actor's template name in front. When all three fail, the global
// set is asked once more for the animation's bare name, so a clip there can serve every actor.
Asset<AudioClip> FindAnimationClip(const std::string& animationName, const Actor& actor)
{
    const Ref<SceneObject> level = M::MM()->levelObject;
    const Ref<ClipSet> global = M::CFG()->animationSoundConfig;
    const std::string templateName = C::GetActorTemplateName(actor.Name());
    for (const Ref<ClipSet>& set :
         {actor.GetComponent<ClipSet>(), level ? level->GetComponent<ClipSet>() : nullptr, global}) {
        // An actor or a level need not carry a set, and the global one may be unset too.
        if (!set) continue;
        if (Asset<AudioClip> clip = set->GetAudio(animationName, templateName)) return clip;
    }
    return global ? global->GetAudio(animationName) : nullptr;
}

} // namespace

// The event manager is dereferenced at once, so it has to exist before this runs.
void AudioManager::SubscribeToEvents()
{
    EventManager& events = *M::EM();
    SubscribeInterfaceSounds(events);
    SubscribeServiceSounds(events);
    SubscribeLevelSounds(events);

    events.AnimationStarted.Add(this, [this](Ref<Actor> actor, const TrackEntry& entry) {
        OnPlayAnimationSoundDelegate(entry.animation->name, actor);
    });
    // This event brings only a name and no track entry, but goes through the same lookup, so a
    // clip can be heard under a name that came without an animation.
    events.AnimationMissing.Add(
        this, [this](Ref<Actor> actor, const std::string& name) { OnPlayAnimationSoundDelegate(name, actor); });
}

void AudioManager::SubscribeInterfaceSounds(EventManager& events)
{
    events.ButtonClick.Add(this, [this](Ref<Root::Button> button) {
        OnPlayUISoundDelegate(UISoundMarker::buttonClick, button->Object());
    });
    // The two tests are independent: a summary popup with the generic sound switched on asks for
    // both sounds. The second goes through the gameplay check and is dropped once the gameplay is
    // interrupted.
    events.PopupShow.Add(this, [this](Ref<Popup> popup) {
        if (popup->playGenericPopupSound) OnPlayUISoundDelegate(UISoundMarker::popupShow, popup->Object());
        if (popup.As<SummaryPopup>()) OnPlayGameSoundDelegate(gameFinished);
    });
    events.PopupHide.Add(this, [this](Ref<Popup> popup) {
        if (popup->playGenericPopupSound) OnPlayUISoundDelegate(UISoundMarker::popupHide, popup->Object());
    });
}

void AudioManager::SubscribeServiceSounds(EventManager& events)
{
    PlayOn(events.OperativeTargetAdded, targetAdded);
    PlayOn(events.CustomerOrder, customerOrder);
    PlayOn(events.CustomerCheckout, customerCheckout);
    PlayOn(events.CustomerPaid, useCash);
    PlayOn(events.OrderTargetSpawned, orderTargetSpawn);
    PlayOn(events.ServicePointDespawned, orderTargetDespawn);
    // The item's object goes along, so that a sound configuration on the item itself is asked
    // before the location's and the global one.
    events.ItemPicked.Add(
        this, [this](Ref<Operative>, Ref<Item> item) { OnPlayGameSoundDelegate(itemPick, item->Object()); });
    events.OrderComplete.Add(
        this, [this](Ref<Order>, bool success) { OnPlayGameSoundDelegate(success ? orderComplete : orderFail); });
    events.CookerChangeState.Add(this, [this](Ref<ItemCooker> cooker, CookerState state, const CookerRecipe* recipe) {
        if (const auto marker = CookerSound(state, recipe)) OnPlayGameSoundDelegate(*marker, cooker->Object());
    });
    events.CompoundIgredientAdded.Add(this, [this](Ref<Item> ingredient, bool first) {
        // No object is passed, so the sound comes from the location's configuration or the global
        // one.
        if (const auto marker = CompoundSound(ingredient->type, first)) OnPlayGameSoundDelegate(*marker);
    });
}

void AudioManager::SubscribeLevelSounds(EventManager& events)
{
    PlayOn(events.ScoreAdded, customerServe);
    PlayOn(events.CritterShowed, critterFound);
    PlayOn(events.CritterFound, critterFound);
    // `Object()` is evaluated now, at subscription, and is the audio manager's own object, not
    // that of whatever was found.
    PlayOn(events.HiddenObjectFound, hiddenObjectFound, Object());
    PlayOn(events.ProgressPointComplete, progressBarFullProgress, Object());
    PlayOn(events.LevelFailed, levelFailed, Object());
    // Other kinds of bonus make no sound here.
    events.BonusEarned.Add(this, [this](BonusType type, int) {
        if (type == BonusType::FullOrder) OnPlayGameSoundDelegate(customerServeFull);
    });
    events.StarReached.Add(this, [this](int stars) {
        if (const auto marker = StarSound(stars)) OnPlayGameSoundDelegate(*marker);
    });
    events.SideObjectiveComplete.Add(this, [this](Ref<SideObjective>, bool success) {
        OnPlayGameSoundDelegate(success ? sideObjectiveSuccess : sideObjectiveFail, Object());
    });
    // Ends whatever ambience a script has left running. It does not pass through the interruption
    // check, so it also works when the gameplay was broken off.
    events.TimelineFinished.Add(this, [this] { ambient->Stop(); });
}

// For events whose details do not change the sound: the handler takes no arguments, and marker and
// object are fixed when it is added. The body stands in this source file, so code elsewhere cannot
// instantiate the template unless the body moves to a header.
template <class Event> void AudioManager::PlayOn(Event& event, GameSoundMarker marker, Ref<SceneObject> object)
{
    event.Add(this, [this, marker, object] { OnPlayGameSoundDelegate(marker, object); });
}

// The interruption is checked when the event arrives, not when the handler is added. Code that
// calls `PlaySound` directly goes round this check.
void AudioManager::OnPlayGameSoundDelegate(GameSoundMarker marker, Ref<SceneObject> object)
{
    if (!M::GM()->Interrupted()) PlaySound(marker, object);
}

void AudioManager::OnPlayAnimationSoundDelegate(const std::string& animationName, Ref<Actor> actor)
{
    const Ref<Timeline> timeline = M::LM()->currentTimeline;
    // No timeline at all counts as not being in gameplay, so animations in menus and cutscenes
    // stay silent here.
    if (!timeline || timeline->type != TimelineType::Gameplay) return;
    const Asset<AudioClip> clip = FindAnimationClip(animationName, *actor);
    if (!clip) return;

    // The actor gets a source of its own on its first sound, and later sounds find that one again.
    // This comes after the clip is found, so actors without sounds never get a source.
    Ref<AudioSource> source = actor->GetComponent<AudioSource>();
    if (!source) source = actor->Object()->AddComponent<AudioSource>();
    // Read from the preferences before each clip, so a source that was made long ago still takes
    // up the player's present volume.
    source->SetVolume(Preferences::GetFloat(C::SOUND_VOLUME_KEY, C::DEFAULT_SOUND_VOLUME));
    source->PlayOneShot(clip);
}

} // namespace qs
