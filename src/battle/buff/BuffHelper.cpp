/*
 * Adds, stacks, updates and removes the buff records in an actor's buffList, passes battle events
 * to them, and keeps the world's cache of buff rows that mods change. AddBuff picks receivers from
 * the row's tags and goes through AddBuffImpl to AddBuffX, which stacks onto a record or makes
 * one; CastBuffX and CastDeBuff first roll for control and negative buffs. ProcessBuffUpdate then
 * takes a record through delay, start, updates, interval ticks and end. Process hooks can change
 * the list during a walk, so walks hold it by shared pointer and check indexes again.
 */
#include "battle/buff/BuffHelper.h"

#include <algorithm>
#include <string>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillStats.h"
#include "core/Log.h"

namespace battle {

namespace detail_BuffHelper {
// The attribute table's reference type of buff rows.
constexpr std::int32_t kBuffAttribRefType = 5;
// An interval loop that runs this many ticks in one pass is cut off.
constexpr int kMaxTicksPerPass = 100000;
// Longest BaseID chain followed before it counts as a cycle.
constexpr int kMaxBaseChain = 64;

using BuffList = core::RefStructList<BuffData>;

// A positive delay means the buff still waits; ProcessBuffUpdate turns the delay negative when the
// buff starts. With delayAsNull false, a waiting buff counts as present too.
bool Started(const BuffData& b, bool delayAsNull) { return !delayAsNull || b.delay <= 0; }

// Null is a normal result, for a row without a Canvas or a world without a process manager. Such a
// buff still lives in the list and runs out, so callers test the pointer before every hook.
BuffProcess* ProcessOf(BattleWorld& world, const config::Buff& config) {
  if (config.Canvas.empty() || !world.processManager) return nullptr;
  return world.processManager->Get<BuffProcess>(config.Canvas);
}

BuffList& EnsureList(Actor& owner) {
  if (!owner.buffList) owner.buffList = std::make_shared<BuffList>(8, &BuffData::Reset);
  return *owner.buffList;
}

void SetActive(IModelObject& obj, bool active) {
  const auto& slot = BuffServices::Installed().SetActive;
  if (slot) slot(obj, active);
}

// An installed SetAttachModel service takes over completely and gets the arguments unchecked. The
// fallback through the display needs an owner model, a resource name and a display, and passes on
// the owner's InitFlag, which the caller must therefore set beforehand.
std::shared_ptr<IModelObject> AttachModel(BattleWorld& world, Actor& owner, const std::string& res) {
  const auto& slot = BuffServices::Installed().SetAttachModel;
  if (slot) return slot(world, owner, res, true);
  if (!owner.model.obj || res.empty() || !world.Display()) return nullptr;
  return world.Display()->Create(res, static_cast<std::int32_t>(owner.model.InitFlag));
}

// Calls the hook of every record that passes `filter`, last to first; the
// list's length is read once and every index is checked again before use.
template <class Filter, class Hook>
void WalkDown(Actor& owner, Filter filter, Hook hook) {
  if (!owner.buffList) return;
  // This copy of the pointer keeps the list alive even if a hook gives the owner another one.
  const std::shared_ptr<BuffList> list = owner.buffList;
  for (int i = list->Count() - 1; i >= 0; --i) {
    // A hook may have shortened the list. If 5 records shrink to 2 during the hook at index 4,
    // indexes 3 and 2 are skipped and the walk goes on at 1. Records appended by a hook lie above
    // the start index and are not visited.
    if (i >= list->Count()) continue;
    BuffData& buff = list->Ref(i);
    if (buff.process && filter(buff)) hook(buff);
  }
}

Actor& ActorOfHero(HeroEntity& hero) { return hero.actor; }

// The extend list a buff record made from `config` keeps: the cached copy's own list when
// `config` is the world's cached copy of its row (mods of the row show in it), else a copy of
// the table record's list, which a load of the Buff table replaces while the buff lives.
std::shared_ptr<const std::vector<std::int32_t>> ExtendListOf(BattleWorld& world, const config::Buff& config) {
  const auto it = world.buffConfigCache.find(config.ID);
  // The test compares addresses, not ids: CastDeBuff can pass the table's own row, which has the
  // same ID as the cached copy but is a different object. The pointer returned for the cached copy
  // shares ownership of the whole row, so the list lives as long as a record refers to it.
  if (it != world.buffConfigCache.end() && it->second.get() == &config)
    return std::shared_ptr<const std::vector<std::int32_t>>(it->second, &it->second->ExtendId);
  return std::make_shared<const std::vector<std::int32_t>>(config.ExtendId);
}
}  // namespace detail_BuffHelper

// ---- lookups --------------------------------------------------------------------

BuffData& BuffHelper::DummyBuff() {
  static BuffData dummy;
  return dummy;
}

// Returns the first record with this id, waiting ones included. The reference points into the
// list's storage, so do not keep it across anything that adds or removes buffs.
BuffData& BuffHelper::GetBuff(Actor& owner, std::int32_t buffId) {
  if (owner.buffList) {
    auto& list = *owner.buffList;
    for (int i = 0; i < list.Count(); ++i) {
      if (list.Ref(i).id == buffId) return list.Ref(i);
    }
  }
  return DummyBuff();
}

bool BuffHelper::HasBuff(const Actor& owner, std::int32_t buffId, bool delayAsNull) {
  if (!owner.buffList) return false;
  const auto& list = *owner.buffList;
  for (int i = 0; i < list.Count(); ++i) {
    const BuffData& b = list.Ref(i);
    if (b.id == buffId && detail_BuffHelper::Started(b, delayAsNull)) return true;
  }
  return false;
}

// One matching id is enough; an empty id list matches nothing.
bool BuffHelper::HasBuffs(const Actor& owner, const std::vector<std::int32_t>& buffIds, bool delayAsNull) {
  if (!owner.buffList || buffIds.empty()) return false;
  const auto& list = *owner.buffList;
  for (int i = 0; i < list.Count(); ++i) {
    const BuffData& b = list.Ref(i);
    if (detail_BuffHelper::Started(b, delayAsNull) && std::find(buffIds.begin(), buffIds.end(), b.id) != buffIds.end())
      return true;
  }
  return false;
}

bool BuffHelper::HasTagBuff(const Actor& owner, std::int32_t tag, bool delayAsNull) {
  if (!owner.buffList) return false;
  const auto& list = *owner.buffList;
  for (int i = 0; i < list.Count(); ++i) {
    const BuffData& b = list.Ref(i);
    // All bits of the mask must be set on the same record: a mask of 6 matches tags 7 but not tags
    // 4. A mask of 0 matches the first record that passes the delay test.
    if ((b.tags & tag) == tag && detail_BuffHelper::Started(b, delayAsNull)) return true;
  }
  return false;
}

// ---- adding ---------------------------------------------------------------------

bool BuffHelper::AddBuff(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute,
                         Actor& owner, std::int32_t buffId, float duration) {
  if (buffId <= 0) return false;
  const config::Buff* config = GetCachedConfig(world, buffId);
  // A row with a BaseID is a mod of another buff. It takes effect through ApplyMod and is never
  // added as a buff of its own here.
  if (!config || config->BaseID >= 1) return false;
  const std::int32_t tags = FlagValue(config->Tags());
  // These tags are tested in order and the first match decides the receiver, so the owner passed
  // in is used only when no tag redirects the buff.
  if (HasFlag(tags, config::BuffTag::Fullscreen))
    return AddBuffImpl(world, casterUID, casterAttribute, world.dummyActor, *config, duration);
  if (HasFlag(tags, config::BuffTag::PlayerOnly))
    return AddBuffImpl(world, casterUID, casterAttribute, world.player().actor, *config, duration);
  if (HasFlag(tags, config::BuffTag::AllEnemy)) {
    // The length is read again at every step because the hooks run by an add may change the enemy
    // list.
    for (int i = 0; i < world.enemyList.Count(); ++i)
      AddBuffImpl(world, casterUID, casterAttribute, world.enemyList.Ref(i).actor, *config, duration);
    return true;
  }
  const bool allHero = HasFlag(tags, config::BuffTag::AllHero);
  if (allHero) {
    for (int i = 0; i < world.heroList.Count(); ++i)
      AddBuffImpl(world, casterUID, casterAttribute, detail_BuffHelper::ActorOfHero(world.heroList.Ref(i)), *config, duration);
  }
  // The flag records that the row names a race, not that a hero of that race was found. A race
  // buff with no matching hero therefore ends here instead of falling through to the owner.
  bool raced = false;
  raced |= AddHeroBuff(world, casterUID, config::BuffTag::FireHero, 2, *config, casterAttribute, duration);
  raced |= AddHeroBuff(world, casterUID, config::BuffTag::WaterHero, 1, *config, casterAttribute, duration);
  raced |= AddHeroBuff(world, casterUID, config::BuffTag::WoodHero, 3, *config, casterAttribute, duration);
  raced |= AddHeroBuff(world, casterUID, config::BuffTag::LightHero, 4, *config, casterAttribute, duration);
  raced |= AddHeroBuff(world, casterUID, config::BuffTag::DarkHero, 5, *config, casterAttribute, duration);
  if (allHero || raced) return true;
  // This is the one path on which the caller learns whether the add itself succeeded; the group
  // paths above return true whatever their single adds returned.
  return AddBuffImpl(world, casterUID, casterAttribute, owner, *config, duration);
}

void BuffHelper::AddBuff(BattleWorld& world, Actor& owner, const std::vector<std::int32_t>* buffList, std::int32_t casterUID,
                         const std::shared_ptr<Attribute>& casterAttribute, float duration) {
  if (!buffList || buffList->empty()) return;
  // By index, the length read at every step: the list belongs to a row, which
  // outlives the walk, but a hook of an add may change the row's list.
  for (std::size_t k = 0; k < buffList->size(); ++k) AddBuff(world, casterUID, casterAttribute, owner, (*buffList)[k], duration);
}

bool BuffHelper::AddHeroBuff(BattleWorld& world, std::int32_t casterUID, config::BuffTag raceTag, std::int32_t raceType,
                             const config::Buff& config, const std::shared_ptr<Attribute>& casterAttribute, float duration) {
  if (!HasFlag(config.Tags(), raceTag)) return false;
  for (int i = 0; i < world.heroList.Count(); ++i) {
    HeroEntity& hero = world.heroList.Ref(i);
    // A heroId of 0 is passed over, so such a slot gets no buff even if its race value matches.
    if (hero.heroId != 0 && hero.race == raceType) AddBuffImpl(world, casterUID, casterAttribute, hero.actor, config, duration);
  }
  return true;
}

bool BuffHelper::AddBuffImpl(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute,
                             Actor& owner, const config::Buff& config, float duration) {
  if (HasFlag(config.Tags(), config::BuffTag::AllPet)) {
    // The id is noted once in the world's pet list, whoever the owner is. The buff itself is then
    // added only if the owner is a pet; for others the result is false although the id was noted.
    auto& pets = world.petBuffList;
    if (std::find(pets.begin(), pets.end(), config.ID) == pets.end()) pets.push_back(config.ID);
    if (!owner.IsPet()) return false;
  }
  return AddBuffX(world, casterUID, casterAttribute, owner, config, duration, 0, 0);
}

bool BuffHelper::AddBuffX(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute,
                          Actor& owner, const config::Buff& config, float duration, float delay, std::int32_t inMidCaster) {
  // Zero or a negative value means "take it from the row", so callers can pass 0 or -1 alike. A
  // duration still negative after this comes from the row and means the buff does not run out by
  // time.
  if (duration <= 0) duration = config.Duration;
  if (delay <= 0) delay = config.Delay;
  const std::int32_t tags = FlagValue(config.Tags());
  BuffProcess* process = detail_BuffHelper::ProcessOf(world, config);

  // A TempAdd buff never enters the list: its process sees one OnStart on a local record, which is
  // reset straight after. It gets no updates, ticks or OnDestroy, and a process must not keep a
  // reference to the record.
  if (HasFlag(tags, config::BuffTag::TempAdd)) {
    BuffData temp;
    temp.id = config.ID;
    // Given its full layers at once, at least one, since there is no later add that could stack
    // it.
    temp.count = temp.maxCount = std::max(config.MaxCount, 1);
    temp.delay = delay;
    temp.duration = duration;
    temp.interval = config.Interval;
    temp.extendId = detail_BuffHelper::ExtendListOf(world, config);
    temp.process = process;
    temp.casterUID = casterUID;
    if (process) process->OnStart(temp, owner);
    BuffData::Reset(temp);
    return true;
  }

  detail_BuffHelper::EnsureList(owner);
  // Held: a hook run below may give the owner another list.
  const std::shared_ptr<detail_BuffHelper::BuffList> held = owner.buffList;
  auto& list = *held;
  // The walk decides between stacking and a new record. Without a record of this id, after Replace
  // has emptied the old ones, or with ForceAdd, makeNew stays true; otherwise layerIndex names the
  // record to stack on.
  bool makeNew = true;
  int layerIndex = -1;
  for (int i = 0; i < list.Count();) {
    BuffData& record = list.Ref(i);
    if (record.id != config.ID) {
      ++i;
      continue;
    }
    if (HasFlag(tags, config::BuffTag::ExtendTime)) {
      // The time left is only ever lengthened. A record with duration 10 and time 4 has 6 left: a
      // new duration of 5 changes nothing, while 8 restarts it with time 0 and duration 8. Either
      // way the add goes on to stack a layer.
      if (record.duration - record.time < duration) {
        record.time = 0;
        record.duration = duration;
      }
      layerIndex = i;
      makeNew = false;
      break;
    }
    if (HasFlag(tags, config::BuffTag::Replace)) {
      if (record.process) record.process->OnDestroy(record, owner);
      // The hook may have changed the list (taken this buff out itself, which moves the last
      // one into index i): the index is emptied only while it still holds a buff of this id,
      // and whatever stands there now is looked at again.
      if (i < list.Count() && list.Ref(i).id == config.ID) list.RemoveAt(i);
      // The index stays where it is, because another record may have moved into the freed slot.
      continue;
    }
    if (HasFlag(tags, config::BuffTag::ForceAdd)) break;
    layerIndex = i;
    makeNew = false;
    break;
  }

  if (!makeNew) {
    BuffData& record = list.Ref(layerIndex);
    // A stacked buff keeps the snapshot with the higher Attack: one taken at 500 survives an add
    // by a caster with 300, while an add with 700 replaces it. This compares before casterUID
    // changes, so the stored caster can differ from the one the snapshot came from.
    if (HasFlag(tags, config::BuffTag::CasterAttr) && casterAttribute &&
        (!record.attribute || (*casterAttribute)[AttributeType::Attack] > (*record.attribute)[AttributeType::Attack]))
      SetBuffAttr(record, config, casterAttribute);
    record.casterUID = casterUID;
    record.midCaster = inMidCaster;
    // With the layers full the result is false, yet the longer time, the stronger snapshot and the
    // new caster set above remain. With a maxCount of 3, the fourth add ends here.
    if (record.count + 1 > record.maxCount) return false;
    record.count += 1;
    // A layer given while the buff still waits is applied by its start,
    // which adds every layer the buff has by then; telling the process now
    // too would count it twice.
    if (record.IsPending()) return true;
    if (record.process) record.process->OnAddCount(record, owner, 1);
    return true;
  }

  // The statistics credit the source unit named in the caster's attributes, if there is one, over
  // the direct caster. Stacking has returned above, so just new records are counted.
  const std::int32_t statUnit = casterAttribute && casterAttribute->SrcCasterUID != 0 ? casterAttribute->SrcCasterUID : casterUID;
  SkillStatsHelper::AddValue(world, statUnit, SkillStats::Buffs, config.ID, 1);

  const int index = list.Count();
  // Assigning a fresh BuffData gives every field its default, whatever the slot held before.
  list.AddRef() = BuffData();
  {
    BuffData& record = list.Ref(index);
    record.casterUID = casterUID;
    record.midCaster = inMidCaster;
    record.uid = owner.uid;
    record.id = config.ID;
    record.delay = delay;
    record.duration = duration;
    record.interval = config.Interval;
    record.maxCount = config.MaxCount;
    record.process = process;
    record.count = 1;
    record.tags = tags;
    record.extendId = detail_BuffHelper::ExtendListOf(world, config);
    record.vfxEnd = config.EndVFX;
    SetBuffAttr(record, config, casterAttribute);
    // Runs after the fields and the snapshot are filled, so the process can read them. The record
    // is fetched again afterwards because this call may have touched the list.
    if (process) process->GenConfigBlackboard(record, config);
  }
  BuffData& record = list.Ref(index);
  // While the world is being set up, the start is put off: the tiny delay replaces the row's own,
  // and OnStart runs in the first update that passes it.
  if (world.isIniting) record.delay = 0.001f;
  if (!config.VFX.empty()) {
    // The flags must be on the owner's model before AttachModel, whose fallback reads them from
    // there.
    std::int32_t flag = owner.IsEnemy() ? FlagValue(ModelInitFlag::Tiny) : FlagValue(ModelInitFlag::None);
    if (HasFlag(FlagValue(world.ModelInitFlag), ModelInitFlag::DryRun)) flag |= FlagValue(ModelInitFlag::DryRun);
    owner.model.InitFlag = static_cast<ModelInitFlag>(flag);
    record.vfx = detail_BuffHelper::AttachModel(world, owner, config.VFX);
    if (record.vfx && !config.VFXParams.empty()) {
      const BuffServices& s = BuffServices::Installed();
      const float radius = owner.body.radius;
      // The first parameter is the height and the optional second one the scale, both in units of
      // the body radius. With a radius of 2, parameters 1.5 and 0.5 give a height of 3 and a scale
      // of 1.
      if (s.SetLocalPosition) s.SetLocalPosition(*record.vfx, {0, config.VFXParams[0] * radius, 0});
      if (config.VFXParams.size() >= 2 && s.SetScale) {
        const float scale = config.VFXParams[1] * radius;
        s.SetScale(*record.vfx, {scale, scale, scale});
      }
    }
  }
  // Starting comes last, when the record is complete and its effect attached. OnStart may change
  // the list, so the record must not be used after it.
  if (record.delay <= 0 && process) process->OnStart(record, owner);
  return true;
}

bool BuffHelper::RollLanding(BattleWorld& world, std::int32_t tags, const Attribute* caster, const Attribute* receiver,
                             double baseRate) {
  const bool control = HasFlag(tags, config::BuffTag::Control);
  const AttributeType give = control ? AttributeType::Control : AttributeType::Negative;
  const AttributeType resist = control ? AttributeType::AntiControl : AttributeType::AntiNegative;
  const double limit = control ? world.Params().ControlLimit : world.Params().NegativeLimit;
  const double c = caster ? (*caster)[give] : 0.0;
  const double a = receiver ? (*receiver)[resist] : 0.0;
  // The sum is clamped before baseRate is applied. With 0.3 to give, 0.5 to resist, a limit of 1
  // and a baseRate of 0.5, the clamp yields 0.8 and the chance is 0.4. Raising a negative limit to
  // 0 keeps the clamp's bounds in order, which std::clamp requires.
  const double chance = std::clamp(c + 1 - a, 0.0, std::max(limit, 0.0)) * baseRate;
  if (!world.random) return false;
  return world.random->NextDouble() <= chance;
}

// The result tells whether a control or negative buff passed its roll. Other buffs are added
// without a roll and return false, so false does not mean that nothing was added.
bool BuffHelper::CastBuffX(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute,
                           Actor& owner, const config::Buff* config, float duration, float delay, std::int32_t inMidCaster) {
  if (!config) return false;
  const std::int32_t tags = FlagValue(config->Tags());
  if (HasFlag(tags, config::BuffTag::Control) || HasFlag(tags, config::BuffTag::Negative)) {
    if (!RollLanding(world, tags, casterAttribute.get(), owner.attribute.get(), 1.0)) return false;
    AddBuffX(world, casterUID, casterAttribute, owner, *config, duration, delay, inMidCaster);
    return true;
  }
  AddBuffX(world, casterUID, casterAttribute, owner, *config, duration, delay, inMidCaster);
  return false;
}

bool BuffHelper::CastDeBuff(BattleWorld& world, Actor& caster, Actor& target, std::int32_t buffId, float baseRate) {
  if (buffId < 1 && baseRate <= 0) return false;
  const config::Buff* row = world.Tables().GetBuff(buffId);
  if (!row) return false;
  const std::int32_t tags = FlagValue(row->Tags());
  const std::shared_ptr<Attribute> casterAttribute = caster.attribute;
  const std::int32_t casterUid = caster.uid;
  // A control or negative buff that passes its roll goes through AddBuff, which routes by tags and
  // uses the cached row. The rest are put directly on the target. As in CastBuffX, only a passed
  // roll returns true.
  if (HasFlag(tags, config::BuffTag::Control) || HasFlag(tags, config::BuffTag::Negative)) {
    if (baseRate <= 0) return false;
    if (!RollLanding(world, tags, casterAttribute.get(), target.attribute.get(), baseRate)) return false;
    AddBuff(world, casterUid, casterAttribute, target, buffId, -1);
    return true;
  }
  AddBuffX(world, casterUid, casterAttribute, target, *row, 0, 0, 0);
  return false;
}

// Gives the record its own copy of the caster's attack side, so later changes to the caster do not
// reach a running buff. DamageRatio is written after the copy because it belongs to the row.
// Without the CasterAttr tag the attribute is left alone, and a new record then has none; without
// a caster the snapshot still exists and carries the ratio.
void BuffHelper::SetBuffAttr(BuffData& newBuff, const config::Buff& config, const std::shared_ptr<Attribute>& casterAttribute) {
  if (!HasFlag(config.Tags(), config::BuffTag::CasterAttr)) return;
  AttributeHelper::Release(newBuff.attribute);
  newBuff.attribute = AttributeHelper::Alloc();
  Attribute& snap = *newBuff.attribute;
  if (casterAttribute) BulletHelper::CopyAttackSide(snap, *casterAttribute);
  snap[AttributeType::DamageRatio] = static_cast<double>(config.DamageRatio);
  newBuff.atkType = FlagValue(config.AtkType());
  newBuff.damageDisplay = config.DamageDisplay;
}

// ---- removal ----------------------------------------------------------------------

void BuffHelper::RemoveBuff(BattleWorld& world, Actor& owner, std::int32_t buffId) {
  if (buffId < 1 || !owner.buffList) return;
  const std::shared_ptr<detail_BuffHelper::BuffList> list = owner.buffList;
  for (int i = 0; i < list->Count(); ++i) {
    if (list->Ref(i).id != buffId) continue;
    // The effect comes before OnDestroy, since the hook may take the record out and its vfxEnd
    // with it.
    PlayEndVfx(world, list->Ref(i), owner);
    if (BuffProcess* p = list->Ref(i).process) p->OnDestroy(list->Ref(i), owner);
    // The hook may have changed the list; take out the record of that id that is still there.
    for (int j = std::min(i, list->Count() - 1); j >= 0; --j) {
      if (list->Ref(j).id == buffId) {
        list->RemoveAt(j);
        break;
      }
    }
    // One call takes out one record. ForceAdd can leave several with the same id, and the others
    // stay.
    return;
  }
}

void BuffHelper::RemoveBuffOnDead(BattleWorld& world, Actor& owner) {
  // Does nothing unless the owner's Dead counter is at least 1, so it can be called for living
  // units.
  if (!owner.buffList || !owner.status.hasValues || owner.status.Get(config::StatusTag::Dead) < 1) return;
  const std::shared_ptr<detail_BuffHelper::BuffList> list = owner.buffList;
  for (int i = 0; i < list->Count();) {
    if (list->Ref(i).keepOnDead) {
      ++i;
      continue;
    }
    PlayEndVfx(world, list->Ref(i), owner);
    if (BuffProcess* p = list->Ref(i).process) p->OnDestroy(list->Ref(i), owner);
    // The index is not advanced after a removal, so the record that moved into the slot is
    // examined next.
    if (i < list->Count()) list->RemoveAt(i);
  }
}

// The end effect stands at the owner's position, scaled to its body, and is not attached to the
// owner. No handle is kept here.
void BuffHelper::PlayEndVfx(BattleWorld& world, BuffData& buff, Actor& owner) {
  if (buff.vfxEnd.empty() || !world.Display()) return;
  std::shared_ptr<IModelObject> obj = world.Display()->Create(buff.vfxEnd, 0);
  if (!obj) return;
  const BuffServices& s = BuffServices::Installed();
  if (s.SetPosition) s.SetPosition(*obj, owner.body.pos);
  const float scale = owner.body.scale;
  if (s.SetScale) s.SetScale(*obj, {scale, scale, scale});
}

// ---- update ---------------------------------------------------------------------

void BuffHelper::ProcessBuffUpdate(BattleWorld& world, Actor& ownerIn, float deltaTime, bool timeLord, bool vfxLord) {
  if (!ownerIn.buffList) return;
  const std::shared_ptr<detail_BuffHelper::BuffList> list = ownerIn.buffList;
  // The owner may be a record of a unit list that a hook grows (a buff graph making enemies moves
  // the list's storage): after each hook it is looked up again by uid, and the walk stops when it
  // is no longer there. Units outside the lists (the dummy) stay where they are.
  const UID ownerUid = ownerIn.uid;
  const bool listed = &ownerIn != &world.dummyActor && !ownerUid.IsNull();
  Actor* self = &ownerIn;
  for (int i = 0; i < list->Count();) {
    BuffData* buff = &list->Ref(i);
    // Hooks may add records (moving the storage) or remove them: fetch the
    // record again after each, and stop when its slot is gone.
    const auto refetch = [&]() -> bool {
      if (listed) {
        // By kind and instance: a removal before the owner moves it into the freed slot, and its
        // uid's slot changes with it.
        Actor& found = world.GetActor(ownerUid);
        if (!ActorHelper::IsActorEqual(found.uid, ownerUid) || found.buffList != list) return false;
        self = &found;
      }
      if (i >= list->Count()) return false;
      buff = &list->Ref(i);
      return true;
    };
    // Visibility is set before the time stop is looked at, so a frozen buff still hides and shows
    // its effect.
    if (buff->vfx) detail_BuffHelper::SetActive(*buff->vfx, !vfxLord);
    // During a time stop just RealTime buffs go on. For the others the delay, interval and
    // duration clocks all stand still.
    if (timeLord && !HasFlag(buff->tags, config::BuffTag::RealTime)) {
      ++i;
      continue;
    }
    if (buff->delay > 0) {
      buff->time += deltaTime;
      // While waiting, time measures the delay; on starting it is reset and from then on measures
      // the duration. The start needs time strictly greater than the delay.
      if (!(buff->time > buff->delay)) {
        ++i;
        continue;
      }
      // The negative value marks the buff as started and still preserves the length of its delay:
      // 0.5 becomes -0.5.
      buff->delay = -buff->delay;
      buff->time = 0;
      if (buff->process) {
        buff->process->OnStart(*buff, *self);
        if (!refetch()) return;
      }
    }
    if (buff->process) {
      buff->process->OnUpdate(*buff, *self, deltaTime);
      if (!refetch()) return;
    }
    if (buff->interval > 0) {
      buff->timeInterval += deltaTime;
      int ticks = 0;
      // A long frame catches up on missed ticks. With an interval of 0.5, 0.3 already saved and a
      // step of 0.9, the clock stands at 1.2, two ticks run and 0.2 is carried over. The interval
      // is read anew each time, so a hook that sets it to 0 ends the loop.
      while (buff->interval > 0 && buff->timeInterval >= buff->interval) {
        const float before = buff->timeInterval;
        buff->timeInterval -= buff->interval;
        if (buff->process) {
          buff->process->OnInterval(*buff, *self);
          if (!refetch()) return;
        }
        // The clock must fall with every tick. A hook that winds it forward, or an interval too
        // small to change the float, would otherwise loop forever; the tick limit catches slow
        // progress.
        if (buff->timeInterval >= before || ++ticks >= detail_BuffHelper::kMaxTicksPerPass) {
          core::Log::Error("[BuffHelper] interval of buff " + std::to_string(buff->id) +
                           " makes no progress; its ticks stop for this pass");
          buff->timeInterval = 0;
          break;
        }
      }
    }
    // This comes after the ticks, so a tick that falls due in the same pass as the end still runs.
    // A negative duration skips the block and the buff stays until something else removes it.
    if (buff->duration >= 0) {
      buff->time += deltaTime;
      if (buff->time >= buff->duration) {
        PlayEndVfx(world, *buff, *self);
        if (buff->process) {
          buff->process->OnDestroy(*buff, *self);
          if (!refetch()) return;
        }
        list->RemoveAt(i);
        // Index i now holds another record or the end of the list, so the walk goes on without
        // advancing.
        continue;
      }
    }
    ++i;
  }
}

// ---- events ---------------------------------------------------------------------

void BuffHelper::ProcessBuffKill(BattleWorld& world, Actor& owner, UID other) {
  if (!owner.buffList) return;
  const std::shared_ptr<detail_BuffHelper::BuffList> list = owner.buffList;
  // Unlike the walks through WalkDown, this one goes upwards and reads the length at every step,
  // so buffs appended by an OnKill hook receive the kill as well.
  for (int i = 0; i < list->Count(); ++i) {
    BuffData& buff = list->Ref(i);
    if (buff.process) buff.process->OnKill(buff, owner, world.GetActor(other));
  }
}

// Reaches buffs tagged PostHurt that have a process. The push, shield and caster-attack events
// filter by their own tags in the same way, while revive and collect go to every buff with a
// process.
void BuffHelper::ProcessBuffHurt(Actor& owner, std::int32_t atkType, double damage) {
  detail_BuffHelper::WalkDown(
      owner, [](const BuffData& b) { return HasFlag(b.tags, config::BuffTag::PostHurt); },
      [&](BuffData& b) { b.process->OnHurt(b, owner, atkType, damage); });
}

void BuffHelper::ProcessBuffPush(Actor& owner) {
  detail_BuffHelper::WalkDown(
      owner, [](const BuffData& b) { return HasFlag(b.tags, config::BuffTag::PostPush); },
      [&](BuffData& b) { b.process->OnPostPush(b, owner); });
}

void BuffHelper::ProcessBuffRevive(Actor& owner) {
  detail_BuffHelper::WalkDown(
      owner, [](const BuffData&) { return true; }, [&](BuffData& b) { b.process->OnPostRevive(b, owner); });
}

void BuffHelper::ProcessOnShield(Actor& owner) {
  detail_BuffHelper::WalkDown(
      owner, [](const BuffData& b) { return HasFlag(b.tags, config::BuffTag::PostShield); },
      [&](BuffData& b) { b.process->OnPostShield(b, owner); });
}

void BuffHelper::ProcessBuffCollect(BattleWorld& world, Actor& owner, UID other) {
  detail_BuffHelper::WalkDown(
      owner, [](const BuffData&) { return true; }, [&](BuffData& b) { b.process->OnCollect(b, owner, world.GetActor(other)); });
}

void BuffHelper::ProcessBuffOnCasterAtk(BattleWorld& world, UID uid, Actor& target) {
  // Attacks by units other than heroes raise no such event.
  if (uid.GetIDType() != IDType::Hero) return;
  Actor& found = world.GetActor(uid);
  if (ActorHelper::IsNull(found)) return;
  // The hooks work on a copy of the attacker's record: its plain values do not
  // reach the unit, while its lists, attributes and buffs (shared) do.
  Actor attacker = found;
  // The PostAtk status counter serves as a cheap gate: without it the buffs are not searched, even
  // if one carries the PostCasterAtk tag.
  if (attacker.status.Get(config::StatusTag::PostAtk) < 1 || !attacker.buffList) return;
  detail_BuffHelper::WalkDown(
      attacker, [](const BuffData& b) { return HasFlag(b.tags, config::BuffTag::PostCasterAtk); },
      [&](BuffData& b) { b.process->OnCasterAtk(b, attacker, target); });
}

void BuffHelper::PostEvent(BattleWorld& world, Actor& owner, GameBuffEvent event) {
  if (!owner.buffList) return;
  const auto& post = world.Hooks().PostBuffGraphEvent;
  if (!post) return;
  const std::shared_ptr<detail_BuffHelper::BuffList> list = owner.buffList;
  for (int i = list->Count() - 1; i >= 0; --i) {
    if (i >= list->Count()) continue;
    BuffData& buff = list->Ref(i);
    // Events go only to buffs that have a graph, newest index first. The record is fetched by
    // index for each post, since the hook may have changed the list.
    if (buff.graphOwner) post(world, buff, event);
  }
}

// ---- rows and mods --------------------------------------------------------------

config::Buff* BuffHelper::GetCachedConfig(BattleWorld& world, std::int32_t buffId) {
  if (buffId <= 0) return nullptr;
  auto& cache = world.buffConfigCache;
  const auto it = cache.find(buffId);
  if (it != cache.end()) return it->second.get();
  const config::Buff* row = world.Tables().GetBuff(buffId);
  if (!row) return nullptr;
  auto copy = std::make_shared<config::Buff>(*row);
  // The copied pointers would still refer to the table row's objects, so they are dropped. The
  // attributes are then cloned, because ApplyMod adds to them in place.
  copy->ConfigIns.reset();
  copy->cachedAttribute.reset();
  if (const Attribute* block = world.Tables().GetAttrib(detail_BuffHelper::kBuffAttribRefType, row->ID)) {
    copy->cachedAttribute = AttributeHelper::Clone(block);
  }
  config::Buff* raw = copy.get();
  cache.emplace(buffId, std::move(copy));
  return raw;
}

void BuffHelper::ApplyMod(BattleWorld& world, std::int32_t buffId) {
  if (buffId < 1) return;
  const config::Buff* mod = GetCachedConfig(world, buffId);
  if (!mod || mod->BaseID <= 0) return;
  ApplyMod(world, mod);
}

void BuffHelper::ApplyMod(BattleWorld& world, const config::Buff* modConfig) {
  if (!modConfig || modConfig->BaseID <= 0) return;
  config::Buff* base = GetCachedConfig(world, modConfig->BaseID);
  int steps = 0;
  // Follows BaseID up to the row that has none, since a mod may itself modify a mod. If 103 names
  // 102 and 102 names 101, which has no base, mod 103 is applied to 101. The step limit stops rows
  // that point at each other in a circle.
  while (base && base->BaseID > 0) {
    if (++steps > detail_BuffHelper::kMaxBaseChain) {
      core::Log::Error("[BuffHelper] ApplyMod: the BaseID chain of buff " + std::to_string(modConfig->ID) +
                       " has no root (a cycle); the mod is not applied");
      return;
    }
    base = GetCachedConfig(world, base->BaseID);
  }
  if (!base) return;
  ApplyMod(base, modConfig);
}

void BuffHelper::ApplyMod(config::Buff* baseConfig, const config::Buff* modConfig) {
  if (!baseConfig || !modConfig) return;
  config::Buff& base = *baseConfig;
  const config::Buff& mod = *modConfig;
  // Numbers are added, not replaced, so applying a mod twice counts twice, and a mod may lower a
  // value with a negative one. Records already in a list keep their copied duration, interval and
  // layer limit.
  base.Duration += mod.Duration;
  base.Interval += mod.Interval;
  base.MaxCount += mod.MaxCount;
  base.DamageRatio += mod.DamageRatio;
  for (std::int32_t e : mod.ExtendId) {
    // A negative entry removes the first match of its positive id, and zero is ignored. A base
    // list of 7, 9 with mod entries -7, 8 becomes 9, 8. Removing an id that is not there does
    // nothing.
    if (e < 0) {
      const auto it = std::find(base.ExtendId.begin(), base.ExtendId.end(), -e);
      if (it != base.ExtendId.end()) base.ExtendId.erase(it);
    } else if (e > 0) {
      base.ExtendId.push_back(e);
    }
  }
  if (mod.cachedAttribute) {
    // The base gets a clone rather than the mod's own block, or later mods added to the base would
    // change this mod as well.
    if (!base.cachedAttribute) {
      base.cachedAttribute = AttributeHelper::Clone(mod.cachedAttribute.get());
    } else {
      AttributeHelper::AddFrom(base.cachedAttribute.get(), mod.cachedAttribute.get());
    }
  }
  // Effects are replaced rather than added. The parameters go along with the name, as they were
  // set for that effect.
  if (!mod.VFX.empty()) {
    base.VFX = mod.VFX;
    base.VFXParams = mod.VFXParams;
  }
  if (!mod.EndVFX.empty()) base.EndVFX = mod.EndVFX;
}

// ---- status and attributes --------------------------------------------------------

void BuffHelper::AddStatus(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count) {
  if (buffId < 1 || count < 1) return;
  const config::Buff* row = world.Tables().GetBuff(buffId);
  if (!row) return;
  for (config::StatusTag tag : row->StatusList) {
    const std::int32_t entry = FlagValue(tag);
    // The row's value is used as an index into the status counters, so anything outside them is
    // refused before Add.
    if (entry < 0 || entry >= Status::Count) {
      core::Log::Error("[BuffHelper] buff " + std::to_string(buffId) + " lists status " + std::to_string(entry) +
                       ", outside the counters; passed over");
      continue;
    }
    owner.status.Add(static_cast<config::StatusTag>(entry), count);
  }
}

// Undoes AddStatus for the same id and count. Both read StatusList from the table row, which mods
// do not change, so the counters come out even.
void BuffHelper::RemoveStatus(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count) {
  if (buffId < 1 || count < 1 || !owner.status.hasValues) return;
  const config::Buff* row = world.Tables().GetBuff(buffId);
  if (!row) return;
  for (config::StatusTag tag : row->StatusList) {
    const std::int32_t entry = FlagValue(tag);
    if (entry < 0 || entry >= Status::Count) continue;  // logged when it was added
    owner.status.Remove(static_cast<config::StatusTag>(entry), count);
  }
}

void BuffHelper::AddAttributes(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count) {
  if (buffId < 1) return;
  const config::Buff* config = GetCachedConfig(world, buffId);
  if (!config || !config->cachedAttribute) return;
  if (owner.attribute) {
    // The attribute block is added once per layer, so a count of 3 adds it three times; zero or
    // less adds nothing.
    for (int n = 0; n < count; ++n) AttributeHelper::AddFrom(owner.attribute.get(), config->cachedAttribute.get());
  }
  // The sums alone do not update the unit: ApplyAttributes has to follow every change, and it runs
  // even when the owner has no attribute block.
  ActorHelper::ApplyAttributes(world, owner);
}

// The mirror image of AddAttributes: it must be called with the same count for the owner's sums to
// return to where they were.
void BuffHelper::RemoveAttributes(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count) {
  if (buffId < 1) return;
  const config::Buff* config = GetCachedConfig(world, buffId);
  if (!config || !config->cachedAttribute) return;
  if (owner.attribute) {
    for (int n = 0; n < count; ++n) AttributeHelper::SubstractFrom(*owner.attribute, *config->cachedAttribute);
  }
  ActorHelper::ApplyAttributes(world, owner);
}

}  // namespace battle
