#include "worldmap/world/hud/HudSystem.h"

#include <vector>

#include "data/params/WorldmapWorld.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "worldmap/world/LogHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/hud/HudHelper.h"
#include "worldmap/world/hud/HudProcess.h"
#include "worldmap/world/hud/SlgHud.h"

namespace worldmap {

HudSystem::HudSystem(ISlgWorld& world) : _world(world), _hudGroup(world.Context().GetGroup<IHud>()) {
  SlgHudRoot::RegisterWidgets();
}

HudSystem::~HudSystem() {
  if (_hudRoot) _hudRoot->Dispose();
}

float HudSystem::GetScale(CameraEntity& camera) {
  const int height = data::ClientParameterFields::SlgHudHeight;
  return height > 0 ? camera.Size().Height() / static_cast<float>(height) : 0.0f;
}

void HudSystem::OnEnterWorld(SlgViewReference* viewReference) {
  const std::string& pkg = data::ClientParameterFields::SlgHudPkgName;
  // Loaded from the package index when nothing holds it yet; the root then finds its items.
  _package = platform::UIPackageManager::Inst().GetHandle(pkg);
  _uiPanel = viewReference ? viewReference->hudPanel : nullptr;
  HudNumberHelper::SetRenderer(viewReference ? viewReference->hudNumberRenderer : nullptr);
  Active();
}

void HudSystem::Active() {
  const std::string& pkg = data::ClientParameterFields::SlgHudPkgName;
  _hudRoot =
      std::dynamic_pointer_cast<SlgHudRoot>(platform::UIPackage::CreateObject(pkg, data::ClientParameterFields::SlgHudRootName));
  if (!_hudRoot) {
    LogHelper::Error("the HUD root " + data::ClientParameterFields::SlgHudRootName + " of " + pkg +
                     " is missing or no SlgHudRoot");
    return;
  }
  _hudRoot->SetWorld(&_world);
  if (_uiPanel) _uiPanel->AddChild(_hudRoot);
  UpdatePos(_world.Camera());
}

void HudSystem::UpdatePos(CameraEntity* camera) {
  if (!_hudRoot || !camera) return;
  // The panel stands on the world centre; parts are placed relative to it (HudPart::SetWorldPos).
  _hudRoot->SetXY(0, 0);
}

void HudSystem::Update(float) {
  CameraEntity* camera = _world.Camera();
  AoiEntity* aoi = _world.Aoi();
  // The world screen's camp arrows follow the view: they act on the mark in the frame's late step.
  if (!camera || !aoi || camera->Transform().isDirty() || camera->Size().isDirty() || aoi->Bounds().isDirty()) {
    _world.Marks().view = true;
  }
  if (!camera) return;
  const float scale = GetScale(*camera);
  if (camera->Transform().isDirty()) UpdatePos(camera);
  ClanEntity* clan = _world.Clan();
  const bool clanDirty = clan && clan->isDirty();
  std::vector<IHud*> entities(_hudGroup.begin(), _hudGroup.end());
  for (IHud* entity : entities) {
    if (!entity->Alive()) continue;
    Hud& hud = entity->Hud();
    if (hud.Init) {
      if (auto* process = dynamic_cast<HudProcess*>(hud.Process)) process->Update(_world, _hudRoot.get(), *entity);
      if (clanDirty) {
        for (HudPart* part : hud.Parts()) {
          if (auto* follower = dynamic_cast<IClanChangeHud*>(part)) follower->OnClanChange();
        }
      }
      auto* unit = dynamic_cast<IUnit*>(entity);
      if (unit && unit->Unit().isDirty()) {
        for (HudPart* part : hud.Parts()) {
          if (auto* follower = dynamic_cast<IUnitInfoChangeHud*>(part)) follower->OnUnitInfoChange(unit->Unit().Info);
        }
      }
    } else {
      hud.SetScale(scale);
      if (auto* process = dynamic_cast<HudProcess*>(hud.Process)) process->Init(_world, _hudRoot.get(), *entity);
      hud.Init = true;
    }
  }
  if (camera->Size().isDirty()) {
    for (IHud* entity : entities) {
      if (!entity->Alive()) continue;
      if (auto* process = dynamic_cast<HudProcess*>(entity->Hud().Process)) process->UpdateScale(*entity, scale);
    }
  }
}

void HudSystem::OnExitWorld() {
  // The parts in use are children of the HUD root: when the scene's unload disposed the HUD panel
  // (and the root with it) before the world left, the parts are gone and the slots only forget them.
  const bool partsGone = !_hudRoot || _hudRoot->IsDisposed();
  std::vector<IHud*> entities(_hudGroup.begin(), _hudGroup.end());
  for (IHud* entity : entities) {
    if (partsGone) {
      entity->Hud().Forget();
    } else if (auto* process = dynamic_cast<HudProcess*>(entity->Hud().Process)) {
      process->Release(*entity);
    }
  }
  if (_hudRoot) {
    _hudRoot->Dispose();
    _hudRoot = nullptr;
  }
  _uiPanel = nullptr;
  _package = nullptr;
  HudNumberHelper::UnsetRenderer();
}

}  // namespace worldmap
