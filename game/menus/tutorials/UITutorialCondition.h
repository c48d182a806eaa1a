#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Something that has to be so, or not so, for a menu tutorial to start.
struct UITutorialCondition {
    enum class ConditionType {
        /// Of the named level; of any without a name, and of every one for "[all]".
        LevelComplete,
        /// Any, without a name.
        CollectiblePurchased,
        PreviouslyPlayedLevel,
        SourceContent,
        /// By title; any, for an unknown one.
        StoryAchievementSeen,
        CurrentContent,
        /// A public switch of the main configuration is on, whatever `value` says.
        ConfigParameterSet,
        CurrentMenu,
        /// The marker of that name is the current one.
        LocationMarkerEnabled,
        /// Any, without a name.
        PopupOpen,
        /// Any, without an id.
        UITutorialSeen,
    };

    static void Describe(Schema<UITutorialCondition>& schema);

    bool Check() const;

    ConditionType conditionType = ConditionType::LevelComplete;
    std::string argument;
    /// The answer that makes it hold.
    bool value = true;
};

} // namespace qs
