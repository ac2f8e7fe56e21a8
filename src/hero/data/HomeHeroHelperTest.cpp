/*
 * Runs HomeHeroHelper's sorting, look-up and cost functions against the agent of a HeroTestBed.
 * The tests load small CSV tables, push server messages into the bed as JSON and compare the
 * answers with values worked out by hand. A hero list pushed with isInit true replaces the one
 * before, so one test can go through several line-ups. The bed is built anew for each test, while
 * the config tables, parameters and HeroServices hooks are shared by the whole process, so several
 * tests restore what they change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "data/params/HeroData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/hero.pb.h"
#include "net/messages/slgworld.pb.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Makes a record that belongs to no node, so a comparer can be fed exact values without a push.
// Seat 0 means not seated.
std::shared_ptr<pbproto::HeroInfo> RulesHero(std::string uid, std::int32_t id, std::int32_t star, std::int32_t seat,
                                             std::int64_t force, std::int32_t level) {
  auto h = std::make_shared<pbproto::HeroInfo>();
  h->HeroUid = std::move(uid);
  h->HeroID = id;
  h->Star = star;
  h->Seat = seat;
  h->Force = force;
  h->Level = level;
  return h;
}

// Supplies the edited seats to the line-up comparers. A uid missing from the map answers 0, the
// same value an unseated hero carries.
class RulesTestSeats final : public IGroupOperateData {
 public:
  std::map<std::string, std::int32_t> seats;
  std::int32_t GetSeateID(const std::string& uid) const override {
    auto it = seats.find(uid);
    return it == seats.end() ? 0 : it->second;
  }
};

class HomeHeroHelperTest : public ::testing::Test {
 protected:
  // The second CSV column is the race, which GetHeroRace returns: 3 for hero 103. The hero rows
  // are loaded before the login, so they are in place for whatever a test pushes.
  void SetUp() override {
    // 101 light, 102 dark, 103 wood, 104 light and rare with a higher initial star.
    HT::LoadHeroes(
        "101,4,0,3,6,1,,A,,,\n102,5,0,3,6,1,,B,,,\n103,3,0,3,6,1,,C,,,\n104,4,1,4,6,1,,D,,,\n105,1,0,3,6,1,\"101\",E,,,\n");
    bed_.LogIn();
  }
  HeroData& Data() { return bed_.Agent().Get<HeroData>(); }
  HeroTestBed bed_;
};

// The keys are set against each other to prove their order. In the first row the unseated hero has
// star 9 and the smaller uid, yet loses to a star 3 hero in seat 3, so the seat has to be compared
// first.
TEST_F(HomeHeroHelperTest, ComparersAsATable) {
  struct Case {
    const char* name;
    std::shared_ptr<pbproto::HeroInfo> x, y;
    // Both results are compared exactly, so a comparer must return -1, 0 or 1. starRise is 0 in
    // the last four rows because SortForStarHise stops after the level and leaves race and uid as
    // ties.
    int sort, starRise;
  };
  const std::vector<Case> cases = {
      {"seated before unseated", RulesHero("z", 101, 3, 3, 0, 1), RulesHero("a", 101, 9, 0, 0, 1), -1, -1},
      {"seat ascending", RulesHero("z", 101, 3, 1, 0, 1), RulesHero("a", 101, 9, 3, 0, 1), -1, -1},
      {"star descending", RulesHero("a", 101, 4, 0, 0, 1), RulesHero("b", 101, 5, 0, 0, 1), 1, 1},
      {"initial star descending", RulesHero("a", 104, 5, 0, 0, 1), RulesHero("b", 101, 5, 0, 0, 1), -1, -1},
      {"power descending", RulesHero("a", 101, 5, 0, 10, 1), RulesHero("b", 101, 5, 0, 20, 1), 1, 1},
      {"level descending", RulesHero("a", 101, 5, 0, 10, 9), RulesHero("b", 101, 5, 0, 10, 2), -1, -1},
      {"light before wood", RulesHero("z", 101, 5, 0, 10, 2), RulesHero("a", 103, 5, 0, 10, 2), -1, 0},
      {"dark before water", RulesHero("z", 102, 5, 0, 10, 2), RulesHero("a", 105, 5, 0, 10, 2), -1, 0},
      {"uid ascending last", RulesHero("a", 101, 5, 0, 10, 2), RulesHero("b", 101, 5, 0, 10, 2), -1, 0},
      {"equal", RulesHero("a", 101, 5, 0, 10, 2), RulesHero("a", 101, 5, 0, 10, 2), 0, 0},
  };
  for (const Case& c : cases) {
    const HeroWrapInfo x(c.x), y(c.y);
    EXPECT_EQ(HomeHeroHelper::Sort(x, y), c.sort) << c.name;
    EXPECT_EQ(HomeHeroHelper::Sort(y, x), -c.sort) << c.name;
    EXPECT_EQ(HomeHeroHelper::SortForStarHise(x, y), c.starRise) << c.name;
  }

  // The line-up comparers read the edited seats: OtherBattleSort puts the edited team first,
  // SlgGroupSort puts it last unless seats are ignored, then both go by power.
  RulesTestSeats seats;
  // Both records have Seat 0, so a difference by seat can come only from this map. Power points
  // the other way, 1 for "in" and 99 for "out".
  seats.seats = {{"in", 2}};
  const HeroWrapInfo in(RulesHero("in", 101, 3, 0, 1, 1)), out(RulesHero("out", 101, 3, 0, 99, 1));
  EXPECT_EQ(HomeHeroHelper::OtherBattleSort(nullptr, in, out), 0);
  EXPECT_LT(HomeHeroHelper::OtherBattleSort(&seats, in, out), 0);
  EXPECT_GT(HomeHeroHelper::SlgGroupSort(&seats, in, out, false), 0);
  EXPECT_GT(HomeHeroHelper::SlgGroupSort(&seats, in, out, true), 0);  // by power: out first
  EXPECT_LT(HomeHeroHelper::SlgGroupSort(&seats, out, in, true), 0);

  // Candidates: lowest initial star, then lowest level, then the oldest copy.
  auto older = RulesHero("o", 101, 3, 0, 0, 5);
  // Hero id, star and level are equal here, which leaves the creation time to decide.
  older->CreateTime = 1;
  auto newer = RulesHero("n", 101, 3, 0, 0, 5);
  newer->CreateTime = 2;
  EXPECT_LT(HomeHeroHelper::SortAsCandidate(HeroWrapInfo(older), HeroWrapInfo(newer)), 0);
  // Hero 101 at level 9 goes before hero 104 at level 1: the lower initial star outweighs the
  // lower level.
  EXPECT_LT(HomeHeroHelper::SortAsCandidate(HeroWrapInfo(RulesHero("x", 101, 3, 0, 0, 9)),
                                            HeroWrapInfo(RulesHero("y", 104, 3, 0, 0, 1))),
            0);
}

// Signed overflow is undefined in C++, so the total must stop at the nearer end of the range
// instead of wrapping. Opposite ends still add up exactly: 9223372036854775807 plus
// -9223372036854775808 is -1.
TEST_F(HomeHeroHelperTest, TheSeatedForceHoldsAtTheInt64sEnds) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::lowest();
  struct Case {
    std::int64_t a, b, sum;
  };
  for (const Case& c : {Case{kTop, kTop, kTop}, Case{kBottom, kBottom, kBottom}, Case{kTop, kBottom, -1}, Case{kTop, 1, kTop}}) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, c.a) + ", " + HT::Hero("b", 101, 5, 2, c.b) +
                    "]}");
    EXPECT_EQ(HomeHeroHelper::GetSeatedForce(bed_.Agent()), c.sum);
  }
}

// The three copies of hero 101 rank differently by star and by power, so a look-up reveals its
// key: s5 has star 5 but power 10, s3 has star 3 but power 30. Hero w is the only seated one.
TEST_F(HomeHeroHelperTest, LookupsOverTheNode) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("s5", 101, 5, 0, 10) + ", " + HT::Hero("s3", 101, 3, 0, 30) +
                  ", " + HT::Hero("s4", 101, 4, 0, 20) + ", " + HT::Hero("w", 103, 6, 2, 50) + "]}");
  EXPECT_EQ(HomeHeroHelper::GetHeroInfoById(bed_.Agent(), 101)->HeroUid, "s3");
  EXPECT_EQ(HomeHeroHelper::GetBestStarHeroInfo(bed_.Agent(), 101)->HeroUid, "s5");
  std::vector<std::int32_t> stars;
  for (const auto& h : Data().heroList) stars.push_back(h->Star);
  // Ascending when read backwards means the node's own list runs from the highest star to the
  // lowest at this point.
  EXPECT_TRUE(std::is_sorted(stars.rbegin(), stars.rend()));
  EXPECT_EQ(HomeHeroHelper::GetMaxRaceHeroInfo(bed_.Agent(), 4)->HeroUid, "s3");
  EXPECT_EQ(HomeHeroHelper::GetSeatedForce(bed_.Agent()), 50);
  EXPECT_EQ(HomeHeroHelper::GetMaxFightIndex(), 2);
  EXPECT_EQ(HomeHeroHelper::GetHeroRace(bed_.Agent(), "w"), 3);
  EXPECT_EQ(HomeHeroHelper::GetHeroRace(bed_.Agent(), "nobody"), -1);
  EXPECT_EQ(HomeHeroHelper::GetHeroInfo(bed_.Agent(), ""), nullptr);
  EXPECT_TRUE(HomeHeroHelper::IsHoledBy(*Data().Find("w"), pbproto::HeroHeldFlag::Main));
  EXPECT_FALSE(HomeHeroHelper::IsHoledBy(*Data().Find("s3"), pbproto::HeroHeldFlag::Main));
  // Hero w is held by Main, yet asking for All gives false, so All does not act as a wildcard for
  // any hold.
  EXPECT_FALSE(HomeHeroHelper::IsHoledBy(*Data().Find("w"), pbproto::HeroHeldFlag::All));

  // By career: a seated copy replaces any chosen one; of unseated copies the higher star stays.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("u6", 101, 6) + ", " + HT::Hero("s4", 101, 4, 1) + ", " +
                  HT::Hero("b3", 102, 3) + ", " + HT::Hero("b5", 102, 5) + "]}");
  std::vector<std::string> uids;
  for (const auto& h : HomeHeroHelper::GetHeroListByCareer(bed_.Agent(), 0)) uids.push_back(h->HeroUid);
  // The seated s4 displaces u6 despite star 4 against 6, and b5 beats b3, which leaves one entry
  // per hero id.
  EXPECT_EQ(uids, (std::vector<std::string>{"s4", "b5"}));

  // The strongest hero on seat 1, or none seated, gives 1.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3, 1, 90) + ", " + HT::Hero("b", 102, 3, 4, 10) +
                  "]}");
  EXPECT_EQ(HomeHeroHelper::GetMaxFightIndex(), 1);
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3) + "]}");
  EXPECT_EQ(HomeHeroHelper::GetMaxFightIndex(), 1);
}

// The seated heroes' levels come from the server: their total is held at the int range.
TEST_F(HomeHeroHelperTest, TheSeatedLevelTotalDoesNotOverflow) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3, 1) + ", " + HT::Hero("b", 102, 3, 2) + "]}");
  EXPECT_EQ(HomeHeroHelper::GetSeatedTotalLevels(), 2);
  // The levels are written straight into the node's records, so the next call must read them
  // afresh. Their true sum, 4294967294, does not fit in a signed 32-bit integer.
  Data().Find("a")->Level = 2147483647;
  Data().Find("b")->Level = 2147483647;
  EXPECT_EQ(HomeHeroHelper::GetSeatedTotalLevels(), 2147483647);
}

TEST_F(HomeHeroHelperTest, LevelUpCountStopsAtTheFirstUnaffordableLevel) {
  // HeroLevelMax is a static that other tests read too. The destructor puts the old value back
  // when the test ends, also after a failed expectation.
  struct LevelCap {
    std::int32_t saved = config::ParameterTable::HeroLevelMax;
    LevelCap() { config::ParameterTable::HeroLevelMax = 100; }
    ~LevelCap() { config::ParameterTable::HeroLevelMax = saved; }
  } cap;
  // Four header rows precede the data. Grade 0 stops at level 10; moving to grade 1 costs one of
  // item 7 and lifts the cap to 20.
  player::LoadCsvText(config::HeroGradeTable::Instance(),
                      "Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\ng,m,n\n,,\n0,10,\n1,20,\"7,1\"\n");
  // A row is keyed by the level it leads to: going from 1 to 2 costs 10 of item 1, then 20 for
  // level 3 and 30 for level 4.
  player::LoadCsvText(config::HeroLevelTable::Instance(),
                      "Level,NeedItems,NeedSumLevel\nint32,list<int32>,int32\nl,n,s\n,,\n"
                      "2,\"1,10\",0\n3,\"1,20\",0\n4,\"1,30\",0\n");
  HomeHeroHelper::ItemCounts need;
  // 50 of money 1 pays levels 2 and 3 (10 + 20), not 4 (60 in all).
  EXPECT_EQ(HomeHeroHelper::CalCanLevelUpCount(bed_.Agent(), 0, 1, 5, need), 2);
  // The map includes the level that could not be paid, 10 + 20 + 30, so it is not the price of the
  // two affordable levels.
  EXPECT_EQ(need.at(1), 60);
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 5}]})");
  // The map is passed in again with 60 still in it; finding 10 afterwards shows that the call
  // starts from an empty one.
  EXPECT_EQ(HomeHeroHelper::CalCanLevelUpCount(bed_.Agent(), 0, 1, 1, need), 0);
  EXPECT_EQ(need.at(1), 10);                                                       // the cost of the first level is left
  EXPECT_EQ(HomeHeroHelper::CalCanLevelUpCount(bed_.Agent(), 0, 10, 3, need), 0);  // at the grade cap
  EXPECT_EQ(HomeHeroHelper::GetGradeByLevel(0), 0);
  // Level 15 is past grade 0's cap of 10 and within grade 1's cap of 20.
  EXPECT_EQ(HomeHeroHelper::GetGradeByLevel(15), 1);
  EXPECT_EQ(HomeHeroHelper::GetMaxGrade(), 1);
  EXPECT_EQ(HomeHeroHelper::CalCanGradeUpCount(bed_.Agent(), 0, need), 0);  // item 7 not owned
  EXPECT_EQ(need.at(7), 1);
}

// A grade's cost is checked as the item rules check it: summed per id, counted in the bag or the
// money balance by the item's type, and a list of odd length (corrupt data) is never affordable.
TEST_F(HomeHeroHelperTest, AGradeCostIsCountedByTheItemRules) {
  // Type 100 makes item 7 count from the money balance, while item 9 with type 1 counts from the
  // bag, where two stacks of one make 2.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\ni,t\n,\n7,100\n9,1\n");
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 7, "Amount": 3}]})");
  bed_.SetItems({{"s1", 9, 1, false}, {"s2", 9, 1, false}});
  struct Case {
    const char* cost;
    std::int32_t want;
  };
  // Held are 3 of item 7 and 2 of item 9. The first price uses up exactly that and passes. The
  // second names item 7 twice, 2 + 1 = 3, and passes too. Four of item 7 or three of item 9 is one
  // too many, and in the last list the 9 has no amount.
  for (const Case& c :
       {Case{"\"7,3,9,2\"", 1}, Case{"\"7,2,9,1,7,1\"", 1}, Case{"\"7,4\"", 0}, Case{"\"9,3\"", 0}, Case{"\"7,1,9\"", 0}}) {
    SCOPED_TRACE(c.cost);
    player::LoadCsvText(
        config::HeroGradeTable::Instance(),
        std::string("Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\ng,m,n\n,,\n0,10,\n1,20,") + c.cost + "\n");
    HomeHeroHelper::ItemCounts need;
    EXPECT_EQ(HomeHeroHelper::CalCanGradeUpCount(bed_.Agent(), 0, need), c.want);
  }
}

// The server's level, grade, star and sub-star at the end of the int range: no next row, no count.
TEST_F(HomeHeroHelperTest, NumbersAtTheEndOfTheIntRangeHaveNoNextStep) {
  // One more than this value overflows a signed int, so a search for the next row has to cope with
  // the end of the range.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  player::LoadCsvText(config::HeroGradeTable::Instance(),
                      "Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\ng,m,n\n,,\n0,10,\n");
  player::LoadCsvText(config::HeroLevelTable::Instance(),
                      "Level,NeedItems,NeedSumLevel\nint32,list<int32>,int32\nl,n,s\n,,\n2,,0\n");
  HomeHeroHelper::ItemCounts need;
  for (const std::int32_t want : {1, 5, kMax}) {
    EXPECT_LE(HomeHeroHelper::CalCanLevelUpCount(bed_.Agent(), 0, kMax, want, need), 0) << want;
    EXPECT_LE(HomeHeroHelper::CalCanLevelUpCount(bed_.Agent(), kMax, kMax, want, need), 0) << want;
  }
  EXPECT_EQ(HomeHeroHelper::CalCanGradeUpCount(bed_.Agent(), kMax, need), 0);
  EXPECT_EQ(HomeHeroHelper::NextStarRow(kMax, kMax), nullptr);
  EXPECT_EQ(HomeHeroHelper::NextStarRow(1, kMax), nullptr);
  EXPECT_EQ(HomeHeroHelper::CalCanStarUpCount(bed_.Agent(), kMax, kMax, need), 0);
  // A seated hero at the grade maximum: no next grade to ask break stones for.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3, 1, 0, R"("Grade": 2147483647, "Level": 0)") +
                  "]}");
  EXPECT_FALSE(HomeHeroHelper::CheckCanGradeUpButBreakStone(bed_.Agent()));
  // The server's extra to the level cap at the int maximum: the cap is held there.
  bed_.Push("PlayerValueNotify",
            R"({"isInit": false, "infoList": [{"Type": "PlayerValueHeroMaxLevel", "SubType": 0, "Value": 2147483647}]})");
  // If the sum of cap and extra wrapped round, it would turn negative and fall below HeroLevelMax.
  EXPECT_GE(HomeHeroHelper::GetMaxLevel(), config::ParameterTable::HeroLevelMax);
}

// The grade-up offer's question: a seated hero standing at its grade's level cap (below the level
// cap) whose next grade asks more break stones (item 7) than are held. A hero below its grade cap,
// an unseated hero, or enough stones answer no.
TEST_F(HomeHeroHelperTest, ASeatedHeroAtItsGradeCapShortOfBreakStonesAsksForTheOffer) {
  struct LevelCap {
    std::int32_t saved = config::ParameterTable::HeroLevelMax;
    LevelCap() { config::ParameterTable::HeroLevelMax = 100; }
    ~LevelCap() { config::ParameterTable::HeroLevelMax = saved; }
  } cap;
  player::LoadCsvText(config::HeroGradeTable::Instance(),
                      "Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\ng,m,n\n,,\n0,10,\n1,20,\"1,50,7,3\"\n");
  std::int64_t stones = 1;
  // The hook reads stones by reference, so a case changes the balance by assigning to it. Other
  // ids answer 1000, which covers the 50 of item 1 and leaves item 7 as the only possible
  // shortage.
  HeroServices::Get().moneyNum = [&stones](std::int32_t id) { return id == 7 ? stones : 1000; };
  struct Case {
    std::int32_t seat;
    std::int32_t level;
    std::int64_t stones;
    bool want;
  };
  // Grade 1 asks for 3 stones, so holding 1 is short and holding 3 is just enough. Level 9 is one
  // below the grade's cap, and seat 0 is not seated.
  for (const Case& c : {Case{1, 10, 1, true}, Case{1, 10, 3, false}, Case{1, 9, 1, false}, Case{0, 10, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.seat) + " " + std::to_string(c.level) + " " + std::to_string(c.stones));
    stones = c.stones;
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" +
                    HT::Hero("a", 101, 3, c.seat, 0, "\"Grade\": 0, \"Level\": " + std::to_string(c.level)) + "]}");
    EXPECT_EQ(HomeHeroHelper::CheckCanGradeUpButBreakStone(bed_.Agent()), c.want);
  }
  // The hook refers to a local variable, so it must be removed before the test returns.
  HeroServices::Get().moneyNum = nullptr;
  config::HeroGradeTable::Instance().Unload();
}

TEST_F(HomeHeroHelperTest, SkillUnlockByStarAndSubStarOrGrade) {
  // Skill 11 opens at star 3 with sub-star 2, skill 12 at grade 4, and skill 13 has no condition
  // at all.
  player::LoadCsvText(config::SkillTable::Instance(),
                      "ID,HeroID,ShowGroup,UnlockStar,UnlockSubStar,UnlockGrade\n"
                      "int32,int32,int32,int32,int32,int32\na,b,c,d,e,f\n,,,,,\n"
                      "11,101,11,3,2,0\n12,101,12,0,0,4\n13,0,13,0,0,0\n");
  struct Case {
    std::int32_t skill, star, sub, grade;
    bool unlocked;
  };
  // Star and sub-star compare as a pair: 4.0 is past 3.2 although its sub-star is lower, while 3.1
  // falls short and grade 9 does not make up for it. Skill 12 goes by grade alone. Skill 13
  // without a condition and id 99 without a row both count as locked.
  for (const Case& c : std::vector<Case>{{11, 3, 2, 0, true},
                                         {11, 4, 0, 0, true},
                                         {11, 3, 1, 9, false},
                                         {12, 1, 0, 4, true},
                                         {12, 9, 9, 3, false},
                                         {13, 9, 9, 9, false},
                                         {99, 9, 9, 9, false}}) {
    EXPECT_EQ(HomeHeroHelper::IsUnlockSkill(c.skill, c.star, c.sub, c.grade), c.unlocked)
        << c.skill << " at " << c.star << "." << c.sub << " grade " << c.grade;
  }
  EXPECT_EQ(HomeHeroHelper::GetUnlockStarBaseSkillID(101, 3, 2), 11);
  EXPECT_EQ(HomeHeroHelper::GetUnlockStarBaseSkillID(101, 3, 1), 0);
  EXPECT_EQ(HomeHeroHelper::GetUnlockGradeSills(101, 4).size(), 1u);
  // At 4.0 the star skill of group 11 has been passed once; at 3.1 it is not reached yet.
  EXPECT_EQ(HomeHeroHelper::GetStarSkillUpCount(101, 11, 4, 0), 1);
  EXPECT_EQ(HomeHeroHelper::GetStarSkillUpCount(101, 11, 3, 1), 0);
}

TEST_F(HomeHeroHelperTest, HeroAttributesFilteredToTheShownTypes) {
  struct ShownAttrs {
    std::vector<std::int32_t> saved = config::ClientParameterTable::HeroDetailShowAttr;
    ShownAttrs() { config::ClientParameterTable::HeroDetailShowAttr = {1, 0, 9}; }
    ~ShownAttrs() { config::ClientParameterTable::HeroDetailShowAttr = saved; }
  } shown;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" +
                  HT::Hero("a", 101, 3, 0, 0, "\"Attributes\": [{\"Type\": 0, \"Value\": 7}, {\"Type\": 1, \"Value\": 8}]") +
                  "]}");
  EXPECT_EQ(HomeHeroHelper::GetHeroAttrs(bed_.Agent(), "a", 101, false, false).size(), 2u);
  const auto filtered = HomeHeroHelper::GetHeroAttrs(bed_.Agent(), "a", 101, false, true);
  // This is an ASSERT because the indexing below would run past the end of a shorter vector.
  ASSERT_EQ(filtered.size(), 3u);
  // The filtered list follows HeroDetailShowAttr, 1, 0, 9, and not the order in the message. The
  // hero has no attribute 9, so that entry is filled in with 0.
  EXPECT_EQ(filtered[0].Type, 1);
  EXPECT_DOUBLE_EQ(filtered[0].Value, 8);
  EXPECT_DOUBLE_EQ(filtered[1].Value, 7);
  EXPECT_EQ(filtered[2].Type, 9);
  EXPECT_DOUBLE_EQ(filtered[2].Value, 0);
  HeroServices::Get().heroMaxAttrs = [](std::int32_t) { return std::vector<std::pair<std::int32_t, double>>{{0, 99}}; };
  EXPECT_DOUBLE_EQ(HomeHeroHelper::GetHeroAttrs(bed_.Agent(), "", 101, true, false).at(0).Value, 99);
}

TEST_F(HomeHeroHelperTest, AMarchTeamHeroWrapsAFreshRecord) {
  pbproto::SlgPlanHeroInfo planHero;
  planHero.SetHeroID(103);
  planHero.SetLevel(40);
  planHero.SetStar(6);
  planHero.SetSkin(2);
  // No uid or power is set in the message, so the wrapper reports an empty uid and 0, while level,
  // star and skin carry over.
  const HeroWrapInfo w(planHero);
  EXPECT_TRUE(w.HasHero());
  EXPECT_EQ(w.UID(), "");
  EXPECT_EQ(w.Level(), 40);
  EXPECT_EQ(w.Star(), 6);
  EXPECT_EQ(w.Skin(), 2);
  EXPECT_EQ(w.Force(), 0);
  EXPECT_FALSE(w.CanStarUpAndBreak());
  EXPECT_NE(w.Config(), nullptr);
}

TEST_F(HomeHeroHelperTest, RobotHeroesByTheirUid) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("own", 101, 3) + "]}");
  std::vector<std::int32_t> asked;
  // The hook records the rows it is asked for, which lets the test prove that a malformed uid
  // causes no look-up.
  HeroServices::Get().robotHero = [&](std::int32_t row) {
    asked.push_back(row);
    auto robot = RulesHero("17", 103, 6, 0, 0, 1);
    return robot;
  };
  EXPECT_EQ(HomeHeroHelper::GetHeroInfoHaveShadow(bed_.Agent(), "NPC#17")->HeroID, 103);
  // A further part after the row number is ignored, so this also asks for row 17.
  EXPECT_EQ(HomeHeroHelper::GetHeroInfoHaveShadow(bed_.Agent(), "NPC#17#x")->HeroID, 103);
  EXPECT_EQ(HomeHeroHelper::GetHeroInfoHaveShadow(bed_.Agent(), "own")->HeroUid, "own");
  EXPECT_EQ(HomeHeroHelper::GetHeroInfoHaveShadow(bed_.Agent(), ""), nullptr);
  EXPECT_EQ(HomeHeroHelper::GetHeroInfoHaveShadow(bed_.Agent(), "NPC#x7"), nullptr);  // logged, no look-up
  EXPECT_EQ(asked, (std::vector<std::int32_t>{17, 17}));
}

}  // namespace
}  // namespace hero
