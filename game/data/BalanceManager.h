#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <memory>

namespace qs {

class BalanceSheet;

/// How long the steps of service take, in seconds.
struct ServiceTimings {
    float cleaningTime = 0;
    float workTime = 0;
    float serveTime = 0;
    float serveWithTextTime = 0;
    float checkoutTime = 0;
    float tableEatTime = 0;
    float storyCustomerTableEatTime = 0;
    float boatAwayTime = 0;
    float thinkTime = 0;
    float firstCustomerThinkTime = 0;
    float simpleServiceRenewDelay = 0;
    float serviceConsumeTime = 0;
};

/// Every number of the service simulation that can be tuned.
struct Tunables : ServiceTimings {
    // Set on the balance manager only.
    float happyTreshold = 0;
    float neutralTreshold = 0;
    float annoyedTreshold = 0;
    float fullOrderBonus = 0;
    float quickServiceBonus = 0;
    float quickServiceTime = 0;
    float critterBonus = 0;
    float seriesBonusBase = 0;
    float seriesBonusIncrement = 0;
    float allCleanBonus = 0;
    float scorePerHeart = 0;
    float scorePerItem = 0;
    float orderSequenceScoreMultiplierIncrement = 0;
    float cashComboBonus = 0;
    float idleMinTime = 0;
    float idleMaxTime = 0;

    // From the balance sheet.
    float satisfactionTable = 0;
    float satisfactionCash = 0;
    float satisfactionDropSpeed = 0;
    float simpleServiceDropSpeed = 0;
    float critterShowTime = 0;
    float critterHideTime = 0;
};

/// The timings of the "config" scene.
class BalanceConfig : public Component, public ServiceTimings {
public:
    static void Describe(Schema<BalanceConfig>& schema);
};

/// The tunables of the level being played. Each starts from what the scene sets on this component, is replaced by the
/// `BalanceConfig` or the balance sheet if it belongs there, and then gets the level's offset.
class BalanceManager : public Component, private Tunables {
public:
    using Modifiers = std::map<std::string, float>;

    static void Describe(Schema<BalanceManager>& schema);
    /// The name of a modifier that applies to one object only.
    static std::string GetModifierName(std::string_view param, std::string_view obj);

    /// Sets the tunables up for the profile's difficulty, without any level's offsets.
    void Init();
    bool Initialized() const { return initialized; }
    void AddModifiers(const Modifiers& levelModifiers);

    /// The tunable of that name, or 0 when there is none, plus the level's offset for that object.
    float GetValue(std::string_view paramName, std::string_view objectName) const;
    float GetValue(std::string_view paramName, Ref<SceneObject> object) const;

    float HappyTreshold() const { return current.happyTreshold; }
    float NeutralTreshold() const { return current.neutralTreshold; }
    float AnnoyedTreshold() const { return current.annoyedTreshold; }
    float FullOrderBonus() const { return current.fullOrderBonus; }
    float QuickServiceBonus() const { return current.quickServiceBonus; }
    float QuickServiceTime() const { return current.quickServiceTime; }
    float CritterBonus() const { return current.critterBonus; }
    float SeriesBonusBase() const { return current.seriesBonusBase; }
    float SeriesBonusIncrement() const { return current.seriesBonusIncrement; }
    float AllCleanBonus() const { return current.allCleanBonus; }
    float ScorePerHeart() const { return current.scorePerHeart; }
    float ScorePerItem() const { return current.scorePerItem; }
    float OrderSequenceScoreMultiplierIncrement() const { return current.orderSequenceScoreMultiplierIncrement; }
    float CashComboBonus() const { return current.cashComboBonus; }
    float IdleMinTime() const { return current.idleMinTime; }
    float IdleMaxTime() const { return current.idleMaxTime; }

    float CleaningTime() const { return current.cleaningTime; }
    float WorkTime() const { return current.workTime; }
    float ServeTime() const { return current.serveTime; }
    float ServeWithTextTime() const { return current.serveWithTextTime; }
    float CheckoutTime() const { return current.checkoutTime; }
    float TableEatTime() const { return current.tableEatTime; }
    float StoryCustomerTableEatTime() const { return current.storyCustomerTableEatTime; }
    float BoatAwayTime() const { return current.boatAwayTime; }
    float ThinkTime() const { return current.thinkTime; }
    float FirstCustomerThinkTime() const { return current.firstCustomerThinkTime; }
    float SimpleServiceRenewDelay() const { return current.simpleServiceRenewDelay; }
    float ServiceConsumeTime() const { return current.serviceConsumeTime; }

    float SatisfactionTable() const { return current.satisfactionTable; }
    float SatisfactionCash() const { return current.satisfactionCash; }
    float SatisfactionDropSpeed() const { return current.satisfactionDropSpeed; }
    float SimpleServiceDropSpeed() const { return current.simpleServiceDropSpeed; }
    float CritterShowTime() const { return current.critterShowTime; }
    float CritterHideTime() const { return current.critterHideTime; }

private:
    void OnCreated() override;
    void SetParameter(const std::string& parameterName);

    /// The inherited values stay as the scene set them.
    Tunables current;
    std::shared_ptr<const BalanceSheet> sheet;
    int difficulty = 1;
    bool initialized = false;
    Modifiers modifiers;
};

} // namespace qs
