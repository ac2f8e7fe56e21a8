// Stakes and ropes: four stakes and six ropes; a move taps one stake and then another, and
// draws the rope the table assigns to that pair. After the third move the level is judged:
// won when the drawn ropes are exactly one of the winning sets. Every level plays the same
// table; the level number only labels the screen and is reported.
//
//   platform::UIObjectFactory::SetPackageItemExtension(minigame::MiniGame51Stake::kUrl, ...);   // RegisterItems()
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

// A stake of "ui://MiniGame51/Stake": page 1 of "state" while selected.
class MiniGame51Stake : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame51/Stake";
  void ConstructFromResource() override;
  void Assign(int index) { _index = index; }
  void SetState(int state);
  int Index() const { return _index; }

  platform::Controller* _state = nullptr;

 private:
  int _index = 0;
};

// A rope of "ui://MiniGame51/Rope": page 1 of "state" not drawn, page 0 drawn.
class MiniGame51Rope : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame51/Rope";
  void ConstructFromResource() override;
  void SetState(int state);

  platform::Controller* _state = nullptr;
};

// The state of the running game; the dialog's Assign resets it.
class MiniGame51Helper {
 public:
  struct MiniGame51Step {
    MiniGame51Stake* step1 = nullptr;
    MiniGame51Stake* step2 = nullptr;
  };

  static inline std::int32_t CurLevel = -1;
  static inline std::weak_ptr<MiniGameResult> ResultPanel;
  static inline std::int32_t MiniGameAward = 0;
  static constexpr int MaxStep = 3;
  static inline int CurStep = 0;
  static inline bool IsGameOver = false;
  static inline std::map<int, MiniGame51Rope*> Ropes;
  static inline platform::GTextField* StepLabel = nullptr;
  static inline MiniGame51Stake* _curStake = nullptr;
  static inline int _curIndex = 0;
  static inline std::vector<MiniGame51Step> steps;
  static inline const std::vector<std::vector<int>> winResults = {{1, 3, 4}, {3, 5, 6}, {4, 5, 3}};
  static inline std::vector<int> selectRopes;
  // The scope of the dialog playing: the delayed result ends with it.
  static inline platform::CancellationToken Scope;

  static void Init();
  static void SetCurrentSelectItem(MiniGame51Stake* stake, int index);
  static void ResetState();
  static void ShowRope(int index1, int index2);
  static void RefreshStepTex();
  static void CheckIsGameOver();
  // Whether the drawn ropes are exactly one winning set (in any order).
  static bool IsWinningSet(const std::vector<int>& drawn);
  static void SetGameResult(bool isWin);

  static constexpr double kResultDelaySeconds = 1.0;
};

class MiniGame51Dialog : public MiniGameTemplateDialog {
 public:
  // Registers the stake and rope classes for their package items (once, from the start-up).
  static void RegisterItems();

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  // The game's stakes and ropes leave the shared state with the dialog.
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame51Dialog"; }

  platform::GComponent* widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GTextField* _step = nullptr;
  std::int32_t _curLevel = 0;
};

}  // namespace minigame
