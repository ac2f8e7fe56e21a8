/*
 * Drives the summoning screen with real clicks and server pushes on a test bed and checks the
 * tips, the requests sent and the effect chosen. The fixture sets known texts, titles and effect
 * names, and Open returns the dialog showing pool 1. The effect list, the titles and the stage's
 * touch state are global, so TearDown restores them for later tests.
 */
#include "commerce/RelicDrawDialog.h"

#include <gtest/gtest.h>

#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "commerce/testing/SummonTestBed.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "item/ItemShowData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/draw.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/testing/WidgetTestPackages.h"

namespace commerce {
namespace detail_RelicDrawDialogTest {

namespace P = config::ClientParameterTable;

// Pool 1 of the summoning data stands for the season's relic pool: cost item 24 (1 a draw),
// 10 draws at once, a limit of 100, one free draw.
class RelicDrawDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("DrawDailyMax,Daily limit reached\nDrawMaxDesc,No more draws\nJewelryCount,{0}\n");
    savedVfx_ = P::RelicDrawVfx;
    savedTitles_ = P::DrawTitle;
    // One entry for each quality from 1 to 6, so a quality of 4 must load "vfx/orange".
    P::RelicDrawVfx = {"vfx/green", "vfx/blue", "vfx/purple", "vfx/orange", "vfx/red", "vfx/yellow"};
    P::DrawTitle = {"Summon ", "Relic "};
    platform::UIPackage::AddPackageFromFile(widget::WidgetTestPackages::DataDir() + "Treasure.json");
    bed_.AddRow("RelicDrawDialog", "Treasure");
    bed_.Items().AddDialogTypes(RelicDrawDialogTypes());
    bed_.LogIn();
  }
  void TearDown() override {
    P::RelicDrawVfx = savedVfx_;
    P::DrawTitle = savedTitles_;
    // The box effect switches the stage's touch off for a time, which could still be in force when
    // a test ends.
    platform::Stage::Inst().SetTouchable(true);
    platform::UIPackage::RemovePackage("Treasure");
  }
  std::shared_ptr<RelicDrawDialog> Open() {
    auto d = bed_.Open<RelicDrawDialog>();
    // The tests use these parts without further checks, so a missing one gives null and fails the
    // caller's assertion.
    if (!d || !d->_oneBtn || !d->_tenBtn || !d->_chooseBtn || !d->_vfx || !d->_box || !d->_limit) return nullptr;
    d->Assign(1);
    return d;
  }
  std::size_t Draws() {
    // One frame is stepped first so that a request sent by the last click can reach the game
    // server before the count.
    bed_.Step();
    return bed_.Game().ReceivedOf("DrawRequest").size();
  }
  // Takes the reward objects as comma-separated JSON and wraps them in the array of one push.
  void Rewards(const std::string& list) { bed_.Push("ItemShowNotify", R"({"showType": 1, "infoList": [)" + list + "]}"); }

  SummonTestBed bed_;
  std::vector<std::string> savedVfx_, savedTitles_;
};

TEST_F(RelicDrawDialogTest, AFreeDrawAtTheLimitGoesToTheModelWhichRefusesIt) {
  // Fifty of the cost item pay for ten draws, so the tips below come from the limit and not from
  // the price.
  bed_.SetBag(24, 50);
  // The last argument is when the next free draw opens. An hour ahead makes the single draw a paid
  // one.
  bed_.SetDraw(1, 100, net::ServerTimeHelper::unixTime() + 3600);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isMax);
  EXPECT_EQ(d->_num->Text(), "Daily limit reached");
  EXPECT_EQ(d->_limit->SelectedIndex(), 1);
  d->_oneBtn->Content()->FireClick();
  d->_tenBtn->Content()->FireClick();
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"Daily limit reached", "Daily limit reached"}));
  bed_.SetDraw(1, 100, net::ServerTimeHelper::unixTime() - 1);  // the free draw is open again
  d->_oneBtn->Content()->FireClick();
  // This text differs from the screen's own limit tip, which shows that the click passed the
  // screen and was refused further on.
  EXPECT_EQ(bed_.Tips().back(), "No more draws");
  EXPECT_EQ(Draws(), 0u);
}

TEST_F(RelicDrawDialogTest, TheSkipBoxDrawsWithoutWaitEffectOrLock) {
  bed_.SetBag(24, 50);
  bed_.SetDraw(1, 0, net::ServerTimeHelper::unixTime() + 3600);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_oneBtn->_num->Text(), "1");
  EXPECT_EQ(d->_tenBtn->_num->Text(), "10");
  EXPECT_EQ(d->_num->Text(), "0/100");
  d->_chooseBtn->FireClick();
  ASSERT_TRUE(d->SkipEffect());
  d->_oneBtn->Content()->FireClick();
  // The flag is set within the click itself, so no frame is needed before reading it.
  EXPECT_FALSE(bed_.Agent().Get<item::ItemShowData>().isWaitDrawAni);
  EXPECT_EQ(DrawCardHelper::CurrentPool, 1);
  EXPECT_EQ(DrawCardHelper::PoolCount, 1);
  ASSERT_TRUE(bed_.Items().WaitSent("DrawRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::DrawRequest>("DrawRequest");
  EXPECT_EQ(sent[0].poolId, 1);
  EXPECT_EQ(sent[0].useType, pbproto::DrawUseType::DrawUseNormal);
  // The server's reward push plays no box effect and locks nothing.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Agent().Get<item::ItemShowData>().LastShowInfos.empty(); }));
  // One more frame lets OnUpdate see the push, as the checks below are about things that must not
  // happen.
  bed_.Step();
  EXPECT_EQ(d->_vfxRes, "");
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_TRUE(d->_box->Visible());
}

TEST_F(RelicDrawDialogTest, TheBoxEffectFollowsTheBestRelicQuality) {
  auto d = Open();
  ASSERT_TRUE(d);
  struct Case {
    std::string rewards;
    std::string effect;
  };
  // 5001 is a relic of quality 4, 5101 a relic chip of quality 4, 24 an ordinary item.
  for (const Case& c : {Case{R"({"ItemID": 24, "Num": 1}, {"ItemID": 5001, "Num": 1})", "vfx/orange"},
                        Case{R"({"ItemID": 5101, "Num": 3})", "vfx/orange"}, Case{R"({"ItemID": 24, "Num": 1})", "vfx/green"}}) {
    // A marker no case expects. The first two cases both end in "vfx/orange", so without it the
    // second would pass on the value left by the first.
    d->_vfxRes = "none yet";
    Rewards(c.rewards);
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_vfxRes == c.effect; })) << c.rewards;
  }
  // The effect locks input for its time.
  platform::Stage::Inst().SetTouchable(true);
  // Touch was switched back on just before, since the pushes above had already played the effect;
  // the lock seen next must come from this call.
  d->PlayBox();
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  // A quality beyond the effect list loads nothing.
  P::RelicDrawVfx = {"vfx/green", "vfx/blue"};
  d->_vfxRes = "none yet";
  // Quality 4 is beyond the two effects left, so the resource name becomes empty.
  Rewards(R"({"ItemID": 5001, "Num": 1})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_vfxRes.empty(); }));
}

}  // namespace detail_RelicDrawDialogTest
}  // namespace commerce
