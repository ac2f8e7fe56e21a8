// Floating HUD numbers (damage, heal, criticals, misses): each number is laid
// out from atlas sprites in one of the styles of a style table (`HudFloatSetting`),
// rises or drifts, scales and fades, and vanishes; all numbers are drawn
// batched by atlas through one command buffer on the renderer's camera.
//
//   auto* hud = go.AddComponent<view::HudNumberRenderer>();
//   hud->_settingLocation = "Hud/FloatSetting";  hud->SetCamera(camera);
//   hud->AddHudNumber(pos, /*type*/ 0, /*headType*/ -1, -1234, 0, -1, 0);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ManualLinkedList.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/CommandBuffer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"
#include "view/hud/HUDMesh.h"

namespace platform {
class AssetHandle;
}

namespace view {

enum class HUDAlignType : std::int32_t { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
enum class MoveType : std::int32_t { None = 0, RandomUp = 1, Fixed = 2 };

// A curve over seconds: straight lines between its keys, flat before the
// first key and after the last; 0 without keys.
struct HudCurve {
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
  static HudCurve Constant(float v) { return HudCurve{{{0.0f, v}}}; }
  static HudCurve Linear(float t0, float v0, float t1, float v1) { return HudCurve{{{t0, v0}, {t1, v1}}}; }
};

struct AnimSetting {
  float duration = 1.0f;
  HudCurve alphaCurve = HudCurve::Constant(1.0f);
  HudCurve scaleCurve = HudCurve::Constant(1.0f);
  MoveType moveType = MoveType::None;
  platform::Vector2 fixedOffset;
  std::int32_t minDistance = 0;
  std::int32_t maxDistance = 0;
  HudCurve moveCurve = HudCurve::Constant(0.0f);
};

struct HudFloatSettingCell {
  std::int32_t spriteGap = 0;
  HUDAlignType alignType = HUDAlignType::AlignLeft;
  float scale = 1.0f;
  platform::Color color = platform::Color::White();
  AnimSetting animSetting;
  std::vector<std::int32_t> headIdList;
  std::int32_t minusId = 0;
  std::int32_t plusId = 0;
  std::vector<std::int32_t> numberIdList;
  std::int32_t dotId = 0;
  std::vector<std::int32_t> unitId;
};

// The style table, a data asset; the index of a cell is the style index.
class HudFloatSetting : public platform::AssetObject {
 public:
  explicit HudFloatSetting(std::string name) : AssetObject(std::move(name)) {}
  std::vector<std::shared_ptr<HudFloatSettingCell>> cells;
};

class HUDNumberEntry : public core::INode<HUDNumberEntry> {
 public:
  platform::Ref<platform::GameObject> tf;
  std::int32_t type = 0;
  platform::Vector3 CamInitPos;
  platform::Vector3 pos;
  platform::Vector2 initOffset;
  platform::Vector2 move;
  float aniScale = 1.0f;
  float scale = 1.0f;
  float alpha = 1.0f;
  BetterList<HUDVertex*> MaSprite;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t spriteGap = 0;
  float startTime = 0.0f;
  bool stop = false;
  std::int32_t layer = 0;

  void Reset();
  // Erases every sprite from its mesh and gives it back to the pool.
  void ReleaseVertex();
  // Follows the target; true when the anchor moved (or the camera has moved since the number appeared).
  bool UpdateScreenPos(const platform::Camera* renderCamera);
  void PushSprite(float y, std::int32_t nSpriteID, platform::Color color);
  void MoveAll(float fMoveX);
  void MakeLeft();
  void MakeCenter();
  void MakeRight();
};

class HudNumberRenderer : public platform::Component {
 public:
  // The address of the style table the battle scene's renderer reads (its `_settingLocation`).
  static constexpr const char* kStyleTableAddress = "Hud/FloatSetting";
  // A scene's renderer on a new object of that name, reading the style table, when the asset
  // packages hold that table; null without it (the scene then shows no numbers).
  static HudNumberRenderer* CreateWhereStyled(const std::string& objectName);

  HudNumberRenderer();
  ~HudNumberRenderer() override;

  // Set on the scene object.
  platform::Ref<platform::Camera> _renderCamera;
  std::string _settingLocation;

  void AddHudNumber(platform::Vector3 pos, int type, int headType, std::int32_t number, std::int32_t decimals, int unitType,
                    int factor);
  void AddHudNumber(platform::GameObject* tf, platform::Vector3 pos, int type, int headType, std::int32_t number,
                    std::int32_t decimals, int unitType, int factor);
  void AddHudNumber(platform::GameObject* tf, int type, int headType, std::int32_t number, std::int32_t decimals, int unitType,
                    int factor);

  int Trim(int type, int maxCount);
  int GetCount(int type) const;
  int GetCount() const;
  void SetCamera(platform::Camera* c);

  platform::Task<> InitSetting(std::string location);
  void ReleaseSetting();
  void ReleaseHudNumber(HUDNumberEntry* node);
  HUDNumberEntry* AcquireHudNumber(int type);
  void PlayAnimation(HUDNumberEntry* pNode, bool bFirst);
  void AnalysisNumber(int offset, const HudFloatSettingCell& settingCell, HUDNumberEntry* pNode, std::int32_t value,
                      platform::Color color, int factor);
  void OnPush(HUDNumberEntry* pNode);
  void FillMeshRender();
  void CleanAllMeshRender();
  void ReleaseCommandBuffer();

  // Inspection and set-up for callers and tests.
  bool SettingLoaded() const { return _setting != nullptr; }
  const std::shared_ptr<platform::CommandBuffer>& CommandBuffer() const { return _cmdBuffer; }
  bool CommandBufferAttached() const { return _addCommandBuffer; }
  const HUDRender& MeshRender() const { return *_meshRender; }
  const core::ManualLinkedList<HUDNumberEntry>* LiveList(int type) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const HudFloatSettingCell* Cell(int type) const;
  bool CameraAlive() const { return _renderCamera.Get() != nullptr; }

  // Every entry ever made; the lists below link them (declared first, so they outlive the lists).
  std::vector<std::unique_ptr<HUDNumberEntry>> entries_;
  std::vector<std::unique_ptr<core::ManualLinkedList<HUDNumberEntry>>> _validList;
  core::ManualLinkedList<HUDNumberEntry> _invalidList;
  std::shared_ptr<platform::AssetHandle> _settingHandle;
  std::shared_ptr<const HudFloatSetting> _setting;
  std::array<std::int32_t, 32> _tempNumb{};
  bool _meshDirty = false;
  bool _addCommandBuffer = false;
  std::unique_ptr<HUDRender> _meshRender;
  std::shared_ptr<platform::CommandBuffer> _cmdBuffer;
  platform::Task<> settingLoad_;
};

}  // namespace view
