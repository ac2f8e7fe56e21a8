#include "game/CampSceneWiring.h"

#include "camp/buildings/CampServices.h"
#include "camp/scene/ModelHelper.h"
#include "camp/skins/CampSkinHelper.h"
#include "camp/skins/CampSkinServices.h"
#include "config/ISLBConfig.h"
#include "core/GameAgentBase.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"

namespace game {

void CampSceneWiring::Install() {
  camp::CampServices& camp = camp::CampServices::Get();
  camp.playOneShot = [](const std::string& name, float x, float y, float z, float duration, bool loop,
                        float replayFraction) {
    camp::ModelHelper::PlayOneShot(name, {x, y, z}, duration, {}, loop, replayFraction);
  };
  camp.stopOneShot = [](const std::string& name) { camp::ModelHelper::StopOneShot(name); };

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
  skins.homeBuildingUnlock = [](std::int32_t id) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && home::BuildingHelper::IsUnlock(*agent, id);
  };
}

}  // namespace game
