#include "camp/base/SLBHudBuilding.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/HomeBuildingWidgets.h"
#include "camp/testing/CampTestBed.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/rules/Camp.h"
#include "core/LocalStorage.h"
#include "data/params/SubMessageKey_1.h"
#include "net/messages/building.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SubMsgSDKHelper.h"

namespace camp {
namespace home_hud_test {

// A node of a component description; without a type it is a nested component, which can carry its
// own controllers and children.
platform::ObjectDesc HhNode(std::string name, std::string type = "component") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// The home rules as the HUD items ask them: records by building id and a log of requests.
class HudRulesFixture : public HomeBuildingRules {
 public:
  // The pointer leads into the map: it survives the insertion of other records but not
  // records.clear(), so an item that kept it would read freed memory. An id without a record gives
  // null, which the items show as locked.
  const pbproto::BuildingInfo* Info(std::int32_t id) override {
    auto it = records.find(id);
    return it == records.end() ? nullptr : &it->second;
  }
  bool CanUnlock(std::int32_t) override { return canUnlock; }
  // The presence of the key decides, not its value: an entry {4, false} would still count as an
  // empty slot.
  bool HasEmptySlot(std::int32_t id) override { return emptySlot.count(id) > 0; }
  bool CanLevelUpAndPay(std::int32_t) override { return canLevelUp; }
  std::int32_t ProduceNum(std::int32_t) override { return perMinute; }
  void ReqGetProduct(std::int32_t id) override { log.push_back("collect " + std::to_string(id)); }
  void ReqTalentHelp() override { log.push_back("help"); }
  std::int32_t ResearchState() override { return researchState; }

  std::map<std::int32_t, pbproto::BuildingInfo> records;
  std::map<std::int32_t, bool> emptySlot;
  bool canUnlock = false;
  bool canLevelUp = false;
  std::int32_t perMinute = 5;
  std::int32_t researchState = 0;
  std::vector<std::string> log;
};

// Keeps one entry per subscription request, so asked.size() counts the calls and not the ids in
// them.
class SubMsgFixture : public sdk::ISubMsgSDK {
 public:
  void Init() override {}
  bool IsAlways(const std::vector<std::string>&) override { return false; }
  void RequestSubscribeMessage(const std::vector<std::string>& ids) override { asked.push_back(ids); }
  std::vector<std::vector<std::string>> asked;
};

// Now is 10000; one production step is 10 s (6 a minute); storage holds 2 minutes (12 steps) of
// 5 a minute. Building 3 is the research building.
class HomeHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.SetNow(10000);
    // Saved before the override below, because TearDown writes it back to a table that outlives
    // this fixture.
    savedTimes_ = config::ParameterTable::BuildProduceTimes;
    config::ParameterTable::BuildProduceTimes = 10;
    rules_ = std::make_shared<HudRulesFixture>();
    HomeBuildingRules::Install(rules_);
    CampTestBed::AddHudPackage();
    auto pkg = platform::UIPackage::GetByName("Slb_Entrance");
    platform::ObjectDesc base;
    // The part shared by the three components below. Each copies base by value, so something added
    // to base after the copies would not reach them.
    base.controllers = {{"state", {"0", "1", "2"}}, {"point", {"0", "1"}}, {"canLvUp", {"0", "1"}}};
    platform::ObjectDesc name = HhNode("name");
    name.controllers = {{"redDot", {"0", "1"}}};
    name.children = {HhNode("buildName", "text")};
    base.children = {name, HhNode("touch", "object")};

    platform::ObjectDesc res = base;
    res.controllers.push_back({"hasPrompt", {"0", "1"}});
    res.controllers.push_back({"fireTip", {"0", "1"}});
    res.transitions = {{"showTip", 0.5}};
    platform::ObjectDesc bubble = HhNode("promptBubble", "button");
    bubble.controllers = {{"num", {"0", "1"}}};
    platform::ObjectDesc bar = HhNode("bar", "progress");
    bar.controllers = {{"isMax", {"0", "1"}}};
    bar.children = {HhNode("bubbleIcon", "loader")};
    // The tip carries the two children that ShowAwardTip fills, "icon" and "num".
    platform::ObjectDesc tip = HhNode("rewardTip");
    tip.children = {HhNode("icon", "loader"), HhNode("num", "text")};
    res.children.insert(res.children.end(), {bubble, bar, tip, HhNode("bubbleNum", "text")});
    pkg->AddComponentDesc("Unit_Hud_Building", res);

    platform::ObjectDesc friendItem = base;
    friendItem.controllers.push_back({"showhelp", {"0", "1"}});
    friendItem.children.push_back(HhNode("fin", "button"));
    pkg->AddComponentDesc("Unit_Hud_Friend", friendItem);

    platform::ObjectDesc tech = base;
    tech.controllers.push_back({"work", {"0", "1", "2", "3"}});
    platform::ObjectDesc working = HhNode("working");
    working.controllers = {{"state", {"0", "1"}}};
    working.children = {HhNode("time", "text"), HhNode("bar", "progress"), HhNode("click", "button")};
    tech.children.insert(tech.children.end(), {working, HhNode("fin", "button")});
    pkg->AddComponentDesc("Unit_Hud_Tech", tech);
    // The component URLs have to map to the item classes before Item creates an object; otherwise
    // its cast to the asked class gives null.
    RegisterHomeHud();

    savedTech_ = config::BuildingTable::Instance().TechBuildingId;
    config::BuildingTable::Instance().TechBuildingId = 3;
    sdk_ = std::make_shared<SubMsgFixture>();
    sdk::SubMsgSDKHelper::SetSDKIns(sdk_);
  }
  void TearDown() override {
    config::ParameterTable::BuildProduceTimes = savedTimes_;
    config::BuildingTable::Instance().TechBuildingId = savedTech_;
    HomeBuildingRules::Install(nullptr);
    sdk::SubMsgSDKHelper::Reset();
    platform::UIObjectFactory::Clear();
  }
  // Adds or updates a row and hands it back for further changes. Items keep working from the row's
  // address, which holds because map nodes do not move when other rows are added. NameWithLevel
  // makes the label join name and level, as in "B1 Lv.4". A building needs its row before Item,
  // whose rows_.at throws for an unknown id.
  config::Building& Row(std::int32_t id, std::int32_t produce = 0) {
    config::Building& row = rows_[id];
    row.ID = id;
    row.Name = "B" + std::to_string(id);
    row.ProduceItemID = produce;
    row.MaxProduceTime = 2;
    row.NameOption = config::SlbNameOption::NameWithLevel;
    return row;
  }
  // Gives the building a record, which is what unlocks it; a second call for the id overwrites the
  // first. A start of 0 serves the tests that do not look at production.
  void Record(std::int32_t id, std::uint32_t start, std::int32_t level = 1) {
    pbproto::BuildingInfo& info = rules_->records[id];
    info.ID = id;
    info.Level = level;
    info.StartTime = start;
  }
  // Creates the item, hands it its row and draws it once, so rows, records and rule answers must
  // be set before the call. A failed cast is a non-fatal failure that returns null, hence the
  // ASSERT_TRUE in some callers.
  template <class T>
  std::shared_ptr<T> Item(const char* component, std::int32_t id) {
    auto item = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Slb_Entrance", component));
    EXPECT_TRUE(item) << component;
    if (!item) return nullptr;
    // No record is passed in: the items look theirs up in the installed rules.
    item->Init(&rows_.at(id), nullptr);
    item->Refresh();
    return item;
  }

  CampTestBed bed_;
  std::shared_ptr<HudRulesFixture> rules_;
  std::shared_ptr<SubMsgFixture> sdk_;
  std::map<std::int32_t, config::Building> rows_;
  std::int32_t savedTimes_ = 0;
  std::int32_t savedTech_ = 0;
};

// The number is steps * 5 a minute * 10 s / 60. Start 9940 is 60 s or 6 steps, giving 5; 9700 is
// 30 steps, cut to the 12 that storage holds, giving 10; 10100 is -10 steps, giving -8.33,
// truncated to -8. With a step length of 0 the result is 0 and the bar counts as full, so a zero
// in the table must not lead to a division by it.
TEST_F(HomeHudTest, ProductionBubbleFollowsStepsStorageAndTheStepLength) {
  struct Case {
    const char* what;
    std::int32_t stepLength;
    std::uint32_t start;
    int hasPrompt;
    int isMax;
    const char* number;
  };
  // A start in the future gives negative steps: the bubble is hidden, its number is the formula's.
  for (const Case& c : {Case{"one minute", 10, 9940, 1, 0, "5"}, Case{"full storage", 10, 9700, 1, 1, "10"},
                        Case{"future start", 10, 10100, 0, 0, "-8"}, Case{"no step length", 0, 9000, 0, 1, "0"}}) {
    // Set before the item is made, since its first refresh already computes the steps.
    config::ParameterTable::BuildProduceTimes = c.stepLength;
    Row(1, 7);
    Record(1, c.start, 4);
    auto item = Item<SLBHudBuidlingRes>("Unit_Hud_Building", 1);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->_hasPrompt->SelectedIndex(), c.hasPrompt) << c.what;
    EXPECT_EQ(item->_isMax->SelectedIndex(), c.isMax) << c.what;
    EXPECT_EQ(item->_bubbleNum->Text(), c.number) << c.what;
    EXPECT_EQ(item->_state->SelectedIndex(), 2) << c.what;
    EXPECT_EQ(item->_buildName->Text(), "B1 Lv.4") << c.what;
    EXPECT_FALSE(item->_rewardTip->Visible()) << c.what;
    EXPECT_EQ(item->_num->SelectedIndex(), 1) << c.what;
  }
}

TEST_F(HomeHudTest, AHudReadsTheBuildingRecordOfTheRulesNowThoughItWasNotRedrawn) {
  // The home rules' records are replaced (a push) without the HUD being redrawn: its level and
  // production time read the new record (AddressSanitizer shows a read of the freed one).
  Row(1, 7);
  Record(1, 9940, 4);
  auto item = Item<SLBHudBuidlingRes>("Unit_Hud_Building", 1);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetLevel(), 4);
  rules_->records.clear();
  Record(1, 9940, 6);
  EXPECT_EQ(item->GetLevel(), 6);
  rules_->records.clear();
  // Without a record the level is 0 and the building counts as locked. Both answers are worked out
  // at the call, without a Refresh in between.
  EXPECT_EQ(item->GetLevel(), 0);
  EXPECT_TRUE(item->CheckIsLock());
}

// No Record call here, so building 1 is locked. State 0 is locked, 1 is locked but ready to
// unlock, and 2, seen in the production test, is unlocked.
TEST_F(HomeHudTest, LockedBuildingsShowTheUnlockStateAndDoNotTick) {
  Row(1, 7);
  auto item = Item<SLBHudBuidlingRes>("Unit_Hud_Building", 1);
  EXPECT_TRUE(item->isLock);
  EXPECT_EQ(item->_state->SelectedIndex(), 0);
  EXPECT_EQ(item->_hasPrompt->SelectedIndex(), 0);
  rules_->canUnlock = true;
  rules_->canLevelUp = true;
  // The item does not notice the changed rule answers by itself; the refresh carries them into the
  // controllers.
  item->Refresh();
  EXPECT_EQ(item->_state->SelectedIndex(), 1);
  EXPECT_EQ(item->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(item->_canLvUp->SelectedIndex(), 0);  // never on a locked building
  item->Update();
  EXPECT_EQ(item->ticks, 0);
  // The click is delivered, yet a locked building must not send a collect request, so the log
  // stays empty.
  EXPECT_TRUE(item->_promptBubble->FireClick());
  EXPECT_TRUE(rules_->log.empty());
}

// Two buildings make item 7 and one reward push names it. Each must find the entry for itself: if
// the first building used the award up, the second would show no tip.
TEST_F(HomeHudTest, BothBuildingsOfOneProductShowTheAwardTip) {
  Row(1, 7);
  Row(2, 7);
  Record(1, 9940);
  Record(2, 9940);
  auto a = Item<SLBHudBuidlingRes>("Unit_Hud_Building", 1);
  auto b = Item<SLBHudBuidlingRes>("Unit_Hud_Building", 2);
  std::vector<std::int32_t> awarded;
  // The callback receives the base type. The cast down holds because both items derive from
  // SLBHUDItem.
  auto onAward = [&](SLBHUDBaseItem* item) { awarded.push_back(static_cast<SLBHUDItem*>(item)->ID()); };
  a->SetAwardCallback(onAward);
  b->SetAwardCallback(onAward);
  bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowBuilding", "infoList": [{"ItemID": 7, "Num": 30}]})");
  // Both updates run before the loop steps a frame, because an award counts only in the frame of
  // its push.
  a->Update();
  b->Update();
  EXPECT_EQ(awarded, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(a->_rewardTip->Visible());
  EXPECT_TRUE(b->_rewardTip->Visible());
  EXPECT_EQ(static_cast<platform::GTextField*>(a->_rewardTip->GetChild("num"))->Text(), "30");
  EXPECT_EQ(a->_showTip->PlayCount(), 1);

  // Another reward kind, or another item, gives no tip.
  bed_.Loop().StepFrames(2);
  bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowBattleEnd", "infoList": [{"ItemID": 7, "Num": 30}]})");
  a->Update();
  bed_.Loop().StepFrames(2);
  bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowBuilding", "infoList": [{"ItemID": 8, "Num": 30}]})");
  a->Update();
  // Still the two awards from the first push: a battle reward of item 7 fails on its kind, and a
  // building reward of item 8 fails on its item.
  EXPECT_EQ(awarded.size(), 2u);
}

// One tap on the bubble has three effects: the collect request, a subscription request, and a mark
// stored for today. The mark is set to 0 first, as a 1 left in the store would hide whether this
// tap wrote it.
TEST_F(HomeHudTest, ACollectAsksTheSubscriptionStoresTodaysMarkAndSendsTheRequest) {
  Row(1, 7);
  Record(1, 9940);
  auto item = Item<SLBHudBuidlingRes>("Unit_Hud_Building", 1);
  const std::string key = config::ClientParameterTable::SubMessageKey_1;
  player::UserLocalStorageHelper::SetInt(key, 0, core::DataValidityType::Today);  // other tests share the store
  item->_promptBubble->FireClick();
  EXPECT_EQ(rules_->log, std::vector<std::string>{"collect 1"});
  EXPECT_EQ(sdk_->asked.size(), 1u);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(key, 0), 1);
}

// Both buildings have an empty slot and so a red dot, but only row 4 carries the HeroFriend
// system. Building 5 shows that the dot alone does not bring up the help button.
TEST_F(HomeHudTest, TheHelpButtonFollowsTheRedDotOnlyOnTheFriendBuilding) {
  Row(4).SystemID = config::SystemUnlockID::HeroFriend;
  Row(5);
  Record(4, 0);
  Record(5, 0);
  rules_->emptySlot = {{4, true}, {5, true}};
  auto helper = Item<SLBHudBuildingFriend>("Unit_Hud_Friend", 4);
  auto other = Item<SLBHudBuildingFriend>("Unit_Hud_Friend", 5);
  EXPECT_EQ(helper->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(helper->_showhelp->SelectedIndex(), 1);
  EXPECT_EQ(other->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(other->_showhelp->SelectedIndex(), 0);
  helper->_fin->FireClick();
  EXPECT_EQ(rules_->log, std::vector<std::string>{"help"});
}

// The work controller is 0 for a locked building or one that is not the research building, and
// otherwise the research state plus one, so states 0, 1, 2 select 1, 2, 3.
TEST_F(HomeHudTest, TheResearchBuildingShowsItsResearchState) {
  Row(3);
  Row(6);
  auto tech = Item<SLBHUDBuildingTech>("Unit_Hud_Tech", 3);
  EXPECT_EQ(tech->_work->SelectedIndex(), 0);  // locked
  Record(6, 0);
  auto notTech = Item<SLBHUDBuildingTech>("Unit_Hud_Tech", 6);
  // Building 6 is unlocked and the research state is 0, so a research building would show 1 here;
  // the 0 comes from its id not being TechBuildingId.
  EXPECT_EQ(notTech->_work->SelectedIndex(), 0);
  // The record unlocks the item made earlier; the refreshes in the loop pick it up without a new
  // item.
  Record(3, 0);
  for (int state : {0, 1, 2}) {
    rules_->researchState = state;
    tech->Refresh();
    EXPECT_EQ(tech->_work->SelectedIndex(), state + 1) << state;
  }
  ASSERT_TRUE(tech->_working);
}

}  // namespace home_hud_test
}  // namespace camp
