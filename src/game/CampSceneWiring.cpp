#include "game/CampSceneWiring.h"

#include "camp/buildings/CampServices.h"
#include "camp/scene/ModelHelper.h"

namespace game {

void CampSceneWiring::Install() {
  camp::CampServices& camp = camp::CampServices::Get();
  camp.playOneShot = [](const std::string& name, float x, float y, float z, float duration, bool loop,
                        float replayFraction) {
    camp::ModelHelper::PlayOneShot(name, {x, y, z}, duration, {}, loop, replayFraction);
  };
  camp.stopOneShot = [](const std::string& name) { camp::ModelHelper::StopOneShot(name); };
}

}  // namespace game
