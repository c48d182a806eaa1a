#pragma once

#include "game/menus/tutorials/UITutorialSequence.h"

namespace qs {

/// The project's changes to the menu tutorials, in the "config" scene.
class UITutorialConfig : public Component {
public:
    /// Each part whose flag is set replaces the sequence's own.
    struct SequenceParams {
        static void Describe(Schema<SequenceParams>& schema);

        std::string sequenceID;
        bool overrideTriggerEvent = false, overrideTriggerConditions = false, overrideTutorialEvents = false;
        UITutorialSequence::EventType triggerEvent = UITutorialSequence::EventType::None;
        std::vector<UITutorialCondition> triggerConditions;
        std::vector<UITutorialEvent> tutorialEvents;
    };

    static void Describe(Schema<UITutorialConfig>& schema);

    void Init() { initialized = true; }
    bool Initialized() const { return initialized; }
    /// The first with that id, or null.
    const SequenceParams* GetSequenceParams(const std::string& sequenceID) const;

private:
    std::vector<SequenceParams> sequenceParamsArray;
    bool initialized = false;
};

} // namespace qs
