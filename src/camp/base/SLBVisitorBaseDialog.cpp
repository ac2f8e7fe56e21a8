/*
 * Loads the map bytes, builds a world from copies of the building and camp table rows, and lends
 * it to the scene's manager while the screen shows. WaitGrid has to finish before Init, because
 * InitWorld reads _gridBytes. Init creates the world and its HUD panel, and Refresh puts both back
 * into the scene on later shows. Virtual hooks supply the records and adjust the copied rows. A
 * first Init that finds no manager leaves _world and _panel unset, so the later methods test their
 * pointers.
 */
#include "camp/base/SLBVisitorBaseDialog.h"

#include <exception>
#include <string>

#include "camp/base/SLBBaseWorld.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBManager.h"
#include "camp/scene/SLBWorld.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampTable.h"
#include "core/Log.h"
#include "data/params/CampBase.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/UIPackage.h"

namespace camp {

namespace ClientParameterFields = data::ClientParameterFields;
using platform::Vector2;

SLBVisitorBaseDialog::SLBVisitorBaseDialog() = default;

SLBVisitorBaseDialog::~SLBVisitorBaseDialog() = default;

// The number of attempts has no limit: a missing package, a failed status and a missing handle all
// lead to another try, so the awaiting caller goes on only after a successful load.
platform::Task<> SLBVisitorBaseDialog::WaitGrid() {
  for (int attempt = 1;; ++attempt) {
    auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
    auto load = package ? package->LoadRawFileAsync("data_SlbMap") : nullptr;
    if (load) co_await platform::WaitFor(load);
    const bool ok = load && load->Status() == platform::EOperationStatus::Succeed && load->Handle();
    if (ok) {
      // The bytes are copied out before the handle is released below, so Init can run again later
      // without another load.
      const auto bytes = load->Handle()->Bytes();
      _gridBytes.assign(bytes.begin(), bytes.end());
    }
    if (load && load->Handle()) load->Handle()->Release();
    if (ok) co_return;
    core::Log::Warn("[SLBVisitorBaseDialog] data_SlbMap load failed, attempt " + std::to_string(attempt));
    co_await platform::Delay(GridRetryDelay);
  }
}

void SLBVisitorBaseDialog::Init() {
  _mgr = SLBManager::Find();
  if (!_mgr) {
    core::Log::Error("[SLBVisitorBaseDialog] no SLBManager in the scene");
    return;
  }
  _world = std::make_shared<SLBWorld>(1);
  // Set before the manager or any building sees the new world.
  _world->ownBase = ShowsOwnBase();
  _mgr->GetGameObject().GetTransform().SetPosition(SLBHelper::GetViewPos({}));
  _mgr->SetWorld(_world);
  InitWorld(*_mgr->world());
  InitHudPanel();
}

void SLBVisitorBaseDialog::MoveCameraHome(bool initPos) {
  if (!_world || !_mgr) return;
  _world->SetCamera(_mgr->cam, ClientParameterFields::SLBCameraSize,
                    SLBHelper::Param2(ClientParameterFields::SLBDefaultPos, {0, 0}), initPos);
}

void SLBVisitorBaseDialog::InitWorld(SLBWorld& world) {
  MoveCameraHome(true);
  try {
    world.LoadGrid(_gridBytes);
    world.InitSceneObjs();
  } catch (const std::exception& e) {
    // A broken map leaves the scene objects out; the buildings still stand at their places.
    core::Log::Error(std::string("[SLBVisitorBaseDialog] data_SlbMap is no grid: ") + e.what());
  }
  // One answer steers the whole camp area: when closed, the cloud resource is set and each camp is
  // marked close-load below; when open, the cloud name is empty and the camps load. The bounds
  // follow the same flag.
  const bool open = IsSlgOpened();
  world.SetCloudActor(open ? std::string() : ClientParameterFields::SLBCloudRes);
  SetSLGBound(open);
  buildingRows_.clear();
  campRows_.clear();
  for (const config::Building& row : config::BuildingTable::Instance().RawData()) {
    // The world works with the clone itself, so it is held by pointer: the vector may grow and
    // move its pointers while the rows keep their addresses.
    buildingRows_.push_back(row.Clone());
    config::Building& clone = *buildingRows_.back();
    // The hook runs before AddBuilding so that the world first meets the row already adjusted. The
    // record follows once the building is there to take it, and may be null.
    HandleConfigOnCreate_Building(clone);
    world.AddBuilding(clone);
    world.UptBuildingInfo(GetBuildingInfo(clone.ID));
  }
  for (const config::Camp& row : config::CampTable::Instance().RawData()) {
    campRows_.push_back(row.Clone());
    config::Camp& clone = *campRows_.back();
    HandleConfigOnCreate_Camp(clone);
    world.AddBuilding(clone);
    world.UptCampInfo(GetCampInfo(clone.ID));
    world.SetCloseLoad(clone.ID, !open);
  }
}

void SLBVisitorBaseDialog::InitHudPanel() {
  // A screen built again (a second Assign) lets its earlier panel go.
  if (_panel) {
    _panel->Reset();
    _panel->RemoveFromParent();
  }
  _panel = SLBBaseWorld::CreateHudPanel(*_mgr, _world, "[SLBVisitorBaseDialog]");
  if (_panel) _panel->IsVisitor = true;
}

void SLBVisitorBaseDialog::SetSLGBound(bool slg) {
  if (_world) SLBBaseWorld::SetBounds(*_world, slg);
}

bool SLBVisitorBaseDialog::IsSlgOpened() {
  // A base without a main city record counts as closed even when the strategy layer is open for
  // the player.
  return SlgBuildingHelper::IsSlgOpend() && HasCampInfo(ClientParameterFields::SlgMainCityId);
}

void SLBVisitorBaseDialog::PointToID(std::int32_t buildID) {
  if (!_world) return;
  const BuildingEntity& entity = _world->GetBuildingEntityByBuildID(buildID);
  // An entity without a positive id leaves the camera where it is; the sync and the panel call
  // below still run.
  if (entity.BuildID() > 0) {
    _world->cameraEntity.position = Vector2(entity.actor.position.x, entity.actor.position.y);
  }
  _world->cameraEntity.SyncPosition(true);
  if (_panel) _panel->PointBuildID(buildID);
}

void SLBVisitorBaseDialog::Refresh() {
  if (_mgr && _world) {
    // The scene may show another world since this one was built (the base screen's, after it
    // was shown): this screen's world comes back with its HUD panel.
    _mgr->SetWorld(_world);
    if (_panel) _panel->SetWorld(_world);
    _mgr->SetEnable(true);
    MoveCameraHome(false);
  }
  SetSLGBound(IsSlgOpened());
  RefreshWorld();
  OnRefresh();
  // Runs after MoveCameraHome so that the requested building wins over the home position. The
  // request is used once: 10101 points there on this Refresh, and the -1 set afterwards makes the
  // next one skip it.
  if (_pointToCampID >= 0) {
    PointToID(_pointToCampID);
    _pointToCampID = -1;
  }
}

void SLBVisitorBaseDialog::Update() {
  UIDialog::Update();
  if (_panel) _panel->Update();
}

void SLBVisitorBaseDialog::ReOpen(const Args& args) {
  UIDialog::ReOpen(args);
  MoveCameraHome(true);
}

void SLBVisitorBaseDialog::OnShow() {
  UIDialog::OnShow();
  // The screen can be shown before it has data; the subclass then calls Refresh itself after Init.
  if (HasInfo()) Refresh();
}

void SLBVisitorBaseDialog::OnHide() {
  UIDialog::OnHide();
  Refresh();
  if (_panel) _panel->Reset();
  // Has to come after Refresh, which switches the manager on again.
  if (_mgr) _mgr->SetEnable(false);
}

void SLBVisitorBaseDialog::OnClose() {
  UIDialog::OnClose();
  RefreshToTrueWorld();
  // The panel leaves the scene's UI panel with the screen; the base screen keeps its own.
  if (_panel) {
    _panel->Reset();
    _panel->RemoveFromParent();
  }
}

}  // namespace camp
