/*
 * Moves buffs through time and events and checks when their hooks run and in which order. Time
 * passes either through ProcessBuffUpdate for one unit or through the player and enemy buff
 * systems, which also apply the time stop and effect holder. Within a pass a buff runs its delay,
 * start, update, ticks and end, in that order. Several tests plug a callback into the recorder
 * that adds buffs or units during the walk, since that can move the records being walked. Units
 * are then looked up again by uid, because a reference taken earlier may no longer point at them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleWorld.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/RecordingDisplay.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemySystems.h"
#include "battle/units/PlayerBulletSystem.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using testkit::BuffRowOf;
using testkit::BuffTestBed;

std::int32_t UpdateTag(config::BuffTag t) { return FlagValue(t); }

// Counts the entries that begin with prefix: rfind with position 0 can match nowhere else. An id
// at the end of a prefix would also match longer ids that start with the same digit, so the ids
// used with it have one digit.
int Count(const std::vector<std::string>& calls, const std::string& prefix) {
  int n = 0;
  for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

// After two frames 0.4 s of the 0.5 s delay have passed and nothing has run. The third frame
// reaches 0.6 s and runs start and update together.
TEST(BuffUpdateTest, ADelayedBuffStartsOnceItsWaitIsPastAndCountsTheStartFrame) {
  config::Buff row = BuffRowOf(1, "RecordingBuff", 0, 5);
  row.Delay = 0.5f;
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  for (int frame = 1; frame <= 2; ++frame) BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.2f, false, false);
  EXPECT_TRUE(bed.Recorder().calls.empty());
  EXPECT_GT(BuffHelper::GetBuff(enemy, 1).delay, 0);
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.2f, false, false);
  EXPECT_EQ(bed.Recorder().calls, (std::vector<std::string>{"OnStart 1 x1", "OnUpdate 1 x1"}));
  // Starting turns the delay negative but keeps its size, so a delay above 0 means the buff is
  // still waiting.
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(enemy, 1).delay, -0.5f);
  // The clock takes the whole 0.2 s start frame, not just the 0.1 s that lies beyond the delay.
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(enemy, 1).time, 0.2f);
}

// Ticks are paid out of timeInterval, and what is left stays for the next pass: 2.5 s at an
// interval of 1 s gives two ticks and carries 0.5 s. In the first case the fourth frame reaches
// both the fourth tick and the 1 s limit, and the tick must come before the end.
TEST(BuffUpdateTest, TicksCarryTheirRemainderAndRunBeforeTheEnd) {
  struct Case {
    const char* name;
    float duration, interval;
    std::vector<float> frames;
    int ticks;
    bool ended;
    // What timeInterval holds after the last frame. It is checked for buffs that are still there,
    // since an ended one has no record to read.
    float carried;
  };
  const std::vector<Case> cases = {
      {"1 s at 0.25 over four frames", 1, 0.25f, {0.25f, 0.25f, 0.25f, 0.25f}, 4, true, 0},
      {"a 2.5 s frame gives two ticks", -1, 1, {2.5f}, 2, false, 0.5f},
      {"duration 0 ends at the first pass", 0, 0, {0.01f}, 0, true, 0},
      {"unlimited never ends", -1, 0, {100, 100}, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuffTestBed bed([&](auto& t) { t.Add(BuffRowOf(1, "RecordingBuff", 0, c.duration, c.interval)); });
    Actor& enemy = bed.AddEnemy();
    // For the zero case the add gets a tiny duration, and the next line sets the record to 0. The
    // pass then meets a limit of exactly 0, which must end the buff at once and not be taken for
    // unlimited.
    BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, c.duration == 0 ? 0.0001f : -1);
    if (c.duration == 0) BuffHelper::GetBuff(enemy, 1).duration = 0;
    for (float dt : c.frames) BuffHelper::ProcessBuffUpdate(bed.World(), enemy, dt, false, false);
    const auto& calls = bed.Recorder().calls;
    EXPECT_EQ(Count(calls, "OnInterval"), c.ticks);
    EXPECT_EQ(Count(calls, "OnDestroy"), c.ended ? 1 : 0);
    EXPECT_EQ(BuffHelper::HasBuff(enemy, 1, false), !c.ended);
    if (c.ended) {
      EXPECT_EQ(calls.back(), "OnDestroy 1 x1");
      // The entry before OnDestroy has to be a tick if there were ticks, otherwise the update,
      // which fixes the order of update, tick and end.
      EXPECT_EQ(calls[calls.size() - 2].rfind(c.ticks > 0 ? "OnInterval" : "OnUpdate", 0), 0u);
    } else {
      EXPECT_FLOAT_EQ(BuffHelper::GetBuff(enemy, 1).timeInterval, c.carried);
    }
    if (!c.ended && c.duration < 0) {
      EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).time, 0);  // no clock without a limit
    }
  }
}

// SetDead marks the record but does not take it out, so the buff is still found until the next
// pass. That pass runs one more OnUpdate before OnDestroy, even for a buff without a time limit.
TEST(BuffUpdateTest, SetDeadEndsAtTheNextPassAfterOneLastUpdate) {
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "RecordingBuff", 0, -1)); });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  BuffHelper::GetBuff(enemy, 1).SetDead();
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 1, false));
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.1f, false, false);
  EXPECT_EQ(bed.Recorder().calls, (std::vector<std::string>{"OnStart 1 x1", "OnUpdate 1 x1", "OnDestroy 1 x1"}));
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 1, false));
}

// Buff 2 lasts 0.1 s and ends in the 0.2 s pass. Buff 3 then moves into index 1, so the walk has
// to visit that index again; stepping on would leave buff 3 without its update for the frame.
TEST(BuffUpdateTest, EndingTheMiddleBuffStillUpdatesTheOthersInThePass) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", 0, 10));
    t.Add(BuffRowOf(2, "RecordingBuff", 0, 0.1f));
    t.Add(BuffRowOf(3, "RecordingBuff", 0, 10));
  });
  Actor& enemy = bed.AddEnemy();
  for (int id : {1, 2, 3}) BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, id, -1);
  bed.Recorder().calls.clear();
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.2f, false, false);
  EXPECT_EQ(bed.Recorder().calls,
            (std::vector<std::string>{"OnUpdate 1 x1", "OnUpdate 2 x1", "OnDestroy 2 x1", "OnUpdate 3 x1"}));
  ASSERT_EQ(enemy.buffList->Count(), 2);
  EXPECT_EQ(enemy.buffList->Ref(1).id, 3);  // the last record moved into the freed slot
}

TEST(BuffUpdateTest, ATimeStopFreezesAllButRealTimeBuffsAndTheHoldersOwn) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", 0, 2));
    t.Add(BuffRowOf(2, "RecordingBuff", UpdateTag(config::BuffTag::RealTime), 2));
  });
  BattleWorld& w = bed.World();
  Actor& holder = bed.AddHero(1);
  Actor& other = bed.AddHero(2);
  Actor& enemy = bed.AddEnemy();
  for (Actor* a : {&holder, &other, &enemy}) {
    BuffHelper::AddBuff(w, 0, nullptr, *a, 1, -1);
    BuffHelper::AddBuff(w, 0, nullptr, *a, 2, -1);
  }
  BuffHelper::AddBuff(w, 0, nullptr, bed.Wall(), 1, -1);
  // The hero named here holds the time stop. Its own buffs go on, while the other hero and the
  // enemy keep time in their RealTime buff alone. The wall's ordinary buff goes on as well.
  w.timeLord.uid = holder.uid;
  PlayerBuffSystem(w).OnUpdate(0.5f);
  EnemyBuffSystem(w).OnUpdate(0.5f);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(holder, 1).time, 0.5f);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(other, 1).time, 0);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(other, 2).time, 0.5f);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(enemy, 1).time, 0);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(enemy, 2).time, 0.5f);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(bed.Wall(), 1).time, 0.5f);
  w.timeLord.uid = 0;
  EnemyBuffSystem(w).OnUpdate(0.5f);
  // The clock reads 0.5 and not 1.0: the half second spent frozen is not made up afterwards.
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(enemy, 1).time, 0.5f);
}

TEST(BuffUpdateTest, HiddenEffectsFollowTheEffectHolder) {
  config::Buff row = BuffRowOf(1, "", 0, -1);
  row.VFX = "fx_loop";
  // Both numbers are multiplied by the body radius of 2 set below: 0.5 * 2 gives the height offset
  // 1 and 2.0 * 2 the scale 4.
  row.VFXParams = {0.5f, 2.0f};
  std::vector<std::pair<std::string, bool>> shown;
  std::vector<platform::Vector3> offsets, scales;
  BuffServices services;
  services.SetActive = [&](IModelObject& o, bool on) { shown.emplace_back(o.Res(), on); };
  services.SetLocalPosition = [&](IModelObject&, platform::Vector3 p) { offsets.push_back(p); };
  services.SetScale = [&](IModelObject&, platform::Vector3 s) { scales.push_back(s); };
  // Declared before the bed, so the replaced services are still in place while the bed is torn
  // down.
  ScopedBuffServices scoped(services);
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy();
  // The radius and the model are set before the buff is added, because the effect is created,
  // placed and scaled by the add itself.
  enemy.body.radius = 2;
  enemy.model.SetObj(w.Display()->Create("npc", 0));
  Actor& wall = bed.Wall();
  wall.model.SetObj(w.Display()->Create("wall", 0));
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::AddBuffX(w, 0, nullptr, wall, *w.Tables().GetBuff(1), -1, 0, 0);
  ASSERT_TRUE(BuffHelper::GetBuff(enemy, 1).vfx);
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).vfx->Res(), "fx_loop");
  EXPECT_EQ(offsets.front().y, 1.0f);
  EXPECT_EQ(scales.front().x, 4.0f);
  EXPECT_EQ(enemy.model.InitFlag, ModelInitFlag::Tiny);

  w.vfxLord.uid = enemy.uid;
  PlayerBuffSystem(w).OnUpdate(0.1f);
  EnemyBuffSystem(w).OnUpdate(0.1f);
  w.vfxLord.uid = 0;
  EnemyBuffSystem(w).OnUpdate(0.1f);
  // Both units show an effect with the same resource name, so this list fixes the order of the
  // switches but not whose effect was switched.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{{"fx_loop", true}, {"fx_loop", false}, {"fx_loop", true}}));
}

// A tick takes 0.5 s from timeInterval, but the hook puts 1 s back, so the loop would never run
// dry. It has to stop after the first such tick, clear timeInterval and log a single error.
TEST(BuffUpdateTest, AnIntervalHookThatNeverLetsTheLoopPassIsCutOff) {
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "RecordingBuff", 0, -1, 0.5f)); });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  bed.Recorder().onInterval = [](BuffData& b, Actor&) { b.timeInterval += 1.0f; };
  core::LogCapture log;
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.6f, false, false);
  EXPECT_EQ(Count(bed.Recorder().calls, "OnInterval"), 1);
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).timeInterval, 0);
  int lines = 0;
  for (const auto& line : log.OfType(platform::LogType::Error))
    lines += line.message.find("makes no progress") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  // A hook that turns the interval off simply stops the loop.
  bed.Recorder().onInterval = [](BuffData& b, Actor&) { b.interval = 0; };
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 5.0f, false, false);
  // The trace is not cleared, so 2 means one tick from each pass. At the row's interval the 5 s
  // frame would have held ten.
  EXPECT_EQ(Count(bed.Recorder().calls, "OnInterval"), 2);
}

TEST(BuffUpdateTest, AHookThatAddsBuffsToItsOwnerKeepsTheWalkSound) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", 0, -1));
    t.Add(BuffRowOf(2, "RecordingBuff", UpdateTag(config::BuffTag::ForceAdd), -1));
  });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  BattleWorld& w = bed.World();
  // Twenty adds grow the list past its first storage while the walk holds a record.
  bed.Recorder().onUpdate = [&w](BuffData& b, Actor& owner) {
    // The recorder also sees the updates of the added buffs. Without this line each of them would
    // add twenty more, and the walk, which reaches appended records, would not come to an end.
    if (b.id != 1) return;
    for (int i = 0; i < 20; ++i) BuffHelper::AddBuff(w, 0, nullptr, owner, 2, -1);
  };
  BuffHelper::ProcessBuffUpdate(w, enemy, 0.1f, false, false);
  EXPECT_EQ(enemy.buffList->Count(), 21);
  // The appended records are reached by the same walk.
  EXPECT_EQ(Count(bed.Recorder().calls, "OnUpdate 2"), 20);
}

// A hook that makes enemies moves the enemy list's storage while the walk is on one of them: the
// walk goes on with the owner's new record, and the end effect stands where the owner stands.
TEST(BuffUpdateTest, AHookThatGrowsTheOwnersUnitListKeepsTheWalkOnTheOwner) {
  // The duration is shorter than the 0.1 s pass, so the buff ends in the same pass in which its
  // update hook has just moved the unit list. The end effect therefore needs the owner's position
  // after the move.
  config::Buff row = BuffRowOf(1, "RecordingBuff", 0, 0.05f);
  row.EndVFX = "fx_end";
  std::vector<platform::Vector3> placed;
  BuffServices services;
  services.SetPosition = [&](IModelObject&, platform::Vector3 p) { placed.push_back(p); };
  ScopedBuffServices scoped(services);
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  // Keeps the uid and not the reference, because the 64 enemies added by the hook can move the
  // list that holds the owner.
  const UID uid = bed.AddEnemy(1000, {3, 4, 0}).uid;
  BuffHelper::AddBuff(bed.World(), 0, nullptr, bed.World().GetActor(uid), 1, -1);
  bed.Recorder().onUpdate = [&bed](BuffData&, Actor&) {
    for (int i = 0; i < 64; ++i) bed.AddEnemy();
  };
  BuffHelper::ProcessBuffUpdate(bed.World(), bed.World().GetActor(uid), 0.1f, false, false);
  ASSERT_EQ(placed.size(), 1u);
  // The position the owner was created at; a position read from another record or from old storage
  // would differ.
  EXPECT_EQ(placed[0], platform::Vector3(3, 4, 0));
  EXPECT_FALSE(BuffHelper::HasBuff(bed.World().GetActor(uid), 1, false));
  EXPECT_EQ(Count(bed.Recorder().calls, "OnDestroy 1"), 1);
}

// A hook whose unit list loses an earlier unit moves the owner into the freed slot, and its uid's
// slot changes with it: the walk goes on with the owner's record, its later buffs tick as well.
TEST(BuffUpdateTest, AHookThatMovesTheOwnerUpItsListKeepsTheWalkOnTheOwner) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", 0, 5));
    t.Add(BuffRowOf(2, "RecordingBuff", 0, 5));
  });
  BattleWorld& w = bed.World();
  // Added first, so it lies ahead of the owner and its removal leaves a free slot for the owner to
  // move into.
  const UID gone = bed.AddEnemy(1000, {1, 1, 0}).uid;
  const UID owner = bed.AddEnemy(1000, {3, 4, 0}).uid;
  for (std::int32_t id : {1, 2}) BuffHelper::AddBuff(w, 0, nullptr, w.GetActor(owner), id, -1);
  bed.Recorder().onUpdate = [&w, gone](BuffData& b, Actor&) {
    if (b.id == 1) testkit::RemoveUnit(w, gone);
  };
  EnemyBuffSystem(w).OnUpdate(0.1f);
  ASSERT_EQ(w.enemyList.Count(), 1);
  // The record's uid has changed with its slot, yet GetActor still finds the owner by the old uid
  // in the checks below.
  ASSERT_NE(w.enemyList.Ref(0).uid, owner) << "the owner had to move for the test to mean anything";
  EXPECT_EQ(Count(bed.Recorder().calls, "OnUpdate 2"), 1);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(w.GetActor(owner), 1).time, 0.1f);
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(w.GetActor(owner), 2).time, 0.1f);
}

// A kill or collect hook that adds units moves the list the other unit lies in:
// every later hook is still handed that unit, found again by its id.
TEST(BuffUpdateTest, KillAndCollectHooksFindTheOtherUnitAgainAfterAHookAddsUnits) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff"));
    t.Add(BuffRowOf(2, "RecordingBuff"));
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(1);
  const UID killed = bed.AddEnemy().uid;
  for (int id : {1, 2}) BuffHelper::AddBuffX(w, 0, nullptr, hero, *w.Tables().GetBuff(id), -1, 0, 0);
  const UID heroUid = hero.uid;
  std::vector<UID> seen;
  const auto hook = [&](BuffData&, Actor&, Actor& other) {
    seen.push_back(other.uid);
    // Runs inside the hook of buff 1 as well, so the list holding the other unit can move before
    // buff 2 gets its turn.
    for (int k = 0; k < 64; ++k) bed.AddEnemy();
  };
  bed.Recorder().onKill = hook;
  bed.Recorder().onCollect = hook;
  using Walk = std::function<void()>;
  // Kill and collect have separate walks, so the same check runs for both. The hero is looked up
  // inside each lambda, when the walk is about to start.
  for (const Walk& walk : {Walk([&] { BuffHelper::ProcessBuffKill(w, w.GetActor(heroUid), killed); }),
                           Walk([&] { BuffHelper::ProcessBuffCollect(w, w.GetActor(heroUid), killed); })}) {
    seen.clear();
    walk();
    EXPECT_EQ(seen, (std::vector<UID>{killed, killed}));
  }
}

// Kill hooks run from the first record to the last, while hurt, revive and collect run from the
// last to the first. Hurt, push, shield and caster attack reach just the buffs whose row has the
// matching tag; kill, revive and collect reach all three.
TEST(BuffUpdateTest, EventHooksWalkTheirRecordsInOrderAndHonourTheirTags) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", UpdateTag(config::BuffTag::PostHurt) | UpdateTag(config::BuffTag::PostShield)));
    t.Add(BuffRowOf(2, "RecordingBuff", UpdateTag(config::BuffTag::PostPush)));
    t.Add(BuffRowOf(3, "RecordingBuff", UpdateTag(config::BuffTag::PostHurt) | UpdateTag(config::BuffTag::PostCasterAtk)));
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(1);
  Actor& enemy = bed.AddEnemy();
  for (int id : {1, 2, 3}) BuffHelper::AddBuffX(w, 0, nullptr, hero, *w.Tables().GetBuff(id), -1, 0, 0);
  auto& calls = bed.Recorder().calls;
  // Empties the trace, runs one event and returns a copy, so the next call's clear does not touch
  // a result that is being compared.
  const auto run = [&](auto fn) {
    calls.clear();
    fn();
    return calls;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffKill(w, hero, enemy.uid); }), (V{"OnKill 1 x1", "OnKill 2 x1", "OnKill 3 x1"}));
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffHurt(hero, 0, 5); }), (V{"OnHurt 3 x1", "OnHurt 1 x1"}));
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffPush(hero); }), (V{"OnPostPush 2 x1"}));
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffRevive(hero); }),
            (V{"OnPostRevive 3 x1", "OnPostRevive 2 x1", "OnPostRevive 1 x1"}));
  EXPECT_EQ(run([&] { BuffHelper::ProcessOnShield(hero); }), (V{"OnPostShield 1 x1"}));
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffCollect(w, hero, enemy.uid); }),
            (V{"OnCollect 3 x1", "OnCollect 2 x1", "OnCollect 1 x1"}));
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffOnCasterAtk(w, hero.uid, enemy); }), V{});  // PostAtk 0
  // The caster attack event needs more than the tag on the buff: the caster must also have the
  // PostAtk status. The same call gave nothing a moment ago, when that status was 0.
  hero.status.Add(config::StatusTag::PostAtk, 1);
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffOnCasterAtk(w, hero.uid, enemy); }), (V{"OnCasterAtk 3 x1"}));
  EXPECT_EQ(run([&] { BuffHelper::ProcessBuffOnCasterAtk(w, enemy.uid, hero); }), V{});  // not a hero
}

// Buffs 1 and 3 get a graph owner and buff 2 does not, so the event skips buff 2 and arrives at 3
// before 1.
TEST(BuffUpdateTest, GraphEventsGoToBuffsWithAGraphLastFirst) {
  std::vector<std::pair<std::int32_t, GameBuffEvent>> posted;
  BuffTestBed bed(
      [](auto& t) {
        for (int id : {1, 2, 3}) t.Add(BuffRowOf(id, ""));
      },
      [&](testkit::BattleWorldBuilder& b) {
        b.Hooks([&](BattleHooks& h) {
          h.PostBuffGraphEvent = [&](BattleWorld&, BuffData& buff, GameBuffEvent e) { posted.emplace_back(buff.id, e); };
        });
      });
  Actor& enemy = bed.AddEnemy();
  for (int id : {1, 2, 3}) BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, id, -1);
  // A graph owner of the graph runtime is opaque here; any owner marks a buff as graph-driven.
  std::shared_ptr<GraphOwner> graph(reinterpret_cast<GraphOwner*>(&enemy), [](GraphOwner*) {});
  BuffHelper::GetBuff(enemy, 1).graphOwner = graph;
  BuffHelper::GetBuff(enemy, 3).graphOwner = graph;
  BuffHelper::PostEvent(bed.World(), enemy, GameBuffEvent::CheckObstacle);
  EXPECT_EQ(posted, (std::vector<std::pair<std::int32_t, GameBuffEvent>>{{3, GameBuffEvent::CheckObstacle},
                                                                         {1, GameBuffEvent::CheckObstacle}}));
  // The records hold their own copies of the pointer, so both are dropped here. By the time the
  // bed is torn down, no buff counts as graph-driven any more.
  BuffHelper::GetBuff(enemy, 1).graphOwner.reset();
  BuffHelper::GetBuff(enemy, 3).graphOwner.reset();
}

}  // namespace
}  // namespace battle
