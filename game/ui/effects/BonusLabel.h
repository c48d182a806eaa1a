#pragma once

#include "game/ui/effects/ScoreLabel.h"

namespace qs {

/// A score label with a title: the name of a bonus, or a warning.
class BonusLabel : public ScoreLabel {
public:
    enum class Type { Bonus, Warning };

    static void Describe(Schema<BonusLabel>& schema);

    /// `titleText` is a translation key.
    void Show(const std::string& titleText, const std::string& score);

private:
    void ReturnToPool(ScoreLabelCanvas& canvas) override;
    void UpdateAlpha(float alpha) override;

    Type type = Type::Bonus;
    Ref<Text> title;
};

} // namespace qs
