/*
 * Checks the stage-up panel at two levels: the static luck, percentage and colour rules as plain
 * functions, and the whole panel driven by taps on a fake logged-in game. The fixture loads small
 * gem, level and item tables, pushes one hero and three stage items, and creates the panel from
 * its package. Each panel test then calls Raise to put a worn gem and its candidates in place,
 * taps cells and buttons, and reads the panel's fields, tips, message boxes and sent requests.
 * Tables and colour thresholds are global, so TearDown puts them back for the next test.
 */
#include "gear/gems/ui/UnitGemStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/params/GearGems.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemInheritDialog.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/testing/GemScreenBed.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

// An item's Value1 counts in thousandths and a gem's LuckyPer as a share of MaxLuckyPer: three
// items of 50 give 3 * 50 / 1000 = 0.15, a gem of 30 against 100 gives 0.30, together 0.45.
TEST(UnitGemStageRulesTest, LuckAddsStageItemsAndSacrificedGems) {
  const std::int32_t value1 = 50;
  EXPECT_FLOAT_EQ(UnitGemStage::StageLuck(&value1, 3, {}, 100), 0.15f);
  EXPECT_FLOAT_EQ(UnitGemStage::StageLuck(&value1, 3, {30}, 100), 0.45f);
  EXPECT_FLOAT_EQ(UnitGemStage::StageLuck(&value1, 0, {30, 20}, 100), 0.5f);
  // A stage item without its Item row and a target of MaxLuckyPer 0 add nothing.
  EXPECT_FLOAT_EQ(UnitGemStage::StageLuck(nullptr, 3, {30}, 100), 0.3f);
  // With a MaxLuckyPer of 0 the gem share is left out instead of dividing by zero, so only the
  // items count: 2 * 50 / 1000 = 0.1.
  EXPECT_FLOAT_EQ(UnitGemStage::StageLuck(&value1, 2, {30}, 0), 0.1f);
}

TEST(UnitGemStageRulesTest, PercentRoundsHalvesToEvenAndStopsAtAHundred) {
  // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to the even 12
  // and 37.5 up to the even 38. 1.3 is capped before it is scaled.
  const std::pair<float, std::int32_t> cases[] = {{0.125f, 12}, {0.375f, 38}, {0.45f, 45}, {1.3f, 100}, {0.0f, 0}};
  for (const auto& [luck, percent] : cases) EXPECT_EQ(UnitGemStage::LuckPercent(luck), percent) << luck;
}

TEST(UnitGemStageRulesTest, ColourOfTheHighestThresholdReached) {
  const std::vector<std::string> colors{"#111111", "#222222", "#333333"};
  const std::vector<float> rates{0, 0.3f, 0.7f};
  // 0.5 lies between the thresholds 0.3 and 0.7 and takes the colour of the lower one. The next
  // check shows that a luck equal to a threshold already reaches it.
  EXPECT_EQ(UnitGemStage::LuckColor(0.5f, colors, rates), "#222222");
  EXPECT_EQ(UnitGemStage::LuckColor(0.7f, colors, rates), "#333333");
  EXPECT_EQ(UnitGemStage::LuckColor(0.1f, colors, rates), "#111111");
  EXPECT_EQ(UnitGemStage::LuckColor(0.5f, {}, {}), "#e65656");
  // Even a threshold of 0 is not reached by a negative luck, so the fallback colour is used, as it
  // is with empty lists.
  EXPECT_EQ(UnitGemStage::LuckColor(-0.1f, colors, rates), "#e65656");
  // Lists of different lengths: only the pairs both have count.
  EXPECT_EQ(UnitGemStage::LuckColor(0.9f, colors, {0, 0.3f}), "#222222");
  EXPECT_EQ(UnitGemStage::LuckColor(0.9f, {"#111111"}, rates), "#111111");
}

class UnitGemStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The thresholds are static fields shared by the whole test program; tests may overwrite them,
    // so the old values are kept for TearDown.
    savedColors_ = config::ClientParameterTable::GemstoneLuckyColor;
    savedRates_ = config::ClientParameterTable::GemstoneLuckyRate;
    player::PlayerTestBed::LoadTexts();
    // 10 raises to 11 with stage item 900; 12 is at its last stage; 13 names a stage item without
    // its Item row. Candidates (IsGradeUp 1): 5 (LuckyPer 30), 6 (46), 7 (130), 20 (better, 10).
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,IsGradeUp,GradeItemID,LuckyPer,MaxLuckyPer,"
                        "NextID,Desc\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,int32,int32,int32,int32,string\n"
                        "a,b,c,d,e,f,g,h,i,j,k,l,m\n,,,,,,,,,,,,\n"
                        "10,3,1,20,\"0,100\",\"5,10\",\"1,1\",1,900,10,100,11,First\n"
                        "11,3,2,30,\"0,120\",\"5,12\",\"1,1\",1,900,10,100,0,Second\n"
                        "12,3,3,40,\"0,140\",\"5,14\",\"1,1\",0,0,10,100,0,Last\n"
                        "13,3,1,20,\"0,100\",\"5,10\",\"1,1\",1,901,10,100,11,Odd\n"
                        "5,1,1,20,\"0,100\",\"5,10\",\"1,1\",1,900,30,100,0,Small\n"
                        "6,1,2,20,\"0,100\",\"5,10\",\"1,1\",1,900,46,100,0,Mid\n"
                        "7,2,1,20,\"0,100\",\"5,10\",\"1,1\",1,900,130,100,0,Huge\n"
                        "20,4,1,20,\"0,100\",\"5,10\",\"1,1\",1,900,10,100,0,Better\n");
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n0,0,\"0,0\"\n1,100,\"0,5\"\n");
    // One stage item 900 is worth 50 thousandths, so 0.05 luck. Item 901, which gem 13 asks for,
    // is deliberately absent.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n900,1,50\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,20,0,,Ann,ann_icon,,\n");
    bed_.LogIn();
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 1) + "]}");
    // Three owned items set the upper limit that the add and remove taps are tested against.
    bed_.Push(
        "ItemNotify",
        R"({"isInit": true, "infoList": [{"ItemUid": "s", "ItemID": 900, "Num": 3, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
    panel_ = std::dynamic_pointer_cast<UnitGemStage>(platform::UIPackage::CreateObject("Gem", "UnitGemStage"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers unchecked.
    ASSERT_TRUE(panel_ && panel_->_costList && panel_->_chooseMaterial && panel_->_upBtn);
  }
  void TearDown() override {
    config::ClientParameterTable::GemstoneLuckyColor = savedColors_;
    config::ClientParameterTable::GemstoneLuckyRate = savedRates_;
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  // Puts gem "up" of the given table row into slot 1 of hero h1 and assigns the panel.
  // `candidates` holds further gem records joined by commas; when it is empty the comma is left
  // out too, to keep the list well formed. The hero pushed in SetUp must exist, as its record is
  // copied here.
  void Raise(std::int32_t wornId, const std::string& candidates) {
    bed_.Gems(GemBed::Gem("up", wornId, "h1", 1) + (candidates.empty() ? "" : "," + candidates));
    const pbproto::HeroInfo* h1 = hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), "h1");
    panel_->Assign(hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*h1)),
                   GemWrapInfo(GemHelper::GetWearGemBySlot(bed_.Agent(), "h1", 1), "h1"), 1);
  }
  void AddItems(int n) {
    for (int i = 0; i < n; ++i) GemBed::Tap(panel_->_chooseMaterial->_item);
  }
  // Row i of the cost list belongs to entry i of allStageInfos, which is how a uid is turned into
  // a cell. One call is one tap, so calling it again for a chosen gem takes that gem back.
  void TapGem(const std::string& uid) {
    for (std::size_t i = 0; i < panel_->allStageInfos.size(); ++i) {
      if (panel_->allStageInfos[i].UID() == uid) {
        GemBed::Tap(panel_->_costList->GetChildAt(static_cast<int>(i)));
        return;
      }
    }
    ADD_FAILURE() << "no candidate " << uid;
  }
  // Waits for a tip beyond those already counted in tipsSeen_, so the same text shown twice in a
  // row is awaited as a second tip.
  std::string LastTip() {
    bed_.StepUntil([&] { return bed_.Tips().size() > tipsSeen_; });
    tipsSeen_ = bed_.Tips().size();
    return bed_.Tips().empty() ? "" : bed_.Tips().back();
  }
  std::shared_ptr<hero::CollectionTestMsgBox> Box() {
    std::shared_ptr<hero::CollectionTestMsgBox> box;
    // A box counts as open only once its OK callback is set; before that a click would have
    // nothing to run.
    bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr && box->onOk; });
    return box;
  }

  // Members are destroyed in reverse order, so the panel goes before the bed it was working with.
  GemBed bed_;
  std::shared_ptr<UnitGemStage> panel_;
  std::vector<std::string> savedColors_;
  std::vector<float> savedRates_;
  std::size_t tipsSeen_ = 0;
};

TEST_F(UnitGemStageTest, StageItemsAloneNeverSendAndLowLuckAsksFirst) {
  Raise(10, GemBed::Gem("small", 5));
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 0);
  EXPECT_EQ(panel_->_list2->NumItems(), 7);
  AddItems(4);  // one more than owned changes nothing
  EXPECT_EQ(panel_->chooseStageMaterialNum, 3);
  EXPECT_FLOAT_EQ(panel_->luckyPer, 0.15f);
  // The colour is kLowLuckColor; this test sets no thresholds of its own.
  EXPECT_EQ(panel_->_rateText->Text(), "[color=#e65656]15%[/color]");
  EXPECT_EQ(panel_->_chooseMaterial->_num->Text(), "3/3");
  // Stage items alone are not enough: without a sacrificed gem the button only shows a tip.
  GemBed::Tap(panel_->_upBtn->Content());
  EXPECT_EQ(LastTip(), "GemStageNoGemTips");

  TapGem("small");
  // 3 * 50 / 1000 from the items plus 30 / 100 from the gem.
  EXPECT_FLOAT_EQ(panel_->luckyPer, 0.45f);
  EXPECT_NEAR(panel_->_stageBar->Value(), 0.45, 1e-6);
  GemBed::Tap(panel_->_upBtn->Content());
  auto box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->content, "GemStageFailTips");
  // A few frames give a request sent too early the time to appear before the count is checked.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Equip().RequestCount("GemstoneGradeUpRequest"), 0u);
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("GemstoneGradeUpRequest", 1));
  auto sent = bed_.Requests<pbproto::GemstoneGradeUpRequest>("GemstoneGradeUpRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GemstoneUid, "up");
  ASSERT_EQ(sent[0].ToEatGemstoneList.size(), 1u);
  EXPECT_EQ(sent[0].ToEatGemstoneList[0], "small");
  EXPECT_EQ(sent[0].Num, 3);

  // Taking the items and the gem back leaves no luck.
  for (int i = 0; i < 4; ++i) GemScreenBed::Tap(panel_->_chooseMaterial->_btnMinus);
  // Four taps on minus for three chosen items: the count stops at 0 and does not turn negative.
  EXPECT_EQ(panel_->chooseStageMaterialNum, 0);
  TapGem("small");
  EXPECT_TRUE(panel_->eatGemStoneStageInfos.empty());
  EXPECT_FLOAT_EQ(panel_->luckyPer, 0.0f);
}

TEST_F(UnitGemStageTest, HighLuckSendsAtOnceAndFullLuckRefusesMore) {
  config::ClientParameterTable::GemstoneLuckyColor = {"#111111", "#222222", "#333333"};
  config::ClientParameterTable::GemstoneLuckyRate = {0, 0.3f, 0.7f};
  Raise(10, GemBed::Gem("mid", 6) + "," + GemBed::Gem("huge", 7));
  AddItems(3);
  TapGem("mid");
  // 0.15 from the items plus 46 / 100 from the gem. That reaches 0.3 but not 0.7, hence the middle
  // colour, and it is high enough to send without a box.
  EXPECT_FLOAT_EQ(panel_->luckyPer, 0.61f);
  EXPECT_EQ(panel_->_rateText->Text(), "[color=#222222]61%[/color]");
  GemBed::Tap(panel_->_upBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("GemstoneGradeUpRequest", 1));
  EXPECT_EQ(bed_.Equip().Screens().MsgBox(), nullptr);

  TapGem("huge");
  // The stored luck is not capped and comes to 1.91; only the text and the bar stop at 100% and 1.
  EXPECT_FLOAT_EQ(panel_->luckyPer, 0.15f + 0.46f + 1.3f);
  EXPECT_EQ(panel_->_rateText->Text(), "[color=#333333]100%[/color]");
  EXPECT_DOUBLE_EQ(panel_->_stageBar->Value(), 1.0);
  for (int i = 0; i < 3; ++i) GemScreenBed::Tap(panel_->_chooseMaterial->_btnMinus);
  // Taking a gem back still works while the luck is above 1; only adding is refused.
  TapGem("mid");  // luck 1.3 with one gem chosen
  EXPECT_FLOAT_EQ(panel_->luckyPer, 1.3f);
  AddItems(1);
  EXPECT_EQ(LastTip(), "GemStageUpTips");
  EXPECT_EQ(panel_->chooseStageMaterialNum, 0);
  // The refused gem must not enter the list, so "huge" remains as the only sacrifice.
  TapGem("mid");
  EXPECT_EQ(LastTip(), "GemStageUpTips");
  EXPECT_EQ(panel_->eatGemStoneStageInfos.size(), 1u);
}

TEST_F(UnitGemStageTest, ABetterCandidateAsksAndCancellingLeavesItUnchosen) {
  // Candidate 20 has Quality 4 against the worn gem's 3.
  Raise(10, GemBed::Gem("better", 20));
  TapGem("better");
  auto box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->content, "GemBetterTips");
  box->ClickCancel();
  EXPECT_TRUE(panel_->eatGemStoneStageInfos.empty());
  // Cancelling is not remembered: the next tap has to ask again.
  TapGem("better");
  box = Box();
  ASSERT_TRUE(box);
  box->ClickOk();
  ASSERT_EQ(panel_->eatGemStoneStageInfos.size(), 1u);
  EXPECT_EQ(panel_->recordItemSelectIndex, std::vector<int>{0});
  auto* cell = dynamic_cast<UnitGemCell*>(panel_->_costList->GetChildAt(0));
  ASSERT_TRUE(cell && cell->_item);
  EXPECT_EQ(cell->_item->_state->SelectedIndex(), 1);
}

// The panel's boxes can outlive it (its screen closes while a box is open): OK after the panel has
// been disposed and freed reaches nothing of it (it once read the freed panel) and sends nothing.
TEST_F(UnitGemStageTest, ItsBoxesReachNoPanelThatHasGone) {
  // Each case names the box it expects and the taps that open it, so both boxes go through the
  // same closing steps.
  struct Case {
    const char* box;
    std::function<void()> ask;
  };
  const Case cases[] = {
      {"GemStageFailTips",
       [this] {
         Raise(10, GemBed::Gem("small", 5));
         TapGem("small");
         // One small gem without stage items gives a luck of 0.3, low enough for the button to
         // ask.
         GemBed::Tap(panel_->_upBtn->Content());
       }},
      {"GemBetterTips",
       [this] {
         Raise(10, GemBed::Gem("better", 20));
         TapGem("better");
       }},
  };
  for (const Case& c : cases) {
    // The first pass frees the panel, so the second needs a new one.
    if (!panel_) panel_ = std::dynamic_pointer_cast<UnitGemStage>(platform::UIPackage::CreateObject("Gem", "UnitGemStage"));
    ASSERT_TRUE(panel_) << c.box;
    c.ask();
    auto box = Box();
    ASSERT_TRUE(box) << c.box;
    EXPECT_EQ(box->content, c.box);
    std::weak_ptr<UnitGemStage> gone = panel_;
    panel_->Dispose();
    panel_.reset();
    // Proves that the open box holds no strong reference. If its callback kept the panel alive,
    // the click below would not test a panel that is gone.
    ASSERT_TRUE(gone.expired()) << c.box;
    box->ClickOk();
    bed_.StepFrames(5);
    EXPECT_EQ(bed_.Equip().RequestCount("GemstoneGradeUpRequest"), 0u) << c.box;
  }
}

TEST_F(UnitGemStageTest, LastStageHidesTheMaterialsAndAMissingItemRowAddsNoLuck) {
  // Gem 12 has IsGradeUp 0 and no NextID, so there is nothing to choose materials for.
  Raise(12, GemBed::Gem("small", 5));
  EXPECT_FALSE(panel_->_chooseMaterial->Visible());
  EXPECT_FALSE(panel_->_costList->Visible());
  auto* desc = dynamic_cast<UnitGemAttrStagCamp*>(panel_->_list2->GetChildAt(0));
  ASSERT_TRUE(desc);
  EXPECT_EQ(desc->_curProp->Text(), "Last");

  // The same panel is assigned again, so the cells hidden for the last stage must become visible
  // once more.
  Raise(13, GemBed::Gem("small", 5));
  EXPECT_TRUE(panel_->_chooseMaterial->Visible());
  TapGem("small");
  EXPECT_FLOAT_EQ(panel_->luckyPer, 0.3f);
  auto* next = dynamic_cast<UnitGemAttrStagCamp*>(panel_->_list2->GetChildAt(0));
  auto* level = dynamic_cast<UnitGemAttrStagCamp*>(panel_->_list2->GetChildAt(2));
  ASSERT_TRUE(next && level);
  EXPECT_EQ(next->_nextProp->Text(), "Second");
  EXPECT_EQ(level->_curProp->Text(), "20");
  // The current value comes from gem 13's MaxLevel, the next one from gem 11, which its NextID
  // names.
  EXPECT_EQ(level->_nextProp->Text(), "30");
}

TEST_F(UnitGemStageTest, NoCandidateShowsItsHint) {
  Raise(10, "");
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 1);
  // The worn gem is the only one owned, and it is not offered as its own sacrifice.
  EXPECT_EQ(panel_->_costList->NumItems(), 0);
}

}  // namespace
}  // namespace gear
