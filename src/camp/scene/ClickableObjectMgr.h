// The process-wide registry of objects that take a tap on a 2D map. Scene code hands it the
// world position of a release that did not move the map; the objects are asked highest Order
// first (equal orders in registration order) until one takes the tap.
//
//   camp::ClickableObjectMgr::Register(&border);          // from the component's OnEnable
//   bool taken = camp::ClickableObjectMgr::HandleClick({x, y, 0});
//   camp::ClickableObjectMgr::Unregister(&border);        // from its OnDisable
#pragma once

#include <vector>

#include "platform/engine/Vector.h"

namespace camp {

class IClickableObject {
 public:
  virtual ~IClickableObject() = default;
  virtual int Order() const = 0;
  // True when the object took the tap.
  virtual bool HandleClick(platform::Vector3 worldPos) = 0;
};

class ClickableObjectMgr {
 public:
  // Inserted before the first object of a lower Order; the same object twice is listed twice.
  static void Register(IClickableObject* obj);
  // Removes the first occurrence; nothing when it is not listed.
  static void Unregister(IClickableObject* obj);
  static bool HandleClick(platform::Vector3 worldPos);
  static const std::vector<IClickableObject*>& Objects() { return List(); }

 private:
  static std::vector<IClickableObject*>& List();
};

}  // namespace camp
