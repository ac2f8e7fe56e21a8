/*
 * Draws the endless background of an SLBWorld and keeps its models loaded, after the input system
 * in the same list. Start creates the map component, loads the scenery and marks the buildings
 * dirty; updates then render through the world's camera and work off dirty buildings. The systems
 * hold plain pointers to a world kept alive by the list, and share its camera, actors and dirty
 * flags.
 */
#include "camp/scene/SLBSystem.h"

#include "camp/scene/SLBInputSystem.h"
#include "camp/scene/SLBWorld.h"
#include "data/params/AppsClient.h"
#include "data/params/CampScene.h"
#include "data/params/ViewModel.h"
#include "view/scene/BackgroundMapComp.h"

namespace camp {

namespace ClientParameterFields = data::ClientParameterFields;

void SLBSystem::Init() { Add<SLBInputSystem>().Add<SLBBackgroundSystem>().Add<SLBResSystem>(); }

SLBBackgroundSystem::SLBBackgroundSystem(SLBWorld* world) : world(world) {}
SLBBackgroundSystem::~SLBBackgroundSystem() = default;

void SLBBackgroundSystem::OnStart() {
  mapComp = std::make_unique<view::BackgroundMapComp>(platform::Vector2(5, 5), platform::Vector3(0, 0, 0),
                                                      ClientParameterFields::SlBBackgroundRes, view::MapType::Endless,
                                                      platform::Vector2(0, 0));
  mapComp->MapParamInit();
}

void SLBBackgroundSystem::OnUpdate(float) {
  if (mapComp && world && world->cameraEntity.mainCamera) mapComp->RenderMap(world->cameraEntity.mainCamera.Get());
}

void SLBBackgroundSystem::OnDestroy() {
  if (!mapComp) return;
  if (world) mapComp->ClearCmdBuffer(world->cameraEntity.mainCamera.Get());
  mapComp->Dispose();
  mapComp.reset();
}

namespace {
// Read again by OnStart and each OnUpdate, so a changed SLBUseCuller reaches models created
// afterwards.
view::InitFlag ModelFlag() { return ClientParameterFields::SLBUseCuller ? view::InitFlag::UseCuller : view::InitFlag::None; }
}  // namespace

void SLBResSystem::OnStart() {
  if (!world) return;
  const view::InitFlag flag = ModelFlag();
  for (int i = 0; i < world->sceneObjs.Count(); ++i) SLBWorld::RefreshModel(world->sceneObjs.Ref(i), flag);
  SLBWorld::RefreshModel(world->bgActor, view::InitFlag::None);
  SLBWorld::RefreshModel(world->cloudActor, view::InitFlag::None);
  for (int i = 0; i < world->buildings.Count(); ++i) world->buildings.Ref(i).IsDirty = true;
}

void SLBResSystem::OnUpdate(float) {
  if (!world) return;
  const view::InitFlag flag = ModelFlag();
  const int perFrame = ClientParameterFields::SlbLoadObjPerFrame;
  int loaded = 0;
  for (int i = 0; i < world->buildings.Count(); ++i) {
    BuildingEntity& entity = world->buildings.Ref(i);
    if (!entity.IsDirty) continue;
    SLBWorld::RefreshModel(entity.actor, flag);
    // Cleared even when no model was created, so nothing is retried until another change sets the
    // flag.
    entity.IsDirty = false;
    // With a limit of 2 and five dirty buildings, three updates handle 2, 2 and 1. A building
    // whose model turns out unchanged still counts.
    if (perFrame > 0 && ++loaded >= perFrame) break;
  }
}

void SLBResSystem::OnDestroy() {
  if (!world) return;
  // ResetModel keeps res and position, so a later OnStart can load the same models again.
  for (int i = 0; i < world->buildings.Count(); ++i) world->buildings.Ref(i).actor.ResetModel();
  world->bgActor.ResetModel();
  world->cloudActor.ResetModel();
  for (int i = 0; i < world->sceneObjs.Count(); ++i) world->sceneObjs.Ref(i).ResetModel();
}

}  // namespace camp
