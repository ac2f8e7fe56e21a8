/*
 * Starts the whole world on top of a WorldMapTestBed and replaces process-wide settings while it
 * lives. The constructor sets parameters and the map version first, then attaches the feed, logs
 * in, and shows the world last, once a camera and a view exist. The destructor puts the saved
 * parameters back and clears the global pointers. Because these settings are shared, two beds must
 * not overlap.
 */
#include "worldmap/testing/WorldViewTestBed.h"

#include <gtest/gtest.h>

#include "config/SlgMapParameterTable.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "data/params/Bench.h"
#include "devserver/WorldMapFeed.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/UIPackage.h"
#include "view/model/ModelObjectManager.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace worldmap {

WorldViewTestBed::WorldViewTestBed(std::string mapFixture) {
  // The old values are kept for the destructor; without them the next test in the process would
  // run with this bed's margin and centre.
  buffer_ = data::ClientParameterFields::SlgAoiBuffer;
  centre_ = config::ParameterTable::SlgWorldCenter;
  data::ClientParameterFields::SlgAoiBuffer = {1, 1};
  config::ParameterTable::SlgWorldCenter = {0, 0};
  auto* params = version_.SlgMapParameterTable();
  params->SlgCameraZoomRange = {10, 15, 20, 30, 40};
  params->MapBounds = {-100, 100, -100, 100};
  // The helper is given a pointer to the member version_, so the destructor resets it before
  // version_ goes. version_ is also declared ahead of bed_ and so outlives the agent.
  SlgTableHelper::SetVersion(&version_);
  std::string error;
  auto feed = devserver::WorldMapFeed::LoadFile(mapFixture, &error);
  EXPECT_TRUE(feed) << error;
  // The feed is attached ahead of the login, so it is in place for the first request the session
  // makes.
  devserver::WorldMapFeed::Attach(bed_.Loop().Server(), feed);
  bed_.LogIn("t-ann");
  auto* models = platform::GameObject::Create("Models")->AddComponent<view::ModelObjectManager>();
  ModelHelper::DefaultFactory() = models;
  // The package outlives the bed, so a later bed in the same process finds it and does not load it
  // twice.
  if (!platform::UIPackage::GetByName("SlgHud")) platform::UIPackage::AddPackageFromFile("testdata/ui/SlgHud.json");
  driver_ = &bed_.Agent().Get<SlgWorldDriver>();
  // The driver stays hidden while the camera and view are built; it is shown again only when
  // mainCamera is set, so entry meets a complete view.
  driver_->SetVisible(false);
  cameraObject_ = platform::GameObject::Create("MainCamera");
  camera_ = cameraObject_->AddComponent<platform::Camera>();
  view_ = platform::GameObject::Create("SlgView");
  view_->AddComponent<SlgViewReference>()->mainCamera = camera_;
  driver_->SetVisible(true);
  EXPECT_TRUE(driver_->IsEntered());
}

WorldViewTestBed::~WorldViewTestBed() {
  ModelHelper::DefaultFactory() = nullptr;
  SlgTableHelper::Reset();
  data::ClientParameterFields::SlgAoiBuffer = buffer_;
  config::ParameterTable::SlgWorldCenter = centre_;
}

SlgViewReference& WorldViewTestBed::View() { return *view_->GetComponent<SlgViewReference>(); }

SlgWorld& WorldViewTestBed::World() { return driver_->GetWorld(); }
CameraEntity& WorldViewTestBed::Camera() { return *World().Camera(); }
AoiEntity& WorldViewTestBed::Aoi() { return *World().Aoi(); }

void WorldViewTestBed::Step(float seconds) { bed_.Loop().Player().Step(seconds); }

void WorldViewTestBed::Rest(float seconds) {
  // The time is rounded up to whole quarter seconds: 1.5 gives six frames, 0.3 gives two, and 0
  // gives none, leaving just the settling.
  for (float t = 0; t < seconds; t += 0.25f) Step(0.25f);
  bed_.Loop().Settle();
}

}  // namespace worldmap
