/*
 * Connects buffs, bullets, npcs and skills to their behaviour graphs. While a unit is configured,
 * its row's Blueprint is turned into a shared graph owner; after that each process callback starts
 * the graph on the matching event. Skills also run a phase machine here, from target search
 * through wind-up, shots, cast and uncast back to rest, with cooldown, charges and energy. A graph
 * event can change the owner's skill list, so the uid is checked again after events before the
 * skill record is used further. Enemy, aura and passive skills replace single steps of this.
 */
#include "battle/graph/FSMProcesses.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/ShieldHelper.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/SkillShootBase.h"
#include "config/Npc.h"
#include "core/Log.h"
#include "data/params/BattleGraph.h"

namespace battle {

namespace detail_FSMProcesses {

// A missing or null key leaves the field at its default; a value of the wrong type makes the JSON
// library throw.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& field) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<T>();
}

std::shared_ptr<GraphOwner> OwnerFor(BattleWorld& world, const std::string& blueprint, const char* kind, std::int32_t id) {
  if (blueprint.empty() || !world.fsmManager) return nullptr;
  // The second argument, for example "Skill 1001", names the row in the error line GetFSM logs for
  // an unknown graph.
  return world.fsmManager->GetFSM(blueprint, std::string(kind) + " " + std::to_string(id));
}

// The numbers are cast to AttributeType when a passive skill is applied, so they have to stay in
// step with that enum.
struct AttributeName {
  const char* name;
  std::int32_t value;
};
// The attribute types by name, as graphs' passive skills name them.
constexpr AttributeName kAttributeNames[] = {
    {"Attack", 0},
    {"HPMax", 1},
    {"Radius", 2},
    {"HalfHeight", 3},
    {"Duration", 4},
    {"Speed", 5},
    {"AttackPct", 6},
    {"HPMaxPct", 7},
    {"ScalePct", 8},
    {"DurationPct", 9},
    {"SpeedPct", 10},
    {"CDPct", 11},
    {"Hit", 12},
    {"HitFinal", 13},
    {"Crit", 14},
    {"CritEffect", 15},
    {"CritFinal", 16},
    {"Damage", 17},
    {"DamagePhysic", 18},
    {"DamageMagic", 19},
    {"DamageFinal", 20},
    {"DamageFire", 21},
    {"DamageWater", 22},
    {"DamageWood", 23},
    {"DamageLight", 24},
    {"DamageDark", 25},
    {"HealEffect", 26},
    {"Control", 27},
    {"Negative", 28},
    {"Dodge", 29},
    {"DogeFinal", 30},
    {"AntiCrit", 31},
    {"AntiCritEffect", 32},
    {"AntiCritFinal", 33},
    {"Defense", 34},
    {"DefensePhysic", 35},
    {"DefenseMagic", 36},
    {"DefenseFinal", 37},
    {"DefenseFire", 38},
    {"DefenseWater", 39},
    {"DefenseWood", 40},
    {"DefenseLight", 41},
    {"DefenseDark", 42},
    {"BeHealedEffect", 43},
    {"AntiControl", 44},
    {"AntiNegative", 45},
    {"DamageRatio", 46},
    {"HurtLimitSelfHPPct", 47},
    {"AllAttack", 48},
    {"AllHp", 49},
    {"AtkRangePct", 50},
    {"EffectRangePct", 51},
    {"CostEnergy", 52},
    {"CostEnergyPct", 53},
    {"DamageLimitCasterHPPct", 54},
    {"DamageLimitTargetHPPct", 55},
    {"CastingPct", 56},
    {"Casting", 57},
    {"DamageLitMonster", 58},
    {"DamageElite", 59},
    {"DamageBoss", 60},
    {"ShieldEffect", 61},
    {"BeShieldEffect", 62},
    {"DamageLimitValue", 63},
};

// The attribute type a name gives (case ignored; a decimal number is taken as
// the value); -1 when it names none.
std::int32_t ParseAttributeType(const std::string& name) {
  if (name.empty()) return -1;
  // Digits alone are a number: "12" gives 12. Up to nine digits stay below the 32-bit limit, so
  // stoi cannot overflow; longer ones give -1, and so does "-3", which is searched as a name. The
  // size of the number is left to the caller to check.
  if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return name.size() <= 9 ? std::stoi(name) : -1;
  for (const AttributeName& a : kAttributeNames) {
    const std::string_view n(a.name);
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char x, char y) {
          // The casts matter because tolower is undefined for negative char values.
          return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        }))
      return a.value;
  }
  return -1;
}

}  // namespace detail_FSMProcesses

std::int32_t FSMBulletData::DefaultFrame() { return data::ClientParameterFields::BulletUpdateDefaultFrame; }

void from_json(const nlohmann::json& j, FSMBulletData& d) {
  detail_FSMProcesses::Read(j, "OnUpdate", d.OnUpdate);
  detail_FSMProcesses::Read(j, "Frame", d.Frame);
}
void from_json(const nlohmann::json& j, FSMNpcData& d) { detail_FSMProcesses::Read(j, "OnUpdate", d.OnUpdate); }
void from_json(const nlohmann::json& j, FSMShootData& d) {
  detail_FSMProcesses::Read(j, "OnUpdate", d.OnUpdate);
  detail_FSMProcesses::Read(j, "CheckPreviousInCD", d.CheckPreviousInCD);
}
void from_json(const nlohmann::json& j, FSMSkillPassiveData& d) {
  // Entries are appended in the order of the file; a key that is absent or not an array adds none.
  if (auto it = j.find("attrs"); it != j.end() && it->is_array()) {
    for (const auto& a : *it) {
      FSMSkillPassiveData::Attr attr;
      detail_FSMProcesses::Read(a, "name", attr.name);
      detail_FSMProcesses::Read(a, "value", attr.value);
      d.attrs.push_back(std::move(attr));
    }
  }
  if (auto it = j.find("vars"); it != j.end() && it->is_array()) {
    for (const auto& v : *it) {
      FSMSkillPassiveData::Var var;
      detail_FSMProcesses::Read(v, "name", var.name);
      detail_FSMProcesses::Read(v, "value", var.value);
      d.vars.push_back(std::move(var));
    }
  }
}

// ---- FSMBuff -----------------------------------------------------------------

void FSMBuff::GenConfigBlackboard(BuffData& buff, const config::Buff& row) {
  if (!row.Blueprint.empty()) buff.graphOwner = detail_FSMProcesses::OwnerFor(GetWorld(), row.Blueprint, "Buff", row.ID);
  // Reached for an empty Blueprint or a world without a manager. A graph that merely cannot be
  // found still gets an owner, and GetFSM reports it.
  if (!buff.graphOwner) core::Log::Error("[FSMBuff] " + std::to_string(row.ID) + " not found " + row.Blueprint);
}

void FSMBuff::OnStart(BuffData& buff, Actor&) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::Begin), buff);
}
void FSMBuff::OnAddCount(BuffData& buff, Actor&, std::int32_t) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::AddLayer), buff);
}
void FSMBuff::OnDestroy(BuffData& buff, Actor&) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::End), buff);
}
void FSMBuff::OnInterval(BuffData& buff, Actor&) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::Tick), buff);
}
void FSMBuff::OnCasterAtk(BuffData& buff, Actor&, Actor&) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::PostCasterAtk), buff);
}
// The amount of damage is not passed on; the graph starts with the buff alone, as in the other
// buff callbacks.
void FSMBuff::OnHurt(BuffData& buff, Actor&, std::int32_t, double) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::PostHurt), buff);
}
void FSMBuff::OnPostRevive(BuffData& buff, Actor&) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::PostRevive), buff);
}
void FSMBuff::OnPostPush(BuffData& buff, Actor&) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::PostPush), buff);
}
void FSMBuff::OnPostShield(BuffData& buff, Actor&) {
  FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(GameBuffEvent::PostShield), buff);
}

// ---- FSMBullet ---------------------------------------------------------------

void FSMBullet::GenConfigBlackboard(BulletEntity& bullet, const config::Bullet& row) {
  BulletProcessOf::GenConfigBlackboard(bullet, row);
  if (!row.Blueprint.empty()) bullet.graphOwner = detail_FSMProcesses::OwnerFor(GetWorld(), row.Blueprint, "Bullet", row.ID);
}

void FSMBullet::OnStart(BulletEntity& bullet) {
  FSMBatHelper::Start(bullet.graphOwner.get(), GraphEventOf(GameBulletEvent::Begin), bullet);
}

void FSMBullet::OnUpdate(BulletEntity& bullet, float deltaTime) {
  // The class is final: its exact type is what a dynamic_cast would accept, for less.
  const IProcessConfig* slot = bullet.processConfig.get();
  // This check is what makes the static_cast below valid. Without such a config the bullet raises
  // no Update event.
  if (!slot || typeid(*slot) != typeid(FSMBulletData)) return;
  const auto* config = static_cast<const FSMBulletData*>(slot);
  if (!config->OnUpdate) return;
  // With Frame 3 and a bullet created in frame 100, the event is raised in frames 100, 103, 106
  // and so on; Frame -3 gives the same frames.
  const std::int32_t d = GetWorld().frame - bullet.createFrame;
  // 0: the creation frame only; -1: every frame; any other period, of either sign, its multiples.
  const bool raise = config->Frame == 0 ? d == 0 : config->Frame == -1 ? true : d % config->Frame == 0;
  if (!raise) return;
  // Set before Start because the graph runs inside that call. It is the time of this one update,
  // not the time since the last raised event.
  GetWorld().fsmDeltaTime = deltaTime;
  FSMBatHelper::Start(bullet.graphOwner.get(), GraphEventOf(GameBulletEvent::Update), bullet);
}

void FSMBullet::OnDead(BulletEntity& bullet) {
  FSMBatHelper::Start(bullet.graphOwner.get(), GraphEventOf(GameBulletEvent::Death), bullet);
}

void FSMBullet::OnHit(BulletEntity& bullet, Actor& target) {
  // Stored first, since Start writes the bullet's ids into the graph before running it.
  bullet.target = target.uid.value;
  FSMBatHelper::Start(bullet.graphOwner.get(), GraphEventOf(GameBulletEvent::Hit), bullet);
}

void FSMBullet::OnInterval(BulletEntity& bullet) {
  FSMBatHelper::Start(bullet.graphOwner.get(), GraphEventOf(GameBulletEvent::Tick), bullet);
}

// ---- FSMNpc ------------------------------------------------------------------

void FSMNpc::GenConfigBlackboard(NpcEntity& npc, const config::Npc& row) {
  NpcProcessOf::GenConfigBlackboard(npc, row);
  if (!row.Blueprint.empty()) npc.graphOwner = detail_FSMProcesses::OwnerFor(GetWorld(), row.Blueprint, "Npc", row.ID);
}

void FSMNpc::OnStart(NpcEntity& npc) { FSMBatHelper::Start(npc.graphOwner.get(), GraphEventOf(GameNpcEvent::Begin), npc); }

void FSMNpc::OnUpdate(NpcEntity& npc, float deltaTime) {
  // Unlike bullets and skills, an npc raises Update on every call, with no config switch or
  // period.
  GetWorld().fsmDeltaTime = deltaTime;
  FSMBatHelper::Start(npc.graphOwner.get(), GraphEventOf(GameNpcEvent::Update), npc);
}

void FSMNpc::OnDead(NpcEntity& npc) { FSMBatHelper::Start(npc.graphOwner.get(), GraphEventOf(GameNpcEvent::Death), npc); }

// ---- FSMSkillShoot -----------------------------------------------------------

void FSMSkillShoot::GenConfigBlackboard(SkillData& skill, const config::Skill& row) {
  SkillProcessOf::GenConfigBlackboard(skill, row);
  if (!row.Blueprint.empty()) skill.graphOwner = detail_FSMProcesses::OwnerFor(GetWorld(), row.Blueprint, "Skill", row.ID);
}

void FSMSkillShoot::OnStart(SkillData& skill, Actor&) {
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::Begin), skill);
}
void FSMSkillShoot::OnDead(SkillData& skill, Actor&) {
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::Death), skill);
}
void FSMSkillShoot::OnHurt(SkillData& skill, Actor&) {
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::Hurt), skill);
}
void FSMSkillShoot::OnRevivie(SkillData& skill, Actor&) {
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::Revive), skill);
}
void FSMSkillShoot::OnShield(SkillData& skill, Actor&) {
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::PostShield), skill);
}

void FSMSkillShoot::OnCardChange(SkillData& skill, Actor&) {
  if (!skill.graphOwner || !skill.graphOwner->graph()) return;
  // A graph that is not ready for the event gets it later: the flag is kept on the skill's board
  // and OnUpdateCall raises the event once InstantNext is true. Several card changes in between
  // become one event.
  if (skill.graphOwner->graph()->InstantNext) {
    FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::CardChange), skill);
  } else if (FSMShootBoard* board = Blackboard(skill)) {
    board->delayCardChange = true;
  }
}

void FSMSkillShoot::SearchPhase(SkillData& skill, Actor&) {
  // The graph reports a target by leaving skill.aimed set; OnUpdate reads it right after this
  // call.
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::Search), skill);
}

bool FSMSkillShoot::DoShoot(SkillData& skill, Actor&, std::int32_t) {
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::Shoot), skill);
  return true;
}

void FSMSkillShoot::PostShoot(SkillData& skill, Actor&) {
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::PostShoot), skill);
}

void FSMSkillShoot::OnUpdateCall(SkillData& skill, Actor&, float deltaTime) {
  const FSMShootData* config = Config(skill);
  // Without a config the postponed card change is not raised either.
  if (!config) return;
  FSMShootBoard* board = Blackboard(skill);
  graph::FSM* fsm = skill.graphOwner ? skill.graphOwner->graph() : nullptr;
  // A postponed card change is raised ahead of the Update event of the same frame.
  if (board && fsm && board->delayCardChange && fsm->InstantNext) {
    FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::CardChange), skill);
    board->delayCardChange = false;
  }
  if (config->OnUpdate) {
    GetWorld().fsmDeltaTime = deltaTime;
    FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(GameSkillEvent::Update), skill);
  }
}

namespace detail_FSMProcesses {

constexpr std::int32_t kNone = static_cast<std::int32_t>(RockState::None);
constexpr std::int32_t kRocking = static_cast<std::int32_t>(RockState::Rocking);
constexpr std::int32_t kCasting = static_cast<std::int32_t>(RockState::Casting);
constexpr std::int32_t kUncasting = static_cast<std::int32_t>(RockState::Uncasting);
constexpr std::int32_t kFinish = static_cast<std::int32_t>(RockState::Finish);

// Death and ForbidSkill hold back every skill, while ForbidActSkill lets basic attacks through. An
// owner without status values is not held back.
bool OwnerHeldBack(const SkillData& skill, const Actor& owner) {
  const Status& st = owner.status;
  if (!st.hasValues) return false;
  return st.Get(config::StatusTag::Dead) >= 1 || st.Get(config::StatusTag::ForbidSkill) >= 1 ||
         (st.Get(config::StatusTag::ForbidActSkill) >= 1 && !skill.IsBasicAttack());
}

// A graph event may change the owner's skill list: the record still there.
bool StillThere(const SkillData& skill, UID uid) { return skill.uid == uid && skill.id != 0; }

// Whether a skill earlier in the owner's list is an active one.
bool ActiveBefore(const Actor& owner, const SkillData& skill) {
  if (!owner.skilList) return false;
  // The uid's sub number serves as the skill's place in the list: a skill at place 2 looks at
  // entries 0 and 1.
  const std::int32_t place = skill.uid.Sub();
  for (int i = 0; i < owner.skilList->Count() && i < place; ++i) {
    if (HasFlag(owner.skilList->GetRawBuffer()[i].tags, config::SkillTag::Active)) return true;
  }
  return false;
}

}  // namespace detail_FSMProcesses

// Runs one step of the skill's phases. At rest with the cooldown over, it searches, aims and
// enters Rocking; when the wind-up time has passed, it goes to Finish and shoots. With a cast time
// the state then becomes Casting, followed by Uncasting and None. Shots after the first in a
// series skip the search and wind-up, because charge is no longer 0. The early returns leave the
// state as it is, so the next update carries on from there.
void FSMSkillShoot::OnUpdate(SkillData& skill, Actor& owner, float deltaTime) {
  using namespace detail_FSMProcesses;
  BattleWorld& world = GetWorld();
  // Held: a graph event below may replace the owner's list.
  const std::shared_ptr<SkillHelper::SkillList> heldList = owner.skilList;
  // Copied because the record behind the reference may be overwritten by a graph event; StillThere
  // compares it with this copy.
  const UID uid = skill.uid;

  OnUpdateCall(skill, owner, deltaTime);
  if (!StillThere(skill, uid)) return;
  // cdRunTime measures the time in the current phase, so it stands still at rest and is zeroed at
  // each change of phase.
  if (skill.rockState != kNone) skill.cdRunTime += deltaTime;
  const float castTime = SkillHelper::GetCastingTotal(skill, owner);
  const float uncastCD = world.Params().BattleUncastingGlobalCD;

  // The ends of the cast and uncast phases.
  auto endUncast = [&] {
    EnableOtherSkills(skill, owner, true);
    skill.rockState = kNone;
    skill.cdRunTime = 0;
  };
  if (skill.rockState == kUncasting && skill.cdRunTime >= uncastCD) {
    endUncast();
  } else if (skill.rockState == kCasting && skill.cdRunTime >= castTime) {
    // The cooldown restarts and the charge is 0 before the graph sees PostShoot. ResetCD also sets
    // the state to None, so Uncasting must be set after it.
    ResetCD(skill, owner);
    PostShoot(skill, owner);
    if (!StillThere(skill, uid)) return;
    skill.cdRunTime = 0;
    skill.rockState = kUncasting;
    // Without a global uncast time the phase ends in the same update instead of lasting until the
    // next.
    if (uncastCD <= 0) endUncast();
  }

  // A wind-up continues even when ProcessCD answers false; otherwise a skill that had begun to
  // rock could not reach its shot.
  if (!SkillHelper::ProcessCD(skill, owner, deltaTime) && skill.rockState != kRocking) return;
  if (skill.costEnergy > 0) {
    // Energy is tested here on each attempt but spent only after the shot, so a failed search
    // costs nothing.
    const float need = SkillHelper::GetCostEnergyTotal(skill, owner);
    if (need > 0 && need > owner.energy.val) return;
  }
  // This also halts a wind-up. Its time keeps running above, so the shot may follow as soon as the
  // hold ends.
  if (OwnerHeldBack(skill, owner) || skill.manualFlag == static_cast<std::int32_t>(ManualFlag::Wait)) return;
  const FSMShootData* config = Config(skill);
  if (config && config->CheckPreviousInCD && skill.uid.Sub() > 0 && skill.cdRemain <= 0 && ActiveBefore(owner, skill)) return;

  // Charge counts the shots of the current series; 0 means the next shot opens a new one.
  const bool firstShot = skill.charge == 0;
  if (firstShot) {
    if (skill.rockState == kNone) {
      skill.ResetAim();
      SearchPhase(skill, owner);
      // With no target the state stays None, so the next update that gets this far searches again.
      if (!StillThere(skill, uid) || !skill.aimed) return;
      // The signed horizontal distance to the aim, not just its direction; 0 means straight above
      // or below and leaves the facing alone.
      skill.flipX = skill.aimPos.x - owner.body.pos.x;
      const platform::Vector3 muzzle = BulletHelper::CalShootPos(owner, skill.shootPoint, skill.flipX);
      const platform::Vector3 d{skill.aimPos.x - muzzle.x, skill.aimPos.y - muzzle.y, skill.aimPos.z - muzzle.z};
      const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      // Scales the direction to length 1: an offset of (3, 4, 0) has length 5 and gives (0.6, 0.8,
      // 0). A target practically at the muzzle gives zero instead of a division by almost nothing.
      skill.aimDir = len > 1e-5f ? platform::Vector3(d.x / len, d.y / len, d.z / len) : platform::Vector3::Zero();
      SkillServices& services = SkillServices::Installed();
      if (skill.flipX != 0 && owner.body.facing != skill.flipX && skill.ShouldFace()) {
        owner.body.facing = skill.flipX;
        const bool detached = (static_cast<std::int32_t>(owner.model.InitFlag) & 2) != 0;
        if (!detached && services.Sync) services.Sync(world, owner);
      }
      skill.cdRunTime = 0;
      skill.rockState = kRocking;
      if (!skill.action.empty() && services.PlayAnim) services.PlayAnim(world, owner, skill.action, false, SkillAnimMode::Force);
      // Other skills are held only when a cast phase will follow, since endUncast is what releases
      // them here.
      if (castTime > 0) EnableOtherSkills(skill, owner, false);
      OnRockStart(skill, owner);
    }
    // With a rock time of 0 this does not hold, and the skill shoots in the same update that found
    // the target.
    if (skill.cdRunTime < skill.rock) {
      skill.rockState = kRocking;
      return;
    }
    skill.rockState = kFinish;
  }

  DoShoot(skill, owner, 1);
  if (!StillThere(skill, uid)) return;
  SkillStatsHelper::AddValue(world, owner.uid, SkillStats::Cast, skill.id, 1);
  PlayShootFX(skill, owner, 0);
  // The state was Finish before the shot. None here means that something during the shot reset the
  // skill, so no cast phase is entered.
  if (firstShot && castTime > 0 && skill.rockState != kNone) {
    // Must be set before ProcessPostFire, which stops the cooldown when it finds a finished series
    // in the Casting state.
    skill.rockState = kCasting;
    skill.cdRunTime = 0;
  }
  // Raised first, so ProcessPostFire receives the number of shots made, this one included.
  skill.charge += 1;
  EnergyHelper::Use(owner, skill.costEnergy);
  ProcessPostFire(skill, owner, skill.charge, 1);
}

void FSMSkillShoot::PlayShootFX(SkillData& skill, Actor& owner, std::int32_t flag) {
  // The cast effects of every skill process, without its cast animation (flag 1).
  PlayCastFX(skill, owner, flag | 1);
}

// Ends whatever phase the skill is in and starts a full cooldown with a new series.
void FSMSkillShoot::ResetCD(SkillData& skill, Actor& owner) {
  skill.charge = 0;
  skill.cdRemain = SkillHelper::GetCDTotal(skill, owner);
  skill.rockState = detail_FSMProcesses::kNone;
  skill.cdRunTime = 0;
  skill.cdStop = false;
  // A flag at Wait or above goes back to Wait, which keeps OnUpdate from shooting until the flag
  // changes; lower values are left alone.
  if (skill.manualFlag >= static_cast<std::int32_t>(ManualFlag::Wait))
    skill.manualFlag = static_cast<std::int32_t>(ManualFlag::Wait);
}

// Only an ultimate affects the owner's other skills; for the rest this returns at once, so
// OnUpdate can call it for any skill.
void FSMSkillShoot::EnableOtherSkills(SkillData& skill, Actor& owner, bool enable) {
  if (!skill.IsUltimate() || !owner.skilList) return;
  // The list is held and the uid copied because the events posted in the loop may replace the
  // owner's list.
  const std::shared_ptr<SkillHelper::SkillList> list = owner.skilList;
  const UID self = skill.uid;
  for (int i = 0; i < list->Count(); ++i) {
    SkillData& other = list->GetRawBuffer()[i];
    if (other.uid == self) continue;
    other.disable = !enable;
    if (enable) {
      // A skill that is ready again starts a fresh series, with search and wind-up, instead of
      // resuming the one that was interrupted.
      if (SkillHelper::ProcessCD(other, owner, 0)) other.charge = 0;
    } else if (other.manualFlag == static_cast<std::int32_t>(ManualFlag::None) &&
               other.rockState == detail_FSMProcesses::kCasting) {
      // An automatic skill in its cast phase is cut short: it gets its cooldown and its PostShoot
      // event now, without passing through Uncasting.
      ResetCD(other, owner);
      SkillHelper::PostEvent(other, GameSkillEvent::PostShoot);
    }
  }
}

// Shoots at once, without the search, wind-up, cooldown and energy checks of OnUpdate. The charge
// is passed on as it stands, not raised first.
void FSMSkillShoot::PostUseSkill(BattleWorld& world, SkillData& skill, Actor& owner, std::int32_t) {
  // Processes derived from FSMSkillShoot pass this cast too; a skill without a process fails it
  // and is logged.
  auto* process = dynamic_cast<FSMSkillShoot*>(skill.process);
  if (!process) {
    core::Log::Error("[FSMSkillShoot] PostUseSkill on a skill that is not graph-driven, skillID : " + std::to_string(skill.id));
    return;
  }
  const std::shared_ptr<SkillHelper::SkillList> heldList = owner.skilList;
  const UID uid = skill.uid;
  process->DoShoot(skill, owner, 1);
  if (!detail_FSMProcesses::StillThere(skill, uid)) return;
  SkillStatsHelper::AddValue(world, owner.uid, SkillStats::Cast, skill.id, 1);
  process->PlayShootFX(skill, owner, 0);
  EnergyHelper::Use(owner, skill.costEnergy);
  ProcessPostFire(skill, owner, skill.charge, 1);
}

void FSMSkillShoot::Uncasting(SkillData& skill, Actor&) {
  // Pushes the phase time past any cast time up to 9999, so the next OnUpdate ends the cast phase
  // by its usual path.
  if (skill.rockState == detail_FSMProcesses::kCasting) skill.cdRunTime = 9999;
}

void FSMSkillShoot::ProcessPostFire(SkillData& skill, Actor& owner, std::int32_t chargeUseID, std::int32_t) {
  // When the shot itself left the owner held back or the skill disabled, the cast is not counted
  // and the cooldown is left alone.
  if (detail_FSMProcesses::OwnerHeldBack(skill, owner) || skill.disable) return;
  skill.castCount += 1;
  // With three charges and an interval of 0.2, shots one and two each add 0.2 to the cooldown; the
  // third is not below the total and closes the series.
  if (chargeUseID < SkillHelper::GetChargeTotal(skill)) {
    skill.cdStop = false;
    skill.cdRemain += skill.interval;
  } else if (skill.rockState == detail_FSMProcesses::kCasting) {
    // The cooldown waits for the end of the cast phase, which restarts it.
    skill.cdStop = true;
  } else {
    ResetCD(skill, owner);
  }
}

// ---- FSMEnemySkill / FSMSkillAura ----------------------------------------------

void FSMEnemySkill::SearchPhase(SkillData& skill, Actor& owner) {
  BattleWorld& world = GetWorld();
  const double pct = owner.attribute ? (*owner.attribute)[AttributeType::AtkRangePct] : 0.0;
  // The percentage is a fraction: a range of 10 with 0.2 becomes 12.
  const float range = skill.atkRange * (1 + static_cast<float>(pct));
  const Actor& wall = world.player().actor;
  // Only the distance along y counts; how far to the side the enemy stands does not matter.
  if (wall.uid != 0 && std::abs(wall.body.pos.y - owner.body.pos.y) <= range) {
    // Taking the enemy's own x makes it shoot straight at the wall. flipX then comes out as 0 in
    // OnUpdate, so its facing does not change.
    skill.aimPos = platform::Vector3(owner.body.pos.x, wall.body.pos.y, wall.body.pos.z);
    skill.aimTarget = wall.uid.value;
    skill.aimed = true;
  } else if (owner.move.speed <= 0) {
    // Stopped by an earlier wind-up: walk on.
    ActorHelper::RefreshAttributes(world, owner, static_cast<std::int32_t>(AttributeType::Speed));
  }
}

void FSMEnemySkill::OnRockStart(SkillData&, Actor& owner) {
  // The enemy stands still for its wind-up. SearchPhase recognises this zero speed later, when the
  // wall is out of range.
  owner.move.speed = 0;
  owner.move.SetStop();
}

void FSMEnemySkill::OnRockEnd(SkillData&, Actor& owner) { ActorHelper::ApplyAttributes(GetWorld(), owner); }

// An aura aims at its own owner, so the search cannot fail and flipX is 0.
void FSMSkillAura::SearchPhase(SkillData& skill, Actor& owner) {
  skill.aimTarget = owner.uid.value;
  skill.aimPos = owner.body.pos;
  skill.aimed = true;
}

// ---- FSMSkillPassive ---------------------------------------------------------

void FSMSkillPassive::OnStart(SkillData& skill, Actor& owner) {
  const config::Skill* row = GetWorld().Tables().GetSkill(skill.id);
  const FSMSkillPassiveData* config = Config(skill);
  if (!row || !config) return;
  if (owner.attribute) {
    for (const auto& a : config->attrs) {
      const std::int32_t type = detail_FSMProcesses::ParseAttributeType(a.name);
      // Drops unknown names (-1) and plain numbers such as "64" that lie beyond the table. The
      // value is added on top, so a second start of the same skill would add it again.
      if (type >= 0 && type < 64) (*owner.attribute)[static_cast<AttributeType>(type)] += a.value;
    }
  }
  // The attributes above apply in any case; the variables need a base skill to go to.
  if (row->BaseID < 1 || !owner.skilList) return;
  for (int i = 0; i < owner.skilList->Count(); ++i) {
    SkillData& base = owner.skilList->Ref(i);
    // The first skill with the base id takes the variables. If the owner does not have it yet when
    // the passive starts, nothing is added.
    if (base.id != row->BaseID) continue;
    const auto& store = FSMBatHelper::PropMapping(base);
    // Added to the base skill's own value store, to which its graph's variables are bound on
    // Start, so the base graph works with the raised values.
    for (const auto& v : config->vars) store->AddValue(v.name, v.value);
    return;
  }
}

void InstallGraphProcesses(ProcessRegistry& registry) {
  // Each string is the key its process is registered under, so a lookup has to use exactly this
  // spelling.
  registry.Set<FSMBuff>("FSMBuff");
  registry.Set<FSMBullet>("FSMBullet");
  registry.Set<FSMNpc>("FSMNpc");
  registry.Set<FSMSkillShoot>("FSMSkillShoot");
  registry.Set<FSMEnemySkill>("FSMEnemySkill");
  registry.Set<FSMSkillAura>("FSMSkillAura");
  registry.Set<FSMSkillPassive>("FSMSkillPassive");
}

}  // namespace battle
