// The season: the season pass pre-order the server pushes (SeasonData), and the season rules of
// SeasonHelper: the player's season and the world-map and companion season comparisons, the
// season liveness and its medal, the season target quests' progress and red dots, the season
// preview's daily reward, the season pass claim, whether the season pass is over, and the season
// pass rows as common pass records. The season framework's answers (running loops, quest lists,
// the preview's claimed days) come through SeasonServices, filled at start-up.
//
//   std::string medal = commerce::SeasonHelper::GetShowSeasonLivenessIcon(agent, seasonId);
//   commerce::SeasonHelper::GetBPAward(agent, 1, seasonId, 9);   // claims the free line's levels
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/BattlePass.h"
#include "core/GameDataNode.h"
#include "net/messages/activity.pb.h"
#include "net/messages/battlepass.pb.h"
#include "net/messages/quest.pb.h"
#include "net/messages/seasonpreview.pb.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}

namespace commerce {

struct SeasonServices {
  // QuestTemplateViewHelper.GetQuestListByTypeAndGroup(type, seasonId, false, -1, questSub,
  // includePreQuest, false): the player's quests of the season's quest table. Empty: none.
  std::function<std::vector<pbproto::QuestInfo>(std::int32_t type, std::int32_t seasonId, std::int32_t questSub,
                                                bool includePreQuest)>
      questList;
  // ActivityTemplateHelper.GetLoopInfo: the running loop of a season id. Empty: null (none runs).
  std::function<const pbproto::ActivityLoopInfo*(std::int32_t seasonId)> loopInfo;
  // ActivityTemplateHelper.GetStartTime: the loop's StartTime, 0 without one. Empty: 0.
  std::function<std::int64_t(std::int32_t seasonId)> startTime;
  // ActivityTemplateHelper.IsDuringActivity: the season's loop runs today. Empty: false.
  std::function<bool(std::int32_t seasonId)> isDuringActivity;
  // ActParam.Parse(argument).seasonID: the season id of a dialog's argument. Empty: 0.
  std::function<std::int32_t(const std::any& argument)> parseSeasonId;
  // SeasonPreviewData.ReceivedDayList: the preview days claimed. Empty: none.
  std::function<std::optional<std::vector<std::int32_t>>()> previewReceivedDays;
  // ActivityTemplateHelper.GetBarNumRichText: a quest's progress and target. Empty: "".
  std::function<std::string(std::int32_t questId)> barNumRichText;
  // ActivityTemplateHelper.SendSeasonQuestRequest: claims the completed quest of that show
  // type, sub type and group. Empty: nothing.
  std::function<void(std::int32_t showType, std::int32_t subType, std::int32_t groupId)> claimGroupQuest;
  // ActivityTemplateHelper.JumpTo: the quest's screen jump. Empty: nothing.
  std::function<void(std::int32_t questId)> jumpTo;
  // QuestTemplateViewHelper.GetQuestListByType(type, seasonId, needSort, subId): the player's
  // quests of a show type in the season's quest table. Empty: none.
  std::function<std::vector<pbproto::QuestInfo>(std::int32_t type, std::int32_t seasonId, bool needSort, std::int32_t subId)>
      questListByType;
  // QuestTemplateViewHelper.GetQuestListByTypeAndGroup with every argument. Empty: none.
  std::function<std::vector<pbproto::QuestInfo>(std::int32_t type, std::int32_t seasonId, bool needSort, std::int32_t subId,
                                                std::int32_t questSub, bool includePreQuest, bool showLess)>
      questListByGroup;
  // ActivityTemplateHelper.SendSeasonListQuestRequest: claims the listed quests. Empty: nothing.
  std::function<void(const std::vector<std::int32_t>& questIds)> claimQuestList;
  // The player's quests changed this frame. Empty: false.
  std::function<bool()> questsChanged;

  static SeasonServices& Get();
  static void Reset() { Get() = SeasonServices{}; }
};

class SeasonData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnBattlePassPreOrderNotify(const pbproto::BattlePassPreOrderNotify& notify);

  // The season the season pass is pre-ordered for; 0 = none known.
  std::int32_t season = 0;
};

class SeasonHelper {
 public:
  // PlayerInfo.seasonID; 1 before the first profile.
  static std::int32_t GetSeason(core::GameAgentBase& agent);
  static bool CheckIsMoreThanSlgSeason(core::GameAgentBase& agent);
  static bool CheckIsMoreThanBeautySeason(core::GameAgentBase& agent);
  // PlayerInfo.SeasonLiveness; 0 when absent.
  static std::int64_t GetSeasonLivenessValue(core::GameAgentBase& agent);
  // The icon of the highest ActivityLiveness threshold the value reaches; "" when none.
  static std::string GetSeasonLivenessIconByValue(std::int64_t value, std::int32_t seasonId);
  static std::string GetShowSeasonLivenessIcon(core::GameAgentBase& agent, std::int32_t seasonId);
  // Done share (state 3 or 4) of one target tab's quests, prerequisites included; 0 when empty.
  static float GetSeasonTaskProgressByIndex(std::int32_t group, std::int32_t seasonId);
  static bool CheckSeasonTaskRedDot(std::int32_t group, std::int32_t seasonId);
  // A liveness quest at a position in [nStart, nEnd) is claimable.
  static bool CheckSeasonButtonRedDot(std::int32_t nStart, std::int32_t nEnd, std::int32_t seasonId);
  static bool CheckSeasonTargetRedDot(core::GameAgentBase& agent, std::int32_t seasonId);
  static std::int32_t GetCompleteTaskCount(const std::vector<pbproto::QuestInfo>& questInfos);
  // The season loop has started (a season without a running loop has).
  static bool IsDuringSeason(std::int32_t seasonId);
  static bool IsPreverBuy(core::GameAgentBase& agent);
  static void GetSeasonPreviewDailyAward(core::GameAgentBase& agent, std::int32_t activityId, std::int32_t Turn,
                                         std::int32_t DayId);
  // The day number at second `now` of a loop started at `startTime`: 1 until the 24-hour mark.
  static std::int32_t PreviewDayOf(std::int64_t now, std::uint32_t startTime);
  // Today's day number of a running loop; none without the loop.
  static std::optional<std::int32_t> GetSeasonPreviewDay(std::int32_t seasonId);
  static bool GetSeasonPreviewDailyAwardRedDot(std::int32_t seasonId);
  // Claims every reached, unclaimed level of one line of the season pass (type 9 only; sent
  // also when none is; nothing without the season's pass rows or record).
  static void GetBPAward(core::GameAgentBase& agent, std::int32_t reqType, std::int32_t id, std::int32_t type);
  // Opens SeasonBuyBPDialog with the season id and assigns it once it is shown.
  static platform::Task<> OpenBuyBPDialog(std::int32_t seasonId);
  // The running season's pass is missing or its ExpireTime has come.
  static bool IsBPOver(core::GameAgentBase& agent);
  static config::BattlePass CellActPBToBP(std::int32_t id, std::int32_t type, std::int32_t index, std::int32_t value,
                                          const std::string& title, const std::vector<std::int32_t>& award1,
                                          const std::vector<std::int32_t>& award2, std::int32_t phaseAward);
};

}  // namespace commerce
