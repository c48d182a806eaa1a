/*
 * Declares a hub object holding a set of signals through which menus, level scripts and the
 * service simulation announce what has happened. A macro pairs a signal with a small callable that
 * refers to it, so a listener adds itself to the signal while the reporting code calls the raiser,
 * and neither needs to know the other. A raise is a plain nested call: the reporting code goes on
 * after the handlers have returned, so a slow handler holds it up. The macros are undefined again
 * at the end, so an event has to be declared inside the class.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "game/core/ContentType.h"

#include <array>
#include <span>

namespace qs {

// Declarations are enough here because the events carry these classes as `Ref` handles. A source
// file whose handler looks inside one has to include that class's own header.
class Achievement;
class Actor;
class CheckoutRegister;
class ClickableActor;
class Collectible;
class Customer;
class HiddenObject;
class Item;
class ItemCooker;
class LocationMarker;
class Menu;
class MenuBackground;
class Operative;
class OperativeTarget;
class Order;
class OrderTarget;
class OrderTargetSimple;
class OrderTargetVariantSwitch;
class PathTarget;
class PathWalker;
class Popup;
class ProgressPoint;
class ServicePoint;
class SideObjective;
class Stageable;
class Stocker;
class Timeline;
class TimelineEvent;
// These two travel by pointer and by reference, so an incomplete type will do for them as well.
struct CookerRecipe;
struct TrackEntry;
// A scoped enum declared without a base has `int` underneath, which lets it be passed by value
// before its values are known. A definition that picks another underlying type must state the same
// one here, or the two declarations conflict.
enum class BonusType;
enum class CookerState;
enum class DownloadType;
enum class InteractionType;
enum class TimelineType;
namespace C {
enum class SupportedLanguages;
}
namespace Root {
class Button;
}

/// A signal declared by its handlers' signature, which can name what it carries.
template <class Signature> struct HubEvent;
// Takes the signature apart into the argument list of `Signal`. The general template has no body,
// so a signature that does not return void fails to compile. Parameter names in the signature are
// documentation and do not become part of the type.
template <class... Args> struct HubEvent<void(Args...)> : Signal<Args...> {
    struct Raiser {
        // The parameter types come from the event and are not deduced from the call. A literal
        // passed for a `Text` thus becomes a temporary string that lives until the raise is over;
        // a handler that wants it later must keep a copy.
        void operator()(Args... args) const { event.Raise(args...); }
        // Bound to the signal declared just before it in the same hub. A member-wise copy of a hub
        // would still raise the signals of the first one.
        const HubEvent& event;
    };
};

// A macro, because only a macro can make the second name out of the first.
#define QS_EVENT_RAISED_BY(Name, Raise, ...)                                                                           \
    HubEvent<void(__VA_ARGS__)> Name;                                                                                  \
    const decltype(Name)::Raiser Raise { Name }
// `QS_EVENT(LevelFailed, Text levelID)` declares the signal `LevelFailed` and the raiser
// `OnLevelFailed`. With a name alone the argument list is empty and the signature becomes
// `void()`.
#define QS_EVENT(Name, ...) QS_EVENT_RAISED_BY(Name, On##Name, __VA_ARGS__)

/// The hub through which the parts of the game report what has happened. For each event `X` below, subscribe with
/// `X.Add(this, &Class::Handler)` and raise with `OnX(...)`. Handlers run at once, in the order they subscribed.
class EventManager : public Component {
    using Text = const std::string&;

public:
    static void Describe(Schema<EventManager>& schema);

    /// Subscribes the loggers that write the event log. Once, at start-up.
    void Init();

    // A line of the event log, under each of the log types of events.
    static void LogGameplayEvent(std::string_view msg, std::string_view paramsNames,
                                 std::span<const std::string> values);
    // The views and the span borrow the caller's storage, which must last at least until the call
    // returns.
    static void LogRootEvent(std::string_view msg, std::string_view paramsNames, std::span<const std::string> values);
    static void LogDefaultEvent(std::string_view msg, std::string_view paramsNames,
                                std::span<const std::string> values);

    // Application, content and menus.
    QS_EVENT(ApplicationStarted);
    // When a location is loaded, `MainManager::HandOver` raises this after the level has been
    // spawned and the loading visuals hidden, but before it calls `LevelManager::Init` and
    // `OrderManager::Init`. A handler can look for the spawned objects, yet must not count on
    // those managers being set up for the new level.
    QS_EVENT(ContentLoaded, ContentType type, ContentType source, Text levelID);
    QS_EVENT(CreditsStarted, bool onGameEnd);
    QS_EVENT(CreditsFinished);
    QS_EVENT(PlayerProfileSelected, Text profileName);
    // Old comes before new; both have one type, so swapped arguments would compile unnoticed.
    QS_EVENT(LanguageChanged, C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage);
    QS_EVENT(LanguageSpritesLoaded);
    QS_EVENT(DownloadPopupClosed, Text popupType, DownloadType package, Text connectionType, bool canceled);
    // Named by hand because the raiser does not follow the pattern: `QS_EVENT` would have made
    // `OnButtonClick`.
    QS_EVENT_RAISED_BY(ButtonClick, OnButtonClicked, Ref<Root::Button>);
    QS_EVENT(PopupShow, Ref<Popup>);
    QS_EVENT(PopupHide, Ref<Popup>);
    QS_EVENT(MenuShown, Ref<Menu>, ContentType);
    QS_EVENT(MenuBackgroundShown, Ref<MenuBackground>, ContentType type, ContentType source);
    QS_EVENT(BriefingPopupOpen, Text levelID);
    QS_EVENT_RAISED_BY(CrosspromotionClicked, OnCrosspromotionButtonClicked, Ref<Root::Button>);
    QS_EVENT(HowToPlayClicked);
    QS_EVENT(ScenePlayedFromPreviewPopup, Text levelID, TimelineType);
    QS_EVENT(LocationMarkerStateShown, Ref<LocationMarker>);
    QS_EVENT(MLTransitionAnimationEnded);
    QS_EVENT(UITutorialSequenceFinished, Text sequenceID);
    QS_EVENT(CollectiblePurchased, Ref<Collectible>, bool allCollectiblesPurchased);
    QS_EVENT(CollectibleUnlocked, Text collectibleName);
    QS_EVENT(AchievementUnlocked, Ref<Achievement>);
    QS_EVENT(StoryAchievementUnlocked, Text title);

    /// Raised by a binding in a scene, so its raiser is an operation.
    HubEvent<void()> MenuTransitionEnded;
    // A real member function, where the macro would make a data member with a call operator. A
    // pointer to member function can name this one, but not the other kind.
    void OnMenuTransitionEnded();

    // Level and script.
    QS_EVENT(LevelStarted, Text levelID);
    // The comma in `std::array<bool, 5>` splits the macro's arguments in two, and `__VA_ARGS__`
    // puts them back together with the comma in place. This works because the signature is the
    // variadic part.
    QS_EVENT(LevelComplete, Text levelID, bool firstComplete, const std::array<bool, 5>& coinsEarned);
    QS_EVENT(LevelFailed, Text levelID);
    QS_EVENT(LevelFinished, Text levelID);
    QS_EVENT(DiamondEarned, Text levelID);
    QS_EVENT(CutsceneWatched, Text levelID, TimelineType, int state, int lastStepNumber);
    QS_EVENT(CutsceneWatchedFirstTime, Text levelID, TimelineType, Text levelType);
    QS_EVENT(TimelineStarted, TimelineType, Ref<Timeline>);
    QS_EVENT(TimelineFinished, TimelineType, Ref<Timeline>, bool lastStepSkipped);
    QS_EVENT(TimelineSkipped, TimelineType, Ref<Timeline>, int currentStepNumber);
    QS_EVENT(TimelineEventStarted, Ref<TimelineEvent>);
    QS_EVENT(TutorialFinished, bool skipped);
    QS_EVENT(StageableChanged, Ref<Stageable>, int stageIndex);
    QS_EVENT(SideObjectiveProgress, Ref<SideObjective>, int currentProgress, int targetProgress);
    QS_EVENT(SideObjectiveComplete, Ref<SideObjective>, bool success);

    // Service simulation.
    QS_EVENT(CustomerOrder, Ref<Customer>);
    QS_EVENT(CustomerCheckout, Ref<Customer>);
    QS_EVENT(CustomerPaid, Ref<Customer>);
    QS_EVENT(CustomerHeartsChange, Ref<Customer>, int hearts);
    QS_EVENT(CustomerTimeout, Ref<OrderTarget>, Ref<Customer>);
    QS_EVENT(Checkout, Ref<PathWalker>, Ref<CheckoutRegister>);
    // The list is passed by reference and stays the raiser's; copy it to use it after the handler
    // returns.
    QS_EVENT(OrderService, Ref<Operative>, Ref<Order>, const std::vector<Ref<Item>>& served);
    QS_EVENT(OrderComplete, Ref<Order>, bool success);
    QS_EVENT(SimpleServiceComplete, Ref<Customer>, Ref<OrderTargetSimple>, bool success);
    QS_EVENT(OrderTargetSetDirty, Ref<OrderTarget>, bool isDirty);
    QS_EVENT(OrderTargetSpawned, Ref<OrderTargetVariantSwitch>, Ref<OrderTarget>);
    QS_EVENT(ServicePointDespawned, Ref<ServicePoint>);
    QS_EVENT(ScoreAdded, int score);
    QS_EVENT(BonusEarned, BonusType, int seriesSize);
    QS_EVENT(StarReached, int starsCount);
    QS_EVENT(InteractionSeries, InteractionType, int count);
    QS_EVENT(CritterShowed);
    QS_EVENT(CritterFound, Text levelID);
    QS_EVENT(HiddenObjectFound, Ref<HiddenObject>);
    QS_EVENT(ItemPicked, Ref<Operative>, Ref<Item>);
    QS_EVENT(ItemWasted, Ref<Item>);
    QS_EVENT(InventoryFull);
    QS_EVENT(OperativeTargetAdded, Ref<OperativeTarget>, Ref<Operative>);
    QS_EVENT(OperativeIdle, Ref<Operative>);
    QS_EVENT(PathWalkerReachedTarget, Ref<PathWalker>, Ref<PathTarget>);
    QS_EVENT(ClickableActorReachedTarget, Ref<ClickableActor>, Ref<PathTarget>);
    QS_EVENT(StockerRestocked, Ref<Stocker>);
    QS_EVENT(StockerDecrement, Ref<Stocker>);
    QS_EVENT(ProgressPointComplete, Ref<ProgressPoint>);
    QS_EVENT(ProgressPointValueChange, Ref<ProgressPoint>);
    // The recipe is a pointer that may be null, so a handler tests it before reading from it.
    QS_EVENT(CookerChangeState, Ref<ItemCooker>, CookerState, const CookerRecipe* recipeOrNull);
    QS_EVENT(CompoundIgredientAdded, Ref<Item>, bool first);
    QS_EVENT(AnimationStarted, Ref<Actor>, const TrackEntry&);
    QS_EVENT(AnimationMissing, Ref<Actor>, Text animationName);
};

#undef QS_EVENT
#undef QS_EVENT_RAISED_BY

} // namespace qs
