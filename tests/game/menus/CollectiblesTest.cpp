/*
 * Buys pieces of the collectibles room the way a player does, by a click on a piece's sign and
 * then on the confirm button, and checks prices, conditions and records. Some tests cut a purchase
 * short by quitting or by leaving the room, and expect the achievement for the whole room all the
 * same.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "game/data/LevelSheet.h"
#include "game/localisation/LangManager.h"
#include "game/menus/collectibles/Collectible.h"
#include "tests/game/menus/MenuTest.h"

namespace qs {
namespace {

class CollectiblesTest : public MenuTest {
protected:
    static inline const std::string confirm = "Purchase/Panel/Content/Answers/Confirm";
    static inline const std::string decline = "Purchase/Panel/Content/Answers/Decline";

    void SetUp() override { BootAs("Ada"); }

    // Also used to show the room again after a test has changed the records directly.
    void Visit()
    {
        SkipMenuTutorials();
        Show(ContentType::Collectibles);
        RunFor(1s);
    }

    // The sign must be showing, so a piece's parent has to be bought first. The wait lets the
    // purchase play out before the next click.
    void Buy(const std::string& piece)
    {
        Click({piece + "/Sign", confirm});
        RunFor(1.2s);
    }
};

TEST_F(CollectiblesTest, APieceNeedsItsParentItsPriceAndItsLevel)
{
    // Clutter and rug cost 3 together, which leaves 3 on the counter, and the stove takes those.
    M::PP()->AddCoins(6);
    Visit();
    EXPECT_FALSE(IsShown("Rug/Sign"));
    EXPECT_EQ(M::PP()->GetCheapestCollectiblePrice(), 1);
    Buy("Clutter");
    Buy("Rug");
    EXPECT_FALSE(IsShown("Clutter/Picture"));
    EXPECT_EQ(TextOf("CollectiblesMenu/Coins/Count"), "3");
    EXPECT_EQ(M::PP()->GetCheapestCollectiblePrice(), 2);

    // The stove can be paid for at this point, so it is the level alone that blocks it. Declining
    // closes the question before the room is shown again.
    Click({"Stove/Sign"});
    EXPECT_EQ(TextOf(confirm + "/Label"), "After level 3");
    EXPECT_FALSE(IsUsable(confirm));
    Click({decline});

    M::PP()->GetLevelData("1_3")->completed = true;
    Visit();
    EXPECT_TRUE(IsShown("Rug/Picture") && !IsShown("Stovepipe"));
    Buy("Stove");
    EXPECT_TRUE(IsShown("Stovepipe"));
    EXPECT_EQ(M::PP()->GetCoins(), 0);
    // The opposite case: the label no longer names a level, and with 0 coins it is the price that
    // keeps the button unusable.
    Click({"Quilt/Sign"});
    EXPECT_EQ(TextOf(confirm + "/Label"), "PURCHASE");
    EXPECT_FALSE(IsUsable(confirm));
}

TEST_F(CollectiblesTest, APieceWithoutAnimationsHandsOnToThePiecesBelowAtOnce)
{
    M::PP()->AddCoins(3);
    Visit();
    // Without an Animator no animation can end and pass the turn on, so the purchase itself has to
    // bring up the sign of the piece below.
    for (const char* piece : {"Keepsakes/Clutter", "Clutter/Rug"}) Destroy(Get<Animator>(piece));
    RunFrames(1);
    Buy("Clutter");
    EXPECT_FALSE(IsShown("Clutter/Sign")) << "it cannot be bought twice";
    ASSERT_TRUE(IsShown("Rug/Sign"));
    Buy("Rug");
    EXPECT_TRUE(M::PP()->GetPurchasedCollectibles().contains("Rug"));
}

TEST_F(CollectiblesTest, QuittingDuringTheLastPurchaseKeepsItsAchievement)
{
    for (const auto& [id, record] : M::PP()->GetLevels()) M::PP()->GetLevelData(id)->completed = true;
    M::PP()->AddCoins(20);
    Visit();
    const std::vector<Ref<Collectible>> pieces = FindAll<Collectible>();
    const std::string last = pieces.back()->Name();
    for (const auto& piece : pieces) {
        // Goes straight to the records, without clicks or waits, and so the room is visited again
        // to offer the last piece.
        if (piece->Name() != last) M::PP()->PurchaseCollectible(piece->Name());
    }
    Visit();
    Click({last + "/Sign"});
    // Unlike Buy there is no wait here, so the game quits while the purchase is still playing.
    ASSERT_TRUE(Play("click " + confirm));
    Quit();

    Boot();
    // The records hold longer keys, of which the title is just a part.
    EXPECT_THAT(M::PP()->GetUnlockedAchievements(false), testing::ElementsAre(testing::HasSubstr("ach_room")));
}

TEST_F(CollectiblesTest, TheCampaignPaysForTheWholeRoomAndLeavingEarlyLosesNothing)
{
    for (const auto& [id, row] : M::MM()->LevelSheet()->rows) {
        if (row.type != "TM") continue;
        // Each level of this type brings 5 coins, so the prices of all pieces together may not
        // exceed five times the number of such levels.
        M::PP()->GetLevelData(id)->completed = true;
        M::PP()->AddCoins(5);
    }
    Visit();
    const std::vector<Ref<Collectible>> pieces = FindAll<Collectible>();
    for (const auto& piece : pieces) {
        EXPECT_FALSE(Contains(Translate(piece->CollectibleName()) + Translate(piece->CollectibleDescription()), "#"));
        // Buying in this order works because parents come before the pieces that hang on them. The
        // last one is kept back for the early exit.
        if (piece != pieces.back()) Buy(piece->Name());
    }
    EXPECT_THAT(M::PP()->GetUnlockedAchievements(false), testing::IsEmpty());

    Click({pieces.back()->Name() + "/Sign"});
    ASSERT_TRUE(Play("click " + confirm));
    M::MM()->PlayContent(ContentType::MapMenu, ContentType::Collectibles);
    FinishSwitch();
    EXPECT_EQ(M::PP()->GetPurchasedCollectibles().size(), pieces.size());
    EXPECT_THAT(M::PP()->GetUnlockedAchievements(false), testing::ElementsAre(testing::HasSubstr("ach_room")));
    EXPECT_EQ(M::PP()->GetCheapestCollectiblePrice(), Collectible::noPrice);

    // The cat has two favourite places, and is never in both.
    std::set<int> catsSeen;
    // Adding the two answers gives the number of cats in view. Visits with 1, 0 and 1 leave {0,
    // 1}, which passes, while a single 2 fails.
    for (int visit = 0; visit < 8; ++visit) {
        Show(ContentType::Collectibles);
        catsSeen.insert(IsShown("ChairCat") + IsShown("BedCat"));
    }
    EXPECT_TRUE(catsSeen.contains(1) && !catsSeen.contains(2));
}

} // namespace
} // namespace qs
