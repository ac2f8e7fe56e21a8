/*
 * Prints vectors into fixed stack buffers; snprintf cuts off text that would not fit, as with very
 * large components.
 */
#include "platform/engine/Vector.h"

#include <cstdio>

namespace platform {

std::string Vector2::ToString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
  return buf;
}

std::string Vector3::ToString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
  return buf;
}

}  // namespace platform
