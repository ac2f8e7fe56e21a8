// Season rows and their nested tables from the packed bundle: the nest path, the quest, draw
// pool and pass ids turned global once per shared set, a season whose global ids would leave
// 32 bits, a missing nested file, the quest queries over the player's quests, and the
// season's entry rows as unlock rows.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "config/ActivityBattlePassTable.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/TableServices.h"
#include "config/activity_params/Draws.h"
#include "config/activity_params/Seasons.h"
#include "config/testing/PackedTables.h"
#include "core/Exceptions.h"
#include "core/testing/LogCapture.h"
#include "net/messages/clan.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

// The offset is 1204001000, so local id 1 becomes 1204001001, still below the 32-bit limit of
// 2147483647.
constexpr std::int32_t kHarvest = 1204 * 1000000 + 1 * 1000;  // the offset of activity 1204, turn 1

// Loads the packed season tables for each test and answers quest lookups from quests_, so a test
// sets the player's progress by writing to that map. A test that reads nested tables first calls
// LoadNests on their season.
class SeasonTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    packed_.Load(typeid(config::ActivitySeasonTable));
    // The hook captures the fixture and hands out addresses inside quests_. A std::map keeps them
    // valid while other quests are added; an id without an entry gives null, as for a quest the
    // player has no record of.
    config::TableServices::Get().questInfo = [this](std::int32_t id) -> const pbproto::QuestInfo* {
      auto it = quests_.find(id);
      return it == quests_.end() ? nullptr : &it->second;
    };
  }
  // The services object outlives the fixture, so the hook must be removed before quests_ is
  // destroyed.
  void TearDown() override { config::TableServices::Get().questInfo = nullptr; }

  // The table hands out const rows, while loading nests needs a mutable one, hence the cast.
  config::ActivitySeason* Season(std::int32_t id) {
    return const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(id));
  }
  // One frame of the test player must be enough to finish the load; the assertion stops here if it
  // is not, before Result is read from an unfinished task. A fatal assertion leaves this helper
  // only, not the test that called it.
  void LoadNests(data::INest* nest) {
    platform::Task<> load = packed_.Manager().LoadNests(nest, false);
    player_.Step(1.0 / 30);
    ASSERT_TRUE(load.IsCompleted());
    load.Result();
  }
  // Writes under the global id, the one the loaded quest rows carry. A second call for the same
  // quest overwrites its state.
  void SetQuest(std::int32_t localId, pbproto::QuestStateType state) {
    pbproto::QuestInfo& q = quests_[kHarvest + localId];
    q.QuestID = kHarvest + localId;
    q.State = state;
  }
  // Takes the offset off again so that expectations can use the short local ids: 1204001003 reads
  // as 3.
  static std::vector<std::int32_t> Ids(const config::ActivityQuestTable::QuestList& list) {
    std::vector<std::int32_t> ids;
    for (const pbproto::QuestInfo* q : list) ids.push_back(q->QuestID - kHarvest);
    return ids;
  }

  // Members are destroyed in reverse order, so the player outlives the packed tables.
  platform::TestPlayer player_;
  config::PackedTables packed_;
  std::map<std::int32_t, pbproto::QuestInfo> quests_;
};

// Seasons 4 and 5 name the same activity folder and so share one set of nested tables. An offset
// added a second time would move id 1 past 1204001001, and the lookups below would miss it.
TEST_F(SeasonTablesTest, IdsTurnGlobalOnceForTheSharedSet) {
  config::ActivitySeason* first = Season(4);
  config::ActivitySeason* second = Season(5);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetNestPath(), "Activity/1204-1/");
  LoadNests(first);
  LoadNests(second);  // the same folder: the loaded set, not a second offset
  LoadNests(first);

  const config::ActivityQuestTable* quests = first->ActivityQuestTable();
  ASSERT_TRUE(quests->IsLoaded());
  EXPECT_EQ(second->ActivityQuestTable(), quests);
  ASSERT_NE(quests->Get(kHarvest + 1), nullptr);
  EXPECT_EQ(quests->Get(kHarvest + 1)->ID, 1204001001);
  // The local id must stop working as a key, so the lookup has to follow the renumbered rows.
  EXPECT_EQ(quests->Get(1), nullptr);
  EXPECT_EQ(quests->Get(kHarvest + 3)->PreQuest, 1204001001);  // stored as the table data has it

  const config::ActivityDrawPoolTable* pools = second->ActivityDrawPoolTable();
  ASSERT_NE(pools->Get(kHarvest + 17), nullptr);
  EXPECT_EQ(pools->Get(kHarvest + 17)->Name, "Moon pool");
  EXPECT_EQ(pools->Get(17), nullptr);

  const config::ActivityBattlePassTable* passes = first->ActivityBattlePassTable();
  // A pass id can name several rows, so Get returns a list, and an unknown id gives an empty one.
  EXPECT_EQ(passes->Get(kHarvest + 1).size(), 2u);
  EXPECT_TRUE(passes->Get(1).empty());
  const std::vector<config::BattlePass>& season = passes->SeasonBattlePass();
  ASSERT_EQ(season.size(), 2u);  // the type-9 rows only
  EXPECT_EQ(season[0].ID, kHarvest + 1);
  EXPECT_EQ(season[1].Index, 2);
  EXPECT_EQ(season[1].Value, 200);
  EXPECT_EQ(season[0].Award1, (std::vector<std::int32_t>{1001, 5}));
  EXPECT_EQ(season[1].PhaseAward, 1);
  EXPECT_EQ(season[0].Type, pbproto::BattlePassType::BattlePassSeason);
  EXPECT_EQ(season[0].Season, 0);
  EXPECT_TRUE(season[0].Award3.empty());
  EXPECT_EQ(&passes->SeasonBattlePass(), &season);

  // The settings of this season's own table; the other folder's season keeps its defaults.
  EXPECT_EQ(first->ActivityParameterTable()->Seasons().MoveTime, 20.0f);
  EXPECT_EQ(first->ActivityParameterTable()->Draws().ButterflyDrawCost, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(first->ActivityParameterTable()->Seasons().JumpId, 12);
  EXPECT_EQ(first->ActivityParameterTable()->Seasons().HomePageActions, (std::vector<std::string>{"show", "hide"}));
  config::ActivitySeason* spring = Season(1);
  LoadNests(spring);
  EXPECT_EQ(spring->ActivityParameterTable()->Seasons().MoveTime, 15.0f);
  EXPECT_EQ(spring->ActivityParameterTable()->GetInt("ShopOpen"), 1);
}

// By the rule used for kHarvest, the offset of 2147-999 would be 2147 * 1000000 + 999 * 1000 =
// 2147999000, above 2147483647. The load still completes: one error is logged and the rows stay
// usable.
TEST_F(SeasonTablesTest, GlobalIdsBeyondThirtyTwoBitsAreRefused) {
  config::ActivitySeason* far = Season(6);
  ASSERT_NE(far, nullptr);
  core::LogCapture log;
  LoadNests(far);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Tables] ActivitySeason 6: the ids of Activity/2147-999/"), 1u);
  const config::ActivityQuestTable* quests = far->ActivityQuestTable();
  ASSERT_TRUE(quests->IsLoaded());
  ASSERT_NE(quests->Get(5), nullptr);  // left with its local id
  EXPECT_EQ(quests->Get(5)->Name, "Too far");
}

// An absent nested file is a normal case: loading logs no error, and the tables exist but answer
// with empty lists or null.
TEST_F(SeasonTablesTest, MissingNestedFilesLeaveEmptyTables) {
  config::ActivitySeason* spring = Season(1);  // its folder has no quests and no pass
  core::LogCapture log;
  LoadNests(spring);
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_FALSE(spring->ActivityQuestTable()->IsLoaded());
  EXPECT_TRUE(spring->ActivityQuestTable()->GetQuestListByType(2, 0).empty());
  EXPECT_TRUE(spring->ActivityBattlePassTable()->SeasonBattlePass().empty());
  EXPECT_EQ(spring->ActivitySystemUnlockTable()->GetBySysTag(config::ActivitySysTag::None), nullptr);
  // An unknown parameter name throws, unlike the empty answers above.
  EXPECT_THROW(spring->ActivityParameterTable()->GetInt("NotThere"), core::FormatException);
}

TEST_F(SeasonTablesTest, QuestsOfADisplayType) {
  config::ActivitySeason* season = Season(4);
  LoadNests(season);
  const config::ActivityQuestTable* quests = season->ActivityQuestTable();
  SetQuest(1, pbproto::QuestStateType::QuestStateComplete);
  SetQuest(2, pbproto::QuestStateType::QuestStateInProcess);
  SetQuest(3, pbproto::QuestStateType::QuestStateInProcess);

  EXPECT_EQ(Ids(quests->GetQuestListByType(2, 0)), (std::vector<std::int32_t>{1, 2}));  // 3 waits for 1's claim
  // Activity 0 sets no limit, while 1204 narrows the list and drops quest 2.
  EXPECT_EQ(Ids(quests->GetQuestListByType(2, 1204)), (std::vector<std::int32_t>{1}));
  // Award is the claimed state: moving quest 1 there from Complete lets quest 3, whose PreQuest it
  // is, into the list.
  SetQuest(1, pbproto::QuestStateType::QuestStateAward);
  const auto& listed = quests->GetQuestListByType(2, 0);
  EXPECT_EQ(Ids(listed), (std::vector<std::int32_t>{1, 2, 3}));
  // The erase leaves `listed` holding a pointer to a destroyed record. The call on the next line
  // refills that same list, so it must run before Ids reads it.
  quests_.erase(kHarvest + 2);                            // no record of the player: not listed
  EXPECT_EQ(&quests->GetQuestListByType(2, 0), &listed);  // the reused list
  EXPECT_EQ(Ids(listed), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(SeasonTablesTest, QuestGroupsShowOneStepEach) {
  config::ActivitySeason* season = Season(4);
  LoadNests(season);
  const config::ActivityQuestTable* quests = season->ActivityQuestTable();
  using S = pbproto::QuestStateType;
  // a, b and c are the states of quests 11, 12 and 13, the steps of one group. With showLess the
  // first step not yet claimed is shown: Award, InProcess, Locked gives 12.
  const struct {
    const char* what;
    S a, b, c;
    bool showLess;
    std::vector<std::int32_t> expected;
  } cases[] = {
      {"all shown without grouping", S::QuestStateAward, S::QuestStateInProcess, S::QuestStateLocked, false, {11, 12, 13}},
      {"first claimed: the second", S::QuestStateAward, S::QuestStateInProcess, S::QuestStateLocked, true, {12}},
      {"none claimed: the first", S::QuestStateInProcess, S::QuestStateLocked, S::QuestStateLocked, true, {11}},
      {"all before the last claimed: the last", S::QuestStateAward, S::QuestStateAward, S::QuestStateComplete, true, {13}},
      {"all claimed: the last still", S::QuestStateAward, S::QuestStateAward, S::QuestStateAward, true, {13}},
  };
  // All three states are written for each case, since quests_ carries over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetQuest(11, c.a);
    SetQuest(12, c.b);
    SetQuest(13, c.c);
    EXPECT_EQ(Ids(quests->GetQuestListByTypeAndGroup(1, 0, 5, false, c.showLess)), c.expected);
  }
  EXPECT_TRUE(quests->GetQuestListByTypeAndGroup(1, 0, 6, false, true).empty());   // another SubType
  EXPECT_TRUE(quests->GetQuestListByTypeAndGroup(1, 99, 5, false, true).empty());  // another activity

  SetQuest(1, S::QuestStateComplete);
  SetQuest(3, S::QuestStateInProcess);
  // Quest 2 has no record in this test, so neither list holds it. Quest 1 is complete but not
  // claimed, which holds quest 3 back unless the fourth argument is true.
  EXPECT_EQ(Ids(quests->GetQuestListByTypeAndGroup(2, 0, 0, false, false)), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Ids(quests->GetQuestListByTypeAndGroup(2, 0, 0, true, false)), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(SeasonTablesTest, EntryRowsPresentThemselvesAsUnlockRows) {
  config::ActivitySeason* season = Season(4);
  LoadNests(season);
  const config::ActivitySystemUnlockTable* entries = season->ActivitySystemUnlockTable();
  ASSERT_TRUE(entries->IsLoaded());
  const config::ActivitySystemUnlock* quest = entries->Get("TemplateQuest");
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(static_cast<std::int32_t>(quest->Tags()), 130);  // Main | NoMask
  EXPECT_EQ(quest->ID(), config::SystemUnlockID::TemplateQuest);
  using T = config::ActivitySysTag;
  EXPECT_EQ(entries->GetBySysTag(T::Main), quest);
  // The row's 130 is 128 + 2, so it shares the 2 with this query but lacks the 8: one common bit
  // is not a match.
  EXPECT_EQ(entries->GetBySysTag(static_cast<T>(2 | 8)), nullptr);  // Main | HideInTab
  EXPECT_EQ(entries->GetBySysTag(T::None), quest);                  // the first row
  EXPECT_EQ(entries->GetBySysTag(T::HideInTab)->Name, "templateshop1");

  // A second call gives the same object, so the reference can be held while its fields are read.
  const config::SystemUnlock& unlock = quest->Unlock();
  EXPECT_EQ(&quest->Unlock(), &unlock);
  EXPECT_EQ(unlock.Tag(), config::PlatformFlag::All);
  EXPECT_EQ(unlock.ID(), config::SystemUnlockID::TemplateQuest);
  EXPECT_EQ(unlock.Desc, "Season quests");
  EXPECT_EQ(unlock.Desc1, "Quests of the harvest");
  EXPECT_EQ(unlock.BtnCode, "btnQuest");
  EXPECT_EQ(unlock.LayoutSort, 3);
  EXPECT_EQ(unlock.IOSClose, (std::vector<config::PlatformFlag>{config::PlatformFlag::IOS}));
  EXPECT_EQ(static_cast<std::int32_t>(unlock.ActivitySysTags), 130);

  using U = config::SystemUnlockID;
  // A query with SubID 0 need not equal the row's own: 0 and 3 both find TemplateShop, while 2
  // finds nothing.
  EXPECT_EQ(entries->GetByUnlockID(U::TemplateShop, 0)->Name, "TemplateShop");
  EXPECT_EQ(entries->GetByUnlockID(U::TemplateShop, 3)->Name, "TemplateShop");
  EXPECT_EQ(entries->GetByUnlockID(U::TemplateShop, 2), nullptr);                 // another SubID
  EXPECT_EQ(entries->GetByUnlockID(U::TemplateShop1, 0)->Name, "templateshop1");  // letter case
  EXPECT_EQ(entries->GetByUnlockID(U::TemplateShop1, 0)->Unlock().SubID, 0);
  EXPECT_EQ(entries->GetByUnlockID(U::TemplateShop, 3)->Unlock().SubID, 3);
  EXPECT_EQ(entries->GetByUnlockID(U::Mail, 0), nullptr);
}

}  // namespace
