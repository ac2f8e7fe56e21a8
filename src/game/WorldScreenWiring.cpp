/*
 * Connects the world map's screens with the rest of the client by registering dialog types under
 * their names, binding cell classes to UI package items, and filling function slots in shared
 * service holders. Code that needs a feature calls a slot and so does not depend on the module
 * behind it. Slots that need game data look up the default agent on each call, so they follow a
 * replaced agent and answer false, an empty list or nothing at all when there is none. The
 * registrations have to be in place before a dialog is opened or a cell is built.
 */
#include "game/WorldScreenWiring.h"

#include "clan/ClanHelper.h"
#include "clan/UnionHelper.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "mapscreens/SlgCentralCastleDialog.h"
#include "mapscreens/SlgCommendationMainDialog.h"
#include "mapscreens/SlgCommendationRewardDialogs.h"
#include "mapscreens/SlgSeasonRewardDialogs.h"
#include "mapscreens/SlgSeasonStageDialog.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "mapscreens/SlgWorldDialog.h"
#include "mapscreens/SlgWorldPresenter.h"
#include "mapscreens/TileDetailCampPanels.h"
#include "mapscreens/TileDetailCastlePanel.h"
#include "mapscreens/TileDetailUnitPanels.h"
#include "mapscreens/UnitCoachIcon.h"
#include "mapscreens/WorldScreenServices.h"
#include "modes/lineup/TeamScreenServices.h"
#include "platform/uitk/GBasicControls.h"
#include "quest/model/QuestData.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace game {

namespace detail_WorldScreenWiring {

// May return null, for instance before an agent exists, so every caller tests the result. Don't
// keep the pointer between calls, since the default agent can be replaced.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// The icon of a team cell: the cell itself, or its "icon" child (a loader shows the icon's item).
platform::GObject* IconOf(platform::GComponent& item, bool gate) {
  // A cell that already is one of the two icon classes is returned unchanged, whatever the gate
  // flag says.
  if (dynamic_cast<mapscreens::UnitCoachIcon*>(&item) || dynamic_cast<mapscreens::UnitTownGateIcon*>(&item)) return &item;
  platform::GObject* child = item.GetChild("icon");
  if (auto* loader = dynamic_cast<platform::GLoader*>(child)) {
    // The URL is set before the component is read, because the loader's content depends on it.
    // Reading first would return what the loader held for the previous team.
    loader->SetUrl(gate ? mapscreens::UnitTownGateIcon::Url : mapscreens::UnitCoachIcon::Url);
    return loader->Component();
  }
  // Also reached when the child is null. The caller's casts then give null and nothing is drawn.
  return child;
}

// Index 0 means the town gate and 1 upwards the march teams. With index 3 and a loader cell,
// IconOf loads the coach icon, the gate cast fails, the coach cast succeeds, and element 3 of the
// coach store is assigned to it.
void DrawCoachIcon(platform::GComponent& item, std::int32_t coachIndex) {
  platform::GObject* icon = IconOf(item, coachIndex == 0);
  // The class of the icon decides here, not the index: a cell that is itself a gate icon is
  // refreshed even for index 3.
  if (auto* gate = dynamic_cast<mapscreens::UnitTownGateIcon*>(icon)) {
    gate->GateRefresh();
    return;
  }
  auto* coach = dynamic_cast<mapscreens::UnitCoachIcon*>(icon);
  core::GameAgentBase* agent = Agent();
  // If the cast, the agent or the index fails the test, the cell keeps its current look. A cell
  // that is itself a coach icon is therefore left alone for index 0.
  if (coach && agent && coachIndex >= 1) {
    coach->Assign(agent->Get<worldmap::SlgData>().CoachStore.GetElement(coachIndex), nullptr, nullptr);
  }
}

}  // namespace detail_WorldScreenWiring

// Slots are plain assignments, so running this again replaces each handler instead of adding a
// second one.
void WorldScreenWiring::Install() {
  namespace wiring = detail_WorldScreenWiring;
  // The string is the key by which the dialog is found later, separate from the class name in the
  // template argument. Keep it equal to the name used by callers and dialog rows.
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgWorldDialog>("SlgWorldDialog"));
  // The world's tile selection opens and fills it through its view (ISlgTileDetailView).
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgTileDetailDialog>("SlgTileDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgInstructionsDialog>("SlgInstructionsDialog"));
  // IconOf and DrawCoachIcon recognise these cells by dynamic_cast, so the classes must be
  // registered before any such cell is created. A cell built earlier would lack the class and stay
  // undrawn.
  mapscreens::UnitCoachIcon::Register();
  mapscreens::UnitTownGateIcon::Register();
  // The resource, monster, empty-tile, camp, temporary camp and stronghold panels of the tile detail dialog.
  mapscreens::TileDetailUnitPanels::Register();
  mapscreens::TileDetailCampPanels::Register();
  mapscreens::TileDetailCastlePanel::Register();
  // The monster panel's team rows: the world map's monster cell under the detail package's item.
  widget::SlgMonsterItem::Register("ui://SlgDetail/Unit_MonsterItem");
  // The central castle's appointment screen and its cells.
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCommendationMainDialog>("SlgCommendationMainDialog"));
  mapscreens::SlgCommendationMainDialog::Register();
  // The central castle's rewards: the kinds, the lord's allocation, the member picker and the record.
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCommendationAwardDialog>("SlgCommendationAwardDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCommendationDistributeDialog>("SlgCommendationDistributeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCommendationOperateDialog>("SlgCommendationOperateDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCommendationRecordDialog>("SlgCommendationRecordDialog"));
  mapscreens::RegisterCommendationRewardCells();
  // The central castle's screen, its holders' history and the lord's announcement.
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCentralCastleDialog>("SlgCentralCastleDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCommendationOccupyRecordDialog>("SlgCommendationOccupyRecordDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgCommendationAdvertisementDialog>("SlgCommendationAdvertisementDialog"));
  mapscreens::RegisterCentralCastleCells();
  // The map season's tab host and stage screen.
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSeasonTabDialog>("SlgSeasonTabDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSeasonStageDialog>("SlgSeasonStageDialog"));
  mapscreens::RegisterSeasonStageCells();
  // Lets the line-up cells draw a march team without knowing the map's icon classes or its coach
  // data.
  modes::TeamScreenServices::Get().drawCoachIcon = wiring::DrawCoachIcon;
  core::AgentModule::Game().AddNode<mapscreens::SlgWorldPresenter>();  // the camp arrows follow the view

  // A reference to the shared holder, so the assignments below take effect at once. The lambdas
  // capture nothing and can safely outlive this call.
  auto& screen = mapscreens::WorldScreenServices::Get();
  screen.assignHead = [](platform::GComponent* head, const std::string& decoration, bool hasTitle, bool twoTitles) {
    // A component of another class, or a null one, fails the cast and is skipped.
    if (auto* cell = dynamic_cast<social::UnitHead*>(head)) cell->Assign(decoration, hasTitle, twoTitles);
  };
  screen.card2Icon = [](const std::string& decoration) { return social::DecorationHelper::GetCard2Icon(decoration); };
  screen.openPlayerInfo = [](const std::string& uid, std::int32_t regionID) {
    // The caller supplies only the player and region; the battle line-up and the season module are
    // fixed for profiles opened through this slot.
    social::PlayerInfoDialog::Open(uid, regionID, pbproto::PlanDefine::PlaneDefineBattle,
                                   pbproto::SystemModuleType::SystemModuleSeason);
  };
  screen.headDefaultClick = [](platform::GComponent* head, const std::string& uid, std::int32_t regionID) {
    if (auto* cell = dynamic_cast<social::UnitHead*>(head)) cell->SetDefaultClick(uid, regionID);
  };
  screen.headIconId = [](const std::string& decoration) { return social::DecorationHelper::GetHeadIconID(decoration); };
  screen.titleDescInfo = [](std::int32_t id) { return social::DecorationHelper::GetTitleDescInfo(id); };
  screen.requestRank = [](std::int32_t rankType) {
    if (core::GameAgentBase* agent = wiring::Agent()) {
      // The slot takes a plain integer so its signature needs no protocol enum. The cast does not
      // check it, so callers must pass the number of an existing RankType.
      social::RankHelper::ReqList(*agent, static_cast<pbproto::RankType>(rankType));
    }
  };
  screen.rankList = [](std::int32_t rankType) {
    core::GameAgentBase* agent = wiring::Agent();
    // Both a missing agent and a ranking without a list end as null here, and the next line turns
    // null into an empty vector.
    auto list = agent ? social::RankHelper::GetRankList(*agent, static_cast<pbproto::RankType>(rankType)) : nullptr;
    // Returns a copy, so the caller may keep the rows while the ranking data changes underneath.
    return list ? *list : std::vector<pbproto::RankInfo>{};
  };
  screen.rankChanged = [] {
    core::GameAgentBase* agent = wiring::Agent();
    // The screen polls this flag rather than being notified. Without an agent nothing counts as
    // changed.
    return agent && agent->Get<social::RankData>().IsDirty();
  };
  screen.questChanged = [] {
    core::GameAgentBase* agent = wiring::Agent();
    return agent && agent->Get<quest::QuestData>().IsDirty();
  };

  // This local does not hide the clan namespace used in the lambdas: before "::" C++ ignores
  // variables in name lookup.
  auto& clan = home::HomeServices::Get().clan;
  // Assign single fields and never replace the whole struct, because other slots in it, such as
  // loadSlgTables, are filled by other wiring.
  clan.meHadPermission = [](std::int32_t permission) {
    core::GameAgentBase* agent = wiring::Agent();
    return agent && clan::ClanHelper::MeHadPermission(*agent, static_cast<pbproto::ClanPermissionType>(permission));
  };
  clan.unionMeHadPermission = [](std::int32_t permission) {
    core::GameAgentBase* agent = wiring::Agent();
    // Alliance permissions also depend on the map version. It is read at call time, so a version
    // set after start-up is respected.
    return agent && clan::UnionHelper::MeHadPermission(*agent, static_cast<pbproto::UnionPermissionType>(permission),
                                                       worldmap::SlgTableHelper::Version());
  };

  // The map season's settlement screens and their reward popups (clan and alliance seasons).
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSeasonStageRewardDialog>("SlgSeasonStageRewardDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSeasonRewardDialog>("SlgSeasonRewardDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSeasonStageRewardDialogUnion>("SlgSeasonStageRewardDialogUnion"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSeasonRewardDialogUnion>("SlgSeasonRewardDialogUnion"));
  mapscreens::RegisterSeasonRewardCells();

  // The lord's announcement pops by itself (its feature entry) while a lord's pop-up message is held.
  home::HomeServices::Get().announcements.commendationPopMsg = [] {
    core::GameAgentBase* agent = wiring::Agent();
    // Asking does not use up the message, so the answer stays true until PopMsg is cleared, for
    // example by a data reset.
    return agent && agent->Get<worldmap::SlgCommendationData>().PopMsg != nullptr;
  };
}

}  // namespace game
