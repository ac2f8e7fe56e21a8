// The modes' card offers, line-ups, auto-challenge and exits, and auto battle
// with its stored choices.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/modes/ModeBattleSettings.h"
#include "battle/modes/SnakeBuildData.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"

namespace battle {
namespace {

class ModeServicesForTest final : public BattleSettingServices {
 public:
  // Hands out pointers into heroes, so a result is good only until that vector is changed.
  // Unseated heroes (Seat 0) are included; leaving them out is the setting's job.
  std::vector<const pbproto::HeroInfo*> GetHeroList(core::GameAgent*) override {
    std::vector<const pbproto::HeroInfo*> list;
    for (const auto& h : heroes) list.push_back(&h);
    return list;
  }
  // A plan that was never saved gives nullopt, which differs from a saved plan with an empty list.
  // Uids are passed on unchecked and may name heroes the roster lacks.
  std::optional<std::vector<std::string>> GetPlanHeroUids(core::GameAgent*, std::int32_t plan) override {
    const auto it = plans.find(plan);
    if (it == plans.end()) return std::nullopt;
    return it->second;
  }
  // The returned pointer goes into a map node, which stays in place when other plans are added, so
  // a test may keep a reference to a plan and go on editing it between calls.
  const pbproto::PlanInfo* GetPlan(core::GameAgent*, std::int32_t plan) override {
    const auto it = planInfos.find(plan);
    return it == planInfos.end() ? nullptr : &it->second;
  }
  double GetAdditionValue(core::GameAgent*, std::int32_t type) override {
    const auto it = additions.find(type);
    return it == additions.end() ? 0 : it->second;
  }
  // Reading through operator[] inserts false for a mode not set yet (and 0 for its fail time
  // below), so tests need to set only the modes they care about.
  bool GetAutoChallenge(AutoChallengeMode m) override { return autoChallenge[m]; }
  void SetAutoChallenge(AutoChallengeMode m, bool on) override { autoChallenge[m] = on; }
  std::int32_t GetFailTime(AutoChallengeMode m) override { return failTime[m]; }
  void SetFailTime(AutoChallengeMode m, std::int32_t n) override { failTime[m] = n; }
  // Records the call but leaves the autoChallenge flag and the fail time as they are. A test can
  // therefore tell a loss handed to the mode's own rule from one the setting counts itself.
  void TurnOffAutoChallengeWhenFail(AutoChallengeMode m) override { turnedOff.push_back(m); }
  float GetMaxSpeed() override { return 3; }
  void ShowTip(const std::string& key) override { tips.push_back(key); }
  void EnterHomeScene() override { ++homeScenes; }
  void JumpWhenMainDialogVisible(std::int32_t id) override { jumps.push_back(id); }
  void JumpToDailyDungeonDetail(std::int32_t dungeonId) override { dungeonDetails.push_back(dungeonId); }
  std::optional<std::int32_t> GetClanBossType(std::int32_t season) override {
    const auto it = bossTypes.find(season);
    if (it == bossTypes.end()) return std::nullopt;
    return it->second;
  }
  std::int32_t GetTodayTempleRace() override { return todayRace; }
  GlacierBattleInfo GetGlacierBattleInfo() override { return glacier; }
  // Answers the caller's default without storing it, so stored holds just the keys that were
  // really written and can be compared as a whole map.
  std::int32_t GetUserInt(const std::string& key, std::int32_t def) override {
    const auto it = stored.find(key);
    return it == stored.end() ? def : it->second;
  }
  void SetUserInt(const std::string& key, std::int32_t v) override { stored[key] = v; }
  void SaveUser() override { ++saves; }
  bool IsAutoBattleUnlocked() override { return unlocked; }
  std::optional<std::int32_t> GetAutoBattleVipId() override { return vipId; }
  std::int32_t GetVipLevel() override { return vipLevel; }
  void ShowAutoBattleLockTip(std::optional<std::int32_t>) override { tips.push_back("lock"); }
  // Flattens an event to "name change_reason select_mode seconds battle_type". Since at() throws
  // on an absent key, an event lacking one of these four parameters fails the test; extra
  // parameters are ignored.
  void TrackEvent(const std::string& name, const std::map<std::string, std::string>& p) override {
    events.push_back(name + " " + p.at("change_reason") + " " + p.at("select_mode") + " " + p.at("seconds") + " " +
                     p.at("battle_type"));
  }

  std::vector<pbproto::HeroInfo> heroes;
  std::map<std::int32_t, std::vector<std::string>> plans;
  std::map<std::int32_t, pbproto::PlanInfo> planInfos;
  std::map<std::int32_t, double> additions;
  std::map<AutoChallengeMode, bool> autoChallenge;
  std::map<AutoChallengeMode, std::int32_t> failTime;
  std::vector<std::string> tips;
  std::vector<AutoChallengeMode> turnedOff;
  int homeScenes = 0;
  std::vector<std::int32_t> jumps;
  std::vector<std::int32_t> dungeonDetails;
  std::map<std::int32_t, std::int32_t> bossTypes;
  std::int32_t todayRace = 0;
  GlacierBattleInfo glacier;
  std::map<std::string, std::int32_t> stored;
  int saves = 0;
  bool unlocked = true;
  std::optional<std::int32_t> vipId;
  std::int32_t vipLevel = 0;
  std::vector<std::string> events;
};

// Seat 0 makes a hero who is owned but not seated; a positive seat puts the hero in the player's
// own line-up.
pbproto::HeroInfo ModeTestHero(const char* uid, int heroId, int seat) {
  pbproto::HeroInfo h;
  h.HeroUid = uid;
  h.HeroID = heroId;
  h.Seat = seat;
  return h;
}

// Gives each test new services and auto battle switched off. The fixture keeps its own pointer to
// the installed object, so a test can change the answers at any moment and the settings see them
// on their next call.
class ModeSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_ = std::make_shared<ModeServicesForTest>();
    BattleSettingServices::Install(services_);
    // IsOn is static and outlives the world and the test that set it, so it is reset here and
    // again in TearDown; otherwise a battle could start with auto battle left on by an earlier
    // test.
    AutoBattleData::IsOn = false;
  }
  void TearDown() override {
    BattleSettingServices::Install(nullptr);
    AutoBattleData::IsOn = false;
  }
  testkit::BattleHarness Build(pbproto::BattleType type) {
    builder_.Type(type);
    testkit::BattleHarness h = builder_.Build();
    // A new plain build data object, so that a test can write the opening offer count by hand
    // instead of depending on what the mode's start would compute.
    h.world->skillBuildData = std::make_shared<SkillBuildDataBase>();
    return h;
  }
  static BattleSetting& Setting(pbproto::BattleType type) { return BattleSetting::GetSetting(type); }
  std::vector<std::string> Uids(const std::vector<const pbproto::HeroInfo*>& heroes) {
    std::vector<std::string> uids;
    for (const auto* h : heroes) uids.push_back(h->HeroUid);
    return uids;
  }

  testkit::BattleWorldBuilder builder_;
  std::shared_ptr<ModeServicesForTest> services_;
};

TEST_F(ModeSettingsTest, EachModeOffersItsOwnOpeningCardsAndCardsPerOffer) {
  using pbproto::BattleType;
  // Type 407 is the one addition filled in, so every other type answers 0. The trial's expected 6
  // contains the 1 left of 1.9.
  services_->additions = {{407, 1.9}};  // the trial's month card (truncated to 1)
  // The glacier's opening count is taken from its battle info, hence the 2 expected in its row.
  services_->glacier.SkillBuildCount = 2;
  struct Case {
    BattleType type;
    std::int32_t init;
    bool extraPart;
    bool adReward;
    // Cards per offer and two-of-four at offer 1 and at offer init + 1.
    std::int32_t cardsInOpening, cardsAfter;
    bool twoOfFourInOpening, twoOfFourAfter;
  } cases[] = {
      {BattleType::BattleSection, 0, false, true, 3, 3, false, false},
      {BattleType::BattleHardSection, 0, false, true, 3, 3, false, false},
      {BattleType::BattleTrial, 6, true, true, 4, 3, true, false},
      {BattleType::BattleTemple, 5, true, false, 4, 3, true, false},
      {BattleType::BattleDailySection, 5, false, false, 4, 3, true, false},
      {BattleType::BattleGlacier, 2, false, false, 4, 4, true, true},
      {BattleType::BattleSnake, 0, false, false, 4, 4, true, true},
      {BattleType::BattleHeroTest, 0, false, false, 3, 3, false, false},
      {BattleType::BattleEvil, 0, false, false, 3, 3, false, false},
      {BattleType::BattleMiniGameHeroTest, 0, false, false, 3, 3, false, false},
  };
  for (const Case& c : cases) {
    // A new world for each row, because the offer counters written below would otherwise carry
    // over into the next mode.
    testkit::BattleHarness h = Build(c.type);
    BattleWorld& w = *h.world;
    BattleSetting& s = Setting(c.type);
    const std::string name(pbproto::GetEnumDescriptor(c.type).NameOf(static_cast<std::int32_t>(c.type)));
    EXPECT_EQ(s.GetBattleType(), c.type) << name;
    EXPECT_EQ(s.GetInitBuildCount(w), c.init) << name;
    EXPECT_EQ(s.IsUIShowExtraBuildCount(w), c.extraPart) << name;
    EXPECT_EQ(s.HasAdReward(w), c.adReward) << name;
    EXPECT_EQ(s.GetChoose2From4BubbleState(w), 0) << name;
    // An offer belongs to the opening while skillBuildSum is at most initBuildCount. For the trial
    // with 6, offer 1 shows four cards and offer 7 shows three.
    w.skillBuildData->initBuildCount = c.init;
    w.player().skillBuildSum = 1;
    EXPECT_EQ(s.GetBuildSkillCardsCount(w), c.init >= 1 || c.twoOfFourInOpening ? c.cardsInOpening : 3) << name;
    // Without opening offers, offer 1 is already offer init + 1, so the opening expectation has no
    // offer of its own to be checked on; the check after the opening covers it.
    if (c.init >= 1) {
      EXPECT_EQ(s.IsChoose2From4(w), c.twoOfFourInOpening) << name;
    }
    // The first offer past the opening, the exact boundary: 7 for the trial, 6 for the temple, 3
    // for the glacier.
    w.player().skillBuildSum = c.init + 1;
    EXPECT_EQ(s.GetBuildSkillCardsCount(w), c.cardsAfter) << name;
    EXPECT_EQ(s.IsChoose2From4(w), c.twoOfFourAfter) << name;
  }
  // The temple without the privilege card still asks for the extra part.
  testkit::BattleHarness h = Build(BattleType::BattleTemple);
  // The 407 addition is still set at this point, so a 0 here also shows that the trial's bonus
  // does not leak into the temple.
  EXPECT_EQ(Setting(BattleType::BattleTemple).GetInitBuildCountAdd(*h.world), 0);
}

TEST_F(ModeSettingsTest, LineUpsComeFromEachModesSavedPlan) {
  using pbproto::BattleType;
  // Hero c has Seat 0 and so is absent from the line-up without a plan, yet a plan can still bring
  // c in, as the trial's does below.
  services_->heroes = {ModeTestHero("a", 1, 1), ModeTestHero("b", 2, 2), ModeTestHero("c", 3, 0), ModeTestHero("d", 4, 3)};
  // Without a plan: the seated heroes.
  EXPECT_EQ(Uids(Setting(BattleType::BattleTrial).GetSeatedHeroes(nullptr, 0)), (std::vector<std::string>{"a", "b", "d"}));
  // Seats in a plan are positions in its uid list, counted from 1: c has seat 1, the unknown uid
  // seat 2 and a seat 3. The unknown uid is dropped from the list of heroes but keeps its seat, so
  // a does not move up.
  services_->plans[1] = {"c", "gone", "a"};
  services_->plans[24] = {"d"};
  services_->plans[21] = {"b"};
  services_->plans[2] = {"d", "c"};
  BattleSetting& trial = Setting(BattleType::BattleTrial);
  EXPECT_EQ(Uids(trial.GetSeatedHeroes(nullptr, 0)), (std::vector<std::string>{"c", "a"}));
  // Looks up by HeroID within the plan. Hero 2 below is owned and has a roster seat, but that does
  // not count once the trial has a plan.
  EXPECT_EQ(trial.GetSeatedHero(nullptr, 1)->HeroUid, "a");
  EXPECT_EQ(trial.GetSeatedHero(nullptr, 2), nullptr) << "b is not in the plan";
  EXPECT_EQ(trial.GetHeroBySeatID(nullptr, 1)->HeroUid, "c");
  EXPECT_EQ(trial.GetHeroBySeatID(nullptr, 2), nullptr) << "the uid does not resolve";
  // Seat numbers start at 1 and end at the plan's length, 3 here; 0 and 4 lie just outside and
  // answer null.
  EXPECT_EQ(trial.GetHeroBySeatID(nullptr, 0), nullptr);
  EXPECT_EQ(trial.GetHeroBySeatID(nullptr, 4), nullptr);
  EXPECT_EQ(Uids(Setting(BattleType::BattleSnake).GetSeatedHeroes(nullptr, 0)), (std::vector<std::string>{"d"}));
  // For the temple the second argument is the race: race 3 leads to plan 21.
  EXPECT_EQ(Uids(Setting(BattleType::BattleTemple).GetSeatedHeroes(nullptr, 3)), (std::vector<std::string>{"b"}));
  // The section has no plan of its own and keeps using the roster's seats, although plans are
  // saved for other modes.
  EXPECT_EQ(Uids(Setting(BattleType::BattleSection).GetSeatedHeroes(nullptr, 0)), (std::vector<std::string>{"a", "b", "d"}));
  // A race outside 1 to 5 answers an empty line-up instead of throwing.
  for (std::int32_t race : {0, 6, -1}) {
    EXPECT_TRUE(Setting(BattleType::BattleTemple).GetSeatedHeroes(nullptr, race).empty()) << race;
  }
}

// The glacier fights with the hero records its plan carries (the server's copies, with the
// glacier's own seats), not with the roster's; its extra skills are that plan's artifact skills.
TEST_F(ModeSettingsTest, TheGlacierUsesItsPlansOwnRecordsAndArtifactSkills) {
  using pbproto::BattleType;
  BattleSetting& glacier = Setting(BattleType::BattleGlacier);
  // Only the uid list is filled, not the plan record, so GetPlan answers null; both the line-up
  // and the extra skills must then come back empty.
  services_->plans[2] = {"a", "b"};  // the uid list alone gives no glacier line-up
  EXPECT_TRUE(glacier.GetSeatedHeroes(nullptr, 0).empty());
  EXPECT_TRUE(glacier.GetExtraSkillList(nullptr, "a").empty());

  // operator[] creates the plan record. The reference stays valid, so the artifact skills added
  // further down reach the setting without installing anything again.
  pbproto::PlanInfo& plan = services_->planInfos[2];
  // Inserted with seats 3, 1, 2, so neither insertion order nor uid order gives the expected y, z,
  // x. The roster is empty in this test, which leaves the plan as the one source of these heroes.
  for (auto [uid, seat] : {std::pair{"x", 3}, std::pair{"y", 1}, std::pair{"z", 2}}) {
    pbproto::HeroInfo h;
    h.HeroUid = uid;
    h.Seat = seat;
    plan.heroList.push_back(h);
  }
  EXPECT_EQ(Uids(glacier.GetSeatedHeroes(nullptr, 0)), (std::vector<std::string>{"y", "z", "x"}))
      << "the plan's records by ascending Seat, none of them from the roster";

  auto entry = [](const char* uid, std::vector<std::int32_t> ids) {
    pbproto::PlanHeroInfo e;
    e.HeroUid = uid;
    for (std::int32_t id : ids) {
      pbproto::ArtifactSkill s;
      s.SkillID = id;
      e.ArtifactSkills.push_back(s);
    }
    return e;
  };
  // Three cases in one list: y has an entry without skills, x has two entries of which the second
  // (99) must not be merged in, and a has no entry.
  plan.artifactSkills = {entry("y", {}), entry("x", {71, 72}), entry("x", {99})};
  EXPECT_EQ(glacier.GetExtraSkillList(nullptr, "x"), (std::vector<std::int32_t>{71, 72})) << "the first entry only";
  EXPECT_TRUE(glacier.GetExtraSkillList(nullptr, "y").empty());
  EXPECT_TRUE(glacier.GetExtraSkillList(nullptr, "a").empty());
}

// Follows one world through a chain of exits, so the order matters: result, fail counts and flags
// carry over from step to step. The world is built as a section battle and then handed to the
// other modes' settings, which take what they need from its result and parameters.
TEST_F(ModeSettingsTest, AutoChallengesEndAfterTheirLossesAndEachModeJumpsHome) {
  using pbproto::BattleType;
  testkit::BattleHarness h = Build(BattleType::BattleSection);
  BattleWorld& w = *h.world;
  BattleSetting& section = Setting(BattleType::BattleSection);
  services_->autoChallenge[AutoChallengeMode::Chapter] = true;
  section.InitWorld(w, BattleInitData());
  EXPECT_TRUE(AutoBattleData::IsOn) << "auto-challenge turns auto battle on";
  EXPECT_FLOAT_EQ(w.speed, 3);
  // A negative result is a loss. The first one raises the count to 1 and the challenge goes on.
  w.result = -1;
  section.OnExit(w);
  EXPECT_EQ(services_->failTime[AutoChallengeMode::Chapter], 1);
  EXPECT_TRUE(section.IsAutoNext(w));
  // A win clears the count, so the losses that end the challenge must follow each other directly:
  // the earlier loss does not add to the two below.
  w.result = 1;
  section.OnExit(w);
  EXPECT_EQ(services_->failTime[AutoChallengeMode::Chapter], 0);
  w.result = -1;
  section.OnExit(w);
  section.OnExit(w);
  EXPECT_FALSE(section.IsAutoNext(w));
  EXPECT_EQ(services_->tips, std::vector<std::string>{"DailyDungeonTurnOffAutoChallengeWhenFail"});

  BattleSetting& daily = Setting(BattleType::BattleDailySection);
  services_->autoChallenge[AutoChallengeMode::DailyDungeon] = true;
  // The daily flag is on, but the world still carries the section's last loss, which alone is
  // enough to stop the next battle.
  EXPECT_FALSE(daily.IsAutoNext(w)) << "not after a loss";
  // Taken after the section's exits, so that the check below measures the daily exit alone.
  const int homes = services_->homeScenes;
  w.battleParam2 = 5;  // the dungeon fought
  daily.OnExit(w);
  // A lost daily dungeon battle goes to the dungeon's own rule; so does a lost trial battle.
  EXPECT_EQ(services_->turnedOff, std::vector<AutoChallengeMode>{AutoChallengeMode::DailyDungeon});
  EXPECT_EQ(services_->homeScenes, homes + 1);
  EXPECT_EQ(services_->dungeonDetails, std::vector<std::int32_t>{5}) << "back to that dungeon's detail";

  services_->jumps.clear();
  // For the temple this is the race fought. It differs from today's race 3 in the loop, giving
  // jump 107, and matches once todayRace becomes 2, giving jump 109.
  w.battleParam2 = 2;
  services_->todayRace = 3;
  for (BattleType t : {BattleType::BattleTrial, BattleType::BattleGlacier, BattleType::BattleSnake, BattleType::BattleHeroTest,
                       BattleType::BattleTemple, BattleType::BattleEvil}) {
    Setting(t).OnExit(w);
  }
  services_->todayRace = 2;
  Setting(BattleType::BattleTemple).OnExit(w);
  EXPECT_EQ(services_->jumps, (std::vector<std::int32_t>{6, 36, 34, 33, 107, 122, 109}));
  // Of the modes in the loop, just the trial reports its loss, as Tower; the daily entry is left
  // from the exit before.
  EXPECT_EQ(services_->turnedOff, (std::vector<AutoChallengeMode>{AutoChallengeMode::DailyDungeon, AutoChallengeMode::Tower}));
  services_->failTime[AutoChallengeMode::Tower] = 1;
  w.result = 1;
  Setting(BattleType::BattleTrial).OnExit(w);
  EXPECT_EQ(services_->failTime[AutoChallengeMode::Tower], 0) << "a trial battle not lost resets the count";
}

TEST_F(ModeSettingsTest, TheClanBossBuildsItsSeasonsFormOrEndsTheStartWithATip) {
  // Season 7 has boss type 1, the snake form; season 8 has type 0, another form; season 9 has no
  // entry, so its type comes back as nullopt.
  services_->bossTypes = {{7, 1}, {8, 0}};
  BattleSetting& s = Setting(pbproto::BattleType::BattleSnake);
  for (std::int32_t season : {7, 8, 9}) {
    testkit::BattleHarness h = Build(pbproto::BattleType::BattleSnake);
    BattleInitData data;
    data.clanBossInfo.season = season;
    s.InitWorld(*h.world, data);
    if (season == 9) {
      // A failed start leaves no build data and marks the world abandoned, so code running after
      // InitWorld has to allow for a null clanBossBuildData.
      EXPECT_EQ(h.world->clanBossBuildData, nullptr);
      EXPECT_TRUE(h.world->abandon);
      EXPECT_EQ(services_->tips.back(), "ClanBossSeasonMissing");
    } else {
      ASSERT_NE(h.world->clanBossBuildData, nullptr);
      EXPECT_EQ(h.world->clanBossBuildData->IsSnakeBuildData(), season == 7);
    }
  }
}

// The kept health is counted in ten-thousandths: 4000 becomes a starting share of 0.4.
TEST_F(ModeSettingsTest, TheGlacierStartsFromTheWallsKeptHealthWithOneReviveSkill) {
  services_->glacier.Health = 4000;
  BattleInitData data;
  // The revive skill is already in the list, so InitData must not append it again and the size
  // stays 2.
  data.skillList = {5, BattleClientParameters::Current().ReviveSkillID};
  Setting(pbproto::BattleType::BattleGlacier).InitData(data);
  EXPECT_DOUBLE_EQ(data.playerHPPercent, 0.4);
  EXPECT_EQ(data.skillList.size(), 2u);
  EXPECT_EQ(data.reviveAdNum, 1);
}

class AutoBattleTest : public ModeSettingsTest {
 protected:
  // Builds a section battle whose world gets an AutoBattleData. That object reads the stored
  // choices while the battle is built, so a test must fill stored before calling this. A choice of
  // seconds is an index into the array: with the default, 0 is 3 s, 1 is 5 s and 2 is 10 s.
  testkit::BattleHarness BuildAuto(std::vector<float> seconds = {3, 5, 10}) {
    // Captures seconds by value, since the builder keeps the function beyond this call's
    // parameter.
    builder_.Parameters([seconds](BattleClientParameters& p) { p.AutoBattleSeconds = seconds; });
    builder_.Hooks([](BattleHooks& hooks) {
      hooks.CreateAutoBattleData = [](BattleWorld& world) { return std::make_shared<AutoBattleData>(world); };
    });
    return Build(pbproto::BattleType::BattleSection);
  }
};

TEST_F(AutoBattleTest, StoredChoicesOutsideTheirRangesLoadAsTheDefaults) {
  // Mode and seconds index are checked separately against their ranges. Index 3 is one past the
  // three-entry array and falls back to 1, while 0 is a valid index and must not be taken for a
  // missing value.
  struct Case {
    std::int32_t mode, seconds;
    AutoBattleSelectMode wantMode;
    std::int32_t wantSeconds;
  } cases[] = {{1, 2, AutoBattleSelectMode::Power, 2},
               {5, -1, AutoBattleSelectMode::Default, 1},
               {-1, 3, AutoBattleSelectMode::Default, 1},
               {0, 0, AutoBattleSelectMode::Default, 0}};
  for (const Case& c : cases) {
    services_->stored = {{"AutoBattleSelectMode", c.mode}, {"AutoBattleSeconds", c.seconds}};
    testkit::BattleHarness h = BuildAuto();
    EXPECT_EQ(h.world->autoBattleData->selectMode, c.wantMode) << c.mode;
    EXPECT_EQ(h.world->autoBattleData->secondIndex, c.wantSeconds) << c.seconds;
  }
}

TEST_F(AutoBattleTest, TurningOnStoresTheChoicesAndReportsOnlyTheSwitch) {
  testkit::BattleHarness h = BuildAuto();
  AutoBattleData& a = *h.world->autoBattleData;
  // Building the battle already reports the off state: reason 2, mode 1 and 5 s from default index
  // 1. The reported mode is the stored value plus one, so Default (0) appears as 1 and Power as 2.
  EXPECT_EQ(services_->events, std::vector<std::string>{"battle_auto 2 1 5 BattleSection"}) << "the starting state";
  a.TurnOn(AutoBattleSelectMode::Power, 2);
  // Auto battle is already on, so this call stores and saves the new choices without an event; the
  // off event later carries them as mode 1 and 3 s.
  a.TurnOn(AutoBattleSelectMode::Default, 0);
  EXPECT_EQ(services_->stored, (std::map<std::string, std::int32_t>{{"AutoBattleSelectMode", 0}, {"AutoBattleSeconds", 0}}));
  EXPECT_EQ(services_->saves, 2);
  a.TurnOff(true);
  // Switching off twice adds neither a second event nor a second tip.
  a.TurnOff(true);
  EXPECT_EQ(services_->events, (std::vector<std::string>{"battle_auto 2 1 5 BattleSection", "battle_auto 1 2 10 BattleSection",
                                                         "battle_auto 2 1 3 BattleSection"}));
  EXPECT_EQ(services_->tips, std::vector<std::string>{"AutoBattleTurnOff"});
  // Revert puts the default index 1 back into the store, replacing the 0 saved by the second
  // TurnOn.
  a.Revert();
  EXPECT_EQ(services_->stored.at("AutoBattleSeconds"), 1);
  EXPECT_TRUE(a.IsFirstShow());
  a.SaveFirstShow();
  EXPECT_FALSE(a.IsFirstShow());
  EXPECT_EQ(services_->stored.at("AutoBattleFirstShow"), 1);

  // The next battle starts with it on unless the account lost the unlock.
  a.TurnOn();
  testkit::BattleHarness next = BuildAuto();
  EXPECT_TRUE(AutoBattleData::IsOn);
  // Building a battle checks the unlock again and clears the static IsOn when it is gone, so a
  // switch left on by the previous battle does not survive.
  services_->unlocked = false;
  testkit::BattleHarness locked = BuildAuto();
  EXPECT_FALSE(AutoBattleData::IsOn);
  EXPECT_FALSE(locked.world->autoBattleData->IsUnlock(false));
  // Reaching the VIP level opens auto battle even though the general unlock is off: level 4 meets
  // the required 4, level 3 does not.
  services_->vipId = 4;
  services_->vipLevel = 4;
  EXPECT_TRUE(locked.world->autoBattleData->IsUnlock(true));
  services_->vipLevel = 3;
  services_->tips.clear();
  EXPECT_FALSE(locked.world->autoBattleData->IsUnlock(true));
  EXPECT_EQ(services_->tips, std::vector<std::string>{"lock"});
  // A simulated battle counts as unlocked whatever the account has, here with VIP level 3 against
  // 4.
  locked.world->simulate = true;
  EXPECT_TRUE(locked.world->autoBattleData->IsUnlock(true));
  EXPECT_EQ(services_->tips.size(), 1u) << "a simulated battle shows no tip";
}

TEST_F(AutoBattleTest, ThePanelTimerCountsDeviceSeconds) {
  testkit::BattleHarness h = BuildAuto();
  AutoBattleData& a = *h.world->autoBattleData;
  // Index 1 means 5 seconds. The remaining time shown is one higher than what is left, 6 at the
  // start, so the time-out already holds after 5 seconds while 1 is still shown.
  a.TurnOn(AutoBattleSelectMode::Default, 1);
  std::vector<std::int32_t> remain;
  std::vector<bool> timedOut;
  for (int s = 0; s <= 6; ++s) {
    // Sampled before the clock steps, so entry s of both lists belongs to s elapsed seconds.
    remain.push_back(a.GetRemainTime());
    timedOut.push_back(a.IsTimeOut());
    h.clock->Step(1);
  }
  EXPECT_EQ(remain, (std::vector<std::int32_t>{6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(timedOut, (std::vector<bool>{false, false, false, false, false, true, true}));
  // An index past the end set after loading gives the first entry, 3 s, unlike an invalid stored
  // index, which loads as 1.
  a.secondIndex = 7;  // the parameter array shrank after saving
  EXPECT_DOUBLE_EQ(a.GetSeconds(), 3);
  // With no seconds configured the index still loads as the default 1, and GetSeconds answers 0
  // instead of reading the empty array.
  testkit::BattleHarness none = BuildAuto({});
  EXPECT_DOUBLE_EQ(none.world->autoBattleData->GetSeconds(), 0);
  EXPECT_EQ(none.world->autoBattleData->secondIndex, 1);
}

}  // namespace
}  // namespace battle
