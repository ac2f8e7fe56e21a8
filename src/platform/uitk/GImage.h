// A picture of a package ("image" objects): a plain object with the tint colour it is drawn in
// (white draws it as designed), and the reading of an HTML colour text for such tints.
//
//   if (auto* bg = dynamic_cast<platform::GImage*>(bar->GetChild("bg")))
//     if (auto colour = platform::UIColorFromHtml("#BA1919")) bg->SetColor(*colour);
#pragma once

#include <optional>
#include <string_view>

#include "platform/uitk/GBasicControls.h"

namespace platform {

class GImage : public GObject, public IColorGear {
 public:
  using GObject::GObject;
  const UIColor& Color() const override { return color_; }
  void SetColor(const UIColor& color) override { color_ = color; }
  const char* TypeName() const override { return "GImage"; }

 private:
  UIColor color_{1, 1, 1, 1};
};

// "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case); none for any other text.
std::optional<UIColor> UIColorFromHtml(std::string_view text);

}  // namespace platform
