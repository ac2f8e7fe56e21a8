// Graph tasks that measure damage over a sliding window (a damage collection
// kept in an "object" variable) and read or mark the damage being dealt (the
// last-damage context that hook graphs run inside).
#include <cstdint>
#include <memory>
#include <string>

#include "battle/bullet/LastDamage.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/DamageHelper.h"

namespace battle::tasks {

namespace detail_DamageRecordTasks {

// The collection as a graph variable holds it.
struct DamageCollectionRef final : graph::ObjectRef {
  DamageCollection collection;
  std::string Text() const override {
    std::string text = "DamageCollection(" + std::to_string(collection.time);
    for (const DamageCollection::Cell& c : collection.datas)
      text += ";" + std::to_string(c.time) + ":" + std::to_string(c.damage);
    return text + ")";
  }
};

// The collection the parameter's variable holds, or null.
inline DamageCollection* CollectionOf(const graph::BBParameter<graph::Object>& p) {
  const graph::Object o = p.value();
  const auto* ref = std::get_if<std::shared_ptr<graph::ObjectRef>>(&o.v);
  auto* collection = ref ? dynamic_cast<DamageCollectionRef*>(ref->get()) : nullptr;
  return collection ? &collection->collection : nullptr;
}

// The live bullet a mid-caster uid names, or null.
inline const BulletEntity* MidBullet(BattleWorld& world, std::int32_t mid) {
  if (mid < 0) return nullptr;
  const IDType kind = UID(mid).GetIDType();
  return kind == IDType::HeroBullet || kind == IDType::EnemyBullet ? TaskBullet(world, mid) : nullptr;
}

}  // namespace detail_DamageRecordTasks

// A new collection with window `inTime` seconds, unless the variable already holds one.
class MakeADamageCollection final : public graph::ActionTask {
 public:
  graph::BBParameter<graph::Object> refData;
  graph::BBParameter<float> inTime;
  void Fields(graph::TaskFields& f) override { f("refData", refData), f("inTime", inTime); }

 protected:
  void OnExecute() override {
    if (!detail_DamageRecordTasks::CollectionOf(refData)) {
      auto ref = std::make_shared<detail_DamageRecordTasks::DamageCollectionRef>();
      ref->collection.time = inTime.value();
      graph::Object o;
      o.v = std::shared_ptr<graph::ObjectRef>(std::move(ref));
      refData.SetValue(o);
    }
    EndAction();
  }
};

// Adds an amount stamped with the battle time (any sign).
class CollectDamageToCollection final : public graph::ActionTask {
 public:
  graph::BBParameter<graph::Object> refData;
  graph::BBParameter<double> inDamage;
  void Fields(graph::TaskFields& f) override { f("refData", refData), f("inDamage", inDamage); }

 protected:
  void OnExecute() override {
    if (DamageCollection* c = detail_DamageRecordTasks::CollectionOf(refData)) c->Push(TaskWorld(*this).time, inDamage.value());
    EndAction();
  }
};

// The sum over the window ending now; older entries are forgotten.
class EvalCollectionDamage final : public graph::ActionTask {
 public:
  graph::BBParameter<graph::Object> refData;
  graph::BBParameter<double> outDamage;
  void Fields(graph::TaskFields& f) override { f("refData", refData), f("outDamage", outDamage); }

 protected:
  void OnExecute() override {
    if (DamageCollection* c = detail_DamageRecordTasks::CollectionOf(refData)) outDamage.SetValue(c->Eval(TaskWorld(*this).time));
    EndAction();
  }
};

// The damage being dealt, for the attacker's caster-attack hook: written (bound outputs only)
// when `inCasterID` is the attacker (any sub field).
class GetLastDamageOne final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCasterID;
  graph::BBParameter<std::int32_t> outSkillID;
  graph::BBParameter<std::int32_t> outTarget;
  graph::BBParameter<double> outDamage;
  graph::BBParameter<bool> outCrit;
  graph::BBParameter<std::int32_t> outMidUID;
  void Fields(graph::TaskFields& f) override {
    f("inCasterID", inCasterID), f("outSkillID", outSkillID), f("outTarget", outTarget), f("outDamage", outDamage),
        f("outCrit", outCrit), f("outMidUID", outMidUID);
  }

 protected:
  void OnExecute() override {
    const LastDamage& r = LastDamage::Last();
    if (ActorHelper::IsActorEqual(UID(r.caster), UID(inCasterID.value()))) {
      if (outSkillID.useBlackboard()) outSkillID.SetValue(r.skillID);
      if (outDamage.useBlackboard()) outDamage.SetValue(r.damage);
      if (outTarget.useBlackboard()) outTarget.SetValue(r.target);
      if (outCrit.useBlackboard()) outCrit.SetValue(r.crit);
      if (outMidUID.useBlackboard()) outMidUID.SetValue(r.midCaster);
    }
    EndAction();
  }
};

// Keeps the caster-attack hooks from running for damage through this mid-caster until the context closes.
class SetLastDamageBanMidUID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    LastDamage::Last().banMidUID = inUID.value();
    EndAction();
  }
};

// The damage being dealt, for the target's hurt hook (bound outputs only); the
// bullet outputs only while the mid-caster is a live bullet.
class GetLastDamage final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> outCasterID;
  graph::BBParameter<std::int32_t> outSkillID;
  graph::BBParameter<std::int32_t> outBulletID = 0;
  graph::BBParameter<double> outDamage;
  graph::BBParameter<std::int32_t> outAttackType;  // AttackType
  graph::BBParameter<std::int32_t> outBulletUID;
  void Fields(graph::TaskFields& f) override {
    f("outCasterID", outCasterID), f("outSkillID", outSkillID), f("outBulletID", outBulletID), f("outDamage", outDamage),
        f("outAttackType", outAttackType), f("outBulletUID", outBulletUID);
  }

 protected:
  void OnExecute() override {
    const LastDamage& r = LastDamage::Last();
    if (outCasterID.useBlackboard()) outCasterID.SetValue(r.caster);
    if (outSkillID.useBlackboard()) outSkillID.SetValue(r.skillID);
    if (outDamage.useBlackboard()) outDamage.SetValue(r.damage);
    if (outAttackType.useBlackboard()) outAttackType.SetValue(r.atkType);
    if (const BulletEntity* b = detail_DamageRecordTasks::MidBullet(TaskWorld(*this), r.midCaster)) {
      if (outBulletID.useBlackboard()) outBulletID.SetValue(b->id);
      if (outBulletUID.useBlackboard()) outBulletUID.SetValue(b->uid.value);
    }
    EndAction();
  }
};

void RegisterDamageRecordTasks(graph::TaskRegistry& r) {
  r.RegisterAction<MakeADamageCollection>(kGraphTaskPrefix + "MakeADamageCollection");
  r.RegisterAction<CollectDamageToCollection>(kGraphTaskPrefix + "CollectDamageToCollection");
  r.RegisterAction<EvalCollectionDamage>(kGraphTaskPrefix + "EvalCollectionDamage");
  r.RegisterAction<GetLastDamageOne>(kGraphTaskPrefix + "GetLastDamageOne");
  r.RegisterAction<SetLastDamageBanMidUID>(kGraphTaskPrefix + "SetLastDamageBanMidUID");
  r.RegisterAction<GetLastDamage>(kGraphTaskPrefix + "GetLastDamage");
}

}  // namespace battle::tasks
