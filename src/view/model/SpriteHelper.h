// The frames of frame-sprite units: the sprite configuration asset
// "SpriteConfig" (every unit's actions as frame cells in atlases), the Anim
// table (durations, per-frame intervals, add-on units), fallbacks to the unit's
// idle or run action and to the "default" unit, and the reference-counted
// atlases and action data that keep the frames loaded.
//
//   std::shared_ptr<view::SpriteActionData> data = view::SpriteHelper::GetActionData("soldier01", "attack");
//   co_await view::SpriteHelper::LoadSpriteFrames(data);   // data->frames, data->status
//   view::SpriteHelper::SetupPrefab(instance, *data);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/tasks/Task.h"
#include "view/model/ModelObject.h"

namespace config {
class Anim;
}

namespace view {

struct SpriteSeqFrame {
  std::string sprite;
  std::string atlas;
  std::int32_t index = 0;
};

struct SpriteSeqAction {
  std::string unit;
  std::string action;
  std::vector<SpriteSeqFrame> frameCells;
};

struct SpriteActionGlobalValue {
  std::string action;
  float duraTime = 0.0f;
  bool isLoop = false;
};

// The sprite configuration asset, loaded by the address "SpriteConfig".
class SpriteConfig : public platform::AssetObject {
 public:
  SpriteConfig() : AssetObject("SpriteConfig") {}
  std::string defaultActionName = "idle";
  std::string default2ActionName = "walk";
  std::vector<platform::Color> colors;
  std::vector<SpriteActionGlobalValue> globalValues;
  std::vector<SpriteSeqAction> actions;
};

// A hand-counted reference on something loaded.
class ResHandle {
 public:
  virtual ~ResHandle() = default;
  std::int32_t refCount = 0;
  void AddRef() { ++refCount; }
  virtual void Release() = 0;
};

class SpriteAtlas : public ResHandle, public std::enable_shared_from_this<SpriteAtlas> {
 public:
  explicit SpriteAtlas(std::string address);
  std::int32_t layer = 0;
  std::string atlas;
  bool isLoading = false;
  std::shared_ptr<platform::Material> sharedMaterial;

  // Loads the atlas once (three attempts); the caller checks Succeeded().
  platform::Task<std::shared_ptr<SpriteAtlas>> LoadAtlas(std::shared_ptr<platform::Material> tpltMat);
  // A load ended (loaded, or failed three times).
  bool HasOperation() const { return hasOperation_; }
  bool Succeeded() const { return hasOperation_ && operation_ && operation_->IsValid(); }
  // The sprite of that name in the loaded atlas, or null.
  std::shared_ptr<const platform::Sprite> GetSprite(const std::string& name);
  void Release() override;
  void Unload();
  int LoadRequests() const { return loadRequests_; }

 private:
  void DropHandles();
  std::shared_ptr<platform::AssetHandle> operation_;
  std::map<std::string, std::shared_ptr<platform::AssetHandle>, std::less<>> spriteHandles_;
  bool hasOperation_ = false;
  int loadRequests_ = 0;
};

class SpriteAtlasHelper {
 public:
  // The atlas of that address, made when missing.
  static std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& atlas);
  static void UnloadAll();
};

class SpriteActionData : public ResHandle, public std::enable_shared_from_this<SpriteActionData> {
 public:
  std::string rawUnit;
  std::optional<std::string> rawAction;  // none: the unit's default data
  std::string unit;
  std::optional<std::string> action;
  std::string firstFrameName;
  std::int32_t layerID = 0;
  platform::Ref<platform::GameObject> prefab;
  std::shared_ptr<platform::Material> sharedMat;
  std::vector<std::shared_ptr<const platform::Sprite>> frames;
  std::optional<std::vector<float>> intervals;
  float cfgDuraTime = 0.0f;
  std::vector<std::shared_ptr<ResHandle>> ops;
  LoadStatus status = LoadStatus::None;

  // A reference on an atlas or add-on data, taken once per handle.
  void AddResHandle(const std::shared_ptr<ResHandle>& op);
  void Release() override;
  void Dispose();
  // The data as an asset handle that an instance pool keeps; the pool's
  // disposal of its handles disposes the data. One handle per data while held.
  std::shared_ptr<platform::AssetHandle> PoolHandle();

 private:
  std::weak_ptr<platform::AssetHandle> poolHandle_;
};

struct SpriteData {
  std::vector<SpriteSeqAction> configs;
  std::vector<std::shared_ptr<SpriteActionData>> actionDatas;
};

class SpriteHelper {
 public:
  static std::string Idle;
  static std::string Run;
  static const std::string DEFAULT_RES;
  static bool UseDefaultIfNotFound;
  static std::vector<platform::Color> Colors;

  static platform::Task<> LoadConfig();
  // The template "tpltSpriteObj" and its material; a missing one throws std::runtime_error.
  static void LoadTplt();
  static platform::GameObject* GetSpriteObj(const std::string& name);
  static SpriteData& GetSpriteData(const std::string& unit);
  static bool Contain(const std::string& unit);
  static bool Contain(const std::string& unit, const std::string& action);
  static bool CanFallbackUnit();
  static const SpriteSeqAction* GetActionConfig(const std::string& unit, const std::string& action);
  // Never null.
  static std::shared_ptr<SpriteActionData> GetActionData(const std::string& unit, const std::optional<std::string>& action);
  static const SpriteActionGlobalValue* GetActionGlobalValue(const std::string& action);
  static const config::Anim* GetAnimConfig(const SpriteActionData& data);
  static std::optional<std::string> GetFallbackAction(const std::string& unit, bool pickFirst);
  static LoadStatus Fallback(std::string& unit, std::optional<std::string>& action);
  static platform::Task<> LoadSpriteFrames(std::shared_ptr<SpriteActionData> data);
  static platform::Task<platform::GameObject*> LoadSprite(std::shared_ptr<SpriteActionData> data);
  static void SetupPrefab(platform::GameObject* go, const SpriteActionData& data);
  static void UnloadAll();

  static const std::shared_ptr<platform::Material>& TpltMat();
  // Forgets the configuration, the units and the template (tests start clean).
  static void ResetAll();

 private:
  static platform::Task<> LoadFramesImpl(std::shared_ptr<SpriteActionData> data);
};

}  // namespace view
