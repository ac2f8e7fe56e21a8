// A colour of the toolkit (red, green, blue, alpha in 0..1) and the colour-gear interface of
// the controls that are drawn in a tint colour: text fields, loaders and 3D loaders, images,
// frame animations, graphs (their fill), buttons and drop-downs (their title). White shows a
// control as designed.
//
//   if (auto* gear = dynamic_cast<platform::IColorGear*>(child)) gear->SetColor(tint);
#pragma once

namespace platform {

struct UIColor {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const UIColor&) const = default;
};

class IColorGear {
 public:
  virtual ~IColorGear() = default;
  virtual const UIColor& Color() const = 0;
  virtual void SetColor(const UIColor& color) = 0;
};

}  // namespace platform
