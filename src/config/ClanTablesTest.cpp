// The clan tables: boss reward steps by damage and the page of steps shown around the reached
// one, grade range, research tree and technology list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ClanBossAwardTable.h"
#include "config/ClanBossSeasonTable.h"
#include "config/ClanGradeTable.h"
#include "config/ClanResearchTable.h"
#include "config/ClanTechTable.h"
#include "config/testing/CsvPacked.h"
#include "data/ReadStream.h"

namespace {

using Ids = std::vector<std::int32_t>;

// Makes steps 1 to `count` in season 1, step i with Value i * 100 and the award pair {5, i}. In
// this and the other CSV texts here the rows begin on the fifth line, after the column names and
// three blank lines.
std::unique_ptr<config::ClanBossAwardTable> ClanBossSteps(int count) {
  std::string csv = "ID,SeasonId,Value,Award\n\n\n\n";
  for (int i = 1; i <= count; ++i)
    csv += std::to_string(i) + ",1," + std::to_string(i * 100) + ",\"5," + std::to_string(i) + "\"\n";
  return config::CsvPacked<config::ClanBossAwardTable>(csv);
}

Ids ClanStepIds(const std::vector<const config::ClanBossAward*>& steps) {
  Ids out;
  for (const config::ClanBossAward* s : steps) out.push_back(s->ID);
  return out;
}

TEST(ClanTablesTest, BossStepReachedAndTargetByDamage) {
  // Step 2 has no award and step 3 an odd number of award entries, for the checks of GetAwards
  // below.
  auto t = config::CsvPacked<config::ClanBossAwardTable>(
      "ID,SeasonId,Value,Award\n\n\n\n1,4,100,\"5,10\"\n2,4,500,\n3,4,2000,\"6,1,7\"\n");
  struct Case {
    double damage;
    int reached;  // 0: none
    int target;
  };
  // Damage 50 is under the first Value, so nothing is reached and step 1 is the target. 100 and
  // 500 equal a Value and count as reaching it. 5000 is past them all, so the last step is both
  // reached and target.
  for (const Case& c : {Case{50, 0, 1}, Case{100, 1, 2}, Case{500, 2, 3}, Case{5000, 3, 3}}) {
    // Puts the damage into failure messages, which would otherwise not tell which case failed.
    SCOPED_TRACE(c.damage);
    const config::ClanBossAward* reached = t->GetAwardByDamage(4, c.damage);
    EXPECT_EQ(reached == nullptr ? 0 : reached->ID, c.reached);
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(t->GetTargetAwardByDamage(4, c.damage), nullptr);
    EXPECT_EQ(t->GetTargetAwardByDamage(4, c.damage)->ID, c.target);
  }
  EXPECT_EQ(t->GetNextAward(4, 0)->ID, 1);
  EXPECT_EQ(t->GetNextAward(4, 1)->ID, 2);
  EXPECT_EQ(t->GetNextAward(4, 3)->ID, 3);  // past the last step: the last step
  EXPECT_EQ(t->GetMaxAward(4)->ID, 3);
  EXPECT_EQ(t->GetAward(4, 2)->ID, 2);
  EXPECT_EQ(t->GetAward(4, 9), nullptr);
  // The trailing 7 has no partner, so its second number is read as 0.
  EXPECT_EQ(t->GetAward(4, 3)->GetAwards(), (std::vector<config::ItemEntity>{{6, 1}, {7, 0}}));
  EXPECT_TRUE(t->GetAward(4, 2)->GetAwards().empty());

  // A season without steps.
  EXPECT_EQ(t->GetAwardByDamage(9, 1e9), nullptr);
  EXPECT_EQ(t->GetTargetAwardByDamage(9, 0), nullptr);
  EXPECT_EQ(t->GetNextAward(9, 0), nullptr);
  EXPECT_EQ(t->GetMaxAward(9), nullptr);
  std::vector<const config::ClanBossAward*> page;
  t->GetShowAwardList(9, 0, page, 4);
  EXPECT_TRUE(page.empty());
}

TEST(ClanTablesTest, BossStepPagesEndHighestFirst) {
  auto t = ClanBossSteps(10);
  struct Case {
    int awardId;
    Ids shown;
  };
  // Step 5 has index 4, the start of the second page of four, and six steps remain from there, so
  // the page is 5 to 8. Steps 9 and 10 have fewer than four left and count down from themselves.
  // ID 0 is below all steps and gives the first page; 99 is above all and starts from the last
  // step.
  for (const Case& c : {Case{5, {8, 7, 6, 5}}, Case{9, {9, 8, 7, 6}}, Case{0, {4, 3, 2, 1}}, Case{10, {10, 9, 8, 7}},
                        Case{4, {4, 3, 2, 1}}, Case{99, {10, 9, 8, 7}}}) {
    SCOPED_TRACE(c.awardId);
    std::vector<const config::ClanBossAward*> page;
    t->GetShowAwardList(1, c.awardId, page, 4);
    EXPECT_EQ(ClanStepIds(page), c.shown);
  }
  auto few = ClanBossSteps(2);
  std::vector<const config::ClanBossAward*> page;
  few->GetShowAwardList(1, 1, page, 4);  // fewer steps than a page
  // Step 1 has index 0 and only two steps remain, fewer than the capacity of 4, so the list runs
  // down from step 1 and does not show step 2.
  EXPECT_EQ(ClanStepIds(page), (Ids{1}));
  // The call adds to the vector it is given, so the earlier result has to go first.
  page.clear();
  few->GetShowAwardList(1, 1, page, 0);  // no page at all
  EXPECT_TRUE(page.empty());
}

TEST(ClanTablesTest, BossSeasonCostAndDropsAreItemPairs) {
  auto t = config::CsvPacked<config::ClanBossSeasonTable>("ID,ChallengeTimes,Award\n\n\n\n3,\"2,50\",\"7,1,8,2\"\n");
  const config::ClanBossSeason* s = t->Get(3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetCost(), (std::vector<config::ItemEntity>{{2, 50}}));
  EXPECT_EQ(s->GetDropAwards(), (std::vector<config::ItemEntity>{{7, 1}, {8, 2}}));
  // Equal addresses show that both calls return the same stored vector, not a newly parsed one.
  EXPECT_EQ(&s->GetCost(), &s->GetCost());  // read once
}

TEST(ClanTablesTest, GradeRangeStopsBeforeTheLastRow) {
  auto six = config::CsvPacked<config::ClanGradeTable>("ID\n\n\n\n1\n2\n3\n4\n5\n6\n");
  EXPECT_EQ(six->ClanGradeMin, 1);
  // The second-to-last of six rows has index 4 and therefore ID 5.
  EXPECT_EQ(six->ClanGradeMax, 5);
  auto two = config::CsvPacked<config::ClanGradeTable>("ID\n\n\n\n1\n2\n");
  EXPECT_EQ(two->ClanGradeMin, 1);
  EXPECT_EQ(two->ClanGradeMax, 0);  // fewer than three rows: unchanged
}

TEST(ClanTablesTest, ResearchTreeByLevelAndFloor) {
  // Item 201 has three levels on one tree row, which it shares with item 202; item 301 sits alone
  // under label 0.
  auto t = config::CsvPacked<config::ClanResearchTable>(
      "ID,Level,Label,Line\n\n\n\n201,1,1,2\n201,2,1,2\n201,3,1,2\n202,1,1,2\n301,1,0,5\n");
  ASSERT_NE(t->GetItem(201, 3), nullptr);
  EXPECT_EQ(t->GetItem(201, 3)->Level, 3);
  EXPECT_EQ(t->GetItem(201, 4), nullptr);
  EXPECT_EQ(t->MaxLevel(201), 3);
  EXPECT_EQ(t->MaxLevel(999), 0);
  ASSERT_NE(t->GetIdsByFloor(1, 2), nullptr);
  // The three rows of 201 leave a single entry, ahead of 202 because its rows come first.
  EXPECT_EQ(*t->GetIdsByFloor(1, 2), (Ids{201, 202}));
  EXPECT_EQ(t->GetIdsByFloor(1, 3), nullptr);
  EXPECT_EQ(t->GetMaxCount(0), 5);
  EXPECT_EQ(t->GetMaxCount(1), 2);
  EXPECT_EQ(t->GetMaxCount(7), 0);
  EXPECT_EQ(t->TalentIds(), (Ids{201, 202, 301}));

  // Loads a table directly, so that the exception from the second (201, 1) row and the state it
  // leaves can both be checked.
  config::ClanResearchTable repeated;
  const std::string csv = "ID,Level\n\n\n\n201,1\n201,1\n";
  EXPECT_THROW(repeated.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end()))),
               std::runtime_error);
  EXPECT_FALSE(repeated.IsLoaded());
}

TEST(ClanTablesTest, TechIdsAreStoredInTheBlockFile) {
  // Id 5 recurs after 3, so the expected 5, 3 shows first-seen order, neither sorted nor limited
  // to neighbouring repeats.
  auto t = config::CsvPacked<config::ClanTechTable>("ID,Level\n\n\n\n5,1\n5,2\n3,1\n5,3\n");
  ASSERT_TRUE(t->IsBlock());
  EXPECT_EQ(t->AllTalentIds, (Ids{5, 3}));
  t->Unload();
  EXPECT_TRUE(t->AllTalentIds.empty());
}

}  // namespace
