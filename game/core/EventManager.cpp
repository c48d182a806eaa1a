/*
 * Writes the game's events to the event log. Init adds a handler to each signal listed in the
 * three functions for menu, level and service events. When a signal is raised, its handler turns
 * the arguments into text, either one field per argument through Field or by a describe function
 * of its own, and sends them through one of three static methods to the debug manager. The column
 * names are plain text that nothing checks against the fields, so the two must be kept in step by
 * hand.
 */
#include "game/core/EventManager.h"

#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/C.h"
#include "game/core/JsonValues.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/Timeline.h"
#include "game/level/TimelineEvent.h"
#include "game/level/stage/Stageable.h"
#include "game/menus/achievements/Achievement.h"
#include "game/menus/collectibles/Collectible.h"
#include "game/menus/map/LocationMarker.h"
#include "game/packages/DownloadManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/actors/ClickableActor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/operatives/ProgressPoint.h"
#include "game/simulation/operatives/ServicePoint.h"
#include "game/simulation/paths/PathTarget.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/simulation/scoring/HiddenObject.h"
#include "game/simulation/targets/OrderTargetSimple.h"
#include "game/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/ui/Menu.h"
#include "game/ui/MenuBackground.h"
#include "game/ui/controls/Button.h"
#include "game/ui/popups/Popup.h"

namespace qs {

namespace {

const Registration<EventManager> registration("EventManager");

using LogType = DebugManager::LogType;

// How each kind of value is written in the event log.
std::string Field(std::string text) { return text; }
// A const char* would end up here and be written as "True", because C++ prefers pointer to bool
// over the conversion to std::string. Text has to come in as a std::string.
std::string Field(bool value) { return value ? "True" : "False"; }
std::string Field(int value) { return std::to_string(value); }
std::string Field(float value) { return C::FloatText(value); }

// Limited to enums, so that a value of another type has to fit one of the other overloads or fail
// to compile, instead of reaching EnumName.
template <class E>
requires std::is_enum_v<E> std::string Field(E value) { return EnumName(value); }

// An event may be about a component that is just going away, so a destroyed one still gives its
// name. Only a ref that holds nothing gives an empty field.
template <class T> std::string Field(Ref<T> component)
{
    return component.GetEvenIfDestroyed() ? component->Name() : "";
}

// Puts a whole list into one field, with a space after each element: 1, 2, 3 becomes "1 2 3 ", and
// an empty list an empty text.
template <class List> std::string ListOf(const List& list)
{
    std::string text;
    for (const auto& element : list) text += Field(element) + ' ';
    return text;
}

// Like Field for a component, this still works for a destroyed one and gives an empty text for an
// empty ref.
std::string Id(Ref<const Component> component) { return component.GetEvenIfDestroyed() ? C::GetID(component) : ""; }
// Adds the class to the name, so that a component called Cup of class Item reads "Cup (Item)".
std::string TextForm(Ref<Component> component) { return component->Name() + " (" + component->Class().name + ")"; }
// Writes the word null where Field would leave the column empty.
std::string NameOrNull(Ref<Item> item) { return item ? item->Name() : "null"; }

// The array is as long as the argument list: Fields(true, 3) gives "True" and "3", and Fields() an
// array of length zero for events logged without values.
template <class... Values> std::array<std::string, sizeof...(Values)> Fields(const Values&... values)
{
    return {Field(values)...};
}

/// Has an event written to the log. `describe` gives the line's fields for what the event carries.
template <class... Args, class Describe>
void Log(Signal<Args...>& event, LogType type, const char* message, const char* valueNames, Describe describe)
{
    // The three targets are static, so a plain function pointer is enough and the handler need not
    // hold the hub. A type that is neither Gameplay nor Root goes to the default one.
    const auto write = type == LogType::Gameplay ? &EventManager::LogGameplayEvent
                       : type == LogType::Root   ? &EventManager::LogRootEvent
                                                 : &EventManager::LogDefaultEvent;
    // Captures by value because the handler outlives this call. Of the message and the column
    // names only the pointers are copied, so both must be texts that last, such as literals. The
    // array from describe is a temporary that lives until write returns.
    event.Add([=](Args... args) { write(message, valueNames, describe(args...)); });
}

/// The same, with one field for each thing it carries.
template <class... Args>
void Log(Signal<Args...>& event, LogType type, const char* message, const char* valueNames = "")
{
    // Works only if Field accepts each argument type of the signal. An event that carries anything
    // else, or more than should be logged, needs a describe function.
    Log(event, type, message, valueNames, [](Args... args) { return Fields(args...); });
}

constexpr LogType plain = LogType::Default, root = LogType::Root, gameplay = LogType::Gameplay;

// The texts below are what readers of the log search for, so their spelling stays as it is.
void LogMenuEvents(EventManager& hub)
{
    Log(hub.ApplicationStarted, root, "Application started");
    Log(hub.ContentLoaded, root, "Content loaded.", "Content Type / Source Content Type / Level ID");
    // The event carries a flag that is not logged, hence the empty column names and the empty
    // field list.
    Log(hub.CreditsStarted, root, "Credits Started", "", [](bool) { return Fields(); });
    Log(hub.CreditsFinished, root, "Credits Finished");
    Log(hub.PlayerProfileSelected, root, "Player Profile selected", "Name");
    Log(hub.LanguageChanged, root, "Language changed", "Old / New");
    Log(hub.LanguageSpritesLoaded, root, "LanguageSpritesLoaded");
    Log(hub.DownloadPopupClosed, root, "Download popup closed", "Type / Package / Connection / Canceled");
    Log(hub.ButtonClick, root, "Button clicked", "Button");
    Log(hub.PopupShow, root, "Popup show.", "Popup");
    Log(hub.PopupHide, root, "Popup hide.", "Popup");
    Log(hub.MenuShown, root, "Menu shown", "Menu / Content Type");
    Log(hub.MenuTransitionEnded, root, "Menu Transition ended");
    // Shares its message with MenuShown and LocationMarkerStateShown; in the log, the column names
    // tell the three apart.
    Log(hub.MenuBackgroundShown, root, "Menu shown", "Beckground / Content Type / Source Content");
    Log(hub.HowToPlayClicked, root, "How To Play button clikced");
    Log(hub.ScenePlayedFromPreviewPopup, plain, "Scene played from Scene Preview Popup", "Level Name / Timeline");
    // The signal carries only the marker. Its state is read when the handler runs.
    Log(hub.LocationMarkerStateShown, gameplay, "Menu shown", "Marker name / State",
        [](auto marker) { return Fields(marker, marker->state); });
    Log(hub.MLTransitionAnimationEnded, plain, "ML transition animation ended");
    Log(hub.UITutorialSequenceFinished, plain, "UI tutorial sequence finished", "sequence ID");
    // Logs the collectible's own name, not the component name that Field would give.
    Log(hub.CollectiblePurchased, gameplay, "Collectible purchased", "Name / All collectibles purchased",
        [](auto collectible, bool all) { return Fields(collectible->CollectibleName(), all); });
    Log(hub.CollectibleUnlocked, gameplay, "Collectible unoked", "Collectible");
    // The achievement is logged by its title, which describe reads from it.
    Log(hub.AchievementUnlocked, plain, "Achievement unlocked", "Title",
        [](auto achievement) { return Fields(achievement->title); });
    Log(hub.StoryAchievementUnlocked, plain, "Story achievement unlocked", "Title");
}

void LogLevelEvents(EventManager& hub)
{
    // Replaces the timeline's name with its ID and passes on what follows. The rest may be empty,
    // so the same function serves the start with two fields and the finish and skip with three.
    const auto withTimelineId = [](auto type, auto timeline, auto... rest) {
        return Fields(type, Id(timeline), rest...);
    };

    Log(hub.LevelStarted, plain, "Level started", "Level Name");
    // The coins share one column, so the line has three fields however many coins there are.
    Log(hub.LevelComplete, root, "Level complete.", "Level name / First complete / Coins Array",
        [](auto level, bool first, auto coins) { return Fields(level, first, ListOf(coins)); });
    Log(hub.LevelFailed, plain, "Level failed", "Level Name");
    Log(hub.LevelFinished, plain, "Level Finished", "Level name");
    Log(hub.DiamondEarned, gameplay, "Diamond earned", "Level");
    Log(hub.CutsceneWatched, plain, "Scene watched", "Level name / timeline type / state / last step");
    Log(hub.CutsceneWatchedFirstTime, gameplay, "Cutscene watched for the first time without skipping",
        "Level / Timeline type / Level type");
    Log(hub.TimelineStarted, root, "Timeline started.", "Timeline type/ TimelineID", withTimelineId);
    Log(hub.TimelineFinished, root, "Timeline finished.", "Timeline type/ TimelineID/ Last step skipped",
        withTimelineId);
    Log(hub.TimelineSkipped, root, "Timeline skipped.", "Timeline type/ TimelineID / Step Number", withTimelineId);
    // typeid on the dereferenced event gives its run-time class, so the line names the concrete
    // kind of event and not the common base.
    Log(hub.TimelineEventStarted, root, "Timeline event started.", "Timeline Event Type / Timeline Event ID",
        [](auto event) { return Fields(TypeName(typeid(*event)), Id(event)); });
    Log(hub.TutorialFinished, plain, "Tutorial finished", "Skipped");
    Log(hub.StageableChanged, gameplay, "Stageable changed stage:", "Stageable / Stage inex");
    // Leaves out the first argument, so three arguments become the two columns named here.
    Log(hub.SideObjectiveProgress, gameplay, "Side objective progress changed.", "Current / Target",
        [](auto, int current, int target) { return Fields(current, target); });
    Log(hub.SideObjectiveComplete, gameplay, "Side objective complete.", "Success",
        [](auto, bool success) { return Fields(success); });
}

void LogServiceEvents(EventManager& hub)
{
    // One argument becomes two fields, the customer's name and ID.
    const auto withId = [](auto customer) { return Fields(customer, Id(customer)); };
    // Only the first argument gets the form with the class name; the others are written as usual.
    const auto asTextForm = [](auto component, auto... rest) { return Fields(TextForm(component), rest...); };

    // A customer without an order gets an empty last field, so the line keeps its three columns.
    Log(hub.CustomerOrder, gameplay, "Customer ordered.", "Customer / Customer ID / Items",
        [](auto c) { return Fields(c, Id(c), c->order ? ListOf(c->order->items) : ""); });
    Log(hub.CustomerCheckout, gameplay, "Customer checked out.", "Customer / Customer ID", withId);
    Log(hub.CustomerPaid, gameplay, "Customer paid.", "Customer / Customer ID", withId);
    Log(hub.CustomerHeartsChange, gameplay, "Customer hearts changed: ", "Customer / hearts");
    // The event carries the order, while the log shows whose it is: three arguments become four
    // fields. The list of items is taken by reference to avoid one more copy.
    Log(hub.OrderService, gameplay, "Order service.", "Operative / Customer / Customer ID / Served items",
        [](auto op, auto o, const auto& items) { return Fields(op, o->customer, Id(o->customer), ListOf(items)); });
    // Here too the order stands in for its customer, which gives three fields from two arguments.
    Log(hub.OrderComplete, gameplay, "Order complete.", "Customer / Customer ID / Success?",
        [](auto order, bool success) { return Fields(order->customer, Id(order->customer), success); });
    // Only the outcome is logged; the first two arguments are dropped.
    Log(hub.SimpleServiceComplete, gameplay, "Simple service complete.", "Success",
        [](auto, auto, bool success) { return Fields(success); });
    Log(hub.OrderTargetSetDirty, gameplay, "OrderTarget set dirty", "Order Target / is Dirty");
    Log(hub.OrderTargetSpawned, gameplay, "Order Target spawned by factory", "Factory / Order Target");
    Log(hub.ServicePointDespawned, gameplay, "Service Point despawned", "Service Point");
    Log(hub.ScoreAdded, gameplay, "Score added.", "Score amount");
    Log(hub.BonusEarned, gameplay, "Earned bonus.", "Bonus type / Series Size");
    Log(hub.StarReached, gameplay, "Star reached.", "Star nr");
    Log(hub.InteractionSeries, gameplay, "Interation Series", "Interaction Type / Count");
    Log(hub.CritterShowed, gameplay, "Critter showed");
    Log(hub.CritterFound, gameplay, "Critter found", "Level");
    Log(hub.HiddenObjectFound, gameplay, "Hidden object found.", "Object", asTextForm);
    Log(hub.ItemPicked, gameplay, "Operative picked item.", "Operative / item");
    Log(hub.ItemWasted, gameplay, "Item wasted.", "Item", asTextForm);
    Log(hub.InventoryFull, gameplay, "Inventory Full");
    Log(hub.OperativeTargetAdded, gameplay, "Operative target added to operative.", "Operative target / operative");
    Log(hub.OperativeIdle, gameplay, "Operative Idle:", "Operative");
    Log(hub.PathWalkerReachedTarget, gameplay, "Path Walker reached target: ", "Path Walker / Path Target");
    Log(hub.ClickableActorReachedTarget, gameplay, "Clickable actor reached target.", "Actor / Target");
    // The count is not part of the event but is asked of the stocker when the handler runs, so it
    // is the count at that moment.
    Log(hub.StockerRestocked, gameplay, "Stocker restocked.", "Stocker / Count",
        [](auto stocker) { return Fields(stocker, stocker->Count()); });
    Log(hub.StockerDecrement, gameplay, "Stocker decrement:", "Stocker", asTextForm);
    Log(hub.ProgressPointComplete, gameplay, "Progress point complete.", "Progress Point");
    // The value is likewise read from the progress bar at the time of logging.
    Log(hub.ProgressPointValueChange, gameplay, "Progress point value change.", "Progress Point / Value",
        [](auto point) { return Fields(point, point->progressBar->Value()); });
    // The recipe may be null, and then both item columns read "null". A recipe with only one of
    // its items set gives "null" for the other alone, so the line has four fields in each case.
    Log(hub.CookerChangeState, gameplay, "Cooker changed state.", "Cooker / State / Input item / Output item",
        [](auto cooker, auto state, const CookerRecipe* recipe) {
            return Fields(cooker, state, NameOrNull(recipe ? recipe->input : nullptr),
                          NameOrNull(recipe ? recipe->output : nullptr));
        });
    // The item is written with its class, and the flag after it as "True" or "False".
    Log(hub.CompoundIgredientAdded, gameplay, "Compound ingredient added.", "Item / New compound started?", asTextForm);
    // Takes the track entry by reference and logs only the name of its animation, next to the
    // actor's name and ID.
    Log(hub.AnimationStarted, plain, "Actor started playing animation.", "Actor / Actor ID / Animation",
        [](auto actor, const TrackEntry& entry) { return Fields(actor, Id(actor), entry.animation->name); });
}

} // namespace

void EventManager::Describe(Schema<EventManager>& schema)
{
    schema.Operation("OnMenuTransitionEnded", &EventManager::OnMenuTransitionEnded);
}

// To be called once: each call adds another set of handlers, so after a second one every event
// would be logged twice. Events raised before it leave no line.
void EventManager::Init()
{
    LogMenuEvents(*this);
    LogLevelEvents(*this);
    LogServiceEvents(*this);
}

// The values are only borrowed: the span points into the handler's temporary array and must not be
// kept after the call. The debug manager is looked up anew each time rather than stored in the
// handlers.
void EventManager::LogGameplayEvent(std::string_view msg, std::string_view paramsNames,
                                    std::span<const std::string> values)
{
    M::DM()->SaveLogFile(LogType::Gameplay, msg, paramsNames, values);
}

void EventManager::LogRootEvent(std::string_view msg, std::string_view paramsNames, std::span<const std::string> values)
{
    M::DM()->SaveLogFile(LogType::Root, msg, paramsNames, values);
}

void EventManager::LogDefaultEvent(std::string_view msg, std::string_view paramsNames,
                                   std::span<const std::string> values)
{
    M::DM()->SaveLogFile(LogType::Default, msg, paramsNames, values);
}

// Turns a plain method call into the signal, so the operation named in Describe reaches the
// signal's listeners, the log handler among them.
void EventManager::OnMenuTransitionEnded() { MenuTransitionEnded.Raise(); }

} // namespace qs
