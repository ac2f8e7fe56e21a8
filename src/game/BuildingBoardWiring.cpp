/*
 * Connects the building board to the rest of the game: Install registers the board's node, dialogs
 * and components, then fills three slots in ActivityServices. The window and changed slots look
 * the board's data up afresh on each call, so no pointer to it is kept between calls.
 */
#include "game/BuildingBoardWiring.h"

#include <optional>

#include "activity/ActivityServices.h"
#include "activity/board/building/BuildingBoardModule.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauInfoScreens.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"

namespace game {

namespace {

// The details, handbook, quick build and settlement screens by row name (the main screen opens
// them so) and the handbook's row class.
void InstallInfoScreens() {
  for (const ui::DialogType& type : activity::ChoiSanDauInfoTypes()) DialogRegistry::Add(type);
  activity::RegisterChoiSanDauInfoComponents();
}

}  // namespace

void BuildingBoardWiring::Install() {
  activity::RegisterBuildingBoardNodes(core::AgentModule::Game());
  for (const ui::DialogType& type : activity::BuildingBoardTypes()) DialogRegistry::Add(type);
  activity::RegisterBuildingBoardComponents();
  activity::ActivityServices& s = activity::ActivityServices::Get();
  s.play.wealthBoardWindow = []() -> std::optional<activity::PushWindow> {
    const activity::ChoiSanDauData* data = activity::ChoiSanDauHelper::Data();
    // Missing data and data without base info both end in nullopt, so before a WealthNotify has
    // arrived the caller gets no window rather than one with zero times.
    const pbproto::WealthNotify* info = data ? data->GetBaseInfo() : nullptr;
    if (!info) return std::nullopt;
    return activity::PushWindow(info->StartTime(), info->EndTime());
  };
  s.play.wealthBoardRedDot = [](std::int32_t seasonId) { return activity::ChoiSanDauHelper::ShowRed(seasonId); };
  s.play.wealthBoardChanged = [] {
    const activity::ChoiSanDauData* data = activity::ChoiSanDauHelper::Data();
    // Without data the answer is false, meaning nothing has changed.
    return data && data->IsDirty();
  };
  InstallInfoScreens();
}

}  // namespace game
