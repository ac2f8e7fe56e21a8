/*
 * Keeps one process-wide lookup pointer in an atomic and sends each part's AccessoryID through it.
 */
#include "net/messages/AccessoryInfoExt.h"

#include <atomic>

#include "net/messages/accessory.pb.h"

namespace pbproto {

namespace detail_AccessoryInfoExt {

const config::Accessory* NoAccessory(std::int32_t) { return nullptr; }

// Holds the default in place of null, so GetAccessoryCfg can call it unchecked.
std::atomic<AccessoryLookup> accessoryLookup{&NoAccessory};

}  // namespace detail_AccessoryInfoExt

void SetAccessoryLookup(AccessoryLookup lookup) {
  namespace d = detail_AccessoryInfoExt;
  d::accessoryLookup.store(lookup ? lookup : &d::NoAccessory, std::memory_order_release);
}

bool AccessoryLookupInstalled() {
  namespace d = detail_AccessoryInfoExt;
  return d::accessoryLookup.load(std::memory_order_acquire) != &d::NoAccessory;
}

// The downcast is valid only while the object is the base of an AccessoryInfo.
const AccessoryInfo& AccessoryInfoExt::Self() const { return static_cast<const AccessoryInfo&>(*this); }

const config::Accessory* AccessoryInfoExt::GetAccessoryCfg() const {
  return detail_AccessoryInfoExt::accessoryLookup.load(std::memory_order_acquire)(Self().AccessoryID);
}

}  // namespace pbproto
