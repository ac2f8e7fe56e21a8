// Component classes registered per package-item address: an object created
// from "ui://Bag/Cell" is made by the creator registered for that address and
// then built from its item as usual.
//
//   platform::UIObjectFactory::SetPackageItemExtension("ui://Bag/Cell",
//       [] { return std::make_shared<BagCell>(); });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/uitk/GObject.h"

namespace platform {

class UIObjectFactory {
 public:
  using Creator = std::function<std::shared_ptr<GComponent>()>;
  static void SetPackageItemExtension(std::string url, Creator creator);
  // The creator of the address, or an empty one.
  static Creator GetPackageItemExtension(std::string_view url);
  // Every registered address with its creator (for package replacement).
  static const std::map<std::string, Creator, std::less<>>& Extensions();
  static void Clear();
};

}  // namespace platform
