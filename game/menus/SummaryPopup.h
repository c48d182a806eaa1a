#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class Image;

/// The result of a level: the score, its stars, the critter, the diamond and the coins they earn.
/// The order and timing of the show belong to the popup's animator. At each moment it calls an operation here, which
/// decides from the result whether anything happens and sets the trigger for it.
class SummaryPopup : public Popup {
public:
    static void Describe(Schema<SummaryPopup>& schema);

    using Popup::Open;
    /// For the level whose id is `location`, "_" and `level`.
    void Open(const std::string& location, const std::string& level);
    virtual void OpenArt(int difficulty);
    virtual void OpenAnimation(int score, bool critterFoundNow, bool diamondWonNow);

    void OnFirstFrame() override;
    void OnOpenAnimationFinish() override { Trigger("Comet"); }
    /// Lets the achievement toasts that waited for the summary follow.
    void OnAnimationFinish() override;
    /// Continues, or goes to the map when no star was reached.
    bool Escape() override;
    /// Goes to the map.
    void Confirmation();

    Ref<Button> buttonSuccContinue, buttonSuccReplay, buttonFailMap, buttonFailReplay;

private:
    Routine Appear();
    void InitDiamonds();
    void ShowButtons(bool won);
    /// The fullest of the animator's fills for the star that the score has earned, or the empty text.
    std::string FillTrigger(int star) const;
    /// If this play earned the coin of that reward, which it tells.
    bool DropCoin(int reward);

    Routine FadeAndLeave(bool replay);
    void Leave(bool replay);
    void GoToMap();

    // Called by the animator. Stars count from 1.
    template <int star> void ShowStar();
    template <int star> void AnimateFillStar();
    template <int star> void CoinStar();
    template <auto marker> void PlaySound();
    void CoinCritter();
    void CoinDiamond();
    void AnimateCritter();
    void AnimateDiamond();
    void AnimateLevelComplete();
    /// Where the animator marks the end of a star's show; a note for the debug log only.
    void StarAnimationFinished(const std::string& name);

    Ref<Text> star1ThresholdText, star2ThresholdText, star3ThresholdText, scoreCount;
    Ref<Image> star1, star2, star3, critter, diamond;
    /// Shown only when a star was reached.
    std::vector<Ref<SceneObject>> winFrames;

    bool critterFound = false, diamondWon = false;
    /// The player has chosen how to go on.
    bool leaving = false;
};

} // namespace qs
