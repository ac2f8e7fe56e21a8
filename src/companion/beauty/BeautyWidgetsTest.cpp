/*
 * Exercises the companion cells, the unlock progress component and the pastime item by pushing
 * server notifications into a test bed and reading the widgets' pages and texts. Each test first
 * loads state through the fixture's helpers, then makes a widget and assigns it, since the
 * expected values depend on the pushed records, gems and slots. The pastime tests go one step
 * further: they click the button and check which request, dialog or message box comes out.
 */
#include "companion/beauty/BeautyWidgets.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "companion/testing/CompanionTestBed.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace companion {
namespace {

class BeautyWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The price lists are global tables that some tests overwrite. The copies taken here are put
    // back in TearDown, so one test's prices do not reach the next.
    littleFun_ = config::ParameterTable::BeautyHaveLittleFunCostSet;
    bigFun_ = config::ParameterTable::BeautyHaveBigFunCost;
    bed_.AddBeautyScreens();
    // Each pair is a lowest aptitude and its quality, so aptitude 150 passes 100 but not 200 and
    // gives quality 3, while 250 gives quality 4.
    CompanionTestBed::LoadAptitudeQualities("0,2\n100,3\n200,4\n");
    // ID,SeasonLimit,Season,Aptitude,UnlockType,UnlockValue,Name,Icon
    CompanionTestBed::LoadNamedBeauties(
        "1,1,0,150,1,10,Ann,icon_ann\n2,8,0,50,5,30,Bea,icon_bea\n3,3,2,250,5,40,Cat,\n4,1,0,0,3,20,Dee,\n"
        "5,1,0,0,2,80,Eve,\n");
    bed_.LogIn("t-ann");
    item::RecordingMsgDialog::Contents().clear();
  }
  void TearDown() override {
    config::ParameterTable::BeautyHaveLittleFunCostSet = littleFun_;
    config::ParameterTable::BeautyHaveBigFunCost = bigFun_;
  }
  // The fixture holds each created object until the test ends. The cast gives null when the
  // package item is not built as T, which is why some tests assert on the result first.
  template <class T>
  std::shared_ptr<T> Make(const char* item) {
    std::shared_ptr<platform::GObject> object = platform::UIPackage::CreateObject("Beauty", item);
    held_.push_back(object);
    return std::dynamic_pointer_cast<T>(object);
  }
  void Record(int id, bool unlock, int intimacy, int knowledge, int encounter, bool redPoint, int haveFun = 0) {
    bed_.Push("BeautyNotify",
              "{\"isInit\": false, \"infoList\": [{\"ID\": " + std::to_string(id) +
                  ", \"Knowledge\": " + std::to_string(knowledge) + ", \"Intimacy\": " + std::to_string(intimacy) +
                  ", \"GoodLevel\": 1, \"Unlock\": " + (unlock ? "true" : "false") +
                  ", \"EncounterValue\": " + std::to_string(encounter) + ", \"HaveFunCount\": " + std::to_string(haveFun) +
                  ", \"UnlockTime\": 0, \"RedPoint\": " + (redPoint ? "true" : "false") + ", \"ExAptitude\": 0}]}");
  }
  void Gems(long long amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": false, \"infoList\": [{\"MoneyID\": 1, \"Amount\": " + std::to_string(amount) + "}]}");
  }
  // The second slot carries an empty Uid when one should be free and "L2" when all are taken; slot
  // 1 is occupied either way.
  void Slots(bool oneFree) {
    bed_.Push("StudentLearningSlotNotify",
              std::string("{\"IsInit\": true, \"InfoList\": [{\"Slot\": 1, \"Uid\": \"L1\", \"Unlock\": true, "
                          "\"Energy\": 0, \"UpdateTime\": 0}, {\"Slot\": 2, \"Uid\": \"") +
                  (oneFree ? "" : "L2") + "\", \"Unlock\": true, \"Energy\": 0, \"UpdateTime\": 0}]}");
  }
  std::vector<pbproto::BeautyRequest> Requests() { return bed_.Sent<pbproto::BeautyRequest>("BeautyRequest"); }

  CompanionTestBed bed_;
  std::vector<std::shared_ptr<platform::GObject>> held_;
  std::vector<std::int32_t> littleFun_, bigFun_;
};

TEST_F(BeautyWidgetsTest, QualityPagesStartAtTwoAndIgnoreOtherValues) {
  auto cell = Make<UnitBeautyShowItem>("Unit_BeautyShowItem");
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->_quality, nullptr);
  // Qualities start at 2, so the page is the quality minus 2: quality 4 selects page 2 and quality
  // 2 selects page 0.
  cell->SetQuality(4);
  EXPECT_EQ(cell->_quality->SelectedIndex(), 2);
  cell->SetQuality(1);  // below the first quality: unchanged
  EXPECT_EQ(cell->_quality->SelectedIndex(), 2);
  cell->SetQuality(9);  // beyond the pages: unchanged
  EXPECT_EQ(cell->_quality->SelectedIndex(), 2);
  cell->SetQuality(2);
  EXPECT_EQ(cell->_quality->SelectedIndex(), 0);
  cell->SetBeautyUnlockState(BeautyShowLockState::ShowKnowledgeExp);
  EXPECT_EQ(cell->_unlock->SelectedIndex(), 4);
}

// The head cell's state from the server: 1 is the first page; 0, negative values down to the
// lowest int32 and states past the pages leave the page as it was.
TEST_F(BeautyWidgetsTest, TheHeadCellsStatePageIgnoresStatesOutOfRange) {
  auto cell = Make<UnitBeautyIconHeadItem>("Unit_BeautyIconHeadItem");
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->_state, nullptr);
  ASSERT_GE(cell->_state->PageCount(), 2);
  struct Case {
    std::int32_t state;
    int page;
  };
  const Case cases[] = {{1, 0},
                        {2, 1},
                        {0, 1},
                        {-1, 1},
                        {std::numeric_limits<std::int32_t>::min(), 1},
                        {std::numeric_limits<std::int32_t>::max(), 1}};
  // One cell runs through the cases in order. State 2 leaves it on page 1, so the later cases
  // expect 1 because nothing moved, not because their state maps there.
  for (const Case& c : cases) {
    cell->Assign(1, 5, c.state);
    EXPECT_EQ(cell->_state->SelectedIndex(), c.page) << "state " << c.state;
  }
}

TEST_F(BeautyWidgetsTest, TheCompanionCellShowsItsRecordOrTheLockedLook) {
  Record(1, true, 40, 7, 0, true);
  auto cell = Make<UnitBeautyShowItem>("Unit_BeautyShowItem");
  cell->SetBeautyInfo(1);
  EXPECT_EQ(cell->_loveCount->Text(), "40");
  EXPECT_EQ(cell->_flowerCount->Text(), "7");
  EXPECT_EQ(cell->_unlock->SelectedIndex(), 1);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(cell->_quality->SelectedIndex(), 1);  // aptitude 150: quality 3
  EXPECT_EQ(cell->_aptitude->Text(), "150");
  EXPECT_EQ(cell->_beautyIcon->Url(), "icon_ann");
  EXPECT_EQ(cell->_label->SelectedIndex(), 0);

  // No record: locked and no dot; a season companion wears its label.
  auto other = Make<UnitBeautyShowItem>("Unit_BeautyShowItem");
  other->SetBeautyInfo(3);
  EXPECT_EQ(other->_unlock->SelectedIndex(), 0);
  EXPECT_EQ(other->_redDot->SelectedIndex(), 0);
  // Aptitude 250 reaches the 200 step, quality 4, so the third page shows even though the
  // companion is locked.
  EXPECT_EQ(other->_quality->SelectedIndex(), 2);
  EXPECT_EQ(other->_label->SelectedIndex(), 1);
  EXPECT_EQ(other->_beautyIcon->Url(), "");
}

TEST_F(BeautyWidgetsTest, UnlockProgressReadsTheValueOfItsUnlockType) {
  // The three sub-types hold different values, so reading the wrong one shows up as a wrong number
  // in the bar.
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 172, "SubType": 0, "Value": 12},
      {"Type": 172, "SubType": 3, "Value": 33}, {"Type": 172, "SubType": 8, "Value": 88}]})");
  Record(5, false, 25, 0, 0, false);
  // Companion 2 has season limit 8 and reads sub-type 0, hence 12 of 30; companion 3 has limit 3
  // and reads 33 of 40. Companion 5 takes the intimacy 25 of its record against 80. Companion 1
  // has nothing pushed for it and shows 0 of 10.
  struct Case {
    int id;
    int page;
    std::string barNum;
  };
  // Dice counts: sub-type 0 for companions of every season (8), else the companion's season.
  for (const Case& c : {Case{2, 4, "12/30"}, Case{3, 4, "33/40"}, Case{5, 1, "25/80"}, Case{1, 0, "0/10"}}) {
    auto cell = Make<UnitBeautyUnlockComponent>("Unit_BeautyUnlockComponent");
    cell->Assign(c.id);
    EXPECT_EQ(cell->_state->SelectedIndex(), c.page) << c.id;
    EXPECT_EQ(cell->_barNum->Text(), c.barNum) << c.id;
  }
  // Unlock type 3 takes its page but shows no progress.
  auto both = Make<UnitBeautyUnlockComponent>("Unit_BeautyUnlockComponent");
  both->Assign(4);
  EXPECT_EQ(both->_state->SelectedIndex(), 2);
  EXPECT_EQ(both->_barNum->Text(), "");
  EXPECT_EQ(both->_getTimes->Text(), "");
}

TEST_F(BeautyWidgetsTest, TheTravelPastimeCostsTheEntryOfItsCountCappedAtTheLast) {
  config::ParameterTable::BeautyHaveLittleFunCostSet = {10, 20, 50};
  config::ParameterTable::BeautyHaveBigFunCost = {8709, 3};
  Gems(40);
  auto play = Make<UnitBeautyTravelPlayItem>("Unit_BeautyTravelPlayItem");
  ASSERT_NE(play, nullptr);
  struct Case {
    int count;
    long long price;
    bool enough;
  };
  // With 40 gems, count 0 costs 10 and count 1 costs 20. Count 5 lies past the three entries, so
  // the last one, 50, applies and is too dear.
  for (const Case& c : {Case{0, 10, true}, Case{1, 20, true}, Case{5, 50, false}}) {
    play->Assign(BeautyAmusementType::Travel, 1, c.count);
    EXPECT_EQ(play->itemId, 1);
    EXPECT_EQ(play->price, c.price) << c.count;
    EXPECT_EQ(play->isEnough, c.enough) << c.count;
  }
  EXPECT_EQ(play->_state->SelectedIndex(), 0);
  ASSERT_NE(play->_cost, nullptr);
  EXPECT_EQ(play->_cost->_title->Text(), "50");
  // The building pastime reads its list as an item and a price: 3 of item 8709. The count of 5
  // does not matter, and the 40 gems do not help because the cost is in another item.
  play->Assign(BeautyAmusementType::Building, 1, 5);
  EXPECT_EQ(play->_state->SelectedIndex(), 1);
  EXPECT_EQ(play->itemId, 8709);
  EXPECT_EQ(play->price, 3);
  EXPECT_FALSE(play->isEnough);
}

TEST_F(BeautyWidgetsTest, AnEmptyPastimePriceListOffersNothing) {
  core::LogCapture log;
  config::ParameterTable::BeautyHaveLittleFunCostSet.clear();
  Gems(40);
  Slots(true);
  auto play = Make<UnitBeautyTravelPlayItem>("Unit_BeautyTravelPlayItem");
  play->Assign(BeautyAmusementType::Travel, 1, 0);
  // A price of -1 marks that there is no offer. The button still takes the click, but neither a
  // request nor the source dialog may follow, even with gems and a free slot at hand.
  EXPECT_EQ(play->price, -1);
  EXPECT_FALSE(play->isEnough);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "no pastime price"));
  EXPECT_TRUE(play->_btnGo->FireClick());
  bed_.Settle();
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
}

TEST_F(BeautyWidgetsTest, GoSendsThePastimeAsksOnFullSlotsAndOpensSourcesWhenShort) {
  config::ParameterTable::BeautyHaveLittleFunCostSet = {10};
  config::ParameterTable::BeautyHaveBigFunCost = {1, 15};
  Gems(12);
  Slots(true);
  auto play = Make<UnitBeautyTravelPlayItem>("Unit_BeautyTravelPlayItem");
  // Price 10 against 12 gems with a free slot: this click goes straight out as a request.
  play->Assign(BeautyAmusementType::Travel, 3, 0);
  EXPECT_TRUE(play->_btnGo->FireClick());
  play->Assign(BeautyAmusementType::Building, 4, 0);  // 15 gems: short
  EXPECT_TRUE(play->_btnGo->FireClick());
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  // Two clicks were made, yet one request is expected: the affordable travel one for companion 3.
  // The click that was 3 gems short opened the source dialog instead.
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::BeautyRequestType::BeautyReqHaveFun);
  EXPECT_EQ(sent[0].beautyID(), 3);
  EXPECT_FALSE(sent[0].boolParam());

  // Every slot taken: the box asks first and nothing goes out before its OK.
  Slots(false);
  Gems(20);
  play->Assign(BeautyAmusementType::Building, 4, 0);
  EXPECT_TRUE(play->_btnGo->FireClick());
  bed_.Settle();
  // Now 20 gems cover the price of 15, so the full slots are the only thing holding the request
  // back. The count stays at the one sent earlier.
  EXPECT_EQ(item::RecordingMsgDialog::Contents(), std::vector<std::string>({"StudentHaveNoBodyToSitTips"}));
  EXPECT_EQ(Requests().size(), 1u);
}

}  // namespace
}  // namespace companion
