// What the line-ups, battle start and end and the PvE modes ask of features
// built after them or not built yet (the wall's skills and skin, relics, the
// strategy layer's coaches, month cards, heart purchases, analytics, the skip
// and next-chapter dialogs, the idle battle behind the home screen). Each slot
// is filled at start-up by the part that owns the answer; an empty slot gives
// the neutral answer written beside it.
//
//   modes::ModeServices::Get().monthCardActive = [] { return commerce::MonthCardHelper::InActiveBuyMonthCard(); };
//   bool busy = modes::ModeServices::Get().IsCoachBusy(10801);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class GComponent;
}

namespace modes {

struct ModeServices {
  // WallHelper.GetEquippedSkill: the wall's three equipped skill slots. Empty: none.
  std::function<std::vector<std::int32_t>()> wallEquippedSkills;
  // RelicHelper.GetSuitSkill. Empty: none.
  std::function<std::vector<std::int32_t>()> relicSuitSkills;
  // SlgBuildingHelper.IsCoachBusy(campID). Empty: not busy.
  std::function<bool(std::int32_t campId)> coachBusy;
  // MonthCardHelper.InActiveBuyMonthCard / InActiveBuyForeverCard. Empty: not active.
  std::function<bool()> monthCardActive;
  std::function<bool()> foreverCardActive;
  // Opens BattleSkipDialog for (mapId, type) with its two actions; not awaited. Empty: the skip
  // offer is not shown and the battle starts as the enter action does.
  std::function<void(std::int32_t mapId, std::int32_t battleType, std::function<void()> onSkip,
                     std::function<void()> onEnter)>
      openSkipDialog;
  // Closes every popup before the skip offer (UIHelper.CloseAllPopup). Empty: nothing.
  std::function<void()> closeAllPopups;
  // TrainingUpHelper: the section just skipped, for the idle-reward increase. Empty: nothing.
  std::function<void(std::int32_t sectionId)> rememberSkippedSection;
  // IdleHelper.Refresh(battleType, 0, 0) of the idle battle behind the home screen. Empty: nothing.
  std::function<void(std::int32_t battleType)> refreshIdle;
  // Opens NextChapterDialog; `onClose` runs when it closes. False when it cannot open. Empty: false.
  std::function<bool(std::function<void()> onClose)> openNextChapter;
  // Opens the game-over dialog of a skipped battle as a win; `onExit` is its exit callback.
  // Empty: nothing opens (the callback is not called).
  std::function<void(std::int32_t battleType, std::function<void(bool)> onExit)> openSkipResult;
  // Switches to the battle scene once a battle's start data is ready. Empty: SceneHelper's
  // switch to the Battle scene, not awaited.
  std::function<void()> enterBattleScene;
  // Returns to the home scene after a battle. Empty: SceneHelper's home scene, not awaited.
  std::function<void()> enterHomeScene;
  // The state of a quest (QuestStateType: 3 complete, 4 awarded). Empty: 0.
  std::function<std::int32_t(std::int32_t questId)> questState;
  // The home screen's chapter type (cached): 7 shows the hard track. Empty: 1.
  std::function<std::int32_t()> homeChapterType;
  // Shows the SystemTip text of a key (the key itself without a row) with its arguments.
  // Empty: the short-tip dialog with that text.
  std::function<void(const std::string& key, const std::vector<std::string>& args)> showTip;
  // The second analytics service's level report of a finished chapter. Empty: nothing.
  std::function<void(std::int32_t chapterId)> reportChapterLevel;

  // ---- The mode screens ----
  // The month-card node (MonthCardData) changed in this frame. Empty: false.
  std::function<bool()> monthCardChanged;
  // ArtifactContractHelper.GetTeammateUid: the contract teammate of a hero. Empty: none ("").
  std::function<std::string(const std::string& heroUid)> contractTeammate;
  // The artifact contract node (ArtifactContractData) changed in this frame. Empty: false.
  std::function<bool()> contractChanged;
  // Opens RecommendDialog, not awaited. Empty: nothing opens.
  std::function<void()> openRecommend;
  // The ranking service (RankHelper, RankData): the rows of a ranking's last push in order
  // (player name, ranking value). Empty: none arrived.
  std::function<std::vector<std::pair<std::string, std::int64_t>>(std::int32_t rankType)> rankList;
  // RankHelper.GetContentByType: a ranking value as its ranking shows it. Empty: the decimal number.
  std::function<std::string(std::int32_t rankType, std::int64_t value)> rankContent;
  // The rank node changed in this frame. Empty: false.
  std::function<bool()> rankChanged;
  // Opens RankListDialog on a ranking, not awaited. Empty: nothing opens.
  std::function<void(std::int32_t rankType)> openRankList;
  // MonthCardItem.Assign(cardId, goodsId) of the tower card offer's widget. Empty: nothing drawn.
  std::function<void(platform::GComponent& widget, std::int32_t cardId, const std::string& goodsId)> assignMonthCard;
  // The pay-info or month-card node changed in this frame. Empty: false.
  std::function<bool()> payInfoChanged;

  static ModeServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = ModeServices{}; }

  bool IsCoachBusy(std::int32_t campId) const { return coachBusy && coachBusy(campId); }
  bool MonthCardActive() const { return monthCardActive && monthCardActive(); }
  bool ForeverCardActive() const { return foreverCardActive && foreverCardActive(); }
  static void ShowTip(const std::string& key, const std::vector<std::string>& args = {});
};

}  // namespace modes
