/*
 * Implements the state changes of the replay's components. Apart from Skills, which passes on the
 * changes of its skills, the methods here do not mark their component dirty, so the calling rule
 * must do it. Several containers are allocated at their first write and merely emptied by Clear,
 * so readers must cope with a container that does not exist yet. Pooled parameters and skills are
 * owned by unique_ptr and go back through ClassPoolHelper, while display objects are destroyed
 * through ModelHelper.
 */
#include "replay/CombatComponents.h"

#include <algorithm>
#include <utility>

#include "battle/units/ModelHelper.h"
#include "config/CombatBuff.h"
#include "config/CombatSkill.h"
#include "core/EnumHelper.h"
#include "core/ThrowHelper.h"
#include "net/messages/hero.pb.h"
#include "replay/ClassPoolHelper.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"

namespace replay {

core::ClassPool& ClassPoolHelper::Pool() {
  // Never destroyed: pooled objects may be given back while the program ends, after the pool
  // registry has gone.
  static core::ClassPool* pool = new core::ClassPool("CombatClassPool", -1);
  return *pool;
}

namespace detail_CombatComponents {

// Parameter objects go back to the sub-pool of their own class; one of a class the pool does not
// know is deleted.
template <class Concrete, class Base>
bool RecycleAs(std::unique_ptr<Base>& params) {
  // On a mismatch params is left as it was, so the caller can try the next class with it.
  auto* concrete = dynamic_cast<Concrete*>(params.get());
  if (!concrete) return false;
  // Ownership is given up before the typed pointer takes it; otherwise two owners would delete the
  // same object.
  params.release();
  ClassPoolHelper::Recycle(std::unique_ptr<Concrete>(concrete));
  return true;
}

void RecycleParams(std::unique_ptr<IBuffParams> params) {
  if (params && !RecycleAs<LinkBuffParams>(params)) params.reset();
}

void RecycleParams(std::unique_ptr<IBulletParams> params) {
  // The classes are tried in turn, and reset is reached only when neither fits. A new parameter
  // class needs its own RecycleAs here to be pooled instead of deleted.
  if (params && !RecycleAs<LinkBulletParams>(params) && !RecycleAs<SwingBulletParams>(params)) params.reset();
}

}  // namespace detail_CombatComponents

using namespace detail_CombatComponents;

// ---- Action ----

void Action::AddAction(std::string name, AniMode aniMode, bool loop, float duration) {
  if (!_actions) _actions = std::make_unique<std::deque<ActionData>>();
  _actions->push_back(ActionData{std::move(name), aniMode, loop, duration});
}

ActionData Action::Next() {
  // With nothing queued, Current keeps the last action even though the returned value is empty.
  if (!_actions || _actions->empty()) return ActionData{};
  Current = std::move(_actions->front());
  _actions->pop_front();
  return Current;
}

// Queued actions are left waiting, and a later Next still returns them.
void Action::SetIdle() { Current = ActionData{battle::AnimDefine::Idle, AniMode::Force, true, 0}; }

void Action::Clear() {
  if (_actions) _actions->clear();
  Current = ActionData{};
  StartTime = 0;
}

// ---- Attribute ----

void Attribute::CopyFrom(const std::vector<pbproto::AttributeInfo>& attributes) {
  // The new attributes replace the old set completely. If a type occurs twice, the later value
  // wins.
  _values.clear();
  for (const pbproto::AttributeInfo& a : attributes) _values[a.Type] = a.Value;
}

double Attribute::GetValue(std::int32_t index) const {
  auto it = _values.find(index);
  return it == _values.end() ? 0.0 : it->second;
}

// ---- Body ----

void Body::ApplyBodyHeight(const std::vector<float>& heights) {
  // A short list leaves the missing part at 0. The order is lower, then upper, the reverse of the
  // overload that takes two floats.
  Lower = heights.size() > 0 ? heights[0] : 0.0f;
  Upper = heights.size() > 1 ? heights[1] : 0.0f;
}

platform::Vector2 Body::GetHitOffset(config::CombatHitPoint point) const {
  switch (point) {
    case config::CombatHitPoint::Center:
      // Offsets are measured from the pivot, which lies Lower above the feet. With Upper 1.5 and
      // Lower 0.5 the centre is at 2 / 2 - 0.5 = 0.5, the head at 1.5 and the foot at -0.5.
      return {0.0f, (Upper + Lower) / 2 - Lower};
    case config::CombatHitPoint::Head:
      return {0.0f, Upper};
    case config::CombatHitPoint::Foot:
      return {0.0f, -Lower};
    default:
      return {0.0f, 0.0f};
  }
}

// ---- Buff ----

Buff::Buff() = default;
Buff::~Buff() = default;

void Buff::Init(std::int32_t ownerUid, std::shared_ptr<const config::CombatBuff> config, BuffProcess* process,
                std::unique_ptr<IBuffParams> params) {
  OwnerUid = ownerUid;
  Config = std::move(config);
  Process = process;
  // Parameters still held from an earlier use go back to the pool before the new ones move in.
  // Value and the effect ids are not set by Init; it relies on Clear for them.
  RecycleParams(std::move(Params));
  Params = std::move(params);
  Count = 1;
  // The row's tags are folded into one mask so that HasTag is a single bit test. Without a row the
  // mask is 0 and HasTag is false for every tag.
  Tag = Config ? core::EnumHelper::Combine<config::CombatBuffTag>(Config->TagList) : config::CombatBuffTag{};
}

void Buff::ClearWorkVFX() {
  ModelHelper::Destroy(WorkVFX);
  // The id is zeroed so that a later call does not destroy the same effect again.
  WorkVFX = 0;
}

void Buff::Clear() {
  Count = 0;
  Value = 0;
  OwnerUid = 0;
  Tag = config::CombatBuffTag{};
  Config = nullptr;
  Process = nullptr;
  RecycleParams(std::move(Params));
  ClearWorkVFX();
  ModelHelper::Destroy(VFX);
  VFX = 0;
}

// ---- BuffContainer ----

const std::vector<BuffData>& BuffContainer::Buffs() const {
  // One shared empty list lets the function return a reference before the first add.
  static const std::vector<BuffData> kEmpty;
  return _buffs ? *_buffs : kEmpty;
}

void BuffContainer::AddBuff(std::int32_t uid, const Buff& buff) {
  if (!_buffs) {
    _buffs = std::make_unique<std::vector<BuffData>>();
    _buffs->reserve(4);
  }
  // Config and count are copied as they stand now; later count changes reach this row only through
  // UpdateCount.
  _buffs->push_back(BuffData{uid, buff.Config, buff.Count});
}

// Finds the first row with the uid, so if a uid was added twice, UpdateCount and RemoveBuff act on
// the earlier row only.
int BuffContainer::IndexOf(std::int32_t uid) const {
  if (!_buffs) return -1;
  for (std::size_t i = 0; i < _buffs->size(); ++i) {
    if ((*_buffs)[i].Uid == uid) return static_cast<int>(i);
  }
  return -1;
}

void BuffContainer::UpdateCount(std::int32_t uid, std::int32_t count) {
  const int i = IndexOf(uid);
  if (i >= 0) (*_buffs)[static_cast<std::size_t>(i)].Count = count;
}

void BuffContainer::RemoveBuff(std::int32_t uid) {
  const int i = IndexOf(uid);
  if (i >= 0) _buffs->erase(_buffs->begin() + i);
}

// ---- Bullet ----

Bullet::Bullet() = default;
Bullet::~Bullet() = default;

void Bullet::Init(std::shared_ptr<const config::CombatBullet> config, BulletProcess* process,
                  std::unique_ptr<IBulletParams> params) {
  Config = std::move(config);
  Process = process;
  RecycleParams(std::move(Params));
  Params = std::move(params);
}

void Bullet::Clear() {
  Config = nullptr;
  Process = nullptr;
  RecycleParams(std::move(Params));
}

// ---- Health ----

void Health::SetValue(double value) { Value = std::min(std::max(value, 0.0), Max); }

// ---- Model ----

void Model::SetRes(const std::string& rawRes, std::uint32_t skinChannel) {
  if (Object) {
    core::ThrowHelper::Throw("model already exists");
    // The object already held is kept; it has to be destroyed before another resource can be set.
    return;
  }
  if (rawRes.empty()) return;
  Object = ModelHelper::Create(rawRes, skinChannel);
}

void Model::Destroy() {
  if (!Object) return;
  // The component lets go of the object first, while the local reference keeps it alive until
  // ModelHelper::Destroy is done.
  std::shared_ptr<battle::IModelObject> object = std::move(Object);
  Object = nullptr;
  ModelHelper::Destroy(object);
}

void Model::SetLayer(const std::string& layerName) { ModelHelper::SetLayer(Object.get(), layerName); }

// ---- Shield ----

double Shield::Update(std::int32_t uid, double value) {
  // Returns how much the total moved. For one buff, 300 gives +300, then 200 gives -100, since a
  // value replaces the old one and is not added to it, and then 0 gives -200. Removing an unknown
  // uid gives 0.
  if (value <= 0) {
    if (!_valueMap) return 0;
    auto it = _valueMap->find(uid);
    if (it == _valueMap->end()) return 0;
    const double old = it->second;
    _valueMap->erase(it);
    return -old;
  }
  if (!_valueMap) _valueMap = std::make_unique<std::map<std::int32_t, double>>();
  // try_emplace does not overwrite an existing entry, so the old value can still be read for the
  // difference.
  auto [it, added] = _valueMap->try_emplace(uid, value);
  if (added) return value;
  const double old = it->second;
  it->second = value;
  return value - old;
}

double Shield::Total() const {
  double total = 0;
  if (_valueMap) {
    for (const auto& [uid, value] : *_valueMap) total += value;
  }
  return total;
}

// ---- SkillData and Skills ----

void SkillData::ClearEffect() {
  ModelHelper::Destroy(VFX);
  ModelHelper::Destroy(FullscreenVFX);
  VFX = 0;
  FullscreenVFX = 0;
}

void SkillData::Clear() {
  Index = 0;
  Config = nullptr;
  Process = nullptr;
  CastMode = SkillCastMode::Cooldown;
  Progress = SkillProgress{};
  Cost = 0;
  StartTime = 0;
  Duration = 0;
  UpdateTime = 0;
  ClearEffect();
}

Skills::Skills() { _list.reserve(3); }

Skills::~Skills() {
  // The handlers capture this container, so they are taken off before it goes. The skills are then
  // deleted with the list, not returned to the pool.
  for (Entry& e : _list) e.data->RemoveOnDirty(e.handler);
}

SkillData* Skills::Get(int index) const {
  // An index out of range gives null, including the -1 that CastIndex holds after Clear.
  return index >= 0 && index < Count() ? _list[static_cast<std::size_t>(index)].data.get() : nullptr;
}

SkillData* Skills::GetBySkillId(std::int32_t skillId) const {
  if (skillId == 0) return nullptr;
  for (const Entry& e : _list) {
    if (e.data->Config && e.data->Config->ID == skillId) return e.data.get();
  }
  return nullptr;
}

void Skills::Add(std::unique_ptr<SkillData> skillData) {
  if (!skillData) return;
  // The handler points back at this container and is kept with the skill, so that Clear and the
  // destructor can remove it.
  const int handler = skillData->AddOnDirty([this](core::IDirtyData&) { OnDataDirty(); });
  // The index is the count before the append, so the first skill gets 0.
  skillData->Index = Count();
  _list.push_back(Entry{std::move(skillData), handler});
}

// Calls the base version on purpose: the override below would mark every skill dirty when only one
// has changed.
void Skills::OnDataDirty() { Component::SetDirty(); }

void Skills::SetDirty() {
  // Marking silently keeps the skills from calling back into OnDataDirty, so the container is
  // marked once by the line after the loop and not once more for each skill.
  for (Entry& e : _list) e.data->SetDirtySilently();
  Component::SetDirty();
}

void Skills::ClearDirty() {
  Component::ClearDirty();
  for (Entry& e : _list) e.data->ClearDirty();
}

void Skills::Clear() {
  CastIndex = -1;
  while (!_list.empty()) {
    Entry e = std::move(_list.back());
    _list.pop_back();
    // The handler is removed before the skill returns to the pool, so its next user's changes
    // cannot reach this container.
    e.data->RemoveOnDirty(e.handler);
    ClassPoolHelper::Recycle(std::move(e.data));
  }
}

// ---- VfxContainer ----

bool VfxContainer::Contains(std::int32_t group) const { return _vfxMap && _vfxMap->count(group) > 0; }

void VfxContainer::Add(std::int32_t group, std::int32_t vfx) {
  if (!_vfxMap) _vfxMap = std::make_unique<std::map<std::int32_t, VfxData>>();
  auto [it, added] = _vfxMap->try_emplace(group, VfxData{vfx, 1});
  // A known group keeps its first object. BuffHelper::AddVfx asks Contains beforehand and so
  // creates no second one.
  if (!added) ++it->second.Count;
}

void VfxContainer::AddCount(std::int32_t group) {
  if (!_vfxMap) return;
  auto it = _vfxMap->find(group);
  if (it != _vfxMap->end()) ++it->second.Count;
}

void VfxContainer::RemoveCount(std::int32_t group) {
  if (!_vfxMap) return;
  auto it = _vfxMap->find(group);
  if (it == _vfxMap->end()) return;
  // Other users remain: a count of 2 drops to 1 and the effect stays, while 1 drops to 0 and goes
  // on to the removal.
  if (--it->second.Count > 0) return;
  // The id is copied out because erase invalidates the iterator.
  const std::int32_t id = it->second.VfxId;
  _vfxMap->erase(it);
  ModelHelper::Destroy(id);
}

std::int32_t VfxContainer::CountOf(std::int32_t group) const {
  if (!_vfxMap) return 0;
  auto it = _vfxMap->find(group);
  return it == _vfxMap->end() ? 0 : it->second.Count;
}

void VfxContainer::Clear() {
  if (!_vfxMap) return;
  // Each group has one object, destroyed once whatever its count.
  for (const auto& [group, data] : *_vfxMap) ModelHelper::Destroy(data.VfxId);
  _vfxMap->clear();
}

}  // namespace replay
