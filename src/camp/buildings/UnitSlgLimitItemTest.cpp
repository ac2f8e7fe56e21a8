#include "camp/buildings/UnitSlgLimitItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampLevelTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/CampBuildings.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/camp.pb.h"
#include "net/messages/help.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"
#include "worldmap/model/SlgData.h"

namespace camp {
namespace {

// The message box: what it asks and its OK action, for the test to press.
using LimitTestMsgBox = CampTestMsgBox;

using platform::testkit::Node;

// The fixture camps (CampTestBed): the city 10101 at level 2 (level 3 costs 100 of item 1), house
// 10201 at level 1 upgrading from 100 to 200 (level 2 needs the city at 2, level 3 at 3), house
// 10202 without a record (two levels).
class LimitItemTest : public ::testing::Test {
 protected:
  // The order matters: the log-in comes first, then tables and texts, then component descriptions,
  // then the class registrations, and the limit item is created last. An item created before its
  // class is registered would come out as a plain component, and the cast at the end would yield
  // null.
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Four heading lines stand before the first item. Item 1 is the wood that the city's next
    // level costs. Item 611 has a Value1 of 20 and an empty icon.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Name,Icon\nint32,ItemType,ItemSubType,int32,string,string\n"
                        "a,b,c,d,e,f\n,,,,,\n1,1,0,0,Wood,ui://icons/wood\n611,1,3001,20,Hammer,\n");
    player::PlayerTestBed::LoadTexts(
        "SlgWarCollegeUnlockText,{0} at level {1}\nSlgSpeedUpBtnName,Speed up\nSlgFreeSpeedUpBtnName,Free\n");
    auto pkg = platform::UIPackage::GetByName("CampTest");
    // The page order in these descriptions is what the tests' page numbers refer to: in a
    // condition cell 0 is "no" and 1 is "yes", in a cost cell 0 is "enough" and 1 is "short".
    // Child names must match those the widget classes look up.
    platform::ObjectDesc cond;
    cond.controllers = {{"state", {"no", "yes"}}};
    cond.children = {Node("title", "text")};
    pkg->AddComponentDesc("CondCell", cond);
    platform::ObjectDesc cost;
    cost.controllers = {{"state", {"enough", "short"}}};
    cost.children = {Node("icon", "loader"), Node("title", "text")};
    pkg->AddComponentDesc("CostCell", cost);
    platform::ObjectDesc costTime;
    costTime.children = {Node("time", "text"), Node("helpTime", "text"), Node("detailBtn", "button")};
    pkg->AddComponentDesc("CostTime", costTime);
    platform::ObjectDesc limit;
    limit.controllers = {{"state", {"0", "1", "2", "3", "4", "5", "6", "7"}}, {"beaster", {"0", "1"}}};
    platform::ObjectDesc ct = Node("costTime");
    // A nested component is named by its src, while a list names the item it fills itself with by
    // its url. Both point to components of this package, and their classes are registered below
    // before the limit item is built.
    ct.src = "ui://CampTest/CostTime";
    platform::ObjectDesc costs = Node("costList", "list");
    costs.url = "ui://CampTest/CostCell";
    platform::ObjectDesc conds = Node("conditionList", "list");
    conds.url = "ui://CampTest/CondCell";
    limit.children = {Node("time", "text"),
                      Node("bar", "progress"),
                      ct,
                      costs,
                      conds,
                      Node("btnGoto", "button"),
                      Node("btnUpgrade", "button"),
                      Node("btnSpeedUp", "button"),
                      Node("btnComplete", "button"),
                      Node("btnAssist", "button"),
                      Node("btnWaitSet", "button"),
                      Node("btnWaitCancel", "button")};
    pkg->AddComponentDesc("Limit", limit);
    UnitSlgConditionItem::Register("ui://CampTest/CondCell");
    UnitSlgCostTime::Register("ui://CampTest/CostTime");
    UnitSlgLimitItem::Register("ui://CampTest/Limit");
    pkg->AddComponentDesc("SpeedDetail", {});
    bed_.AddDialogRow("SlgItemSpeedDetailDialog", "SpeedDetail");
    bed_.AddDialogRow("ItemSourceDialog", "Tip");
    bed_.AddDialogRow("SlgUpgradeDialog", "Tip");
    bed_.AddDialogRow("MsgDialog", "Tip");
    // Both members are static, so the contents and the OK action of an earlier test would still be
    // there without this.
    LimitTestMsgBox::contents.clear();
    LimitTestMsgBox::onOk = {};
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog"),
                                                       ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"),
                                                       ui::MakeDialogType<CampTestUpgradeTip>("SlgUpgradeDialog"),
                                                       ui::MakeDialogType<LimitTestMsgBox>("MsgDialog")});
    holder_ = std::dynamic_pointer_cast<UnitSlgLimitItem>(platform::UIPackage::CreateObject("CampTest", "Limit"));
    ASSERT_NE(holder_, nullptr);
  }
  // The dialogs live in a singleton manager that outlasts the fixture, so they are closed by name
  // here. Two frames then let the closing finish before the item is released and the item table is
  // unloaded.
  void TearDown() override {
    for (const char* name : {"SlgItemSpeedDetailDialog", "ItemSourceDialog", "SlgUpgradeDialog", "MsgDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Loop().StepFrames(2);
    holder_.reset();
    config::ItemTable::Instance().Unload();
  }
  UnitSlgLimitItem& L() { return *holder_; }
  // Pushes the record of one camp as an update and not as a first load (isInit is false). Start
  // and end are in the same seconds as SetNow takes, and 0 for both means that no upgrade is
  // running.
  void Camp(std::int32_t id, std::int32_t level, std::int64_t start, std::int64_t end) {
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [{\"CampId\": " + std::to_string(id) +
                                ", \"Level\": " + std::to_string(level) + ", \"StartTime\": " + std::to_string(start) +
                                ", \"EndTime\": " + std::to_string(end) + ", \"Skin\": 0, \"OpenCampAttr\": 0}]}");
  }
  // Sets the addition that lets an upgrade end for free when fewer than this many seconds are
  // left.
  void FreeFinish(std::int64_t seconds) {
    bed_.Push("AdditionNotify",
              "{\"isInit\": true, \"infoList\": [{\"additionType\": 430, \"additionID\": 0, "
              "\"value\": " +
                  std::to_string(seconds) + "}]}");
  }
  static void Tap(platform::GObject* b) { ui::testkit::Tap(b); }
  // The camp requests share one message name, so they are told apart by reqType. The result covers
  // the whole test so far, not just what was sent since the last call.
  std::vector<pbproto::CampRequest> Requests(pbproto::CampRequestType type) {
    std::vector<pbproto::CampRequest> out;
    for (auto& r : bed_.Sent<pbproto::CampRequest>("CampRequest")) {
      if (r.reqType == type) out.push_back(std::move(r));
    }
    return out;
  }

  CampTestBed bed_;
  std::shared_ptr<UnitSlgLimitItem> holder_;
};

TEST_F(LimitItemTest, TheStatePageFollowsTheBuildingsFacts) {
  struct Case {
    const char* what;
    std::int32_t id, level;
    std::int64_t start, end, now;
    bool friendToAsk, asked;
    std::int32_t page;
  };
  // The rows run in order within one log-in, so records pushed by earlier rows remain. The sixth
  // row, for instance, sets 10201 back to zero times, which ends its upgrade before the last row
  // expects page 1.
  const Case cases[] = {
      {"top level, whatever else", 10202, 2, 0, 0, 150, false, false, 5},
      {"past its end, not yet completed", 10201, 1, 100, 200, 300, false, false, 4},
      {"upgrading, nobody to help", 10201, 1, 100, 200, 150, false, false, 3},
      {"upgrading, help already asked", 10201, 1, 100, 200, 150, true, true, 3},
      {"upgrading, a friend can help", 10201, 1, 100, 200, 150, true, false, 2},
      {"next level needs the city at 3", 10201, 2, 0, 0, 150, false, false, 0},
      {"conditions met, a builder free", 10801, 0, 0, 0, 150, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CampServices::Get().hadFriend = [&] { return c.friendToAsk; };
    CampServices::Get().isInHelp = [&](pbproto::HelpType type, std::int32_t id) {
      return c.asked && type == pbproto::HelpType::HelpCampUpgrade && id == c.id;
    };
    // A level of 0 stands for a camp without a record, so nothing is pushed for it. That is how
    // 10801 is tested as a building still to be built.
    if (c.level > 0) Camp(c.id, c.level, c.start, c.end);
    bed_.SetNow(c.now);
    L().Assign(c.id);
    // The field and the controller are checked apart: the first is what the item decided, the
    // second is what the player sees.
    EXPECT_EQ(L().curState, c.page);
    EXPECT_EQ(L()._state->SelectedIndex(), c.page);
  }
}

TEST_F(LimitItemTest, ConditionsAndCostsShowWhatIsMetAndOwned) {
  // At level 2 the house's next level is 3, which needs the city at 3. The city is at 2, so there
  // is exactly one condition and it is not met.
  Camp(10201, 2, 0, 0);
  bed_.Loop().StepFrames(3);
  CampTestUpgradeTip::opened.clear();  // the level-up tip of the push
  L().Assign(10201);
  ASSERT_EQ(L()._conditionListControl->NumItems(), 1);
  auto* cond = dynamic_cast<UnitSlgConditionItem*>(L()._conditionListControl->GetChildAt(0));
  ASSERT_NE(cond, nullptr);
  EXPECT_EQ(cond->_title->Text(), "City at level 3");
  EXPECT_EQ(cond->_state->SelectedIndex(), 0);
  // The go button does nothing while the base screen is not open.
  Tap(L()._btnGoto);

  L().Assign(10101);  // the city: level 3 costs 100 wood, the player has none
  ASSERT_EQ(L()._costListControl->NumItems(), 1);
  auto* cost = dynamic_cast<platform::GComponent*>(L()._costListControl->GetChildAt(0));
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(dynamic_cast<platform::GLoader*>(cost->GetChild("icon"))->Url(), "ui://icons/wood");
  // Page 1 is "short": the level costs 100 and the player owns 0.
  EXPECT_EQ(cost->GetController("state")->SelectedIndex(), 1);
  // Upgrade with a short cost opens that item's sources, not the upgrade screen.
  Tap(L()._btnUpgrade);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  // Two further frames give an upgrade screen opened by mistake the time to show up. Without them
  // the check for none could pass too early.
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(CampTestUpgradeTip::opened.empty());

  // Without costs the upgrade screen opens with the camp id.
  L().Assign(10202);
  Tap(L()._btnUpgrade);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !CampTestUpgradeTip::opened.empty(); }));
  EXPECT_EQ(CampTestUpgradeTip::opened, std::vector<std::int32_t>{10202});
}

TEST_F(LimitItemTest, TheSpeedUpButtonFinishesForFreeBelowTheBonus) {
  FreeFinish(300);
  Camp(10201, 1, 100, 1000);
  // 299 seconds are left and the bonus is 300, so the rest is free.
  bed_.SetNow(1000 - 299);
  L().Assign(10201);
  EXPECT_EQ(L()._btnSpeedUp->Title(), "Free");
  Tap(L()._btnSpeedUp);
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  auto sent = Requests(pbproto::CampRequestType::CampReqSpeedUp);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].CampId, 10201);
  // An empty item list means that the request spends no speed-up items.
  EXPECT_TRUE(sent[0].speedUpItemList.empty());
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgItemSpeedDetailDialog"));

  // Exactly 300 seconds are left. The limit itself is not free, so the button goes back to its
  // normal title and opens the item dialog.
  bed_.SetNow(1000 - 300);
  L().Assign(10201);
  EXPECT_EQ(L()._btnSpeedUp->Title(), "Speed up");
  Tap(L()._btnSpeedUp);
  // Waits for the dialog's fields and not just for its opening, as they are filled after the
  // dialog exists. The camp's id travels in _selectTalentId, and the Building type tells it from a
  // research id.
  ASSERT_TRUE(bed_.Loop().StepUntil([] {
    auto d = std::dynamic_pointer_cast<SlgItemSpeedDetailDialog>(
        ui::UIDialogManager::Instance().GetDialog("SlgItemSpeedDetailDialog"));
    return d && d->_selectTalentId == 10201 && d->_type == SpeedUpType::Building;
  }));
}

TEST_F(LimitItemTest, ARunningUpgradeTurnsToCompleteWithinASecondOfItsEnd) {
  CampServices::Get().hadFriend = [] { return false; };
  Camp(10201, 1, 100, 200);
  bed_.SetNow(150);
  L().Assign(10201);
  ASSERT_EQ(L()._state->SelectedIndex(), 3);
  EXPECT_NEAR(L()._bar->Value(), 1.0 - 50.0 / 10.0, 1e-9);  // 10 s of upgrade, 50 s still to run
  L().OnUpdate(0.5f);
  EXPECT_EQ(L()._state->SelectedIndex(), 3);
  // The clock now stands exactly on the end time, which already counts as finished. The two
  // updates add up to 1.1 s, so the change has to show within the one second that the test's name
  // allows.
  bed_.SetNow(200);
  L().OnUpdate(0.6f);
  EXPECT_EQ(L()._state->SelectedIndex(), 4);
  // A cleared end time shows that the item has stopped following the upgrade.
  EXPECT_EQ(L().refreshEndTime, 0);
  Tap(L()._btnComplete);
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  ASSERT_EQ(Requests(pbproto::CampRequestType::CampReqCompleteUpgrade).size(), 1u);
  Tap(L()._btnAssist);
  ASSERT_TRUE(bed_.WaitFor("HelpRequest", 1));
  // The help request names the building by its camp id, and its type says that the id belongs to a
  // building upgrade.
  const auto help = bed_.Sent<pbproto::HelpRequest>("HelpRequest");
  EXPECT_EQ(help[0].ID, 10201);
  EXPECT_EQ(help[0].Type, pbproto::HelpType::HelpCampUpgrade);
}

TEST_F(LimitItemTest, AnUpgradeTimeBonusAboveTheBaseTimeFillsTheBar) {
  // 10 s of upgrade less a bonus of 100 s: nothing left to run, so the bar is full, not negative.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 609, "additionID": 0, "value": 100}]})");
  Camp(10201, 1, 100, 200);
  bed_.SetNow(150);
  L().Assign(10201);
  ASSERT_EQ(L()._state->SelectedIndex(), 3);
  EXPECT_EQ(L()._bar->Value(), 1.0);
  EXPECT_EQ(L()._bar->Max(), 1.0);
}

TEST_F(LimitItemTest, TheMasterAttributesShowTheirStateAndAskToBeActive) {
  auto pkg = platform::UIPackage::GetByName("CampTest");
  platform::ObjectDesc panel;
  panel.controllers = {{"activeState", {"off", "on"}}};
  platform::ObjectDesc vfx = Node("activeVFX", "loader3d");
  // The effect starts hidden, so finding it visible later proves that the push has played it.
  vfx.visible = false;
  panel.children = {Node("heroAttrList", "list"), Node("activeBtn", "button"), vfx};
  pkg->AddComponentDesc("HeroAttr", panel);
  auto root = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("CampTest", "HeroAttr"));
  ASSERT_NE(root, nullptr);
  auto comp = ui::UIObjectWrap<platform::GComponent>::Create<SlgHeroAttrComp>(root.get());
  // The page is put on "on" first. Page 0 after Assign is then the work of Assign and not just the
  // controller's starting value.
  comp->_activeState->SetSelectedIndex(1);
  comp->Assign(10201, 1);
  EXPECT_EQ(comp->_activeState->SelectedIndex(), 0);  // the record's OpenCampAttr is 0
  Tap(comp->_activeBtn);
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  auto sent = Requests(pbproto::CampRequestType::CampReqOpenCampAttr);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].CampId, 10201);
  // The push that opens them plays the effect once and turns the page.
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10201, "Level": 1, "StartTime": 100,
                              "EndTime": 200, "Skin": 0, "OpenCampAttr": 1}]})");
  comp->RefreshState();
  EXPECT_EQ(comp->_activeState->SelectedIndex(), 1);
  EXPECT_TRUE(comp->_activeVFX->Visible());

  // A panel closed before the server's answer: the opening push finds no panel to play on.
  Camp(10201, 1, 100, 200);
  // The push before this has set OpenCampAttr back to 0, so the button has something to ask for
  // again.
  comp->Assign(10201, 1);
  Tap(comp->_activeBtn);
  // The count includes the request from the first half of the test, hence 2.
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 2));
  // The wrapper goes before the component it was built on.
  comp.reset();
  root.reset();
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10201, "Level": 1, "StartTime": 100,
                              "EndTime": 200, "Skin": 0, "OpenCampAttr": 1}]})");
  // The flag must be off after the push even though no panel was there to play the effect.
  EXPECT_FALSE(bed_.Agent().Get<SlgBLevelData>().ActiveVfxOn);
}

TEST_F(LimitItemTest, TheBeastCampAsksBeforeItsSixthLevelUnderFirstInvincibility) {
  // The camp id is a static field that other tests read too, so its old value is kept and put back
  // on the last line.
  const std::int32_t savedBeast = data::ClientParameterFields::SlgBeastCampId;
  data::ClientParameterFields::SlgBeastCampId = 10101;  // the city's levels 1 to 4 stand in
  // Rows up to level 7 give each tested level a next one. Conditions and costs are empty, so
  // besides the question nothing stands between the tap and the upgrade screen.
  player::LoadCsvText(config::CampLevelTable::Instance(),
                      "ID,Level,UpgradeCondition,UpgradeCostSec,UpgradeCost\nint32,int32,list<int32>,int32,list<int64>\n"
                      "a,b,c,d,e\n,,,,\n10101,4,,10,\n10101,5,,10,\n10101,6,,10,\n10101,7,,10,\n");
  bed_.Agent().Get<worldmap::SlgData>().BornInvincible = true;
  for (std::int32_t level : {4, 5, 6}) {
    SCOPED_TRACE(level);
    Camp(10101, level, 0, 0);
    // A pushed level can open the level-up tip. It gets three frames to appear and is then
    // cleared, so that it is not taken for the result of the tap.
    bed_.Loop().StepFrames(3);
    CampTestUpgradeTip::opened.clear();
    LimitTestMsgBox::contents.clear();
    L().Assign(10101);
    Tap(L()._btnUpgrade);
    // Waits for either outcome, so that a wrong one fails in the checks below with its contents
    // shown and not as a timeout.
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return !CampTestUpgradeTip::opened.empty() || !LimitTestMsgBox::contents.empty(); }));
    // Level 5 is the one whose upgrade leads to the sixth. Levels 4 and 6 on either side must go
    // straight to the upgrade screen, which pins the question to this single step.
    if (level == 5) {
      EXPECT_EQ(LimitTestMsgBox::contents, std::vector<std::string>{"CampFirstInvincibleContent"});
      EXPECT_TRUE(CampTestUpgradeTip::opened.empty());
      ASSERT_TRUE(LimitTestMsgBox::onOk);
      LimitTestMsgBox::onOk();
      ASSERT_TRUE(bed_.Loop().StepUntil([] { return !CampTestUpgradeTip::opened.empty(); }));
    } else {
      EXPECT_TRUE(LimitTestMsgBox::contents.empty());
    }
    EXPECT_EQ(CampTestUpgradeTip::opened, std::vector<std::int32_t>{10101});
    // Both dialogs are closed before the next level, so each pass begins with none open.
    ui::UIHelper::CloseDialog("MsgDialog", true);
    ui::UIHelper::CloseDialog("SlgUpgradeDialog", true);
    bed_.Loop().StepFrames(2);
  }
  data::ClientParameterFields::SlgBeastCampId = savedBeast;
}

TEST_F(LimitItemTest, TheWaitQueueButtonsAskFirstAndThenSend) {
  L().Assign(10202);  // no costs for its first level
  Tap(L()._btnWaitSet);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !LimitTestMsgBox::contents.empty(); }));
  EXPECT_EQ(LimitTestMsgBox::contents.back(), "WaitQueueAddTip");
  // The frames give a request sent too early the chance to show, as the join must wait for OK.
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(Requests(pbproto::CampRequestType::CampReqBuilderQueueJoin).empty());
  LimitTestMsgBox::onOk();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Requests(pbproto::CampRequestType::CampReqBuilderQueueJoin).empty(); }));
  EXPECT_EQ(Requests(pbproto::CampRequestType::CampReqBuilderQueueJoin)[0].CampId, 10202);
  // With the first box closed, the question about cancelling comes from a box opened anew.
  ui::UIHelper::CloseDialog("MsgDialog", true);
  bed_.Loop().StepFrames(2);

  LimitTestMsgBox::contents.clear();
  Tap(L()._btnWaitCancel);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !LimitTestMsgBox::contents.empty(); }));
  EXPECT_EQ(LimitTestMsgBox::contents.back(), "WaitQueueCancelTip");
  LimitTestMsgBox::onOk();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Requests(pbproto::CampRequestType::CampReqBuilderQueueCancel).empty(); }));
  EXPECT_EQ(Requests(pbproto::CampRequestType::CampReqBuilderQueueCancel)[0].CampId, 10202);

  // A short cost stops the join at its source, before any question.
  LimitTestMsgBox::contents.clear();
  // The city's next level costs 100 wood that the player lacks. The tap therefore ends at the
  // item's sources, and the two frames below show that no question follows.
  L().Assign(10101);
  Tap(L()._btnWaitSet);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(LimitTestMsgBox::contents.empty());
}

TEST_F(LimitItemTest, TheHospitalTimeCountsACureRateOfZeroAsOne) {
  auto cell = std::dynamic_pointer_cast<UnitSlgCostTime>(platform::UIPackage::CreateObject("CampTest", "CostTime"));
  ASSERT_NE(cell, nullptr);
  // The argument is in milliseconds: 90 000 is 90 seconds, which the expected text takes as 90
  // times the ticks of a second.
  cell->SetTimeHospital(90'000);
  const std::string atBase = cell->_time->Text();
  EXPECT_EQ(atBase, TimeViewHelper::GetTimeTextSec(90 * TimeViewHelper::TicksPerSecond));
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 712, "additionID": 0, "value": -100000}]})");
  // The capture starts after the push, so the message it finds comes from the call below. With the
  // rate counted as one, the same 90 000 ms must give the same text as before.
  core::LogCapture log;
  cell->SetTimeHospital(90'000);
  EXPECT_EQ(cell->_time->Text(), atBase);
  EXPECT_TRUE(log.Contains("HospitalCureRate"));
}

}  // namespace
}  // namespace camp
