// An entity of an entity-component world: an object of a concrete entity class
// with a fixed set of components, made once per object and reused. Entities
// are made by their Context, numbered by its creation index, held by retain
// counts (the context, and every group, collector and index that keeps one)
// and pooled per class: a destroyed entity returns to its pool when the last
// holder lets it go, and the next entity of its class is that object again,
// with its components cleared.
//
//   class Position : public replay::Component { public: float x = 0; void Clear() override { x = 0; } };
//   class UnitEntity : public replay::Entity {
//    public:
//     Position position;
//    protected:
//     std::vector<replay::IComponent*> InitComponents() override { return {&position}; }
//   };
//   UnitEntity* u = context.CreateEntity<UnitEntity>();
//   u->position.x = 3;
//   u->SetDirty();     // active: it joins its groups now
//   u->Destroy();
//
// Misuse (a second Destroy) is logged as an error and ignored, never raised.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/DirtyData.h"
#include "replay/core/AERC.h"
#include "replay/core/Component.h"

namespace replay {

class Context;

// What groups, collectors and indexes need of an entity; the entity interfaces
// of the worlds derive from it (virtually), so a group over such an interface
// reaches the counter and the dirty flag of its members.
class IEntity {
 public:
  virtual ~IEntity() = default;
  virtual bool Alive() const = 0;
  virtual std::uint32_t CreationIndex() const = 0;
  virtual void Destroy() = 0;
  virtual std::string GetName() const = 0;
  virtual int RetainCount() const = 0;
  virtual void Retain(const void* owner) = 0;
  virtual void Release(const void* owner) = 0;
  virtual bool isDirty() const = 0;
  virtual void SetDirty() = 0;
  virtual void Clear() = 0;
};

class Entity : public core::DirtyData, public virtual IEntity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  ~Entity() override = default;

  bool Alive() const final { return _alive; }
  std::uint32_t CreationIndex() const override { return _creationIndex; }
  // Active: marked dirty at least once since it was handed out.
  bool IsActive() const { return _active; }
  // Tells the context, which takes it out of every group and releases its hold;
  // "Entity is already destroyed" when it is not alive.
  void Destroy() override;
  std::string GetName() const override { return {}; }

  int RetainCount() const override { return _aerc ? _aerc->RetainCount() : 0; }
  void Retain(const void* owner) override;
  // At a count of 0 the entity goes back to its context's pool.
  void Release(const void* owner) override;

  bool isDirty() const override { return DirtyData::isDirty(); }
  // Nothing when not alive. Otherwise every component is flagged (silently),
  // the entity is flagged (its own handlers called), and the context is told:
  // the first time, it offers the entity to every group; later, to the matcher
  // groups, which test it again.
  void SetDirty() override;
  // The entity's flag, then each component's.
  void ClearDirty() override;
  // The flag alone, as DirtyData's; the frame end clears it with the components'.
  void SetDirtySilently() override;
  // Clears every component in order; a subclass that keeps fields of its own
  // resets them and calls this.
  void Clear() override;

  std::span<IComponent* const> Components() const { return _components; }

 protected:
  // Makes the entity's components (members of the concrete class) known, in
  // their fixed order; called once per object.
  virtual std::vector<IComponent*> InitComponents() = 0;

 private:
  friend class Context;

  void Initialize(std::unique_ptr<IAERC> aerc);
  void Reuse(std::uint32_t creationIndex);
  void InternalDestroy();
  // Puts the entity on its context's list of those to clear at the frame end, once.
  void NoteDirty();
  // The SetDirty of the component at `index`: an active, alive entity turns
  // dirty and the matcher groups that read the component's class test it
  // again; otherwise only the component keeps its flag.
  void OnComponentDirty(std::size_t index);
  // The frame end's clear: the entity's flag, then the components that turned
  // dirty through the entity since the last one (every component after the
  // entity's own SetDirty). A component marked silently on its own is not the
  // entity's dirt and keeps its flag.
  void ClearDirtyParts();

  std::uint32_t _creationIndex = 0;
  bool _alive = false;
  bool _active = false;
  std::unique_ptr<IAERC> _aerc;
  std::vector<IComponent*> _components;
  // The context's handlers: destroy, change and activation while alive; release
  // from hand-out until the object is pooled again.
  Context* _context = nullptr;
  bool _onDestroy = false;
  bool _onChange = false;
  bool _onActive = false;
  bool _onRelease = false;
  // On the context's list of entities that turned dirty since the last ClearDirty.
  bool _dirtyNoted = false;
  // Bit i: component i turned dirty since the last clear (all bits: every component, and the
  // components past the 64th).
  std::uint64_t _dirtyParts = 0;
  // For each component, the context's matcher groups that read its class (Context::ReadersOf),
  // made under the context's `_readersGeneration` of that number.
  std::vector<std::uint64_t> _readers;
  std::uint32_t _readersGeneration = 0;
};

// Identity of entities; hashes by creation index and orders by it as unsigned.
struct EntityEqualityComparer {
  bool operator()(const IEntity* a, const IEntity* b) const { return a == b; }
  std::size_t operator()(const IEntity* e) const { return e ? e->CreationIndex() : 0; }
  static int Compare(const IEntity* a, const IEntity* b) {
    const std::uint32_t x = a ? a->CreationIndex() : 0, y = b ? b->CreationIndex() : 0;
    return x < y ? -1 : (x > y ? 1 : 0);
  }
};

}  // namespace replay
