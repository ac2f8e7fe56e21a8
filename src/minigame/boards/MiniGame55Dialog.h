// Triple tile tray: nine tiles in a 3 x 3 block; a tap sends a tile down into a tray of at most
// six slots; three tiles of one kind side by side in the tray vanish and the tiles behind them
// close up. Every tile sent down and an empty tray win. The tray is checked 0.6 s after each
// step: a run removed, then the close-up, then the win.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigame/boards/BoardGameDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class Controller;
}  // namespace platform

namespace minigame {

// A tile of "ui://MiniGame55/Unit_grid": its kind is the selected page of "state".
class MiniGame55Grid : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame55/Unit_grid";
  static void RegisterItem();
  void ConstructFromResource() override;
  int Kind() const;

  platform::Controller* state = nullptr;
};

// The tray rules on plain data: kinds and whether each tile stands at its slot.
struct TrayRules {
  struct Slot {
    int kind;
    bool atSlot;
  };
  // The first slot of a run of three of one kind (all at their slots after the first), or -1.
  static int HideIndex(const std::vector<Slot>& tray);
};

class MiniGame55Dialog : public BoardGameDialog {
 public:
  static constexpr int kTiles = 9;
  static constexpr int kTraySlots = 6;
  static constexpr double kCheckSeconds = 0.6;
  static constexpr double kMoveSeconds = 0.3;

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame55Dialog"; }

  void OnClickGrid(MiniGame55Grid* grid);
  static platform::Vector2 GetTargetPosByIndex(int index, int trayCount);
  int GetHideIndex() const;
  void Hide(int index);
  bool CanAlign() const;
  void Align();
  void CheckResult();
  void UpdateProBar();
  void SetGameResult(bool isWin);
  // One tray check after `dt` seconds.
  void Tick(float dt);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GComponent* _probar = nullptr;
  std::vector<MiniGame55Grid*> grids;
  std::int32_t _curLevel = 0;
  int _clickGridCount = 0;
  std::vector<MiniGame55Grid*> _bottomGrids;
  float _nextUpdateTime = 0;
  int _hideCount = 0;
  bool _isEnd = false;

 private:
  void SetUpBoard();
};

}  // namespace minigame
