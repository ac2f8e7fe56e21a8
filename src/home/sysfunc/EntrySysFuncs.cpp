/*
 * Pairs the handler classes of the home feature entries with the SystemUnlockID values they serve.
 * RegisterEntrySysFuncs is a flat run of SysFuncImplAttribute::Register calls, grouped by area:
 * the template argument names the class and the braced list names its ids, one for most classes
 * and up to four for some. Code that wants an entry then asks unlock::SysFuncHelper by id and
 * works with the handler through the DefaultSysFunc methods its class overrides. A new entry needs
 * its class's header included here and a Register line in the function.
 */
#include "home/sysfunc/EntrySysFuncs.h"

#include "config/SystemUnlockID.h"
#include "home/sysfunc/AdvertSysFuncs.h"
#include "home/sysfunc/ChampSysFuncs.h"
#include "home/sysfunc/ClanSysFuncs.h"
#include "home/sysfunc/DailySysFuncs.h"
#include "home/sysfunc/GrowthSysFuncs.h"
#include "home/sysfunc/ModeSysFuncs.h"
#include "home/sysfunc/RankSysFuncs.h"
#include "home/sysfunc/ServiceSysFuncs.h"
#include "home/sysfunc/ShopSysFuncs.h"
#include "home/sysfunc/WelfareSysFuncs.h"
#include "home/sysfunc/WorldMapSysFuncs.h"
#include "unlock/SysFuncHelper.h"

namespace home {

// Must run before these entries are looked up by id, since a class declaration such as those in
// DailySysFuncs.h carries no id of its own. No class and no id appears twice, so the order of the
// lines and groups does not decide which handler an id gets; keep it so when adding a line. The
// using declarations stay inside the function so that the short names do not spread into namespace
// home.
void RegisterEntrySysFuncs() {
  using config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  // Welfare, offers and ranks.
  SysFuncImplAttribute::Register<PopGiftSysFunc>({SystemUnlockID::PopGift});
  SysFuncImplAttribute::Register<KiloRakedSysFunc>({SystemUnlockID::KiloRaked});
  SysFuncImplAttribute::Register<BuildingTimeRewardSysFunc>({SystemUnlockID::BuildingTimeReward});
  SysFuncImplAttribute::Register<BuildingPassCardSysFunc>({SystemUnlockID::BuildingPassCard});
  SysFuncImplAttribute::Register<BonusSysFunc>({SystemUnlockID::Bonus});
  SysFuncImplAttribute::Register<DailyOfferSysFunc>({SystemUnlockID::DailyOffer});
  SysFuncImplAttribute::Register<OnlineRewardsSysFunc>({SystemUnlockID::OnlineRewards});
  SysFuncImplAttribute::Register<SevenQuestSysFunc>({SystemUnlockID::SevenQuest});
  SysFuncImplAttribute::Register<ChatSysFunc>({SystemUnlockID::Chat});
  // Class and enumerator are spelled differently here: TowerVip against TowerVIPCard. The id in
  // the braces is what a lookup uses, so search for that one.
  SysFuncImplAttribute::Register<TowerVipSysFunc>({SystemUnlockID::TowerVIPCard});
  SysFuncImplAttribute::Register<TemplePrivilegeSysFunc>({SystemUnlockID::TemplePrivilege});
  SysFuncImplAttribute::Register<BuildingVIPCardSysFunc>({SystemUnlockID::BuildingVIPCard});
  SysFuncImplAttribute::Register<BattleVIPCardSysFunc>({SystemUnlockID::BattleVipCard});
  SysFuncImplAttribute::Register<SevenRankSysFunc>({SystemUnlockID::SevenRank});
  SysFuncImplAttribute::Register<SeasonRankSysFunc>({SystemUnlockID::SeasonRank});
  SysFuncImplAttribute::Register<CityRankSysFunc>({SystemUnlockID::CityRank});
  // Collections.
  SysFuncImplAttribute::Register<HalidomSysFunc>({SystemUnlockID::Halidom});
  SysFuncImplAttribute::Register<RelicSysFunc>({SystemUnlockID::Relic});
  SysFuncImplAttribute::Register<BeautySysFunc>({SystemUnlockID::Beauty});
  SysFuncImplAttribute::Register<StudentSysFunc>({SystemUnlockID::Student});
  SysFuncImplAttribute::Register<MarrySysFunc>({SystemUnlockID::Marry});
  SysFuncImplAttribute::Register<CampSkinSysFunc>({SystemUnlockID::CampSkin});
  // Championship.
  SysFuncImplAttribute::Register<ChampSysFunc>({SystemUnlockID::Champ});
  SysFuncImplAttribute::Register<ChampSignUpSysFunc>({SystemUnlockID::ChampSignUp});
  SysFuncImplAttribute::Register<ChampBattleSysFunc>({SystemUnlockID::ChampBattle});
  SysFuncImplAttribute::Register<ChampScheduleSysFunc>({SystemUnlockID::ChampSchedule});
  SysFuncImplAttribute::Register<ChampGuessSysFunc>({SystemUnlockID::ChampGuess});
  SysFuncImplAttribute::Register<ChampWorshipSysFunc>({SystemUnlockID::ChampWorship});
  // One class answers for three ids. Any rule that should differ between them has to be decided
  // per handler, for instance from its Config() row, as the class is the same for all three.
  SysFuncImplAttribute::Register<ChampPreviewAwardSysFunc>(
      {SystemUnlockID::ChampPreviewAward, SystemUnlockID::ChampPreviewAward1, SystemUnlockID::ChampPreviewAward2});
  // Four ids share this class, so a change to ChampShopSysFunc reaches every one of them, from
  // ChampShop to ChampShop3.
  SysFuncImplAttribute::Register<ChampShopSysFunc>(
      {SystemUnlockID::ChampShop, SystemUnlockID::ChampShop1, SystemUnlockID::ChampShop2, SystemUnlockID::ChampShop3});
  SysFuncImplAttribute::Register<ChampQualifyRecordSysFunc>(
      {SystemUnlockID::ChampQualifyRecord, SystemUnlockID::ChampQualifyRecord1, SystemUnlockID::ChampQualifyRecord2});
  // The bet record, not the qualifying record of the line above: the class name leaves out the Bet
  // that the id carries.
  SysFuncImplAttribute::Register<ChampRecordSysFunc>({SystemUnlockID::ChampBetRecord});
  SysFuncImplAttribute::Register<ChampRankSysFunc>(
      {SystemUnlockID::ChampRank, SystemUnlockID::ChampRank1, SystemUnlockID::ChampRank2});
  // Main-screen adverts.
  SysFuncImplAttribute::Register<DirectAdvFunc>(
      {SystemUnlockID::DirectAdv, SystemUnlockID::DirectAdv2, SystemUnlockID::DirectAdv3});
  // The advert has its own id and class, apart from SevenRank and SevenRankSysFunc in the first
  // group, so a change to that entry's binding leaves the advert alone.
  SysFuncImplAttribute::Register<SevenRankAdSysFunc>({SystemUnlockID::SevenRankAd});
  SysFuncImplAttribute::Register<ChampGuessAdFunc>({SystemUnlockID::ChampGuessAd});
  SysFuncImplAttribute::Register<ChampInviteFunc>({SystemUnlockID::ChampInvite});
  SysFuncImplAttribute::Register<ChampADFunc>({SystemUnlockID::ChampAD});
  // The only id here that ends in Dialog. The Commendation entry near the end is another id with
  // another class.
  SysFuncImplAttribute::Register<SlgCommendationAdvertisementFunc>({SystemUnlockID::SlgCommendationAdvertisementDialog});
  SysFuncImplAttribute::Register<CampNewFlagFunc>({SystemUnlockID::CampNewFlag});
  // World-map march team, housekeeper, service, events and sign-in.
  SysFuncImplAttribute::Register<SlbGroupCoachSysFunc>({SystemUnlockID::SlbGroupCoach});
  SysFuncImplAttribute::Register<SlbGroupReplenishSysFunc>({SystemUnlockID::SlbGroupReplenish});
  SysFuncImplAttribute::Register<SlbGroupPresetSysFunc>({SystemUnlockID::SlbGroupPreset});
  // The housekeeper ids do not share a class: each of the four has its own, unlike the numbered
  // championship ids.
  SysFuncImplAttribute::Register<HouseKeeper6SysFunc>({SystemUnlockID::HouseKeeper6});
  SysFuncImplAttribute::Register<HouseKeeper98SysFunc>({SystemUnlockID::HouseKeeper98});
  SysFuncImplAttribute::Register<HouseKeeperEntranceSysFunc>({SystemUnlockID::HouseKeeperEntrance});
  SysFuncImplAttribute::Register<HouseKeeperSkinSysFunc>({SystemUnlockID::HouseKeeperSkin});
  SysFuncImplAttribute::Register<GameClubSysFunc>({SystemUnlockID::GameClub});
  SysFuncImplAttribute::Register<TikTokSideSysFunc>({SystemUnlockID::TikTokSide});
  SysFuncImplAttribute::Register<TikTokShortcutSysFunc>({SystemUnlockID::TikTokShortcut});
  // Clan and union.
  SysFuncImplAttribute::Register<ClanBattleSysFunc>({SystemUnlockID::ClanBattle});
  SysFuncImplAttribute::Register<ClanBattleMainSysFunc>({SystemUnlockID::ClanBattleMain});
  SysFuncImplAttribute::Register<ClanBattlePersonSysFunc>({SystemUnlockID::ClanBattlePerson});
  SysFuncImplAttribute::Register<ClanBattleRankSysFunc>({SystemUnlockID::ClanBattleRank});
  SysFuncImplAttribute::Register<ClanBossSysFunc>({SystemUnlockID::ClanBoss});
  SysFuncImplAttribute::Register<ClanInfoSysFunc>({SystemUnlockID::ClanInfo});
  SysFuncImplAttribute::Register<ClanQuestSysFunc>({SystemUnlockID::ClanQuest});
  SysFuncImplAttribute::Register<ClanEmptySysFunc>({SystemUnlockID::ClanEmpty});
  SysFuncImplAttribute::Register<ClanTechSysFunc>({SystemUnlockID::ClanTech});
  SysFuncImplAttribute::Register<ClanResearchSysFunc>({SystemUnlockID::ClanResearch});
  SysFuncImplAttribute::Register<ClanBargainingSysFunc>({SystemUnlockID::ClanBargaining});
  SysFuncImplAttribute::Register<ClanMemberSysFunc>({SystemUnlockID::ClanMember});
  // Notice, contact, rename and flag each come as a clan line and a union line with separate
  // classes, so rebinding one leaves the other as it is. Permission editing has a clan line only.
  SysFuncImplAttribute::Register<ClanNoticeEditSysFunc>({SystemUnlockID::ClanNoticeEdit});
  SysFuncImplAttribute::Register<UnionNoticeEditSysFunc>({SystemUnlockID::UnionNoticeEdit});
  SysFuncImplAttribute::Register<ClanPermissionEditSysFunc>({SystemUnlockID::ClanPermissionEdit});
  SysFuncImplAttribute::Register<ClanContactEditSysFunc>({SystemUnlockID::ClanContactEdit});
  SysFuncImplAttribute::Register<UnionContactEditSysFunc>({SystemUnlockID::UnionContactEdit});
  SysFuncImplAttribute::Register<ClanRenameSysFunc>({SystemUnlockID::ClanRename});
  SysFuncImplAttribute::Register<UnionRenameSysFunc>({SystemUnlockID::UnionRename});
  SysFuncImplAttribute::Register<ClanFlagSysFunc>({SystemUnlockID::ClanFlag});
  SysFuncImplAttribute::Register<UnionFlagSysFunc>({SystemUnlockID::UnionFlag});
  // First bonus, cash shop, summoning and currency shops.
  SysFuncImplAttribute::Register<FirstBonusSysFunc>({SystemUnlockID::FirstBonus});
  // The suffix is part of both the class and the id: 30, 68 and 198 are three entries with a class
  // each, next to the plain FirstBonus.
  SysFuncImplAttribute::Register<FirstBonus30SysFunc>({SystemUnlockID::FirstBonus30});
  SysFuncImplAttribute::Register<FirstBonus68SysFunc>({SystemUnlockID::FirstBonus68});
  SysFuncImplAttribute::Register<FirstBonus198SysFunc>({SystemUnlockID::FirstBonus198});
  // Class and enumerator have the same name. The template argument finds the class in namespace
  // home, while the enumerator is reached through SystemUnlockID::, so the two do not clash.
  SysFuncImplAttribute::Register<ShopFirstBonus>({SystemUnlockID::ShopFirstBonus});
  SysFuncImplAttribute::Register<ShopFirstBonus30SysFunc>({SystemUnlockID::ShopFirstBonus30});
  SysFuncImplAttribute::Register<ShopFirstBonus68SysFunc>({SystemUnlockID::ShopFirstBonus68});
  SysFuncImplAttribute::Register<ShopFirstBonus198SysFunc>({SystemUnlockID::ShopFirstBonus198});
  SysFuncImplAttribute::Register<MoneyShopSysFunc>({SystemUnlockID::MoneyShop});
  SysFuncImplAttribute::Register<ShopGiftSysFunc>({SystemUnlockID::ShopGift});
  SysFuncImplAttribute::Register<ShopPassSysFunc>({SystemUnlockID::ShopPass});
  SysFuncImplAttribute::Register<ShopCardSysFunc>({SystemUnlockID::ShopCard});
  SysFuncImplAttribute::Register<ShopVipSysFunc>({SystemUnlockID::ShopVip});
  SysFuncImplAttribute::Register<ShopCostSysFunc>({SystemUnlockID::ShopCost});
  SysFuncImplAttribute::Register<ShopCashSysFunc>({SystemUnlockID::ShopCash});
  // The summoning entry is bound to Draw, a name that shares nothing with its class, so look it up
  // by id.
  SysFuncImplAttribute::Register<GachaCombineSysFunc>({SystemUnlockID::Draw});
  SysFuncImplAttribute::Register<CoinArenaSysFunc>({SystemUnlockID::CoinArena});
  SysFuncImplAttribute::Register<CoinDailySysFunc>({SystemUnlockID::CoinDaily});
  SysFuncImplAttribute::Register<CoinEquipSysFunc>({SystemUnlockID::CoinEquip});
  SysFuncImplAttribute::Register<CoinClanSysFunc>({SystemUnlockID::CoinClan});
  SysFuncImplAttribute::Register<CoinFriendSysFunc>({SystemUnlockID::CoinFriend});
  SysFuncImplAttribute::Register<CoinHeroSysFunc>({SystemUnlockID::CoinHero});
  SysFuncImplAttribute::Register<CoinRaceSysFunc>({SystemUnlockID::CoinRace});
  SysFuncImplAttribute::Register<CoinIceSysFunc>({SystemUnlockID::CoinIce});
  SysFuncImplAttribute::Register<CoinLodeSysFunc>({SystemUnlockID::CoinLode});
  SysFuncImplAttribute::Register<CoinChampSysFunc>({SystemUnlockID::CoinChamp});
  SysFuncImplAttribute::Register<CoinAccessorySysFunc>({SystemUnlockID::CoinAccessory});
  SysFuncImplAttribute::Register<CoinContributionSysFunc>({SystemUnlockID::CoinContribution});
  // The class name doubles Coin; the id does not.
  SysFuncImplAttribute::Register<CoinCoinGamePlaySysFunc>({SystemUnlockID::CoinGamePlay});
  SysFuncImplAttribute::Register<CoinActiveSysFunc>({SystemUnlockID::CoinActive});
  // Modes and contests.
  SysFuncImplAttribute::Register<GlacierSysFunc>({SystemUnlockID::Glacier});
  SysFuncImplAttribute::Register<LodeSysFunc>({SystemUnlockID::Lode});
  SysFuncImplAttribute::Register<ArenaSysFunc>({SystemUnlockID::Arena});
  SysFuncImplAttribute::Register<HardChapterPreviewSysFunc>({SystemUnlockID::HardChapterPreview});
  SysFuncImplAttribute::Register<GroupSysFunc>({SystemUnlockID::Group});
  // Daily and growth entries.
  SysFuncImplAttribute::Register<MiniGameSysFunc>({SystemUnlockID::MiniGame});
  SysFuncImplAttribute::Register<BagSysFunc>({SystemUnlockID::Bag});
  SysFuncImplAttribute::Register<RankSysFunc>({SystemUnlockID::Rank});
  SysFuncImplAttribute::Register<TrainingQuickSysFunc>({SystemUnlockID::TrainingQuick});
  SysFuncImplAttribute::Register<TrainingSysFunc>({SystemUnlockID::Training});
  SysFuncImplAttribute::Register<SkinQuestSysFunc>({SystemUnlockID::SkinQuest});
  // Reward types decide this dot: the tests light it for types 2 and 6 and expect it off for 103,
  // which lights FriendInvite below.
  SysFuncImplAttribute::Register<QuestSysFunc>({SystemUnlockID::Quest});
  SysFuncImplAttribute::Register<FriendInviteSysFunc>({SystemUnlockID::FriendInvite});
  // ShopSysFunc overrides WaitReady and nothing else, so its dot is whatever DefaultSysFunc gives.
  SysFuncImplAttribute::Register<ShopSysFunc>({SystemUnlockID::Shop});
  SysFuncImplAttribute::Register<MailSysFunc>({SystemUnlockID::Mail});
  SysFuncImplAttribute::Register<RegionRedPacketSysFunc>({SystemUnlockID::RegionRedPacket});
  SysFuncImplAttribute::Register<FriendsSysFunc>({SystemUnlockID::Friends});
  SysFuncImplAttribute::Register<HeroFriendFunc>({SystemUnlockID::HeroFriend});
  SysFuncImplAttribute::Register<TravelFunc>({SystemUnlockID::Travel});
  // Besides the dot, this class replaces TriggerUnlockCheck and CheckUnlock, so its unlocking
  // follows its own code and not the default check.
  SysFuncImplAttribute::Register<SeasonCardSysFunc>({SystemUnlockID::SeasonCard});
  // Two things share the name MasterSlgCampLevel: this unlock id and the constant 4 in the class,
  // which is the kind passed to masterCanUpgrade. They are not interchangeable.
  SysFuncImplAttribute::Register<MasterSlgCampLevelSysFunc>({SystemUnlockID::MasterSlgCampLevel});
  SysFuncImplAttribute::Register<PetSysFunc>({SystemUnlockID::Pet});
  // An empty subclass: the entry behaves as DefaultSysFunc does, yet has a type of its own to
  // register.
  SysFuncImplAttribute::Register<WallSkinSysFunc>({SystemUnlockID::WallSkin});
  SysFuncImplAttribute::Register<WallLevelUpSysFunc>({SystemUnlockID::WallLevelUp});
  SysFuncImplAttribute::Register<WallStarUpSysFunc>({SystemUnlockID::WallStarUp});
  SysFuncImplAttribute::Register<TowerSysFunc>({SystemUnlockID::Tower});
  SysFuncImplAttribute::Register<BabelTowerSysFunc>({SystemUnlockID::BabelTower});
  SysFuncImplAttribute::Register<TempleSysFunc>({SystemUnlockID::Temple});
  // The five element classes add nothing to TempleElementSysFunc, so one change to its WaitReady
  // reaches them all. They inherit the default UpdateRedPoint, which among the temple classes is
  // overridden in TempleSysFunc alone.
  SysFuncImplAttribute::Register<TempleFireSysFunc>({SystemUnlockID::TempleFire});
  SysFuncImplAttribute::Register<TempleWaterSysFunc>({SystemUnlockID::TempleWater});
  SysFuncImplAttribute::Register<TempleWoodSysFunc>({SystemUnlockID::TempleWood});
  SysFuncImplAttribute::Register<TempleLightSysFunc>({SystemUnlockID::TempleLight});
  SysFuncImplAttribute::Register<TempleDarkSysFunc>({SystemUnlockID::TempleDark});
  // Loading this handler already has effects: it runs the dungeonWarmup slot once and then asks
  // for guide group 2002.
  SysFuncImplAttribute::Register<DailyDungeonSysFunc>({SystemUnlockID::DailyDungeon});
  // World-map season and alliance.
  SysFuncImplAttribute::Register<SlgSeasonStageSysFunc>({SystemUnlockID::SlgSeasonStage});
  SysFuncImplAttribute::Register<SlgSeasonTaskSysFunc>({SystemUnlockID::SlgSeasonTask});
  SysFuncImplAttribute::Register<SlgSeasonFinalizationSysFunc>({SystemUnlockID::SlgSeasonFinalization});
  SysFuncImplAttribute::Register<SlgAssembleSysFunc>({SystemUnlockID::SlgAssemble});
  // Mind the capital D inside the class name; the id is spelled Commendation.
  SysFuncImplAttribute::Register<CommenDationSysFunc>({SystemUnlockID::Commendation});
  SysFuncImplAttribute::Register<UnionSysFunc>({SystemUnlockID::Union});
  SysFuncImplAttribute::Register<VIPServiceSysFunc>({SystemUnlockID::VIPService});
  SysFuncImplAttribute::Register<MessageSubSysFunc>({SystemUnlockID::MessageSub});
  // The class says Day7 and the id says Seven: SevenSignIn is the value to look up.
  SysFuncImplAttribute::Register<Day7SignInSysFunc>({SystemUnlockID::SevenSignIn});
}

}  // namespace home
