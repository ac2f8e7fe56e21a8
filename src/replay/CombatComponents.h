// The components of the fight replay's entities and the small values they hold:
// plain state with a Clear operation (run when an entity object is recycled and
// again when it is handed out, so a new entity starts cleared) and dirty
// tracking. A rule that changes a component calls its SetDirty; the entity
// offers itself to the matcher groups again at once. Times are milliseconds of
// the replay clock, positions world units, display objects held by reference or
// by id (0: none).
//
//   hero.health.Init(1000, 1000);
//   hero.health.SetValue(1200);          // clamped to 1000
//   double change = hero.shield.Update(buffUid, 300);
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleDisplay.h"
#include "battle/units/ModelHelper.h"
#include "config/CombatBuffTag.h"
#include "config/CombatHitPoint.h"
#include "platform/engine/Vector.h"
#include "replay/core/Component.h"

namespace config {
class CombatBuff;
class CombatBullet;
class CombatNpc;
class CombatSkill;
class Hero;
}  // namespace config

namespace pbproto {
class AttributeInfo;
}

namespace replay {

class BuffProcess;
class BulletProcess;
class HeroProcess;
class NpcProcess;
class SkillProcess;

struct CombatDefines {
  static constexpr std::int32_t CampA = 1;
  static constexpr std::int32_t CampB = 2;
  static constexpr float PositionEqualThreshold = 0.05f;
  static constexpr platform::Vector2 HudFloatOffset{0.0f, 2.0f};
  static constexpr platform::Vector2 HeroTitleOffset{0.0f, 2.7f};
  static constexpr float HealthBarAnimDuration = 0.2f;
};

struct CombatLayer {
  static constexpr const char* CombatRole = "combatRole";
  static constexpr const char* Ground2 = "ground2";
};

using AniMode = battle::AniMode;

struct ActionData {
  std::string Name;
  battle::AniMode AniMode = battle::AniMode::None;
  bool Loop = false;
  // 0: until the animation ends, or for ever when looping.
  float Duration = 0;
  bool operator==(const ActionData&) const = default;
};

struct BuffData {
  std::int32_t Uid = 0;
  std::shared_ptr<const config::CombatBuff> Config;
  std::int32_t Count = 0;
};

// Cooldown mode: Value the remaining cooldown, Max the full one. Duration mode: Value the
// elapsed casting time, Max the casting duration. Both in ms.
struct SkillProgress {
  std::int32_t Max = 0;
  std::int32_t Value = 0;
  bool operator==(const SkillProgress&) const = default;
};

struct VfxData {
  std::int32_t VfxId = 0;
  std::int32_t Count = 0;
};

enum class DeathStatus : std::int32_t { None = 0, Begin = 1, Dying = 2 };
enum class RoleStatusTag : std::int32_t { Controlled = 0 };
enum class SkillCastMode : std::int32_t { Cooldown = 0, Duration = 1 };

// Marker bases of the pooled parameter objects of buffs and bullets.
class IBuffParams : public core::IClear {};
class IBulletParams : public core::IClear {};

class Action : public Component {
 public:
  ActionData Current;
  float StartTime = 0;

  void AddAction(std::string name, AniMode aniMode, bool loop, float duration);
  // Moves the head of the queue into Current and returns it; the empty value when the queue is empty.
  ActionData Next();
  int Count() const { return _actions ? static_cast<int>(_actions->size()) : 0; }
  // The idle loop; StartTime is kept.
  void SetIdle();
  void Clear() override;

 private:
  std::unique_ptr<std::deque<ActionData>> _actions;
};

class Attribute : public Component {
 public:
  void CopyFrom(const std::vector<pbproto::AttributeInfo>& attributes);
  double GetValue(std::int32_t index) const;
  void Clear() override { _values.clear(); }

 private:
  std::map<std::int32_t, double> _values;
};

class Body : public Component {
 public:
  float Upper = 0;
  float Lower = 0;
  // Item 0 is the depth below the pivot, item 1 the height above it.
  void ApplyBodyHeight(const std::vector<float>& heights);
  void ApplyBodyHeight(float upper, float lower) { Upper = upper, Lower = lower; }
  float GetHeight() const { return Upper + Lower; }
  platform::Vector2 GetHitOffset(config::CombatHitPoint point) const;
  void Clear() override { Upper = Lower = 0; }
};

class Buff : public Component {
 public:
  Buff();
  ~Buff() override;
  std::int32_t OwnerUid = 0;
  std::shared_ptr<const config::CombatBuff> Config;
  BuffProcess* Process = nullptr;
  std::unique_ptr<IBuffParams> Params;
  config::CombatBuffTag Tag{};
  std::int32_t Count = 0;
  double Value = 0;
  std::int32_t VFX = 0;
  std::int32_t WorkVFX = 0;

  // Count 1, and the tag mask of the buff's TagList.
  void Init(std::int32_t ownerUid, std::shared_ptr<const config::CombatBuff> config, BuffProcess* process,
            std::unique_ptr<IBuffParams> params);
  bool HasTag(config::CombatBuffTag tag) const { return (static_cast<std::int32_t>(Tag) & static_cast<std::int32_t>(tag)) != 0; }
  void ClearWorkVFX();
  void Clear() override;
};

class BuffContainer : public Component {
 public:
  // Empty before the first add.
  const std::vector<BuffData>& Buffs() const;
  // Appends without looking for the uid (a second row for it is added).
  void AddBuff(std::int32_t uid, const Buff& buff);
  int IndexOf(std::int32_t uid) const;
  void UpdateCount(std::int32_t uid, std::int32_t count);
  void RemoveBuff(std::int32_t uid);
  void Clear() override {
    if (_buffs) _buffs->clear();
  }

 private:
  std::unique_ptr<std::vector<BuffData>> _buffs;
};

class Bullet : public Component {
 public:
  Bullet();
  ~Bullet() override;
  std::shared_ptr<const config::CombatBullet> Config;
  BulletProcess* Process = nullptr;
  std::unique_ptr<IBulletParams> Params;
  void Init(std::shared_ptr<const config::CombatBullet> config, BulletProcess* process, std::unique_ptr<IBulletParams> params);
  void Clear() override;
};

class Camp : public Component {
 public:
  std::int32_t CampId = 0;
  void Clear() override { CampId = 0; }
};

class Energy : public Component {
 public:
  double Max = 0;
  double Value = 0;
  void Clear() override { Max = Value = 0; }
};

class Health : public Component {
 public:
  double Max = 0;
  double Value = 0;
  void Init(double max, double value) { Max = max, Value = value; }
  // Clamped to [0, Max].
  void SetValue(double value);
  void Clear() override { Max = Value = 0; }
};

class Hero : public Component {
 public:
  std::shared_ptr<const config::Hero> Config;
  HeroProcess* Process = nullptr;
  void Init(std::shared_ptr<const config::Hero> config, HeroProcess* process) { Config = std::move(config), Process = process; }
  void Clear() override { Config = nullptr, Process = nullptr; }
};

class Identity : public Component {
 public:
  std::int32_t Uid = 0;
  DeathStatus Death = DeathStatus::None;
  // Replay time at which the unit's destroy event was applied; overwritten at the next one.
  float DeathTime = 0;
  void SetUid(std::int32_t uid) { Uid = uid; }
  void Clear() override { Uid = 0, Death = DeathStatus::None; }
};

class Model : public Component {
 public:
  std::shared_ptr<battle::IModelObject> Object;
  // An error ("model already exists") when an object is held; an empty resource leaves it empty.
  void SetRes(const std::string& rawRes, std::uint32_t skinChannel);
  void Destroy();
  void SetLayer(const std::string& layerName);
  void SetName(const std::string&) {}
  void Clear() override { Destroy(); }
};

class Move : public Component {
 public:
  platform::Vector2 Destination{};
  // World units per ms; 0: not moving.
  float Speed = 0;
  void MoveTo(platform::Vector2 destination, float speed) { Destination = destination, Speed = speed; }
  void Stop() { Clear(); }
  bool IsMoving() const { return Speed > 0; }
  void Clear() override { Destination = {}, Speed = 0; }
};

class Npc : public Component {
 public:
  std::shared_ptr<const config::CombatNpc> Config;
  NpcProcess* Process = nullptr;
  void Init(std::shared_ptr<const config::CombatNpc> config, NpcProcess* process) {
    Config = std::move(config), Process = process;
  }
  // The process is replaced at the next creation.
  void Clear() override { Config = nullptr; }
};

class RoleStatus : public Component {
 public:
  void Add(RoleStatusTag tag) { ++_values[Index(tag)]; }
  void Remove(RoleStatusTag tag) { --_values[Index(tag)]; }
  bool Has(RoleStatusTag tag) const { return _values[Index(tag)] > 0; }
  void Clear() override { _values.assign(_values.size(), 0); }

 private:
  static std::size_t Index(RoleStatusTag tag) { return static_cast<std::size_t>(tag); }
  std::vector<int> _values = std::vector<int>(1, 0);
};

class Shield : public Component {
 public:
  // The change of the total: a value at or below 0 removes the buff's entry.
  double Update(std::int32_t uid, double value);
  double Total() const;
  void Clear() override {
    if (_valueMap) _valueMap->clear();
  }

 private:
  std::unique_ptr<std::map<std::int32_t, double>> _valueMap;
};

// One skill of a caster; pooled, not a component.
class SkillData : public core::DirtyData, public core::IClear {
 public:
  std::int32_t Index = 0;
  std::shared_ptr<const config::CombatSkill> Config;
  SkillProcess* Process = nullptr;
  SkillCastMode CastMode = SkillCastMode::Cooldown;
  SkillProgress Progress;
  std::int32_t Cost = 0;
  float StartTime = 0;
  float Duration = 0;
  float UpdateTime = 0;
  std::int32_t VFX = 0;
  std::int32_t FullscreenVFX = 0;

  void ClearEffect();
  void Clear() override;
};

class Skills : public Component {
 public:
  Skills();
  ~Skills() override;
  // Index of the skill cast last: 0 when made, -1 after a clear.
  std::int32_t CastIndex = 0;

  int Count() const { return static_cast<int>(_list.size()); }
  SkillData* Get(int index) const;
  // None for id 0.
  SkillData* GetBySkillId(std::int32_t skillId) const;
  // Takes the skill, numbers it and follows its changes.
  void Add(std::unique_ptr<SkillData> skillData);
  // The skills, marked silently, then the container.
  void SetDirty() override;
  void ClearDirty() override;
  // Gives every skill back to the pool, last first.
  void Clear() override;

 private:
  void OnDataDirty();
  struct Entry {
    std::unique_ptr<SkillData> data;
    int handler = 0;
  };
  std::vector<Entry> _list;
};

class Transform : public Component {
 public:
  platform::Vector2 Position{};
  float Rotation = 0;
  float Scale = 1;
  platform::Vector2 Stretch{1, 1};
  void Clear() override { Position = {}, Rotation = 0, Scale = 1, Stretch = {1, 1}; }
};

class VfxContainer : public Component {
 public:
  bool Contains(std::int32_t group) const;
  // A new group keeps the id with count 1; a known group only counts one more (the id is dropped).
  void Add(std::int32_t group, std::int32_t vfx);
  void AddCount(std::int32_t group);
  // At 0 the group goes and its display object is destroyed.
  void RemoveCount(std::int32_t group);
  // The group's count, 0 when absent.
  std::int32_t CountOf(std::int32_t group) const;
  void Clear() override;

 private:
  std::unique_ptr<std::map<std::int32_t, VfxData>> _vfxMap;
};

}  // namespace replay
