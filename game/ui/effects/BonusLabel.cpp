/*
 * Adds a translated title to the score label. Showing and fading handle the title first and then
 * pass on to ScoreLabel, so both parts appear and fade together.
 */
#include "game/ui/effects/BonusLabel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/M.h"
#include "game/localisation/LangManager.h"
#include "game/ui/effects/ScoreLabelCanvas.h"

namespace qs {

namespace {

const Registration<BonusLabel, ScoreLabel> registration("BonusLabel");

/// A title with a number in it has one row for all numbers: "3 in a row" is found under "[quantity] in a row".
std::string TranslateTitle(std::string title)
{
    constexpr const char* digits = "0123456789";
    const std::size_t start = title.find_first_of(digits);
    if (start == std::string::npos) return Translate(title);
    // Only the first run of digits is taken: "Won 12 x 3" gives "12" and leaves the 3 in the
    // title. If the digits end the title, the search finds nothing and the huge length that
    // results is cut by substr to the end of the text.
    const std::string number = title.substr(start, title.find_first_not_of(digits, start) - start);
    title.replace(start, number.size(), LangManager::MARKER_QUANTITY);
    return M::LANG()->ReplaceInTranslation(title, LangManager::MARKER_QUANTITY, number);
}

} // namespace

void BonusLabel::Describe(Schema<BonusLabel>& schema)
{
    schema.Field("type", &BonusLabel::type).Field("title", &BonusLabel::title);
}

void BonusLabel::Show(const std::string& titleText, const std::string& score)
{
    title->SetText(TranslateTitle(titleText));
    ScoreLabel::Show(score);
}

void BonusLabel::UpdateAlpha(float alpha)
{
    title->SetAlpha(alpha);
    ScoreLabel::UpdateAlpha(alpha);
}

// The type picks the pool: Bonus labels go to bonusLabelPool, all others to warningLabelPool.
void BonusLabel::ReturnToPool(ScoreLabelCanvas& canvas)
{
    (type == Type::Bonus ? canvas.bonusLabelPool : canvas.warningLabelPool).ReturnToPool(this);
}

} // namespace qs
