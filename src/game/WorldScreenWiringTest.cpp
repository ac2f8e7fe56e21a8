// The world screen's start-up wiring: the slots the real start-up fills, and the team-cell drawer
// and the clan permission answers over the local server's world-map login (Ann, 1001: teams 1 and
// 2 unlocked, team 3 locked).
#include "game/WorldScreenWiring.h"

#include <gtest/gtest.h>

#include "clan/ClanMemberData.h"
#include "config/ClanPermissionTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "mapscreens/SlgSeasonRewardDialogs.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "mapscreens/UnitCoachIcon.h"
#include "mapscreens/WorldScreenServices.h"
#include "modes/lineup/TeamScreenServices.h"
#include "net/SessionHooks.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "widget/SharedCells.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgTableHelper.h"

namespace game {
namespace {

// Goes through the real boot instead of calling Install, so it also fails when the start-up no
// longer reaches the wiring. Most slots are only checked for being filled; their answers are
// tested below.
TEST(WorldScreenWiringTest, TheStartUpFillsTheWorldScreensSlots) {
  // Created before the bed so that the boot's closing log line cannot be missed.
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  // The slots are filled somewhere during the boot, so nothing can be checked until its last log
  // line appears. The assertion stops the test here if the boot never ends.
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  const auto& screen = mapscreens::WorldScreenServices::Get();
  EXPECT_TRUE(screen.requestRank && screen.rankList && screen.rankChanged && screen.questChanged);
  EXPECT_TRUE(screen.assignHead && screen.card2Icon && screen.openPlayerInfo && screen.headDefaultClick);
  EXPECT_TRUE(screen.headIconId && screen.titleDescInfo);
  // A non-empty result means a class is bound to that package item. These checks do not build the
  // cell.
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://SlgCommendation/UnitSlgPositionItem"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://SlgSeason/SlgSeasonStageTaskItem"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://SlgCommendation/UnitSlgCommendationPlayer"));
  // These are the keys given to the dialog registry. A dialog added to Install is covered only
  // once its name is added here too.
  for (const char* name :
       {"SlgCommendationAwardDialog", "SlgCommendationDistributeDialog", "SlgCommendationOperateDialog",
        "SlgCommendationRecordDialog", "SlgCentralCastleDialog", "SlgCommendationOccupyRecordDialog",
        "SlgCommendationAdvertisementDialog", "SlgSeasonTabDialog", "SlgSeasonStageDialog", "SlgSeasonStageRewardDialog",
        "SlgSeasonRewardDialog", "SlgSeasonStageRewardDialogUnion", "SlgSeasonRewardDialogUnion"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://SlgCommendation/SlgCommendationAwardItem"));
  EXPECT_TRUE(modes::TeamScreenServices::Get().drawCoachIcon);
  EXPECT_TRUE(home::HomeServices::Get().clan.meHadPermission);
  EXPECT_TRUE(home::HomeServices::Get().clan.unionMeHadPermission);
  EXPECT_TRUE(home::HomeServices::Get().announcements.commendationPopMsg);
  // The tile detail dialog finds its panel classes by their package items.
  for (const char* panel :
       {"TileDetailResUnitPanel", "TileDetailMonsterUnitPanel", "TileDetailEmptyPanel", "TileDetailCampUnitPanel",
        "TileDetailTempCampUnitPanel", "TileDetailStrongholdUnitPanel", "TileDetailCastlePanel"}) {
    const auto make = platform::UIObjectFactory::GetPackageItemExtension(std::string("ui://SlgDetail/") + panel);
    ASSERT_TRUE(make) << panel;
    // Builds the panel and checks its base class only, so two panels registered under each other's
    // items would still pass.
    EXPECT_NE(std::dynamic_pointer_cast<mapscreens::TileDetailPanel>(make()), nullptr) << panel;
  }
  // The monster panel's team list builds the monster cell for its package item.
  const auto monster = platform::UIObjectFactory::GetPackageItemExtension("ui://SlgDetail/Unit_MonsterItem");
  // Stops before an empty maker could be called on the next line.
  ASSERT_TRUE(monster);
  EXPECT_NE(std::dynamic_pointer_cast<widget::SlgMonsterItem>(monster()), nullptr);
}

// Calls the slots as the screens do, with data that arrives through login and server pushes, so
// the agent lookup behind them is tested as well.
TEST(WorldScreenWiringTest, TeamCellsShowTheLoggedInTeamsAndPermissionsFollowTheOwnTitle) {
  worldmap::WorldMapTestBed bed;
  // Must come before CreateObject below: the cast to UnitCoachIcon succeeds only if the class is
  // already bound to its item.
  WorldScreenWiring::Install();
  bed.LogIn("t-ann");
  // Loaded packages are shared by the whole process, so this one is added only if no earlier test
  // has done so.
  if (!platform::UIPackage::GetByName("SlgHud")) platform::UIPackage::AddPackageFromFile("testdata/ui/SlgHud.json");
  auto team3 = platform::UIPackage::CreateObject("SlgHud", "UnitCoachIcon");
  auto* icon = dynamic_cast<mapscreens::UnitCoachIcon*>(team3.get());
  ASSERT_NE(icon, nullptr);
  // The cell is itself a coach icon, so IconOf returns it directly and team 3 is assigned to it.
  modes::TeamScreenServices::Get().drawCoachIcon(*icon, 3);
  EXPECT_EQ(icon->_lock->SelectedIndex(), 1) << "team 3 is locked";
  // Reuses the same cell, so the lock page must go back from 1 to 0 and not keep team 3's state.
  modes::TeamScreenServices::Get().drawCoachIcon(*icon, 1);
  EXPECT_EQ(icon->_lock->SelectedIndex(), 0);
  EXPECT_EQ(icon->Model()->Index, 1);

  // Only the last line is data and gives title 1 the permission 11; the lines above it are header
  // rows.
  player::LoadCsvText(config::ClanPermissionTable::Instance(),
                      "Title,Permission\nClanTitleType,ClanPermissionType\na,b\n,\n1,11\n");
  // A reference to the slot itself, called before and after the pushes to show that the answer
  // follows the data without another Install.
  const auto& allowed = home::HomeServices::Get().clan.meHadPermission;
  // The table already grants permission 11 to title 1, but nothing has yet told the client that
  // the player holds that title.
  EXPECT_FALSE(allowed(11));
  bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c-9"}})");
  // Completes the chain: player 1001 has title 1, and title 1 has permission 11.
  bed.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001", "titile": 1}]})");
  EXPECT_TRUE(allowed(11));
  EXPECT_FALSE(home::HomeServices::Get().clan.unionMeHadPermission(7)) << "no alliance";
  // The table is a shared instance, so its test row must not reach later tests.
  config::ClanPermissionTable::Instance().Unload();
  mapscreens::WorldScreenServices::Reset();
}

// Follows one dialog from its registered type to an open screen, and on to the request it sends
// for the clan's members.
TEST(WorldScreenWiringTest, TheSettlementScreenOpensFromTheRegisteredTypeAndAsksForTheClanMembers) {
  worldmap::WorldMapTestBed bed;
  WorldScreenWiring::Install();
  bed.LogIn("t-ann");
  net::SessionHooks::SetPlayer(std::make_shared<player::SessionPlayer>(bed.Agent()));
  config::SlgVersion version;
  // Hands over the address of a local, so the Reset at the end has to run before this function
  // returns.
  worldmap::SlgTableHelper::SetVersion(&version);
  if (!platform::UIPackage::GetByName("SlgSeason")) platform::UIPackage::AddPackageFromFile("testdata/ui/SlgSeason.json");
  ui::UITemplateRow row;
  row.Name = "SlgSeasonStageRewardDialog";
  row.Package = {"SlgSeason"};
  row.Component = "SlgSeasonStageRewardDialog";
  // The lookup captures the local row by reference and returns its address. It is removed at the
  // end, before the row goes out of scope.
  ui::UITemplateSource::SetLookup([&row](std::string_view n) { return n == row.Name ? &row : nullptr; });
  ui::UIHelper::InstallHooks();
  // Takes the types from the registry, so Install must have run before this line.
  ui::UIDialogManager::Instance().Init(DialogRegistry::Types(), {});
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  // The clan id "c-9" set here is the one expected in the request below.
  bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c-9"}})");
  bed.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001", "titile": 1}]})");
  // Puts the settlement 600 seconds ahead and its end 60 seconds after that: at time 1000 it would
  // be 1600 and 1660. The screen therefore opens in state 0.
  const std::int64_t later = core::GameTime::UnixTimeSeconds() + 600;
  bed.Push("SlgFinalizationNotify", R"({"isInit": true, "List": [], "ConditionId": 3, "FinalizationTime": )" +
                                        std::to_string(later) + R"(, "FinalizationEndTime": )" + std::to_string(later + 60) +
                                        "}");

  auto opening = ui::UIHelper::OpenDialog<mapscreens::SlgSeasonStageRewardDialog>();
  // Opening takes several steps of the loop, so the result is read only after completion.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return opening.IsCompleted(); }));
  auto screen = opening.Result();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->_state->SelectedIndex(), 0) << "before the settlement";
  // The request is awaited separately, since it may reach the server after the dialog is open.
  // This also ensures the list is not empty when back() is called.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !bed.Loop().Server().ReceivedOf("SlgCentralCastleClanMemberRequest").empty(); }));
  const auto asked = bed.Sent<pbproto::SlgCentralCastleClanMemberRequest>("SlgCentralCastleClanMemberRequest");
  EXPECT_EQ(asked.back().ClanId, "c-9");

  ui::UIHelper::CloseDialog("SlgSeasonStageRewardDialog", true);
  // Gives the closing two frames to finish while the row, version and player it may still use are
  // in place.
  bed.Loop().StepFrames(2);
  ui::UITemplateSource::SetLookup(nullptr);
  worldmap::SlgTableHelper::Reset();
  net::SessionHooks::SetPlayer(nullptr);
  mapscreens::WorldScreenServices::Reset();
}

// Checks the pop-up condition in three steps: no message, message held, and message dropped by a
// data reset.
TEST(WorldScreenWiringTest, TheLordsAnnouncementMayPopOnceTheServerSendsItsMessage) {
  worldmap::WorldMapTestBed bed;
  WorldScreenWiring::Install();
  bed.LogIn("t-ann");
  const auto& mayPop = home::HomeServices::Get().announcements.commendationPopMsg;
  ASSERT_TRUE(mayPop);
  EXPECT_FALSE(mayPop()) << "no message yet";
  bed.Push("SlgCentraCastleLordPopupNotify", R"({"Lord": {"PlayerUid": "lord", "PlayerName": "L", "decoration": "",
      "LastOnlineTime": 0, "Force": 1, "RegionID": 1, "RegionName": ""}})");
  EXPECT_TRUE(mayPop());
  // Clears the data but leaves the slot filled, so the same function must now find no message and
  // answer false.
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(mayPop()) << "the login reset forgets the message";
}

}  // namespace
}  // namespace game
