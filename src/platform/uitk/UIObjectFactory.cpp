/*
 * Keeps one process-wide map from item address to creator; registering an address again replaces
 * its creator, and a lookup hands back a copy.
 */
#include "platform/uitk/UIObjectFactory.h"

namespace platform {

namespace detail_UIObjectFactory {
std::map<std::string, UIObjectFactory::Creator, std::less<>>& Map() {
  static std::map<std::string, UIObjectFactory::Creator, std::less<>> map;
  return map;
}
}  // namespace detail_UIObjectFactory

void UIObjectFactory::SetPackageItemExtension(std::string url, Creator creator) {
  detail_UIObjectFactory::Map().insert_or_assign(std::move(url), std::move(creator));
}

UIObjectFactory::Creator UIObjectFactory::GetPackageItemExtension(std::string_view url) {
  auto& m = detail_UIObjectFactory::Map();
  // The map's transparent comparator lets a string_view be looked up without building a string.
  auto it = m.find(url);
  return it == m.end() ? Creator() : it->second;
}

// The reference is to the live map, so later registrations show through it.
const std::map<std::string, UIObjectFactory::Creator, std::less<>>& UIObjectFactory::Extensions() {
  return detail_UIObjectFactory::Map();
}

void UIObjectFactory::Clear() { detail_UIObjectFactory::Map().clear(); }

}  // namespace platform
