// The objectives that are lost when a countdown runs out.

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/level/stage/Stageable.h"
#include "game/objectives/TimeoutSideObjective.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/targets/OrderTarget.h"

namespace qs {

namespace {

/// Once a stageable has reached a certain stage, someone has to be sent to it in time.
class SideObjectiveChangeStageBeforeTimeout : public TimeoutSideObjective {
public:
    using Self = SideObjectiveChangeStageBeforeTimeout;

    static void Describe(Schema<Self>& schema)
    {
        schema.Field("stageableName", &Self::stageableName)
            .Field("triggerStageIndex", &Self::triggerStageIndex)
            .Field("resetStageIndex", &Self::resetStageIndex)
            .Field("displayTimeoutOnSlider", &Self::displayTimeoutOnSlider);
    }

    // The base call comes first: it drops old subscriptions and leaves the countdown rewound and
    // stopped, so that it waits for the trigger stage.
    void Init() override
    {
        TimeoutSideObjective::Init();
        Listen(M::EM()->StageableChanged, [this](Ref<Stageable> changed, int stageIndex) {
            if (changed->Name() == stageableName) OnStageChanged(changed->Object(), stageIndex);
        });
        // Sending someone stops the clock without rewinding it. With 4 of 10 seconds left, another
        // trigger stage goes on from 4, while the reset stage winds it back to 10.
        Listen(M::EM()->OperativeTargetAdded, [this](Ref<OperativeTarget> target, Ref<Operative>) {
            if (target->Name() == stageableName) StopTimer();
        });
    }

    void Complete(bool won) override
    {
        // Until a stage change has been seen there is no stageable, and so no collider to switch
        // off.
        if (const Ref<Collider> collider = stageable ? stageable->GetComponent<Collider>() : nullptr) {
            collider->SetEnabled(false);
        }
        TimeoutSideObjective::Complete(won);
        showSlider = false;
    }

    void Update() override
    {
        // The base goes first because it may call `Complete`, which clears `showSlider`; the
        // slider then disappears in this same frame.
        TimeoutSideObjective::Update();
        if (!slider) return;
        slider->Object()->SetActive(showSlider);
        // A stopped countdown leaves the slider visible at its last value.
        if (showSlider && IsTimerRunning()) slider->SetValue(TimeLeftOf(timeout));
    }

private:
    void OnStageChanged(Ref<SceneObject> object, int stageIndex)
    {
        stageable = object;
        // Looked up once, among inactive children as well, so that a slider which starts hidden is
        // found.
        if (displayTimeoutOnSlider && !slider) slider = object->FindInChildren<Slider>(Include::Inactive);
        if (stageIndex == triggerStageIndex) {
            showSlider = true;
            StartTimer();
        }
        if (stageIndex == resetStageIndex) {
            showSlider = false;
            ResetTimer();
        }
    }

    std::string stageableName;
    int triggerStageIndex = 0, resetStageIndex = 0;
    bool displayTimeoutOnSlider = false;

    Ref<SceneObject> stageable;
    Ref<Slider> slider;
    bool showSlider = false;
};

/// Someone has to be sent to the table that was left dirty last, in time.
class SideObjectiveCleanTableBeforeTimeout : public TimeoutSideObjective {
public:
    using Self = SideObjectiveCleanTableBeforeTimeout;

    static void Describe(Schema<Self>& schema) { schema.Field("tableNames", &Self::tableNames); }

    void Init() override
    {
        TimeoutSideObjective::Init();
        // All covered tables share one countdown. If a second one becomes dirty, the clock runs on
        // from where it is, but the visit that stops it is now one to the second table.
        Listen(M::EM()->OrderTargetSetDirty, [this](Ref<OrderTarget> table, bool isDirty) {
            if (!Covers(tableNames, table->Name())) return;
            if (!isDirty) return ResetTimer();
            currentTableName = table->Name();
            StartTimer();
        });
        Listen(M::EM()->OperativeTargetAdded, [this](Ref<OperativeTarget> target, Ref<Operative>) {
            if (target->Name() == currentTableName) StopTimer();
        });
    }

private:
    std::vector<std::string> tableNames;
    // Empty until a covered table becomes dirty, and kept after the cleaning until another one
    // does.
    std::string currentTableName;
};

/// An operative may not stand idle for long.
class SideObjectiveMoveBeforeTimeout : public TimeoutSideObjective {
public:
    using Self = SideObjectiveMoveBeforeTimeout;

    static void Describe(Schema<Self>& schema) { schema.Field("operativeRole", &Self::operativeRole); }

    void Init() override
    {
        TimeoutSideObjective::Init();
        // Runs from the start of the objective, so the first move has to come within
        // `firstInteractionTimeout`, not `timeout`.
        StartTimer();
        Listen(M::EM()->OperativeTargetAdded, [this](Ref<OperativeTarget>, Ref<Operative> operative) {
            if (operative->role != operativeRole) return;
            // Starting the clock does not rewind it, so it is wound up here for the next idle
            // spell. With a first timeout of 20 and a timeout of 8, the first move has 20 seconds
            // and each later one 8.
            StopTimer();
            ResetTimer();
        });
        Listen(M::EM()->OperativeIdle, [this](Ref<Operative> operative) {
            if (operative->role == operativeRole) StartTimer();
        });
    }

private:
    Operative::Role operativeRole = Operative::Role::Main;
};

// Passes the shared base along, since the `Describe` of each kind lists just its own fields.
template <class Kind> using Timed = Registration<Kind, TimeoutSideObjective>;

const Timed<SideObjectiveChangeStageBeforeTimeout> changeStage("SideObjectiveChangeStageBeforeTimeout");
const Timed<SideObjectiveCleanTableBeforeTimeout> cleanTable("SideObjectiveCleanTableBeforeTimeout");
const Timed<SideObjectiveMoveBeforeTimeout> keepMoving("SideObjectiveMoveBeforeTimeout");

} // namespace

} // namespace qs
