/*
 * Checks how the camp's data nodes take in server messages: what merges, what is replaced, how a
 * snapshot (isInit true) differs from an update, and which dialogs or callbacks a change sets off.
 * The fixture logs a player in first, so a test starts with the login snapshot's records in place.
 * Tests then feed JSON through the bed, or a message object straight into a node, and read the
 * nodes back through the agent. Time rules are checked by setting the clock and calling a node's
 * Update by hand. Dialogs open asynchronously, so tests step the loop until one appears, or settle
 * it to show that none does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "camp/buildings/SlgBBeastTrainingData.h"
#include "camp/buildings/SlgBBuffData.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBFactoryData.h"
#include "camp/buildings/SlgBHospitalData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBMainCityData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgCampSkinData.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "player/PopulationPopups.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "unlock/UnlockServices.h"

namespace camp {
namespace {

// Builds one camp record as JSON, to be joined with commas into a message's list. Start and end
// times default to 0, which is a camp that is not levelling up.
std::string Camp(std::int32_t id, std::int32_t level, std::int32_t start = 0, std::int32_t end = 0, std::int32_t attr = 0) {
  return "{\"CampId\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) +
         ", \"StartTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
         ", \"Skin\": 0, \"OpenCampAttr\": " + std::to_string(attr) + "}";
}

// Holds a logged-in test bed per test. Records pushed by a test add to those of the login, so
// expected sizes and orders include the login's camps 10101 and 10201.
class CampNodesTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }
  core::GameAgent& A() { return bed_.Agent(); }
  template <class T>
  T& N() {
    return A().Get<T>();
  }
  // Sends camp records as one message. With init true they arrive as a snapshot, with false as an
  // update, and only the latter may raise tips.
  void Camps(bool init, const std::string& list) {
    bed_.Push("CampNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infos\": [" + list + "]}");
  }

  CampTestBed bed_;
};

// The counts here come from the bed's login data alone. Other tests build on them, such as the
// score of 100 and the two camps, so a change to that data reaches further than this test.
TEST_F(CampNodesTest, TheLoginSnapshotFillsTheLevelsQueuesCityAndHouses) {
  const auto& levels = N<SlgBLevelData>();
  ASSERT_EQ(levels.CampInfosList().size(), 2u);
  EXPECT_EQ(levels.CampInfosList()[0]->CampId, 10101);
  EXPECT_EQ(levels.CampInfosList()[1]->CampId, 10201);
  EXPECT_EQ(levels.Find(10201)->EndTime, 200);
  EXPECT_EQ(N<SlgBBuilderInfoData>().CampBuilderInfos.size(), 3u);
  EXPECT_EQ(N<SlgBBuilderInfoData>().CampWaitInfos.size(), 2u);
  ASSERT_TRUE(N<SlgBMainCityData>().CampCityInfo);
  EXPECT_EQ(N<SlgBMainCityData>().CampCityInfo->People, 40);
  EXPECT_EQ(N<SlgBCityHouseData>().CampCityHouseInfos.size(), 1u);
  EXPECT_EQ(N<SlgBSumData>().totalScore, 100);
  // The snapshot raised nothing.
  EXPECT_TRUE(CampTestUpgradeTip::opened.empty());
}

TEST_F(CampNodesTest, ALevelRiseInAnUpdateOpensTheLevelUpTipOnceASnapshotNever) {
  Camps(true, Camp(12, 3));
  // Level 3 to 4 is the same rise that opens the tip below; only the init flag differs.
  Camps(true, Camp(12, 4));  // a snapshot with the same change
  bed_.Loop().Settle();
  EXPECT_TRUE(CampTestUpgradeTip::opened.empty());
  // Puts the camp back to level 3, so that the update which follows is a rise again.
  Camps(true, Camp(12, 3));
  // Written out in full because the Camp helper has no AutoComplete field.
  bed_.Push("CampNotify",
            "{\"isInit\": false, \"infos\": [{\"CampId\": 12, \"Level\": 4, \"StartTime\": 0, "
            "\"EndTime\": 0, \"Skin\": 0, \"OpenCampAttr\": 0, \"AutoComplete\": true}]}");
  // The tip opens some frames after the message, so the loop is stepped until it has recorded its
  // camp id.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !CampTestUpgradeTip::opened.empty(); }));
  EXPECT_EQ(CampTestUpgradeTip::opened, (std::vector<std::int32_t>{12}));
  EXPECT_TRUE(N<SlgBLevelData>().IsAutoComplete);
  // The same level again, and a drop, open nothing more.
  Camps(false, Camp(12, 4));
  // Level 4 to 2: a change of level alone is not enough, it has to go up.
  Camps(false, Camp(12, 2));
  bed_.Loop().Settle();
  EXPECT_EQ(CampTestUpgradeTip::opened.size(), 1u);
}

// Covers three rules of an update: a known camp is changed in place, a new one goes to the end,
// and the pending attribute action is used up by its first run.
TEST_F(CampNodesTest, UpdatesMergeByCampIdKeepFirstAddedOrderAndRunTheAttributeActionOnce) {
  int ran = 0;
  N<SlgBLevelData>().ActiveVfxOn = [&] { ++ran; };
  // Camp 10301 is new and listed first, while 10101 is known from the login and now carries
  // attribute 1, which sets off the action.
  Camps(false, Camp(10301, 1) + "," + Camp(10101, 2, 0, 0, 1));
  EXPECT_EQ(ran, 1);
  // The slot is emptied after the run, so the same attribute sent again finds nothing to call and
  // the count stays at 1.
  EXPECT_FALSE(N<SlgBLevelData>().ActiveVfxOn);
  Camps(false, Camp(10101, 2, 0, 0, 1));
  EXPECT_EQ(ran, 1);
  std::vector<std::int32_t> order;
  for (const auto* info : N<SlgBLevelData>().CampInfosList()) order.push_back(info->CampId);
  // 10301 comes last although its message named it before 10101: position follows the first
  // arrival, not the order within a message.
  EXPECT_EQ(order, (std::vector<std::int32_t>{10101, 10201, 10301}));
}

TEST_F(CampNodesTest, TheBeastCarAtItsFirstLevelStartsTheBattleGuide) {
  std::vector<std::int32_t> guides;
  unlock::UnlockServices::Get().setGuideGroup = [&](std::int32_t id) { guides.push_back(id); };
  // Level 1 of camp 10901 asks for guide group 3002. Level 2 of the same camp follows and must add
  // no second entry.
  Camps(false, Camp(10901, 1));
  Camps(false, Camp(10901, 2));
  EXPECT_EQ(guides, (std::vector<std::int32_t>{3002}));
}

// Follows EndTimeFlag through its life: it takes the end time when a message arrives, turns to -1
// once that time has passed, and is set anew by the next message. The -1 is what keeps later
// passes from marking the record again.
TEST_F(CampNodesTest, TheLevelUpWatchMarksARecordOnceWhenItsTimeRunsOut) {
  auto& levels = N<SlgBLevelData>();
  // The clock is set before the message so that the span from 100 to 200 is already running when
  // the record arrives.
  bed_.SetNow(150);
  bed_.Deliver("CampNotify", "{\"isInit\": false, \"infos\": [" + Camp(10201, 1, 100, 200) + "]}");
  const pbproto::CampInfo* info = levels.Find(10201);
  EXPECT_EQ(info->EndTimeFlag, 200);
  // Clears the mark left by the message itself; otherwise the check after Update could not tell
  // who set it.
  levels.ClearDirty();
  levels.Update();
  EXPECT_FALSE(levels.IsDirty());  // still running at 150
  // One second past the end of 200, so this pass is the one that has to mark the record.
  bed_.SetNow(201);
  levels.Update();
  EXPECT_EQ(info->EndTimeFlag, -1);
  EXPECT_TRUE(info->IsDirty());
  // The record's mark also shows on the node, and the node's ClearDirty below clears both.
  EXPECT_TRUE(levels.IsDirty());
  levels.ClearDirty();
  EXPECT_FALSE(info->IsDirty());
  levels.Update();  // marked once only
  EXPECT_FALSE(info->IsDirty());
  EXPECT_FALSE(levels.IsDirty());
  // A record that is not levelling up is never marked.
  EXPECT_FALSE(levels.Find(10101)->IsDirty());
  // Its end time is 0, so the flag stays 0 rather than turning to -1, although 0 lies before the
  // clock.
  EXPECT_EQ(levels.Find(10101)->EndTimeFlag, 0);
  // The next message re-arms the watch.
  Camps(false, Camp(10201, 1, 300, 400));
  // Looked up afresh after the message instead of reading the earlier pointer.
  EXPECT_EQ(levels.Find(10201)->EndTimeFlag, 400);
}

// Starts from the login's score of 100. A rise to 120 in an update opens the tip with 100 as the
// old score; a drop to 110 and a snapshot rise to 500 leave it alone.
TEST_F(CampNodesTest, AScoreRiseShowsTheRatingTipADropOrASnapshotNothing) {
  bed_.Push("CampScoreUpdateNotify", R"({"isInit": false, "totalScore": 120, "totalLearnScore": 1, "totalBuildScore": 2,
                                         "historyMaxCoachScore": 77})");
  EXPECT_EQ(N<SlgBSumData>().HistoryMaxCoachPower, 77);
  std::shared_ptr<player::TownRatingTipDialog> tip;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    tip =
        std::dynamic_pointer_cast<player::TownRatingTipDialog>(ui::UIDialogManager::Instance().GetDialog("TownRatingTipDialog"));
    // Waits for the old score as well as the dialog, since the dialog can be found before it has
    // been given its values.
    return tip && tip->_before == 100;
  }));
  EXPECT_TRUE(tip->_isUp);
  // A marker no real score would leave: if the tip were shown again, its old score would overwrite
  // the -1.
  tip->_before = -1;
  bed_.Push("CampScoreUpdateNotify", R"({"isInit": false, "totalScore": 110, "totalLearnScore": 1, "totalBuildScore": 2})");
  bed_.Push("CampScoreUpdateNotify", R"({"isInit": true, "totalScore": 500, "totalLearnScore": 1, "totalBuildScore": 2})");
  bed_.Loop().Settle();
  EXPECT_EQ(tip->_before, -1);
  // The snapshot still stores its score; it is only the tip that is held back.
  EXPECT_EQ(N<SlgBSumData>().totalScore, 500);
  // The last messages leave the field out, so the 77 stored earlier does not survive them.
  EXPECT_EQ(N<SlgBSumData>().HistoryMaxCoachPower, 0);  // absent: 0
}

TEST_F(CampNodesTest, OpeningRecordsAreKeptFlaggedAndLogged) {
  // Has to exist before the pushes, as the lines under test are written while the messages are
  // handled.
  core::LogCapture log;
  bed_.Push("SlgOpenInfoNotify", R"({"OpenTimestamp": 2000})");
  EXPECT_EQ(N<SlgBSumData>().GetSlgOpenTime(), 2000);
  EXPECT_TRUE(log.Contains("[SlgOpen] Result:"));
  // The opening time of 2000 lies ahead of the bed's clock, hence True.
  EXPECT_TRUE(log.Contains("Time 2000  BiggerThenNow True"));
  bed_.Push("SlgUnlockNotify", R"({"IsAllClose": true, "IsWorldClose": false})");
  EXPECT_TRUE(N<SlgBSumData>().IsSlgTmpClose());
  // The two closings are kept apart: closing everything does not set the world's own flag.
  EXPECT_FALSE(N<SlgBSumData>().IsSlgWorldTmpClose());
  EXPECT_TRUE(log.Contains("[SlgOpen] Unlock True  World:False"));
}

// Checks the soldier lists by level, then the selection the player makes from the injured. A count
// of 0 in a message means that the level has no soldiers, and such a level is not kept.
TEST_F(CampNodesTest, HospitalMergesDropsEmptyLevelsSortsAndKeepsTheSelection) {
  bed_.Push("CampHospitalNotify", R"({"isInit": true, "Soldier": [{"Lv": 3, "Count": 5}, {"Lv": 1, "Count": 2}],
      "HealingSoldier": [{"Lv": 2, "Count": 4}, {"Lv": 4, "Count": 0}], "StartTime": 10, "LastHealTime": 11,
      "EndTime": 12, "SpeedUpSecond": 13})");
  auto& h = N<SlgBHospitalData>();
  ASSERT_EQ(h.SoldiersInjured().size(), 2u);
  // Level 3 was sent before level 1, so finding 1 in front shows the list is sorted by level.
  EXPECT_EQ(h.SoldiersInjured()[0].Lv, 1);
  // Level 4 came with count 0 and is left out, leaving level 2 alone.
  EXPECT_EQ(h.SoldiersHealing().size(), 1u);
  EXPECT_EQ(h.GetEndTime(), 12);
  EXPECT_EQ(h.GetLastGetTime(), 11);
  bed_.Push("CampHospitalNotify", R"({"isInit": false, "Soldier": [{"Lv": 3, "Count": 0}, {"Lv": 2, "Count": 7}],
      "StartTime": 0, "LastHealTime": 0, "EndTime": 0, "SpeedUpSecond": 0})");
  std::vector<std::int32_t> lvs;
  for (const auto& s : h.SoldiersInjured()) lvs.push_back(s.Lv);
  // The update removes level 3 with its count of 0 and adds level 2, while level 1, which it does
  // not mention, stays.
  EXPECT_EQ(lvs, (std::vector<std::int32_t>{1, 2}));
  // The update names no healing soldiers, and unlike the injured the earlier ones are not carried
  // over.
  EXPECT_TRUE(h.SoldiersHealing().empty());

  h.ReduceSelectNum(1, 1);  // no entry: nothing
  EXPECT_TRUE(h.SoldierSelect().empty());
  h.SetSelectNum(2, 3);
  h.ReduceSelectNum(2, 1);
  EXPECT_EQ(h.GetSelectNum(2), 2);
  h.SelectAll();
  // Selecting all takes the full injured counts, 2 of level 1 and 7 of level 2, in place of the 2
  // picked before.
  EXPECT_EQ(h.GetSelectNum(), 9);
  h.ResetSelect();
  EXPECT_EQ(h.GetSelectNum(), 0);
  // The reset sets the numbers to 0 but keeps an entry for both levels.
  EXPECT_EQ(h.SoldierSelect().size(), 2u);
}

// One update that deletes, changes and adds. Part "a" goes, "b" gets its new owner in its old
// place, and "c" is appended, in the map and the list alike.
TEST_F(CampNodesTest, PartsInTheDeleteListLeaveBothCollections) {
  bed_.Push("AccessoryNotify", R"({"isInit": true, "infoList": [
      {"AccessoryUid": "a", "AccessoryID": 1, "Owner": 0}, {"AccessoryUid": "b", "AccessoryID": 2, "Owner": 0}]})");
  bed_.Push("AccessoryNotify", R"({"isInit": false, "delList": ["a"],
      "infoList": [{"AccessoryUid": "b", "AccessoryID": 2, "Owner": 9}, {"AccessoryUid": "c", "AccessoryID": 3, "Owner": 0}]})");
  const auto& parts = N<SlgBPartData>();
  EXPECT_FALSE(parts.AccessoryInfoMaps.contains("a"));
  EXPECT_EQ(parts.AccessoryInfoMaps.at("b").Owner, 9);
  ASSERT_EQ(parts.AccessoryInfoLst.size(), 2u);
  EXPECT_EQ(parts.AccessoryInfoLst[0].AccessoryUid, "b");
  EXPECT_EQ(parts.AccessoryInfoLst[1].AccessoryUid, "c");
}

// A sequence of part pushes against a plain model of the merge: the dictionary takes the
// last record of each uid, the list replaces the first record of its uid or appends, and
// the delete list leaves both. The steps cover an update before any snapshot, an update
// that grows the uid index well past its first size, a uid twice in one update, a
// snapshot that lists a uid twice, deletes with re-adds, and an update after a reset.
TEST_F(CampNodesTest, PartPushesKeepTheDictionaryAndListInStepWithAPlainMerge) {
  struct Step {
    bool init = false;
    bool reset = false;
    std::vector<std::pair<std::string, std::int32_t>> records;  // uid, owner
    std::vector<std::string> removed;
  };
  using Records = std::vector<std::pair<std::string, std::int32_t>>;
  const auto update = [](Records records, std::vector<std::string> removed = {}) {
    return Step{false, false, std::move(records), std::move(removed)};
  };
  // Also the first step, because the model starts empty and the node must too.
  const Step reset{false, true, {}, {}};
  Records many;
  // Forty new uids plus "x", which is already held: "x" has to change to owner 7 at its old place
  // in front, not move behind the new ones.
  for (int i = 0; i < 40; ++i) many.emplace_back("u" + std::to_string(i), i);
  many.emplace_back("x", 7);
  // The order matters, as each step works on what the earlier ones left. The snapshot listing "d"
  // twice gives the list d1, e2, d3; the next update changes only the first "d", giving d4, e2,
  // d3, f5; deleting "d" then removes both entries, and adding it again puts it behind "f".
  const std::vector<Step> steps = {
      reset,
      update({{"x", 1}, {"y", 2}}),
      update(many),
      update({{"u3", 30}, {"u3", 31}, {"new", 5}, {"new", 6}}),
      update({{"y", 9}}, {"x", "u0", "u39", "missing"}),
      update({{"x", 11}, {"u0", 12}}),
      Step{true, false, {{"d", 1}, {"e", 2}, {"d", 3}}, {}},
      update({{"d", 4}, {"f", 5}}),
      update({}, {"d"}),
      update({{"d", 8}}),
      reset,
      update({{"e", 1}}),
  };

  auto& node = N<SlgBPartData>();
  std::map<std::string, std::int32_t> model;
  std::vector<std::pair<std::string, std::int32_t>> modelList;
  // Node and model are compared after each step, so a failure names the step that first set them
  // apart.
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const Step& step = steps[n];
    if (step.reset) {
      node.OnReset();
      model.clear();
      modelList.clear();
    } else {
      pbproto::AccessoryNotify msg;
      msg.isInit = step.init;
      for (const auto& [uid, owner] : step.records) {
        pbproto::AccessoryInfo info;
        info.AccessoryUid = uid;
        info.AccessoryID = 1;
        info.Owner = owner;
        msg.infoList.push_back(info);
      }
      msg.delList = step.removed;
      // Handed straight to the node, with no JSON and no frames between the steps.
      node.OnPartNotify(msg);
      if (step.init) {
        model.clear();
        modelList.clear();
      }
      for (const auto& [uid, owner] : step.records) {
        // The map keeps the last record of a uid: "u3" sent with 30 and then 31 ends at 31.
        model[uid] = owner;
        auto it = std::find_if(modelList.begin(), modelList.end(), [&](const auto& e) { return e.first == uid; });
        // A snapshot appends even a uid it has already listed, so its duplicates stay in the list;
        // an update replaces the first match instead.
        if (it != modelList.end() && !step.init) {
          it->second = owner;
        } else {
          modelList.emplace_back(uid, owner);
        }
      }
      // Deletes come after the records, so a uid found in both would end up removed. An unknown
      // uid such as "missing" changes nothing.
      for (const std::string& uid : step.removed) {
        model.erase(uid);
        std::erase_if(modelList, [&](const auto& e) { return e.first == uid; });
      }
    }
    std::map<std::string, std::int32_t> held;
    for (const auto& [uid, info] : node.AccessoryInfoMaps) {
      // The key has to match the uid inside the record, which comparing owners alone would not
      // show.
      EXPECT_EQ(uid, info.AccessoryUid) << "step " << n;
      held[uid] = info.Owner;
    }
    EXPECT_EQ(held, model) << "step " << n;
    std::vector<std::pair<std::string, std::int32_t>> heldList;
    for (const auto& info : node.AccessoryInfoLst) heldList.emplace_back(info.AccessoryUid, info.Owner);
    // Compares order as well as content, so an entry that moved fails here even when the map is
    // right.
    EXPECT_EQ(heldList, modelList) << "step " << n;
  }
}

TEST_F(CampNodesTest, SkinSkillsAreAlwaysReplacedSkinsOnlyOnASnapshot) {
  bed_.Push("SlgSkinNotify", R"({"isInit": true,
      "skins": [{"SlgSkinUnitID": 1, "Skin": 5, "IsWear": true, "IsDefault": false, "Star": 1, "SlgSkinType": 1}],
      "skills": [{"SlgSkinUnitID": 1, "BuffId": 7}, {"SlgSkinUnitID": 1, "BuffId": 8}]})");
  bed_.Push("SlgSkinNotify", R"({"isInit": false,
      "skins": [{"SlgSkinUnitID": 1, "Skin": 6, "IsWear": false, "IsDefault": false, "Star": 1, "SlgSkinType": 1}],
      "skills": [{"SlgSkinUnitID": 1, "BuffId": 9}]})");
  const auto& c = N<SlgBCustomizationData>();
  // Skins 5 and 6 share SlgSkinUnitID 1 yet are both held, so that id alone does not identify a
  // skin.
  EXPECT_EQ(c.SkinInfos.size(), 2u);
  ASSERT_EQ(c.SkillInfos.size(), 1u);
  // The update's single skill, buff 9, takes the place of 7 and 8.
  EXPECT_EQ(c.SkillInfos[0].BuffId, 9);
}

TEST_F(CampNodesTest, FactoriesMapDispatchedHeroesToTheLaterFactory) {
  bed_.Push("CampFactoryNotify", R"({"isInit": true,
      "mainList": [{"CampId": 10301, "Worker": 2, "HeroList": [{"HeroUid": "h1", "SlotNo": 1, "Unlock": true},
                                                                {"HeroUid": "", "SlotNo": 2, "Unlock": true}]},
                   {"CampId": 10302, "Worker": 1, "HeroList": [{"HeroUid": "h1", "SlotNo": 1, "Unlock": true},
                                                                {"HeroUid": "h2", "SlotNo": 2, "Unlock": true}]}],
      "ChildList": [{"CampId": 10311, "OutputPerMinute": 6, "Efficient": 1.0, "LastReceiveTime": 5}]})");
  const auto& f = N<SlgBFactoryData>();
  EXPECT_EQ(f.heroUid2Build.size(), 2u);
  // Hero "h1" is listed by both factories and belongs to the later one. The empty uid of a free
  // slot gets no entry, which leaves "h1" and "h2".
  EXPECT_EQ(f.heroUid2Build.at("h1"), 10302);
  // The same message also feeds a second node, which holds the child list.
  EXPECT_EQ(N<SlgBFactorySubData>().CampFactoryChildInfos.size(), 1u);
}

TEST_F(CampNodesTest, FlagsTrackPlantedIdsAndTheLastPlantedSlotOfAnUpdate) {
  bed_.Push("CampFlagNotify", R"({"isInit": true, "flagList": [{"Id": 1, "Star": 1, "Active": true}],
      "slotList": [{"Id": 1, "FlagId": 1, "Unlock": true}, {"Id": 2, "FlagId": 0, "Unlock": true}]})");
  auto& gate = N<SlgBTownGateData>();
  // Slot 2 has FlagId 0, meaning no flag, and adds nothing to the set.
  EXPECT_EQ(gate.PlantHashSet, (std::set<std::int32_t>{1}));
  EXPECT_FALSE(gate.plantFlagCache);  // a snapshot does not report a planting
  EXPECT_TRUE(gate.IsInited());
  bed_.Push("CampFlagNotify", R"({"isInit": false, "flagList": [{"Id": 2, "Star": 0, "Active": true}],
      "slotList": [{"Id": 2, "FlagId": 2, "Unlock": true}, {"Id": 3, "FlagId": 4, "Unlock": false}]})");
  ASSERT_TRUE(gate.plantFlagCache);
  EXPECT_EQ(gate.plantFlagCache->Id, 2);
  // Flag 4 joins the set although its slot 3 is locked, while the cache above holds slot 2.
  EXPECT_EQ(gate.PlantHashSet, (std::set<std::int32_t>{1, 2, 4}));
  bed_.Push("CampRampartNotify", R"({"Hp": 50})");
  ASSERT_TRUE(gate.info);
  // The message carries only Hp, and the burn end time then reads as 0.
  EXPECT_EQ(gate.info->BurnEndTime(), 0u);
}

TEST_F(CampNodesTest, CampSkinsAreNeverDroppedAndACollectionCountsOnlyWhenComplete) {
  // Skins 1 and 2 belong to collection 50 and skin 3 to none. A pair such as "3,1.5" adds 1.5 to
  // attribute 3.
  player::LoadCsvText(config::CampSkinTable::Instance(),
                      "ID,CollectID,AdditionList\nint32,int32,list<double>\na,b,c\n,,\n"
                      "1,50,\"3,1.5\"\n2,50,\"3,2\"\n3,0,\n");
  player::LoadCsvText(config::CampSkinCollectTable::Instance(), "ID,AdditionList\nint32,list<double>\na,b\n,\n50,\"4,10\"\n");
  bed_.Push("CampSkinNotify",
            R"({"isInit": true, "skins": [{"CampSkinId": 1, "IsActive": true}, {"CampSkinId": 2, "IsActive": false}]})");
  auto& skins = N<SlgCampSkinData>();
  EXPECT_DOUBLE_EQ(skins.SlgCampSkinTotalAdditionDict[3], 1.5);
  // Skin 2 is not active yet, so collection 50 is incomplete and its attribute 4 is absent.
  EXPECT_FALSE(skins.SlgCampSkinTotalAdditionDict.contains(4));
  // Sent as a snapshot naming skin 2 alone; skin 1 has to survive it and stay active.
  bed_.Push("CampSkinNotify", R"({"isInit": true, "skins": [{"CampSkinId": 2, "IsActive": true}]})");
  EXPECT_EQ(skins.SlgCampSkinDatas.size(), 2u);
  EXPECT_TRUE(skins.SlgCampSkinActiveDict.at(1));
  // The totals are worked out anew rather than added to: 1.5 from skin 1 and 2 from skin 2 make
  // 3.5.
  EXPECT_DOUBLE_EQ(skins.SlgCampSkinTotalAdditionDict[3], 3.5);
  EXPECT_DOUBLE_EQ(skins.SlgCampSkinTotalAdditionDict[4], 10);
  // The tables are shared by the whole process, so the rows are taken out again before other tests
  // run.
  config::CampSkinTable::Instance().Unload();
  config::CampSkinCollectTable::Instance().Unload();
}

TEST_F(CampNodesTest, ExpiredBuffsLeaveAtTheNextPass) {
  // Times ahead of the server clock, so that the frames of the push keep both buffs.
  const std::int64_t t = core::GameTime::UnixTimeSeconds() + 1000;
  bed_.Push("SlgBuffNotify", "{\"isInit\": true, \"buffs\": [{\"BuffId\": 1, \"ExpireTime\": " + std::to_string(t + 1) +
                                 "}, {\"BuffId\": 2, \"ExpireTime\": " + std::to_string(t + 4000) + "}]}");
  auto& buffs = N<SlgBBuffData>();
  EXPECT_EQ(buffs.Buffs().size(), 2u);
  // Exactly the expiry second of buff 1, which is the last one in which it counts.
  bed_.SetNow(t + 1);
  buffs.ClearDirty();
  buffs.Update();
  EXPECT_EQ(buffs.Buffs().size(), 2u);  // still valid in its expiry second
  EXPECT_FALSE(buffs.IsDirty());
  // One second later buff 1 goes and the node is marked changed; buff 2 runs until t + 4000.
  bed_.SetNow(t + 2);
  buffs.Update();
  EXPECT_FALSE(buffs.Buffs().contains(1));
  EXPECT_TRUE(buffs.Buffs().contains(2));
  EXPECT_TRUE(buffs.IsDirty());
}

TEST_F(CampNodesTest, TrainerAndCollegeKeepTheirRecords) {
  // Gives the addition that the trainer's efficiency is checked with below.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 711, "additionID": 0, "value": 0.5}]})");
  bed_.Push("CampTrainerNotify", R"({"isInit": true, "info": {"SoldierList": [{"Lv": 1, "Count": 3}],
      "AllSoldierList": [{"Lv": 1, "Count": 3}, {"Lv": 2, "Count": 1}], "TrainingEfficient": 2.0}})");
  auto& t = N<SlgBBeastTrainingData>();
  // The message's 2.0 raised by the addition of 0.5: 2.0 * (1 + 0.5) = 3.0.
  EXPECT_DOUBLE_EQ(t.TrainingEfficient, 3.0);
  EXPECT_DOUBLE_EQ(t.RealTrainingCost, 0.0);  // absent: 0
  EXPECT_EQ(t.AllBeastInfos.size(), 2u);
  bed_.Push("CampTrainerTrainingNotify", R"({"TrainingSoldier": {"Lv": 1, "Count": 5}, "TrainedSoldier": {"Lv": 1, "Count": 0},
      "StartTime": 10, "EndTime": 20, "IsUp": true, "UpgradingSoldierLv": 2, "NextTrainPassedTime": 3,
      "IsHelped": true, "SpeedUpSecond": 4})");
  EXPECT_TRUE(t.IsUp);
  EXPECT_EQ(t.EndTime, 20);
  bed_.Push("CampAcademySkillNotify", R"({"isInit": true, "infoList": [{"Id": 7, "Level": 5}]})");
  bed_.Push("CampAcademySkillNotify", R"({"isInit": false, "infoList": [{"Id": 8, "Level": 1}]})");
  bed_.Push("CampAcademyNotify", R"({"isInit": true, "info": {"LearningSkillId": 8, "CompleteTime": 900}})");
  const auto& w = N<SlgBWarCollegeData>();
  EXPECT_EQ(w.TalentLevel(7), 5);
  // Skill 8 came in an update and joined skill 7 from the snapshot; skill 9 was never sent and
  // reads as level 0.
  EXPECT_EQ(w.TalentLevel(8), 1);
  EXPECT_EQ(w.TalentLevel(9), 0);
  EXPECT_EQ(w.learningEndTime, 900);
  bed_.Push("CampCoachListNotify", R"({"isInit": true, "info": [{"CampId": 501, "Index": 1, "Power": 10, "Stamina": 5,
      "Destruction": 1, "Burden": 100, "Speed": 2.0, "SoldierLimit": 50, "StaminaLimit": 10, "LastStaminaRecoverTime": 0,
      "CollectEfficient": 1.0}]})");
  bed_.Push("CampCoachNotify", R"({"info": {"CampId": 502, "Index": 2, "Power": 20, "Stamina": 5,
      "Destruction": 1, "Burden": 100, "Speed": 2.0, "SoldierLimit": 50, "StaminaLimit": 10, "LastStaminaRecoverTime": 0,
      "CollectEfficient": 1.0}})");
  EXPECT_EQ(N<SlgBCoachData>().Infos.size(), 2u);  // the single record is an update, not the whole list
}

// The reset before a game login empties every node that holds the account's records,
// whatever the server's snapshot would bring, so that another account starts clean.
TEST_F(CampNodesTest, TheLoginResetClearsEveryAccountRecord) {
  // These pushes give nodes something to lose, as an empty node would pass the checks below
  // without any reset.
  bed_.Push("CampHospitalNotify", R"({"isInit": true, "Soldier": [{"Lv": 1, "Count": 2}], "StartTime": 1,
      "LastHealTime": 1, "EndTime": 1, "SpeedUpSecond": 1})");
  bed_.Push("CampFlagNotify", R"({"isInit": true, "flagList": [{"Id": 1, "Star": 1, "Active": true}]})");
  // An expiry far ahead, so that it is the reset that empties the buffs and not the expiry pass.
  bed_.Push("SlgBuffNotify", R"({"isInit": true, "buffs": [{"BuffId": 1, "ExpireTime": 2000000000}]})");
  bed_.Push("CampAcademySkillNotify", R"({"isInit": true, "infoList": [{"Id": 7, "Level": 5}]})");
  // A static call that names no node, so the checks below show which ones it reaches.
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(N<SlgBLevelData>().CampInfos().empty());
  EXPECT_TRUE(N<SlgBBuilderInfoData>().CampBuilderInfos.empty());
  EXPECT_FALSE(N<SlgBMainCityData>().CampCityInfo);
  EXPECT_TRUE(N<SlgBCityHouseData>().CampCityHouseInfos.empty());
  EXPECT_TRUE(N<SlgBHospitalData>().SoldiersInjured().empty());
  EXPECT_TRUE(N<SlgBTownGateData>().Flags.empty());
  EXPECT_TRUE(N<SlgBBuffData>().Buffs().empty());
  EXPECT_EQ(N<SlgBWarCollegeData>().TalentLevel(7), 0);
  EXPECT_EQ(N<SlgBSumData>().totalScore, 0);
  EXPECT_EQ(N<SlgBSumData>().GetSlgOpenTime(), 0);
  // The node also forgets that it was filled, not just its values.
  EXPECT_FALSE(N<SlgBSumData>().IsInited());
}

}  // namespace
}  // namespace camp
