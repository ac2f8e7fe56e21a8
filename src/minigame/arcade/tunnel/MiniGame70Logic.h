// Mini-game 70, the tunnel runner: its settings, its platforms and its rules. The runner stands
// at the origin of a hexagonal tunnel while the platforms, each on one of the six faces
// (`direction` 0 to 5, 0 the floor), slide toward him; at the far end of his platform he jumps,
// and lands on the next one, which the player turns face by face. A landing off the floor falls
// and loses; landing on the last platform of a table level wins; a level without its row plays
// an endless random row of five platforms. No display: the dialog ticks it and listens.
//
//   MiniGame70Logic logic;
//   logic.OnGameComplete.Add([](bool won) { ... });
//   logic.InitLevel(0);   // MiniGame70Level row 1
//   logic.StartGame();
//   logic.Update(dt);     // every frame
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"

namespace minigame::mg70 {

// The game's built-in settings (nothing overrides them).
struct MiniGame70GameConfig {
  static constexpr float PlayerSpeed = 3.0f;
  static constexpr float PlayerFallingSpeed = 15.0f;
  static constexpr float JumpDuration = 0.8f;
  static constexpr float JumpHeight = 3.0f;
  static constexpr platform::Vector3 CameraOffset{0.0f, 3.0f, -3.5f};
  // The centre of the tunnel face of each direction, and its turn about the axis (degrees).
  static constexpr std::array<platform::Vector3, 6> PlatformPositions{
      {{2.8f, -7.7f, 0}, {9.4f, -3.9f, 0}, {9.4f, 3.5f, 0}, {2.8f, 9.0f, 0}, {-3.6f, 3.5f, 0}, {-3.6f, -3.9f, 0}}};
  static constexpr std::array<platform::Vector3, 6> PlatformRotations{
      {{0, 0, 0}, {0, 0, 60}, {0, 0, 120}, {0, 0, 180}, {0, 0, 240}, {0, 0, 300}}};
  static constexpr float PlatformRotationSpeed = 50.0f;
  static constexpr float PlatformDistance = 1.0f;
  static constexpr float PlatformLength = 3.0f;
  static constexpr int PlatformVisibleSize = 4;
  static constexpr float InitialRunwayLength = 6.0f;
  static constexpr float PlatformWidth = 7.0f;
  static constexpr float PlatformThickness = 1.0f;
  static constexpr float RotationStep = 60.0f;
  static constexpr platform::Color PlatformColor{0, 1, 1, 1};
  static constexpr platform::Color NextPlatformColor{1, 0.92156863f, 0.015686275f, 1};
};

// One platform: only `position.z` is used (from the runner to the platform's centre along the
// axis, positive ahead). Shared by the logic's list and the platform views, changed in place.
struct PlatformData {
  platform::Vector3 position;
  std::int32_t direction = 0;
  float rotation = 0;
  float length = 0;
  PlatformData(float z, std::int32_t direction_, float rotation_, float length_)
      : position(0, 0, z), direction(direction_), rotation(rotation_), length(length_) {}
};

using PlatformList = std::vector<std::shared_ptr<PlatformData>>;

class MiniGame70PlatformManager;

class MiniGame70Logic {
 public:
  MiniGame70Logic();

  // Once when the game ends: true for a won level, false for a fall.
  platform::Event<bool> OnGameComplete;
  // After every landing on the floor, the winning one included.
  platform::Event<> OnPlayerLanded;
  // After every turning request, with the requested angle.
  platform::Event<float> OnPlatformRotation;
  // At the end of every tick, with the runner's position (only its height changes).
  platform::Event<platform::Vector3> OnPlayerPositionUpdate;

  // The level's platforms (0-based level; row level + 1), the runner on the runway.
  void InitLevel(std::int32_t level);
  void StartGame() { isGameActive = true; }
  void Update(float deltaTime);
  // Turns the platform being approached by whole faces (-60 left, +60 right).
  void RotatePlatform(float rotationDelta);
  void StartJump();
  void StartFalling();
  // Every subscriber gone, the platforms emptied.
  void Dispose();

  bool IsFalling() const { return isFalling; }
  bool IsJumping() const { return isJumping; }
  float JumpProgress() const { return jumpProgress; }
  bool IsGameActive() const { return isGameActive; }
  bool IsFixedLevel() const { return isFixedLevel; }
  std::int32_t TotalPlatformsInLevel() const { return totalPlatformsInLevel; }
  std::int32_t GetCurrentPlatformIndex() const { return currentPlatformIndex; }
  float FallHeight() const { return fallStartY; }
  // The live list, not a copy.
  PlatformList& GetPlatforms() { return platforms; }
  void SetPlatformManager(MiniGame70PlatformManager* manager) { platformManager = manager; }
  float platformMoveSpeed() const { return MiniGame70GameConfig::PlayerSpeed; }
  float jumpDuration() const { return MiniGame70GameConfig::JumpDuration; }

 private:
  void AppendRandomPlatform();
  void JumpStep(float deltaTime);
  void FallStep(float deltaTime);

  bool isGameActive = false;
  std::int32_t currentLevel = 0;
  bool isJumping = false;
  float jumpProgress = 0;
  std::int32_t currentPlatformIndex = 0;
  bool isFalling = false;
  float fallSpeed;
  float fallStartY = 0;
  bool isFixedLevel = false;
  std::int32_t totalPlatformsInLevel = 0;
  PlatformList platforms;
  MiniGame70PlatformManager* platformManager = nullptr;
};

}  // namespace minigame::mg70
