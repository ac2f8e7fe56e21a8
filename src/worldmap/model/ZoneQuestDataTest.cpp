// Season stage quests against the local game server: pushes fill the store, states only
// rise, the finished group drives the award red dot, and the award request goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SlgSeasonStage.h"
#include "config/SlgVersion.h"
#include "config/SlgZoneQuestTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "data/ReadStream.h"
#include "net/messages/zonequest.pb.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/ZoneQuestData.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgTableHelper.h"

namespace zone_quest_test {

using worldmap::SlgSeasonStageHelper;
using worldmap::ZoneQuestData;
using State = pbproto::ZoneQuestState;

// Each test gets its own test bed and a fresh login.
class ZoneQuestDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }
  // The table helper is shared by the whole process, so a version set by one test has to be
  // cleared before the next.
  void TearDown() override { worldmap::SlgTableHelper::Reset(); }
  ZoneQuestData& Quests() { return bed_.Agent().Get<ZoneQuestData>(); }
  // Uses FindElement, which creates nothing. An unknown quest reads as unfinished, so tests that
  // care about presence check the count or the element itself.
  State StateOf(std::int32_t id) {
    auto m = Quests().SlgStageStore.FindElement(id);
    return m ? m->State() : State::QuestUnFinished;
  }
  worldmap::WorldMapTestBed bed_;
};

// Follows three quests through a snapshot, two updates and a second snapshot. In the pushed
// records state 1 is unfinished, 2 finished and 3 collected.
TEST_F(ZoneQuestDataTest, StatesOnlyRiseInitDropsUnlistedQuestsAndTheFinishedGroupDrivesTheRedDot) {
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 1, "Progress": 5, "State": 1},
      {"QuestID": 2, "Progress": 9, "State": 3}, {"QuestID": 3, "Progress": 1, "State": 1}], "Init": true})");
  EXPECT_EQ(Quests().SlgStageStore.Count(), 3);
  // Quests 1 and 3 are unfinished and quest 2 is already collected, so none is waiting.
  EXPECT_FALSE(SlgSeasonStageHelper::HasStageQuestAward());

  // A late report of "finished" for a collected quest keeps it collected, with the new progress.
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 2, "Progress": 10, "State": 2},
      {"QuestID": 1, "Progress": 8, "State": 2}]})");
  EXPECT_EQ(StateOf(2), State::AwardReceived);
  EXPECT_EQ(Quests().SlgStageStore.FindElement(2)->Progress(), 10);
  EXPECT_EQ(StateOf(1), State::QuestFinished);
  EXPECT_TRUE(SlgSeasonStageHelper::HasStageQuestAward());
  // Without Init this is an update: the lower state 1 loses against the stored 2.
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 1, "Progress": 8, "State": 1}]})");
  EXPECT_EQ(StateOf(1), State::QuestFinished);  // never drops

  // A snapshot without quest 3 removes it; collecting quest 1 empties the finished group.
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 1, "Progress": 8, "State": 3},
      {"QuestID": 2, "Progress": 10, "State": 3}], "Init": true})");
  // Three quests minus the unlisted quest 3 leaves two.
  EXPECT_EQ(Quests().SlgStageStore.Count(), 2);
  EXPECT_EQ(Quests().SlgStageStore.FindElement(3), nullptr);
  EXPECT_FALSE(SlgSeasonStageHelper::HasStageQuestAward());
}

// Covers the lookup by stage, which adds models to the store while it only seems to read.
TEST_F(ZoneQuestDataTest, AStagesRedDotLooksAtItsListedQuestsAndUnknownOnesBecomeEmptyModels) {
  config::SlgSeasonStage stage;
  EXPECT_FALSE(SlgSeasonStageHelper::HasStageQuestAward(nullptr));
  // A stage that lists no quests has nothing to collect, just like a null one.
  EXPECT_FALSE(SlgSeasonStageHelper::HasStageQuestAward(&stage));
  stage.QuestIdList = {40, 41};
  // Neither id is known yet. The answer is false, but the walk passes both and leaves an empty
  // model for each.
  EXPECT_FALSE(SlgSeasonStageHelper::HasStageQuestAward(&stage));
  // FindElement does not create, so finding quest 40 proves that the query above did.
  ASSERT_NE(Quests().SlgStageStore.FindElement(40), nullptr);
  EXPECT_FALSE(Quests().SlgStageStore.FindElement(41)->HasData());
  // Quest 41 already has a model but no data, so this record is taken whole and its state 2 lights
  // the stage's red dot.
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 41, "Progress": 2, "State": 2}]})");
  EXPECT_TRUE(SlgSeasonStageHelper::HasStageQuestAward(&stage));
}

TEST_F(ZoneQuestDataTest, QuestRowsGiveTextsTargetDurationAndAwardsAndTheAwardRequestGoesOut) {
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 7, "Progress": 0, "State": 1}], "Init": true})");
  // The store hands out the base type, and the awards, duration and feature text exist only on the
  // derived model.
  auto model = std::dynamic_pointer_cast<worldmap::SlgStageQuestModel>(Quests().SlgStageStore.FindElement(7));
  ASSERT_TRUE(model);
  // This call comes before the table exists on purpose: if the failed lookup were cached, the
  // checks after SetVersion would still see no awards.
  EXPECT_TRUE(model->GetAwards().empty());  // no version yet: nothing cached
  EXPECT_EQ(model->GetTargetValue(), 0);
  EXPECT_EQ(model->GetDuration().count(), 0);

  config::SlgVersion version;
  // The header line is followed by three blank lines, and the quest's row comes fifth. Award is
  // quoted because it contains commas. Its numbers pair up as item and count: 2,100 and 9,1 make
  // two awards.
  const std::string csv =
      "ID,Name,Desc,CheckTarget,Award,Duration,FeatureDesc\n\n\n\n7,Hold,Hold a castle,3,\"2,100,9,1\",48,Feat\n";
  version.SlgZoneQuestTable()->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  // From here on the model's next lookup finds the row for quest 7.
  worldmap::SlgTableHelper::SetVersion(&version);
  ASSERT_EQ(model->GetAwards().size(), 2u);  // looked up again, now found
  EXPECT_EQ(model->GetAwards()[1], (config::ItemEntity{9, 1}));
  EXPECT_EQ(model->GetName(), "Hold");
  EXPECT_EQ(model->GetDesc(), "Hold a castle");
  EXPECT_EQ(model->GetFeatureDesc(), "Feat");
  EXPECT_EQ(model->GetTargetValue(), 3);
  // The 48 hours are there only because GetAwards and the getters after it have already cached the
  // row.
  EXPECT_EQ(model->GetDuration().count(), 48);

  worldmap::ZoneQuestHelper::Receive(7);
  // The request travels to the local server, so the test waits for its arrival before reading what
  // was sent.
  ASSERT_TRUE(bed_.WaitFor("SlgStageQuestAwardReceiveRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgStageQuestAwardReceiveRequest>("SlgStageQuestAwardReceiveRequest").at(0).QuestId,
            (std::vector<std::int32_t>{7}));
}

// Starts from a collected quest, the highest state used here, because that is what a leftover
// model would hold on to.
TEST_F(ZoneQuestDataTest, TheLoginResetEmptiesTheStoreSoTheNextAccountStartsClean) {
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 1, "Progress": 8, "State": 3}], "Init": true})");
  ASSERT_EQ(Quests().SlgStageStore.Count(), 1);
  bed_.Agent().ResetDatas();
  EXPECT_EQ(Quests().SlgStageStore.Count(), 0);
  // The same quest arrives for the next account as unfinished. Had the old model survived, its
  // state 3 would win over this 1 and the quest would read as collected.
  bed_.Push("SlgStageQuestInfoNotify", R"({"List": [{"QuestID": 1, "Progress": 1, "State": 1}]})");
  EXPECT_EQ(StateOf(1), State::QuestUnFinished);
}

}  // namespace zone_quest_test
