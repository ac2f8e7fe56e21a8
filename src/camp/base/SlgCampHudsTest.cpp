/*
 * Drives the HUD items of the camp buildings with pushed server messages and checks what they then
 * show and send. The fixture loads small config tables, builds bare UI components with the
 * controllers and children the items look for, and registers the item classes, so that the package
 * creates the real HUD types. A test pushes JSON records, creates an item for a camp id, refreshes
 * it and reads controller pages, texts and fields; a tap is judged by the request the test bed
 * recorded. Items read their data from the bed's one agent, so a push has to come before the
 * Refresh that should show it. Times are seconds around a server clock set to 10000.
 */
#include "camp/base/SlgCampHuds.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/base/SlgWorkingUnits.h"
#include "camp/buildings/CampBubbles.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/Camp.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampTable.h"
#include "core/GameAgent.h"
#include "data/params/CampBase.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campacademy.pb.h"
#include "net/messages/campcity.pb.h"
#include "net/messages/campfactory.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace camp_hud_test {

// The name is what an item finds the child by, and it matches the field without its underscore:
// bubbleFinish for _bubbleFinish. A wrong name leaves that field without its node.
platform::ObjectDesc ChNode(std::string name, std::string type = "component") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// Stands in for a countdown unit (speedWork, workingBuild, upgradeBar, working). Its state
// controller needs three pages, because a test reads page 1 for a running upgrade with nobody to
// ask.
platform::ObjectDesc ChUnit(std::string name) {
  platform::ObjectDesc unit = ChNode(std::move(name));
  unit.controllers = {{"state", {"0", "1", "2"}}};
  unit.children = {ChNode("time", "text"), ChNode("bar", "progress"), ChNode("click", "button"), ChNode("icon", "loader")};
  return unit;
}

// Start and end both 0 mean that no upgrade is under way. An openAttr of 0 marks the attribute
// bonus as not opened yet, which alone is enough for a red dot; the default 1 keeps that dot out
// of tests about other things.
std::string ChCamp(std::int32_t id, std::int32_t level, std::int64_t start, std::int64_t end, int openAttr = 1) {
  return "{\"CampId\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) +
         ", \"StartTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
         ", \"Skin\": 0, \"OpenCampAttr\": " + std::to_string(openAttr) + "}";
}

// The camp test bed's camps (10101 city at 2, 10201 house upgrading 100 to 200, ...), plus child
// factory 10311 of factory 10301 and war college 11001; now is 10000; nobody to ask for help.
class CampHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.SetNow(10000);
    using player::LoadCsvText;
    // Names, types and two filler lines come before the data in each of these tables. The flag ids
    // 12001 and up are left out on purpose of this one, so Row gives them only an ID and a name.
    LoadCsvText(config::CampTable::Instance(),
                "ID,Type,Name,SpeedIcon\nint32,CampType,string,string\na,b,c,d\n,,,\n"
                "10101,1,City,\n10201,2,House A,\n10202,2,House B,\n10301,3,Farm,ui://speed/farm\n"
                "10311,4,Mill,ui://speed/mill\n10501,5,Trainer,\n10601,6,Hospital,\n10801,8,Gate,\n"
                "11001,11,College,\n501,9,Team 1,\n");
    // Mill 10311 is a child of farm 10301 and produces item 31. The award entries in the
    // sub-resource test carry the same item id.
    LoadCsvText(config::CampFactoryChildTable::Instance(),
                "CampId,MainCampId,OutputItemID\nint32,int32,int32\na,b,c\n,,\n10311,10301,31\n");
    // The 60 minutes of storage at level 1 come back as the maximum of the mill's bubble.
    LoadCsvText(config::CampFactoryChildLevelTable::Instance(),
                "ID,Level,MaxOutputMinute\nint32,int32,int32\na,b,c\n,,\n10311,1,60\n");
    // Slot 3 opens at gate level 7. The 7 fills the {0} of the text below, so a tap on the locked
    // slot must read "Opens at gate level 7".
    LoadCsvText(config::CampFlagSlotTable::Instance(), "Slot,LvUnlock\nint32,int32\na,b\n,\n3,7\n");
    player::PlayerTestBed::LoadTexts("TownGateFlagUnlockTip,Opens at gate level {0}\n");

    // The package has to exist before GetByName can return it, and all the components below are
    // added to that one package.
    CampTestBed::AddHudPackage();
    auto pkg = platform::UIPackage::GetByName("Slb_Entrance");
    platform::ObjectDesc bubble;
    bubble.controllers = {{"num", {"0", "1"}}, {"isMax", {"0", "1"}}};
    bubble.children = {ChNode("bar", "progress"), ChNode("bubbleNum", "text"), ChNode("bubbleIcon", "loader")};
    pkg->AddComponentDesc("Unit_ResBtn", bubble);
    // Makes Unit_ResBtn come out as a ResBar. The city and residence items hold their promptBubble
    // as a ResBar pointer, and the main city test asserts that it is not null.
    ResBar::Register();

    // The part every item template shares. It is copied by value into speed, work, city and flag,
    // so what one of them adds does not reach the others. The flag test shows the state pages: 0
    // locked, 1 can be unlocked now, 2 open.
    platform::ObjectDesc base;
    base.controllers = {{"state", {"0", "1", "2"}}, {"point", {"0", "1"}}, {"canLvUp", {"0", "1"}}, {"inWait", {"0", "1"}}};
    platform::ObjectDesc name = ChNode("name");
    name.controllers = {{"redDot", {"0", "1"}}};
    name.children = {ChNode("buildName", "text")};
    base.children = {name, ChNode("touch", "object")};

    platform::ObjectDesc speed = base;
    speed.controllers.insert(speed.controllers.end(),
                             {{"done", {"0", "1"}}, {"working", {"0", "1"}}, {"hasPrompt", {"0", "1"}}, {"fireTip", {"0", "1"}}});
    platform::ObjectDesc prompt = ChNode("promptBubble", "button");
    prompt.controllers = {{"num", {"0", "1"}}};
    prompt.children = {ChNode("bar", "progress"), ChNode("bubbleIcon", "loader"), ChNode("bubbleNum", "text")};
    platform::ObjectDesc bar = ChNode("bar", "progress");
    bar.controllers = {{"isMax", {"0", "1"}}};
    // Used twice, here for the producing buildings and below for the city components; the
    // residence writes its population change into the num child.
    platform::ObjectDesc tip = ChNode("rewardTip");
    tip.children = {ChNode("icon", "loader"), ChNode("num", "text")};
    speed.children.insert(speed.children.end(), {ChNode("bubbleFinish", "button"), ChUnit("speedWork"), prompt, bar, tip});
    for (const char* c : {"SlgResourceHud", "SlgSubResourceHud", "Unit_Hud_FirstAid"}) pkg->AddComponentDesc(c, speed);

    // One superset for gate, coach, college and the plain wall door: each class picks the children
    // it knows and leaves the rest alone. The work controller needs six pages because the college
    // goes up to page 5.
    platform::ObjectDesc work = base;
    work.controllers.push_back({"work", {"0", "1", "2", "3", "4", "5"}});
    work.children.insert(work.children.end(),
                         {ChUnit("workingBuild"), ChUnit("upgradeBar"), ChUnit("working"), ChNode("fin", "button"),
                          ChNode("finBuild", "button"), ChNode("finish", "button"), ChNode("levelUp", "button")});
    for (const char* c : {"Unit_Hud_TownGate", "Unit_Hud_Coach", "Unit_Hud_WarCollege", "Unit_Hud_WallDoor"}) {
      pkg->AddComponentDesc(c, work);
    }

    platform::ObjectDesc city = base;
    city.controllers.insert(city.controllers.end(), {{"hasPrompt", {"0", "1"}}, {"fireTip", {"0", "1"}}});
    platform::ObjectDesc resBar = ChNode("promptBubble");
    // The child is an instance of the component added above, not a bare node. Only through this
    // source does it get the ResBar class with its num and isMax controllers.
    resBar.src = "ui://Slb_Entrance/Unit_ResBtn";
    city.children.insert(city.children.end(), {resBar, tip, ChNode("levelUp", "button")});
    for (const char* c : {"Unit_Hud_MainCity", "Unit_Hud_CivilianResidencei"}) pkg->AddComponentDesc(c, city);

    platform::ObjectDesc flag = base;
    flag.controllers.push_back({"flagState", {"0", "1", "2"}});
    flag.children.insert(flag.children.end(), {ChNode("loader", "loader3d"), ChNode("vfx", "loader3d")});
    pkg->AddComponentDesc("Unit_Hud_Flag", flag);
    // Ties the classes to their component URLs. Without it CreateObject would not return the HUD
    // subclasses and the cast in Item would give null.
    RegisterCampHud();
  }
  // The tables and the object factory are global and outlive the fixture, so rows and class
  // registrations left here would still be there for the next test.
  void TearDown() override {
    config::CampFactoryChildTable::Instance().Unload();
    config::CampFactoryChildLevelTable::Instance().Unload();
    config::CampFlagSlotTable::Instance().Unload();
    platform::UIObjectFactory::Clear();
  }
  core::GameAgent& A() { return bed_.Agent(); }
  const config::Camp& Row(std::int32_t id) {
    // Items are given the address of this entry. A std::map does not move its entries when others
    // are added, so the address holds while further items are created; asking for the same id
    // again rewrites the same entry.
    config::Camp& row = rows_[id];
    row.ID = id;
    row.Name = "C" + std::to_string(id);
    if (const config::Camp* table = config::CampTable::Instance().Get(id)) {
      row.Type = table->Type;
      row.SpeedIcon = table->SpeedIcon;
    }
    return row;
  }
  template <class T>
  std::shared_ptr<T> Item(const char* component, std::int32_t id) {
    auto item = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Slb_Entrance", component));
    EXPECT_TRUE(item) << component;
    if (!item) return nullptr;
    item->Init(&Row(id), nullptr);
    item->Refresh();
    return item;
  }
  // With isInit false the listed camps are updated and the others keep their records. The
  // residence test relies on this: it pushes only house 10201 and still needs the city at level 2.
  void Camps(const std::string& list) { bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [" + list + "]}"); }
  // A controller that was not bound gives -1, which no expected page equals, so the test fails
  // with a message instead of crashing.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  CampTestBed bed_;
  std::map<std::int32_t, config::Camp> rows_;
};

// Holds one item of each kind against the same messages. A kind that misses a message it depends
// on would keep showing old data, and one that reacts to too many would redraw for nothing.
TEST_F(CampHudTest, RefreshTriggersFollowTheNodesEachKindShows) {
  Camps(ChCamp(11001, 1, 0, 0) + "," + ChCamp(10801, 1, 0, 0) + "," + ChCamp(501, 1, 0, 0));
  auto plain = Item<SLBHudCamp>("Unit_Hud_WallDoor", 10801);
  auto gate = Item<SLBTownGateHud>("Unit_Hud_TownGate", 10801);
  auto coach = Item<SlgMainCoachHud>("Unit_Hud_Coach", 501);
  auto college = Item<SlgWarCollegeHud>("Unit_Hud_WarCollege", 11001);
  auto flag = Item<SlgFlagHud>("Unit_Hud_Flag", 12003);
  auto house = Item<SlgMainCivilianResidenceiHud>("Unit_Hud_CivilianResidencei", 10201);
  struct Case {
    const char* message;
    const char* fields;
    // One flag per item, in the order the name spells out; the list of results in the loop has to
    // keep the same order.
    std::vector<bool> plainGateCoachCollegeFlagHouse;
  };
  const std::vector<Case> cases = {
      {"MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 5}]})", {true, true, true, true, false, true}},
      {"CampAcademyNotify",
       R"({"isInit": true, "info": {"LearningSkillId": 0, "CompleteTime": 0}})",
       {false, true, false, true, false, false}},
      {"AccessoryNotify", R"({"isInit": true, "infoList": []})", {false, true, true, false, false, false}},
      {"CampFlagNotify", R"({"isInit": true, "flagList": [], "slotList": []})", {false, true, false, false, true, false}},
      {"CampCityHouseNotify",
       R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 4}]})",
       {false, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    // A dirty mark lasts for its frame. The step clears the marks of the previous case; without it
    // the college, dirty from the academy message, would still answer true for the accessory
    // message, where false is expected.
    bed_.Loop().StepFrames(1);
    bed_.Deliver(c.message, c.fields);
    const std::vector<bool> got = {plain->CheckRefreshDirty(A()),   gate->CheckRefreshDirty(A()), coach->CheckRefreshDirty(A()),
                                   college->CheckRefreshDirty(A()), flag->CheckRefreshDirty(A()), house->CheckRefreshDirty(A())};
    EXPECT_EQ(got, c.plainGateCoachCollegeFlagHouse) << c.message;
  }
}

TEST_F(CampHudTest, AHudReadsTheCampRecordOfTheLastPushThoughItWasNotRedrawn) {
  // A push replaces the node's camp list; the HUD of a camp the push did not mark is not redrawn,
  // and its level and red dot read the new record (AddressSanitizer shows a read of the old one).
  Camps(ChCamp(10801, 3, 0, 0));
  auto gate = Item<SLBHudCamp>("Unit_Hud_WallDoor", 10801);
  ASSERT_TRUE(gate);
  EXPECT_EQ(gate->GetLevel(), 3);
  // A full push (isInit true) that raises the gate from 3 to 4 and sets its attribute flag to 0.
  // No Refresh follows, so both answers must come from a fresh lookup in the new list.
  bed_.Push("CampNotify", "{\"isInit\": true, \"infos\": [" + ChCamp(10101, 2, 0, 0) + "," + ChCamp(10201, 1, 0, 0) + "," +
                              ChCamp(10301, 1, 0, 0) + "," + ChCamp(10801, 4, 0, 0, 0) + "]}");
  EXPECT_EQ(gate->GetLevel(), 4);
  EXPECT_TRUE(gate->CheckRedpoint()) << "its camp attribute is not open";
  // This full list leaves camp 10801 out, so the lookup finds no record: the level falls to 0 and
  // the building counts as locked.
  bed_.Push("CampNotify", "{\"isInit\": true, \"infos\": [" + ChCamp(10101, 2, 0, 0) + "]}");
  EXPECT_EQ(gate->GetLevel(), 0);
  EXPECT_TRUE(gate->CheckIsLock());
}

TEST_F(CampHudTest, RedDotsPerKind) {
  Camps(ChCamp(10301, 1, 0, 0) + "," + ChCamp(10601, 1, 0, 0) + "," + ChCamp(10801, 1, 0, 0, 0));
  bed_.Push("CampFactoryNotify", R"({"isInit": true, "mainList": [
      {"CampId": 10301, "Worker": 1, "HeroList": [{"HeroUid": "", "SlotNo": 1, "Unlock": true}]},
      {"CampId": 10601, "Worker": 1, "HeroList": [{"HeroUid": "h", "SlotNo": 1, "Unlock": true}]}]})");
  struct Case {
    const char* component;
    std::int32_t id;
    int redDot;
  };
  // Farm 10301 appears twice with the same data: the base class shows no dot and SlgResourceHud
  // shows one, so the factory check belongs to the subclass.
  for (const Case& c :
       {Case{"Unit_Hud_WallDoor", 10801, 1},  // its attribute bonus is not opened yet
        Case{"Unit_Hud_WallDoor", 10301, 0}, Case{"SlgResourceHud", 10301, 1}, Case{"Unit_Hud_FirstAid", 10601, 0},
        Case{"Unit_Hud_Coach", 501, 1}}) {  // no record, and it can be unlocked now
    auto item = std::dynamic_pointer_cast<SLBHUDItem>(platform::UIPackage::CreateObject("Slb_Entrance", c.component));
    ASSERT_TRUE(item);
    item->Init(&Row(c.id), nullptr);
    item->Refresh();
    EXPECT_EQ(Page(item->_redDot), c.redDot) << c.component << " " << c.id;
  }
}

TEST_F(CampHudTest, SpeedWorkShowsTheUpgradeAndAnEndAtNowIsOver) {
  struct Case {
    std::int64_t start, end;
    int done, working;
  };
  // At 10000, an end of 10500 is still running, while an end of exactly 10000 is already done, so
  // the comparison treats the end second as over. With no upgrade neither controller is set.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{9000, 10500, 0, 1}, Case{9000, 10000, 1, 0}}) {
    Camps(ChCamp(10301, 1, c.start, c.end));
    // The clock moves on while pushes are handled. It is put back for each round so that the case
    // ending at 10000 meets exactly that second.
    bed_.SetNow(10000);
    auto item = Item<SlgResourceHud>("SlgResourceHud", 10301);
    EXPECT_EQ(Page(item->work._done), c.done) << c.end;
    EXPECT_EQ(Page(item->work._working), c.working) << c.end;
    EXPECT_EQ(item->work._speedWork->_icon->Url(), "ui://speed/farm");
  }
  // The table's 10 s, not the 1500 s the upgrade takes: the unit measures the row.
  Camps(ChCamp(10301, 1, 9000, 10500));
  auto item = Item<SlgResourceHud>("SlgResourceHud", 10301);
  EXPECT_EQ(item->work._speedWork->_durationTime, 10);
  EXPECT_EQ(Page(item->work._speedWork->_state), 1);  // nobody to ask: speed up
  item->work._bubbleFinish->FireClick();
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::CampRequest>("CampRequest")[0].reqType, pbproto::CampRequestType::CampReqCompleteUpgrade);
}

TEST_F(CampHudTest, SubResourceShowsNoBubbleUntilAMinuteHasPassedAndMatchesAwardsByCamp) {
  Camps(ChCamp(10311, 1, 0, 0));
  // The last collection at 9940 lies exactly 60 s before 10000. One second later the mill has one
  // full minute, which gives 1 x 3 = 3 at efficiency 1.0.
  bed_.Push("CampFactoryNotify", R"({"isInit": true, "ChildList": [
      {"CampId": 10311, "OutputPerMinute": 3, "Efficient": 1.0, "LastReceiveTime": 9940}]})");
  bed_.SetNow(10000);  // the server clock runs on while pushes arrive
  auto item = Item<SlgSubResourceHud>("SlgSubResourceHud", 10311);
  // The limit is strict: 60 s still hides the bubble and 61 s shows it.
  EXPECT_EQ(Page(item->_hasPrompt), 0);  // 60 s: nothing yet
  bed_.SetNow(10001);
  item->Refresh();
  EXPECT_EQ(Page(item->_hasPrompt), 1);
  EXPECT_EQ(item->_bubble->_bubbleNum->Text(), "3");
  EXPECT_FLOAT_EQ(item->_bubble->GetMax(), 60);

  std::vector<std::int32_t> awarded;
  // The callback ignores its argument, so the length of the list is the number of calls.
  item->SetAwardCallback([&](SLBHUDBaseItem*) { awarded.push_back(10311); });
  // Param1 carries the camp an award belongs to. The item id 31 is the same for both mills, so
  // matching by item would wrongly accept this entry.
  bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowCampFactoryChild",
      "infoList": [{"ItemID": 31, "Num": 3, "Param1": 10312}]})");
  item->Update();
  EXPECT_TRUE(awarded.empty());  // another camp's award
  // Ends the frame of the first award push, so that the next Update sees only the second one.
  bed_.Loop().StepFrames(1);
  bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowCampFactoryChild",
      "infoList": [{"ItemID": 31, "Num": 3, "Param1": 10312}, {"ItemID": 31, "Num": 6, "Param1": 10311}]})");
  item->Update();
  EXPECT_EQ(awarded.size(), 1u);  // its own entry, second in the push
  EXPECT_TRUE(item->_rewardTip->Visible());

  item->_promptBubble->FireClick();
  ASSERT_TRUE(bed_.WaitFor("CampFactoryRequest", 1));
  auto sent = bed_.Sent<pbproto::CampFactoryRequest>("CampFactoryRequest");
  EXPECT_EQ(sent[0].CampId, 10311);
}

TEST_F(CampHudTest, MainCityBubbleFullAndEmptyAndTheReceiveRequest) {
  auto city = Item<SlgMainCityHud>("Unit_Hud_MainCity", 10101);
  ASSERT_TRUE(city->_promptBubble);
  struct Case {
    int temp;
    int hasPrompt, isMax;
    const char* number;
  };
  // City level 2 holds 20 waiting people.
  for (const Case& c : {Case{20, 1, 1, "20"}, Case{0, 0, 0, "0"}, Case{7, 1, 0, "7"}}) {
    bed_.Push("CampCityNotify", "{\"isInit\": false, \"info\": {\"CampId\": 10101, \"TempPeople\": " + std::to_string(c.temp) +
                                    ", \"People\": 40, \"Efficient\": 1.0, \"OutputPerDay\": 1440}}");
    city->Refresh();
    EXPECT_EQ(Page(city->_hasPrompt), c.hasPrompt) << c.temp;
    EXPECT_EQ(Page(city->_promptBubble->_isMax), c.isMax) << c.temp;
    EXPECT_EQ(city->_promptBubble->_bubbleNum->Text(), c.number) << c.temp;
  }
  EXPECT_EQ(Page(city->_promptBubble->_num), 1);
  city->_promptBubble->FireClick();
  ASSERT_TRUE(bed_.WaitFor("CampCityRequest", 1));
  auto sent = bed_.Sent<pbproto::CampCityRequest>("CampCityRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::CampCityRequestType::CampCityReqReceivePeople);
  // The receive request leaves the camp id at 0, whereas the residence's settle request has to
  // name its house.
  EXPECT_EQ(sent[0].CampId, 0);
}

TEST_F(CampHudTest, AResidenceThatCanLevelUpShowsTheMarkAndItsPopulationChangeWaits) {
  // House 10201 (level 1 of 3, holds 50) with 25 people; the city has 40 people.
  Camps(ChCamp(10201, 1, 0, 0));
  auto house = Item<SlgMainCivilianResidenceiHud>("Unit_Hud_CivilianResidencei", 10201);
  // The item remembers the population it last showed, and later changes are measured from this 25.
  EXPECT_EQ(house->people, 25);
  EXPECT_EQ(Page(house->_hasPrompt), 1);

  // Level 2 needs the city at level 2 and 40 people: with 45 the mark stands and the change waits.
  bed_.Push("CampCityHouseNotify", R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 45}]})");
  // Guards the setup: if the house could not level up, the checks below would fail for a reason
  // that has nothing to do with the HUD.
  ASSERT_TRUE(SlgBuildingHelper::CanLevelUp(A(), 10201));
  house->Refresh();
  EXPECT_EQ(Page(house->_canLvUp), 1);
  EXPECT_EQ(Page(house->_hasPrompt), 0);
  // The level-up mark has priority, so the change from 25 to 45 is not shown and the remembered
  // value stays. Storing 45 here would lose the change for good.
  EXPECT_EQ(house->people, 25);

  // At level 3 (no level row, no level-up asked) the change of 20 shows once.
  Camps(ChCamp(10201, 3, 0, 0));
  house->Refresh();
  // Now the change is shown, 45 - 25 = 20, and 45 becomes the remembered value.
  EXPECT_EQ(house->people, 45);
  EXPECT_EQ(Page(house->_fireTip), 1);
  EXPECT_EQ(static_cast<platform::GTextField*>(house->_rewardTip->GetChild("num"))->Text(), "20");

  // A drop to 0 shows nothing and keeps the remembered population.
  bed_.Push("CampCityHouseNotify", R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 0}]})");
  house->Refresh();
  // If 0 were remembered, the next real population would appear as a gain of the whole house.
  EXPECT_EQ(house->people, 45);

  // Populations at the ends of the server's field: the change is held at the ends of the range.
  struct Case {
    std::int64_t population, change;
  };
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();
  // Each case is measured from the one before, starting at 45, so the order matters. Lowest minus
  // 45 is held at the lowest value, highest minus lowest at the highest, lowest minus highest at
  // the lowest, and 45 minus lowest at the highest. Plain 64-bit subtraction would overflow in all
  // four, which is undefined for signed integers.
  for (const Case& c : {Case{kBottom, kBottom}, Case{kTop, kTop}, Case{kBottom, kBottom}, Case{45, kTop}}) {
    bed_.Push("CampCityHouseNotify",
              R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": )" + std::to_string(c.population) + "}]}");
    house->Refresh();
    EXPECT_EQ(house->people, c.population);
    // The expected text is made with GetItemNum instead of being written out, so the case fixes
    // the change and not the way large numbers are formatted.
    EXPECT_EQ(static_cast<platform::GTextField*>(house->_rewardTip->GetChild("num"))->Text(),
              player::UITextHelper::GetItemNum(data::ClientParameterFields::SlgHumanId, c.change))
        << c.population;
  }

  house->_promptBubble->FireClick();
  ASSERT_TRUE(bed_.WaitFor("CampCityRequest", 1));
  auto sent = bed_.Sent<pbproto::CampCityRequest>("CampCityRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::CampCityRequestType::CampCityReqSettlePeople);
  EXPECT_EQ(sent[0].CampId, 10201);
}

TEST_F(CampHudTest, FlagSlotsFaceBySlotShareSlotsAcrossHundredsAndAnEmptyLockedSlotIsUnlockable) {
  // Slots 1 and 7 are open, slot 3 has a locked record, and slot 5 has no record at all. The last
  // two must differ: only a slot with a record can be offered for unlocking.
  bed_.Push("CampFlagNotify", R"({"isInit": true, "flagList": [], "slotList": [
      {"Id": 1, "FlagId": 0, "Unlock": true}, {"Id": 3, "FlagId": 0, "Unlock": false},
      {"Id": 7, "FlagId": 0, "Unlock": true}]})");
  auto one = Item<SlgFlagHud>("Unit_Hud_Flag", 12001);
  auto sameSlot = Item<SlgFlagHud>("Unit_Hud_Flag", 12101);
  auto seven = Item<SlgFlagHud>("Unit_Hud_Flag", 12007);
  auto locked = Item<SlgFlagHud>("Unit_Hud_Flag", 12003);
  auto none = Item<SlgFlagHud>("Unit_Hud_Flag", 12005);
  EXPECT_EQ(one->_slotId, 1);
  // 12001 and 12101 differ only in the hundreds and share slot 1, so both items show the same slot
  // record.
  EXPECT_EQ(sameSlot->_slotId, 1);
  EXPECT_FLOAT_EQ(one->rotationY, 0);
  // Slot 7 is the first mirrored one, so it pins the boundary; slot 1 keeps 0 degrees.
  EXPECT_FLOAT_EQ(seven->rotationY, -180);
  EXPECT_EQ(Page(one->_state), 2);
  EXPECT_EQ(Page(locked->_state), 1);  // a record without flag: can be unlocked now
  EXPECT_EQ(Page(locked->_point), 1);
  EXPECT_EQ(Page(locked->_redDot), 1);
  EXPECT_EQ(Page(none->_state), 0);  // no record

  // The tap reaches the flag's own handler through the item's tap area.
  platform::GObject* area = locked->_touch && locked->_touch->Visible() ? locked->_touch : locked.get();
  EXPECT_TRUE(area->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{"Opens at gate level 7"});
}

TEST_F(CampHudTest, TheCollegeShowsAFinishedResearchBeforeItsUpgradeAndFollowsTheConfiguredIds) {
  const std::int32_t college = data::ClientParameterFields::WarCollegeId;
  const std::int32_t gate = data::ClientParameterFields::TownGateId;
  // The pushes below write 11001 as a literal. If the configured id changed, the test should stop
  // here and not fail later with misleading pages.
  ASSERT_EQ(college, 11001);
  // The college's upgrade is over, and so is its research.
  Camps(ChCamp(11001, 1, 9000, 9500) + "," + ChCamp(gate, 1, 9000, 10500));
  bed_.Push("CampAcademyNotify", R"({"isInit": true, "info": {"LearningSkillId": 8, "CompleteTime": 9900}})");
  // The items stand on other rows: they show the configured buildings' work.
  auto item = Item<SlgWarCollegeHud>("Unit_Hud_WarCollege", 501);
  // Gives row 501 a record without an upgrade of its own, so any work the item shows must come
  // from camp 11001. The gate is not in the list and keeps its running upgrade for the end of the
  // test.
  Camps(ChCamp(501, 1, 0, 0) + "," + ChCamp(11001, 1, 9000, 9500));
  item->Refresh();
  // Research (done at 9900) and upgrade are both finished; page 3 is the research, which comes
  // first.
  EXPECT_EQ(Page(item->_work), 3);
  bed_.Push("CampAcademyNotify", R"({"isInit": true, "info": {"LearningSkillId": 0, "CompleteTime": 0}})");
  item->Refresh();
  // With the skill id back at 0 there is no research left, and the finished upgrade appears as
  // page 5.
  EXPECT_EQ(Page(item->_work), 5);
  EXPECT_EQ(item->_workingBuild->slgBuildingId, college);

  auto gateItem = Item<SLBTownGateHud>("Unit_Hud_TownGate", 501);
  EXPECT_EQ(Page(gateItem->_work), 1);  // TownGateId's upgrade runs
  EXPECT_EQ(gateItem->_workingBuild->_researchUnixTime, 10500);
  gateItem->_finBuild->FireClick();
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  // The request names the configured gate and not 501, the row the item stands on.
  EXPECT_EQ(bed_.Sent<pbproto::CampRequest>("CampRequest")[0].CampId, gate);
}

}  // namespace camp_hud_test
}  // namespace camp
