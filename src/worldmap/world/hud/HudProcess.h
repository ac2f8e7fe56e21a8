// The HUD processes: one stateless object per process class per world (from
// the world's ProcessFactory) decides which widgets an entity of its kind
// shows in which slot at which detail level, and keeps them current. The HUD
// system runs Init on the first frame it sees an entity and Update on every
// later one. "The model is visible" means level <= Model.DisplayLevel; an
// icon stands in for a model that is not drawn.
//
//   entity->Hud().Process = world.Processes().Get<worldmap::CastleHudProcess>();
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "worldmap/world/SlgComponents.h"
#include "worldmap/world/SlgEntities.h"

namespace worldmap {

class IHud;
class ISlgWorld;
class SlgData;
class SlgHudRoot;
class HudPart;

class IProcess {
 public:
  virtual ~IProcess() = default;
  virtual void SetWorld(ISlgWorld* world) = 0;
};

class ProcessBase : public IProcess {
 public:
  void SetWorld(ISlgWorld* world) override { World = world; }
  ISlgWorld* World = nullptr;
};

// One instance per process class, made on first request, kept for the world's life.
class ProcessFactory {
 public:
  explicit ProcessFactory(ISlgWorld* world) : _world(world) {}
  template <class T>
  T* Get() {
    auto it = _lookup.find(std::type_index(typeid(T)));
    if (it == _lookup.end()) {
      auto made = std::make_unique<T>();
      made->SetWorld(_world);
      it = _lookup.emplace(std::type_index(typeid(T)), std::move(made)).first;
    }
    return dynamic_cast<T*>(it->second.get());
  }

 private:
  ISlgWorld* _world;
  std::unordered_map<std::type_index, std::unique_ptr<IProcess>> _lookup;
};

class HudProcess : public ProcessBase {
 public:
  HudProcess();
  SlgData* Slg = nullptr;

  virtual void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) = 0;
  virtual void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) = 0;
  virtual bool IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level);
  virtual std::shared_ptr<HudPart> CreateIcon(SlgHudRoot* root, IHud& entity);
  virtual void UpdateLabelPos(IHud& entity, HudPart& label, EnumAoiDetailLevel level);
  virtual bool IsDisplayLabel(EnumAoiDetailLevel) { return false; }
  virtual std::shared_ptr<HudPart> CreateLabel(SlgHudRoot*, IHud&) { return nullptr; }
  virtual float GetLabelPivot(bool iconMode) { return iconMode ? 0.0f : 0.5f; }
  void UpdateScale(IHud& entity, float scale);
  void Release(IHud& entity);

 protected:
  static EnumAoiDetailLevel Level(ISlgWorld& world);
  static bool LevelDirty(ISlgWorld& world);
  // Puts a pooled widget in the slot (the Hud component holds it raw; the pool keeps it alive).
  static void Put(IHud& entity, const std::shared_ptr<HudPart>& part, HudPartIndex slot);
};

class IconHudProcess : public HudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  bool IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level) override;
  std::shared_ptr<HudPart> CreateIcon(SlgHudRoot* root, IHud& entity) override;

 protected:
  void UpdateIcon(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level);
  void RemoveIcon(IHud& entity) { entity.Hud().RemovePart(HudPartIndex::Icon); }
};

class MovableUnitProcess : public IconHudProcess {
 public:
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  bool IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level) override;

 protected:
  static void SetFacing(HudPart& icon, int facing);
};

class CoachUnitHudProcess : public MovableUnitProcess {
 public:
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;

 protected:
  void CreateOrUpdateTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity);
  void CreateUpdateOptions(SlgHudRoot* root, IHud& entity);
};

class UnitHudProcess : public IconHudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void UpdateLabelPos(IHud& entity, HudPart& label, EnumAoiDetailLevel level) override;

 protected:
  void UpdateLabel(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level);
};

// Castles: the overview label as the icon from Overview on, the name label
// below it, and the state title at the closest zoom while the castle is locked,
// fought over, held for a while or repaired.
class CastleHudProcess : public UnitHudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  bool IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level) override;
  std::shared_ptr<HudPart> CreateIcon(SlgHudRoot* root, IHud& entity) override;
  bool IsDisplayLabel(EnumAoiDetailLevel level) override;
  std::shared_ptr<HudPart> CreateLabel(SlgHudRoot* root, IHud& entity) override;

 protected:
  void UpdateTitle(ISlgWorld& world, SlgHudRoot* root, EnumAoiDetailLevel level, IHud& entity);
  static bool IsDisplayTitle(EnumAoiDetailLevel level, const class SlgCastleModel* model);
};

class ScoutUnitHudProcess : public MovableUnitProcess {};

// Area units: the label down to LowDetail, the icon while the model is hidden, down to LowDetail.
class AoiUnitHudProcess : public UnitHudProcess {
 public:
  bool IsDisplayLabel(EnumAoiDetailLevel level) override;
  bool IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level) override;
};

class NpcUnitHudProcess : public AoiUnitHudProcess {
 public:
  std::shared_ptr<HudPart> CreateLabel(SlgHudRoot* root, IHud& entity) override;
};

class ResUnitHudProcess : public NpcUnitHudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;

 protected:
  void UpdateCollecting(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level);
  void UpdateProtecting(IHud& entity);
};

class MonsterUnitHudProcess : public NpcUnitHudProcess {};

class PlayerUnitHudProcess : public AoiUnitHudProcess {
 public:
  void UpdateLabelPos(IHud& entity, HudPart& label, EnumAoiDetailLevel level) override;
};

class CampUnitHudProcess : public PlayerUnitHudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  std::shared_ptr<HudPart> CreateLabel(SlgHudRoot* root, IHud& entity) override;

 protected:
  void UpdateInvincibleTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity);
  bool IsDisplayInvincibleTitle(ISlgWorld& world, IHud& entity, std::int64_t now);
};

class TempCampUnitHudProcess : public PlayerUnitHudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  std::shared_ptr<HudPart> CreateLabel(SlgHudRoot* root, IHud& entity) override;
};

class StrongholdUnitHudProcess : public PlayerUnitHudProcess {
 public:
  std::shared_ptr<HudPart> CreateLabel(SlgHudRoot* root, IHud& entity) override;
  float GetLabelPivot(bool iconMode) override { return iconMode ? 0.0f : 0.1f; }
};

// The player's own camps on the overview: an icon at every level, never a label.
class OwnerCampUnitHudProcess : public UnitHudProcess {
 public:
  bool IsDisplayIcon(IHud&, EnumAoiDetailLevel) override { return true; }
  bool IsDisplayLabel(EnumAoiDetailLevel) override { return false; }
  std::shared_ptr<HudPart> CreateLabel(SlgHudRoot*, IHud&) override { return nullptr; }
};

// Map marks: icon and text at the closest zoom only.
class MarkHudProcess : public HudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;

 protected:
  void UpdateIcon(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level);
  void UpdateLabel(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level);

 private:
  // The mark's part in `slot`: dropped beyond the full detail or without a mark, else assigned
  // the mark, made by `make` from the root at the mark's icon position when missing.
  template <class Part>
  void UpdatePart(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level, HudPartIndex slot,
                  std::shared_ptr<Part> (*make)(SlgHudRoot& root));
};

// Fights on the map: the fight's title while the model is shown, and the
// turns, each side's hit played once the show's own time (which runs only
// while the model is in) reaches it, with the other side's attack animation.
class CombatShowHudProcess : public HudProcess {
 public:
  void Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;
  void Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) override;

  // The two animation children of the show's model.
  static constexpr const char* AttackerNode = "slgcombatshow_a";
  static constexpr const char* DefenderNode = "slgcombatshow_b";
  void UpdateTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity);
  void UpdateCombat(IHud& entity);
};

}  // namespace worldmap
