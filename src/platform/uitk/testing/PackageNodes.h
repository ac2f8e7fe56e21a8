// Tests: the nodes of a package item built in code, as a package description file would give
// them: a child's name, its kind ("component", "button", "text", "list", "loader", ...) and, for a
// loader or a list, its address or default item.
//
//   item.root.children = {platform::testkit::Node("title", "text"),
//                         platform::testkit::Node("list", "list", "ui://Shop/ShopItem")};
#pragma once

#include <string>
#include <utility>

#include "platform/uitk/UIPackage.h"

namespace platform::testkit {

inline ObjectDesc Node(std::string name, std::string type = "component", std::string url = {}) {
  ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.url = std::move(url);
  return d;
}

}  // namespace platform::testkit
