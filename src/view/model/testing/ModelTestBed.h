// A scene for display-object tests: a test player, a model object manager on
// its own object, the sprite template "tpltSpriteObj", and helpers that
// register sprite units, atlases, Anim rows, object templates and skeletons.
//
//   view::ModelTestBed bed;
//   bed.AddAtlas("atlas_units", {"s_idle_0", "s_idle_1"});
//   bed.AddUnitAction("soldier", "idle", "atlas_units", {"s_idle_0", "s_idle_1"});
//   bed.InstallSpriteConfig();
//   auto obj = bed.Manager().Create(view::ModelResHelper::ParseRes("soldier"), view::InitFlag::None);
//   bed.Step(3);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/skeleton/SkeletonData.h"
#include "view/model/ModelObjectManager.h"
#include "view/model/SpriteHelper.h"

namespace view {

class ModelTestBed {
 public:
  ModelTestBed();
  ~ModelTestBed();

  platform::TestPlayer& Player() { return player_; }
  ModelObjectManager& Manager() { return *manager_; }
  platform::GameObject* ManagerObject() const { return managerObject_; }
  // Runs frames of `delta` seconds.
  void Step(int frames = 1, float delta = 0.1f);

  void AddAtlas(const std::string& address, std::vector<std::string> sprites);
  // One action of a unit: cells numbered from firstIndex, one per sprite.
  void AddUnitAction(const std::string& unit, const std::string& action, const std::string& atlas,
                     const std::vector<std::string>& sprites, int firstIndex = 0);
  SpriteConfig& Config() { return *config_; }
  void InstallSpriteConfig();
  // Anim rows: "Unit,Action,DuraTime,KeyIntervals,AddAni" lines.
  void LoadAnimRows(const std::string& rows);

  // A template with one legacy clip per state name (each `length` seconds).
  void AddClipTemplate(const std::string& address, const std::vector<std::string>& states, float length = 1.0f,
                       std::string defaultClip = {});
  // A template whose root carries a skeleton of these animations.
  void AddSkeletonTemplate(const std::string& address, std::shared_ptr<const platform::SkeletonData> data);

 private:
  platform::TestPlayer player_;
  platform::GameObject* managerObject_ = nullptr;
  ModelObjectManager* manager_ = nullptr;
  std::shared_ptr<SpriteConfig> config_ = std::make_shared<SpriteConfig>();
  std::shared_ptr<platform::Texture> texture_ = std::make_shared<platform::Texture>("atlas", 256, 256);
};

}  // namespace view
