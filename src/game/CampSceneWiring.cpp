#include "game/CampSceneWiring.h"

#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/buildings/CampServices.h"
#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBManager.h"
#include "camp/skins/CampSkinHelper.h"
#include "camp/skins/CampSkinServices.h"
#include "config/ISLBConfig.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "ui/UIDialogManager.h"
#include "view/model/ModelObjectManager.h"

namespace game {

namespace {
// The base screen while it is open (it may be hidden behind another tab).
std::shared_ptr<camp::SLBDialog> OpenBase() {
  return std::dynamic_pointer_cast<camp::SLBDialog>(ui::UIDialogManager::Instance().GetDialog("SLBDialog"));
}
}  // namespace

void CampSceneWiring::EnsureModelObjectManager() {
  if (!view::ModelObjectManager::Live()) {
    platform::GameObject::Create("ModelObjectManager")->AddComponent<view::ModelObjectManager>();
  }
}

void CampSceneWiring::Install() {
  // The Building home tab's screen, and the base scene's objects in every home scene.
  DialogRegistry::Add(ui::MakeDialogType<camp::SLBDialog>("SLBDialog"));
  camp::RegisterSLBHud();
  // One hook however often the start-up runs (each test boot runs it again).
  static int sceneHook = 0;
  platform::SceneManager::SceneLoaded().Remove(sceneHook);
  sceneHook = platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode) {
    if (scene.Name() != "Home") return;
    EnsureModelObjectManager();
    if (!camp::SLBManager::Find()) camp::SLBManager::CreateInScene();
  });

  camp::CampServices& camp = camp::CampServices::Get();
  camp.playOneShot = [](const std::string& name, float x, float y, float z, float duration, bool loop, float replayFraction) {
    camp::ModelHelper::PlayOneShot(name, {x, y, z}, duration, {}, loop, replayFraction);
  };
  camp.stopOneShot = [](const std::string& name) { camp::ModelHelper::StopOneShot(name); };
  camp.pointToBuilding = [](std::int32_t id) {
    std::shared_ptr<camp::SLBDialog> base = OpenBase();
    if (!base) return false;
    base->PointToID(id);
    return true;
  };

  // The Model of the Building and Camp rows: the worn skin's model of the default agent.
  config::CampSkinModels::SetSource([](std::int32_t id) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? camp::CampSkinHelper::GetCampSkin(*agent, id) : std::string();
  });
  camp::CampSkinServices& skins = camp::CampSkinServices::Get();
  skins.homeBuildings = []() -> const std::map<std::int32_t, pbproto::BuildingInfo>* {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? &agent->Get<home::BuildingData>().buildings : nullptr;
  };
  skins.homeBuildingsChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<home::BuildingData>().IsDirty();
  };
  skins.homeBuildingUnlock = [](std::int32_t id) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && home::BuildingHelper::IsUnlock(*agent, id);
  };
}

}  // namespace game
