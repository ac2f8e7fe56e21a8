// The championship's view service: opens the championship screens and the shared screens the
// championship reuses (shop, fight records, rankings, line-up editor, replay), decides the
// championship red dots and unlock states, seeds the line-up of the current phase and formats a
// few shared texts. "Now" is the server clock in whole seconds.
//
//   contest::ChampViewHelper::JumpToBattleDialog();                 // the qualifier or the sign-up
//   if (contest::ChampViewHelper::CheckWorshipRedDot()) ShowDot();
//   co_await contest::ChampViewHelper::OpenQualifyRecordDialog();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clan/RankPageSetting.h"
#include "net/messages/champ.pb.h"
#include "net/messages/combat.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/tasks/Task.h"

namespace platform {
class GComponent;
}

namespace contest {

enum class EScheduleState : std::int32_t { NoStart = 0, Battle = 1, End = 2 };

// The championship's tab bar ("ChampTabWidget", open beside the championship screens): selects a
// tab without opening anything.
class IChampTabWidget {
 public:
  virtual void RefreshIndex(int index) = 0;

 protected:
  ~IChampTabWidget() = default;
};

class ChampViewHelper {
 public:
  // ---- Opening screens ----
  // The championship shop (system jump 48).
  static platform::Task<bool> OpenShopDialog();
  static platform::Task<bool> OpenAwardPreviewDialog();
  // The qualifier fights' records, their replays and score values.
  static platform::Task<bool> OpenQualifyRecordDialog();
  // The score and bet win-rate rankings.
  static platform::Task<bool> OpenRankDialog();
  static std::vector<clan::RankPageSetting> RankPages();
  // The line-up editor on team `id` with the plans shown (none: the three knock-out line-ups); not
  // awaited.
  static void OpenChampGroupDialog(std::int32_t id, const std::vector<pbproto::PlanDefine>& showTeam);
  // The match screen of one championship fight ("ChampMatchDialog", the fight's id as its argument).
  static void OpenChampMatchDialog(const std::string& combatUid);
  // Replays one qualifier fight.
  static void OpenCombat(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& result);
  // The qualifier screen once the player may fight, else the sign-up; the tab bar goes to tab 0.
  static void JumpToBattleDialog();
  static void CloseAllDialog();

  // ---- Decisions ----
  static EScheduleState GetBattleState();
  // The score rank is known and within InChampBattle.
  static bool InBattle();
  static bool BattleCampUnlock();
  static bool CheckSignUp();
  static bool CheckQualityGroupRedDot();
  static bool CheckWorshipRedDot();
  // True once after the sign-up end has passed (per stamp); reset stamps now first.
  static bool NeedRefreshTab(bool reset);
  // Seeds an empty line-up of the current phase from the one before it.
  static void AutoSetGroup();
  // The knock-out line-ups the schedule's red dot checks (ChampPlanDefine; built-in 8, 9, 10).
  static std::vector<pbproto::PlanDefine> ChampPlanDefine();

  // ---- Texts ----
  static std::string GetTitleName(pbproto::ChampCombatRoundType roundType);
  // "(+n)" or "(-n)" with n in the power format.
  static std::string FormatScoreDelta(std::int64_t value);
  // A fight record row: style page 2, the score after the fight ("num4") and its change ("num5").
  static void OnScoreValueRender(const pbproto::CombatRecordPlayerInfo& playerInfo, platform::GComponent& view);

 private:
  static inline std::int64_t _lastRefreshTime = 0;
};

}  // namespace contest
