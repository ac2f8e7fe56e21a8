/*
 * Files command buffers by stage in the order they were added, sharing ownership, so commands
 * recorded later still show up.
 */
#include "platform/engine/Camera.h"

#include <algorithm>

namespace platform {

void Camera::AddCommandBuffer(CameraEvent stage, std::shared_ptr<CommandBuffer> buffer) {
  if (buffer) buffers_[stage].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent stage, const std::shared_ptr<CommandBuffer>& buffer) {
  auto it = buffers_.find(stage);
  if (it == buffers_.end()) return;
  // Removes every entry with this pointer, so a buffer added twice goes in one call.
  std::erase(it->second, buffer);
}

void Camera::RemoveCommandBuffers(CameraEvent stage) { buffers_.erase(stage); }

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent stage) const {
  auto it = buffers_.find(stage);
  // The list is a copy, but its buffers are shared.
  return it == buffers_.end() ? std::vector<std::shared_ptr<CommandBuffer>>{} : it->second;
}

}  // namespace platform
