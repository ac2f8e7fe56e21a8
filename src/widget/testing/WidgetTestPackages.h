// Loads the widget test packages of testdata/ui (Widgets.json and the common
// package's loader cell, WidgetsCommon.json) for the life of the object, and
// makes objects from them.
//
//   widget::WidgetTestPackages packages;
//   auto box = packages.Create("TimeBox");
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/uitk/GObject.h"

namespace widget {

class WidgetTestPackages {
 public:
  WidgetTestPackages();
  ~WidgetTestPackages();
  WidgetTestPackages(const WidgetTestPackages&) = delete;
  WidgetTestPackages& operator=(const WidgetTestPackages&) = delete;

  // An object of the "Widgets" package.
  std::shared_ptr<platform::GComponent> Create(std::string_view component) const;
  static std::string DataDir();
};

}  // namespace widget
