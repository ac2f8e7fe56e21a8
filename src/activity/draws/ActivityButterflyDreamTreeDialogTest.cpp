// The dream-tree screen's butterfly skin on the activity test bed against the local game server:
// the gates of a draw click, the draw's animation over the slots the server took, the pace of the
// reveal, the grand prize, the prize list and the input lock.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "commerce/GachaScreens.h"
#include "config/SystemTipTable.h"
#include "net/messages/butterfly.pb.h"
#include "platform/engine/Random.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace activity {
namespace butterfly_dream_tree_dialog_test {

constexpr std::int64_t kStart = 1750003200;
constexpr std::int64_t kEnd = kStart + 86400;

using Slot = std::pair<std::int32_t, std::int32_t>;

class ButterflyDreamTreeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tiers 1 to 5 with 1, 2, 3, 2 and 1 slots.
    bed_.LoadSeason(
        "1,Grand,\"2001,1,1\",1,10,m1,,fx1,win\n2,Fine,\"2001,1,1\",2,10,m2,,fx2,win\n"
        "3,Good,\"2001,1,1\",3,10,m3,,fx3,win\n4,Plain,\"2001,1,1\",2,10,m4,,fx4,win\n"
        "5,Small,\"2001,1,1\",1,10,m5,,fx5,win\n");
    platform::Random::InitState(7);
    ButterflyDreamHelper::isBig = false;
    ASSERT_TRUE(bed_.LogIn());
    bed_.Bed().SetNow(kStart + 60);
    ASSERT_TRUE(bed_.Bed().PushSeasons({{.ID = 15,
                                         .ActivityID = 1015,
                                         .StartTime = static_cast<std::uint32_t>(kStart),
                                         .EndTime = static_cast<std::uint32_t>(kEnd),
                                         .ClosedTime = static_cast<std::uint32_t>(kEnd + 86400)}},
                                       true));
  }
  void TearDown() override { platform::Stage::Inst().SetTouchable(true); }
  void Hold(std::int64_t n) {
    ASSERT_TRUE(bed_.Bed().Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": )" +
                                                     std::to_string(n) +
                                                     R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  void Board(const std::string& balls) {
    ASSERT_TRUE(bed_.Bed().Deliver("ActivityButterflyInfoNotify",
                                   R"({"ActivityID": 1015, "Turn": 1, "isInit": true, "ReceivedBallList": [)" + balls + "]}"));
  }
  std::shared_ptr<ActivityButterflyDreamTreeDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<ActivityButterflyDreamTreeDialog>("ActivityButterflyDreamTreeDialog",
                                                                           std::any(ActParam(15, 1, 0)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    auto d = task.IsCompleted() ? task.Result() : nullptr;
    if (d) bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; });
    return d;
  }
  std::size_t Requests() { return bed_.Bed().Sent<pbproto::ActivityButterflyDrawRequest>("ActivityButterflyDrawRequest").size(); }
  bool SlotShown(ActivityButterflyDreamTreeDialog& d, std::int32_t q, std::int32_t pos) {
    const auto* slots = d.TierSlots(q);
    return slots && (*slots)[static_cast<std::size_t>(pos)] && (*slots)[static_cast<std::size_t>(pos)]->Content()->Visible();
  }
  // Frames of 1/60 s for which the draw effect over the tree shows, the frames from its end until
  // the input lock lifts, and whether the reward dialog opened.
  struct Run {
    int effectFrames = 0;
    int lockedAfterEffect = 0;
    bool rewardOpened = false;
  };
  Run Watch(ActivityButterflyDreamTreeDialog& d, int limit = 600) {
    Run run;
    bool locked = false, unlocked = false;
    for (int f = 0; f < limit; ++f) {
      bed_.Loop().StepFrames(1);
      if (!platform::Stage::Inst().Touchable()) locked = true;
      if (locked && platform::Stage::Inst().Touchable()) unlocked = true;
      if (d._vfx->Visible()) ++run.effectFrames;
      if (locked && !unlocked && run.effectFrames > 0 && !d._vfx->Visible()) ++run.lockedAfterEffect;
      if (DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) {
        run.rewardOpened = true;
        break;
      }
    }
    return run;
  }

  DreamTreeTestBed bed_;
};

// Affordability first (an unaffordable click sends nothing and shows no end tip), then the end
// of the season (the tip, nothing sent), then the request.
TEST_F(ButterflyDreamTreeDialogTest, AClickChecksTheCostThenTheEndTimeThenSends) {
  auto d = Open();
  ASSERT_TRUE(d && d->_get && d->_isfive);
  Hold(0);
  bed_.Bed().SetNow(kEnd + 10);
  d->_get->Content()->FireClick();
  bed_.Loop().Settle();
  EXPECT_TRUE(DreamTreeTipBox::texts.empty()) << "the cost is checked first";
  EXPECT_EQ(Requests(), 0u);
  Hold(5);
  d->_get->Content()->FireClick();
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(DreamTreeTipBox::texts, std::vector<std::string>{"ActivityFinish"});
  EXPECT_EQ(Requests(), 0u);
  bed_.Bed().SetNow(kStart + 120);
  d->_isfive->FireClick();  // the five toggle checked
  d->_get->Content()->FireClick();
  bed_.Loop().Settle();
  auto sent = bed_.Bed().Sent<pbproto::ActivityButterflyDrawRequest>("ActivityButterflyDrawRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].DrawType, pbproto::ActivityButterflyDrawType::ButterflyFiveDraw);
  EXPECT_EQ(sent[0].ActivityID, 1015);
  EXPECT_EQ(sent[0].Turn, 1);
  ASSERT_TRUE(ButterflyDreamHelper::Data()->_showDrawBtn) << "the reward callbacks are installed";
}

// The server's five (qualities 3, 4, 4, 5, 3) reveals for 0.8 s; the slot taken before is not
// animated; the input stays locked until the reward dialog opens and lifts then; the board
// and the prize list follow the new taken slots.
TEST_F(ButterflyDreamTreeDialogTest, AFiveDrawBurstsItsSlotsAndOpensTheRewardAtTheEnd) {
  Board(R"({"QualityId": 3, "Pos": 2})");
  Hold(10);
  auto d = Open();
  ASSERT_TRUE(d && d->_vfx && d->_list);
  EXPECT_FALSE(SlotShown(*d, 3, 2));
  EXPECT_TRUE(SlotShown(*d, 3, 0));
  d->_isfive->FireClick();  // the five toggle checked
  d->_get->Content()->FireClick();
  const Run run = Watch(*d);
  EXPECT_TRUE(run.rewardOpened);
  EXPECT_NEAR(run.effectFrames, 48, 4) << "0.8 s";
  EXPECT_NEAR(run.lockedAfterEffect, 48, 4) << "the slots disappear 0.8 s after their burst, then the lock lifts";
  EXPECT_FALSE(ButterflyDreamHelper::isBig);
  const std::vector<Slot> burst{{3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}};
  EXPECT_EQ(d->burst, burst);
  for (const Slot& s : d->animated) EXPECT_NE(s, Slot(3, 2)) << "taken earlier, not animated";
  EXPECT_EQ(d->animated.size(), 8u);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  for (const Slot& s : burst) EXPECT_FALSE(SlotShown(*d, s.first, s.second)) << s.first << "," << s.second;
  EXPECT_TRUE(SlotShown(*d, 1, 0));
  auto* good = d->_list->GetItemAt(2)->AsCom();
  ASSERT_TRUE(good);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(good->GetChild("num"))->Text(), "SkillBuildBoxTitle");
}

// A draw holding quality 2 reveals for 1.6 s; quality 1 at position 1 is not the grand prize (no
// extra waits); the grand prize (quality 1 at 0) sets it and delays the end.
TEST_F(ButterflyDreamTreeDialogTest, TheBestQualitySetsTheRevealAndOnlyPositionZeroOfTierOneIsTheGrandPrize) {
  struct Case {
    const char* balls;
    int frames;
    bool big;
  } const cases[] = {
      {R"({"QualityId": 2, "Pos": 0}, {"QualityId": 4, "Pos": 0})", 96, false},
      {R"({"QualityId": 1, "Pos": 1}, {"QualityId": 3, "Pos": 0})", 96, false},
      {R"({"QualityId": 1, "Pos": 0})", 96, true},
  };
  auto d = Open();
  ASSERT_TRUE(d && d->_vfx);
  for (const Case& c : cases) {
    ASSERT_TRUE(
        bed_.Bed().Deliver("ItemShowNotify", R"({"showType": "ItemShowButterfly", "infoList": [{"ItemID": 2001, "Num": 1}]})"));
    ASSERT_TRUE(bed_.Bed().Deliver("ActivityButterflyDrawBallInfoNotify",
                                   std::string(R"({"ActivityID": 1015, "Turn": 1, "BallInfo": [)") + c.balls + "]}"));
    const Run run = Watch(*d);
    EXPECT_TRUE(run.rewardOpened) << c.balls;
    EXPECT_NEAR(run.effectFrames, c.frames, 4) << c.balls;
    EXPECT_EQ(ButterflyDreamHelper::isBig, c.big) << c.balls;
    // The grand prize delays the other tiers' bursts by 400 to 799 ms, and the end waits for the
    // longest.
    EXPECT_GE(run.lockedAfterEffect, c.big ? 48 + 22 : 44) << c.balls;
    EXPECT_LE(run.lockedAfterEffect, c.big ? 48 + 50 : 52) << c.balls;
    if (auto reward = ui::UIHelper::GetDialog<AliceGetRewardDialog>()) reward->Close();
    bed_.Loop().StepFrames(30);
    Board("");
    d->Refresh();
  }
}

// Closing the screen mid-draw leaves its controls alone; the lock still lifts and the reward
// still opens when the draw's time is up.
TEST_F(ButterflyDreamTreeDialogTest, ClosingTheScreenMidDrawStillEndsTheDraw) {
  Hold(10);
  auto d = Open();
  ASSERT_TRUE(d);
  d->_get->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !platform::Stage::Inst().Touchable(); }));
  bed_.Loop().StepFrames(60);
  d->Close();
  d.reset();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return DreamTreeTestBed::IsOpen("AliceGetRewardDialog"); }));
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
}

// A screen closed mid-draw and opened again before the draw's slots burst: the bursts belong to
// the closed screen's slots and stop with it (they once found the new screen open and played on
// the closed screen's controls, freed with it), and the new screen shows the slots the draw left.
TEST_F(ButterflyDreamTreeDialogTest, ReopeningTheScreenMidDrawLeavesTheClosedScreensSlotsAlone) {
  Hold(10);
  auto d = Open();
  ASSERT_TRUE(d);
  const auto* tier = d->TierSlots(3);
  ASSERT_TRUE(tier && !tier->empty() && (*tier)[0] && (*tier)[0]->Content());
  // The drawn slot of tier 3 at 0, held past its screen's close so that what is played on it shows.
  const std::shared_ptr<Star> drawn = (*tier)[0];
  std::vector<std::shared_ptr<platform::GObject>> held{drawn->Content()->shared_from_this()};
  for (platform::GObject* part : {static_cast<platform::GObject*>(drawn->loader), static_cast<platform::GObject*>(drawn->vfx),
                                  static_cast<platform::GObject*>(drawn->baovfx)})
    if (part) held.push_back(part->shared_from_this());
  d->_isfive->FireClick();
  d->_get->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !platform::Stage::Inst().Touchable(); }));
  bed_.Loop().StepFrames(60);  // 1 s: the slots' reveal runs, their bursts not begun
  d->Close();
  d.reset();
  bed_.Loop().StepFrames(2);
  auto e = Open();
  ASSERT_TRUE(e);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return DreamTreeTestBed::IsOpen("AliceGetRewardDialog"); }));
  bed_.Loop().StepFrames(120);
  EXPECT_TRUE(held.front()->Visible()) << "the closed screen's slot burst after its screen closed";
  if (drawn->baovfx) {
    EXPECT_FALSE(drawn->baovfx->Visible()) << "the closed screen's slot burst after its screen closed";
  }
  // The draw took tier 3 at 0 and 1, tier 4 and tier 5; the others stay free on the new screen.
  for (const Slot& s : std::vector<Slot>{{1, 0}, {2, 0}, {2, 1}, {3, 2}})
    EXPECT_TRUE(SlotShown(*e, s.first, s.second)) << s.first << "," << s.second;
  EXPECT_FALSE(SlotShown(*e, 3, 0));
}

// More taken positions than a tier's slots show 0 free, not a negative number.
TEST_F(ButterflyDreamTreeDialogTest, ThePrizeListShowsTheFreeSlotsOfEachTierNotBelowZero) {
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nSkillBuildBoxTitle,{0} left\n");
  Board(R"({"QualityId": 5, "Pos": 0}, {"QualityId": 5, "Pos": 1}, {"QualityId": 4, "Pos": 1})");
  auto d = Open();
  ASSERT_TRUE(d && d->_list);
  ASSERT_EQ(d->_list->NumItems(), 5);
  const char* want[] = {"1 left", "2 left", "3 left", "1 left", "0 left"};
  for (int i = 0; i < 5; ++i) {
    auto* row = d->_list->GetItemAt(i)->AsCom();
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(row->GetChild("num"))->Text(), want[i]) << i;
    EXPECT_EQ(row->GetController("style")->SelectedIndex(), i < 4 ? i : 0) << i << " (tier 5 has no page: kept)";
  }
  config::SystemTipTable::Instance().Unload();
}

}  // namespace butterfly_dream_tree_dialog_test
}  // namespace activity
