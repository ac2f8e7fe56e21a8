/*
 * Slides the platforms toward a runner who stays at z 0 and decides when he takes off, lands, wins
 * or falls. InitLevel builds the list, and Update does nothing until StartGame has been called. A
 * tick moves the platforms, may start a jump, advances either the fall or the jump, then reports
 * the height. JumpStep reads `direction` only at landing, so RotatePlatform still counts in
 * mid-jump.
 */
#include "minigame/arcade/tunnel/MiniGame70Logic.h"

#include <cmath>

#include "config/MiniGame70Level.h"
#include "config/MiniGame70LevelTable.h"
#include "core/ServerNumber.h"
#include "minigame/arcade/tunnel/MiniGame70Platforms.h"
#include "minigame/framework/MiniGameRandom.h"

namespace minigame::mg70 {

MiniGame70Logic::MiniGame70Logic() : fallSpeed(MiniGame70GameConfig::PlayerFallingSpeed) {}

void MiniGame70Logic::InitLevel(std::int32_t level) {
  using Config = MiniGame70GameConfig;
  currentLevel = level;
  currentPlatformIndex = 0;
  isJumping = false;
  isFalling = false;
  fallStartY = 0;
  platforms.clear();
  const auto& rows = config::MiniGame70LevelTable::Instance().Get(level + 1);
  const config::MiniGame70Level* row = rows.empty() ? nullptr : rows.front();
  platforms.push_back(std::make_shared<PlatformData>(0.0f, 0, 0.0f, Config::InitialRunwayLength));
  if (!row) {
    for (int i = 0; i < 4; ++i) AppendRandomPlatform();
    isFixedLevel = false;
    return;
  }
  isFixedLevel = true;
  // The runway counts too: Count 3 gives 4, so the win comes on landing at index 3.
  totalPlatformsInLevel = core::ServerNumber::HeldSum(row->Count, 1);
  // The shortest of Count and the two lists decides how many are laid. The total keeps the full
  // Count, so with shorter lists the runner jumps past the last platform and falls.
  for (std::size_t i = 0; static_cast<std::int64_t>(i) < row->Count && i < row->Rotation.size() && i < row->Length.size(); ++i) {
    const PlatformData& last = *platforms.back();
    const float length = row->Length[i];
    // Centre to centre: after the runway (z 0, length 6), a length of 2 gives 0 + 3 + 1 + 1 = 5.
    const float z = last.position.z + last.length / 2 + Config::PlatformDistance + length / 2;
    platforms.push_back(std::make_shared<PlatformData>(z, row->Rotation[i], static_cast<float>(row->Rotation[i]) * 60, length));
  }
}

void MiniGame70Logic::AppendRandomPlatform() {
  using Config = MiniGame70GameConfig;
  const std::int32_t direction = MiniGameRandom::Range(0, 6);
  float z = 0;
  if (!platforms.empty()) z = platforms.back()->position.z + platforms.back()->length + Config::PlatformDistance;
  platforms.push_back(std::make_shared<PlatformData>(z, direction, static_cast<float>(direction) * 60, Config::PlatformLength));
}

void MiniGame70Logic::Update(float deltaTime) {
  if (!isGameActive) return;
  const float step = MiniGame70GameConfig::PlayerSpeed * deltaTime;
  for (const auto& p : platforms) p->position.z -= step;
  if (currentPlatformIndex >= 0 && currentPlatformIndex < static_cast<std::int32_t>(platforms.size())) {
    const PlatformData& current = *platforms[static_cast<std::size_t>(currentPlatformIndex)];
    // The far end has reached the runner. Without the isJumping test, jumpProgress would go back
    // to 0 on every tick of the jump.
    if (current.position.z + current.length / 2 <= 0 && !isJumping) {
      isJumping = true;
      jumpProgress = 0;
    }
  }
  if (isFalling) {
    FallStep(deltaTime);
  } else if (isJumping) {
    JumpStep(deltaTime);
  }
  float h = 0;
  if (isFalling) {
    h = fallStartY;
  } else if (isJumping) {
    h = std::sin(jumpProgress * 3.1415927f) * MiniGame70GameConfig::JumpHeight;
  }
  OnPlayerPositionUpdate.Invoke(platform::Vector3(0, h, 0));
}

void MiniGame70Logic::JumpStep(float deltaTime) {
  jumpProgress += deltaTime / MiniGame70GameConfig::JumpDuration;
  if (jumpProgress < 1) return;
  isJumping = false;
  jumpProgress = 1;
  ++currentPlatformIndex;
  const auto count = static_cast<std::int32_t>(platforms.size());
  // The count test comes first, so a jump past the last platform does not read beyond the list.
  if (currentPlatformIndex >= count || platforms[static_cast<std::size_t>(currentPlatformIndex)]->direction != 0) {
    isFalling = true;
    fallStartY = 0;
    return;
  }
  OnPlayerLanded.Invoke();
  if (isFixedLevel) {
    if (currentPlatformIndex >= totalPlatformsInLevel - 1) {
      OnGameComplete.Invoke(true);
      return;
    }
  } else if (platforms.size() >= 5) {
    // Dropping the front entry moves the others down one, so the index steps back to stay on the
    // platform just landed on.
    platforms.erase(platforms.begin());
    --currentPlatformIndex;
    AppendRandomPlatform();
  }
  if (currentPlatformIndex + 1 < static_cast<std::int32_t>(platforms.size()) && platformManager) {
    platformManager->currentActiveIndex = currentPlatformIndex + 1;
    platformManager->UpdatePlatformColors();
  }
}

void MiniGame70Logic::FallStep(float deltaTime) {
  // fallStartY holds the current height, not a starting one; at 15 units a second the fall ends
  // after about 0.67 s.
  fallStartY -= fallSpeed * deltaTime;
  if (fallStartY >= -10) return;
  isFalling = false;
  OnGameComplete.Invoke(false);
}

void MiniGame70Logic::RotatePlatform(float rotationDelta) {
  const std::size_t k = static_cast<std::size_t>(currentPlatformIndex + 1);
  if (currentPlatformIndex + 1 >= 0 && k < platforms.size()) {
    // The cast cuts toward zero: 59 gives no turn, -119 gives one to the left.
    const auto s = static_cast<std::int32_t>(rotationDelta / 60);
    PlatformData& p = *platforms[k];
    // The remainder can be negative in C++: direction 0 with s -1 gives -1, and adding 6 makes it
    // face 5.
    p.direction = ((p.direction + s) % 6 + 6) % 6;
  }
  OnPlatformRotation.Invoke(rotationDelta);
}

void MiniGame70Logic::StartJump() {
  if (isJumping) return;
  isJumping = true;
  jumpProgress = 0;
}

void MiniGame70Logic::StartFalling() {
  isFalling = true;
  fallStartY = 0;
}

void MiniGame70Logic::Dispose() {
  OnGameComplete.Clear();
  OnPlayerLanded.Clear();
  OnPlatformRotation.Clear();
  OnPlayerPositionUpdate.Clear();
  platforms.clear();
}

}  // namespace minigame::mg70
