/*
 * Turns the logic's platform list into box nodes in a small 3D scene and draws them as flat
 * polygons. The manager keeps one node per visible list index, places it on its tunnel face, grows
 * it in, turns it and colours it; the renderer then asks for the live nodes and projects two faces
 * of each through the helper. Platform data is shared with the logic, but a node follows it only
 * when UpdatePlatforms runs. Turns advance in the manager's Update, and a node's `destroyed` flag
 * tells other holders to let go of it.
 */
#include "minigame/arcade/tunnel/MiniGame70Platforms.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"

namespace minigame::mg70 {

namespace detail_MiniGame70Platforms {

platform::Vector3 Lerp(platform::Vector3 a, platform::Vector3 b, float t) { return a + (b - a) * t; }

platform::UIColor ToUI(platform::Color c, float shade) { return {c.r * shade, c.g * shade, c.b * shade, c.a}; }

// Grows the node's scale from nothing to `targetScale` over 0.5 s (quadratic ease-out), a step
// each frame while the node lives, then sets it exactly.
platform::Task<> StartScaleAnimation(std::weak_ptr<MiniGame70Node> platform, platform::Vector3 targetScale) {
  const float duration = 0.5f;
  float elapsed = 0;
  while (elapsed < duration) {
    {
      // The lock ends with this block, so the waiting task does not keep the node alive between
      // frames.
      auto node = platform.lock();
      if (!node || node->destroyed) break;
      elapsed += platform::Time::DeltaTime();
      // At 0.25 s u is 0.5 and the scale is 0.75 of the target. The last step can pass 0.5 s,
      // which makes u negative and the scale fall short, so the exact value is set after the loop.
      const float u = 1 - elapsed / duration;
      node->localScale = targetScale * std::clamp(1 - u * u, 0.0f, 1.0f);
    }
    co_await platform::Yield();
  }
  if (auto node = platform.lock(); node && !node->destroyed) node->localScale = targetScale;
}

}  // namespace detail_MiniGame70Platforms

// ---- MiniGame70Helper ----

std::array<platform::Vector3, 8> MiniGame70Helper::GetCubeVertices(const MiniGame70Node& cubeTransform) {
  // Corners 0 to 3 are the near end (local -z) and 4 to 7 the far end, both from bottom left by
  // way of bottom right and top right. DrawPlatform3D picks its faces by these numbers.
  static constexpr float kSigns[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                         {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  const platform::Vector3 position = cubeTransform.WorldPosition();
  std::array<platform::Vector3, 8> corners;
  for (std::size_t i = 0; i < 8; ++i) {
    const platform::Vector3 local(0.5f * kSigns[i][0], 0.5f * kSigns[i][1], 0.5f * kSigns[i][2]);
    // Scaling comes before turning, so width, thickness and length stay on the node's own axes.
    corners[i] = cubeTransform.localRotation * platform::Vector3::Scale(local, cubeTransform.localScale) + position;
  }
  return corners;
}

// A perspective view along +z from an eye at (2.8, -496, -4.5). In a 1000 by 800 area the point
// (4.8, -494, 5.5) has depth 10, so its offsets of 2 become 40 pixels and it lands at (540, 360).
platform::Vector2 MiniGame70Helper::ProjectTo2D(platform::Vector3 worldPos, const platform::GObject& gameArea) {
  const auto& camera = MiniGame70GameConfig::CameraOffset;
  const float cx = gameArea.Width() / 2, cy = gameArea.Height() / 2;
  const float depth = worldPos.z - (camera.z - 1);
  // On or behind the eye plane the factor is fixed at 10, as at depth 0.1, which avoids dividing
  // by zero or mirroring the point.
  const float f = depth > 0 ? 1 / depth : 10;
  const float dx = worldPos.x - (camera.x + 2.8f);
  const float dy = worldPos.y - (camera.y - 499);
  // Screen y grows downward, so height is subtracted.
  return {cx + dx * f * 200, cy - dy * f * 200};
}

// Sums the signed area under the edges, the last point joined to the first. Clockwise is meant
// with y upward: (0,0), (0,1), (1,1), (1,0) sums to 2 and is true. Points on one line sum to 0 and
// give false.
bool MiniGame70Helper::IsClockwise(const std::vector<platform::Vector2>& points) {
  if (points.size() < 3) return false;
  float sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const platform::Vector2 a = points[i], b = points[(i + 1) % points.size()];
    sum += (b.x - a.x) * (a.y + b.y);
  }
  return sum > 0;
}

// Shifts the target by one full turn when that makes the way shorter: 0 to 300 becomes 0 to -60,
// and 300 to 0 becomes 300 to 360. A difference of exactly 180 is left alone.
platform::Vector3 MiniGame70Helper::NormalizeRotationTransition(platform::Vector3 from, platform::Vector3 to) {
  const float d = to.z - from.z;
  if (d > 180) {
    to.z -= 360;
  } else if (d < -180) {
    to.z += 360;
  }
  return to;
}

// ---- MiniGame70PlatformManager ----

void MiniGame70PlatformManager::Initialize() {
  // Nodes take this parent when they are created, so Initialize has to come before the first
  // UpdatePlatforms.
  platformParent = std::make_shared<MiniGame70Node>("MiniGame70_Platforms", nullptr);
  platformParent->localPosition = stagePosition;
}

void MiniGame70PlatformManager::UpdatePlatforms(const PlatformList& platforms) {
  // Copies the pointers, not the platforms: changes of z and direction show through, but platforms
  // added to or dropped from the logic's list need another call.
  allPlatforms = platforms;
  UpdateVisiblePlatforms();
}

void MiniGame70PlatformManager::SetCurrentActiveIndex(std::int32_t index) {
  currentActiveIndex = index;
  UpdatePlatformColors();
}

void MiniGame70PlatformManager::OnPlayerMovedToPlatform(std::int32_t newPlayerIndex) {
  if (newPlayerIndex == currentPlayerIndex) return;
  currentPlayerIndex = newPlayerIndex;
  UpdateVisiblePlatforms();
}

// The angle is not used. The turn itself starts in UpdateExistingPlatforms, once the node's angle
// differs from that of the platform's direction.
void MiniGame70PlatformManager::RotateNextPlatform(float) { UpdatePlatformColors(); }

void MiniGame70PlatformManager::Update(float deltaTime) { UpdateRotationAnimations(deltaTime); }

std::vector<std::shared_ptr<MiniGame70Node>> MiniGame70PlatformManager::GetActivePlatforms() const {
  std::vector<std::shared_ptr<MiniGame70Node>> nodes;
  nodes.reserve(activePlatforms.size());
  for (const auto& [index, node] : activePlatforms)
    if (node && !node->destroyed) nodes.push_back(node);
  return nodes;
}

void MiniGame70PlatformManager::UpdateVisiblePlatforms() {
  if (allPlatforms.empty()) return;
  const auto count = static_cast<std::int32_t>(allPlatforms.size());
  // Four platforms beyond the runner's: index 0 shows 0 to 4. Passed platforms stay, since only
  // indices above this limit or below 0 are removed.
  const std::int32_t last = std::min(count - 1, currentPlayerIndex + MiniGame70GameConfig::PlatformVisibleSize);
  for (auto it = activePlatforms.begin(); it != activePlatforms.end();) {
    if (it->first < 0 || it->first > last) {
      // Flagged before it is let go, so that a growth task still watching the node stops.
      if (it->second) it->second->destroyed = true;
      it = activePlatforms.erase(it);
    } else {
      ++it;
    }
  }
  for (std::int32_t i = 0; i <= last; ++i)
    if (!activePlatforms.count(i)) CreatePlatformAtIndex(i);
  // Runs after the creation loop so that new nodes are placed and coloured in the same pass.
  UpdateExistingPlatforms();
  UpdatePlatformColors();
}

void MiniGame70PlatformManager::CreatePlatformAtIndex(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(allPlatforms.size()) || activePlatforms.count(index)) return;
  const PlatformData& data = *allPlatforms[static_cast<std::size_t>(index)];
  const auto face = static_cast<std::size_t>(((data.direction % 6) + 6) % 6);
  auto node = std::make_shared<MiniGame70Node>("Platform_" + std::to_string(index), platformParent);
  node->hasColor = true;
  node->localPosition = platformPositions[face] + platform::Vector3(0, 0, data.position.z);
  node->localRotation = platform::Quaternion::Euler(platformRotations[face]);
  // Starts at nothing; the task below grows it to full size and holds only a weak pointer to it.
  node->localScale = platform::Vector3::Zero();
  activePlatforms[index] = node;
  detail_MiniGame70Platforms::StartScaleAnimation(
      node, platform::Vector3(MiniGame70GameConfig::PlatformWidth, MiniGame70GameConfig::PlatformThickness, data.length))
      .Forget();
}

void MiniGame70PlatformManager::UpdateExistingPlatforms() {
  const auto count = static_cast<std::int32_t>(allPlatforms.size());
  for (const auto& [index, node] : activePlatforms) {
    if (!node || node->destroyed || index >= count) continue;
    const PlatformData& data = *allPlatforms[static_cast<std::size_t>(index)];
    const auto face = static_cast<std::size_t>(((data.direction % 6) + 6) % 6);
    // The position jumps to the new face at once; only the angle is animated.
    node->localPosition = platformPositions[face] + platform::Vector3(0, 0, data.position.z);
    const platform::Vector3 target = platformRotations[face];
    // A turn still more than a degree off starts again from the angle reached. When this runs
    // every tick, each step therefore covers a share of what is left and the turn slows toward its
    // end.
    if (platform::Vector3::Distance(node->LocalEulerAngles(), target) > 1) StartRotationAnimation(index, target);
  }
}

// Starts a turn or replaces a running one. The three maps share the platform index as key and are
// filled and erased together.
void MiniGame70PlatformManager::StartRotationAnimation(std::int32_t platformIndex, platform::Vector3 targetRotation) {
  auto it = activePlatforms.find(platformIndex);
  if (it == activePlatforms.end() || !it->second || it->second->destroyed) return;
  const platform::Vector3 current = it->second->LocalEulerAngles();
  const float d = targetRotation.z - current.z;
  // Takes the shorter way round: from 0 to 300 the target becomes -60.
  if (d > 180) {
    targetRotation.z -= 360;
  } else if (d < -180) {
    targetRotation.z += 360;
  }
  targetRotations[platformIndex] = targetRotation;
  startRotations[platformIndex] = current;
  animationProgress[platformIndex] = 0;
}

void MiniGame70PlatformManager::UpdateRotationAnimations(float deltaTime) {
  // Erasing inside the loop would invalidate its iterator, so changes are collected and applied
  // afterwards.
  std::vector<std::int32_t> finished;
  std::vector<std::pair<std::int32_t, float>> progressed;
  for (const auto& [index, progress] : animationProgress) {
    auto node = activePlatforms.find(index);
    if (progress >= 1 || node == activePlatforms.end() || !node->second || node->second->destroyed) {
      finished.push_back(index);
      continue;
    }
    const float next = std::clamp(progress + rotationAnimationSpeed * deltaTime, 0.0f, 1.0f);
    auto start = startRotations.find(index);
    const platform::Vector3 from = start != startRotations.end() ? start->second : node->second->LocalEulerAngles();
    node->second->localRotation =
        platform::Quaternion::Euler(detail_MiniGame70Platforms::Lerp(from, targetRotations[index], next));
    progressed.emplace_back(index, next);
    if (next >= 1) finished.push_back(index);
  }
  // Must come before the erasing: operator[] would put a finished entry back into the map.
  for (const auto& [index, progress] : progressed) animationProgress[index] = progress;
  for (const std::int32_t index : finished) {
    animationProgress.erase(index);
    startRotations.erase(index);
    targetRotations.erase(index);
  }
}

void MiniGame70PlatformManager::UpdatePlatformColors() {
  for (const auto& [index, node] : activePlatforms) {
    if (!node || node->destroyed) continue;
    node->color = index == currentActiveIndex ? MiniGame70GameConfig::NextPlatformColor : MiniGame70GameConfig::PlatformColor;
  }
}

void MiniGame70PlatformManager::ClearPlatforms() {
  // Others may still hold these nodes, and the flag is how they learn that the platform is gone.
  for (auto& [index, node] : activePlatforms)
    if (node) node->destroyed = true;
  activePlatforms.clear();
}

void MiniGame70PlatformManager::Dispose() {
  ClearPlatforms();
  allPlatforms.clear();
  targetRotations.clear();
  startRotations.clear();
  animationProgress.clear();
  if (platformParent) platformParent->destroyed = true;
  platformParent.reset();
}

// ---- MiniGame70Renderer ----

MiniGame70Renderer::~MiniGame70Renderer() { ClearPlatformGraphics(); }

// Keeps plain pointers, so both objects must stay valid for as long as Update is called.
void MiniGame70Renderer::Initialize(platform::GComponent* gameArea_, MiniGame70PlatformManager* platformManager_) {
  gameArea = gameArea_;
  platformManager = platformManager_;
}

void MiniGame70Renderer::Update(float) { UpdatePlatformGraphics(); }

void MiniGame70Renderer::ClearPlatformGraphics() {
  for (auto* list : {&platformGraphics, &platformSideGraphics}) {
    for (const auto& shape : *list)
      if (shape && !shape->IsDisposed()) shape->Dispose();
    list->clear();
  }
}

void MiniGame70Renderer::UpdatePlatformGraphics() {
  if (!platformManager || !gameArea) return;
  const auto nodes = platformManager->GetActivePlatforms();
  while (platformGraphics.size() < nodes.size()) {
    auto top = std::make_shared<platform::GGraph>();
    auto side = std::make_shared<platform::GGraph>();
    // The end face is added first, so the inner face lies over it.
    gameArea->AddChild(side);
    gameArea->AddChild(top);
    platformGraphics.push_back(std::move(top));
    platformSideGraphics.push_back(std::move(side));
  }
  // Both lists shrink together, so one index stays valid for both. After the manager's Dispose
  // there are no nodes, and this removes every shape.
  while (platformGraphics.size() > nodes.size()) {
    for (auto* list : {&platformGraphics, &platformSideGraphics}) {
      if (!list->back()->IsDisposed()) list->back()->Dispose();
      list->pop_back();
    }
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) DrawPlatform3D(*platformGraphics[i], *platformSideGraphics[i], *nodes[i]);
}

void MiniGame70Renderer::DrawPlatform3D(platform::GGraph& topGraphic, platform::GGraph& sideGraphic,
                                        const MiniGame70Node& platform) const {
  using detail_MiniGame70Platforms::ToUI;
  const platform::Color color = platform.hasColor ? platform.color : MiniGame70GameConfig::PlatformColor;
  const auto corners = MiniGame70Helper::GetCubeVertices(platform);
  std::array<platform::Vector2, 8> p;
  for (std::size_t i = 0; i < 8; ++i) p[i] = MiniGame70Helper::ProjectTo2D(corners[i], *gameArea);
  auto fill = [](platform::GGraph& shape, std::vector<platform::Vector2> polygon, platform::UIColor c) {
    // Gives every polygon the same winding, whichever way its face is turned on the screen.
    if (MiniGame70Helper::IsClockwise(polygon)) std::reverse(polygon.begin(), polygon.end());
    shape.Clear();
    shape.DrawPolygon(std::move(polygon), c);
  };
  // The near end, darkened to 70 percent: a green of 1 becomes 0.7.
  fill(sideGraphic, {p[0], p[1], p[2], p[3]}, ToUI(color, 0.7f));
  // The local +y side, which the node's turn points into the tunnel; on the ceiling (180 degrees)
  // it faces down.
  fill(topGraphic, {p[7], p[6], p[2], p[3]}, ToUI(color, 1.0f));
}

}  // namespace minigame::mg70
