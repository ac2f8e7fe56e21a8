/*
 * Applies a replayed fight's server events to the combat world. ParseDue takes events from the
 * container up to a given time and passes each to Parse, which picks a parser by type number from
 * a flat table. FrameEventParser decodes the body and calls the concrete parser's OnParse, which
 * finds units by uid and config rows by id and leaves the work to the helpers. Parsers keep
 * nothing but a pointer to the world, so the world must outlive the factory. Order matters,
 * because later events name uids that earlier ones brought in.
 */
#include "replay/EventParsers.h"

#include <string>
#include <utility>

#include "config/CombatBuff.h"
#include "config/CombatBuffTable.h"
#include "config/CombatBullet.h"
#include "config/CombatBulletTable.h"
#include "core/ServerNumber.h"
#include "net/messages/CombatEventPayload.h"
#include "net/messages/combat.pb.h"
#include "replay/BuffHelper.h"
#include "replay/ClassPoolHelper.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"
#include "replay/CombatWorld.h"
#include "replay/LogHelper.h"
#include "replay/ProcessFactory.h"
#include "replay/RoleHelper.h"
#include "replay/SkillHelper.h"
#include "replay/SwingBulletHelper.h"
#include "replay/UnitHelpers.h"
#include "replay/core/EntityCast.h"

namespace replay {

using Type = pbproto::CombatEventType;

// Reads only the last element, so it is the greatest time just when the list is in time order: 300
// followed by 200 gives 200.
std::int32_t EventContainer::GetMaxTime() const { return _events->empty() ? 0 : _events->back().Time; }

namespace detail_EventParsers {

// A parser of the body class T for event type K.
template <class T, Type K>
class FrameEventParser : public IFrameEventParser {
 public:
  // Must run before the first Parse, as World and Unit dereference the pointer without a check;
  // Register sees to that.
  void Init(ICombatWorld& world) override { _world = &world; }
  Type GetEventType() const override { return K; }
  void Parse(const pbproto::CombatEvent& e) override {
    // T has to be the body the decoder makes for type K. A wrong pairing still compiles, but As<T>
    // then gives null and the event has no effect.
    pbproto::CombatEventPayload payload = pbproto::DecodeCombatEventPayload(e);
    // Only a body that fails to decode is logged. It is skipped, so one bad event does not end the
    // replay.
    if (payload.status == pbproto::CombatEventPayloadStatus::kBadData) {
      LogHelper::Error("event " + std::to_string(static_cast<int>(e.Type)) + " at " + std::to_string(e.Time) +
                       " does not decode: " + payload.decode.Describe());
      return;
    }
    if (const T* body = payload.As<T>()) OnParse(e.Time, *body);
  }

 protected:
  // Called only with a decoded body. The time is the event's own, not the replay's current time;
  // the swing bullet and move parsers use it, the others ignore it.
  virtual void OnParse(std::int32_t time, const T& data) = 0;
  ICombatWorld& World() const { return *_world; }
  // Null is an ordinary result here, for a uid the world does not know, and parsers drop the event
  // on it.
  IIdentity* Unit(std::int32_t uid) const { return _world->UidEntityIndex().GetEntity(uid); }
  template <class E>
  E* UnitAs(std::int32_t uid) const {
    // A uid may belong to another kind of unit than the event expects, so callers test the result
    // before using it.
    return EntityCast<E>(Unit(uid));
  }

 private:
  // Not owned.
  ICombatWorld* _world = nullptr;
};

// Gives null while the table is not loaded. The creating parsers then skip the event, so the
// bullet is not made and the replay goes on.
const config::CombatBullet* BulletRow(std::int32_t id) {
  const config::CombatBulletTable& t = config::CombatBulletTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

// Like BulletRow, for the two parsers that create buffs.
const config::CombatBuff* BuffRow(std::int32_t id) {
  const config::CombatBuffTable& t = config::CombatBuffTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

// Event positions count from the world's centre: an event's (4, 0) becomes (c.x + 4, c.y). Moves
// and link bullet ends are converted here, while plain bullets and npcs hand their X and Y to the
// helper as they come.
platform::Vector2 FromCenter(float x, float y) {
  const platform::Vector2 c = ModelHelper::WorldCenter();
  return {x + c.x, y + c.y};
}

// A cast without length: it begins and finishes within the same event, with duration 0, so it
// needs no finish event of its own.
class CastSkillParser final : public FrameEventParser<pbproto::CombatEventCastSkillData, Type::CombatEventCastSkill> {
  void OnParse(std::int32_t, const pbproto::CombatEventCastSkillData& d) override {
    ICaster* caster = SkillHelper::GetCaster(World(), d.Uid);
    SkillData* skill = SkillHelper::Cast<SkillProcess>(World(), caster, d.SkillId, d.Facing, 0);
    SkillHelper::CastFinish(World(), caster, skill);
  }
};

class SkillCooldownParser final : public FrameEventParser<pbproto::CombatEventSkillCooldownData, Type::CombatEventSkillCooldown> {
  void OnParse(std::int32_t, const pbproto::CombatEventSkillCooldownData& d) override {
    ICaster* caster = SkillHelper::GetCaster(World(), d.Uid);
    if (!caster) return;
    // Creates the skill if the caster does not have it yet, so a cooldown may arrive before the
    // skill's first cast.
    SkillData* skill = SkillHelper::GetOrCreateSkill(World(), caster->Skills(), d.SkillId);
    // SkillProgress takes the maximum first and the current value second.
    SkillHelper::SetProgress(World(), skill, SkillCastMode::Cooldown, SkillProgress{d.Max, d.Value});
  }
};

// Starts a cast that stays open until CastSkillFinishParser gets the event for the same caster and
// skill.
class CastSkillBeginParser final
    : public FrameEventParser<pbproto::CombatEventCastSkillBeginData, Type::CombatEventCastSkillBegin> {
  void OnParse(std::int32_t, const pbproto::CombatEventCastSkillBeginData& d) override {
    ICaster* caster = SkillHelper::GetCaster(World(), d.Uid);
    SkillData* skill =
        SkillHelper::Cast<ContinuousSkillProcess>(World(), caster, d.SkillId, d.Facing, static_cast<float>(d.Duration));
    // Progress starts at zero of the whole length: a duration of 3000 begins as 0 of 3000.
    SkillHelper::SetProgress(World(), skill, SkillCastMode::Duration, SkillProgress{d.Duration, 0});
  }
};

class CastSkillFinishParser final
    : public FrameEventParser<pbproto::CombatEventCastSkillFinishData, Type::CombatEventCastSkillFinish> {
  void OnParse(std::int32_t, const pbproto::CombatEventCastSkillFinishData& d) override {
    ICaster* caster = SkillHelper::GetCaster(World(), d.Uid);
    if (!caster) return;
    // Looks only among the skills the caster already has; unlike the cooldown parser it creates
    // none.
    SkillHelper::CastFinish(World(), caster, caster->Skills().GetBySkillId(d.SkillId));
  }
};

class CreateBulletParser final : public FrameEventParser<pbproto::CombatEventCreateBulletData, Type::CombatEventCreateBullet> {
  void OnParse(std::int32_t, const pbproto::CombatEventCreateBulletData& d) override {
    const config::CombatBullet* row = BulletRow(d.BulletId);
    if (!row) return;
    // Gets neither a process nor params, where the swing and link parsers below supply both.
    BulletHelper::CreateBullet(World(), d.Uid, row, {d.X, d.Y}, d.Camp, nullptr, nullptr);
  }
};

// The event carries no position or direction; both come from the shooter, who must therefore exist
// when the event is applied.
class CreateSwingBulletParser final
    : public FrameEventParser<pbproto::CombatEventCreateSwingBulletData, Type::CombatEventCreateSwingBullet> {
  void OnParse(std::int32_t time, const pbproto::CombatEventCreateSwingBulletData& d) override {
    auto* shooter = UnitAs<IRole>(d.ShooterUid);
    const config::CombatBullet* row = BulletRow(d.BulletId);
    if (!shooter || !row) return;
    auto params = ClassPoolHelper::Get<SwingBulletParams>();
    const float angle = row->GetRotationSetting().Value;
    // Depends only on the shooter's height: in the tests y = -2 gives 1 and y = 3 gives -1.
    const std::int32_t direction = SwingBulletHelper::GetDirection(shooter->Transform().Position.y);
    // An event at 1000 with duration 300 and a rotation of 90 swings until 1300, turning 90 / 300
    // per time unit. With direction 1 it starts at 45 and turns downwards, with -1 it starts at
    // 135 and turns upwards.
    params->Init(static_cast<float>(time), angle, static_cast<float>(d.duration), direction);
    // The params are moved into the bullet, so they have to be complete before this call.
    BulletHelper::CreateBullet(World(), d.Uid, row, SwingBulletHelper::GetPosition(direction), d.Camp,
                               World().ProcessFactory().Get<SwingBulletProcess>(), std::move(params));
  }
};

class CreateLinkBulletParser final
    : public FrameEventParser<pbproto::CombatEventCreateLinkBulletData, Type::CombatEventCreateLinkBullet> {
  void OnParse(std::int32_t, const pbproto::CombatEventCreateLinkBulletData& d) override {
    const config::CombatBullet* row = BulletRow(d.BulletId);
    if (!row) return;
    auto params = ClassPoolHelper::Get<LinkBulletParams>();
    // A link bullet lies between two points, both kept in its params in world coordinates. The
    // position passed to CreateBullet is just zero.
    params->FromPos = FromCenter(d.fromX, d.fromY);
    params->ToPos = FromCenter(d.toX, d.toY);
    BulletHelper::CreateBullet(World(), d.Uid, row, {0, 0}, d.Camp, World().ProcessFactory().Get<LinkBulletProcess>(row->Canvas),
                               std::move(params));
  }
};

class CreateBuffParser final : public FrameEventParser<pbproto::CombatEventCreateBuffData, Type::CombatEventCreateBuff> {
  void OnParse(std::int32_t, const pbproto::CombatEventCreateBuffData& d) override {
    const config::CombatBuff* row = BuffRow(d.BuffId);
    if (!row) return;
    // The first uid is the buff's own, by which later count, value, hit and work events find it;
    // TargetUid names the unit it is put on.
    BuffHelper::CreateBuff(World(), d.Uid, row, d.TargetUid, d.Camp, nullptr, nullptr);
  }
};

class CreateLinkBuffParser final
    : public FrameEventParser<pbproto::CombatEventCreateLinkBuffData, Type::CombatEventCreateLinkBuff> {
  void OnParse(std::int32_t, const pbproto::CombatEventCreateLinkBuffData& d) override {
    const config::CombatBuff* row = BuffRow(d.BuffId);
    if (!row) return;
    auto params = ClassPoolHelper::Get<LinkBuffParams>();
    // The other end is kept as a uid and not looked up here, so this parser does not require that
    // unit to exist.
    params->FromUid = d.FromUid;
    BuffHelper::CreateBuff(World(), d.Uid, row, d.TargetUid, d.Camp, World().ProcessFactory().Get<LinkBuffProcess>(row->Canvas),
                           std::move(params));
  }
};

class CreateNpcParser final : public FrameEventParser<pbproto::CombatEventCreateNpcData, Type::CombatEventCreateNpc> {
  void OnParse(std::int32_t, const pbproto::CombatEventCreateNpcData& d) override {
    NpcHelper::CreateNpc(World(), d.Uid, d.NpcId, {d.X, d.Y}, d.Camp);
  }
};

// Turns an arrival time into a speed, so that the unit reaches the target when the server says it
// does.
class MoveParser final : public FrameEventParser<pbproto::CombatEventMoveData, Type::CombatEventMove> {
  void OnParse(std::int32_t time, const pbproto::CombatEventMoveData& d) override {
    auto* unit = UnitAs<IMovable>(d.Uid);
    if (!unit) return;
    const platform::Vector2 target = FromCenter(d.X, d.Y);
    const std::int32_t span = core::ServerNumber::HeldDifference(d.Time, time);  // the server's times may lie at the int ends
    // An arrival now or in the past leaves no time to divide by. The unit gets a speed large
    // enough to cover the way in one time unit.
    if (span < 1) {
      unit->Move().MoveTo(target, 99999);
      unit->Move().SetDirty();
      // Runs that one time unit at once, so the unit stands on its target before the next event is
      // applied. A unit that is not IMoveProcessable just keeps the fast move set above.
      if (auto* processable = EntityCast<IMoveProcessable>(unit)) processable->ProcessMove(1);
      return;
    }
    // Measured from where the unit stands now, so one that lags behind gets a higher speed. Five
    // units away, with an event at 50 and arrival at 550, gives 5 / 500 = 0.01.
    const float distance = platform::Vector2::Distance(unit->Transform().Position, target);
    unit->Move().MoveTo(target, distance / static_cast<float>(span));
    unit->Move().SetDirty();
  }
};

class DestroyParser final : public FrameEventParser<pbproto::CombatEventDestroyData, Type::CombatEventDestroy> {
  void OnParse(std::int32_t, const pbproto::CombatEventDestroyData& d) override {
    IIdentity* unit = Unit(d.Uid);
    if (!unit) return;
    // Only marks the unit as dying; the entity is not removed here. The death time is the replay's
    // clock and not the event's, so it matches the moment the event was applied.
    unit->Identity().Death = DeathStatus::Begin;
    unit->Identity().DeathTime = World().Time().Time();
    unit->Identity().SetDirty();
  }
};

class BulletHitParser final : public FrameEventParser<pbproto::CombatEventBulletHitData, Type::CombatEventBulletHit> {
  void OnParse(std::int32_t, const pbproto::CombatEventBulletHitData& d) override {
    auto* bullet = UnitAs<BulletEntity>(d.BulletUid);
    // What a hit does is up to the bullet's process; a bullet without one ignores the event.
    if (bullet && bullet->Bullet().Process) bullet->Bullet().Process->OnHit(*bullet, d);
  }
};

class BuffHitParser final : public FrameEventParser<pbproto::CombatEventBuffHitData, Type::CombatEventBuffHit> {
  void OnParse(std::int32_t, const pbproto::CombatEventBuffHitData& d) override {
    auto* buff = UnitAs<BuffEntity>(d.BuffUid);
    if (buff && buff->Buff().Process) buff->Buff().Process->OnHit(*buff, d);
  }
};

class BulletFinishParser final : public FrameEventParser<pbproto::CombatEventBulletFinishData, Type::CombatEventBulletFinish> {
  void OnParse(std::int32_t, const pbproto::CombatEventBulletFinishData& d) override {
    auto* bullet = UnitAs<BulletEntity>(d.BulletUid);
    // Leaves the end of the bullet to its process; this parser does not mark the entity dead, as
    // DestroyParser does.
    if (bullet && bullet->Bullet().Process) bullet->Bullet().Process->OnFinish(*bullet);
  }
};

class DoActionParser final : public FrameEventParser<pbproto::CombatEventDoActionData, Type::CombatEventDoAction> {
  void OnParse(std::int32_t, const pbproto::CombatEventDoActionData& d) override {
    auto* role = UnitAs<IRole>(d.Uid);
    if (!role) return;
    // Waiting actions are dropped first, so the new one is the next to play instead of queuing
    // behind them.
    role->Action().Clear();
    RoleHelper::AddAction(*role, d.ActionID);
    RoleHelper::PlayNextAction(World(), *role);
  }
};

// Count and value events go through BuffHelper and not through the buff's process, so they also
// reach a buff that has none.
class BuffCountParser final : public FrameEventParser<pbproto::CombatEventBuffCountData, Type::CombatEventBuffCount> {
  void OnParse(std::int32_t, const pbproto::CombatEventBuffCountData& d) override {
    if (auto* buff = UnitAs<BuffEntity>(d.Uid)) BuffHelper::ApplyBuffCount(World(), *buff, d.Count);
  }
};

class BuffValueParser final : public FrameEventParser<pbproto::CombatEventBuffValueData, Type::CombatEventBuffValue> {
  void OnParse(std::int32_t, const pbproto::CombatEventBuffValueData& d) override {
    if (auto* buff = UnitAs<BuffEntity>(d.Uid)) BuffHelper::UpdateBuffValue(World(), *buff, d.Value);
  }
};

// A cast with a length given up front. Unlike CastSkillBeginParser it sets no progress.
class CastLongerSKillParser final
    : public FrameEventParser<pbproto::CombatEventCastLongerSkillData, Type::CombatEventCastLongerSkill> {
  void OnParse(std::int32_t, const pbproto::CombatEventCastLongerSkillData& d) override {
    SkillHelper::Cast<LongerSkillProcess>(World(), SkillHelper::GetCaster(World(), d.Uid), d.SkillId, d.Facing,
                                          static_cast<float>(d.Duration));
  }
};

// The value is the health after the change, not the amount lost: events of 800 and then 700 leave
// 700.
class UpdateHealthParser final : public FrameEventParser<pbproto::CombatEventUpdateHealthData, Type::CombatEventUpdateHealth> {
  void OnParse(std::int32_t, const pbproto::CombatEventUpdateHealthData& d) override {
    if (auto* role = UnitAs<IRole>(d.Uid)) RoleHelper::UpdateHealth(role->Health(), d.Value);
  }
};

class WallUpdateEnergy final
    : public FrameEventParser<pbproto::CombatEventWallUpdateEnergyData, Type::CombatEventWallUpdateEnergy> {
  void OnParse(std::int32_t, const pbproto::CombatEventWallUpdateEnergyData& d) override {
    if (auto* wall = UnitAs<WallEntity>(d.Uid)) WallHelper::SetWallEnergy(World(), wall->Energy(), d.Value);
  }
};

class BuffWorkParser final : public FrameEventParser<pbproto::CombatEventBuffWorkData, Type::CombatEventBuffWork> {
  void OnParse(std::int32_t, const pbproto::CombatEventBuffWorkData& d) override {
    auto* buff = UnitAs<BuffEntity>(d.Uid);
    if (buff && buff->Buff().Process) buff->Buff().Process->OnWork(*buff);
  }
};

// Creates a parser, gives it the world and files it under its own type.
template <class P>
void Register(std::map<Type, std::unique_ptr<IFrameEventParser>>& lookup, ICombatWorld& world) {
  auto parser = std::make_unique<P>();
  parser->Init(world);
  // Read before the parser is moved into the map, and needed again for the message below.
  const Type type = parser->GetEventType();
  // On a duplicate type emplace keeps the parser already there; the second is destroyed and the
  // clash logged.
  if (!lookup.emplace(type, std::move(parser)).second) {
    LogHelper::Error("two parsers for event type " + std::to_string(static_cast<int>(type)));
  }
}

}  // namespace detail_EventParsers

using namespace detail_EventParsers;

// A new parser takes effect only once it is registered here, ahead of the loop that builds the
// flat table.
EventParserFactory::EventParserFactory(ICombatWorld& world) {
  Register<CastSkillParser>(_lookup, world);
  Register<SkillCooldownParser>(_lookup, world);
  Register<CastSkillBeginParser>(_lookup, world);
  Register<CastSkillFinishParser>(_lookup, world);
  Register<CreateBulletParser>(_lookup, world);
  Register<CreateSwingBulletParser>(_lookup, world);
  Register<CreateLinkBulletParser>(_lookup, world);
  Register<CreateBuffParser>(_lookup, world);
  Register<CreateLinkBuffParser>(_lookup, world);
  Register<CreateNpcParser>(_lookup, world);
  Register<MoveParser>(_lookup, world);
  Register<DestroyParser>(_lookup, world);
  Register<BulletHitParser>(_lookup, world);
  Register<BuffHitParser>(_lookup, world);
  Register<BulletFinishParser>(_lookup, world);
  Register<DoActionParser>(_lookup, world);
  Register<BuffCountParser>(_lookup, world);
  Register<BuffValueParser>(_lookup, world);
  Register<CastLongerSKillParser>(_lookup, world);
  Register<UpdateHealthParser>(_lookup, world);
  Register<WallUpdateEnergy>(_lookup, world);
  Register<BuffWorkParser>(_lookup, world);
  // Copies the map into a vector indexed by type value, so that handing out an event needs no
  // search. Type 20 goes into slot 20 and needs at least 21 entries; slots without a parser stay
  // null.
  for (const auto& [type, parser] : _lookup) {
    const auto value = static_cast<std::int64_t>(type);
    // A negative type cannot be an index. Its parser would be found by Find but not by Parse.
    if (value < 0) continue;
    if (static_cast<std::size_t>(value) >= _byType.size()) _byType.resize(static_cast<std::size_t>(value) + 1, nullptr);
    // A plain pointer; _lookup owns the parser and keeps it for the factory's whole life.
    _byType[static_cast<std::size_t>(value)] = parser.get();
  }
}

EventParserFactory::~EventParserFactory() = default;

const IFrameEventParser* EventParserFactory::Find(Type type) const {
  auto it = _lookup.find(type);
  return it == _lookup.end() ? nullptr : it->second.get();
}

void EventParserFactory::Parse(const pbproto::CombatEvent& e) {
  if (!e.ShouldSerializeData()) return;
  // The type is the server's number: anything outside the table has no parser.
  const auto value = static_cast<std::int64_t>(e.Type);
  // Widening to 64 bits keeps the int32 minimum negative, and the unsigned cast is reached only by
  // values from zero up. So -5 and 1000000 both end here without touching the table.
  if (value < 0 || static_cast<std::uint64_t>(value) >= _byType.size()) return;
  if (IFrameEventParser* parser = _byType[static_cast<std::size_t>(value)]) parser->Parse(e);
}

// Continues from the container's own Index, so it can be called every frame with a growing time
// and applies each event once.
void EventParserFactory::ParseDue(EventContainer& events, float now) {
  while (events.Index < events.Count()) {
    // Refers to the element in the list and not to the index, so it still names this event after
    // Next has moved on.
    const pbproto::CombatEvent& e = events.Peek();
    if (now < static_cast<float>(e.Time)) break;
    events.Next();  // first: a parser that throws does not stall the replay on its event
    Parse(e);
  }
}

}  // namespace replay
