/*
 * Creates the match's UI layer from a configurable package item and converts world positions to
 * its pixels. RegisterItem has to run before Create, because the created object is only an
 * EvilHudPanel if the factory was told to build one; otherwise the cast gives null and the match
 * goes on without a HUD.
 */
#include "minigame/gridroom/EvilHudPanel.h"

#include "core/GUIPool.h"
#include "core/Log.h"
#include "data/params/MinigameGridroom.h"
#include "minigame/gridroom/EvilSystems.h"
#include "minigame/gridroom/EvilWorld.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

EvilHudPanel::EvilHudPanel() : _pool(std::make_unique<core::GUIPool>("EvilHudPanel", nullptr)) {}

EvilHudPanel::~EvilHudPanel() = default;

std::pair<std::string, std::string> EvilHudPanel::PackageAndItem() {
  const auto& hud = config::ClientParameterTable::EvilHud;
  if (hud.size() >= 2) return {hud[0], hud[1]};
  return {"Evil_Entrance", "EvilHudPanel"};
}

void EvilHudPanel::RegisterItem() {
  const auto [package, item] = PackageAndItem();
  platform::UIObjectFactory::SetPackageItemExtension("ui://" + package + "/" + item,
                                                     [] { return std::make_shared<EvilHudPanel>(); });
}

std::shared_ptr<EvilHudPanel> EvilHudPanel::Create(EvilManager& manager, EvilWorld* world) {
  const auto [package, item] = PackageAndItem();
  auto hud = std::dynamic_pointer_cast<EvilHudPanel>(platform::UIPackage::CreateObject(package, item));
  if (!hud) {
    core::Log::Error("[EvilHudPanel] no component " + package + "/" + item + ": the match runs without its HUD");
    return nullptr;
  }
  // An existing panel on the manager is reused; only its scale is set again.
  if (!manager.panel) manager.panel = std::make_shared<platform::GComponent>();
  manager.panel->SetScale(kPanelScale, kPanelScale);
  manager.panel->AddChild(hud);
  hud->SetWorld(world);
  return hud;
}

void EvilHudPanel::ConstructFromResource() { core::Log::Info("[EvilHudPanel]  ConstructFromXML"); }

void EvilHudPanel::Dispose() {
  // The base is disposed first, so its teardown runs while the pool still exists.
  platform::GComponent::Dispose();
  _pool.reset();
}

void EvilHudPanel::AddChildFromPos(const std::shared_ptr<platform::GObject>& obj, platform::Vector3 pos) {
  if (!obj || IsDisposed()) return;
  AddChild(obj);
  // The UI panel lies in the X-Y plane at the manager's place, its y pointing down.
  const platform::Vector3 origin = EvilHelper::GetViewPos(platform::Vector3::Zero());
  // Falls back to the constant when there is no parent or its scale is zero, which would otherwise
  // divide by zero below.
  const float scale = Parent() && Parent()->ScaleX() != 0 ? Parent()->ScaleX() : kPanelScale;
  // At the scale 0.015625, a point 3 units right of and 4 above the origin lies at (192, -256) on
  // the parent; subtracting X and Y makes that relative to this panel.
  obj->SetXY((pos.x - origin.x) / scale - X(), -(pos.y - origin.y) / scale - Y());
}

}  // namespace minigame
