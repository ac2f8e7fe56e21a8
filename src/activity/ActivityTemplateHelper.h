// The season hub: static lookups over the seasons of ActivityTemplateData and their
// configuration (the ActivitySeason row, its nested tables and entry rows), and every time
// question about a season against the server clock. Lookups treat a missing season, row or
// table as absent and answer false, 0 or null; none caches, so a season that closes is reported
// closed by the next call.
//
//   if (!activity::ActivityTemplateHelper::IsOutTime(seasonId)) ShowCountdown(GetCurrentTime(seasonId));
//   std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(activityId);
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ActivitySysTag.h"
#include "config/SystemUnlockID.h"
#include "net/messages/activity.pb.h"
#include "net/messages/battlepass.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgent;
}

namespace platform {
class GObject;
}

namespace config {
class ActivitySeason;
class ActivityLoop;
class ActivitySystemUnlock;
class ActivityDrawPool;
class ActivityShop;
class ActivityHero;
}  // namespace config

namespace activity {

class ActivityTemplateData;
class BtnItem;
struct ActParam;

// The line of a multi-line pass: the free one, the second and third bought lines, and the bundle
// of both bought lines.
enum class BattlePassRewardType : std::int32_t { Free = 0, Unlock2 = 1, Unlock3 = 2, UnlockAll = 3 };

class ActivityTemplateHelper {
 public:
  static constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();

  // The default agent's season node; null without an agent.
  static ActivityTemplateData* Data();

  // ---- configuration and records ----
  static const config::ActivitySeason* GetSeasonConfig(std::int32_t seasonID);
  static const config::ActivityLoop* GetLoopConfig(std::int32_t seasonID);
  // The first record in list order with that season id / activity id.
  static const pbproto::ActivityLoopInfo* GetLoopInfo(std::int32_t id);
  static const pbproto::ActivityLoopInfo* GetLoopInfoByActivityID(std::int32_t activityId);
  // The ID of GetLoopInfoByActivityID, or 0.
  static std::int32_t FindSeasonId(std::int32_t activityId);
  // The entry row of unlock id `id` holds every bit of `sysTag` (0: any existing row).
  static bool IsHasSysTag(std::int32_t seasonID, config::SystemUnlockID id, config::ActivitySysTag sysTag);
  // The first entry row (of page group subID when 1 or more) sharing a bit with `sysTag`.
  static const config::ActivitySystemUnlock* GetSysUnlockConfig(std::int32_t seasonID, std::int32_t subID,
                                                                config::ActivitySysTag sysTag);
  // The first entry row (of page group subID when 1 or more) of unlock id `id`; id 0: the Main row.
  static const config::ActivitySystemUnlock* GetSysUnlockConfig(std::int32_t seasonID, std::int32_t subID,
                                                                config::SystemUnlockID id);
  static bool IsDraw(const pbproto::ActivityLoopInfo* loopInfo, std::int32_t rankType);
  // Value of the current season's record, or 0.
  static std::int32_t GetValue();
  // Value2 of the season's record (0: the current season), or 0.
  static std::int32_t GetValue2(std::int32_t SeasonId);
  // The season id of the last record of the season activity (client parameter SeasonActivityId)
  // not yet closed; 0 when none.
  static std::int32_t GetSeasonActivityId();
  // ActivityID * 1000000 + Turn * 1000 + 1 of that record, or 0.
  static std::int32_t GetSeasonBattlePassId();

  // ---- times (now is the server clock in whole seconds) ----
  static bool IsOutTime(std::int32_t id);
  // The current season; false and a warning when it has no record.
  static bool IsOutTime();
  static bool IsOutCloseTime(std::int32_t id);
  static std::int64_t GetStartTime(std::int32_t seasonId);
  static std::int64_t GetEndTime(std::int32_t seasonId);
  static std::int64_t GetOverTime(std::int32_t seasonID);
  static std::int64_t GetOverTime();
  // EndTime while now <= EndTime, then ClosedTime; 0 without record.
  static std::int64_t GetCurrentTime(std::int32_t seasonId);
  // EndTime of the activity's first record; the largest int64 without one.
  static std::int64_t GetEndTimeByActivityID(std::int32_t id);
  static std::int64_t GetBuyEndTime(std::int32_t activityID);
  static std::int32_t GetActivityLastTime();
  static std::int32_t GetActivityTimeLeftTime(std::int32_t seasonId);
  static std::int32_t GetCurrentActDay(std::int32_t seasonId);
  static bool IsDuringActivity(std::int32_t seasonId);

  // ---- season quests (the quest states are the quest model's) ----
  // A quest of the season (of ShowType showType; 0: any) is complete and its reward waits;
  // false once the season is past its EndTime.
  static bool HasQuestReward(std::int32_t seasonActivityId, std::int32_t showType);
  // The complete quests of the current season, in table order; none without its row or table.
  static std::optional<std::vector<std::int32_t>> GetCompleteListByType(std::int32_t showType);
  // At most the first complete quest of that show type, sub type and group.
  static std::optional<std::vector<std::int32_t>> GetCompleteListByTypeAndGroup(std::int32_t showType,
                                                                                pbproto::QuestSubType subType,
                                                                                std::int32_t groupId);
  // Claims: QuestRequest (QuestRequestAward) with the list, sent also when it is empty; nothing
  // without the current season's row or quest table.
  static void SendQuestRequest(std::int32_t showType);
  static void SendSeasonQuestRequest(std::int32_t showType, pbproto::QuestSubType subType, std::int32_t groupId);
  static void SendSeasonListQuestRequest(const std::vector<std::int32_t>& list);
  // The go button of quest row `id`: a share quest shares a card and starts the share report;
  // any other jumps to its SysJump.
  static void JumpTo(std::int32_t id);
  static float GetBarNum(std::int32_t id);
  static std::string GetBarNumText(std::int32_t id);
  static std::string GetBarNumRichText(std::int32_t id);

  // ---- season battle passes (the pass records come through ActivityServices.pass) ----
  // The state of level `index` of pass `id` on the free (isRight false) or paid line: 0 reached
  // but not bought, 1 claimable, 2 taken, 3 ahead or never claimable for the pass type; `value`
  // is not used. Only the activity pass types (6 and 10) grant levels here.
  static std::int32_t GetRewardState(std::int32_t id, std::int32_t index, std::int32_t value, bool isRight,
                                     pbproto::BattlePassType type);
  // As GetRewardState on one line of a multi-line pass; previewUnlock treats the line as bought.
  static std::int32_t GetMultiRewardState(std::int32_t id, std::int32_t index, std::int32_t value, BattlePassRewardType awardType,
                                          pbproto::BattlePassType type, bool previewUnlock);
  // Season `id` plays and some level of its pass table is claimable on either line.
  static bool HadBattlePassFreeItem(std::int32_t id);
  // BattlePassRequest of every claimable level of one line of the current season's pass table,
  // sent also when none is.
  static void ReqBattlePass(pbproto::BattlePassReqType reqType, std::int32_t id, pbproto::BattlePassType type);
  // Fire and forget: after 3 frames, while the reward dialog is on top, and 3 more frames, opens
  // BattlePassUpgradeDialog for the season of GetSeasonActivityId; nothing while the pass screen shows.
  static platform::Task<> ShowSeasonBattlePass();

  // ---- season draw pools (the draw records come through ActivityServices.draw) ----
  // The draw red dot of a season (0: the current one): playing, its first pool not at MaxNum,
  // and some cost pair of the season row affordable.
  static bool EnoughDraw(std::int32_t seasonId);
  static bool IsEnoughBuy(const config::ActivityDrawPool& drawPool, std::int32_t drawCount);
  // drawCount draws at Cost[1] of item Cost[0] are affordable (summed in 64 bits); otherwise opens
  // the draw-ticket purchase or the item source dialog and answers false.
  static bool IsEnoughBuy(const std::vector<std::int32_t>& Cost, std::int32_t drawCount);
  static bool HadFreeNum(const config::ActivityDrawPool& drawPool);
  // LoopUp at 2 x the record's turn minus its up1Num (LoopUp[0] without record); 0 past the list.
  static std::int32_t HadUp1Num(const config::ActivityDrawPool& drawPool);
  static std::int32_t GetDrawTurn(const config::ActivityDrawPool& drawPool);
  static std::int32_t GetDrawSelecId(const config::ActivityDrawPool& drawPool);
  // The first draw pool row of the current season, or null.
  static const config::ActivityDrawPool* GetDrawPoolTable();
  // Sends ActivityLoopDrawRequest when pool drawId of the current season allows _times more
  // draws; at its MaxNum shows the tip "DrawMaxDesc" instead. Nothing without that pool.
  static void DrawCard(std::int32_t activityId, std::int32_t drawId, std::int32_t _times, pbproto::DrawUseType drawUseType);
  static void CallSerSetActivityLoopDraw(std::int32_t activityId, std::int32_t turn, std::int32_t poolId, std::int32_t setIndex);

  // ---- season shop, gifts and costs ----
  static void BuyShop(std::int32_t activityId, std::int32_t shopId, std::int32_t shopNum);
  static void BuyGift(std::int32_t activityId, std::int32_t giftId, std::int32_t shopNum);
  static void DigTreasureIndex(std::int32_t index);
  static void DigTreasureSelectId(std::int32_t id);
  static void DigTreasureNext();
  // Times shop row shopItemID was bought in the season's shop record (by activity and turn).
  static std::int32_t GetBuyCount(std::int32_t seasonID, std::int32_t shopItemID);
  static std::int32_t GetTotalBuyCount(std::int32_t seasonId);
  // Spent per cost item over the bought shop rows, summed in 64 bits.
  static std::map<std::int32_t, std::int64_t> GetShopLevel(const std::vector<const config::ActivityShop*>& shopItems,
                                                           std::int32_t seasonID);
  // Whether a shop level of season `seasonId` with this need is open by the spending; none outside a known season.
  static bool ShopLevelUnlock(std::int32_t seasonId, const std::vector<std::int32_t>* needCost,
                              const std::map<std::int32_t, std::int64_t>& itemDic);
  // Times gift payGiftID was bought in the season's activity (any turn).
  static std::int32_t GetGiftBuyNum(std::int32_t seasonId, std::int32_t payGiftID);
  static const std::vector<std::int32_t>* GetCostIds();
  // A free or advert gift of the season (of page group subId when 1 or more) can be taken.
  static bool HadShopFreeItem(std::int32_t id, std::int32_t subId);
  static bool HadHeroStarGift(std::int32_t id);
  // The season's main cost can be paid (the entry red dot), by activity kind.
  static bool IsEnoughCost(std::int32_t id);
  static bool EnoughDig(std::int32_t id);
  static bool EnoughCollection(std::int32_t seasonId);

  // ---- season ranks (the lists of ActivityTemplateRankData) ----
  // Answers the tips button of a rank row; set by the dialog that shows the rows while it is
  // open (removed first, so never twice), empty otherwise.
  static inline std::function<void(const pbproto::RankInfo& t, platform::GObject* k)> OnClickRankTips;

  // The rank types of a page, read from the tables when enumerated (not when made).
  class RankTypes {
   public:
    RankTypes(std::int32_t seasonID, std::int32_t extraID) : seasonID_(seasonID), extraID_(extraID) {}
    std::vector<pbproto::RankType>::const_iterator begin();
    std::vector<pbproto::RankType>::const_iterator end() const { return types_.end(); }

   private:
    std::int32_t seasonID_;
    std::int32_t extraID_;
    std::vector<pbproto::RankType> types_;
  };

  static const std::vector<pbproto::RankInfo>* GetRankList(pbproto::RankType rankType);
  static const pbproto::RankInfo* GetMyRank(pbproto::RankType rankType);
  // RankActivityRequest of the season's loop rank type through ActivityServices.rank.
  static void CallSerRank(std::int32_t id);
  // ActivityLoopRequest (Draw) taking the rank award of a rank type.
  static void RankAwardGet(std::int32_t activityId, std::int32_t rankType);
  static pbproto::RankType GetRankType(std::int32_t seasonID, std::int32_t subID, std::int32_t extraID, bool& isDay);
  static RankTypes GetRankTypes(std::int32_t seasonID, std::int32_t extraID) { return RankTypes(seasonID, extraID); }
  static bool HasRankTakeInAwardCfg(std::int32_t seasonID);
  // The season's rank award waits: in the claim window EndTime < now <= ClosedTime, untaken, and
  // every rank type of the page qualifies (ranked, or a participation award).
  static bool HadRankAward(std::int32_t seasonID, std::int32_t extraID);
  static bool HadRankAward(std::int32_t seasonID, std::int32_t subID, std::int32_t extraID);

  // ---- hero trial (the current season's stages) ----
  // The highest cleared stage of the current season's activity and turn; 0 without one.
  static std::int32_t GetHeroTestLevel();
  // The hero rows of the group of stage GetHeroTestLevel() + 1, in table order; none without
  // the current season row or that stage's map row.
  static std::optional<std::vector<const config::ActivityHero*>> GetHeroGroup();
  // A HeroInfo made from a configured trial hero, its attribute columns summed by type.
  static pbproto::HeroInfo GetTestHeroInfo(const config::ActivityHero& data);
  // Holds a copy of the line-up of the trial battle, replacing the one held; handed the list it
  // holds (GetHeroInfo()), it keeps it.
  static void SetHeroInfo(const std::vector<pbproto::HeroInfo>& infos);
  static const std::vector<pbproto::HeroInfo>& GetHeroInfo();

  // ---- page navigation (ActivitySeasonNavigation.cpp) ----
  // OpenTemplatePlay, its answer dropped.
  static void ClickJump(std::int32_t seasonId);
  // Clicks the entry handler of the season's main page (OutTimeMain once the current season is
  // past its EndTime, else Main) with ActParam(season, row SubID, row ExtraID), after applying
  // the season's package replacements. Answers whether the handler opened the page: false for
  // a season id below 1, no season row, no such row or no handler. Callers make the season
  // current first.
  static bool OpenTemplatePlay(std::int32_t seasonId);
  // Clears the package replacements, then registers the list's (primary, replacement) pairs;
  // an odd last name is ignored.
  static void ReplacePkg(const std::vector<std::string>* list);
  // Closes the dialogs of the season's entry rows (of page group subID when 1 or more; with
  // skipHideTabMain not those tagged HideInTab) and, without skipHideTabMain, the tab bar.
  static void CloseAllDialog(std::int32_t seasonId) { CloseAllDialog(seasonId, 0, false); }
  static void CloseAllDialog(std::int32_t seasonId, std::int32_t subID, bool skipHideTabMain);
  // ActivityLoopRequest ServerList of the activity; the answer opens the server list.
  static void GetServerList(std::int32_t activityId);

  // ---- the season hub (ActivityEntranceDialog.cpp) ----
  // Binds a hub button to the entry row `Key` of season actParam.seasonID: the row's handler
  // carries (season, row SubID, row ExtraID) and the button shows it. Nothing without the season
  // row or that entry row.
  static void SetBtn(const ActParam& actParam, const std::string& Key, BtnItem& btn);
};

}  // namespace activity
