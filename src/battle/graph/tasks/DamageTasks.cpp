// Graph tasks that deal damage and restore HP: the customisable pair
// DoPrepareDamage / DoDamage, the delayed damage, the bullet landings on one
// target, a circle or a band, and the heal with its number.
#include <cstdint>
#include <vector>

#include "battle/bullet/BulletProcessHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/bullet/LastDamage.h"
#include "battle/core/Attribute.h"
#include "battle/core/Body.h"
#include "battle/core/BodyHelper.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/DamageHelper.h"

namespace battle::tasks {

namespace detail_DamageTasks {

// The damage context a DoPrepareDamage opened, with the graph it ran in.
// The DoDamage that follows in the same graph closes exactly that context,
// whether or not its target is found; a DoDamage without one closes none.
struct PreparedDamage {
  const graph::Graph* graph = nullptr;
  LastDamage* context = nullptr;
};

inline std::vector<PreparedDamage>& Prepared() {
  static std::vector<PreparedDamage> open;
  return open;
}

inline LastDamage* TakePrepared(const graph::Graph* graph) {
  auto& open = Prepared();
  if (open.empty() || open.back().graph != graph) return nullptr;
  LastDamage* context = open.back().context;
  open.pop_back();
  return context;
}

inline bool IsBulletKind(UID uid) { return uid.GetIDType() == IDType::HeroBullet || uid.GetIDType() == IDType::EnemyBullet; }

inline double AttributeOf(const Actor& a, AttributeType type) { return a.attribute ? (*a.attribute)[type] : 0.0; }

}  // namespace detail_DamageTasks

// Fills the prepared attacker attribute and opens the damage's context.
class DoPrepareDamage final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inAttrUID;
  graph::BBParameter<double> inAttack = -1.0;
  graph::BBParameter<float> inDamageRatio;
  graph::BBParameter<std::int32_t> inAttackType = 64;  // AttackType: Physics
  void Fields(graph::TaskFields& f) override {
    f("inAttrUID", inAttrUID), f("inAttack", inAttack), f("inDamageRatio", inDamageRatio), f("inAttackType", inAttackType);
  }

 protected:
  void OnExecute() override {
    Actor* attacker = TaskActor(TaskWorld(*this), inAttrUID.value());
    if (attacker) {
      float ratio = inDamageRatio.value();
      // A bullet's own ratio stands in for none; other attackers keep theirs.
      if (ratio <= 0 && detail_DamageTasks::IsBulletKind(attacker->uid)) {
        ratio = static_cast<float>(detail_DamageTasks::AttributeOf(*attacker, AttributeType::DamageRatio));
      }
      const std::int32_t attackType = inAttackType.value();
      LastDamage& context = BulletProcessHelper::PrepareDamage(*attacker, ratio, attackType, inAttack.value());
      detail_DamageTasks::Prepared().push_back({ownerSystem(), &context});
    }
    EndAction();
  }
};

// Deals the prepared damage to the target and closes the context its prepare opened.
class DoDamage final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inAttackType;
  graph::BBParameter<std::int32_t> inBelongSkillID;
  graph::BBParameter<std::int32_t> inFlag = 0;           // DamageFlag
  graph::BBParameter<std::int32_t> inDamageDisplay = 0;  // DamageDisplay
  void Fields(graph::TaskFields& f) override {
    f("inTarget", inTarget), f("inAttackType", inAttackType), f("inBelongSkillID", inBelongSkillID), f("inFlag", inFlag),
        f("inDamageDisplay", inDamageDisplay);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    LastDamage* prepared = detail_DamageTasks::TakePrepared(ownerSystem());
    if (Actor* target = TaskActor(world, inTarget.value())) {
      DamageHelper::DoDamage(world, BulletProcessHelper::CacheAttribute(), *target, inAttackType.value(), inBelongSkillID.value(),
                             static_cast<DamageFlag>(inFlag.value()), static_cast<DamageDisplay>(inDamageDisplay.value()));
    }
    if (prepared) LastDamage::Dispose(*prepared);
    EndAction();
  }
};

// Queues the damage for the damage system's next step (resolved then).
class DoDelayDamage final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inAttrUID;
  graph::BBParameter<double> inAttack = -1.0;
  graph::BBParameter<float> inDamageRatio;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inAttackType;
  graph::BBParameter<std::int32_t> inBelongSkillID;
  graph::BBParameter<std::int32_t> inDamageDisplay = 0;
  void Fields(graph::TaskFields& f) override {
    f("inAttrUID", inAttrUID), f("inAttack", inAttack), f("inDamageRatio", inDamageRatio), f("inTarget", inTarget),
        f("inAttackType", inAttackType), f("inBelongSkillID", inBelongSkillID), f("inDamageDisplay", inDamageDisplay);
  }

 protected:
  void OnExecute() override {
    SubmitDamage d;
    d.inAttrUID = inAttrUID.value();
    d.inAttack = inAttack.value();
    d.inDamageRatio = inDamageRatio.value();
    d.inTarget = inTarget.value();
    d.inAttackType = inAttackType.value();
    d.inBelongSkillID = inBelongSkillID.value();
    d.inDamageDisplay = static_cast<DamageDisplay>(inDamageDisplay.value());
    DamageHelper::Data(TaskWorld(*this)).submitDamages.push_back(d);
    EndAction();
  }
};

// Lands a bullet: an area hit of its effect range when it has one, else a hit on the target.
class DoHit final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCasterUID;  // shown by the editor only
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inTargetUID;
  void Fields(graph::TaskFields& f) override {
    f("inCasterUID", inCasterUID), f("inBulletUID", inBulletUID), f("inTargetUID", inTargetUID);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (BulletEntity* bullet = TaskBullet(world, inBulletUID.value())) {
      if (bullet->effectRange > 0) {
        BulletProcessHelper::DoRangeHit(world, *bullet, bullet->actor, DoHitFlag::None);
      } else if (Actor* target = TaskActor(world, inTargetUID.value())) {
        BulletProcessHelper::DoHit(world, *bullet, *target, DoHitFlag::None);
      }
    }
    EndAction();
  }
};

// Lands a bullet at `inDamageRatio`: around the bullet within `inRange` when it is above 0, else on the target.
class DoHit2 final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCasterUID;  // not read
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inTargetUID;
  graph::BBParameter<float> inDamageRatio;
  graph::BBParameter<float> inRange;
  void Fields(graph::TaskFields& f) override {
    f("inCasterUID", inCasterUID), f("inBulletUID", inBulletUID), f("inTargetUID", inTargetUID),
        f("inDamageRatio", inDamageRatio), f("inRange", inRange);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t bulletUid = inBulletUID.value();
    const std::int32_t targetUid = inTargetUID.value();
    const float range = inRange.value();
    const double ratio = inDamageRatio.value();
    if (BulletEntity* bullet = TaskBullet(world, bulletUid)) {
      if (range > 0) {
        BulletProcessHelper::DoRangeHit(world, *bullet, bullet->actor, ratio, range, DoHitFlag::None);
      } else if (Actor* target = TaskActor(world, targetUid)) {
        BulletProcessHelper::DoHit(world, *bullet, *target, ratio, DoHitFlag::None);
      }
    }
    EndAction();
  }
};

// Lands a bullet on every enemy in the band from the bullet to the linked unit
// (or point), then plays its hit effect once at the bullet.
class DoLineHit final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCasterUID;  // not read
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inLinkUID;
  graph::BBParameter<platform::Vector3> inLinkPos;
  graph::BBParameter<float> inWidth;
  graph::BBParameter<float> inAddLength = -0.5f;
  graph::BBParameter<float> inDamageRatio = -1.0f;
  void Fields(graph::TaskFields& f) override {
    f("inCasterUID", inCasterUID), f("inBulletUID", inBulletUID), f("inLinkUID", inLinkUID), f("inLinkPos", inLinkPos),
        f("inWidth", inWidth), f("inAddLength", inAddLength), f("inDamageRatio", inDamageRatio);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t bulletUid = inBulletUID.value();
    BulletEntity* bullet = TaskBullet(world, bulletUid);
    if (!bullet) return EndAction();
    const platform::Vector3 start = bullet->actor.body.pos;
    const Actor* link = TaskActor(world, inLinkUID.value());
    const platform::Vector3 end = link ? link->body.pos : inLinkPos.value();
    const LineCollision band = BodyHelper::GenLineCollision(start, end, inWidth.value(), inAddLength.value());
    const float k = inDamageRatio.value();
    const double ratio =
        k > 0 ? static_cast<double>(k) : detail_DamageTasks::AttributeOf(bullet->actor, AttributeType::DamageRatio);
    const float scale = static_cast<float>(1.0 + detail_DamageTasks::AttributeOf(bullet->actor, AttributeType::EffectRangePct));
    BulletProcessHelper::DoLineHit(world, *bullet, band, ratio);
    // The hooks of the hits may have made bullets (and moved the list): look the bullet up again.
    bullet = TaskBullet(world, bulletUid);
    const BulletServices& services = BulletServices::Installed();
    if (bullet && services.PlayBulletHitVFX) services.PlayBulletHitVFX(world, *bullet, bullet->hitVfx, start, scale);
    EndAction();
  }
};

// Restores HP with the caster's and the target's heal bonuses; a positive heal shows a number.
class DoHeal final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inSkillID;  // not read
  graph::BBParameter<double> inValue;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inTarget", inTarget), f("inSkillID", inSkillID), f("inValue", inValue);
  }

 protected:
  void OnExecute() override {
    const double value = inValue.value();
    if (!(value > 0)) return EndAction();
    BattleWorld& world = TaskWorld(*this);
    const Actor* caster = TaskActor(world, inCaster.value());
    Actor* target = caster ? TaskActor(world, inTarget.value()) : nullptr;
    if (!target || target->status.ForbidHeal()) return EndAction();
    // Bonuses below -1 turn the heal into a loss, booked all the same.
    const double heal = DamageHelper::CalcHeal(world, caster->attribute.get(), *target, value);
    ActorHelper::AddHPChange(*target, heal, false);
    if (heal > 0) DamageHelper::AddHeal(DamageHelper::Data(world), heal, *target);
    EndAction();
  }
};

void RegisterDamageTasks(graph::TaskRegistry& r) {
  r.RegisterAction<DoPrepareDamage>(kGraphTaskPrefix + "DoPrepareDamage");
  r.RegisterAction<DoDamage>(kGraphTaskPrefix + "DoDamage");
  r.RegisterAction<DoDelayDamage>(kGraphTaskPrefix + "DoDelayDamage");
  r.RegisterAction<DoHit>(kGraphTaskPrefix + "DoHit");
  r.RegisterAction<DoHit2>(kGraphTaskPrefix + "DoHit2");
  r.RegisterAction<DoLineHit>(kGraphTaskPrefix + "DoLineHit");
  r.RegisterAction<DoHeal>(kGraphTaskPrefix + "DoHeal");
}

}  // namespace battle::tasks
