// The tunnel runner's look: one plain node (position, rotation, scale, colour) per visible
// platform under a stage node, kept in step with the rules' list by the platform manager, and
// drawn by the renderer as two flat polygons per platform (the inner face in the platform's
// colour over its near end face in a darker shade), each corner projected by a fixed pinhole
// projection into the playfield. New platforms grow in over 0.5 s; turned ones turn within a
// few frames.
//
//   MiniGame70PlatformManager manager;
//   manager.Initialize();
//   manager.UpdatePlatforms(logic.GetPlatforms());   // at the start and after every frame
//   MiniGame70Renderer renderer;
//   renderer.Initialize(gameArea, &manager);
//   renderer.Update(dt);                              // projects and fills every frame
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/tunnel/MiniGame70Logic.h"
#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace platform {
class GComponent;
class GGraph;
class GObject;
}  // namespace platform

namespace minigame::mg70 {

// A transform node: local position, rotation and scale under its parent, and a colour.
struct MiniGame70Node {
  std::string name;
  platform::Vector3 localPosition;
  platform::Quaternion localRotation = platform::Quaternion::Identity();
  platform::Vector3 localScale = platform::Vector3::One();
  platform::Color color = MiniGame70GameConfig::PlatformColor;
  bool hasColor = false;
  std::shared_ptr<const MiniGame70Node> parent;
  bool destroyed = false;
  MiniGame70Node(std::string name_, std::shared_ptr<const MiniGame70Node> parent_)
      : name(std::move(name_)), parent(std::move(parent_)) {}
  // The local Euler angles as the engine reports them (each 0 to 360).
  platform::Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  platform::Vector3 WorldPosition() const { return parent ? parent->WorldPosition() + localPosition : localPosition; }
};

class MiniGame70Helper {
 public:
  // The eight corners of the node's unit box, scaled, turned and placed in the world: 0 to 3
  // the near end face (local z -0.5), 3, 2, 6, 7 the inner face (local y +0.5).
  static std::array<platform::Vector3, 8> GetCubeVertices(const MiniGame70Node& cubeTransform);
  // The point in the playfield's pixels (200 a unit at depth 1; points at or behind the eye
  // plane are scaled as at depth 0.1).
  static platform::Vector2 ProjectTo2D(platform::Vector3 worldPos, const platform::GObject& gameArea);
  static bool IsClockwise(const std::vector<platform::Vector2>& points);
  // `to` with its z brought within 180 degrees of from.z.
  static platform::Vector3 NormalizeRotationTransition(platform::Vector3 from, platform::Vector3 to);
};

class MiniGame70PlatformManager {
 public:
  void Initialize();
  void UpdatePlatforms(const PlatformList& platforms);
  void SetCurrentActiveIndex(std::int32_t index);
  void OnPlayerMovedToPlatform(std::int32_t newPlayerIndex);
  // Recolours only: the turn shows through the next refit.
  void RotateNextPlatform(float rotationDelta);
  void Update(float deltaTime);
  // The live nodes, in ascending index.
  std::vector<std::shared_ptr<MiniGame70Node>> GetActivePlatforms() const;
  std::int32_t GetNextPlatformIndex() const { return currentActiveIndex + 1; }
  platform::Vector3 NormalizeRotationTransition(platform::Vector3 from, platform::Vector3 to) const {
    return MiniGame70Helper::NormalizeRotationTransition(from, to);
  }
  void UpdatePlatformColors();
  void ClearPlatforms();
  void Dispose();

  const MiniGame70Node* PlatformParent() const { return platformParent.get(); }
  std::int32_t CurrentPlayerIndex() const { return currentPlayerIndex; }
  bool IsTurning(std::int32_t index) const { return animationProgress.count(index) > 0; }

  // The highlighted platform, the one the buttons turn (the rules set it too).
  std::int32_t currentActiveIndex = 0;

 private:
  void UpdateVisiblePlatforms();
  void CreatePlatformAtIndex(std::int32_t index);
  void UpdateExistingPlatforms();
  void StartRotationAnimation(std::int32_t platformIndex, platform::Vector3 targetRotation);
  void UpdateRotationAnimations(float deltaTime);

  std::shared_ptr<MiniGame70Node> platformParent;
  platform::Vector3 stagePosition{0, -500, 0};
  PlatformList allPlatforms;
  std::map<std::int32_t, std::shared_ptr<MiniGame70Node>> activePlatforms;
  std::int32_t currentPlayerIndex = 0;
  std::map<std::int32_t, platform::Vector3> targetRotations;
  std::map<std::int32_t, platform::Vector3> startRotations;
  std::map<std::int32_t, float> animationProgress;
  float rotationAnimationSpeed = MiniGame70GameConfig::PlatformRotationSpeed;
  std::array<platform::Vector3, 6> platformPositions = MiniGame70GameConfig::PlatformPositions;
  std::array<platform::Vector3, 6> platformRotations = MiniGame70GameConfig::PlatformRotations;
};

class MiniGame70Renderer {
 public:
  ~MiniGame70Renderer();
  void Initialize(platform::GComponent* gameArea, MiniGame70PlatformManager* platformManager);
  void Update(float deltaTime);
  void ClearPlatformGraphics();
  void Dispose() { ClearPlatformGraphics(); }
  // Inner faces and near end faces, one pair per drawn node.
  const std::vector<std::shared_ptr<platform::GGraph>>& PlatformGraphics() const { return platformGraphics; }
  const std::vector<std::shared_ptr<platform::GGraph>>& PlatformSideGraphics() const { return platformSideGraphics; }

 private:
  void UpdatePlatformGraphics();
  void DrawPlatform3D(platform::GGraph& topGraphic, platform::GGraph& sideGraphic, const MiniGame70Node& platform) const;

  platform::GComponent* gameArea = nullptr;
  MiniGame70PlatformManager* platformManager = nullptr;
  std::vector<std::shared_ptr<platform::GGraph>> platformGraphics;
  std::vector<std::shared_ptr<platform::GGraph>> platformSideGraphics;
};

}  // namespace minigame::mg70
