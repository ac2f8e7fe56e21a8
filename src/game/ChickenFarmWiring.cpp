/*
 * Puts the chicken farm's dialogs and cell classes in their registries and connects three service
 * slots to ChickenPlayHelper. Two of the slots write its static IsCheck flag, so the last one
 * called decides its value.
 */
#include "game/ChickenFarmWiring.h"

#include "activity/ActivityServices.h"
#include "activity/board/chicken/ChickenDetailDialog.h"
#include "activity/board/chicken/ChickenFarmModule.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "game/DialogRegistry.h"
#include "player/ProfileServices.h"

namespace game {

void ChickenFarmWiring::Install() {
  for (const ui::DialogType& type : activity::ChickenFarmTypes()) DialogRegistry::Add(type);
  activity::RegisterChickenComponents();
  activity::ActivityServices& services = activity::ActivityServices::Get();
  // The lambdas capture nothing, so the slots can hold them for the life of the process.
  services.dots.chickenRedPoint = [](std::int32_t seasonId) { return activity::ChickenPlayHelper::HadRedPoint(seasonId); };
  services.variants.chickenChecked = [] { activity::ChickenPlayHelper::IsCheck = true; };
  player::ProfileServices::Get().clearChickenCheck = [] { activity::ChickenPlayHelper::IsCheck = false; };
  for (const ui::DialogType& type : activity::ChickenDetailTypes()) DialogRegistry::Add(type);
  activity::RegisterChickenDetailComponents();
}

}  // namespace game
