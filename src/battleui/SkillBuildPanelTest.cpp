/*
 * Drives the skill-card choice panel inside a battle dialog opened on a test-built world. The
 * fixture puts a card offer into the world's skillCardResult, steps the bed's frames so the panel
 * reacts, then taps its controls or calls its methods. Results are read from the world: its pause
 * count, its re-roll count, the player's remaining adverts and whether cards are still on offer.
 * The advert slot, the mode hooks and the auto-battle switch are shared by the whole process, so
 * the fixture resets them around each test. Two tests stand apart from the panel: a table of
 * advert button pages and the box dialog.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/skill/SkillBuildData.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleUIHelper.h"
#include "battleui/SkillBuildPanel.h"
#include "battleui/testing/BattleScreensBed.h"
#include "data/params/BattleUi.h"
#include "modes/ModeServices.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "sdk/ADSDKHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapMask.h"

namespace battle {
namespace {

using BT = pbproto::BattleType;

// A rewarded video that ends at once, watched or not.
class InstantVideoAd : public sdk::VideoAd {
 public:
  void Init() override {}
  // Reporting Close from the start means a caller that polls the status finds the video already
  // over, and result() then decides whether it counted as watched.
  sdk::AdStatus status() const override { return sdk::AdStatus::Close; }
  const std::string& Error() const override { return error_; }
  bool result() const override { return watched; }
  bool IsShow() const override { return false; }
  bool Show(std::string_view) override {
    // The count lets a test prove that a re-roll went through a video (1) or did without one (0).
    ++shows;
    return true;
  }
  void Destroy() override {}
  bool watched = true;
  int shows = 0;

 private:
  std::string error_;
};

// Cards differ only in id unless a hero is given, so equal cards tie when the panel picks a
// recommendation.
SkillCard Card(std::int32_t id, std::int32_t heroId = 0) { return SkillCard(id, SkillCardSource::Add, 0, 1, 5, heroId, 0); }

class SkillBuildPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    // The slot is global, so the previous advert is kept and put back in TearDown.
    savedAd_ = sdk::AdSDK::Instance().videoAd;
    ad_ = std::make_shared<InstantVideoAd>();
    sdk::AdSDK::Instance().videoAd = ad_;
    AutoBattleData::IsOn = false;
    // The auto-pick delays: index 0 none, index 1 long enough to stay open.
    testkit::BattleWorldBuilder builder;
    builder.Type(BT::BattleSection)
        .Init([](BattleInitData& d) {
          d.param1 = 101;
          d.battleUid = "b-77";
        })
        .Parameters([](BattleClientParameters& p) {
          p.AutoBattleSeconds = {0.0f, 1000.0f};
        });
    h_ = builder.Build();
    h_.world->map.mapId = 101;
    // Offer writes into this object without a null check, so it has to exist before any test makes
    // an offer.
    world().skillCardResult = std::make_shared<SkillCardResult>();
    dialog_ = bed_.OpenBattleDialog(world());
    ASSERT_NE(dialog_, nullptr);
    panel_ = dialog_->_skillBuildPanel;
    ASSERT_NE(panel_, nullptr);
  }
  void TearDown() override {
    // The guard matters because gtest runs TearDown even when an ASSERT in SetUp has failed, and
    // then dialog_ may be null.
    if (dialog_) dialog_->SetWorld(nullptr);
    sdk::AdSDK::Instance().videoAd = savedAd_;
    // The hooks sit in a singleton; one left set would give the next test an active card.
    modes::ModeServices::Get().monthCardActive = nullptr;
    modes::ModeServices::Get().foreverCardActive = nullptr;
    AutoBattleData::IsOn = false;
  }
  BattleWorld& world() { return *h_.world; }
  void Offer(std::vector<SkillCard> cards) { world().skillCardResult->Setup(cards); }
  // The index picks from the AutoBattleSeconds set in SetUp: AutoOn(0) waits 0 seconds, AutoOn(1)
  // waits 1000, which leaves time to tap by hand. The index belongs to this world, while IsOn is
  // static.
  void AutoOn(std::int32_t secondIndex) {
    world().autoBattleData = std::make_shared<AutoBattleData>(world());
    world().autoBattleData->secondIndex = secondIndex;
    AutoBattleData::IsOn = true;
  }

  // Members are destroyed in reverse order, so the fixture lets go of the panel and dialog before
  // the world in h_, and of the bed last.
  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
  std::shared_ptr<SkillBuildPanel> panel_;
  std::shared_ptr<InstantVideoAd> ad_;
  std::shared_ptr<sdk::VideoAd> savedAd_;
};

TEST_F(SkillBuildPanelTest, EachOfferOpensThePanelInTurnHoldingOnePauseLevel) {
  bed_.Step(2);
  EXPECT_FALSE(panel_->visible());
  Offer({Card(11), Card(12), Card(13)});
  bed_.Step(3);
  ASSERT_TRUE(panel_->visible());
  EXPECT_EQ(world().pauseCount, 1);  // opened once, not once per frame
  EXPECT_EQ(panel_->list->NumItems(), 3);
  auto* cell = dynamic_cast<SkillBuildItem*>(panel_->list->GetItemAt(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->card.ID, 12);
  BattleScreensBed::Tap(cell);
  static_cast<void>(cell->FireClick());  // a second tap after the choice is ignored: no second apply, no resume
  EXPECT_FALSE(panel_->visible());
  EXPECT_EQ(world().pauseCount, 0);
  EXPECT_FALSE(world().skillCardResult->HasCards());
  // The next earned offer reopens it in a later frame.
  Offer({Card(21), Card(22), Card(23)});
  bed_.Step(2);
  EXPECT_TRUE(panel_->visible());
  EXPECT_EQ(world().pauseCount, 1);
  // A decided battle: taps do nothing and the world stays paused.
  world().result = 1;
  // The choice handler is called directly, so the decided result alone has to stop it.
  panel_->OnSelect(Card(21));
  EXPECT_TRUE(panel_->visible());
  EXPECT_EQ(world().pauseCount, 1);
}

TEST_F(SkillBuildPanelTest, TiesTakeTheFirstOfTwoAndNeverTheLastOfThree) {
  Offer({Card(11), Card(12)});
  // Repeated because the pick among three equal cards varies; with two it must give 11 on each of
  // the 20 calls.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(panel_->CalRecommendCard(false), 11);
  Offer({Card(11), Card(12), Card(13)});
  std::set<std::int32_t> seen;
  // Both flag values get 100 calls each. The set must hold 11 and 12, so each has to turn up at
  // least once and 13 not at all.
  for (int i = 0; i < 200; ++i) seen.insert(panel_->CalRecommendCard(i % 2 == 0));
  EXPECT_EQ(seen, (std::set<std::int32_t>{11, 12}));
  Offer({Card(11)});
  EXPECT_EQ(panel_->CalRecommendCard(false), 11);
}

TEST_F(SkillBuildPanelTest, AutoBattleTakesTheRecommendedCardOnceTheDelayRunsOut) {
  AutoOn(0);
  Offer({Card(11), Card(12)});
  bed_.StepUntil([&] { return !world().skillCardResult->HasCards(); });
  // StepUntil's own result is dropped above, so this check is what reports a pick that did not
  // happen.
  EXPECT_FALSE(world().skillCardResult->HasCards());
  EXPECT_FALSE(panel_->visible());
  EXPECT_EQ(world().pauseCount, 0);
}

TEST_F(SkillBuildPanelTest, AMonthCardReRollPlaysNoVideoAndKeepsAutoBattleOn) {
  modes::ModeServices::Get().monthCardActive = [] { return true; };
  AutoOn(1);
  Offer({Card(11), Card(12), Card(13)});
  bed_.Step(2);
  ASSERT_TRUE(panel_->visible());
  // Without extras the total equals the configured count, and the one re-roll below must leave the
  // remainder at exactly that total minus one.
  EXPECT_EQ(world().player().adTotalCnt, config::ClientParameterTable::SkillBuildADRefreshCount);
  BattleScreensBed::Tap(panel_->_adBtn);
  EXPECT_EQ(ad_->shows, 0);
  EXPECT_TRUE(AutoBattleData::IsOn);
  EXPECT_EQ(world().ADRefreshCardCount, 1);
  EXPECT_EQ(world().player().adRemainCnt, world().player().adTotalCnt - 1);
  EXPECT_TRUE(panel_->visible());
  EXPECT_EQ(world().pauseCount, 1);
}

TEST_F(SkillBuildPanelTest, AnAdvertReRollTurnsAutoBattleOffBeforeTheVideo) {
  AutoOn(1);
  Offer({Card(11), Card(12), Card(13)});
  bed_.Step(2);
  ASSERT_TRUE(panel_->visible());
  BattleScreensBed::Tap(panel_->_refreshBtn);
  // Checked right after the tap, before more frames are stepped for the video, so the switch-off
  // cannot come from the re-roll's completion.
  EXPECT_FALSE(AutoBattleData::IsOn);
  bed_.StepUntil([&] { return world().ADRefreshCardCount == 1; });
  EXPECT_EQ(ad_->shows, 1);
  EXPECT_EQ(world().ADRefreshCardCount, 1);
  EXPECT_EQ(world().pauseCount, 1);
}

TEST_F(SkillBuildPanelTest, NoReRollLeftShowsTheExtraCountTipUnlessTheForeverCardIsActive) {
  Offer({Card(11), Card(12), Card(13)});
  bed_.Step(2);
  world().player().adRemainCnt = 0;
  // Emptied so that the comparison sees just the tips raised by this tap.
  bed_.Tips().clear();
  BattleScreensBed::Tap(panel_->_adBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"AdExtraCntTip"}));
  EXPECT_EQ(ad_->shows, 0);
  EXPECT_EQ(world().ADRefreshCardCount, 0);
  SkillBuildPanel::OP_EXTRA_CNT = true;
  bed_.Tips().clear();
  BattleScreensBed::Tap(panel_->_adBtn);
  EXPECT_TRUE(bed_.Tips().empty());
  // The flag is static and outlives the fixture, so it is put back by hand.
  SkillBuildPanel::OP_EXTRA_CNT = false;
}

TEST(SkillAdBlockPages, FollowTheCountsAndCards) {
  const struct {
    double remain, total, base;
    bool freeAd, extra;
    int adState, adTip;
  } cases[] = {
      {0, 1, 1, false, true, 0, 0},  {0, 1, 1, false, false, 3, 2}, {1, 1, 1, true, false, 1, 1},
      {1, 1, 1, false, false, 2, 4}, {1, 3, 1, true, true, 1, 3},   {1, 3, 1, false, false, 2, 4},
  };
  for (const auto& c : cases) {
    const AdBlockPages p = AdBlockPagesFor(c.remain, c.total, c.base, c.freeAd, c.extra);
    EXPECT_EQ(p.adState, c.adState) << c.remain << "/" << c.total;
    EXPECT_EQ(p.adTip, c.adTip) << c.remain << "/" << c.total;
  }
}

TEST_F(SkillBuildPanelTest, TheBoxDialogsOutsideTapActsAsOkAndSavesTheToggle) {
  // The setting is static, so a known false is needed for the later true to prove that closing
  // saved the toggle.
  BattleUIHelper::SetNeedShowBox(false);
  auto task = ProcessScreenServices::Installed().OpenSkillBuildBoxDialog(world());
  ASSERT_TRUE(bed_.StepUntil([&] { return task.IsCompleted(); }));
  auto opened = task.Result();
  // The service hands back a more general type; the cast reaches the same dialog's own controls.
  auto box = std::dynamic_pointer_cast<SkillBuildBoxDialog>(opened);
  ASSERT_NE(box, nullptr);
  opened->Assign(world(), {Card(11), Card(12)});
  EXPECT_EQ(box->_list->NumItems(), 2);
  int finished = 0;
  box->OnFinish.push_back([&] { ++finished; });
  ASSERT_FALSE(box->_saveBtn->Selected());
  EXPECT_TRUE(box->_saveBtn->FireClick());  // the "not again today" toggle, as a touch taps it
  EXPECT_TRUE(box->_saveBtn->Selected());
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.StepUntil([&] { return opened->IsClosed(); });
  EXPECT_TRUE(opened->IsClosed());
  // Exactly one call shows that the outside tap ran the finish path once.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(BattleUIHelper::NeedShowBox());
  BattleUIHelper::SetNeedShowBox(false);
}

}  // namespace
}  // namespace battle
