#include "widget/IconLoader.h"

#include "data/params/Widget.h"
#include "ui/UIHelper.h"

namespace widget {

platform::GComponent* IconLoader::component() const { return Content() ? Content()->Component() : nullptr; }

void IconLoader::Update() {
  ui::UIObjectWrap<platform::GLoader>::Update();
  platform::GLoader* loader = Content();
  platform::GComponent* loaded = component();
  if (!loader || !loaded) return;
  // Every direct child drawn in a tint colour (the toolkit's colour gear) takes the loader's.
  const platform::UIColor tint = loader->Color();
  for (int i = 0; i < loaded->NumChildren(); ++i) {
    if (auto* gear = dynamic_cast<platform::IColorGear*>(loaded->GetChildAt(i))) gear->SetColor(tint);
  }
}

void IconLoader::SetIcon(const std::string& url) {
  platform::GLoader* loader = Content();
  if (url.rfind("ui://", 0) == 0) {
    if (loader) loader->SetUrl(url);
  } else {
    // With no parser installed, the empty placement selects the default preset and the 3D loader's
    // own pivot.
    const ModelPlacement placement = placementOf ? placementOf(url) : ModelPlacement{};
    const std::string preset = placement.uipreset.empty() ? config::ClientParameterTable::UIPreset3D : placement.uipreset;
    if (loader) loader->SetUrl(preset);
    platform::GComponent* loaded = component();
    _loader3D = loaded ? dynamic_cast<platform::GLoader3D*>(loaded->GetChild("loader3D")) : nullptr;
    if (loaded) {
      loaded->SetScale(1, 1);
      loaded->SetXY(0, 0);
    }
    platform::Vector2 anchor(0, 0);
    if (placement.uipivot) {
      anchor = *placement.uipivot;
    } else if (_loader3D) {
      anchor = platform::Vector2(_loader3D->PivotX(), _loader3D->PivotY());
    }
    if (_loader3D) {
      // The anchor is a fraction of the loader: (0.25, 0.5) of 200 x 100 gives (50, 50).
      const platform::Vector2 at = loader ? ui::UIHelper::GetLocalPos(*loader, anchor) : platform::Vector2(0, 0);
      _loader3D->SetXY(at.x, at.y);
    }
    if (_loader3D) ui::UIHelper::LoadSpineModel(_loader3D, url, 0).Forget();
  }
  if (platform::GComponent* loaded = component()) ui::UIHelper::StartLoadAllVFXs(loaded);
}

}  // namespace widget
