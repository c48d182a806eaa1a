/*
 * Registers the table of tutorial changes with the scene schema and looks up its entries by
 * sequence id. A UITutorialSequence asks for its entry before it first arms itself and copies the
 * flagged parts over its own.
 */
#include "game/menus/tutorials/UITutorialConfig.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<UITutorialConfig> registration("UITutorialConfig");
}

void UITutorialConfig::SequenceParams::Describe(Schema<SequenceParams>& schema)
{
    schema.Field("sequenceID", &SequenceParams::sequenceID)
        .Field("overrideTriggerEvent", &SequenceParams::overrideTriggerEvent)
        .Field("triggerEvent", &SequenceParams::triggerEvent)
        .Field("overrideTriggerConditions", &SequenceParams::overrideTriggerConditions)
        .Field("triggerConditions", &SequenceParams::triggerConditions)
        .Field("overrideTutorialEvents", &SequenceParams::overrideTutorialEvents)
        .Field("tutorialEvents", &SequenceParams::tutorialEvents);
}

void UITutorialConfig::Describe(Schema<UITutorialConfig>& schema)
{
    schema.Field("sequenceParamsArray", &UITutorialConfig::sequenceParamsArray);
}

const UITutorialConfig::SequenceParams* UITutorialConfig::GetSequenceParams(const std::string& sequenceID) const
{
    const auto found = std::ranges::find(sequenceParamsArray, sequenceID, &SequenceParams::sequenceID);
    // Points into sequenceParamsArray, so the result is good only while that array is unchanged;
    // ApplyOverrides copies from it at once.
    return found == sequenceParamsArray.end() ? nullptr : &*found;
}

} // namespace qs
