// Sample open arguments of the activities and the shops.
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <tuple>
#include <utility>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/adventure/nodepath/ChangeHeroesDialog.h"
#include "activity/adventure/nodepath/InjuryRankingDialog.h"
#include "activity/adventure/nodepath/SaveAQiuBuffDialogs.h"
#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuCongratulationsDialog.h"
#include "activity/adventure/nodepath/SaveAQiuSupervalueGiftDialog.h"
#include "activity/board/building/ActChoiSanRouteDialog.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauGrid.h"
#include "activity/board/chicken/ChickenShopDialogs.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "activity/board/dice/MillionaireDialogs.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/draws/ActivityHeroProbabilityDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/FlipCardChooseDialog.h"
#include "activity/draws/FlipCardProbabilityDialog.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/events/CelebrationDialog.h"
#include "activity/events/SpringSignInDialog.h"
#include "activity/events/WelfarePages.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelEventDialogs.h"
#include "commerce/BattlePassComponent.h"
#include "commerce/BuyBpTemplateDialog.h"
#include "commerce/BuyCommonDialogs.h"
#include "commerce/BuyDialogs.h"
#include "commerce/PointDialogs.h"
#include "commerce/RelicDrawDialog.h"
#include "commerce/SummonPreviews.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivityDishTable.h"
#include "config/ActivityPainterBoxTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "item/ItemUIHelper.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "net/messages/cooking.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/saveaqiu.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/model/MiniGameViews.h"
#include "ui/UIServiceDialogs.h"

namespace game::detail_SampleOpenArguments {

void AddActivitySampleArguments(SampleArgumentMap& e) {
  // The team adventure's screens, of its season (9, in its exploration phase from the login on), as
  // its main page hands it to each.
  for (const char* name : {"BambooSwordApplicationListDialog", "BambooSwordBuffTipsDialog", "BambooSwordBuildTeamDialog",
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
  e["BuyCommonDialog"] =
      Through<commerce::BuyCommonDialog>([](commerce::BuyCommonDialog& d) { d.Assign(5, 80, 2001, 1, 10, 4, {}); });
  e["BuyCommonMoreDialog"] =
      Through<commerce::BuyCommonMoreDialog>([](commerce::BuyCommonMoreDialog& d) { d.Assign(5, 80, 2001, 1, 10, {}); });
  e["CommonRedeemDialog"] = Through<item::IRedeemDialog>([](item::IRedeemDialog& d) { d.Assign(2001, 1, "Supply box", {}, 5); });
  e["BuyDialog"] = Through<commerce::BuyDialog>([](commerce::BuyDialog& d) { d.Assign(1, 1, {}, 0, 0); });
  e["BuyItemDialog"] = Through<commerce::BuyItemDialog>([](commerce::BuyItemDialog& d) { d.Assign(1, 0, 301, 0); });
  e["BuyConfirmDialog"] = Through<commerce::BuyConfirmDialog>([](commerce::BuyConfirmDialog& d) { d.Assign(1, 0, 301); });
  // The shop screen has its goods' rows loaded before it opens these two.
  e["BuyItemDialog"].hostTables = {"ShopItem", "Item"};
  e["BuyConfirmDialog"].hostTables = {"ShopItem", "Item"};
  // The daily offer's hero choice, opened from the daily offer shop, which has loaded the goods and
  // the offers of each season (the seasons to choose from end at the offers' latest season).
  e["DailyOfferChooseDialog"].hostTables = {"PayStore", "DailyOffer"};
  // The farm shop's purchase box: ten Gold for a chick, as the shop's cell hands it over.
  e["ChickenBuyCommonDialog"] =
      Through<activity::ChickenBuyCommonDialog>([](activity::ChickenBuyCommonDialog& d) { d.Assign(1001, 10, "", {}); });
  // The summoning screen's point draw of its hero pool (100 points to fill), over its loaded pools.
  e["PointDialog"] =
      Through<commerce::PointDialog>([](commerce::PointDialog& d) { d.Assign(kDrawPool, nullptr, 0.0F, 100.0, true); });
  e["PointDialog"].hostTables = {"DrawPool"};
  e["RolePreviewDialog"].hostTables = {"DrawPool"};
  // The draw reveal of two results (Gold and the supply box), as a draw activity hands over the
  // ids of its draw push; the dream tree's reveal likewise.
  e["GachaAwardDialog"] = Through<activity::GachaAwardDialog>([](activity::GachaAwardDialog& d) {
    d.Assign({1001, 2001}, {}, {}, {});
  });
  // The dream tree's reveal fills its cells from the tree's draw push (ButterflyDreamData), with
  // the tree's own cell filler: Gold x 50 and a supply box.
  e["AliceGetRewardDialog"] = Through<activity::GachaAwardDialog>([](activity::GachaAwardDialog& d) {
    if (activity::ButterflyDreamData* data = activity::ButterflyDreamHelper::Data()) {
      data->_ShowInfos.clear();
      for (const auto& [id, num] : {std::pair<std::int32_t, std::int64_t>{1001, 50}, {2001, 1}}) {
        pbproto::ItemShowInfo info;
        info.ItemID = id;
        info.Num = num;
        data->_ShowInfos.push_back(info);
      }
    }
    d.Assign({1001, 2001}, &activity::DreamTreeParts::ShowLoader, &activity::DreamTreeParts::ShowDesc, {});
  });
  // The season hub of the harvest, as its season's entry opens it.
  e["ActivityEntranceDialog"] = Given(activity::ActParam(kHarvestSeason));
  // The dice board's event of a point cell that raised the cell by two levels, as the board hands
  // over the trigger push.
  e["MillionaireEventDialog"] = Through<activity::MillionaireEventDialog>([](activity::MillionaireEventDialog& d) {
    pbproto::MillionaireTriggerNotify trigger;
    trigger.ID = 1;
    trigger.triggerType = pbproto::MillionaireTriggerType::MillionaireTriggerUpgrade;
    trigger.Param1 = 2;
    d.Assign(pbproto::MillionaireGridType::MillionaireGridPoint, trigger);
  });
  // The draw pools' odds, item by item (Gold and gems) with their chances in percent.
  for (const char* name : {"ActivityHeroProbabilityDialog", "RelicProbabilityDialog"}) {
    e[name] = Through<commerce::IDrawChanceView>([](commerce::IDrawChanceView& d) { d.Assgin({"1001", "5"}, {"95", "5"}); });
  }
  e["ChanceDialog"] = Through<commerce::ChanceDialog>([](commerce::ChanceDialog& d) {
    d.Assign("Odds", {kDrawPool}, {"Archer 5%", "Gold 95%"});
  });
  // The relic pool of the season (the client parameter RelicDrawId), whose chance lines name items.
  e["RelicDrawDialog"] = Through<commerce::IRelicDrawView>([](commerce::IRelicDrawView& d) { d.Assign(kRelicDrawPool); });
  // The pass screen on the running season's pass, as the season pass's upgrade notice opens it (the
  // screen shows the main pass first), and the welfare screen's draw-count track, over the welfare
  // screen that has the pass rows loaded.
  e["BattlePassComponent"] = Through<commerce::BattlePassComponent>([](commerce::BattlePassComponent& d) {
    d.AssignSeasonBP(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassSeason));
  });
  e["BattlePassComponent"].hostTables = {"BattlePass"};
  e["KiloRakedDialog"].hostTables = {"BattlePass"};
  // The welfare pages' pay totals.
  e["TotalPriceDialog"] = Through<activity::TotalPriceDialog>(
      [](activity::TotalPriceDialog& d) { d.Assign(pbproto::PayTotalType::PayTotalDay, {}); });
  e["TotalPriceSeasonDialog"] = Through<activity::TotalPriceSeasonDialog>(
      [](activity::TotalPriceSeasonDialog& d) { d.Assign(pbproto::PayTotalType::PayTotalDay, {}); });
  // The activities' boards and boxes: a box of the bag opened, the building board's first day,
  // the flip card's first level.
  e["CelebrationOpenBoxDialog"] =
      Through<activity::CelebrationOpenBoxDialog>([](activity::CelebrationOpenBoxDialog& d) { d.Assign("box1", 2001, 2, {}); });
  // The box page reads the box of the season its entry made current: the harvest's (the supply box).
  e["CelebrationDialog"].before = [] { activity::ActivityTemplateData::ActivitySeasonId = kHarvestSeason; };
  e["CelebrationDialog"].hostSeason = kHarvestSeason;
  // The new-hero pages read the season their entry made current, the harvest: the draw pages'
  // currency bar shows its supply box, the diary's trial opens its line-up over its stages, the
  // relic rank's star-gift page lists its star levels; so that a season another screen made
  // current does not stand in.
  for (const char* name : {"ActivityNewHeroDrawDialog", "ActivityNewHeroDrawDialog2", "ActivityNewHeroDrawDialog3",
                           "ActivityNewHeroDiaryDialog", "ActivityNewHeroDiaryDialog2", "RelicRankDialog"}) {
    e[name].before = [] { activity::ActivityTemplateData::ActivitySeasonId = kHarvestSeason; };
  }
  // The two-line pass page reads the pass of the season its entry made current, the harvest, whose
  // goods sell the pass's lines one by one and together.
  e["BattlePassMultiTemplate"].before = [] { activity::ActivityTemplateData::ActivitySeasonId = kHarvestSeason; };
  // The season pass's level-up notice names the season of the main season's pass (the harvest's
  // fourth turn, season 44), as the pass's level push opens it.
  e["BattlePassUpgradeDialog"] = Given(std::int32_t{44});
  // The building board's screens, of its season (41, running from the login on) and its first board,
  // as the board page hands them: the hut on cell 1, the mill being built on cell 3, the first day's
  // route.
  const activity::ActParam board(kBuildingBoardSeason, 2);
  for (const char* name : {"ActChoiSanDauDialog", "ActChoiSanHandbookDialog", "ActChoiSanSettlementDialog"})
    e[name] = Given(board);
  e["ActChoiSanRouteDialog"] =
      GivenThen<activity::ActChoiSanRouteDialog>(board, [](activity::ActChoiSanRouteDialog& d) { d.Assgin(1); });
  // The round results show the rounds not shown before: the board page, swept before it, showed
  // the login's two rounds and marked them shown, as a later round's push would bring new ones.
  e["ActChoiSanSettlementDialog"].before = [board] {
    const activity::ChoiSanDauData* data = activity::ChoiSanDauHelper::Data();
    if (!data) return;
    const std::int32_t season = activity::ChoiSanDauHelper::SeasonOf(board);
    for (const pbproto::WealthRoundInfo& round : data->GetRoundInfos()) {
      player::UserLocalStorageHelper::SetInt(activity::ChoiSanDauHelper::SettlementShownKey(season, round.Day, round.Round), 0,
                                             core::DataValidityType::Permanent);
    }
  };
  auto cell = [board](std::int32_t pos, std::int32_t kind, std::int32_t level, activity::IChoiSanDauInfoView& v) {
    pbproto::WealthBuildingInfo info;
    info.Pos = pos;
    info.ID = kind;
    info.Level = level;
    std::int32_t levels = 0;
    v.ShowBuildingInfo(info, activity::ChoiSanDauHelper::GetBuildTable(board, kind, level, levels));
  };
  e["ActChoiSanDetailsDialog"] =
      GivenThen<activity::IChoiSanDauInfoView>(board, [cell](activity::IChoiSanDauInfoView& v) { cell(1, 7, 1, v); });
  e["ActChoiSanQuickBuildDialog"] =
      GivenThen<activity::IChoiSanDauInfoView>(board, [cell](activity::IChoiSanDauInfoView& v) { cell(3, 8, 1, v); });
  e["FlipCardChooseDialog"] =
      Through<activity::FlipCardChooseDialog>([](activity::FlipCardChooseDialog& d) { d.Assign(kHarvestSeason, 1); });
  // The card flip of the harvest, and the two dialogs its board opens over it (the grand-prize
  // choice of the first level, the prizes' odds from the season's box rows).
  e["FlipCardDialog"] = Given(activity::ActParam(kHarvestSeason));
  // Its entry makes its season the current one, which the quest page's tab bar reads.
  e["FlipCardDialog"].before = [] { activity::ActivityTemplateData::ActivitySeasonId = kHarvestSeason; };
  e["FlipCardChooseDialog"].host = "FlipCardDialog";
  e["FlipCardProbabilityDialog"] = Through<activity::FlipCardProbabilityDialog>([](activity::FlipCardProbabilityDialog& d) {
    const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(kHarvestSeason);
    d.Assign(season ? season->ActivityPainterBoxTable() : nullptr);
  });
  e["FlipCardProbabilityDialog"].host = "FlipCardDialog";
  // An event of the team adventure won: 1,200 damage on the Moon bandit for 30 points, as its result
  // push brings it before the event page opens the result.
  e["BambooSwordCongratulationsDialog"].cues = {"team-event-won"};
  // The team screens' own calls, and the team they are reached with: SampleOpenArgumentsTeams.cpp.
  // The travel board's companion screens, of companion 1.
  e["TravelIntimacyDialog"] =
      Through<activity::TravelIntimacyDialog>([](activity::TravelIntimacyDialog& d) { d.Assign(kBeauty, 20); });
  e["TravelGirlsDialog"] =
      Through<activity::TravelGirlsDialog>([](activity::TravelGirlsDialog& d) { d.Assign(std::vector<std::int32_t>{kBeauty}); });
  e["TravelBeautyGridInfoDialog"] = Through<activity::TravelBeautyGridInfoDialog>(
      [](activity::TravelBeautyGridInfoDialog& d) { d.Assign(std::vector<std::int32_t>{kBeauty}); });
  e["TravelSelectDialog"] = Through<activity::TravelSelectDialog>([](activity::TravelSelectDialog& d) { d.Assign(); });
  // A road event that offers a choice, as the travel board's events ask it: go on or leave.
  e["TravelChatDialog"] = Through<activity::TravelChatDialog>([](activity::TravelChatDialog& d) {
    d.Assign("Moon elder", "A quiet night on the road.", "",
             activity::TravelChatDialog::Param::Create(
                 "Go on|Leave", [] {}, [] {}));
  });
  // The dream tree's screens and skins, of its season (8, running from the login on), as its entry
  // opens them: the entry has loaded the season's tables (its tiers, its draw cost) before.
  for (const char* name :
       {"ActivityButterflyDreamTreeDialog", "ActivityArcherDreamTreeDialog", "ActivityFishDreamTreeDialog",
        "ActivityGalaxyButterflyDreamTreeDialog", "ActivitySpaceTravelDreamTreeDialog", "TreeProbabilityDialog"}) {
    e[name] = Given(activity::ActParam(kDreamTreeSeason));
    e[name].hostSeason = kDreamTreeSeason;
  }
  // Pages and boards that take the season at the open, with the harvest's (season 4).
  for (const char* name : {"Carrot2048BookDialog", "CrazyHatShopDialog", "CrazyHatShopListDialog", "HeroChooseNoticeDialog",
                           "ParadiseCollectionDialog", "ParadiseSignInDialog", "AliceParadiseSignInDialog", "TradeMainDialog"}) {
    e[name] = Given(activity::ActParam(kHarvestSeason));
  }
  // The 2048 board's score log of the harvest's season, with the log push of a new game before it
  // (its play screen opens the board with the season after that push).
  e["Carrot2048ScoreBoardDialog"] = Given(std::int32_t{kHarvestSeason});
  e["Carrot2048ScoreBoardDialog"].cues = {"carrot2048-score-log"};
  // The 2048 play screen over the player's two boards and their score log, as the server's
  // new-game answer leaves them (testdata/server/game2048.json). The screen asks for a new game
  // only before 22:00 of the server zone; later its boards are those the server pushed before, so
  // they are delivered before the open, and the screen plays alike at every hour. Its entry makes
  // the harvest the current season, whose parameters name the stamina a slide costs.
  e["Carrot2048MainPlayDialog"].before = [] { activity::ActivityTemplateData::ActivitySeasonId = kHarvestSeason; };
  e["Carrot2048MainPlayDialog"].cues = {"carrot2048-boards"};
  // The harvest pass's purchase (goods 542), as its pass page hands over the season's pass rows.
  e["BuyBpTemplateDialog"] = Through<commerce::BuyBpTemplateDialog>([](commerce::BuyBpTemplateDialog& d) {
    const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
    const config::ActivitySeason* season = seasons.IsLoaded() ? seasons.Get(kHarvestSeason) : nullptr;
    const config::ActivityBattlePassTable* passes = season ? season->ActivityBattlePassTable() : nullptr;
    if (!passes || passes->RawData().empty()) return;
    std::vector<const config::ActivityBattlePass*> rows = passes->Get(passes->RawData().front().ID);
    d.Assign(rows.empty() ? 0 : static_cast<std::int32_t>(rows.front()->Type), season->ActivityID, nullptr, std::move(rows));
  });
  e["BuyBpTemplateDialog"].hostSeason = kHarvestSeason;
  // The new-hero choice of the harvest's draw pool, over the season's loaded pool and choice rows.
  e["HeroChooseNoticeDialog"].hostSeason = kHarvestSeason;
  // The dream tree's odds, over its draw page (which has the season's tier rows loaded).
  e["TreeProbabilityDialog"].host = "ActivityButterflyDreamTreeDialog";
  e["TreeProbabilityDialog"].hostSeason = kDreamTreeSeason;
  // The harvest's random shop and its pool, as the season's page opens them over its loaded tables.
  for (const char* name : {"CrazyHatShopDialog", "CrazyHatShopListDialog"}) e[name].hostSeason = kHarvestSeason;
  // The spring sign-in of the harvest's days.
  e["SpringSignInDialog"] = GivenThen<activity::SpringSignInDialog>(activity::ActParam(kHarvestSeason),
                                                                    [](activity::SpringSignInDialog& d) { d.Assign(); });
  // The node-path rescue's screens, of its season (23, running from the login on), as its main
  // page and its nodes hand the season to each.
  for (const char* name : {"BeatBossRewardDialog", "MonsterStrongholdDialog", "PrepareForTheWarDialog",
                           "SavaAQiuSwitchViewDialog", "SaveAQiuChooseBuffDialog", "SaveAQiuHarvestAtStrongholdDialog",
                           "SaveAQiuRareTreasureDialog", "SaveAQiuShopDialog", "SaveAQiuTreasureChestDialog", "SaveAQiuDialog"}) {
    e[name] = Given(activity::ActParam(kRescueSeason));
  }
  // The line-up change of the monster screen, with no hero picked yet.
  e["ChangeHeroesDialog"] = GivenThen<activity::ChangeHeroesDialog>(
      activity::ActParam(kRescueSeason), [](activity::ChangeHeroesDialog& d) { d.Assgin({}, nullptr); });
  // The monster's damage ranking, as the monster screen hands over its rows.
  e["InjuryRankingDialog"] = Through<activity::InjuryRankingDialog>([](activity::InjuryRankingDialog& d) {
    const auto ranked = [](std::int32_t rank, const char* uid, const char* name, std::int64_t damage, std::int64_t force) {
      pbproto::MonsterNodeAttackRankInfo row;
      row.PlayerUid = uid;
      row.PlayerName = name;
      row.RegionID = 2;
      row.Value = damage;
      row.Rank = rank;
      row.Force = force;
      return row;
    };
    std::vector<pbproto::MonsterNodeAttackRankInfo> rows = {
        ranked(1, "2001", "Bea", 5400, 1200), ranked(2, "2002", "Cal", 3100, 900), ranked(3, "2003", "Eve", 2500, 800)};
    d.Assign(&rows);
  });
  // The seated hero's blessing, as the main page hands it over after a buff was taken.
  e["SaveAQiuGetBuffDialog"] =
      GivenThen<activity::SaveAQiuGetBuffDialog>(activity::ActParam(kRescueSeason), [](activity::SaveAQiuGetBuffDialog& d) {
        pbproto::SaveAQiuHeroInfo hero;
        hero.HeroID = 7;
        hero.Force = 1500;
        hero.HeroUid = kHero;
        d.Assign(hero, 1200, 1500);
      });
  // The rewards of a beaten monster.
  e["SaveAQiuCongratulationsDialog"] = GivenThen<activity::SaveAQiuCongratulationsDialog>(
      activity::ActParam(kRescueSeason), [](activity::SaveAQiuCongratulationsDialog& d) {
        pbproto::ItemShowInfo gold;
        gold.ItemID = 1001;
        gold.Num = 50;
        d.Assign({gold}, pbproto::ItemShowType::ItemShowSaveAQiu, 7, 5400);
      });
  // Opening three of the small boxes (box 1 of the season's box rows, two gems each), as the harvest
  // page hands them over.
  e["SaveAQiuTreasureChestUseDialog"] =
      Through<activity::SaveAQiuTreasureChestUseDialog>([](activity::SaveAQiuTreasureChestUseDialog& d) {
        d.Assgin(1, "", "Small box", 3, {2001, 1}, 5, 2, nullptr);
      });
  // The rescue's pop-up gift, as the pop-up gift check hands over the offer that arrived: the
  // offer of the login's pop-up push ("pop4", its pay store goods gift_1).
  e["SaveAQiuSupervalueGiftDialog"] = Through<activity::SaveAQiuSupervalueGiftDialog>(
      [](activity::SaveAQiuSupervalueGiftDialog& d) { d.Assign(kRescueSeason, 0, "pop4"); });
  // The cooking contest's pages, of its season (28, running from the login on), as its entry opens
  // them; the result of the cuts as the kitchen page hands it over.
  for (const char* name : {"CuisineMainDialog", "StadiumDialog", "StadiumRecordsDialog", "StadiumPopupsDialog"}) {
    e[name] = Given(activity::ActParam(kCookingSeason));
  }
  // The past matches, over the contest's stadium page whose match-state request the server answers
  // with the player's battle records.
  e["StadiumRecordsDialog"].host = "StadiumDialog";
  // One decided match of the contest, as the bouts' push brings it when the records screen asks
  // for a match: the final and one earlier round, the player's soup (dish 1) out in the final.
  e["StadiumPopupsDialog"].cues = {"cooking-match-decided"};
  e["CuisineResultDialog"] =
      Through<activity::CuisineResultDialog>([](activity::CuisineResultDialog& d) { d.Assign(kCookingSeason); });
  // A finished soup (dish 1) that scored 80, as the dish-finish push brings it before the kitchen
  // page opens the settlement.
  e["CuisineSettlementDialog"] = Through<activity::CuisineSettlementDialog>([](activity::CuisineSettlementDialog& d) {
    const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(kCookingSeason);
    const config::ActivityDishTable* dishes = season ? season->ActivityDishTable() : nullptr;
    d.Assign(dishes && dishes->IsLoaded() ? dishes->Get(1) : nullptr, 80, kCookingSeason, 0);
  });
  e["CuisineSettlementDialog"].cues = {"cooking-dish-finished"};
  // The player has seen this dish's first show before: the kitchen page meets the finished dish
  // with its settlement, not with the show again.
  e["CuisineSettlementDialog"].before = [] {
    player::UserLocalStorageHelper::SetInt(std::to_string(kCookingSeason) + activity::CuisineHelper::DishFinishKey + "1", 1,
                                           core::DataValidityType::Permanent);
  };
  // Over the kitchen page, which has the season's dish rows loaded.
  e["CuisineSettlementDialog"].host = "CuisineMainDialog";
  // The announcement ticker with one rolling notice of the server's.
  e["ReportDialog"] = Through<ui::IReportDialog>([](ui::IReportDialog& d) {
    pbproto::SystemTipNotify notice;
    notice.content = "The harvest festival has begun.";
    d.AddText(notice);
  });

  // ---- Mini-games ----
  // Game 75's own level choice, as the mini-game entrance opens it for game 75: the row's id and
  // award id (both 75 in the sample MiniGame table) and its start callback (game 75's dialog).
  e["MiniGame75ChooseDialog"] = Through<quest::IMiniGameChooseTemplate>([](quest::IMiniGameChooseTemplate& d) {
    d.SetOnGoPack(minigame::MiniGameTemplateDialog::ChosenGameOpener("MiniGame75Dialog", 75));
    d.Assign(75, 75);
  });
  // The hero trial's line-up (game 74), at its first level, as the game's entry assigns it.
  e["MiniGameGroupDialog"] = Through<modes::MiniGameGroupDialog>([](modes::MiniGameGroupDialog& d) { d.Assign(74, 0); });
}

}  // namespace game::detail_SampleOpenArguments
