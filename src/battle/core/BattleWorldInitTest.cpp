/*
 * Checks how a battle world is set up from start data and table rows, and how its speed, pause
 * scale and clock behave afterwards. A test gives a BattleWorldBuilder its rows, its edits to the
 * start data and its hooks; Build then runs the set-up and returns a harness holding the finished
 * world beside its test display, audio and clock. Everything the set-up reads must therefore be
 * given before Build. The results are read from the world's fields, from the harness's display and
 * audio, or from what the hooks recorded while the set-up ran.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/TimeHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle {
namespace {

using testkit::BattleHarness;
using testkit::BattleWorldBuilder;

// Fills only the five style fields that the music, size and decoration tests vary; the rest keep
// the row's defaults. The vectors and strings are taken by value and moved into the row.
config::MapStyle StyleForInitTest(std::int32_t id, std::vector<float> size, std::vector<std::int32_t> npcs, std::string bgm,
                                  std::string replaceBG) {
  config::MapStyle style;
  style.ID = id;
  style.MapSize = std::move(size);
  style.MapNpc = std::move(npcs);
  style.BGM = std::move(bgm);
  style.ReplaceBG = std::move(replaceBG);
  return style;
}

// Follows the chain param1 = 7 → Map row 7 → MapStyle row 3, and gives almost every field a
// distinct value, so one copied from the wrong place shows up.
TEST(BattleWorldInitTest, TheMapComesFromItsRowsAndTheStartData) {
  BattleWorldBuilder builder;
  config::Map map;
  map.ID = 7;
  map.Duration = 95;
  map.MapStyle = 3;
  map.PlayerBuffList = {11};
  map.EnemyBuffList = {21};
  map.EnemyList = {9001, 9002};
  map.EnemyAttack = 12;
  map.EnemyHPMax = 340;
  map.Ratio = 1.5f;
  map.WallRes = "wall_7";
  map.TileRes = "tile_7";
  battle::testkit::SetMapParameters(map, std::map<std::string, std::string, std::less<>>{{"BattleStartActTime", "2.5"}});
  builder.Tables().Add(map);
  config::MapStyle style;
  style.ID = 3;
  style.MapSize = {24, 48};
  style.WallPos = {0, -20};
  style.BattlePos = {-4, -19, 0, -19, 4};  // the odd last value is dropped
  style.BoxPos = {1, -22};
  style.CameraDist = {10, 12};
  style.ChestModel = "chest_3";
  style.BGM = "bgm_3";
  style.ReplaceBG = "bg_3";
  builder.Tables().Add(style);
  config::Buff enemyBuff;
  enemyBuff.ID = 31;
  enemyBuff.TagList = {config::BuffTag::Enemy};
  builder.Tables().Add(enemyBuff);
  config::Buff heroBuff;
  heroBuff.ID = 32;
  builder.Tables().Add(heroBuff);
  builder.Init([](BattleInitData& d) {
    d.param1 = 7;
    // Works only as a switch here: being non-zero, it lets the row's 1.5 replace it, and the 0.5
    // itself is not multiplied in.
    d.ratio = 0.5f;
    d.buffList = {12};
    d.enemyBuffList = {22};
    // These ids are sorted by their Buff row: 31 carries the Enemy tag and goes to the enemies, 32
    // has no tag and goes to the heroes, and 33 is dropped because there is no row to sort it by.
    d.msgBuffList = {31, 32, 33};  // 33 has no row
    d.skillList = {401, 402};
  });

  BattleHarness h = builder.Build();
  const MapData& m = h.world->map;
  EXPECT_EQ(m.mapId, 7);
  EXPECT_EQ(m.mapSize.x, 24);
  EXPECT_EQ(m.mapSize.y, 48);
  EXPECT_EQ(m.wallPos.y, -20);
  // The flat list is read in x, y pairs: (-4, -19) and (0, -19). The fifth number has no partner,
  // so there are two positions, not three.
  ASSERT_EQ(m.battlePos.size(), 2u);
  EXPECT_EQ(m.battlePos[1].x, 0);
  EXPECT_EQ(m.collectPos.x, 1);
  EXPECT_EQ(m.duration, 95);
  EXPECT_EQ(m.cameraDist, (std::vector<float>{10, 12}));
  // The order is part of the check: the Map row's buffs first, then the start data's own list,
  // then the ones sorted out of msgBuffList. That gives 11, 12, 32 here and 21, 22, 31 for the
  // enemies.
  EXPECT_EQ(m.heroBuffList, (std::vector<std::int32_t>{11, 12, 32}));
  EXPECT_EQ(m.enemyBuffList, (std::vector<std::int32_t>{21, 22, 31}));
  EXPECT_EQ(m.enemyList, (std::vector<std::int32_t>{9001, 9002}));
  EXPECT_EQ(m.enemyHPMax, 340);
  EXPECT_EQ(m.skillList, (std::vector<std::int32_t>{401, 402}));
  EXPECT_FLOAT_EQ(h.world->ratio, 1.5f) << "a non-zero start ratio takes the map's";
  EXPECT_EQ(m.wallRes, "wall_7");
  EXPECT_EQ(m.chestModel, "chest_3");
  // The style's ReplaceBG wins over the Map row's TileRes, which was "tile_7".
  EXPECT_EQ(m.TileRes, "bg_3");
  EXPECT_EQ(m.bgm, "bgm_3");
  ASSERT_TRUE(m.mapParameter);
  EXPECT_FLOAT_EQ(m.mapParameter->BattleStartActTime, 2.5f);
  // The collection point stands at the box position.
  EXPECT_EQ(h.world->collectActor.body.pos.y, -22);
  EXPECT_EQ(h.world->collectActor.body.scale, 1);
}

TEST(BattleWorldInitTest, AMissingMapIsLoggedAndTheBattleStartsWithTheDefaultMap) {
  // Has to exist before Build, because the error is logged during the set-up.
  core::LogCapture log;
  BattleWorldBuilder builder;
  builder.Init([](BattleInitData& d) {
    d.param1 = 5;
    d.ratio = 2;
  });
  BattleHarness h = builder.Build();
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Battle] InitMap(5) not found"));
  const MapData& m = h.world->map;
  // Without a Map row the size stays at -1 by -1 and the duration at the largest float, so code
  // reading the map must be ready for both.
  EXPECT_EQ(m.mapSize.x, -1);
  EXPECT_EQ(m.mapSize.y, -1);
  EXPECT_EQ(m.duration, std::numeric_limits<float>::max());
  EXPECT_TRUE(m.cameraDist.empty());
  EXPECT_FLOAT_EQ(h.world->ratio, 2) << "no map row: the ratio stays";
  // The set-up carries on after the error: the wall has its usual uid, whereas the empty record
  // player() falls back to would have uid 0.
  EXPECT_EQ(h.world->player().uid.value, 0x70000000);
}

// The counterpart of the ratio check in the first test: the start ratio is left at 0, so the row's
// 3 is not taken over.
TEST(BattleWorldInitTest, AZeroRatioStaysZero) {
  BattleWorldBuilder builder;
  config::Map map;
  map.ID = 1;
  map.MapStyle = 1;
  map.Ratio = 3;
  builder.Tables().Add(map);
  EXPECT_EQ(builder.Build().world->ratio, 0);
}

// Each hook appends its name, and often an argument, to one list, so a single comparison catches a
// step that is missing, repeated or out of order. The hooks hold that list by reference; it is
// declared before the builder and the harness and so outlives both.
TEST(BattleWorldInitTest, SetUpCallsThePartsStepsInOrder) {
  std::vector<std::string> calls;
  BattleWorldBuilder builder;
  config::Skill wallSkill;
  wallSkill.ID = 401;
  wallSkill.TagList = {config::SkillTag::Wall};
  builder.Tables().Add(wallSkill);
  config::Skill heroSkill;
  heroSkill.ID = 402;
  builder.Tables().Add(heroSkill);
  config::Buff wallBuff;
  wallBuff.ID = 41;
  wallBuff.TagList = {config::BuffTag::PlayerOnly};
  builder.Tables().Add(wallBuff);
  config::Buff otherBuff;
  otherBuff.ID = 42;
  builder.Tables().Add(otherBuff);
  // Hero 1001's card skills: grade and star gates, and a SkillBuild row each.
  for (auto [id, grade, star] : {std::tuple{501, 1, 0}, std::tuple{502, 9, 0}, std::tuple{503, 0, 3}, std::tuple{504, 0, 0}}) {
    config::Skill s;
    s.ID = id;
    s.HeroID = 1001;
    s.UnlockGrade = grade;
    s.UnlockStar = star;
    builder.Tables().Add(s);
    // Skill 504 passes both gates but gets no card row, which keeps it out of the offer. With the
    // hero at grade 2, 502 fails on grade 9 and 503 on star 3, leaving 501 as the only id handed
    // to GenerateSkillBuildData.
    if (id != 504) {
      config::SkillBuild card;
      card.ID = id;
      builder.Tables().Add(card);
    }
  }
  builder.Init([](BattleInitData& d) {
    // Only 401 has the Wall tag, so it alone reaches AddOrUpgradeSkill; the untagged 402 and the
    // id 0 are passed over.
    d.skillList = {401, 402, 0};
    // Buff 41 is tagged PlayerOnly and is put on the wall during set-up; the untagged 42 causes no
    // AddBuffX call.
    d.buffList = {41, 42};
    // Slot 0 is left empty with hero id 0. No CreateHero call is made for it, yet InitHeroSkills
    // still runs with id 0 as well as with 1001.
    d.heroList.resize(2);
    d.heroList[1].heroId = 1001;
    d.heroList[1].grade = 2;
    d.heroList[1].uid = "hero-uid-1";
    d.reviveAdNum = 2;
    d.playerHPMax = 500;
    // The wall's starting hit points are worked out before the hook is called: 500 × 0.5 = 250,
    // the number in the CreatePlayer entry.
    d.playerHPPercent = 0.5;
  });
  builder.Hooks([&](BattleHooks& k) {
    k.ClearSkinChannel = [&](BattleWorld&) { calls.push_back("ClearSkinChannel"); };
    k.CreateAutoBattleData = [&](BattleWorld&) {
      calls.push_back("CreateAutoBattleData");
      return std::make_shared<AutoBattleData>();
    };
    k.CreateVerifier = [&](BattleWorld&) { calls.push_back("CreateVerifier"); };
    // Returns its own type as the only drop id, so that the list found later in enemyDropIDs tells
    // which of the two calls filled it: the one with type 1.
    k.ParseMapDropStr = [&](BattleWorld&, const auto&, std::int32_t, std::int32_t type) {
      calls.push_back("ParseMapDropStr" + std::to_string(type));
      return std::vector<std::int64_t>{type};
    };
    k.GenerateSpawnPlan = [&](BattleWorld&) { calls.push_back("GenerateSpawnPlan"); };
    k.CreateFSMManager = [&](BattleWorld&) { calls.push_back("CreateFSMManager"); };
    k.CreatePlayer = [&](BattleWorld&, PlayerEntity& p, platform::Vector3 pos, double hpMax, double hp, const std::string& res) {
      // The cast to int keeps the entry at "250"; std::to_string of a double would give
      // "250.000000".
      calls.push_back("CreatePlayer " + std::to_string(static_cast<int>(hp)) + " " + res);
      // The hook takes the place of the code that fills the wall's record, so it must store the
      // hit points itself for the check on hp.val below.
      p.actor.hp.max = hpMax;
      p.actor.hp.val = hp;
    };
    k.AddOrUpgradeSkill = [&](BattleWorld&, Actor&, std::int32_t id, std::int32_t level, bool) {
      calls.push_back("AddOrUpgradeSkill " + std::to_string(id));
    };
    k.InitWallSkill = [&](BattleWorld&, PlayerEntity&) { calls.push_back("InitWallSkill"); };
    k.AddBuffX = [&](BattleWorld&, std::int32_t caster, const auto&, Actor&, const config::Buff& row, float, float,
                     std::int32_t) {
      calls.push_back("AddBuffX " + std::to_string(row.ID));
      return true;
    };
    k.CreateHero = [&](BattleWorld& w, std::int32_t index, const BattleHeroInfo& info) {
      calls.push_back("CreateHero " + std::to_string(index));
      // Adds a real hero to the world besides recording the call, so the steps after it run with a
      // hero in the list.
      testkit::AddHero(w, index, info.heroId);
    };
    k.InitHeroSkills = [&](BattleWorld&, std::int32_t heroId, const std::vector<std::int32_t>&) {
      calls.push_back("InitHeroSkills " + std::to_string(heroId));
    };
    k.UpdatePlayerAttack = [&](BattleWorld&) { calls.push_back("UpdatePlayerAttack"); };
    k.InitPlayerEnergy = [&](BattleWorld&) { calls.push_back("InitPlayerEnergy"); };
    k.CreateModel = [&](BattleWorld&, Actor&, const std::string& res) { calls.push_back("CreateModel " + res); };
    k.GenerateSkillBuildData = [&](BattleWorld&, const std::vector<std::int32_t>& ids) {
      std::string s = "GenerateSkillBuildData";
      for (std::int32_t id : ids) s += " " + std::to_string(id);
      calls.push_back(s);
      return std::make_shared<SkillBuildDataBase>();
    };
    k.GetSpeedValue = [&](BattleWorld& w) {
      calls.push_back("GetSpeedValue");
      return 2.0f;
    };
    k.StartHeroSkills = [&](BattleWorld& w) {
      // The suffix would appear if the world were still initialising. The expected entry has none,
      // so isIniting must be cleared before the hero skills start.
      calls.push_back(std::string("StartHeroSkills") + (w.isIniting ? " initing" : ""));
    };
    k.PresetEnemyNpcs = [&](BattleWorld&) { calls.push_back("PresetEnemyNpcs"); };
  });
  builder.Parameters([](BattleClientParameters& p) { p.DummyActorModel = "dummy"; });

  BattleHarness h = builder.Build();
  const std::vector<std::string> expected = {"ClearSkinChannel",
                                             "CreateAutoBattleData",
                                             "CreateVerifier",
                                             "ParseMapDropStr1",
                                             "ParseMapDropStr2",
                                             "GenerateSpawnPlan",
                                             "CreateFSMManager",
                                             "CreatePlayer 250 wall_default",
                                             "AddOrUpgradeSkill 401",
                                             "InitWallSkill",
                                             "AddBuffX 41",
                                             "CreateHero 1",
                                             "InitHeroSkills 0",
                                             "InitHeroSkills 1001",
                                             "UpdatePlayerAttack",
                                             "InitPlayerEnergy",
                                             "CreateModel dummy",
                                             "CreateModel chest_default",
                                             "GenerateSkillBuildData 501",
                                             "GetSpeedValue",
                                             "StartHeroSkills",
                                             "PresetEnemyNpcs"};
  // A new set-up step that goes through one of these hooks has to be added to the expected list at
  // its exact place.
  EXPECT_EQ(calls, expected);
  BattleWorld& w = *h.world;
  EXPECT_FALSE(w.isIniting);
  EXPECT_EQ(w.speed, 2.0f);
  EXPECT_EQ(w.map.enemyDropIDs, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(w.heroDict.at(1001), "hero-uid-1");
  EXPECT_EQ(w.reviveAdTotal, 2);
  EXPECT_EQ(w.player().reviveAdNum, 2);
  EXPECT_EQ(w.player().hpPct, 0.5);
  EXPECT_EQ(w.player().actor.hp.val, 250);
  ASSERT_TRUE(w.skillBuildData);
  EXPECT_EQ(w.skillBuildData->initBuildCount, 0) << "the default setting has no opening card offers";
  EXPECT_TRUE(w.IsInitBuild());
}

TEST(BattleWorldInitTest, AnIdleBattleHasNoVerifierAndNoMusic) {
  bool verifier = false;
  BattleWorldBuilder builder;
  builder.Type(pbproto::BattleType::BattleIdle).Hooks([&](BattleHooks& k) {
    k.CreateVerifier = [&](BattleWorld&) { verifier = true; };
  });
  // The style has a track of its own, so the empty bgm below comes from the battle type and not
  // from a row without music.
  builder.Tables().Add(StyleForInitTest(1, {20, 40}, {}, "bgm_idle", ""));
  BattleHarness h = builder.Build();
  EXPECT_FALSE(verifier);
  EXPECT_EQ(h.world->map.bgm, "");
}

// Wall skin 60 points to style 2, which is laid over style 1 field by field: its decoration list
// replaces {0, 801} entirely and its background is taken, but its empty BGM leaves "bgm_1" in
// force.
TEST(BattleWorldInitTest, MapStyleNpcsAndMusicFollowTheWallSkin) {
  BattleWorldBuilder builder;
  builder.Tables().Add(StyleForInitTest(1, {20, 40}, {0, 801}, "bgm_1", ""));
  builder.Tables().Add(StyleForInitTest(2, {}, {802, 803}, "", "bg_skin"));
  config::WallSkin skin;
  skin.ID = 60;
  skin.Model = "wall_skin60";
  skin.MapStyle = 2;
  builder.Tables().Add(skin);
  std::vector<std::int32_t> made;
  builder.Init([](BattleInitData& d) { d.wallSkinID = 60; });
  builder.Hooks([&](BattleHooks& k) {
    k.CreateMapNpc = [&](BattleWorld& w, std::int32_t npcId) {
      made.push_back(npcId);
      return testkit::AddUnit(w, IDType::Pet, npcId);
    };
  });
  BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  EXPECT_EQ(w.map.mapNpcs, (std::vector<std::int32_t>{802, 803}));
  EXPECT_EQ(w.map.TileRes, "bg_skin");

  w.ApplyMapStyle();
  // Exactly two ids also shows that Build made no decoration units itself; they appear only once
  // ApplyMapStyle is called.
  EXPECT_EQ(made, (std::vector<std::int32_t>{802, 803}));
  ASSERT_EQ(w.mapNpcUIDs.size(), 2u);
  EXPECT_EQ(h.audio->bgms, (std::vector<std::string>{"bgm_1"}));

  // Applying again kills the old decoration units first.
  const UID first = w.mapNpcUIDs[0];
  // The uid of the removed unit stays in mapNpcUIDs, so the next ApplyMapStyle tries to kill a
  // unit that lookups no longer find.
  testkit::RemoveUnit(w, w.mapNpcUIDs[1]);  // one already gone
  w.ApplyMapStyle();
  EXPECT_TRUE(w.GetActor(first).status.IsDead());
  // Two and not four: the old uids are forgotten before the new units are listed.
  EXPECT_EQ(w.mapNpcUIDs.size(), 2u);
  // The failed lookup yields the shared empty actor, which must not be marked dead. The field is
  // read directly because GetActor would clear the record first and hide such a mark.
  EXPECT_EQ(w.emptyActor.status.Get(config::StatusTag::Dead), 0);
}

// The speed lives in two places, the world's field and the engine's time scale, and SetGameSpeed
// must write the same corrected value to both: 0 and -3 become 1, while 2 passes unchanged.
TEST(BattleWorldInitTest, GameSpeedAtOrBelowZeroBecomesOne) {
  BattleHarness h = BattleWorldBuilder().Build();
  platform::TestPlayer player;
  for (auto [asked, got] : {std::pair{0.0f, 1.0f}, std::pair{-3.0f, 1.0f}, std::pair{2.0f, 2.0f}}) {
    TimeHelper::SetGameSpeed(h.world.get(), asked);
    EXPECT_EQ(h.world->speed, got) << asked;
    EXPECT_EQ(platform::Time::TimeScale(), got) << asked;
  }
  // With no world given, only the engine's time scale changes; the world keeps the 2 from the last
  // round of the loop.
  TimeHelper::SetGameSpeed(nullptr, 0.5f);
  EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
  EXPECT_EQ(h.world->speed, 2.0f);
}

TEST(BattleWorldInitTest, ModelsKeepAnimatingUnderAPauseDuringTheOpeningAct) {
  BattleWorldBuilder builder;
  config::Map map;
  map.ID = 1;
  map.MapStyle = 1;
  battle::testkit::SetMapParameters(map, std::map<std::string, std::string, std::less<>>{{"BattleStartActTime", "3"}});
  builder.Tables().Add(map);
  BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  w.time = 1;
  w.Pause();
  EXPECT_EQ(h.display->TimeScale(), 1.0f);
  w.time = 3.5f;
  // Setting time by hand does not touch the display, so the scale has to be worked out again.
  // Resume and SetGamePause below update it without this call.
  w.SyncTimeScale();
  EXPECT_EQ(h.display->TimeScale(), 0.0f);
  w.Resume();
  EXPECT_EQ(h.display->TimeScale(), 1.0f);
  w.SetGamePause(true);
  EXPECT_EQ(h.display->TimeScale(), 0.0f);
}

// One step of 1.25 seconds is read in three units: 1250 more milliseconds, 1 more whole second
// with the fraction dropped, and a double that keeps the quarter second.
TEST(BattleWorldInitTest, TheWorldReadsItsOwnClock) {
  BattleHarness h = BattleWorldBuilder().Build();
  EXPECT_EQ(h.world->UnixTimeMS(), testkit::SteppedClock::kStartUnixMs);
  h.clock->Step(1.25);
  EXPECT_EQ(h.world->UnixTimeMS(), testkit::SteppedClock::kStartUnixMs + 1250);
  EXPECT_EQ(h.world->UnixTime(), testkit::SteppedClock::kStartUnixMs / 1000 + 1);
  // 62135596800 is the number of seconds from 0001-01-01 to the Unix epoch, which moves the
  // clock's Unix time to RealTimeNow's starting point.
  EXPECT_DOUBLE_EQ(h.world->RealTimeNow(), 62135596800.0 + (testkit::SteppedClock::kStartUnixMs + 1250) / 1000.0);
}

}  // namespace
}  // namespace battle
