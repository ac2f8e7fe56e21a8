#include "game/sweep/SampleOpenArguments.h"
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "activity/ActParam.h"
#include "activity/board/dice/MillionaireDialogs.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "activity/events/MonthSignInDialog.h"
#include "activity/events/PawnShopDialogs.h"
#include "activity/events/WelfarePages.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelEventDialogs.h"
#include "camp/base/ItemSpeedDetailDialog.h"
#include "camp/base/SLBDialog.h"
#include "camp/buildings/SlgBMsgBoardDialog.h"
#include "camp/buildings/SlgBuildingHeroList.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/skins/SlgSkinChange.h"
#include "camp/skins/SlgSkinStarUp.h"
#include "commerce/BuyBPDialog.h"
#include "commerce/SeasonBuyBP.h"
#include "commerce/SummonPreviews.h"
#include "companion/beauty/BeautyElevateDialog.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyScreens.h"
#include "config/BuildingTable.h"
#include "config/MiniGame.h"
#include "config/MiniGameTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "data/params/HomeHousekeeper.h"
#include "gear/artifacts/ui/ArtifactDetailDialog.h"
#include "gear/artifacts/ui/HeroArtifactRiseDialog.h"
#include "gear/equipment/ui/EquipAwakenRefinementDialog.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/GemWrapInfo.h"
#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "gear/halidoms/ui/HalidomTotemDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/pets/PetDialogs.h"
#include "gear/relics/RelicHelper.h"
#include "gear/relics/ui/RelicDetailDialog.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroAltarDialog.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroBondsMainDialog.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/StarVRiseDialog.h"
#include "home/building/BuffDetailDialog.h"
#include "home/building/BuffSelectDialog.h"
#include "home/building/BuildingHelpDialog.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingHeroExchangeDialog.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallStarDialogs.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemUseDialog.h"
#include "mapscreens/SlgCommendationRewardDialogs.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "modes/battle/EnemyLineupDialog.h"
#include "modes/lineup/GroupDialog.h"
#include "modes/temple/TempleDialog.h"
#include "modes/temple/TempleDialogs.h"
#include "modes/tower/TowerDialogs.h"
#include "net/messages/battle.pb.h"
#include "net/messages/gemstone.pb.h"
#include "player/UITextHelper.h"
#include "quest/model/MiniGameViews.h"
#include "quest/model/QuestHelper.h"
#include "social/profile/MiniGameEntranceView.h"
#include "social/rank/RankAwardDialog.h"
#include "social/rank/RankData.h"
#include "social/rank/RankScreens.h"
#include "ui/UIServiceDialogs.h"

namespace game {

namespace detail_SampleOpenArguments {

const std::map<std::string, SampleOpenArgument>& Entries() {
  static const std::map<std::string, SampleOpenArgument> entries = [] {
    std::map<std::string, SampleOpenArgument> e;
    // Equipment screens of the worn equipment.
    for (const char* name :
         {"EquipForgeDialog", "EquipEnchantmentDialog", "EquipAwakeningDialog", "EquipEnchantmentSussDialog"}) {
      e[name] = Through<hero::IUidAssignDialog>([](hero::IUidAssignDialog& d) { d.Assign(kEquip); });
    }
    // The awakening attributes of the armour that has reached a step with its rolled set.
    e["EquipAwakenAttributesDialog"] =
        Through<hero::IUidAssignDialog>([](hero::IUidAssignDialog& d) { d.Assign(kAwakenedEquip); });
    // The hero bag on its handbook page, as the hero list's handbook button opens it.
    e["HeroBagDialog1"] = Through<hero::HeroBagDialog1>([](hero::HeroBagDialog1& d) { d.Assgin(1); });
    // Hero screens of the seated hero.
    e["HeroArtifactRiseDialog"] = Through<hero::IUidAssignDialog>([](hero::IUidAssignDialog& d) { d.Assign(kHero); });
    // The skins of h3, which wears its activated skin 701, as its hero screen's skin button opens
    // it: its arrows step to another owned hero with skins, in its own look, and back.
    e["SkinDialog"] = Through<hero::IUidAssignDialog>([](hero::IUidAssignDialog& d) { d.Assign(kCappedHero); });
    e["EquipExchangeDialog"] = Through<hero::IHeroSlotDialog>([](hero::IHeroSlotDialog& d) { d.Assign(kHero, 1); });
    e["JewelryExchangeDialog"] = Through<hero::IHeroSlotDialog>([](hero::IHeroSlotDialog& d) { d.Assign(kHero, 1); });
    e["SkinPreviewDialog"] = Through<hero::IIdAssignDialog>([](hero::IIdAssignDialog& d) { d.Assign(kSkin); });
    e["MasterDialog"] = Through<hero::IIdAssignDialog>([](hero::IIdAssignDialog& d) { d.Assign(1); });
    e["JewelryPreviewDetailTip"] = Through<hero::IIdAssignDialog>([](hero::IIdAssignDialog& d) { d.Assign(kJewelItem); });
    e["EquipHandbookDialog"] = Through<hero::IIdAssignDialog>([](hero::IIdAssignDialog& d) { d.Assign(1); });
    for (const char* name : {"SkillDetailDialog", "SkillDetailLessDialog"}) {
      e[name] = Through<hero::ISkillDetailDialog>([](hero::ISkillDetailDialog& d) { d.Assign(kSkill, 1, false, 4, 0, 0); });
    }
    e["HeroBondsMainDialog"] = Through<hero::HeroBondsMainDialog>([](hero::HeroBondsMainDialog& d) { d.Assign(kHero); });
    e["ArtifactDetailDialog"] = Through<gear::ArtifactDetailDialog>([](gear::ArtifactDetailDialog& d) { d.Assign(kHero); });
    e["EquipDetailDialog"] = Through<hero::IEquipDetailDialog>([](hero::IEquipDetailDialog& d) { d.Assign(kEquip, false); });
    e["StatsDialog"] = Through<hero::StatsDialog>([](hero::StatsDialog& d) { d.Assign(kHero, 7, false); });
    // Game 13's level choice, handed the start callback of its opener (the game's own dialog).
    e["MiniGameChooseTemplateDialog"] = Through<quest::IMiniGameChooseTemplate>([](quest::IMiniGameChooseTemplate& d) {
      d.SetOnGoPack(minigame::MiniGameTemplateDialog::ChosenGameOpener("MiniGame13Dialog", 13));
      d.Assign(13, 13);
    });
    // The mini-game list as the settings page's mini-game row opens it: every game, under its title.
    e["MiniGameEntrance"] = Through<social::IMiniGameEntrance>([](social::IMiniGameEntrance& d) {
      d.ShowAllGames();
      d.SetTitle(player::UITextHelper::GetStr("MinigameEntTitle"));
    });
    e["BuffDetailDialog"] = Through<home::BuffDetailDialog>([](home::BuffDetailDialog& d) { d.Assign(kBuilding); });
    // The hero screens' results and previews, of hero 7 (the seated heroes' row).
    for (const char* name : {"StarReturnDialog", "RoleUpGradeResultDialog"}) {
      e[name] = Through<hero::IHeroAssginDialog>([](hero::IHeroAssginDialog& d) { d.Assgin(hero::HeroWrapInfo(7), 0); });
    }
    e["RoleUpStarResultDialog"] = Through<hero::IRoleUpStarResultDialog>(
        [](hero::IRoleUpStarResultDialog& d) { d.Assgin(hero::HeroWrapInfo(7), hero::HeroWrapInfo(7), {}); });
    e["PreviewDialog"] = Through<hero::IHeroPreviewDialog>([](hero::IHeroPreviewDialog& d) {
      d.Assign(7, std::vector<hero::HeroWrapInfo>{hero::HeroWrapInfo(7), hero::HeroWrapInfo(8)});
    });
    e["HeroAltarSuccessDialog"] = Through<hero::HeroAltarSuccessDialog>([](hero::HeroAltarSuccessDialog& d) { d.Assign(kHero); });
    e["StarVRiseDialog"] = Through<hero::StarVRiseDialog>([](hero::StarVRiseDialog& d) { d.Assign(kHero); });
    e["PvpSkillDetailDialog"] =
        Through<hero::PvpSkillDetailDialog>([](hero::PvpSkillDetailDialog& d) { d.Assign(kSkill, 1, kHero, false); });
    e["RoleStatsDialog"] =
        Through<hero::RoleStatsDialog>([](hero::RoleStatsDialog& d) { d.Assign("Attack", "The damage of every hit."); });
    e["RolePreviewDialog"] = Through<commerce::RolePreviewDialog>([](commerce::RolePreviewDialog& d) { d.Assign(kDrawPool); });
    // Home buildings, the wall and the housekeeper.
    e["BuildingHeroExchangeDialog"] =
        Through<home::BuildingHeroExchangeDialog>([](home::BuildingHeroExchangeDialog& d) { d.Assign(0, kBuilding); });
    e["WallDetailDialog"] = Through<home::WallDetailDialog>([](home::WallDetailDialog& d) { d.Assign(kWall); });
    e["WallStarActiveDialog"] = Through<home::WallStarActiveDialog>([](home::WallStarActiveDialog& d) { d.Assign(kWall); });
    e["HouseKeeperSkinPreviewDialog"] =
        Through<home::HouseKeeperSkinPreviewDialog>([](home::HouseKeeperSkinPreviewDialog& d) { d.Assign(1); });
    // The first edition's housekeeper, opened with its month card's goods id as its entry opens it.
    e["HouseKeeperDialog"].makeArgs = [] { return ui::UIDialog::Args{data::ClientParameterFields::HouseKeeperPayStoreGoodId1}; };
    // Boards, shops and records of the activities, as their pages hand them over.
    e["MillionaireInfoDialog"] =
        Through<activity::MillionaireInfoDialog>([](activity::MillionaireInfoDialog& d) { d.Assign(1); });
    e["MillionaireUpgradeDialog"] =
        Through<activity::MillionaireUpgradeDialog>([](activity::MillionaireUpgradeDialog& d) { d.Assign(1); });
    e["MillionaireDiceDialog"] =
        Through<activity::MillionaireDiceDialog>([](activity::MillionaireDiceDialog& d) { d.Assign(false); });
    e["PawnShopDealDialog"] = Through<activity::PawnShopDealDialog>([](activity::PawnShopDealDialog& d) { d.Assign(); });
    e["PawnShopSettlementDialog"] =
        Through<activity::PawnShopSettlementDialog>([](activity::PawnShopSettlementDialog& d) { d.Assign(); });
    e["TreasureBowlRecordDialog"] =
        Through<activity::TreasureBowlRecordDialog>([](activity::TreasureBowlRecordDialog& d) { d.Assign(); });
    // The pot's history, as the server pushes it to the pot's page before the record opens.
    e["TreasureBowlRecordDialog"].cues = {"treasure-pot-history"};
    e["TravelGirlsSelectDialog"] =
        Through<activity::TravelGirlsSelectDialog>([](activity::TravelGirlsSelectDialog& d) { d.Assign(kBeauty); });
    e["TravelDiceAniDialog"] = Through<activity::TravelDiceAniDialog>([](activity::TravelDiceAniDialog& d) { d.Assign(1, 3); });
    // The season pass's purchase as the pass screen opens it: the harvest season as its argument,
    // from which it loads the nested tables of the pass it sells (the season's turn of the player).
    e["SeasonBuyBPDialog"] = GivenThen<commerce::SeasonBuyBPDialog>(
        ui::UIDialog::Args{std::int32_t{kHarvestSeason}}, [](commerce::SeasonBuyBPDialog& d) { d.Assign(kHarvestSeason); });
    // The draw pass's purchase (goods 541), as the pass page opens it over its loaded pass rows.
    e["BuyBPDialog"] = Through<commerce::BuyBPDialog>([](commerce::BuyBPDialog& d) { d.Assign(4); });
    e["BuyBPDialog"].hostTables = {"BattlePass"};
    e["BeautyElevateDialog"] = Through<companion::BeautyElevateDialog>([](companion::BeautyElevateDialog& d) { d.Assign(1, 0); });
    // Home and camp: building buffs and plans, the wall's stars, flags, skins and the war college.
    e["BuffSelectDialog"] = Through<home::BuffSelectDialog>([](home::BuffSelectDialog& d) { d.Assign(1); });
    e["WallStarUpDialog"] = Through<home::WallStarUpDialog>([](home::WallStarUpDialog& d) { d.Assign(kWall); });
    e["SkinForgDialog"] = Through<hero::SkinForgDialog>([](hero::SkinForgDialog& d) { d.Assign(kSkin); });
    e["SlgBWriteMsgDialog"] = Through<camp::SlgBWriteMsgDialog>([](camp::SlgBWriteMsgDialog& d) { d.Assign("2001", 4); });
    e["SlgSkinUpgradeDialog"] = Through<camp::SlgSkinUpgradeDialog>([](camp::SlgSkinUpgradeDialog& d) { d.Assign(1, 1); });
    e["SlgSkinPreviewDialog"] = Through<camp::SlgSkinPreviewDialog>([](camp::SlgSkinPreviewDialog& d) { d.Assign(1); });
    e["SlgBuildingWarCollegeSuccessDialog"] =
        Through<camp::SlgBuildingWarCollegeSuccessDialog>([](camp::SlgBuildingWarCollegeSuccessDialog& d) { d.Assign(1, true); });
    // The castle lord's reward kinds and his allocation screen of the first kind, over the castle
    // screen they are opened from: its show asks for the seats, which the local server answers with
    // the player in the lord's seat.
    e["SlgCommendationDistributeDialog"] =
        Through<mapscreens::SlgCommendationDistributeDialog>([](mapscreens::SlgCommendationDistributeDialog& d) { d.Assign(1); });
    e["SlgCommendationDistributeDialog"].host = "SlgCentralCastleDialog";
    e["SlgCommendationAwardDialog"].host = "SlgCentralCastleDialog";
    // The line-up of the campaign section, the tower's daily award and the welfare pages.
    e["GroupDialog"] = Through<modes::GroupDialog>([](modes::GroupDialog& d) { d.Assign(pbproto::BattleType::BattleSection); });
    e["TrialGroupDialog"] =
        Through<modes::GroupDialog>([](modes::GroupDialog& d) { d.Assign(pbproto::BattleType::BattleTrial); });
    e["HeroTestGroupDialog"] =
        Through<modes::GroupDialog>([](modes::GroupDialog& d) { d.Assign(pbproto::BattleType::BattleHeroTest); });
    e["DailyAwardDialog"] = Through<modes::DailyAwardDialog>([](modes::DailyAwardDialog& d) { d.Assign(1); });
    e["DayPriceDialog"] =
        Through<activity::DayPriceDialog>([](activity::DayPriceDialog& d) { d.Assign(pbproto::PayTotalType::PayTotalDay); });
    e["KiloRakedDialog"] = Through<activity::KiloRakedDialog>(
        [](activity::KiloRakedDialog& d) { d.Assign(pbproto::BattlePassType::BattlePassThousandDraw); });
    e["MillionaireAniDialog"] =
        Through<activity::MillionaireAniDialog>([](activity::MillionaireAniDialog& d) { d.Assign(1, 3); });
    // More of the seated hero's gear.
    // At its grade's level cap, as the level-up row opens it (h3, level 10 of grade 0).
    e["HeroGradeUpDialog"] = Through<hero::HeroGradeUpDialog>([](hero::HeroGradeUpDialog& d) { d.SetInfo(kCappedHero); });
    e["JewelryDetailTip"] = Through<hero::IJewelryDetailTip>([](hero::IJewelryDetailTip& d) { d.Assign(kJewelItem, kJewel); });
    e["GemAltarDialog"] = Through<hero::IGemAltarDialog>([](hero::IGemAltarDialog& d) { d.Assign("g1", 1, false); });
    e["GemNoticeDialog"] = Through<gear::GemNoticeDialog>([](gear::GemNoticeDialog& d) { d.Assign(true); });
    e["EquipAwakenRefinementDialog"] =
        Through<gear::EquipAwakenRefinementDialog>([](gear::EquipAwakenRefinementDialog& d) { d.Assign(kEquip, 1); });
    e["HouseKeeperSkinDetailDialog"] =
        Through<home::HouseKeeperSkinDetailDialog>([](home::HouseKeeperSkinDetailDialog& d) { d.Assign(1); });
    e["ItemSpeedDetailDialog"] = Through<camp::ItemSpeedDetailDialog>([](camp::ItemSpeedDetailDialog& d) { d.Assign(5); });
    // The hall's detail as the base scene's tap opens it, handed the buildings the scene shows
    // with a record (the hall and the research building), in table order.
    e["BuildingDetailDialog"] = Through<camp::IBuildingDetailDialog>([](camp::IBuildingDetailDialog& d) {
      std::vector<std::int32_t> held;
      if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
        for (std::int32_t id : config::BuildingTable::Instance().SkinGroups) {
          if (home::BuildingHelper::IsUnlock(*agent, id)) held.push_back(id);
        }
      }
      d.Assign(kBuilding, held);
    });
    // Sign-in, ranks, the temple's sweep and the banners of a finished quest and relic suit.
    e["MonthSignInDialog"] = Through<activity::MonthSignInDialog>(
        [](activity::MonthSignInDialog& d) { d.Assign(pbproto::SignInAwardType::SignInAwardFree); });
    e["RankAwardDialog"] =
        Through<social::RankAwardDialog>([](social::RankAwardDialog& d) { d.Assign(pbproto::RankType::RankForce); });
    // The power ranking as the rank entry opens it: its list asked of the server, then shown.
    e["RankListDialog"] = Through<social::RankListDialog>([](social::RankListDialog& d) {
      if (core::GameAgent* agent = core::GameAgent::Default()) social::RankHelper::ReqList(*agent, pbproto::RankType::RankForce);
      d.Assign(pbproto::RankType::RankForce);
    });
    e["TempleMopUpDialog"] =
        Through<modes::TempleMopUpDialog>([](modes::TempleMopUpDialog& d) { d.Assign(static_cast<pbproto::HeroRaceType>(1)); });
    e["SystemTipDialog"] = Through<ui::ISystemTipDialog>([](ui::ISystemTipDialog& d) { d.SetText("Saved."); });
    e["QuestCompleteTip"] = Through<quest::IQuestCompleteTip>([](quest::IQuestCompleteTip& d) { d.SetQuestId(1001); });
    e["RelicCompleteTip"] = Through<gear::IRelicCompleteTip>([](gear::IRelicCompleteTip& d) { d.SetSuit(1, 1); });
    // Items of the bag: the gems, and the supply box pieces (ten held, five make a box) as the
    // bag's use button opens them, so that the dialog both uses and composes.
    e["ItemTipDialog"] = Through<item::ItemTipDialog>([](item::ItemTipDialog& d) { d.Assign(5, 37); });
    e["ItemUseDialog"] = Through<item::ItemUseDialog>([](item::ItemUseDialog& d) { d.Assign("piece1", 2010, 10, false, {}); });
    // Modes: the babel tower's first floor, the temple's first race.
    e["TempleLevelDialog"] =
        Through<modes::TempleLevelDialog>([](modes::TempleLevelDialog& d) { d.Assign(static_cast<pbproto::HeroRaceType>(1)); });
    e["EnemyLineupDialog"] = Through<modes::EnemyLineupDialog>([](modes::EnemyLineupDialog& d) { d.Assign(1); });
    e["TempleProbabilityDialog"] = Through<modes::TempleProbabilityDialog>(
        [](modes::TempleProbabilityDialog& d) { d.Assign(static_cast<pbproto::HeroRaceType>(1)); });
    e["TravelHouseDialog"] = Through<activity::TravelHouseDialog>([](activity::TravelHouseDialog& d) { d.Assign(1); });
    e["SlgBuildingHeroExchangeDialog"] =
        Through<camp::SlgBuildingHeroExchangeDialog>([](camp::SlgBuildingHeroExchangeDialog& d) { d.Assign(0, kCamp); });
    e["SlgBuildingWarCollegeResearchDialog"] =
        Through<camp::SlgBuildingWarCollegeResearchDialog>([](camp::SlgBuildingWarCollegeResearchDialog& d) { d.Assign(); });
    // The skill tree of the economy label (1, Thrift first), as the research overview's label opens it.
    e["SlgBuildingWarCollegeLearningDialog"] =
        Through<camp::SlgBuildingWarCollegeLearningDialog>([](camp::SlgBuildingWarCollegeLearningDialog& d) { d.Assign(1); });
    // The next level of the first skill (Thrift), as the skill bar's learn button opens it.
    e["SlgBuildingWarCollegeUpgradeDialog"] =
        Through<camp::SlgBuildingWarCollegeUpgradeDialog>([](camp::SlgBuildingWarCollegeUpgradeDialog& d) { d.Assign(1); });
    // Gems by their rows, the worn jewel and the seated hero's record, as the hero screens pass them.
    // The gem tips over the records, as their openers hand them: h1's worn gem g1 as the gem screen's
    // slot 1 opens it (take-off and reset), the bag's gem g2 as the bag opens it, and g1 beside g2 as
    // the put-on panel offers the exchange. Without a record (no uid) the reset has nothing to reset.
    const auto gem = [](const char* uid, const char* owner) {
      core::GameAgent* agent = core::GameAgent::Default();
      const pbproto::GemstoneInfo* record = agent ? gear::GemHelper::GetInfo(*agent, uid) : nullptr;
      return record ? gear::GemWrapInfo(record, std::string(owner))
                    : gear::GemWrapInfo(uid == std::string("g1") ? kGem : kOtherGem);
    };
    e["GemAddDialog"] = Through<gear::GemAddDialog>([gem](gear::GemAddDialog& d) {
      d.Assign(gem("g1", "h1"), 1, true);
      d.SetOnOrOff(false);
    });
    e["GemBagDetailDialog"] = Through<gear::GemBagDetailDialog>([gem](gear::GemBagDetailDialog& d) { d.Assign(gem("g2", "")); });
    e["GemChangeTipsDialog"] = Through<gear::GemChangeTipsDialog>(
        [gem](gear::GemChangeTipsDialog& d) { d.Assign(gem("g1", "h1"), gem("g2", "h1"), 1); });
    e["GemInheritResultDialog"] = Through<gear::GemInheritResultDialog>(
        [](gear::GemInheritResultDialog& d) { d.Assign(gear::GemWrapInfo(kGem), gear::GemWrapInfo(kOtherGem), false); });
    e["JewelryRemakeDialog"] = Through<gear::IJewelryInfoDialog>([](gear::IJewelryInfoDialog& d) {
      core::GameAgent* agent = core::GameAgent::Default();
      if (!agent) return;
      for (const pbproto::JewelryInfo& jewel : agent->Get<gear::JewelryData>().InfoList) {
        if (jewel.JewelryUid == kJewel) d.Assign(&jewel);
      }
    });
    e["ArtifactAwakeDialog"] = Through<gear::IArtifactAwakeDialog>([](gear::IArtifactAwakeDialog& d) {
      core::GameAgent* agent = core::GameAgent::Default();
      if (!agent) return;
      const auto& heroes = agent->Get<hero::HeroData>().heroDict;
      if (auto it = heroes.find(kHero); it != heroes.end() && it->second) d.Assign(*it->second);
    });
    e["HalidomTabDialog"] = Through<gear::IHalidomTabHost>([](gear::IHalidomTabHost& d) { d.SetHalidomId(kHalidom); });
    e["EquipTabWidget"] = Through<hero::IUidAssignDialog>([](hero::IUidAssignDialog& d) { d.Assign(kEquip); });
    // Halidoms, relics and pets of the login state.
    for (const char* name : {"HalidomEngraveDialog", "HalidomBreakThroughDialog", "HalidomTotemDialog"}) {
      e[name] = Through<gear::IHalidomIdDialog>([](gear::IHalidomIdDialog& d) { d.Assgin(kHalidom); });
    }
    // On its level tab: the relic detail's star button opens the star tab.
    e["RelicUpgradeDialog"] = Through<gear::IRelicUpgradeView>([](gear::IRelicUpgradeView& d) { d.Assgin(kRelic, 0); });
    for (const char* name : {"PetInfoDialog", "PetChangeDialog"}) {
      e[name] = Through<gear::IPetHeroDialog>([](gear::IPetHeroDialog& d) { d.Assign(kHero, kPet); });
    }
    e["PetAwakeDialog"] = Through<gear::IPetIdDialog>([](gear::IPetIdDialog& d) { d.Assign(kPet); });
    e["PetReleaseOverviewDialog"] =
        Through<gear::IPetIdsDialog>([](gear::IPetIdsDialog& d) { d.Assign(std::vector<std::string>{kFreePet}); });
    // The companion's screens.
    for (const char* name : {"BeautySkillDialog", "BeautyGoodNameDialog", "BeautyAmuseOneselfDialog"}) {
      e[name] = Through<companion::IBeautyCompanionView>([](companion::IBeautyCompanionView& d) { d.Assign(kBeauty); });
    }
    // Opened as the main companion screen opens it: after its sort, whose list the screen browses.
    e["BeautyCultivateDialog"] = Through<companion::IBeautyCultivateView>([](companion::IBeautyCultivateView& d) {
      if (core::GameAgent* agent = core::GameAgent::Default()) companion::BeautyHelper::GetSortedBeautyTableInfos(*agent, 0);
      d.Assign(kBeauty);
    });
    e["BeautyGetDialog"] = Through<companion::IBeautyGetView>([](companion::IBeautyGetView& d) { d.Assign(kBeauty); });
    // The shared boxes, with a text of their own.
    for (const char* name : {"TextDialog", "ExplainDialog"}) {
      e[name] = Through<ui::ITextDialog>([](ui::ITextDialog& d) { d.Assign("Help", "Tap a hero to see its skills.", ""); });
    }
    e["NoticeDialog"] =
        Through<ui::INoticeDialog>([](ui::INoticeDialog& d) { d.Setup("Notice", "The wall holds.", false, {}, {}, {}); });
    e["MsgDialog"] = Through<ui::IMsgDialog>([](ui::IMsgDialog& d) { d.Setup("Confirm", "Spend 10 gems?", {}, {}); });
    // Camp buildings and the student, given at the open.
    for (const char* name : {"SlgUpgradeDialog", "SlgUpgradeTipDialog", "SlgMainCityDialog"}) {
      e[name] = Given(kCamp);
    }
    // The beast training, with the beast trainer (10501), as the base screen's tap on it opens it.
    e["SlgBuildingBeastTrainingDialog"] = Given(std::int32_t{10501});
    // The beast training as a clan member sees it: a training level may ask the clan for help.
    InClanAsLeader(e["SlgBuildingBeastTrainingDialog"], kClan);
    // The help screen's clan tab as the clan's leader sees it, as the base screen's help button
    // opens it while clan mates ask: the two members ask for help with an upgrade, a research, a
    // training and a healing, and the account asks for help with its own healing (the server's
    // help push); the requests and the clan are gone again after.
    {
      SampleOpenArgument help = Given(home::HelpTabType::Camp);
      InClanAsLeader(help, kClan);
      help.cues.push_back("clan-nine-help-asked");
      help.leaveCues.insert(help.leaveCues.begin(), "clan-nine-help-gone");
      e["BuildingHelpDialog"] = std::move(help);
    }
    // The lumber yard (10301, the sawpit's main factory), as the base screen's tap on it opens it.
    e["SlgBuildingResourceDialog"] = Given(std::int32_t{10301});
    e["SlgBuildingCivilianResidenceTipsDialog"] = Given(kHouse);
    e["PartOneStepSynthesisDialog"] = Given(std::int32_t{2});
    e["StudentDialog"] = Given(std::string(kStudent));
    // Season pages, with the season whose page rows (its ActivitySystemUnlock table) list them:
    // the harvest (season 4), whose main page the main screen's harvest entry opens, the demo
    // road (season 7) and the team adventure (season 9).
    e["QuestTemplate"] = Given(activity::ActParam(4));
    e["RankTemplate"] = Given(activity::ActParam(7, 0, 5));
    e["BambooSwordDialog"] = Given(activity::ActParam(9));
    // The other season pages, with the harvest (season 4), running from the login on.
    for (const char* name : {"ActivityNewHeroDialog",
                             "ActivityNewHeroDiaryDialog",
                             "ActivityNewHeroDiaryDialog2",
                             "ActivityNewHeroDrawDialog",
                             "ActivityNewHeroDrawDialog2",
                             "ActivityNewHeroDrawDialog3",
                             "ActivitySignInDialog",
                             "BattlePassMultiTemplate",
                             "BattlePassTemplate",
                             "CollectionGiftTemplate",
                             "GiftChainTemplate",
                             "HalloweenBPDialog",
                             "HuntingGiftTemplate",
                             "HuntingShopTemplate",
                             "HuntingTemplate",
                             "MoneyGiftTemple",
                             "Quest2Template",
                             "QuestTemplateClan",
                             "RankTemplate2",
                             "RelicRankDialog",
                             "SeasonBoxDialog",
                             "SeasonTargetDialog",
                             "ShopTemplate",
                             "ShopTemplate1",
                             "TemplateCollectionGiftDialog",
                             "TradeQuestDialog"}) {
      e[name] = Given(activity::ActParam(4));
    }
    // The harvest's clan page as a clan member sees it: the page asks the server who of the clan
    // paid enough in the harvest's turn and lists their names.
    InClanAsLeader(e["QuestTemplateClan"], kClan);
    // The congratulatory gift pages and the recharge screen, with the recharge-day season (355)
    // running from the login on: three days reached, the first two claimed
    // (testdata/server/session.json).
    for (const char* name : {"AliceCongratulatoryGiftDialog", "NewYearCongratulatoryGiftDialog", "RechargeDialog"}) {
      e[name] = Given(activity::ActParam(355));
    }
    // The gift pages and the recharge screen read the login's recharge record (three days charged,
    // two drawn), and a draw tapped on one of them draws day 3: after each the server pushes the
    // login's record again, so that the next of them opens over it.
    for (const char* name : {"AliceCongratulatoryGiftDialog", "NewYearCongratulatoryGiftDialog", "RechargeDialog"}) {
      e[name].leaveCues = {"recharge-login-record"};
    }
    // The activity pop-ups, as their daily pop-up opens them: the harvest (activity 1204), running
    // from the login on.
    for (const char* name : {"Activity7ADDialog", "ActivityNewYearADDialog", "ActivitySpringADDialog", "FlipCardADDialog",
                             "ActivityDouble11ADDialog", "DigTreasureTipDialog", "MillionaireADDialog", "NINIAdDialog",
                             "CelebrationAdDialog", "Day7RankAdDialog", "ChickenAdDialog", "Activity8ADDialog"}) {
      e[name] = Given(std::string(R"({"UnlockId": "", "ActivityId": 1204})"));
    }
    AddActivitySampleArguments(e);
    AddWorldSampleArguments(e);
    AddGearSampleArguments(e);
    AddSceneSampleArguments(e);
    AddSeasonsSampleArguments(e);
    AddTeamsSampleArguments(e);
    AddTradeSampleArguments(e);
    AddHostedSampleArguments(e);
    AddLiveSampleArguments(e);
    return e;
  }();
  return entries;
}

}  // namespace detail_SampleOpenArguments

std::optional<SampleOpenArgument> SampleOpenArguments::Find(const std::string& name) {
  const auto& entries = detail_SampleOpenArguments::Entries();
  if (auto it = entries.find(name); it != entries.end()) return it->second;
  const config::MiniGameTable& table = config::MiniGameTable::Instance();
  if (!table.IsLoaded()) return std::nullopt;
  for (std::int32_t i = 0; i < table.Count(); ++i) {
    const config::MiniGame& row = table.GetRecordAt(i);
    if (row.UIName != name || row.IsMixed == 1) continue;
    const std::int32_t id = row.ID;
    return SampleOpenArgument{{},
                              [id](ui::UIDialog& d) {
                                if (auto* game = dynamic_cast<quest::IMiniGameIn*>(&d)) game->Assign(id, 0);
                              },
                              [](const ui::UIDialog& d) { return dynamic_cast<const quest::IMiniGameIn*>(&d) != nullptr; }};
  }
  return std::nullopt;
}

void SampleOpenArguments::Give(const SampleOpenArgument& sample, ui::UIDialog& dialog) {
  if (sample.assign) sample.assign(dialog);
}

std::vector<std::string> SampleOpenArguments::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : detail_SampleOpenArguments::Entries()) names.push_back(name);
  return names;
}

}  // namespace game
