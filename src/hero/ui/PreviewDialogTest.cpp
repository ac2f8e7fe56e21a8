/*
 * Drives the hero preview and the new hero dialog through a screen test bed: small CSV tables
 * stand in for the configuration, pushes play the server, and taps on real controls replace the
 * player. The fixture fills the tables, then logs in; a test opens a dialog, assigns its hero and
 * reads the controls back. Changes of the handbook reward reach an open dialog only as a pushed
 * player value, followed by a few frames.
 */
#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/PreviewDialog.h"
#include "item/UnitItem.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/EffectProbe.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Heroes 101, 102 and 103; 101's handbook reward is 10 of item 500.
class PreviewDialogTest : public ::testing::Test {
 protected:
  // The CSV text has four heading rows before its data. A list cell is quoted because its own
  // commas would otherwise split the columns.
  void SetUp() override {
    bed_.AddGrowthScreens();
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,IsRare,InitStar,MaxStar,SeaonId,Name,HandbookAward\n"
                        "int32,HeroRaceType,int32,int32,int32,int32,string,list<int32>\n"
                        "id,race,rare,init,max,season,name,award\n,,,,,,,\n"
                        "101,1,0,3,7,1,Ann,\"500,10\"\n102,2,0,3,7,1,Bea,\"500,1,501\"\n103,3,1,5,9,1,Cid,\n");
    // Items 7101 and 7103 carry hero ids 101 and 103 in Value1, which ties them to a common hero
    // of race 1 and a rare one of race 3. Item 500 has another Type and serves as the item that is
    // no hero card.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Value1,Value2\nint32,int32,int32,int32\ni,t,a,b\n,,,\n"
                        "7101,101,101,4\n7103,101,103,6\n500,1,0,0\n");
    bed_.LogIn();
  }
  // Gives null when the dialog did not open, so callers assert the result before using it. An
  // empty list is passed on as it is.
  std::shared_ptr<PreviewDialog> OpenFor(std::int32_t heroId, const std::vector<std::int32_t>& list) {
    auto d = bed_.Open<PreviewDialog>();
    std::vector<HeroWrapInfo> heroes;
    for (std::int32_t id : list) heroes.emplace_back(id);
    if (d) d->Assign(heroId, heroes);
    return d;
  }
  // Sets the handbook value of one hero as the server would. The two frames let the open dialog
  // take up the change before the caller looks at it.
  void Handbook(std::int32_t heroId, int value) {
    bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": "PlayerValueHeroHandbook", "SubType": )" +
                                       std::to_string(heroId) + R"(, "Value": )" + std::to_string(value) + "}]}");
    bed_.StepFrames(2);
  }

  HeroCollectionScreenBed bed_;
};

// Covers an empty list, a list of one hero and a hero that is missing from its list.
TEST_F(PreviewDialogTest, TheArrowsBrowseTheGivenListAroundBothEnds) {
  auto alone = OpenFor(101, {});
  ASSERT_TRUE(alone);
  EXPECT_FALSE(alone->_leftBtn->Visible());
  EXPECT_FALSE(alone->_rightBtn->Visible());
  alone->Close();
  bed_.StepFrames(2);

  auto one = OpenFor(101, {101});
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->_rightBtn->Visible());
  // In a list of one, the step right wraps from index 0 back to index 0, so the hero stays 101.
  HeroCollectionScreenBed::Tap(one->_rightBtn);
  EXPECT_EQ(one->_heroID, 101);
  one->Close();
  bed_.StepFrames(2);

  // A hero outside the list still shows; the first step right goes to the list's first hero.
  auto outside = OpenFor(103, {101, 102});
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->_selectIndex, -1);
  // The name is searched for, not compared, so the label may hold more text than the name.
  EXPECT_EQ(outside->_name->Text().find("Cid") != std::string::npos, true) << outside->_name->Text();
  // The start index -1 plus one step gives index 0, hero 101. The step left from there wraps to
  // index 1, hero 102.
  HeroCollectionScreenBed::Tap(outside->_rightBtn);
  EXPECT_EQ(outside->_heroID, 101);
  HeroCollectionScreenBed::Tap(outside->_leftBtn);
  EXPECT_EQ(outside->_heroID, 102);  // left from the first is the last
}

TEST_F(PreviewDialogTest, TheHandbookRewardFollowsItsStateAndEveryClaimTapSends) {
  auto d = OpenFor(101, {});
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->_reward && d->_reward->state && d->_reward->item);
  // 0: shown, greyed, a tap sends nothing.
  EXPECT_TRUE(d->_reward->Content()->Visible());
  EXPECT_EQ(d->_reward->state->SelectedIndex(), 0);
  HeroCollectionScreenBed::Tap(d->_reward->item);
  // The frames give a request time to arrive; counting at once could read 0 too early and prove
  // nothing.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroHandbookAwardRequest"), 0u);

  // 1: claimable; two taps before an answer send twice.
  Handbook(101, 1);
  EXPECT_EQ(d->_reward->state->SelectedIndex(), 1);
  HeroCollectionScreenBed::Tap(d->_reward->item);
  HeroCollectionScreenBed::Tap(d->_reward->item);
  ASSERT_TRUE(bed_.WaitRequests("HeroHandbookAwardRequest", 2));
  const auto sent = bed_.Hero().Requests<pbproto::HeroHandbookAwardRequest>("HeroHandbookAwardRequest");
  EXPECT_EQ(sent[0].heroIDList, (std::vector<std::int32_t>{101}));

  // 2: claimed, the reward is hidden.
  Handbook(101, 2);
  EXPECT_FALSE(d->_reward->Content()->Visible());
}

TEST_F(PreviewDialogTest, ANewHeroShowsItsRacePageAndOnlyARareOnePlaysTheEffect) {
  struct Case {
    std::int32_t item;
    int racePage;
    bool rare;
  };
  // The expected page is the race number less one: race 1 gives page 0 and race 3 gives page 2.
  for (const Case& c : std::vector<Case>{{7101, 0, false}, {7103, 2, true}}) {
    auto d = bed_.Open<NewHeroDialog>();
    ASSERT_TRUE(d);
    int finished = 0;
    // The probe must exist before Assign, because Assign is what starts the effect.
    const ui::testkit::EffectProbe fx(d->_rankvfx);
    d->Assign(c.item, [&] { ++finished; });
    ASSERT_TRUE(d->_racetype);
    EXPECT_EQ(d->_racetype->SelectedIndex(), c.racePage) << c.item;
    EXPECT_EQ(d->rankVfxPlays, c.rare ? 1 : 0);
    EXPECT_EQ(fx.Played(), c.rare) << "the rank effect plays from its start";
    EXPECT_EQ(d->_drawvfx->Visible(), c.rare);
    if (c.rare) {
      // Two seconds of game time later the rank effect is switched off and hidden.
      ASSERT_TRUE(bed_.StepUntil([&] { return !d->_rankvfx->Visible(); }));
      EXPECT_FALSE(fx.On());
    }
    HeroCollectionScreenBed::Tap(d->_okBtn);
    EXPECT_EQ(finished, 1);
    // The tap on OK also closes the dialog, so frames pass before the next case opens its own.
    bed_.StepFrames(2);
  }
  // An item that is no hero card shows nothing.
  auto d = bed_.Open<NewHeroDialog>();
  ASSERT_TRUE(d);
  // A null finish action is enough here, as OK is not tapped.
  d->Assign(500, nullptr);
  EXPECT_TRUE(d->_name->Text().empty());
}

}  // namespace
}  // namespace hero
