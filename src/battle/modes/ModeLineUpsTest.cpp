// The test-hero, grid-room and mini-game line-ups, their exits and progress,
// and the glacier's kept wall and enemy values.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/modes/ModeBattleSettings.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "config/ActivityHero.h"
#include "config/BattleLevel.h"
#include "config/GlacierEventBattleTable.h"
#include "config/MiniGame74HeroTable.h"
#include "config/MiniGame74LevelTable.h"
#include "config/MiniGameTable.h"
#include "data/ReadStream.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"

namespace battle {
namespace {

// The text's bytes are copied into the vector the stream is made from. The table texts passed in
// below share one layout: a header line, three empty lines, then the data rows.
data::ReadStream LineUpCsv(std::string_view text) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

pbproto::HeroInfo LineUpHero(const char* uid, int heroId) {
  pbproto::HeroInfo h;
  h.HeroUid = uid;
  h.HeroID = heroId;
  return h;
}

// Stands in for the game services: reads are answered from plain fields a test can set, and
// actions are written as text into the one list `calls`. Sharing that list is what lets a test
// check the order of different actions, such as "home" before "jump 122".
class LineUpServicesForTest final : public BattleSettingServices {
 public:
  // The pointers lead into `own`, so they hold until a test assigns or resizes that vector. One
  // test compares such an address to prove that no copy was handed out.
  std::vector<const pbproto::HeroInfo*> GetHeroList(core::GameAgent*) override {
    std::vector<const pbproto::HeroInfo*> list;
    for (const auto& h : own) list.push_back(&h);
    return list;
  }
  void EnterHomeScene() override { calls.push_back("home"); }
  void JumpWhenMainDialogVisible(std::int32_t id) override { calls.push_back("jump " + std::to_string(id)); }
  GlacierBattleInfo GetGlacierBattleInfo() override { return glacier; }
  std::int32_t GetGlacierSeason() override { return glacierSeason; }
  // Null means there is no list at all, which differs from a list that is present but empty. The
  // same rule serves the grid room's heroes.
  const std::vector<pbproto::HeroInfo>* GetActivityTestHeroes() override { return activityHeroes ? &*activityHeroes : nullptr; }
  std::vector<const config::ActivityHero*> GetActivityHeroGroup() override {
    std::vector<const config::ActivityHero*> out;
    for (const auto& r : activityRows) out.push_back(&r);
    return out;
  }
  std::optional<std::int32_t> GetHeroTestJump() override { return heroTestJump; }
  // Progress is stored under a single key; another type or id reads as 0, meaning nothing reached
  // yet. With the key at 900, asking for id 610 gives 0, so a lookup under the wrong id shows up
  // as a wrong level.
  std::int32_t GetMiniGameInt(std::int32_t type, std::int32_t id) override {
    return type == 1 && id == progressKey ? progress : 0;
  }
  void MiniGameCallSer(std::int32_t type, std::int32_t id, std::int32_t level) override {
    calls.push_back("progress " + std::to_string(type) + " " + std::to_string(id) + " " + std::to_string(level));
  }
  void TrackEvilEvent(std::int32_t level, std::int32_t state, std::int32_t wave) override {
    calls.push_back("evil " + std::to_string(level) + " " + std::to_string(state) + " " + std::to_string(wave));
  }
  std::int32_t GetEvilGameId() override { return 61; }
  std::int32_t GetEvilCurLevel() override { return 4; }
  const std::vector<pbproto::HeroInfo>* GetEvilHeroInfos() override { return evilHeroes ? &*evilHeroes : nullptr; }
  bool InGuideGameMode() override { return guideMode; }
  void OpenEvilMainDialog() override { calls.push_back("EvilMainDialog"); }

  std::vector<pbproto::HeroInfo> own;
  std::vector<std::string> calls;
  GlacierBattleInfo glacier;
  std::int32_t glacierSeason = 0;
  std::optional<std::vector<pbproto::HeroInfo>> activityHeroes;
  std::vector<config::ActivityHero> activityRows;
  std::optional<std::int32_t> heroTestJump;
  std::int32_t progressKey = 0;
  std::int32_t progress = 0;
  std::optional<std::vector<pbproto::HeroInfo>> evilHeroes;
  bool guideMode = false;
};

class ModeLineUpsTest : public ::testing::Test {
 protected:
  // The fixture's values form a chain: mini-game row 74 gives award id 900, progress under 900 is
  // 2, the next level is 3, level row 3 names group 7, and group 7 holds heroes 1201 to 1203.
  // Changing one link changes which heroes the mini-game tests see.
  void SetUp() override {
    services_ = std::make_shared<LineUpServicesForTest>();
    BattleSettingServices::Install(services_);
    config::MiniGameTable::Instance().LoadCsv(LineUpCsv("ID,AwardId\n\n\n\n74,900\n61,610\n"));
    config::MiniGame74LevelTable::Instance().LoadCsv(LineUpCsv("ID,GroupId\n\n\n\n3,7\n"));
    // Hero 1202 has MainHero 0, so it must be passed over when seats are counted. The group 8 row
    // must not appear in a line-up at all; it is there to catch a missing group filter.
    config::MiniGame74HeroTable::Instance().LoadCsv(
        LineUpCsv("Group,Index,MainHero,HeroId,Force,Level,Star,Skin,Grade,HPMax,Attack,ExtraSkill\n\n\n\n"
                  "7,1,1,1201,900,30,4,12,2,500,60,\"71,72\"\n"
                  "7,2,0,1202,800,30,4,0,2,400,50,\n"
                  "7,3,1,1203,700,20,3,0,1,300,40,\"73\"\n"
                  "8,1,1,1301,100,1,1,0,1,1,1,\n"));
    services_->progressKey = 900;
    services_->progress = 2;  // level 3's row names group 7
  }
  // The installed services, the static hero list and the config tables outlive a single test, so
  // they are cleared here. Otherwise one test's rows or heroes could change the result of the
  // next.
  void TearDown() override {
    BattleSettingServices::Install(nullptr);
    MiniGameHeroTestSetting::SetHeroInfo({});
    config::MiniGameTable::Instance().Unload();
    config::MiniGame74LevelTable::Instance().Unload();
    config::MiniGame74HeroTable::Instance().Unload();
    config::GlacierEventBattleTable::Instance().Unload();
  }
  static BattleSetting& Setting(pbproto::BattleType type) { return BattleSetting::GetSetting(type); }
  testkit::BattleHarness World(pbproto::BattleType type) { return testkit::BattleWorldBuilder().Type(type).Build(); }
  static std::vector<int> HeroIds(const std::vector<const pbproto::HeroInfo*>& heroes) {
    std::vector<int> ids;
    // A null entry becomes id 0, so a hole in the list shows up in the comparison instead of
    // crashing the test.
    for (const auto* h : heroes) ids.push_back(h ? h->HeroID : 0);
    return ids;
  }
  // An empty seat reads as 0, which lets the case tables write "nobody here" as a number. Heroes
  // used in these tests therefore need ids other than 0.
  static int SeatHero(BattleSetting& s, int seat) {
    const pbproto::HeroInfo* h = s.GetHeroBySeatID(nullptr, seat);
    return h ? h->HeroID : 0;
  }

  std::shared_ptr<LineUpServicesForTest> services_;
};

config::ActivityHero ActivityRow(int heroId, int main, std::vector<std::int32_t> extra) {
  config::ActivityHero row;
  row.Group = 1;
  row.HeroId = heroId;
  row.MainHero = main;
  row.ExtraSkill = std::move(extra);
  return row;
}

TEST_F(ModeLineUpsTest, TestHeroSeatsCountOnlyMainHeroRows) {
  // The middle row is not a main hero, so seat 2 must go to 2203, the third row, and seat 3 stays
  // empty. Seats count from 1, which is why seat 0 is checked as empty too.
  services_->activityRows = {ActivityRow(2201, 1, {81}), ActivityRow(2202, 0, {}), ActivityRow(2203, 1, {83, 84})};
  struct Case {
    pbproto::BattleType type;
    int seat1, seat2, seat3;
    const char* uid;
    std::vector<std::int32_t> extra;
  } cases[] = {
      {pbproto::BattleType::BattleHeroTest, 2201, 2203, 0, "2203", {83, 84}},
      {pbproto::BattleType::BattleMiniGameHeroTest, 1201, 1203, 0, "1201", {71, 72}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    BattleSetting& s = Setting(c.type);
    EXPECT_EQ(SeatHero(s, 0), 0);
    EXPECT_EQ(SeatHero(s, 1), c.seat1);
    EXPECT_EQ(SeatHero(s, 2), c.seat2);
    EXPECT_EQ(SeatHero(s, 3), c.seat3);
    // Test heroes use their hero id written as text for a uid, so "2203" must find the extra
    // skills 83 and 84 of that row.
    EXPECT_EQ(s.GetExtraSkillList(nullptr, c.uid), c.extra);
    EXPECT_TRUE(s.GetExtraSkillList(nullptr, "9999").empty());
    EXPECT_TRUE(s.GetExtraSkillList(nullptr, "12x").empty());  // not a hero id: logged, nothing
    EXPECT_TRUE(s.GetExtraSkillList(nullptr, "").empty());
  }
}

TEST_F(ModeLineUpsTest, ATestHeroIsBuiltFromItsRow) {
  // `front()` needs a non-empty group, which SetUp's progress of 2 provides through level row 3.
  // The row is 1201, the first of group 7.
  const config::MiniGame74Hero* row = MiniGameHeroTestSetting::GetHeroGroup().front();
  const pbproto::HeroInfo hero = MiniGameHeroTestSetting::GetTestHeroInfo(*row);
  EXPECT_EQ(hero.HeroUid, "1201");
  EXPECT_EQ(hero.HeroID, 1201);
  EXPECT_EQ(hero.Force, 900);
  EXPECT_EQ(hero.Level, 30);
  EXPECT_EQ(hero.Star, 4);
  EXPECT_EQ(hero.Skin(), 12);
  EXPECT_EQ(hero.Grade, 2);
  // Collecting the attributes by type makes the check independent of the order in which they were
  // added.
  std::map<std::int32_t, double> attrs;
  for (const auto& a : hero.Attributes) attrs[a.Type] = a.Value;
  EXPECT_DOUBLE_EQ(attrs[0], 60);   // Attack
  EXPECT_DOUBLE_EQ(attrs[1], 500);  // HPMax

  // The group follows the level reached; a missing level row gives none.
  services_->progress = 5;
  // Progress 5 asks for level row 6, and just row 3 is loaded, so the group and seat 1 are both
  // empty.
  EXPECT_TRUE(MiniGameHeroTestSetting::GetHeroGroup().empty());
  EXPECT_EQ(SeatHero(Setting(pbproto::BattleType::BattleMiniGameHeroTest), 1), 0);
  // A level reached at the int's top has no next level row: none, without overflow.
  services_->progress = 2147483647;
  EXPECT_TRUE(MiniGameHeroTestSetting::GetHeroGroup().empty());
}

TEST_F(ModeLineUpsTest, StaticLineUpsAreTheModesOwnLists) {
  BattleSetting& mini = Setting(pbproto::BattleType::BattleMiniGameHeroTest);
  MiniGameHeroTestSetting::SetHeroInfo({LineUpHero("a", 1), LineUpHero("b", 2)});
  MiniGameHeroTestSetting::SetHeroInfo({LineUpHero("c", 3)});  // replaces the list held so far
  EXPECT_EQ(HeroIds(mini.GetSeatedHeroes(nullptr, 0)), (std::vector<int>{3}));
  // Comparing addresses shows that the seated hero is the entry of the stored list itself, so a
  // pointer taken from it must not be kept across another SetHeroInfo.
  EXPECT_EQ(mini.GetSeatedHeroes(nullptr, 0)[0], &MiniGameHeroTestSetting::GetHeroInfo()[0]);

  BattleSetting& heroTest = Setting(pbproto::BattleType::BattleHeroTest);
  EXPECT_TRUE(heroTest.GetSeatedHeroes(nullptr, 0).empty());
  services_->activityHeroes = std::vector<pbproto::HeroInfo>{LineUpHero("x", 7), LineUpHero("y", 8)};
  EXPECT_EQ(HeroIds(heroTest.GetSeatedHeroes(nullptr, 0)), (std::vector<int>{7, 8}));

  BattleSetting& evil = Setting(pbproto::BattleType::BattleEvil);
  // With no grid-room list set, the line-up is empty and both single lookups must give null.
  EXPECT_TRUE(evil.GetSeatedHeroes(nullptr, 0).empty());
  EXPECT_EQ(evil.GetHeroBySeatID(nullptr, 1), nullptr);
  EXPECT_EQ(evil.GetSeatedHero(nullptr, 5), nullptr);
  services_->evilHeroes = std::vector<pbproto::HeroInfo>{LineUpHero("e1", 5), LineUpHero("e2", 6)};
  // The player's own heroes are listed in the opposite order to the grid-room list. Matching by
  // position would return "e2" for hero 5, while matching by identity finds "e1" at index 1.
  services_->own = {LineUpHero("e2", 6), LineUpHero("e1", 5)};
  EXPECT_EQ(HeroIds(evil.GetSeatedHeroes(nullptr, 0)), (std::vector<int>{5, 6}));
  EXPECT_EQ(SeatHero(evil, 0), 0);
  // Here the argument is a seat counted from 1, whereas GetSeatedHero below takes a hero id: 5 is
  // hero "e1", not a fifth seat.
  EXPECT_EQ(SeatHero(evil, 1), 5);
  EXPECT_EQ(SeatHero(evil, 2), 6);
  EXPECT_EQ(SeatHero(evil, 3), 0);
  // The grid room's seated hero is the player's own record of that entry.
  EXPECT_EQ(evil.GetSeatedHero(nullptr, 5), &services_->own[1]);
  EXPECT_EQ(evil.GetSeatedHero(nullptr, 9), nullptr);
}

// The expected calls are compared in full and in order. A mini-game win sends level 3, one above
// the stored 2, after going home; a grid-room win sends level 1, since id 610 has no progress, and
// does so before going home. In the tutorial the main dialog opens instead of the home scene and
// jump, while the event is still tracked.
TEST_F(ModeLineUpsTest, ExitsRaiseTheMiniGameLevelOnlyOnAWin) {
  struct Case {
    const char* what;
    pbproto::BattleType type;
    std::int32_t result;
    bool guide;
    std::vector<std::string> calls;
  } cases[] = {
      {"mini-game win", pbproto::BattleType::BattleMiniGameHeroTest, 1, false, {"home", "progress 1 900 3"}},
      {"mini-game loss", pbproto::BattleType::BattleMiniGameHeroTest, -1, false, {"home"}},
      {"grid room win", pbproto::BattleType::BattleEvil, 1, false, {"progress 1 610 1", "home", "jump 122", "evil 4 9 0"}},
      {"grid room loss", pbproto::BattleType::BattleEvil, -1, false, {"home", "jump 122", "evil 4 9 0"}},
      {"grid room in the tutorial", pbproto::BattleType::BattleEvil, 0, true, {"EvilMainDialog", "evil 4 9 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One services object serves all the cases, so the calls of the previous case have to be
    // dropped first.
    services_->calls.clear();
    services_->guideMode = c.guide;
    testkit::BattleHarness h = World(c.type);
    // The exit reads the outcome from the world, so the result must be set before OnExit runs.
    h.world->result = c.result;
    Setting(c.type).OnExit(*h.world);
    EXPECT_EQ(services_->calls, c.calls);
  }
  // Without the mini-game's row the win sends nothing.
  config::MiniGameTable::Instance().Unload();
  // The award id that progress is saved under comes from the unloaded row, so just the return home
  // is left.
  services_->calls.clear();
  testkit::BattleHarness h = World(pbproto::BattleType::BattleMiniGameHeroTest);
  h.world->result = 1;
  Setting(pbproto::BattleType::BattleMiniGameHeroTest).OnExit(*h.world);
  EXPECT_EQ(services_->calls, (std::vector<std::string>{"home"}));
}

// No jump and -1 both fall back to jump 33, but 0 is a real value and must be used as it is. A
// plain test for zero would break the last case.
TEST_F(ModeLineUpsTest, TheHeroTestReturnsThroughTheSeasonsJump) {
  struct Case {
    std::optional<std::int32_t> jump;
    const char* expected;
  } cases[] = {{std::nullopt, "jump 33"}, {-1, "jump 33"}, {45, "jump 45"}, {0, "jump 0"}};
  for (const Case& c : cases) {
    services_->calls.clear();
    services_->heroTestJump = c.jump;
    testkit::BattleHarness h = World(pbproto::BattleType::BattleHeroTest);
    Setting(pbproto::BattleType::BattleHeroTest).OnExit(*h.world);
    EXPECT_EQ(services_->calls, (std::vector<std::string>{"home", c.expected}));
  }
}

// Enemy values depend on the season's row and wall values on the kept level. Level 6 has no level
// row, so its experience target becomes -1 while level and experience are still taken over. Level
// 0 means nothing is kept yet, so even the experience of 120 must not be copied.
TEST_F(ModeLineUpsTest, TheGlacierKeepsTheWallsLevelAndTheSeasonsEnemies) {
  config::GlacierEventBattleTable::Instance().LoadCsv(LineUpCsv("ID,EnemyAttack,EnemyHPMax\n\n\n\n3,1.5,2.5\n"));
  struct Case {
    const char* what;
    std::int32_t season;
    std::int32_t playerLevel;
    double attack, hpMax;
    std::int32_t level, upgradeExp;
    float exp;
  } cases[] = {
      {"season row and a kept level", 3, 4, 1.5, 2.5, 4, 900, 120},
      {"a level without its row", 3, 6, 1.5, 2.5, 6, -1, 120},
      {"no season row, no level yet", 9, 0, -7, -7, -7, -7, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services_->glacierSeason = c.season;
    services_->glacier.PlayerLevel = c.playerLevel;
    services_->glacier.PlayerExp = 120;
    testkit::BattleWorldBuilder builder;
    config::BattleLevel row;
    row.Level = 4;
    row.UpgradeExp = 900;
    // Level 4 is the sole level row added here, and it has to be in the builder's tables before
    // Build makes the world.
    builder.Type(pbproto::BattleType::BattleGlacier).Tables().Add(row);
    testkit::BattleHarness h = builder.Build();
    BattleWorld& w = *h.world;
    // Marks for "left as it was".
    w.map.enemyAttack = w.map.enemyHPMax = -7;
    // The mark -7 differs from every value InitWorld is expected to write, including the -1 for a
    // missing level row, so an untouched field can be told from a written one.
    w.player().level = w.player().upgradeExp = -7;
    w.player().exp = -7;
    Setting(pbproto::BattleType::BattleGlacier).InitWorld(w, BattleInitData());
    EXPECT_DOUBLE_EQ(w.map.enemyAttack, c.attack);
    EXPECT_DOUBLE_EQ(w.map.enemyHPMax, c.hpMax);
    EXPECT_EQ(w.player().level, c.level);
    EXPECT_EQ(w.player().upgradeExp, c.upgradeExp);
    EXPECT_FLOAT_EQ(w.player().exp, c.exp);
  }
}

}  // namespace
}  // namespace battle
