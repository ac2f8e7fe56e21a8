// Sample open arguments of the activities and the shops.
#include "game/SampleOpenArgumentsParts.h"

#include <utility>

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "activity/board/building/ActChoiSanRouteDialog.h"
#include "activity/draws/ActivityCollectionAwardDialog.h"
#include "activity/draws/ActivityHeroProbabilityDialog.h"
#include "activity/draws/FlipCardChooseDialog.h"
#include "activity/events/CelebrationDialog.h"
#include "activity/events/SpringSignInDialog.h"
#include "activity/events/WelfarePages.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelEventDialogs.h"
#include "commerce/BattlePassComponent.h"
#include "commerce/BuyCommonDialogs.h"
#include "commerce/BuyDialogs.h"
#include "commerce/RelicDrawDialog.h"
#include "commerce/SummonPreviews.h"
#include "item/ItemUIHelper.h"
#include "net/messages/player.pb.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "quest/model/MiniGameViews.h"
#include "ui/UIServiceDialogs.h"

namespace game::detail_SampleOpenArguments {

void AddActivitySampleArguments(SampleArgumentMap& e) {
  // The team adventure's screens, of its season (9, in its exploration phase from the login on), as
  // its main page hands it to each.
  for (const char* name :
       {"BambooSwordApplicationListDialog", "BambooSwordBuffTipsDialog", "BambooSwordBuildTeamDialog",
        "BambooSwordCongratulationsDialog", "BambooSwordCreatedSuccessfullyDialog", "BambooSwordExploreDialog",
        "BambooSwordHandbookDialog", "BambooSwordMyTeamDialog", "BambooSwordNextAreaDialog",
        "BambooSwordRegionalMapDialog", "BambooSwordSubstitutionMarkDialog", "BambooSwordTeamHallDialog",
        "BambooSwordTeamInquiryDialog", "BambooSwordTeamSettingDialog", "BambooSwordTeamTipsDialog",
        "BambooSwordTipsDialog", "BambooSwordTreasureChestDialog", "BambooSwordTurretBonusDialog"}) {
    e[name] = Given(activity::ActParam(kTeamSeason));
  }
  // A purchase that raised the VIP level by one.
  e["VIPLevelUpDialog"] = Through<ui::IVIPLevelUpDialog>([](ui::IVIPLevelUpDialog& d) { d.Assgin(1, 2); });
  // The shops' purchase boxes: the supply box for gems (its ShopItem row 301 in slot 0 of shop 1,
  // the draw ticket's Consume row 1), as a shop cell hands them over.
  e["BuyCommonDialog"] = Through<commerce::BuyCommonDialog>(
      [](commerce::BuyCommonDialog& d) { d.Assign(5, 80, 2001, 1, 10, 4, {}); });
  e["BuyCommonMoreDialog"] = Through<commerce::BuyCommonMoreDialog>(
      [](commerce::BuyCommonMoreDialog& d) { d.Assign(5, 80, 2001, 1, 10, {}); });
  e["CommonRedeemDialog"] =
      Through<item::IRedeemDialog>([](item::IRedeemDialog& d) { d.Assign(2001, 1, "Supply box", {}, 5); });
  e["BuyDialog"] = Through<commerce::BuyDialog>([](commerce::BuyDialog& d) { d.Assign(1, 1, {}, 0, 0); });
  e["BuyItemDialog"] = Through<commerce::BuyItemDialog>([](commerce::BuyItemDialog& d) { d.Assign(1, 0, 301, 0); });
  e["BuyConfirmDialog"] =
      Through<commerce::BuyConfirmDialog>([](commerce::BuyConfirmDialog& d) { d.Assign(1, 0, 301); });
  // The draw pools' odds, item by item (Gold and gems) with their chances in percent.
  for (const char* name : {"ActivityHeroProbabilityDialog", "RelicProbabilityDialog"}) {
    e[name] = Through<commerce::IDrawChanceView>([](commerce::IDrawChanceView& d) { d.Assgin({"1001", "5"}, {"95", "5"}); });
  }
  e["ChanceDialog"] = Through<commerce::ChanceDialog>([](commerce::ChanceDialog& d) {
    d.Assign("Odds", {kDrawPool}, {"Archer 5%", "Gold 95%"});
  });
  e["RelicDrawDialog"] = Through<commerce::IRelicDrawView>([](commerce::IRelicDrawView& d) { d.Assign(kDrawPool); });
  // The battle pass page of the running season's pass.
  e["BattlePassComponent"] = Through<commerce::BattlePassComponent>(
      [](commerce::BattlePassComponent& d) { d.Assign(pbproto::BattlePassType::BattlePassThousandDraw); });
  // The welfare pages' pay totals.
  e["TotalPriceDialog"] = Through<activity::TotalPriceDialog>(
      [](activity::TotalPriceDialog& d) { d.Assign(pbproto::PayTotalType::PayTotalDay, {}); });
  e["TotalPriceSeasonDialog"] = Through<activity::TotalPriceSeasonDialog>(
      [](activity::TotalPriceSeasonDialog& d) { d.Assign(pbproto::PayTotalType::PayTotalDay, {}); });
  // The activities' boards and boxes: a box of the bag opened, the collection's first suit kind,
  // the building board's first day, the flip card's first level.
  e["CelebrationOpenBoxDialog"] = Through<activity::CelebrationOpenBoxDialog>(
      [](activity::CelebrationOpenBoxDialog& d) { d.Assign("box1", 2001, 2, {}); });
  e["ActivityCollectionAwardDialog"] = Through<activity::ActivityCollectionAwardDialog>(
      [](activity::ActivityCollectionAwardDialog& d) { d.Assgin(1); });
  e["ActChoiSanRouteDialog"] =
      Through<activity::ActChoiSanRouteDialog>([](activity::ActChoiSanRouteDialog& d) { d.Assgin(1); });
  e["FlipCardChooseDialog"] =
      Through<activity::FlipCardChooseDialog>([](activity::FlipCardChooseDialog& d) { d.Assign(kHarvestSeason, 1); });
  // The team adventure's tips, of the first buff and the player's team.
  e["BambooSwordBuffTipsDialog"] = Through<activity::BambooSwordBuffTipsDialog>(
      [](activity::BambooSwordBuffTipsDialog& d) { d.Assign(1, nullptr, 0, 0); });
  e["BambooSwordTipsDialog"] =
      Through<activity::BambooSwordTipsDialog>([](activity::BambooSwordTipsDialog& d) { d.Assign(5, nullptr); });
  e["BambooSwordCreatedSuccessfullyDialog"] = Through<activity::BambooSwordCreatedSuccessfullyDialog>(
      [](activity::BambooSwordCreatedSuccessfullyDialog& d) { d.Assign(0); });
  // The travel board's companion screens, of companion 1.
  e["TravelIntimacyDialog"] =
      Through<activity::TravelIntimacyDialog>([](activity::TravelIntimacyDialog& d) { d.Assign(kBeauty, 20); });
  e["TravelGirlsDialog"] = Through<activity::TravelGirlsDialog>(
      [](activity::TravelGirlsDialog& d) { d.Assign(std::vector<std::int32_t>{kBeauty}); });
  e["TravelBeautyGridInfoDialog"] = Through<activity::TravelBeautyGridInfoDialog>(
      [](activity::TravelBeautyGridInfoDialog& d) { d.Assign(std::vector<std::int32_t>{kBeauty}); });
  e["TravelSelectDialog"] = Through<activity::TravelSelectDialog>([](activity::TravelSelectDialog& d) { d.Assign(); });
  e["TravelChatDialog"] = Through<activity::TravelChatDialog>([](activity::TravelChatDialog& d) {
    d.Assign("Moon elder", "A quiet night on the road.", "", activity::TravelChatDialog::Param::Create("", {}, {}));
  });
  // The dream tree's screens and skins, of its season (8, running from the login on), as its entry
  // opens them.
  for (const char* name : {"ActivityButterflyDreamTreeDialog", "ActivityArcherDreamTreeDialog", "ActivityFishDreamTreeDialog",
                           "ActivityGalaxyButterflyDreamTreeDialog", "ActivitySpaceTravelDreamTreeDialog",
                           "TreeProbabilityDialog"}) {
    e[name] = Given(activity::ActParam(kDreamTreeSeason));
  }
  // Pages and boards that take the season at the open, with the harvest's (season 4).
  for (const char* name : {"DrawWheelDialog", "ActivityCollectionDialog", "ActivityTemplateTabWidget",
                           "Carrot2048BookDialog", "CrazyHatShopDialog", "CrazyHatShopListDialog", "CuisineMainDialog",
                           "GoldenCarrotTrackingRewardPreviewDialog", "HeroChooseNoticeDialog", "ParadiseCollectionDialog",
                           "ParadiseSignInDialog", "AliceParadiseSignInDialog", "SeasonPreviewDialog", "StadiumDialog",
                           "StadiumRecordsDialog", "TradeMainDialog"}) {
    e[name] = Given(activity::ActParam(kHarvestSeason));
  }
  // The spring sign-in of the harvest's days.
  e["SpringSignInDialog"] = GivenThen<activity::SpringSignInDialog>(
      activity::ActParam(kHarvestSeason), [](activity::SpringSignInDialog& d) { d.Assign(); });
  // The announcement ticker with one rolling notice of the server's.
  e["ReportDialog"] = Through<ui::IReportDialog>([](ui::IReportDialog& d) {
    pbproto::SystemTipNotify notice;
    notice.content = "The harvest festival has begun.";
    d.AddText(notice);
  });

  // ---- Mini-games ----
  // Game 75's own level choice, as the mini-game entrance opens it for game 75: the row's id and
  // award id (both 75 in the sample MiniGame table).
  e["MiniGame75ChooseDialog"] =
      Through<quest::IMiniGameChooseTemplate>([](quest::IMiniGameChooseTemplate& d) { d.Assign(75, 75); });
  // The hero trial's line-up (game 74), at its first level, as the game's entry assigns it.
  e["MiniGameGroupDialog"] = Through<modes::MiniGameGroupDialog>([](modes::MiniGameGroupDialog& d) { d.Assign(74, 0); });
}

}  // namespace game::detail_SampleOpenArguments
