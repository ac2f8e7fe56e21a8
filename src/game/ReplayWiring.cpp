#include "game/ReplayWiring.h"

#include <memory>

#include "battle/view/ViewAudio.h"
#include "battle/view/ViewModelFactory.h"
#include "core/AgentModule.h"
#include "game/GmServices.h"
#include "net/messages/combat.pb.h"
#include "replay/CombatData.h"
#include "replay/CombatModelHelper.h"
#include "replay/ReplayModule.h"

namespace game {

void InstallReplay() {
  replay::RegisterReplayModule(core::AgentModule::Game());
  replay::RegisterCombatScene();
  replay::InstallReplaySlots();
  // The replay's music and sounds go through the view's audio, as the battles' do.
  static battle::ViewAudio audio;
  replay::CombatAudio::Set(&audio);
  // ... and its units and effects through the scene's model-object manager, as the battles' do.
  replay::ModelHelper::SetSceneFactory(std::make_shared<battle::ViewModelFactory>());
  GmServices& gm = GmServices::Get();
  gm.commandTestCombat = [] { replay::CombatHelper::CommandTestCombat(); };
  gm.requestTestCombat = [](int combatType, int map) {
    replay::CombatHelper::RequestTestCombat(static_cast<pbproto::CombatType>(combatType), map);
  };
}

}  // namespace game
