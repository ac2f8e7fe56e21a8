#include "game/ReplayWiring.h"

#include "battle/view/ViewAudio.h"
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
  GmServices& gm = GmServices::Get();
  gm.commandTestCombat = [] { replay::CombatHelper::CommandTestCombat(); };
  gm.requestTestCombat = [](int combatType, int map) {
    replay::CombatHelper::RequestTestCombat(static_cast<pbproto::CombatType>(combatType), map);
  };
}

}  // namespace game
