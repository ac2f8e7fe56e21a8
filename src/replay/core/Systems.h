// The logic of a world lives in systems, each taking part in any of four
// phases. Systems is the ordered container a host drives phase by phase; a
// Feature is a Systems added to another container, so a world builds its list
// as one feature. Every phase runs its systems in the order they were added
// (shutdown too); a system added twice runs twice, and one added during a
// pass runs in that pass. The host: Initialize once; each frame Update, then
// Cleanup and the context's ClearDirty; Shutdown when the world is taken down.
//
//   replay::Feature feature;
//   feature.Add(std::make_shared<MoveSystem>(context)).Add(std::make_shared<DrawSystem>(context));
//   feature.Initialize();
//   feature.Update(dt); feature.Cleanup(dt); context.ClearDirty();
#pragma once

#include <memory>
#include <vector>

namespace replay {

class ISystem {
 public:
  virtual ~ISystem() = default;
};
class IInitializeSystem : public virtual ISystem {
 public:
  virtual void Initialize() = 0;
};
class IUpdateSystem : public virtual ISystem {
 public:
  virtual void Update(float deltaTime) = 0;
};
class ICleanupSystem : public virtual ISystem {
 public:
  virtual void Cleanup(float deltaTime) = 0;
};
class IShutdownSystem : public virtual ISystem {
 public:
  virtual void Shutdown() = 0;
};

class Systems : public IInitializeSystem, public IUpdateSystem, public ICleanupSystem, public IShutdownSystem {
 public:
  // Files the system in the list of every phase it has; the container keeps it alive.
  virtual Systems& Add(std::shared_ptr<ISystem> system);

  void Initialize() override;
  void Update(float deltaTime) override;
  void Cleanup(float deltaTime) override;
  void Shutdown() override;

 private:
  std::vector<std::shared_ptr<ISystem>> _owned;
  std::vector<IInitializeSystem*> _initializeSystems;
  std::vector<IShutdownSystem*> _shutdownSystems;
  std::vector<IUpdateSystem*> _updateSystems;
  std::vector<ICleanupSystem*> _cleanupSystems;
};

class Feature : public Systems {};

}  // namespace replay
