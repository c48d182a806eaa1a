/*
 * Looks tunables up by name through tables of member pointers, so that the scene schema, the
 * balance sheet and the level modifiers reach the same set of numbers. The inherited fields keep
 * the scene's values, while `current` is the working copy that the getters read. `Init` rebuilds
 * `current` from scene, config and sheet, in that order. `AddModifiers` must come after it,
 * because `Init` clears the modifiers. An offset for a single object stays out of `current` and is
 * added in `GetValue`.
 */
#include "game/data/BalanceManager.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/BalanceSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"

#include <fmt/format.h>

namespace qs {

namespace {

template <class Owner> struct Tunable {
    const char* name;
    float Owner::*member;
};

// Typed on `ServiceTimings`, so that `BalanceConfig` and `BalanceManager` can both describe their
// fields from it.
constexpr Tunable<ServiceTimings> timings[] = {
    {"cleaningTime", &ServiceTimings::cleaningTime},
    {"workTime", &ServiceTimings::workTime},
    {"serveTime", &ServiceTimings::serveTime},
    {"serveWithTextTime", &ServiceTimings::serveWithTextTime},
    {"checkoutTime", &ServiceTimings::checkoutTime},
    {"tableEatTime", &ServiceTimings::tableEatTime},
    {"storyCustomerTableEatTime", &ServiceTimings::storyCustomerTableEatTime},
    {"boatAwayTime", &ServiceTimings::boatAwayTime},
    {"thinkTime", &ServiceTimings::thinkTime},
    {"firstCustomerThinkTime", &ServiceTimings::firstCustomerThinkTime},
    {"simpleServiceRenewDelay", &ServiceTimings::simpleServiceRenewDelay},
    {"serviceConsumeTime", &ServiceTimings::serviceConsumeTime},
};

constexpr Tunable<Tunables> sceneTunables[] = {
    {"happyTreshold", &Tunables::happyTreshold},
    {"neutralTreshold", &Tunables::neutralTreshold},
    {"annoyedTreshold", &Tunables::annoyedTreshold},
    {"fullOrderBonus", &Tunables::fullOrderBonus},
    {"quickServiceBonus", &Tunables::quickServiceBonus},
    {"quickServiceTime", &Tunables::quickServiceTime},
    {"critterBonus", &Tunables::critterBonus},
    {"seriesBonusBase", &Tunables::seriesBonusBase},
    {"seriesBonusIncrement", &Tunables::seriesBonusIncrement},
    {"allCleanBonus", &Tunables::allCleanBonus},
    {"scorePerHeart", &Tunables::scorePerHeart},
    {"scorePerItem", &Tunables::scorePerItem},
    {"orderSequenceScoreMultiplierIncrement", &Tunables::orderSequenceScoreMultiplierIncrement},
    {"cashComboBonus", &Tunables::cashComboBonus},
    {"idleMinTime", &Tunables::idleMinTime},
    {"idleMaxTime", &Tunables::idleMaxTime},
};

// `Init` reads just these from the sheet.
constexpr Tunable<Tunables> sheetTunables[] = {
    {"satisfactionTable", &Tunables::satisfactionTable},
    {"satisfactionCash", &Tunables::satisfactionCash},
    {"satisfactionDropSpeed", &Tunables::satisfactionDropSpeed},
    {"simpleServiceDropSpeed", &Tunables::simpleServiceDropSpeed},
    {"critterShowTime", &Tunables::critterShowTime},
    {"critterHideTime", &Tunables::critterHideTime},
};

template <class Visit> void ForEachTunable(Visit visit)
{
    for (const auto& [name, member] : timings) visit(name, member);
    for (const auto& [name, member] : sceneTunables) visit(name, member);
    for (const auto& [name, member] : sheetTunables) visit(name, member);
}

/// Null for a name that is no tunable's.
float Tunables::*FindTunable(std::string_view wanted)
{
    float Tunables::*found = nullptr;
    ForEachTunable([&](const char* name, float Tunables::*member) {
        if (name == wanted) found = member;
    });
    return found;
}

const Registration<BalanceConfig> configRegistration("BalanceConfig");
const Registration<BalanceManager> managerRegistration("BalanceManager");

} // namespace

void BalanceConfig::Describe(Schema<BalanceConfig>& schema)
{
    for (const auto& [name, member] : timings) schema.Field(name, member);
}

void BalanceManager::Describe(Schema<BalanceManager>& schema)
{
    ForEachTunable([&](const char* name, float Tunables::*member) {
        // The schema fills the inherited fields, not `current`. The cast stands inside a member
        // because `Tunables` is a private base.
        schema.Field(name, static_cast<float BalanceManager::*>(member));
    });
}

std::string BalanceManager::GetModifierName(std::string_view param, std::string_view obj)
{
    return fmt::format("{}@{}", param, obj);
}

// Copies just the `Tunables` part, so the getters return the scene's values before `Init` has run.
void BalanceManager::OnCreated() { current = *this; }

void BalanceManager::Init()
{
    initialized = true;
    difficulty = M::PP()->GetCurrentDifficulty();
    sheet = M::MM()->BalanceSheet();
    modifiers.clear();

    // Starting from the scene's values drops the offsets of an earlier level.
    current = *this;
    // Replaces all the timings at once, including any that the config leaves at 0.
    if (const Ref<BalanceConfig> config = M::CFG()->balanceConfig) static_cast<ServiceTimings&>(current) = *config;
    for (const auto& tunable : sheetTunables) SetParameter(tunable.name);
}

void BalanceManager::SetParameter(const std::string& parameterName)
{
    if (!sheet || !sheet->rows.contains(parameterName)) return;
    const BalanceSheetData& row = sheet->rows.at(parameterName);
    // Any difficulty other than 0 or 2 reads the medium column.
    const std::string& text = difficulty == 0 ? row.easy : difficulty == 2 ? row.hard : row.medium;
    // The name must be a tunable's, since `FindTunable` gives null otherwise and the result is
    // used unchecked; both callers see to that.
    if (const std::optional<float> value = ParseFloat(text)) current.*FindTunable(parameterName) = *value;
    else M::DM()->LogSheetError("Balance sheet", parameterName + " is not a number:", text);
}

void BalanceManager::AddModifiers(const Modifiers& levelModifiers)
{
    modifiers = levelModifiers;
    for (const auto& [name, offset] : modifiers) {
        const auto member = FindTunable(name);
        // Names such as "workTime@Stove" match no tunable and wait in `modifiers` for `GetValue`.
        if (!member) continue;
        // A tunable with a valid sheet row starts again from it, so repeated calls do not pile up
        // its offsets: 2 with 0.5 stays 2.5.
        SetParameter(name);
        current.*member += offset;
    }
}

float BalanceManager::GetValue(std::string_view paramName, std::string_view objectName) const
{
    const auto member = FindTunable(paramName);
    const float value = member ? current.*member : 0;
    if (modifiers.empty()) return value;
    const auto offset = modifiers.find(GetModifierName(paramName, objectName));
    // Added on top of any level-wide offset: with `current` at 2.5 and -1 for this object, the
    // result is 1.5.
    return offset == modifiers.end() ? value : value + offset->second;
}

float BalanceManager::GetValue(std::string_view paramName, Ref<SceneObject> object) const
{
    return GetValue(paramName, object->Name());
}

} // namespace qs
