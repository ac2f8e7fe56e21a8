// The quest service: every question about the player's quests answered from the quest nodes and
// the Quest tables on each call (records and display states, lists with the prerequisite rule and
// their order, red dots, claims, the point-chest tracks, the seven-day goal, region milestones).
// Claims are fire-and-forget requests; red dots move only with the next QuestNotify.
//
//   auto daily = quest::QuestHelper::GetQuestListByType(pbproto::QuestType::QuestDaily, 0, true);
//   if (quest::QuestHelper::HasReward(pbproto::QuestType::QuestDaily)) ShowDot();
//   quest::QuestHelper::SendQuestRequest(pbproto::QuestType::QuestDaily, 0, pbproto::QuestSubType::QuestSubGameClubMain);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/QuestShowType.h"
#include "net/messages/enums.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/tasks/Task.h"

namespace config {
class Quest;
}
namespace core {
class GameAgent;
class GameAgentBase;
}  // namespace core
namespace ui {
class UIDialog;
}

namespace quest {

class QuestData;

// The completion banner ("QuestCompleteTip") as ShowQuestCompleteTip drives it.
class IQuestCompleteTip {
 public:
  virtual ~IQuestCompleteTip() = default;
  // Ids below 1 leave the banner as it is.
  virtual void SetQuestId(std::int32_t questId) = 0;
};

// The point-chest track of a quest screen.
enum class UIQuestType : std::int32_t { None = 0, Daily = 1, Week = 2, SevenDayQuest = 3 };

class QuestHelper {
 public:
  using Ids = std::vector<std::int32_t>;
  using Infos = std::vector<pbproto::QuestInfo>;

  // ---- records and states ----
  static const pbproto::QuestInfo* GetInfo(core::GameAgent& agent, std::int32_t questID);
  static const pbproto::QuestInfo* GetInfo(const QuestData& data, std::int32_t questID);
  static pbproto::QuestStateType GetState(core::GameAgent& agent, std::int32_t questID);
  static pbproto::QuestStateType GetState(const QuestData& data, std::int32_t questID);
  // The page of a quest cell: 0 go, 1 claim, 2 claimed, 3 locked (default agent).
  static int GetStateById(std::int32_t id);
  // The record of the quest that names questID as prerequisite; null without one.
  static const pbproto::QuestInfo* GetNext(core::GameAgent& agent, std::int32_t questID);
  // The record of questID's prerequisite; null without one.
  static const pbproto::QuestInfo* GetPrevious(core::GameAgent& agent, std::int32_t questID);
  static bool HadQuestType(pbproto::QuestType type);
  // Progress / CheckTarget in float, not clamped; 0 without record or row. A target of 0 gives 0.
  static float GetBarNum(std::int32_t id);
  // "progress/target" with big-number units; "0/target" without a record; "" without a row.
  static std::string GetBarNumText(std::int32_t id);
  static bool IsInCurrentSeason(std::int32_t questId);

  // ---- lists (records, ascending id unless sorted by CompareQuestInfo) ----
  static Infos GetQuestListByType(pbproto::QuestType type, std::int32_t group, bool needSort);
  static Infos GetQuestListByType(config::QuestShowType type, bool needSort);
  static Infos GetQuestListByType(pbproto::QuestType type, pbproto::QuestCheckType checkType, bool needSort);
  static Infos GetQuestListByType(pbproto::QuestType type, bool needSort, const Ids* SelectIds = nullptr);
  static Infos GetQuestListActivity(pbproto::QuestType type, bool needSort, const Ids* SelectIds = nullptr);
  static Infos GetQuestListByTypeAndGroup(pbproto::QuestType type, bool needSort, const Ids* SelectIds, std::int32_t group);
  static Infos GetQuestListBySubType(pbproto::QuestSubType type, bool needSort);
  static Infos GetQuestListByIds(const Ids* ids);
  // Claimable first, claimed last, ascending QuestID within a band.
  static int CompareQuestInfo(const pbproto::QuestInfo* x, const pbproto::QuestInfo* y);
  static void Sort(Infos& infos);
  // One record per achievement group: its lowest open one, else its last one as claimed and full.
  static Infos GetAchievementList(bool needSort);
  static std::int32_t GetCurrentMainId();

  // ---- red dots ----
  static bool HasReward(pbproto::QuestType questType, const Ids* SelectIds = nullptr);
  static bool HasReward(pbproto::QuestType questType, std::int32_t groupId);
  static bool HasReward(config::QuestShowType showType);
  static bool HasReward(pbproto::QuestType questType, pbproto::QuestCheckType checkType);
  static bool HasReward(pbproto::QuestSubType questSubType);
  static bool AllAward(pbproto::QuestSubType questSubType);
  static bool NoFinish(pbproto::QuestSubType questSubType);
  static bool HasAchievementPointAward();

  // ---- claims ----
  static Ids GetCompleteListByType(pbproto::QuestType type, std::int32_t param, pbproto::QuestSubType subType);
  static Ids GetCompleteListByType(pbproto::QuestType questType, std::int32_t group);
  static void SendQuestRequest(pbproto::QuestType questType, std::int32_t param, pbproto::QuestSubType subType);
  static void SendQuestRequest(std::int32_t id);
  static void SendQuestRequest(pbproto::QuestType questType, std::int32_t group);
  static void SendQuestRequest(const Ids& questIdList);
  static void SendAchievementAwardRequest(std::int32_t id);
  static std::int32_t GetCurrentAchievementAwardId();
  static std::int32_t GetCurrentAchievementAwardPoint();

  // ---- point-chest tracks ----
  static std::int32_t GetNumByQuestType(UIQuestType uiQuestType);
  static std::int32_t GetIdByIndex(int index, UIQuestType uiQuestType);
  static std::int64_t GetNumById_Type(std::int32_t id, UIQuestType uiQuestType);
  // 0 not reached, 1 claimable, 2 claimed.
  static std::int32_t IsGetById_Type(std::int32_t id, UIQuestType uiQuestType);
  static float GetTopBarByType(UIQuestType uiQuestType);
  static void SendTopBarClick(std::int32_t id);

  // ---- seven-day goal ----
  static Infos GetQuestListBySubTypeDay(pbproto::QuestSubType type, std::int32_t Day, bool needSort);
  static bool Day7QuestHasReward(pbproto::QuestSubType questSubType, std::int32_t day);
  static bool CheckDay7QuestHaveAward(std::int32_t Day, std::int32_t realDay);
  static bool CheckDay7QuestAward(std::int32_t Day);
  static bool Day7QuestGiftBuyState(std::int32_t curDay);
  static bool Day7QuestGiftRedTime(std::int32_t day);
  static void Day7QuestPlayerPref(std::int32_t day, std::int64_t Time);

  // ---- region rank milestones ----
  static Ids GetQuestListByType(pbproto::RankType type);
  static bool HasAward(pbproto::RankType type);
  static Ids GetAwardList(pbproto::RankType type);
  static const pbproto::RegionQuestInfo* GetRegionQuestInfo(std::int32_t questId);
  static void SendRegionQuestAwardRequest(std::int32_t id, pbproto::RankType rankType);
  // The row is a milestone of that ranking, by the Quest table's own filing.
  static bool CheckQuestType(const config::Quest& quest, pbproto::RankType type);

  // ---- quest jumps and platform-action quests ----
  // Takes the player to where the quest is done (its SysJump), shares a share quest, or starts
  // the tutorial battle from a skin quest while the player is still in the tutorial mode.
  static void JumpTo(std::int32_t id);
  // True when the jump is to a temple closed today (its SystemJump Desc was shown as a tip).
  static bool CatchTempleJump(core::GameAgentBase& agent, std::int32_t sysJumpID);
  // The mini-game level choice of the player's model ("MiniGameChooseTemplateDialog").
  static platform::Task<> OpenChooseTemplate();
  // One share report (QuestRequestShare) 5 s of game time after the first of the shares made
  // while it waits.
  static platform::Task<> SendQuestRequestShare();
  static void LoginWithShortCut();
  static void LoginWithSideBar();
  // Whether the quest's tutorial group starts with a strong step (true without a Quest row).
  static bool StrongGuideQuest(std::int32_t id);
  // Set while a share report waits to be sent.
  static inline bool _isLock = false;

  // ---- completion banner ----
  // Dropped while "BattleDialog" is visible; otherwise, a frame later, the open QuestCompleteTip
  // (or a newly opened one) shows the id last written by any tip started meanwhile.
  static platform::Task<std::shared_ptr<ui::UIDialog>> ShowQuestCompleteTip(std::int32_t questId);

 private:
  static inline std::int32_t _questId = 0;
};

// The seven-day goal's point chests and gift purchase.
class Day7QuestHelper {
 public:
  // Reached and not drawn, ascending.
  static std::vector<std::int32_t> GetCompleteListByType();
  static void SendTopBarClick();
  static void SendGiftClick(std::int32_t Param);
};

}  // namespace quest
