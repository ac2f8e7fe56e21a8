#include "camp/base/SlgServiceHuds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/base/SlgWorkingUnits.h"
#include "camp/testing/CampTestBed.h"
#include "config/Camp.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampLevelTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/CampTrainerLevelTable.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/camptrainer.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIEvent.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace service_hud_test {

platform::ObjectDesc SvNode(std::string name, std::string type = "component") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// Builds one CampInfo entry as JSON at level 1. Start and end are the upgrade's unix seconds; the
// tests pass 0 for both when no upgrade is running.
std::string SvCamp(std::int32_t id, std::int64_t start, std::int64_t end) {
  return "{\"CampId\": " + std::to_string(id) + ", \"Level\": 1, \"StartTime\": " + std::to_string(start) +
         ", \"EndTime\": " + std::to_string(end) + ", \"Skin\": 0, \"OpenCampAttr\": 1}";
}

// Hospital 10601 and trainer 10501 at level 1 (level 2 takes 10 s); a soldier heals in 100 s and a
// beast trains in 10 s. Now is 10000 when the items are made.
class ServiceHudTest : public ::testing::Test {
 protected:
  // The order matters: the tables and the component descriptions must be in place before Item()
  // creates anything, and AddHudPackage must run before the package is looked up by name.
  void SetUp() override {
    bed_.LogIn("t-ann");
    using player::LoadCsvText;
    // In these table texts the first line names the columns, the second gives their types, and the
    // data begins on the fifth line.
    LoadCsvText(config::CampLevelTable::Instance(),
                "ID,Level,UpgradeCostSec\nint32,int32,int32\na,b,c\n,,\n10601,1,10\n10601,2,10\n10501,1,10\n10501,2,10\n");
    LoadCsvText(config::CampSoldierLevelTable::Instance(),
                "Level,Name,HealCostSec,TrainCostSec\nint32,string,int32,int32\na,b,c,d\n,,,\n1,Pup,100,10\n");
    LoadCsvText(config::CampHospitalLevelTable::Instance(), "Level,Capacity\nint32,int32\na,b\n,\n1,100\n");
    LoadCsvText(config::CampTrainerLevelTable::Instance(),
                "Level,MaxSoldierLv,EachMaxSoldier,EachMaxUpgradeSoldier,MaxSoldier\n"
                "int32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n1,2,5,5,100\n");
    CampTestBed::AddHudPackage();
    auto pkg = platform::UIPackage::GetByName("Slb_Entrance");
    platform::ObjectDesc item;
    // One description serves both items, so it carries the hospital's hasInjured controller and
    // injuredBtn child as well, which the trainer has no fields for.
    item.controllers = {{"state", {"0", "1", "2"}},
                        {"work", {"0", "1", "2", "3"}},
                        {"hasPrompt", {"0", "1"}},
                        {"fireTip", {"0", "1"}},
                        {"hasInjured", {"0", "1"}}};
    platform::ObjectDesc fin = SvNode("fin", "button");
    fin.controllers = {{"type", {"0", "1", "2", "3"}}};
    platform::ObjectDesc bubble = SvNode("promptBubble");
    bubble.controllers = {{"num", {"0", "1"}}};
    bubble.children = {SvNode("bar", "progress"), SvNode("bubbleIcon", "loader"), SvNode("bubbleNum", "text")};
    platform::ObjectDesc unit = SvNode("working");
    // SlgCommonWorkingUnit::onClick asks for help on page 0 and speeds up on the other pages.
    unit.controllers = {{"state", {"0", "1", "2"}}};
    unit.children = {SvNode("time", "text"), SvNode("bar", "progress"), SvNode("click", "button"), SvNode("icon", "loader")};
    platform::ObjectDesc tip = SvNode("rewardTip");
    tip.children = {SvNode("icon", "loader"), SvNode("num", "text")};
    item.children = {fin, bubble, unit, tip, SvNode("injuredBtn", "button")};
    // The same layout goes in under both component names; RegisterServiceHud then ties the names
    // to the two item classes, which the cast in Item() relies on.
    pkg->AddComponentDesc("Unit_Hud_Hospital", item);
    pkg->AddComponentDesc("Unit_Hud_BeastTrainer", item);
    RegisterServiceHud();
  }
  // The tables and the object factory are shared by the whole process, so rows and registrations
  // left behind would leak into later tests.
  void TearDown() override {
    config::CampSoldierLevelTable::Instance().Unload();
    config::CampHospitalLevelTable::Instance().Unload();
    config::CampTrainerLevelTable::Instance().Unload();
    platform::UIObjectFactory::Clear();
  }
  // Creates the component, checks that it was built as T, then initialises and refreshes it. On a
  // wrong type it records a failure and returns null. The row passed to Init is a fixture member,
  // so its address stays valid for as long as a test holds the item.
  template <class T>
  std::shared_ptr<T> Item(const char* component, std::int32_t id) {
    auto item = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Slb_Entrance", component));
    EXPECT_TRUE(item);
    if (!item) return nullptr;
    row_.ID = id;
    item->Init(&row_, nullptr);
    // Must come before Refresh: whether a job is running or over depends on its end compared with
    // the current time.
    bed_.SetNow(10000);  // the server clock runs on while pushes arrive
    item->Refresh();
    return item;
  }
  // Pushes a complete hospital state. The list is the raw JSON inside the HealingSoldier array, so
  // an empty one means nobody is being healed. LastHealTime is set to the start, as if nothing had
  // been collected since.
  void Healing(const std::string& list, std::int64_t start, std::int64_t end, std::int64_t speedUp) {
    bed_.Push("CampHospitalNotify", "{\"isInit\": true, \"Soldier\": [], \"HealingSoldier\": [" + list +
                                        "], \"StartTime\": " + std::to_string(start) +
                                        ", \"LastHealTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
                                        ", \"SpeedUpSecond\": " + std::to_string(speedUp) + "}");
  }
  // Two pushes in order: the trainer's general info with a cost of 10 s per beast, then the
  // running batch of level 1 beasts.
  void Training(std::int32_t count, std::int64_t start, std::int64_t end) {
    bed_.Push("CampTrainerNotify", R"({"isInit": true, "info": {"TrainingEfficient": 1, "RealTrainingCost": 10,
        "SoldierList": [], "AllSoldierList": []}})");
    bed_.Push("CampTrainerTrainingNotify",
              "{\"TrainingSoldier\": {\"Lv\": 1, \"Count\": " + std::to_string(count) +
                  "}, \"StartTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
                  ", \"IsUp\": false, \"UpgradingSoldierLv\": 0, \"NextTrainPassedTime\": 0, \"IsHelped\": false, "
                  "\"SpeedUpSecond\": 0}");
  }
  // Runs the loop until the item reports its tables loaded. The wait lets the clock move on, so it
  // is set back to 10000 to keep the expected seconds exact.
  void Ready(SlgServiceHudBase& item) {
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return item._waitReady; }));
    bed_.SetNow(10000);
  }
  // Gives -1 for a missing controller, which equals no real page, so the expectation fails instead
  // of dereferencing null.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  CampTestBed bed_;
  config::Camp row_;
};

TEST_F(ServiceHudTest, TheHospitalShowsHealingOverItsUpgradeAndPagesFinishedWork) {
  struct Case {
    const char* what;
    std::int64_t upStart, upEnd;
    const char* healing;
    std::int64_t healEnd;
    int work, bubbleKind, type;
    const char* icon;
  };
  // With now at 10000, an end of 10500 or 12000 is still running (work page 2) and an end of 9500
  // is over (page 3). In the first row both jobs run and the healing icon wins, although the
  // upgrade ends sooner.
  for (const Case& c : {Case{"both run", 9000, 10500, R"({"Lv": 1, "Count": 3})", 12000, 2, 1, 0, "ui://Slb_Common/icon_21"},
                        Case{"upgrade only", 9000, 10500, "", 0, 2, 0, 0, "ui://Slb_Common/icon_01"},
                        Case{"healing over", 0, 0, R"({"Lv": 1, "Count": 3})", 9500, 3, 1, 3, ""},
                        Case{"upgrade over", 9000, 9500, "", 0, 3, 0, 0, ""}}) {
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [" + SvCamp(10601, c.upStart, c.upEnd) + "]}");
    Healing(c.healing, 9000, c.healEnd, 0);
    auto item = Item<SlgHospitalHud>("Unit_Hud_Hospital", 10601);
    EXPECT_EQ(Page(item->_work), c.work) << c.what;
    EXPECT_EQ(item->_bublleType, c.bubbleKind) << c.what;
    // The finish button's page is compared only for finished work; the 0 in the running rows is a
    // filler.
    if (c.work == 3) {
      EXPECT_EQ(Page(item->_type), c.type) << c.what;
    }
    if (*c.icon) {
      EXPECT_EQ(item->_working->_icon->Url(), c.icon) << c.what;
    }
  }
}

TEST_F(ServiceHudTest, ASpedUpHealingCountsAgainstItsWholeTimeAndNothingMovesBeforeTheTablesLoad) {
  bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [" + SvCamp(10601, 0, 0) + "]}");
  // 3600 s of healing from 9000, sped up by 600: it ends at 12000.
  Healing(R"({"Lv": 1, "Count": 3})", 9000, 12000, 600);
  // The level tables load on construction; until they are in, the item refreshes but runs no
  // per-frame step.
  auto waiting = Item<SlgHospitalHud>("Unit_Hud_Hospital", 10601);
  ASSERT_TRUE(waiting->_waitReady);
  // The flag is cleared by hand to imitate tables that are still loading. canReceivedCount starts
  // at -1, so finding -1 after Update shows that the per-frame step did not run.
  waiting->_waitReady = false;
  waiting->Update();
  EXPECT_EQ(waiting->canReceivedCount, -1);
  EXPECT_EQ(Page(waiting->_work), 2);

  auto item = Item<SlgHospitalHud>("Unit_Hud_Hospital", 10601);
  Ready(*item);
  // The whole time is the span plus the sped-up seconds: 12000 - 9000 + 600 = 3600.
  EXPECT_EQ(item->_durationTime, 3600);
  item->Update();
  // 1000 s after the start: 1600 of 3600, three soldiers ready.
  EXPECT_DOUBLE_EQ(item->_promptBubble->_bar->Value(), 1600);
  EXPECT_DOUBLE_EQ(item->_promptBubble->_bar->Max(), 3600);
  EXPECT_EQ(item->_promptBubble->_bubbleNum->Text(), "3");
  EXPECT_EQ(Page(item->_hasPrompt), 1);

  // A tap on the bubble sends the receive request and also plays the award tip with the number
  // that was ready, 3.
  EXPECT_TRUE(item->_promptBubble->Content()->FireClick());
  ASSERT_TRUE(bed_.WaitFor("CampHospitalRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest")[0].reqType,
            pbproto::CampHospitalRequestType::CampHospitalReqReceive);
  EXPECT_EQ(Page(item->_fireTip), 1);
  EXPECT_EQ(static_cast<platform::GTextField*>(item->_rewardTip->GetChild("num"))->Text(), "3");

  // Nothing cured any more: the hospital's bubble hides in the same frame.
  Healing(R"({"Lv": 1, "Count": 3})", 10000, 13000, 600);
  // The new push puts both the start and LastHealTime at 10000, equal to now, so no time has
  // passed since the last heal. The 600 sped-up seconds in the push must not make the bubble
  // appear.
  bed_.SetNow(10000);
  item->Update();
  EXPECT_EQ(Page(item->_hasPrompt), 0);
  EXPECT_EQ(Page(item->_promptBubble->_num), 0);
}

// The job that started first takes the countdown: training from 8000 beats the upgrade from 9000.
// At equal starts of 9000 the upgrade is shown.
TEST_F(ServiceHudTest, TheTrainerCountsDownTheEarlierJobAndItsBubbleFollowsTheTraining) {
  struct Case {
    std::int64_t trainStart;
    int workingType;
    const char* icon;
  };
  // The upgrade started at 9000.
  for (const Case& c : {Case{8000, 1, "ui://Slb_Common/icon_18"}, Case{9000, 0, "ui://Slb_Common/icon_01"}}) {
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [" + SvCamp(10501, 9000, 10500) + "]}");
    Training(2, c.trainStart, 10800);
    auto item = Item<SlgBeastTrainerHud>("Unit_Hud_BeastTrainer", 10501);
    EXPECT_EQ(Page(item->_work), 2) << c.trainStart;
    EXPECT_EQ(item->_workingType, c.workingType) << c.trainStart;
    EXPECT_EQ(item->_bublleType, 1) << c.trainStart;
    EXPECT_EQ(item->_working->_icon->Url(), c.icon) << c.trainStart;
    EXPECT_EQ(item->_trainingLv, 1);
    // The bubble measures the training even while the countdown shows the upgrade: 10800 - 8000 =
    // 2800 in the first case, 10800 - 9000 = 1800 in the second.
    EXPECT_FLOAT_EQ(item->_promptBubble->GetMax(), static_cast<float>(10800 - c.trainStart));
  }
}

// Unlike the hospital's bubble, the trainer's does not hide when the ready count falls to zero; it
// keeps its page and its last number.
TEST_F(ServiceHudTest, TheTrainersBubbleKeepsItsStateAtNothingReadyAndNoTrainingIgnoresTaps) {
  bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [" + SvCamp(10501, 0, 0) + "]}");
  Training(2, 9990, 10010);  // 10 s in: one of two beasts done
  auto item = Item<SlgBeastTrainerHud>("Unit_Hud_BeastTrainer", 10501);
  Ready(*item);
  item->Update();
  ASSERT_EQ(Page(item->_hasPrompt), 1);
  const std::string number = item->_promptBubble->_bubbleNum->Text();
  EXPECT_EQ(number, "1");
  Training(2, 10000, 10020);  // just restarted: nothing ready
  bed_.SetNow(10000);
  item->Update();
  EXPECT_EQ(Page(item->_hasPrompt), 1);
  EXPECT_EQ(item->_promptBubble->_bubbleNum->Text(), number);

  // No beast in training: the refresh finds none, the taps send nothing.
  bed_.Push("CampTrainerTrainingNotify", R"({"StartTime": 0, "EndTime": 0, "IsUp": false, "UpgradingSoldierLv": 0,
      "NextTrainPassedTime": 0, "IsHelped": false, "SpeedUpSecond": 0})");
  // The two type fields are set by hand so that the item stands on its training side with no beast
  // behind it; ServiceShown() is true when _workingType is 1.
  item->_bublleType = 1;
  item->RefreshTraining();
  EXPECT_EQ(item->_trainingLv, -1);
  item->_workingType = 1;
  item->_promptBubble->Content()->FireClick();
  ASSERT_NE(item->_fin, nullptr);
  item->_fin->FireClick();
  // Lets ten frames pass so that a request wrongly sent by either tap would have time to show up
  // before the list is checked for being empty.
  bed_.Loop().StepFrames(10);
  EXPECT_TRUE(bed_.Sent<pbproto::CampTrainerRequest>("CampTrainerRequest").empty());
}

}  // namespace service_hud_test
}  // namespace camp
