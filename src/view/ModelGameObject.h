// A display object that shows one model: an instance of the model's template
// taken from the shared ModelPrefabPools. It is the holder the template pools
// remember (IObjHandle): they may ask it to give its instance back when too
// many instances of an asset are out, and they release the asset once no
// holder shows it any more.
//
//   view::ModelGameObject hero(pools);
//   hero.Load("Models/Hero");    // loads the template on first use, then reuses it
//   hero.Destroy();              // the instance goes back to its pool
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ModelPrefabPools.h"

namespace view {

class ModelGameObject : public core::IObjHandle<core::GameObjectRef> {
 public:
  explicit ModelGameObject(std::weak_ptr<core::ModelPrefabPools> pools);
  ~ModelGameObject() override;
  ModelGameObject(const ModelGameObject&) = delete;
  ModelGameObject& operator=(const ModelGameObject&) = delete;

  // Shows the model of `rawRes` (an asset address), giving back what was shown
  // before: an instance at once when its pool has a live template, otherwise
  // after loading the template through the asset manager, whose handle the
  // pool then keeps. False, showing nothing, when no instance could be had.
  bool Load(const std::string& rawRes);
  // The shown instance, or null.
  platform::GameObject* GetGameObject() const { return obj_.Get(); }
  const std::string& RawRes() const { return rawRes_; }

  // The destroy step: the instance goes back to its pool and nothing is shown.
  void Destroy();

  // Shows an instance of that raw resource that still exists.
  bool IsAlive(std::string_view rawRes) override;
  // The same as Destroy.
  void RecycleObj() override { Destroy(); }

 private:
  std::weak_ptr<core::ModelPrefabPools> pools_;
  std::string rawRes_;
  core::GameObjectRef obj_;
};

}  // namespace view
