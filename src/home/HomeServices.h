// What the main screen, the home tab bar and the home tab handlers need of features
// that come later (the idle battle behind the main screen, chat, quests, the idle-reward
// chest, the world map, clans, buildings and research, the mining contest, the hero
// roster's red dots): slots filled at start-up by those libraries. An empty slot answers
// neutrally (nothing shown, nothing to do, false), so the screens run headless until
// their neighbours land.
//
//   home::HomeServices::Get().idle.setGamePause = [](bool pause, bool stopRender) { IdleHelper::SetGamePause(pause, stopRender);
//   }; home::HomeServices::Get().clan.hadClan = [] { return ClanHelper::HadClan(); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {
class GObject;
}

namespace home {

class MainDialog;

struct HomeServices {
  // The idle battle behind the main screen (IdleHelper).
  struct Idle {
    std::function<void()> refresh;
    std::function<void(bool visible)> setGameVisible;
    std::function<void(bool pause, bool stopRender)> setGamePause;
  } idle;

  // The main screen's panels of other features; each gets its bound control.
  struct Panels {
    // PlayerWidget.Refresh(force) of the profile widget.
    std::function<void(platform::GObject& widget, bool force)> refreshPlayer;
    // ChatShowWarp.Show(ChatChannelLobby) of the chat ticker.
    std::function<void(platform::GObject& ticker)> showLobbyChat;
    // ChatHelper.SendSysMessage(content, true): a system chat line with a red dot.
    std::function<void(const std::string& content)> sendSysMessage;
    // MainTaskTip.Show() of the main quest tip.
    std::function<void(platform::GObject& tip)> showMainTask;
    // TrainingButton.Refresh(force) of the idle-reward chest.
    std::function<void(platform::GObject& chest, bool force)> refreshChest;
    // Opens TrainingDialog and assigns it the show type Battle.
    std::function<void()> openTraining;
    // MainSection.Assign() with the screen as its mainUI, SectionUpdate(), Close().
    std::function<void(platform::GObject& section, MainDialog& screen)> assignSection;
    std::function<void(platform::GObject& section)> updateSection;
    std::function<void(platform::GObject& section)> closeSection;
    // The region red packets the player can still draw; the entry shows the first and the count.
    std::function<int()> drawableRedPackets;
    std::function<void(platform::GObject& entry, int count)> showRedPacket;
    // The region red packet node changed this frame.
    std::function<bool()> redPacketsChanged;
    // SlgChapterPanel.Assign(chapterId).
    std::function<void(platform::GObject& panel, std::int32_t chapterId)> assignSlgChapter;
    // The quest node changed this frame.
    std::function<bool()> questsChanged;
    // QuestHelper.AllAward, NoFinish and HasReward of a quest sub type.
    std::function<bool(std::int32_t subType)> questsAllAwarded;
    std::function<bool(std::int32_t subType)> questsNoneFinished;
    std::function<bool(std::int32_t subType)> questsHaveReward;
    // TimeGiftHelper.CheckPopGift() and TrainingUpHelper.Checkup().
    std::function<void()> checkPopGift;
    std::function<void()> trainingCheckup;
  } panels;

  // The world map (SlgBuildingHelper, SlgDataHelper).
  struct WorldMap {
    // IsSlgOpend: the world map is open for the player.
    std::function<bool()> isSlgOpened;
    // IsSlgWorldOpened: the world is not closed for a while.
    std::function<bool()> isSlgWorldOpened;
    // SlgDataHelper.IsUnlock: the camp has reached the level of SlgWorldUnlockCamp.
    std::function<bool()> campUnlocked;
    // SlgSeasonStageHelper.HasStageQuestAward / SlgFinalizationHelper.ShowRedDot.
    std::function<bool()> stageQuestAward;
    std::function<bool()> finalizationRedDot;
    // The zone quest node / the finalization node changed this frame.
    std::function<bool()> zoneQuestChanged;
    std::function<bool()> finalizationChanged;
    // SlgAssembleData.HaveRedDot: a rally waits.
    std::function<bool()> assembleRedDot;
    // SlgCommendationHelper.IsUnlock (a lord of the central castle is known) and
    // UnionPolicyHelper.HavePolicyReward.
    std::function<bool()> commendationUnlocked;
    std::function<bool()> policyReward;
    // ClanPowerHelper.CheckCanGetAwardRedDot / ClanChestHelper.IsClaimable, and the chest nodes' change.
    std::function<bool()> powerAwardRedDot;
    std::function<bool()> chestClaimable;
    std::function<bool()> chestsChanged;
  } worldMap;

  // Home buildings, research and help (BuildingHelper, TalentHelper, HelpHelper).
  struct Buildings {
    // BuildingHelper.IsUnlock(agent, id): the building has a record.
    std::function<bool(std::int32_t buildingId)> hasRecord;
    // A free work slot, research to start or finish, a full product box or help waiting.
    std::function<bool()> redPoint;
    // HelpHelper.HadHelp or research waiting for help (TalentHelper.TechHelpInfos).
    std::function<bool()> canAskHelp;
    // The building, research or help nodes changed this frame.
    std::function<bool()> changed;
    // HelpHelper.ReqCampHelp.
    std::function<void()> reqCampHelp;
  } buildings;

  // The mining contest (LodeData, LodeHelper).
  struct Lode {
    // Unix seconds of the contest's start; 0 when unknown.
    std::function<std::int64_t()> startTime;
    // FreeGroupRedDot or NotConfigGroupRedDot.
    std::function<bool()> wanted;
    // The contest node or the hero node changed this frame.
    std::function<bool()> changed;
    // Unix seconds of the contest's end (LodeData._EndTime); 0 when unknown.
    std::function<std::int64_t()> endTime;
    // The number of slots the contest lists (LodeData.Infos).
    std::function<std::int32_t()> slotCount;
    // LodeHelper.RecordRedDot(agent, Mining) and LodeHelper.CheckRedDot(gift rows).
    std::function<bool()> recordRedDot;
    std::function<bool()> giftRedDot;
  } lode;

  // Clans (ClanHelper and its neighbours).
  struct Clan {
    // ClanHelper.HadClan; empty: the profile's clan uid is set.
    std::function<bool()> hadClan;
    // ClanHelper.CanJoinClan: the re-join wait has ended. Empty: true.
    std::function<bool()> canJoinClan;
    // The clan's own red dots the clan screens keep: join applications waiting, the clan
    // sign-in, the quest award, bargaining, tech, the same-name reward, the chest and the power
    // award. The packets and the help requests are asked directly (ClanHelper, HelpHelper).
    std::function<bool()> redPoint;
    // A clan node, the profile, the counters, money or quests changed this frame.
    std::function<bool()> changed;
    // SlgTableHelper.LoaTables(): the world-map tables the clan screens read; its result is
    // not needed, only its end.
    std::function<platform::Task<>()> loadSlgTables;
    // The clan battle record's StartTime (ClanBattleData); none without a record.
    std::function<std::optional<std::int64_t>()> battleStartTime;
    // ClanBattleHelper.GetBattleState: NoStart 1, Battle 2, End 3. Empty: NoStart.
    std::function<std::int32_t()> battleState;
    // The clan battle node changed this frame.
    std::function<bool()> battleChanged;
    // ClanBattleHelper.ShowGetPersonReddot / ShowYesterdayRedDot.
    std::function<bool()> showGetPersonReddot;
    std::function<bool()> showYesterdayRedDot;
    // ClanBossData.HasFreeChallengeTimes / HasAwardToReceive.
    std::function<bool()> bossHasFreeChallengeTimes;
    std::function<bool()> bossHasAwardToReceive;
    // HeroPlanHelper.CheckGroupNum(agent, [PlanDefineClanBoss]): the clan-boss line-up can be improved.
    std::function<bool()> bossPlanWanted;
    // The clan boss node, the heroes or the wall changed this frame.
    std::function<bool()> bossChanged;
    // ClanHelper.HadJoin: the clan's list of join applications is not empty.
    std::function<bool()> hadJoin;
    // The clan node changed this frame.
    std::function<bool()> clanDataChanged;
    // ClanHelper.MeHadPermission / UnionHelper.MeHadPermission by permission value.
    std::function<bool(std::int32_t permission)> meHadPermission;
    std::function<bool(std::int32_t permission)> unionMeHadPermission;
  } clan;

  // The hero roster's red dots (HomeHeroHelper, MasterHelper, RedDotHelper).
  struct Heroes {
    std::function<bool()> mainHeroRedPoint;
    std::function<bool()> masterCanUpgrade;
    std::function<bool()> seatHeroArtifact;
    // The hero (Red flag), equipment, master, mining or pet nodes changed this frame.
    std::function<bool()> changed;
  } heroes;

  // ---- Feature entry handlers of the welfare, rank, championship, advert and service entries ----

  // Pop-up gifts (TimeGiftHelper, TimeGiftData).
  struct Gifts {
    // GetGiftMinTime: Unix seconds at which the first pop-up gift with a purchase left ends; 0 none.
    std::function<std::int64_t()> giftMinTime;
    // The pop-up gift node changed this frame.
    std::function<bool()> changed;
  } gifts;

  // Passes and towers (BattlePassData, BattlePassHelper, TowerData).
  struct Passes {
    // The pass node changed this frame.
    std::function<bool()> changed;
    // The tower node changed this frame.
    std::function<bool()> towerChanged;
    // BattlePassHelper.HadFreeItem(type): a reward of that pass can be taken for free.
    std::function<bool(std::int32_t passType)> hadFreeItem;
  } passes;

  // Buildings' product box (BuildingHelper.HadFullTime).
  struct BuildingBox {
    std::function<bool()> hadFullTime;
  } buildingBox;

  // Running activities (ActivityData, ActivityHelper) and ranks (RankData).
  struct ActivityRecord {
    std::int32_t ID = 0;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    std::int64_t ClosedTime = 0;
  };
  struct Activities {
    // ActivityData.Infos in list order.
    std::function<std::vector<ActivityRecord>()> infos;
    // The activity node changed this frame.
    std::function<bool()> changed;
    // The rank node changed this frame.
    std::function<bool()> ranksChanged;
    // ActivityHelper.GetDrawRed(group): ranking rewards of an ended activity can be drawn.
    std::function<bool(std::int32_t group)> drawRed;
    // ActivityHelper.GetAllGiftRed(group): a target or gift dot of the group.
    std::function<bool(std::int32_t group)> allGiftRed;
  } activities;

  // Collections (HalidomData and HalidomHelper, RelicData and RelicHelper).
  struct Collections {
    // HalidomHelper.CheckHalidomRedDot.
    std::function<bool()> halidomRedDot;
    // The halidom node changed this frame.
    std::function<bool()> halidomChanged;
    // RelicHelper.GetRelicRed: a free relic draw or a relic that can be raised.
    std::function<bool()> relicRedDot;
    // The relic node changed this frame.
    std::function<bool()> relicChanged;
  } collections;

  // The championship (ChampData, ChampPlayerData, ChampHelper, ChampViewHelper).
  struct ChampTimes {
    std::int64_t startTime = 0;  // 0 while no championship is scheduled
    std::int64_t signUpEndTime = 0;
    std::int64_t qualifierEndTime = 0;
    std::int64_t roundStartTime = 0;
    std::int64_t champFinishedTime = 0;
    bool isSignUp = false;
  };
  struct Champ {
    // The championship node's times and the player's sign-up; empty: no championship.
    std::function<ChampTimes()> times;
    // The championship node changed this frame.
    std::function<bool()> changed;
    // The championship player node changed this frame.
    std::function<bool()> playerChanged;
    // ChampHelper.GetRewardRank: an unclaimed degree reward the best score has reached (0 none).
    std::function<std::int32_t()> rewardRank;
    // ChampHelper.BattleNum: qualifier battles fought today.
    std::function<std::int32_t()> battleNum;
    // HeroPlanHelper.CheckGroupNum(agent, [PlaneDefineChampQualifier]): the qualifier line-up wants work.
    std::function<bool()> qualifierPlanWanted;
    // ChampViewHelper.CheckQualityGroupRedDot: the round line-ups can be improved.
    std::function<bool()> qualityGroupRedDot;
    // ChampHelper.IsBetOpen: betting on the current round is open.
    std::function<bool()> isBetOpen;
    // ChampPlayerData.HasNewBetFlag / ClearNewBetFlag.
    std::function<bool()> hasNewBetFlag;
    std::function<void()> clearNewBetFlag;
    // ChampHelper.IsRoundTurn: before the rounds, the player is paired in a match of the round list.
    std::function<bool()> isRoundTurn;
    // ChampHotData changed this frame; ChampViewHelper.CheckWorshipRedDot (finished, worships left today).
    std::function<bool()> hotChanged;
    std::function<bool()> worshipRedDot;
    // ChampViewHelper.OpenQualifyRecordDialog: completes once the record dialog is open.
    std::function<platform::Task<>()> openQualifyRecord;
  } champ;

  // Recharge totals and sign-ins (TotalPayData, SignInData); their records come from
  // item::RedDotSources.
  struct Pay {
    // The total-pay node changed this frame.
    std::function<bool()> totalChanged;
    // The sign-in node changed this frame.
    std::function<bool()> signInChanged;
  } pay;

  // The trade activity (TradeData, TradeHelper).
  struct Trade {
    // TradeHelper.GetTaskRedDot: a trade quest is complete and unclaimed.
    std::function<bool()> taskRedDot;
    // The ship record's PayAwardCount; none without a ship record.
    std::function<std::optional<std::int32_t>()> payAwardCount;
    // The trade node changed this frame.
    std::function<bool()> changed;
  } trade;

  // The world-map march-team screen (SlgGroupDialog, SlgBuildingHelper, SlgViewHelper).
  struct MarchTeam {
    // The selected page of the open SlgGroupDialog's _team controller; none when it is not open.
    std::function<std::optional<std::int32_t>()> selectedTeam;
    // SlgGroupDialog.FillHerosIfEmpty of the open screen.
    std::function<void()> fillHerosIfEmpty;
    // SlgBuildingHelper.GetCampsByID(agent, CampCoach): the coach camps whose building is unlocked.
    std::function<std::vector<std::int32_t>()> coachCamps;
    // SlgViewHelper.Replenish(campId): refuses with its tip or sends the replenish request.
    std::function<bool(std::int32_t campId)> replenish;
  } marchTeam;

  // Welfare: purchases, month cards, the seven-day quests and chat (PayInfoData, MonthCardData,
  // MoneyShopHelper, Day7QuestData, TotalPaySeasonData, ChatData, ChatHelper).
  struct Welfare {
    // The purchase node changed this frame.
    std::function<bool()> payInfoChanged;
    // The season recharge node changed this frame.
    std::function<bool()> totalSeasonChanged;
    // The month-card node changed this frame.
    std::function<bool()> monthCardChanged;
    // MoneyShopHelper.HadRewardMonthCard(goodsId): the card is active and today's reward not taken.
    std::function<bool(const std::string& goodsId)> hadRewardMonthCard;
    // The ExpireTime of the seven-day quest notification; none before it came.
    std::function<std::optional<std::int64_t>()> day7QuestExpireTime;
    // The seven-day quest node changed this frame.
    std::function<bool()> day7QuestChanged;
    // ChatHelper.HadAllNewMessage.
    std::function<bool()> hadAllNewMessage;
    // The chat node changed this frame.
    std::function<bool()> chatChanged;
  } welfare;

  // Companions and camp skins (BeautyData, StudentData, SlgCampSkinData and their helpers).
  struct Companions {
    // BeautyHelper.CheckShowBeautyRedDot.
    std::function<bool()> beautyRedDot;
    // The companion node changed this frame with its Info or Skill flag.
    std::function<bool()> beautyChanged;
    // StudentHelper.ShowStudentRed / ShowMarryStudent.
    std::function<bool()> studentRedDot;
    std::function<bool()> marryRedDot;
    // The student node changed this frame.
    std::function<bool()> studentChanged;
    // CampSkinHelper.CanSomeSkinActive.
    std::function<bool()> campSkinCanActive;
    // The camp skin node changed this frame.
    std::function<bool()> campSkinChanged;
  } companions;

  // Main-screen announcements of the world map (SlgCommendationData, SlgBTownGateData).
  struct Announcements {
    // SlgCommendationData.PopMsg is set: a lord's pop-up message waits.
    std::function<bool()> commendationPopMsg;
    // SlgBTownGateData.newFlagId: a newly obtained camp flag; 0 none.
    std::function<std::int32_t()> newFlagId;
  } announcements;

  // The housekeeper's skins (HouseKeeperSkinData, HouseKeeperSkinViewHelper).
  struct HouseKeeper {
    std::function<bool()> haveSkinCanUp;
    // The housekeeper skin node changed this frame.
    std::function<bool()> skinChanged;
  } houseKeeper;

  // The cash shop, currency shops and summoning (MoneyShopHelper, BattlePassHelper, MonthCardHelper,
  // DrawCardHelper, ShopData, ShopHelper).
  struct Shop {
    // MoneyShopHelper.HadFreeItem(label): a goods item of that shop label is free (or for an advert) now.
    std::function<bool(std::int32_t label)> hadFreeItem;
    // BattlePassHelper.HadFreeSeasonItem(season activity): a reward of the running season pass waits.
    std::function<bool()> hadFreeSeasonItem;
    // MoneyShopHelper.HadRewardMonthCard(): the free month card not taken, or a shown card's reward waits.
    std::function<bool()> hadRewardMonthCard;
    // DrawCardHelper.HasRedDot(kind): enough draw items for the normal (0) or race (1) draw.
    std::function<bool(std::int32_t kind)> drawHasRedDot;
    // ShopHelper.HadFreeFreshNum(shopId): a free refresh or free item left in that shop.
    std::function<bool(std::int32_t shopId)> hadFreeFreshNum;
    // The shop node changed this frame.
    std::function<bool()> changed;
    // MonthCardHelper.CheckActiveOutTime: tells of month cards that ran out since last seen.
    std::function<void()> checkActiveOutTime;
  } shop;

  // The glacier expedition (GlacierData, GlacierHelper).
  struct Glacier {
    // GlacierData.GetState: None 0, Running 1, End 2, Clear 3. Empty: None.
    std::function<std::int32_t()> state;
    // The glacier node changed this frame (an answer has come).
    std::function<bool()> changed;
    // GlacierData.IsChecked and its observable flag's change this frame.
    std::function<bool()> isChecked;
    std::function<bool()> isCheckedChanged;
    // GlacierData.IsFinishAllCells.
    std::function<bool()> isFinishAllCells;
  } glacier;

  // The arena (ArenaData, ArenaHelper).
  struct Arena {
    // ArenaData.StartTime; 0 while the season start is unknown.
    std::function<std::int64_t()> startTime;
    // ArenaData's Turn and state (Challenge 1).
    std::function<std::int32_t()> turn;
    std::function<std::int32_t()> state;
    // The arena node changed this frame.
    std::function<bool()> changed;
    std::function<bool()> hasDailyAwardToReceive;
    std::function<bool()> hasFreeChallengeTimes;
    // ArenaHelper.CheckPlan: the arena line-up is filled.
    std::function<bool()> checkPlan;
  } arena;

  // Daily and growth entries (RankSetting, TempleHelper, TrainingData, SkinQuestHelper).
  struct Growth {
    // RankSetting.HasAward: a rank reward waits.
    std::function<bool()> rankHasAward;
    // TempleHelper.GetTodayOpenRank: the race rank type of today's temple.
    std::function<std::int32_t()> todayTempleRank;
    // TrainingData.curFreeQuickTimes and startTime (Unix seconds; below 1 while idle rewards do not run).
    std::function<std::int32_t()> trainingFreeQuickTimes;
    std::function<std::int64_t()> trainingStartTime;
    // The idle-reward node changed this frame.
    std::function<bool()> trainingChanged;
    // SkinQuestHelper.IsQuestFinish: the skin quests of the current model are finished.
    std::function<bool()> skinQuestFinish;
  } growth;

  // Daily, social, growth and mode entries (quests, mail, friends, research help, season card,
  // masters, pets, the wall, the babel tower, temples, daily dungeons).
  struct Daily {
    // QuestHelper.HasAchievementPointAward: an achievement point award waits.
    std::function<bool()> achievementPointAward;
    // The mail store's Unread group is not empty (MailData2).
    std::function<bool()> unreadMail;
    // The mail store is dirty this frame.
    std::function<bool()> mailChanged;
    // RegionRedPacketHelper.CheckOpenRegionRedPacketDialog: the falling red packets for a packet to grab.
    std::function<void()> checkOpenRegionRedPacketDialog;
    // FriendsData.HasNewApplicants or HasAnyFriendlyPointToReceiveOrGive.
    std::function<bool()> friendsRedDot;
    // The friends node changed this frame.
    std::function<bool()> friendsChanged;
    // BuildingTalentData.TechHelpInfos: research waiting for help.
    std::function<std::int32_t()> techHelpCount;
    // The research node changed this frame.
    std::function<bool()> talentChanged;
    // ActivityTemplateData changed this frame.
    std::function<bool()> activityTemplateChanged;
    // MonthCardHelper.SeasonCardUnlock.
    std::function<bool()> seasonCardUnlock;
    // MoneyShopHelper.HadSeasonCardMonthCard.
    std::function<bool()> hadSeasonCardMonthCard;
    // MasterData.CheckCanUpgrade(kind).
    std::function<bool(std::int32_t kind)> masterCanUpgrade;
    // The master node changed this frame.
    std::function<bool()> masterChanged;
    // PetHelper.CheckPetSystemRedDot.
    std::function<bool()> petRedDot;
    // PetData dirty with its Pet flag this frame.
    std::function<bool()> petChanged;
    // WallHelper.CanUpgrade(needWeek: true).
    std::function<bool()> wallCanUpgrade;
    // WallHelper.HadEmptySlotSkill.
    std::function<bool()> wallEmptySkillSlot;
    // WallHelper.CanActive.
    std::function<bool()> wallCanActive;
    // The wall node changed this frame.
    std::function<bool()> wallChanged;
    // BabelTowerHelper.GetRedPoint.
    std::function<bool()> babelTowerRedPoint;
    // The babel tower node changed this frame.
    std::function<bool()> babelTowerChanged;
    // Marks the babel tower node changed (its dot is evaluated again).
    std::function<void()> markBabelTowerChanged;
    // TempleHelper.GetRedPoint.
    std::function<bool()> templeRedPoint;
    // TempleData dirty with its Base flag this frame.
    std::function<bool()> templeChanged;
    // DailyDungeonData.Warmup: a model for every dungeon of the table.
    std::function<void()> dungeonWarmup;
    // DailyDungeonData.AnyDungeonToSweep or AnyDungeonToChallenge.
    std::function<bool()> dungeonToSweepOrChallenge;
    // The daily dungeon node changed this frame.
    std::function<bool()> dungeonChanged;
  } daily;

  static HomeServices& Get();
  // Every slot emptied (tests).
  static void Reset() { Get() = HomeServices{}; }
};

}  // namespace home
