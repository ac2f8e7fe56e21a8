// The battle's display factory on top of the view layer: resource strings go
// to the scene's model-object manager (view::ModelObjectManager, asked at each
// call, so a battle scene loaded later is found), and the objects it makes are
// moved and animated through battle::IUnitModelView. Without a live manager
// nothing is made, as in a headless battle.
//
//   services.display = std::make_shared<battle::ViewModelFactory>();
//   auto obj = world.Display()->Create("sp:npc_slime", 0);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "battle/core/BattleDisplay.h"

namespace view {
class IModelObject;
}

namespace battle {

class ViewModelFactory final : public IModelObjectFactory, public std::enable_shared_from_this<ViewModelFactory> {
 public:
  // `skinChannel`: the skin channel Create rewrites every resource through (the
  // real-time battle's heroes share channel 1; 0 rewrites nothing).
  explicit ViewModelFactory(std::uint32_t skinChannel = 0) : skinChannel_(skinChannel) {}
  std::shared_ptr<IModelObject> Create(std::string_view res, std::int32_t flag) override;
  std::shared_ptr<IModelObject> CreateInChannel(std::string_view res, std::int32_t flag, std::uint32_t skinChannel) override;
  void Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) override;
  std::shared_ptr<IModelObject> GetOneShotObject(std::int32_t id) override;
  void SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float seconds) override;
  void SetTimeScale(float timeScale) override;
  void SetPoolCapacity(std::string_view rawRes, std::int32_t capacity) override;

  // The battle's model-pool capacity: every template pool of the live model
  // manager keeps up to `capacity` idle objects. False without a live manager.
  static bool EnableModelCapacity(std::int32_t capacity);

  // The view's object behind a battle one made here; none once it was given back.
  static std::shared_ptr<view::IModelObject> Inner(const IModelObject* obj);
  std::uint32_t SkinChannel() const { return skinChannel_; }
  // Objects made and not given back (one-shots the manager ended may still count).
  std::size_t LiveCount() const { return live_.size(); }

 private:
  // By the view object's address: ids restart with each manager.
  std::map<const view::IModelObject*, std::weak_ptr<IModelObject>> live_;
  // The handles of the manager's one-shot effects, held until the manager ends them: a caller
  // keeps only the id of such an effect (a unit's hit effect) and asks for it again by that id.
  std::map<const view::IModelObject*, std::shared_ptr<IModelObject>> oneShots_;
  int createsSinceSweep_ = 0;
  std::uint32_t skinChannel_ = 0;
};

}  // namespace battle
