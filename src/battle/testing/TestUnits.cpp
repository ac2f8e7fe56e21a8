/*
 * Writes unit records straight into the world's lists and takes them out again. An NPC or bullet
 * is appended, gets a uid from its kind, a new instance number and its slot, and then has the
 * fields of its kind filled in through the last slot. Heroes are placed by index instead. Removal
 * searches the list of the uid's kind, so a uid that is gone changes nothing.
 */
#include "battle/testing/TestUnits.h"

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleEnums.h"

namespace battle::testkit {

namespace detail_TestUnits {
// The slot is read after AddRef, so it is the new record's own: with three records already there,
// Count() is now 4 and the uid gets slot 3.
template <class T>
UID Append(BattleWorld& world, core::RefStructList<T>& list, IDType kind, std::int32_t configId) {
  const std::int32_t ins = world.GetIns(kind);
  T& record = list.AddRef();
  record.uid = UID(kind, 0, ins, list.Count() - 1);
  record.actor.uid = record.uid;
  record.actor.configId = configId;
  return record.uid;
}

// Searches by uid instead of relying on the slot stored in it, and returns straight after
// RemoveAt, because the list's order and count have changed by then.
template <class T>
void Remove(core::RefStructList<T>& list, UID uid) {
  for (int i = 0; i < list.Count(); ++i) {
    if (ActorHelper::CheckValid(list.Ref(i), uid)) {
      list.RemoveAt(i);
      return;
    }
  }
}
}  // namespace detail_TestUnits

UID AddUnit(BattleWorld& world, IDType kind, std::int32_t configId, std::int32_t caster) {
  using detail_TestUnits::Append;
  switch (kind) {
    case IDType::Enemy:
    case IDType::Collection:
    case IDType::Pet: {
      auto& list = world.GetEntityList<NpcEntity>(kind);
      const UID uid = Append(world, list, kind, configId);
      list.Ref(list.Count() - 1).npcId = configId;
      list.Ref(list.Count() - 1).caster = caster;
      return uid;
    }
    case IDType::HeroBullet:
    case IDType::EnemyBullet: {
      auto& list = world.GetEntityList<BulletEntity>(kind);
      const UID uid = Append(world, list, kind, configId);
      list.Ref(list.Count() - 1).id = configId;
      list.Ref(list.Count() - 1).caster = caster;
      return uid;
    }
    default:
      throw std::logic_error("AddUnit: use AddHero for heroes; the wall is made by Init");
  }
}

Actor& AddEnemyAt(BattleWorld& world, platform::Vector3 pos, double hp) {
  AddUnit(world, IDType::Enemy);
  Actor& actor = world.enemyList.Ref(world.enemyList.Count() - 1).actor;
  actor.tags |= FlagValue(config::UnitTag::Enemy);
  actor.hp.max = actor.hp.val = hp;
  actor.body.pos = pos;
  return actor;
}

// Indices count from zero and seats from one: index 2 needs a list of three records and gives seat
// 3.
UID AddHero(BattleWorld& world, std::int32_t index, std::int32_t heroId) {
  world.heroList.Enlarge(index + 1);
  HeroEntity& hero = world.heroList.Ref(index);
  hero.uid = UID(IDType::Hero, 0, world.GetIns(IDType::Hero), index);
  hero.actor.uid = hero.uid;
  hero.heroId = heroId;
  hero.index = index;
  hero.seatID = index + 1;
  return hero.uid;
}

void RemoveUnit(BattleWorld& world, UID uid) {
  using detail_TestUnits::Remove;
  switch (uid.GetIDType()) {
    case IDType::Hero:
      Remove(world.heroList, uid);
      break;
    case IDType::Enemy:
    case IDType::Collection:
    case IDType::Pet:
      Remove(world.GetEntityList<NpcEntity>(uid.GetIDType()), uid);
      break;
    case IDType::HeroBullet:
    case IDType::EnemyBullet:
      Remove(world.GetEntityList<BulletEntity>(uid.GetIDType()), uid);
      break;
    default:
      break;
  }
}

// Ids start at baseId on each call, while the sub-number follows the slot: two skills with base
// 100, added to a unit that has three, get ids 100 and 101 and subs 3 and 4.
void AddSkills(Actor& owner, int count, std::int32_t baseId) {
  if (!owner.skilList) {
    owner.skilList = std::make_shared<core::RefStructList<SkillData>>(8, &SkillData::Reset, &SkillData::Reindex);
  }
  for (int i = 0; i < count; ++i) {
    SkillData& skill = owner.skilList->AddRef();
    skill.id = baseId + i;
    skill.uid = owner.uid.WithSub(owner.skilList->Count() - 1);
  }
}

}  // namespace battle::testkit
