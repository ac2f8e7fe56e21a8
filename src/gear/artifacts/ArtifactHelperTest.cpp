/*
 * Checks the artifact rules end to end: JSON messages are pushed through the test bed,
 * ArtifactData takes them in, and the helpers are asked for results. Tables are loaded from short
 * CSV texts, so each expected number can be worked out from the rows in the test. Tables and
 * parameters are shared statics that outlive a test, so those changed here are unloaded, cleared
 * or set back at the end. Later pushes in a test build on the records left by earlier ones, so the
 * order of the steps matters.
 */
#include "gear/artifacts/ArtifactHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "config/ArtifactAwakeTable.h"
#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "item/ItemData.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/hero.pb.h"
#include "player/PlayerValueData.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_ArtifactHelperTest {

using HT = hero::HeroTestBed;

// Builds one artifact record as a JSON object. The extra text is raw JSON members without braces,
// joined after a comma, which lets Skill and Awake lists be slotted in. Nothing is escaped, so the
// hero id must not contain quotes.
std::string Artifact(std::string_view hero, std::int32_t level, std::int32_t star, std::string_view extra = {}) {
  std::string s =
      "{\"HeroUid\": \"" + std::string(hero) + "\", \"Level\": " + std::to_string(level) + ", \"Star\": " + std::to_string(star);
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}
// The arguments are slot, skill id and sort order: Skill(2, 73, 0) is skill 73 in slot 2, sorted
// first.
std::string Skill(std::int32_t index, std::int32_t id, std::int32_t order) {
  return "{\"Index\": " + std::to_string(index) + ", \"SkillID\": " + std::to_string(id) +
         ", \"Order\": " + std::to_string(order) + "}";
}

// Gives each test a logged-in player with heroes a, b and c, item 900 and a level table of 120
// rows. No artifacts and no items in stock are pushed here; a test adds them with Push and Stock.
class ArtifactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both data nodes are fetched before the login and the first push; the returned references are
    // not needed here.
    A().Get<ArtifactData>();
    A().Get<item::ItemData>();
    bed_.LogIn();
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + ", " + HT::Hero("b", 101, 5) + ", " +
                    HT::Hero("c", 101, 5) + "]}");
    // The table texts in these tests carry four head rows, the column names, the types and two
    // more, before the first data row.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n900,0\n");
    // 120 levels costing 900 x 1 each; level 30 asks for two artifacts at level 20 or above.
    std::string levels = "Level,NeedItems,NeedMinLevel\nint32,list<int32>,list<int32>\na,b,c\n,,\n";
    // The quotes keep a list's comma inside one cell. In "2,20" the number of artifacts comes
    // first and the level second.
    for (int l = 1; l <= 120; ++l) levels += std::to_string(l) + ",\"900,1\"," + (l == 30 ? "\"2,20\"" : "") + "\n";
    player::LoadCsvText(config::ArtifactLevelTable::Instance(), levels);
  }
  // The tables are shared instances, so rows left loaded would be seen by the next test. The star
  // and awakening tables are unloaded by the tests that load them.
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    config::ArtifactLevelTable::Instance().Unload();
    HT::UnloadTables();
  }
  // Sends one artifact notification. With init false, records that are not named stay as they
  // were, so a test can change one artifact and keep the others. The delete list is raw JSON too,
  // so its ids need their own quotes, as in "\"c\"".
  void Push(bool init, const std::string& list, std::string_view del = {}) {
    bed_.Push("ArtifactNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list +
                                    "], \"delList\": [" + std::string(del) + "]}");
  }
  // Sets the stock of item 900 rather than adding to it: Stock(15) after Stock(1000) leaves 15.
  void Stock(std::int64_t n) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"i\", \"ItemID\": 900, \"Num\": " +
                                std::to_string(n) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
  }
  core::GameAgent& A() { return bed_.Agent(); }
  ArtifactData& Node() { return A().Get<ArtifactData>(); }

  HT bed_;
};

// Follows the list of active heroes and its dirty flag through an initial push, an update, a
// delete and a reset.
TEST_F(ArtifactTest, ActiveArtifactsAndTheirFlag) {
  bool uidsRaised = false;
  // The watcher only ever turns the variable on, so a flag seen in any frame is remembered. It is
  // set back to false before each later push, so that a check covers that push alone.
  bed_.Player().WatchFrames([&] { uidsRaised = uidsRaised || Node().IsDirty(ArtifactData::Flag::UIDs); });
  Push(true, Artifact("a", 1, -1) + ", " + Artifact("b", 2, -1));
  EXPECT_EQ(Node().heroUIDs.uids, std::vector<std::string>{"b"});  // level 1 and star −1: not active
  EXPECT_TRUE(uidsRaised);
  uidsRaised = false;
  Push(false, Artifact("a", 1, 0));  // star 0: active
  EXPECT_EQ(Node().heroUIDs.uids, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(uidsRaised);
  uidsRaised = false;
  // Star −1 to 0 changes b's record but not its membership, since level 2 already made it active.
  // With c gone again the set is still a and b, so the flag must stay quiet while the new star is
  // stored.
  Push(false, Artifact("c", 5, 1) + ", " + Artifact("b", 2, 0), "\"c\"");  // pushed and deleted: gone
  EXPECT_EQ(Node().Get("c"), nullptr);
  EXPECT_FALSE(uidsRaised);  // the same set
  ASSERT_TRUE(Node().Get("b"));
  EXPECT_EQ(Node().Get("b")->Star, 0);
  core::GameAgentBase::ResetDatas();
  // The reset must empty both the records and the id list derived from them.
  EXPECT_TRUE(Node().Infos.empty());
  EXPECT_TRUE(Node().heroUIDs.uids.empty());
}

// At star 20, slots 0 and 1 are open, needing 10 and 20. Sorted by Order the skills are 73, 72,
// 71; 73 sits in slot 2 and drops out, which leaves 72 before 71 although 71 has the lower slot.
TEST_F(ArtifactTest, SkillSlotsOpenEveryTenStarsInOrder) {
  Push(true, Artifact("a", 1, 20, "\"Skills\": [" + Skill(2, 73, 0) + ", " + Skill(0, 71, 2) + ", " + Skill(1, 72, 1) + "]"));
  EXPECT_EQ(ArtifactHelper::GetArtifactSkill(A(), "a"), (std::vector<std::int32_t>{72, 71}));  // slot 2 needs 30
  EXPECT_TRUE(ArtifactHelper::IsUnlock(A(), "a", 1));
  EXPECT_FALSE(ArtifactHelper::IsUnlock(A(), "a", 2));
  // A hero without a record has no slot open, not even slot 0, and gets no list rather than an
  // empty one.
  EXPECT_FALSE(ArtifactHelper::IsUnlock(A(), "nobody", 0));
  EXPECT_EQ(ArtifactHelper::GetArtifactSkill(A(), "nobody"), std::nullopt);
}

// Slots and stars at the ends of the server's int fields: the star a slot needs is held at the
// int's ends instead of overflowing, so a slot past the top opens only at the top star.
TEST_F(ArtifactTest, SkillSlotsAtTheEndsOfTheRangeNeedAHeldStar) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t star, index;
    bool open;
  };
  // For kMax / 10 the product 2147483640 still fits and only the added ten passes the top, so this
  // row tests the sum, while kMax tests the product. For kMin the product is held at kMin, so the
  // slot opens at kMin + 10 and not at kMin + 9.
  const Case cases[] = {
      {kMax, kMax, true},                                                        // needs the held top star
      {kMax - 1, kMax, false}, {kMax - 1, kMax / 10, false},                     // 10 x index + 10 lies past the top
      {0, kMin, true},                                                           // needs the held bottom star plus ten
      {kMin + 10, kMin, true}, {kMin + 9, kMin, false},      {kMin, -1, false},  // needs 0
  };
  for (const Case& c : cases) {
    Push(true, Artifact("a", 1, c.star, "\"Skills\": [" + Skill(c.index, 81, 0) + "]"));
    // The closed cases expect an empty list rather than none, because the record does hold a
    // skill. Both queries must agree, as they share the same unlock rule.
    EXPECT_EQ(ArtifactHelper::GetArtifactSkill(A(), "a"), c.open ? std::vector<std::int32_t>{81} : std::vector<std::int32_t>{})
        << c.star << " " << c.index;
    EXPECT_EQ(ArtifactHelper::IsUnlock(A(), "a", c.index), c.open) << c.star << " " << c.index;
  }
}

// Covers the limits on a quick level-up in turn: the top level, the stock, the gate at level 30
// and a contract member's own level.
TEST_F(ArtifactTest, QuickLevelUpsByTenAndAHundred) {
  Stock(1000);
  // Only b and c reach level 20, just enough for the gate of two artifacts. Losing either one
  // closes it, which the later steps rely on.
  Push(true, Artifact("a", 1, 0, "\"OriginalLevel\": 1") + ", " + Artifact("b", 25, 0) + ", " + Artifact("c", 25, 0));
  auto offers = ArtifactHelper::CheckCanUpQuick(A(), 0);
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[10], (ArtifactHelper::Cost{{900, 10}}));
  EXPECT_EQ(offers[100], (ArtifactHelper::Cost{{900, 100}}));
  EXPECT_TRUE(ArtifactHelper::CheckCanUpQuick(A(), 115).empty());  // max − 5: neither count remains
  // Fifteen of item 900 pay for ten levels at one each but not for a hundred, so only the smaller
  // offer is left.
  Stock(15);
  offers = ArtifactHelper::CheckCanUpQuick(A(), 0);
  EXPECT_EQ(offers.size(), 1u);
  EXPECT_TRUE(offers.contains(10));
  // Level 30's gate wants two artifacts at 20: b and c. As a contract member, c counts its own level 1.
  Stock(1000);
  // The contract mark lives on the hero record and the original level on the artifact record, so
  // both must be set before c counts as level 1.
  hero::HomeHeroHelper::GetHeroInfo(A(), "c")->IsArtifactFollower = true;
  Push(false, Artifact("c", 25, 0, "\"OriginalLevel\": 1"));
  std::int32_t found = 0;
  EXPECT_FALSE(ArtifactHelper::CanLvUp(A(), 20, 2, found));
  // Only b still counts, and the out value holds the full tally because the gate was not met.
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(ArtifactHelper::CheckCanUpQuick(A(), 20).empty());  // the tenth level's gate fails
  // From 19 the ten levels end before the gate, the hundred do not; from 30 a hundred pass the top.
  const auto from19 = ArtifactHelper::CheckCanUpQuick(A(), 19);
  // Ten levels from 19 end at 29, one short of the gated row; a hundred must cross it.
  EXPECT_EQ(from19.size(), 1u);
  EXPECT_TRUE(from19.contains(10));
  // From 30 the gated row lies behind, so ten levels run over rows 31 to 40. A hundred would need
  // level 130, and the table ends at 120.
  EXPECT_EQ(ArtifactHelper::CheckCanUpQuick(A(), 30).size(), 1u);
}

// Two separate rules: a missing level row stops the quick level-up, and the page style depends on
// both star and season.
TEST_F(ArtifactTest, AHoleInTheLevelRowsEndsTheWalkAndPageStyle) {
  player::LoadCsvText(config::ArtifactLevelTable::Instance(),
                      "Level,NeedItems\nint32,list<int32>\na,b\n,\n1,\"900,1\"\n2,\"900,1\"\n5,\"900,1\"\n");
  Stock(1000);
  ArtifactHelper::Cost cost;
  // Rows 1 and 2 are payable, but level 3 has no row, so the answer is 0 however large the stock
  // is.
  EXPECT_EQ(ArtifactHelper::CanUpQuick(A(), 0, 10, cost), 0);
  // The first entry is the star from which the style changes, the second the season from which it
  // does.
  config::ClientParameterTable::HeroArtifactStarChange = {30, 2};
  EXPECT_EQ(ArtifactHelper::ArtifactPageStyle(A(), 29), 0);
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 2}})");
  // Star 30 and season 2 meet both bounds exactly, so the bounds themselves count as reached. One
  // star less goes back to 0 in the same season.
  EXPECT_EQ(ArtifactHelper::ArtifactPageStyle(A(), 30), 1);
  EXPECT_EQ(ArtifactHelper::ArtifactPageStyle(A(), 29), 0);
  // An empty list gives style 0, so clearing it keeps the setting from reaching other tests.
  config::ClientParameterTable::HeroArtifactStarChange.clear();
}

// Checks which parameter each value travels in, and that an unused one is left out.
TEST_F(ArtifactTest, RequestsCarryTheirParameters) {
  ArtifactHelper::CallLvUpSer(A(), "a", 10);
  ArtifactHelper::CallChooseSkillSer(A(), "a", 1, 72);
  ArtifactHelper::CallStarSer(A(), "a");
  // All three requests are awaited before any is read, as the checks below index them in the order
  // they were made.
  bed_.WaitRequests("ArtifactRequest", 3);
  auto sent = bed_.Requests<pbproto::ArtifactRequest>("ArtifactRequest");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqLevelUp);
  EXPECT_EQ(sent[0].param1(), 10);
  EXPECT_EQ(sent[1].param2(), 72);
  // A star-up has no parameters, and param1 must be absent from the message, not sent as 0.
  EXPECT_FALSE(sent[2].ShouldSerializeparam1());
}

// Builds the awakening members of a record, without braces, to be passed as the extra text of
// Artifact. Each pair is an attribute id and its level: Awake({{1, 3}}, 0) gives step 0 with
// attribute 1 at level 3.
std::string Awake(std::initializer_list<std::pair<int, int>> levels, int step) {
  std::string s = "\"AwakeStep\": " + std::to_string(step) + ", \"AwakeInfo\": [";
  bool first = true;
  for (const auto& [attr, level] : levels) {
    if (!first) s += ", ";
    first = false;
    s += "{\"AttrId\": " + std::to_string(attr) + ", \"AwakeLevel\": " + std::to_string(level) + "}";
  }
  return s + "]";
}

TEST_F(ArtifactTest, AwakeningLevelsWithinTheStepProgressAndBreakthrough) {
  // Four awakening attributes; S = 5 (the built-in step length).
  player::LoadCsvText(config::ArtifactAwakeTable::Instance(),
                      "Step,AttrList,LvNeedItems,StepNeedItems\nint32,list<int32>,list<int32>,list<int32>\na,b,c,d\n,,,\n"
                      "0,\"1,2,3,4\",\"900,1\",\n1,,\"900,2\",\"900,3,901,1\"\n2,,\"900,2\",\"900,3\"\n");
  struct Case {
    int level, step, virtualLevel;
  };
  // The expected value is the level less five for each finished step, so level 7 at step 1 reads
  // 2. Level 5 reads 5 at step 0 but 0 at step 1: the same level is the end of one step and the
  // start of the next.
  for (const Case& c : std::vector<Case>{{3, 0, 3}, {5, 0, 5}, {5, 1, 0}, {7, 1, 2}, {10, 1, 5}, {0, 0, 0}}) {
    Push(true, Artifact("a", 1, 0, Awake({{1, c.level}}, c.step)));
    EXPECT_EQ(ArtifactAwakeHelper::GetArtifactAwakeVirtualLevel(A(), "a", 1), c.virtualLevel) << c.level << "/" << c.step;
  }
  Push(true, Artifact("a", 1, 0, Awake({{1, 5}, {2, 5}, {3, 5}, {4, 4}}, 0)));
  // The four attributes hold 5 + 5 + 5 + 4 = 19 of the 20 levels in the step, hence 0.95. One
  // attribute short of its five is enough to refuse the breakthrough.
  EXPECT_FLOAT_EQ(ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(A(), "a"), 0.95f);
  EXPECT_FALSE(ArtifactAwakeHelper::CheckAwakeArtifactCanTupo(A(), "a"));
  Push(true, Artifact("a", 1, 0, Awake({{1, 5}, {2, 5}, {3, 5}, {4, 5}}, 0)));
  EXPECT_FLOAT_EQ(ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(A(), "a"), 1.0f);
  EXPECT_TRUE(ArtifactAwakeHelper::CheckAwakeArtifactCanTupo(A(), "a"));
  // The levels are the same as before, but at step 1 they only mark its start, so progress falls
  // from 1 to 0.
  Push(true, Artifact("a", 1, 0, Awake({{1, 5}, {2, 5}, {3, 5}, {4, 5}}, 1)));
  EXPECT_FLOAT_EQ(ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(A(), "a"), 0.0f);
  EXPECT_FALSE(ArtifactAwakeHelper::CheckAwakeArtifactCanTupo(A(), "a"));
  // A step includes its last level: 1 to 5 belong to step 0 and 6 opens step 1.
  EXPECT_EQ(ArtifactAwakeHelper::GetAwakeStepByLevel(5), 0);
  EXPECT_EQ(ArtifactAwakeHelper::GetAwakeStepByLevel(6), 1);
  // The largest step and level the server can send: no overflow in the target or the step's end.
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  // Step kMax / 5 starts at 2147483645, which fits an int, but its end five levels on does not.
  // The lowest int is written as -kMax - 1, because its positive counterpart cannot be
  // represented.
  for (const auto& [level, step] : std::vector<std::pair<int, int>>{{kMax, kMax}, {kMax, kMax / 5}, {5, -kMax - 1}}) {
    Push(true, Artifact("a", 1, 0, Awake({{1, level}, {2, level}, {3, level}, {4, level}}, step)));
    EXPECT_FALSE(ArtifactAwakeHelper::CheckAwakeArtifactCanTupo(A(), "a")) << level << "/" << step;
    EXPECT_GE(ArtifactAwakeHelper::GetArtifactAwakeVirtualLevel(A(), "a", 1), 0) << level << "/" << step;
    EXPECT_GE(ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(A(), "a"), 0.0f) << level << "/" << step;
  }
  // A step length below 1 reads 0 instead of dividing by zero.
  const auto savedS = config::ClientParameterTable::ArtifactAwakeStepLevel;
  // The parameter is a shared static, so the saved value is put back once the zero length has been
  // checked.
  config::ClientParameterTable::ArtifactAwakeStepLevel = 0;
  EXPECT_EQ(ArtifactAwakeHelper::GetArtifactAwakeVirtualLevel(A(), "a", 1), 0);
  EXPECT_EQ(ArtifactAwakeHelper::GetAwakeStepByLevel(7), 0);
  config::ClientParameterTable::ArtifactAwakeStepLevel = savedS;
  config::ArtifactAwakeTable::Instance().Unload();
}

// Moves one artifact through the conditions of the red dot, changing one at a time: items for the
// breakthrough, a level within the step, the last step and the contract mark.
TEST_F(ArtifactTest, AwakeningRedDotPaysTheBreakthroughAndStopsAtTheLastStep) {
  // The price of leaving step 0 stands in the row of step 1, while the price of a level within
  // step 0 stands in its own row.
  player::LoadCsvText(config::ArtifactAwakeTable::Instance(),
                      "Step,AttrList,LvNeedItems,StepNeedItems\nint32,list<int32>,list<int32>,list<int32>\na,b,c,d\n,,,\n"
                      "0,\"1\",\"900,1\",\n1,,\"900,2\",\"900,3,901,1\"\n");
  // The breakthrough also costs item 901, so the item table is loaded again with both ids.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n900,0\n901,0\n");
  const auto saved = std::make_pair(config::ParameterTable::ArtifactAwakeCount, config::ParameterTable::ArtifactAwakeStarNeed);
  config::ParameterTable::ArtifactAwakeCount = 1;
  // The artifact pushed below has star 10, so it meets this need exactly.
  config::ParameterTable::ArtifactAwakeStarNeed = 10;
  A().Get<player::PlayerValueData>();
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 165, "SubType": 0, "Value": 3}]})");
  // Five of item 900 cover the three that are asked for, but there is no 901, so the dot must stay
  // off until one arrives.
  Stock(5);
  Push(true, Artifact("a", 1, 10, Awake({{1, 5}}, 0)));  // full step: the breakthrough wants 900 x 3 and 901 x 1
  EXPECT_FALSE(ArtifactAwakeHelper::CheckShowArtifactRedDot(A(), "a"));
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i", "ItemID": 900, "Num": 5, "IsNew": false,
      "ExtarParam": 0, "ExtraParam2": 0}, {"ItemUid": "j", "ItemID": 901, "Num": 1, "IsNew": false, "ExtarParam": 0,
      "ExtraParam2": 0}]})");
  EXPECT_TRUE(ArtifactAwakeHelper::CheckShowArtifactRedDot(A(), "a"));
  Push(true, Artifact("a", 1, 10, Awake({{1, 3}}, 0)));  // a level within the step: 900 x 1
  EXPECT_TRUE(ArtifactAwakeHelper::CheckShowArtifactRedDot(A(), "a"));
  const auto savedMax = config::ClientParameterTable::ArtifactAwakeMaxStep;
  // The artifact is at step 0, so a last step of 0 puts it at the end while the level and the
  // items still allow a level-up. That makes the step limit the only reason for the missing dot.
  config::ClientParameterTable::ArtifactAwakeMaxStep = 0;  // at the last step: no dot
  EXPECT_FALSE(ArtifactAwakeHelper::CheckShowArtifactRedDot(A(), "a"));
  config::ClientParameterTable::ArtifactAwakeMaxStep = savedMax;
  hero::HomeHeroHelper::GetHeroInfo(A(), "a")->IsArtifactFollower = true;  // a contract member: never
  EXPECT_FALSE(ArtifactAwakeHelper::CheckShowArtifactRedDot(A(), "a"));
  // The count over all artifacts must leave the contract member out too; a is the only artifact
  // pushed here.
  EXPECT_EQ(ArtifactAwakeHelper::GetAwakeArtifactCanLevelUpCount(A()), 0);
  config::ParameterTable::ArtifactAwakeCount = saved.first;
  config::ParameterTable::ArtifactAwakeStarNeed = saved.second;
  config::ArtifactAwakeTable::Instance().Unload();
}

// The level preview takes its factors from the star row, so both tables are loaded. The star's
// AttackFactor of 0.5 is added to one, which makes 100 into 150.
TEST_F(ArtifactTest, LevelAndStarPreviewsAsAttributeCells) {
  player::LoadCsvText(config::ArtifactLevelTable::Instance(),
                      "Level,Attack,HPMax\nint32,double,double\na,b,c\n,,\n1,100,1000\n2,200,1000\n");
  player::LoadCsvText(config::ArtifactStarTable::Instance(),
                      "Star,Attack,HPMax,AttackPct,HPMaxPct,AttackFactor,HPMaxFactor\n"
                      "int32,double,double,double,double,double,double\na,b,c,d,e,f,g\n,,,,,,\n"
                      "0,0,0,0,0,0,0\n1,5,0,0.1,0.2,0.5,1\n");
  // Looks up a cell by column name and returns a copy, or none, so that a missing column shows up
  // as a failed check instead of a read past the end.
  const auto cell = [](const std::vector<player::AttrCell>& cells, const std::string& name) {
    auto it = std::find_if(cells.begin(), cells.end(), [&](const player::AttrCell& c) { return c.name == name; });
    return it == cells.end() ? std::optional<player::AttrCell>() : std::optional<player::AttrCell>(*it);
  };
  // Level 1 → 2 at star 1: Attack × 1.5, HPMax × 2; the unchanged HPMax is kept.
  auto level = ArtifactHelper::GetArtifactLevelAttrCell(1, 2, 1);
  ASSERT_TRUE(cell(level, "Attack"));
  EXPECT_DOUBLE_EQ(cell(level, "Attack")->before.value, 150);
  EXPECT_DOUBLE_EQ(cell(level, "Attack")->after.value, 300);
  ASSERT_TRUE(cell(level, "HPMax"));
  EXPECT_DOUBLE_EQ(cell(level, "HPMax")->after.value, 2000);
  // A missing level counts as zero.
  level = ArtifactHelper::GetArtifactLevelAttrCell(2, 3, 0);
  EXPECT_DOUBLE_EQ(cell(level, "Attack")->after.value, 0);
  // The single-level form lists only cells above zero: level 1 has both Attack and HPMax, while
  // level 9 has no row and gives nothing.
  EXPECT_EQ(ArtifactHelper::GetArtifactLevelAttrCell(1).size(), 2u);
  EXPECT_TRUE(ArtifactHelper::GetArtifactLevelAttrCell(9).empty());
  // Star 0 → 1 without the two percentages.
  auto star = ArtifactHelper::GetArtifactStarAttrCell(0, 1);
  EXPECT_TRUE(cell(star, "Attack"));
  EXPECT_FALSE(cell(star, "AttackPct"));
  EXPECT_FALSE(cell(star, "HPMaxPct"));
  EXPECT_TRUE(ArtifactHelper::GetArtifactStarAttrCell(0).empty());  // all zero
  EXPECT_TRUE(ArtifactHelper::GetArtifactStarAttrCell(7).empty());  // missing: zero
  config::ArtifactStarTable::Instance().Unload();
}

// AttrValue runs parallel to AttrList: in step 0 attribute 0 gains 10 a level and attribute 1
// gains 100. StepAttr is a flat list of id and value pairs, so "0,5,1,50" gives 5 to attribute 0
// and 50 to attribute 1.
TEST_F(ArtifactTest, AwakeningAttributeCellsSumEachLevelsStep) {
  // S = 5: levels 1-5 are step 0 (10 a level for attribute index 0), 6-10 step 1 (20 a level).
  player::LoadCsvText(config::ArtifactAwakeTable::Instance(),
                      "Step,AttrList,AttrValue,StepAttr\nint32,list<int32>,list<double>,list<double>\na,b,c,d\n,,,\n"
                      "0,\"0,1\",\"10,100\",\"0,5,1,50\"\n1,,\"20,200\",\"0,8,1,50\"\n2,,,\n");
  // Level 7: 2 × 20 + 5 × 10.
  const player::AttrCell seven = ArtifactAwakeHelper::GetAttrIdAttrCell(0, 0, 7);
  EXPECT_DOUBLE_EQ(seven.before.value, 90);
  EXPECT_EQ(seven.type, 0);
  EXPECT_TRUE(seven.notAttr);
  // A level past the table's last step (the server's number) is walked only to that step's end:
  // 5 × 10 + 5 × 20, the refusal logged.
  {
    core::LogCapture log;
    const player::AttrCell top = ArtifactAwakeHelper::GetAttrIdAttrCell(0, 0, std::numeric_limits<std::int32_t>::max());
    EXPECT_DOUBLE_EQ(top.before.value, 150);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "artifact awakening level"));
  }
  Push(true, Artifact("a", 1, 0, Awake({{1, 6}}, 1)));
  const auto levels = ArtifactAwakeHelper::GetArtifactLevelAttrCell(A(), "a");
  // The cells follow AttrList, and an attribute without a level still gets its cell, with value 0.
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_DOUBLE_EQ(levels[0].before.value, 0);    // attribute 0 has no level
  EXPECT_DOUBLE_EQ(levels[1].before.value, 700);  // 200 + 5 × 100
  // The step bonus of step 1 and its gain at step 2, which has no bonus: 0.
  auto bonus = ArtifactAwakeHelper::GetArtifactAwakeAttrCell(A(), "a");
  ASSERT_EQ(bonus.size(), 2u);
  EXPECT_DOUBLE_EQ(bonus[0].before.value, 8);
  EXPECT_DOUBLE_EQ(bonus[0].after.value, 0);
  // Back at step 0 the next step has a bonus row, so the gain is the difference between the two
  // rows. Attribute 1 has 50 in both and gains 0.
  Push(true, Artifact("a", 1, 0, Awake({{1, 6}}, 0)));
  bonus = ArtifactAwakeHelper::GetArtifactAwakeAttrCell(A(), "a");
  EXPECT_DOUBLE_EQ(bonus[0].after.value, 3);  // 8 − 5
  EXPECT_DOUBLE_EQ(bonus[1].after.value, 0);
  config::ArtifactAwakeTable::Instance().Unload();
}

// A reset's price by the resets made so far, the last price past the list's end; an empty list
// is a logged error and no price.
TEST_F(ArtifactTest, ResetPricesFollowTheResetsMadeAndAnEmptyListPricesNothing) {
  A().Get<player::PlayerValueData>();
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 134, "SubType": 3, "Value": 1},
      {"Type": 134, "SubType": 4, "Value": 7}]})");
  const std::vector<std::int32_t> prices = {50, 100, 200};
  EXPECT_EQ(ArtifactHelper::ResetPrice(A(), prices, 3, "level reset"), 100);
  EXPECT_EQ(ArtifactHelper::ResetPrice(A(), prices, 4, "star reset"), 200);
  // No value was pushed for index 5, which counts as no resets made and gives the first price.
  EXPECT_EQ(ArtifactHelper::ResetPrice(A(), prices, 5, "awakening reset"), 50);
  // The capture has to exist before the call whose error line it is to catch.
  core::LogCapture log;
  EXPECT_EQ(ArtifactHelper::ResetPrice(A(), {}, 3, "level reset"), std::nullopt);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "no price list for the level reset"));
}

}  // namespace detail_ArtifactHelperTest
}  // namespace gear
