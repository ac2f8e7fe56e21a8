/*
 * Builds a world whose registry includes a recording buff process, and adds units to it that are
 * ready for buff tests. Hook calls reach RecordingBuffProcess, which writes a line to its call
 * list and then runs the test's callback if one is set. BuffTestBed finishes the world in its
 * constructor, so table rows and builder edits go in as constructor arguments, while units and
 * scripted draws come afterwards.
 */
#include "battle/testing/BuffTestKit.h"

#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/ProcessManager.h"
#include "battle/testing/TestUnits.h"

namespace battle::testkit {

// The count is the one the buff holds at the moment of the call. Adding one to a buff 10 that then
// holds two reads "OnAddCount 10 x2 +1".
void RecordingBuffProcess::Note(const char* slot, const BuffData& buff, const std::string& extra) {
  calls.push_back(std::string(slot) + " " + std::to_string(buff.id) + " x" + std::to_string(buff.count) + extra);
}

void RecordingBuffProcess::OnStart(BuffData& b, Actor&) { Note("OnStart", b); }
void RecordingBuffProcess::OnAddCount(BuffData& b, Actor&, std::int32_t n) { Note("OnAddCount", b, " +" + std::to_string(n)); }
void RecordingBuffProcess::OnDestroy(BuffData& b, Actor& owner) {
  // The line is written before the callback runs, so hooks that the callback sets off appear after
  // this one in the log. The other hooks with callbacks keep the same order.
  Note("OnDestroy", b);
  if (onDestroy) onDestroy(b, owner);
}
void RecordingBuffProcess::OnUpdate(BuffData& b, Actor& o, float) {
  Note("OnUpdate", b);
  if (onUpdate) onUpdate(b, o);
}
void RecordingBuffProcess::OnInterval(BuffData& b, Actor& o) {
  Note("OnInterval", b);
  if (onInterval) onInterval(b, o);
}
void RecordingBuffProcess::OnKill(BuffData& b, Actor& o, Actor& t) {
  Note("OnKill", b);
  if (onKill) onKill(b, o, t);
}
void RecordingBuffProcess::OnHurt(BuffData& b, Actor& o, std::int32_t, double) {
  Note("OnHurt", b);
  if (onHurt) onHurt(b, o);
}
void RecordingBuffProcess::OnCollect(BuffData& b, Actor& o, Actor& t) {
  Note("OnCollect", b);
  if (onCollect) onCollect(b, o, t);
}
void RecordingBuffProcess::OnCasterAtk(BuffData& b, Actor&, Actor&) { Note("OnCasterAtk", b); }
void RecordingBuffProcess::OnPostRevive(BuffData& b, Actor&) { Note("OnPostRevive", b); }
void RecordingBuffProcess::OnPostPush(BuffData& b, Actor&) { Note("OnPostPush", b); }
void RecordingBuffProcess::OnPostShield(BuffData& b, Actor&) { Note("OnPostShield", b); }

ProcessRegistry BuffTestRegistry() {
  ProcessRegistry registry = ProcessRegistry::GameClasses();
  InstallBuffProcesses(registry);
  registry.Add("RecordingBuff", "Game.Battle.Test", ProcessFamily::Buff,
               [](BattleWorld& world) -> std::unique_ptr<ProcessBase> { return std::make_unique<RecordingBuffProcess>(world); });
  return registry;
}

config::Buff BuffRowOf(std::int32_t id, std::string canvas, std::int32_t tags, float duration, float interval,
                       std::int32_t maxCount) {
  config::Buff row;
  row.ID = id;
  row.Name = "buff " + std::to_string(id);
  row.Canvas = std::move(canvas);
  // Splits the mask into single tags, lowest bit first: 5 gives the tags 1 and 4, and the loop
  // ends at 8 because that exceeds 5. A mask of 0 leaves the list empty.
  for (std::int32_t bit = 1; bit != 0 && bit <= tags; bit <<= 1) {
    if ((tags & bit) != 0) row.TagList.push_back(static_cast<config::BuffTag>(bit));
  }
  row.Duration = duration;
  row.Interval = interval;
  row.MaxCount = maxCount;
  return row;
}

BuffTestBed::BuffTestBed(std::function<void(InMemoryBattleTables&)> rows, std::function<void(BattleWorldBuilder&)> edit) {
  BattleWorldBuilder builder;
  builder.Processes(BuffTestRegistry());
  if (rows) rows(builder.Tables());
  // The edit runs after the registry and the rows are in place, so it can replace either.
  // BulletTestBed relies on this to install its own registry.
  if (edit) edit(builder);
  harness = builder.Build();
}

// Finds the process by the name BuffTestRegistry gave it, so an edit that installs another
// registry must keep a "RecordingBuff" class in it for this call.
RecordingBuffProcess& BuffTestBed::Recorder() { return *World().processManager->Get<RecordingBuffProcess>("RecordingBuff"); }

ScriptedRandom& BuffTestBed::Script(std::initializer_list<double> draws) {
  auto script = std::make_shared<ScriptedRandom>(std::vector<double>(draws));
  // Only the general generator changes, and only from here on: building the world used the seeded
  // one. The world shares ownership of the script, so the returned reference is good until
  // World().random is replaced, for instance by another Script call.
  World().random = script;
  return *script;
}

Attribute& EnsureAttribute(Actor& actor) {
  // An existing block is kept, so values already set on the actor survive.
  if (!actor.attribute) actor.attribute = AttributeHelper::Alloc();
  return *actor.attribute;
}

Actor& BuffTestBed::AddEnemy(double hp, platform::Vector3 pos) {
  const UID uid = AddUnit(World(), IDType::Enemy, 9000);
  Actor& actor = World().GetActor(uid);
  actor.tags |= FlagValue(config::UnitTag::Enemy);
  Attribute& a = EnsureAttribute(actor);
  // The maximum is written to the attribute block and to the actor's own HP, so both agree and the
  // enemy starts at full health.
  a[AttributeType::HPMax] = hp;
  actor.hp.max = actor.hp.val = hp;
  actor.body.pos = pos;
  return actor;
}

Actor& BuffTestBed::AddHero(std::int32_t heroId, std::int32_t race) {
  // Read before the hero is added: the old count is the index of the new entry, which Ref uses
  // below.
  const int index = World().heroList.Count();
  // The qualification is needed because inside this class the plain name AddHero finds the member
  // function and hides the namespace's helper.
  const UID uid = testkit::AddHero(World(), index, heroId);
  HeroEntity& hero = World().heroList.Ref(index);
  hero.race = race;
  Actor& actor = World().GetActor(uid);
  actor.configId = heroId;
  EnsureAttribute(actor);
  actor.buffList = std::make_shared<core::RefStructList<BuffData>>(16, &BuffData::Reset, &BuffData::Reindex);
  return actor;
}

Actor& BuffTestBed::AddPet(std::int32_t configId) {
  // Unlike AddEnemy, this sets no HP; a test that needs it must fill it in.
  const UID uid = AddUnit(World(), IDType::Pet, configId);
  Actor& actor = World().GetActor(uid);
  actor.tags |= FlagValue(config::UnitTag::Pet);
  actor.configId = configId;
  EnsureAttribute(actor);
  return actor;
}

// The wall is the player's own actor. Nothing is added to it here, so a test that depends on its
// tags or attributes sets them itself.
Actor& BuffTestBed::Wall() { return World().player().actor; }

}  // namespace battle::testkit
