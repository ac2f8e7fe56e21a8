#include "game/BattleRoadWiring.h"

#include "battle/ui/BattleScreens.h"
#include "clan/ClanHelper.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "modes/ModesModule.h"

namespace game {

void BattleRoadWiring::Install() {
  clan::RegisterClanModule();
  modes::RegisterModesModule();
  modes::InstallModeSlots();
  battle::InstallBattleScreens();
  for (const ui::DialogType& type : battle::BattleScreenTypes()) DialogRegistry::Add(type);
  home::HomeServices::Get().clan.hadClan = [] { return clan::ClanHelper::HadClan(); };
}

}  // namespace game
