// One loader of a screen that shows either a UI package item ("ui://" addresses) or a
// model: a model resource string loads a preset component (its "uipreset", else the
// client parameter UIPreset3D) whose "loader3D" child gets the skeleton, placed at the
// resource's "uipivot" (else the 3D loader's own pivot) as fractions of the loader.
//
//   class HeadCell : public ui::UIObjectWrap<platform::GComponent> {
//     void DescribeFields(ui::BindFieldList& f) override { f.Wrap("_headBoxIcon", _headBoxIcon); }
//     std::shared_ptr<widget::IconLoader> _headBoxIcon;
//   };
//   _headBoxIcon->SetIcon("ui://Head/box3");          // a package item
//   _headBoxIcon->SetIcon("spine|Head/box_fire|1");   // a skeletal model in the preset
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace widget {

class IconLoader : public ui::UIObjectWrap<platform::GLoader> {
 public:
  // The preset and pivot a model resource string names.
  struct ModelPlacement {
    std::string uipreset;
    std::optional<platform::Vector2> uipivot;
  };
  // Reads them from a model resource string (the display-object layer's parser); empty:
  // no preset and no pivot, as for a string that does not parse.
  static inline std::function<ModelPlacement(std::string_view url)> placementOf;

  void SetIcon(const std::string& url);
  // The component loaded into the loader; none when the loader is missing or holds none.
  platform::GComponent* component() const;
  // The preset's 3D loader of the last model shown; none before one.
  platform::GLoader3D* Loader3D() const { return _loader3D; }
  // Each frame: every direct child of the loaded component that is drawn in a tint colour (the
  // toolkit's colour gear: texts, loaders, images, graphs, buttons, ...) gets the loader's
  // colour, so tinting the loader tints the whole preset.
  void Update() override;

  std::string BindClassName() const override { return "IconLoader"; }

 private:
  platform::GLoader3D* _loader3D = nullptr;
};

}  // namespace widget
