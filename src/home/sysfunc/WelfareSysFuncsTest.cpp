/*
 * Drives the welfare entries through EntryTestBed. A test first replaces what the handlers read,
 * with lambdas set in HomeServices, RedDotSources and UnlockServices or with CSV text loaded into
 * a config table, then fetches the handler by its entry id. Most of those lambdas capture a local
 * by reference, so changing the local changes what the handler reads next. Frames are then stepped
 * until the lock, the dot, the button name or the opened screen shows the result; a few checks
 * call the handler's methods directly instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/BattlePassTable.h"
#include "config/BuildingTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemUnlockTable.h"
#include "home/HomeServices.h"
#include "home/sysfunc/WelfareSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "item/RedDotHelper.h"
#include "net/ServerTimeHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"

namespace home {
namespace {

using config::SystemUnlockID;

TEST(EntryRegistryTest, EveryEntryIdGetsOneInstanceOfItsClassWithItsTablesLoadedFirst) {
  EntryTestBed bed;
  // The checks are plain function pointers, which works because the lambdas in the table capture
  // nothing.
  struct Case {
    SystemUnlockID id;
    bool (*tablesLoaded)();
    bool (*isClass)(unlock::DefaultSysFunc*);
  };
  const std::vector<Case> cases = {
      {SystemUnlockID::PopGift, [] { return true; },
       [](unlock::DefaultSysFunc* h) { return dynamic_cast<PopGiftSysFunc*>(h) != nullptr; }},
      {SystemUnlockID::KiloRaked, [] { return config::BattlePassTable::Instance().IsLoaded(); },
       [](unlock::DefaultSysFunc* h) { return dynamic_cast<KiloRakedSysFunc*>(h) != nullptr; }},
      {SystemUnlockID::BuildingPassCard, [] { return config::PayStoreTable::Instance().IsLoaded(); },
       [](unlock::DefaultSysFunc* h) { return dynamic_cast<BuildingPassCardSysFunc*>(h) != nullptr; }},
  };
  // Handler comes before Loaded: the class and the identity of the instance are tested on the bare
  // look-up, the tables only once the load has run. PopGift's table check is a constant true, so
  // its row tests the class and the instance alone.
  for (const Case& c : cases) {
    auto first = bed.Handler(c.id);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(c.isClass(first.get()));
    EXPECT_EQ(bed.Handler(c.id), first) << "a second look-up gives the same handler";
    auto loaded = bed.Loaded(c.id);
    ASSERT_NE(loaded, nullptr) << static_cast<int>(c.id);
    EXPECT_TRUE(c.tablesLoaded()) << "tables before the first dot: " << static_cast<int>(c.id);
  }
  // One handler per key in the per-frame list.
  int gifts = 0;
  // The loop above looked PopGift up three times, so a handler created per look-up would raise the
  // count above 1. Config() is tested first because a listed handler may have no row.
  for (const auto& h : unlock::SysFuncHelper::List()) gifts += h->Config() && h->Config()->Name == "PopGift" ? 1 : 0;
  EXPECT_EQ(gifts, 1);
}

// A button that keeps the names it is given.
class NameRecordingButton : public unlock::ISystemFuncBtn {
 public:
  void Refresh() override {}
  void SetRedDot(bool) override {}
  void SetSpcRedDot(bool) override {}
  // Names are kept in call order: front() is the first name shown and back() the latest.
  void SetName(const std::string& name) override { names.push_back(name); }
  void FireAction() override {}
  void Update() override {}
  std::vector<std::string> names;
};

TEST(PopGiftSysFuncTest, TheButtonCountsDownToTheFirstEndingGiftAndLocksWithTheLastGift) {
  EntryTestBed bed;
  // 0 means that no gift is running; any other value is the server time at which the first gift
  // ends.
  std::int64_t minTime = 0;
  bool changed = false;
  HomeServices::Get().gifts.giftMinTime = [&] { return minTime; };
  HomeServices::Get().gifts.changed = [&] { return changed; };
  auto gift = bed.Loaded<PopGiftSysFunc>(SystemUnlockID::PopGift);
  ASSERT_NE(gift, nullptr);
  EXPECT_FALSE(gift->IsUnlock()) << "no gift: locked";

  // Gifts ending in 90 s and 3600 s: the first one names the button.
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  minTime = now + 90;
  changed = true;
  ASSERT_TRUE(bed.StepUntil([&] { return gift->IsUnlock(); })) << "a gift push relocks in its frame";
  changed = false;
  EXPECT_EQ(gift->_endTime, now + 90);
  // The clock is read a second time here, so the rest is 90, or 89 if a second has turned since
  // now was taken.
  const std::int64_t left = gift->_endTime - net::ServerTimeHelper::unixTime();
  EXPECT_EQ(PopGiftSysFunc::FormatRemaining(left), left == 90 ? "00:01:30" : "00:01:29");
  // The bound button is renamed every frame, counting down with the server clock.
  auto button = std::make_shared<NameRecordingButton>();
  gift->BindButton(button);
  ASSERT_TRUE(bed.StepUntil([&] { return !button->names.empty(); }));
  const std::string first = button->names.front();
  EXPECT_TRUE(first == "00:01:30" || first == "00:01:29") << first;
  // Comparing the strings compares the times, because every field is padded to two digits:
  // "00:01:29" sorts before "00:01:30".
  ASSERT_TRUE(bed.StepUntil([&] { return button->names.back() < first; })) << "counts down";

  // The last gift sold out: locked in that frame, by the every-frame recheck alone.
  minTime = 0;
  EXPECT_FALSE(bed.UnlockedAfterFrame(*gift));
}

TEST(PopGiftSysFuncTest, TheTimeLeftKeepsItsHoursPastADay) {
  struct Case {
    std::int64_t seconds;
    const char* shown;
  };
  // 86399 is the last second below a day. 100 * 3600 + 61 is 100 hours, 1 minute and 1 second, so
  // the hours field grows to three digits. A gift already past its end, here by 5 seconds, shows
  // zero and no minus sign.
  const std::vector<Case> cases = {
      {90, "00:01:30"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {25 * 3600, "25:00:00"}, {100 * 3600 + 61, "100:01:01"},
      {-5, "00:00:00"}};
  EntryTestBed bed;  // the client parameters of the packed tables
  for (const Case& c : cases) EXPECT_EQ(PopGiftSysFunc::FormatRemaining(c.seconds), c.shown) << c.seconds;
}

TEST(KiloRakedSysFuncTest, LockedFromSeason2AndOnceTheLastRowIsClaimed) {
  EntryTestBed bed;
  // A thousand-draw pass of three rows (type 4) and another pass.
  player::LoadCsvText(config::BattlePassTable::Instance(),
                      "ID,Type,Index,Value\nint32,BattlePassType,int32,int32\nid,type,index,value\n,,,\n"
                      "9,1,1,10\n40,4,1,100\n40,4,2,200\n40,4,3,300\n");
  std::map<std::int32_t, std::int32_t> states;  // index -> reward state
  // Only the row index picks the answer. A row missing from the map reads as 0, neither claimed
  // (1) nor waiting (2), so an empty map leaves all three rows unclaimed.
  item::RedDotSources::Get().passRewardState = [&](std::int32_t, std::int32_t index, std::int32_t, std::int32_t) {
    return states[index];
  };
  auto draws = bed.Loaded(SystemUnlockID::KiloRaked);
  ASSERT_NE(draws, nullptr);
  struct Case {
    std::int32_t season;
    std::map<std::int32_t, std::int32_t> states;
    bool unlocked;
  };
  const std::vector<Case> cases = {
      {1, {}, true},
      {1, {{1, 1}, {2, 2}}, true},   // earlier rewards claimed or waiting
      {1, {{1, 1}, {3, 2}}, false},  // the last row claimed, an earlier one still waiting
      {2, {}, false},                // season 2: never
      {2, {{1, 1}}, false},
  };
  // The season reaches the handler through a pushed player message, the reward states through the
  // lambda. The map is replaced whole, so no state carries over from the case before, and
  // CheckUnlock is called directly, without waiting for a frame.
  for (const Case& c : cases) {
    bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12, "seasonID": )" +
                                     std::to_string(c.season) + "}}");
    states = c.states;
    EXPECT_EQ(draws->CheckUnlock(), c.unlocked) << c.season;
  }
  // Without a thousand-draw pass there is nothing to wait for: locked.
  player::LoadCsvText(config::BattlePassTable::Instance(),
                      "ID,Type,Index,Value\nint32,BattlePassType,int32,int32\nid,type,index,value\n,,,\n9,1,1,10\n");
  // The last case left the player in season 2, which locks the entry by itself. Back in season 1,
  // only the absent pass can lock it.
  bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12, "seasonID": 1}})");
  EXPECT_FALSE(draws->CheckUnlock());
}

TEST(BuildingTimeRewardSysFuncTest, TheRowGatesTheLoadAndTheResearchBuildingTheLock) {
  EntryTestBed bed;
  player::LoadCsvText(config::BuildingTable::Instance(), "ID,Type\nint32,BuildingType\nid,type\n,\n1,1\n5,3\n");
  // The row of type 3 makes 5 the research building's id. The hasRecord lambda below answers true
  // for that id alone, so the entry unlocks only if it asks for this building.
  ASSERT_EQ(config::BuildingTable::Instance().TechBuildingId, 5);
  bool hasTech = true;
  bool fullBox = true;
  HomeServices::Get().buildings.hasRecord = [&](std::int32_t id) { return hasTech && id == 5; };
  HomeServices::Get().buildingBox.hadFullTime = [&] { return fullBox; };
  auto reward = bed.Handler(SystemUnlockID::BuildingTimeReward);
  ASSERT_NE(reward, nullptr);
  // Its row asks for chapter 1: unconfigured and locked even with the research building.
  bed.StepFrames(30);
  EXPECT_FALSE(reward->IsConfigLoaded());
  EXPECT_FALSE(reward->IsUnlock());

  // Chapter 1 passed: the load runs at the chapter change, then the building decides.
  HomeTestBed::lastSection = 1;
  // The change flag is up for exactly one frame, like a real chapter change. The load started in
  // that frame may need more frames to finish, hence the StepUntil after it.
  bool chapter = true;
  unlock::UnlockServices::Get().chapterChanged = [&] { return chapter; };
  bed.StepFrames(1);
  chapter = false;
  ASSERT_TRUE(bed.StepUntil([&] { return reward->IsConfigLoaded() && reward->IsUnlock(); }));
  EXPECT_TRUE(reward->RDValueSelf) << "the product box is full";
  // From here only the building record changes: chapter and tables stay as they are, so the lock
  // has to follow the record both ways.
  hasTech = false;
  EXPECT_FALSE(bed.UnlockedAfterFrame(*reward));
  hasTech = true;
  EXPECT_TRUE(bed.UnlockedAfterFrame(*reward));

  // The tap opens the training screen on its Building page.
  EXPECT_TRUE(bed.Tap(reward));
  ASSERT_TRUE(bed.StepUntil([] { return !EntryTestScreen::assigned.empty(); }));
  // The 1 is ShowTypeBuilding, handed to the screen as its argument.
  EXPECT_EQ(EntryTestScreen::assigned.back(), (std::pair<std::string, std::int64_t>{"TrainingDialog", 1}));
}

TEST(BuildingPassCardSysFuncTest, TheTapOpensThePassOnTheBuildingPass) {
  EntryTestBed bed;
  // Keeps each pass type the dot asks about, to show that it looks at the building pass and not at
  // another one.
  std::vector<std::int32_t> asked;
  HomeServices::Get().passes.hadFreeItem = [&](std::int32_t type) {
    asked.push_back(type);
    return true;
  };
  auto pass = bed.Loaded(SystemUnlockID::BuildingPassCard);
  ASSERT_NE(pass, nullptr);
  ASSERT_TRUE(pass->IsUnlock());
  EXPECT_TRUE(pass->RDValueSelf);
  // back() on an empty vector is undefined, so the test stops here if the dot never asked.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), 5);
  EXPECT_TRUE(bed.Tap(pass));
  ASSERT_TRUE(bed.StepUntil([] { return !EntryTestScreen::assigned.empty(); }));
  // The screen gets the same pass type, 5, that the dot asked about.
  EXPECT_EQ(EntryTestScreen::assigned.back(), (std::pair<std::string, std::int64_t>{"BattlePassComponent", 5}));
}

}  // namespace
}  // namespace home
