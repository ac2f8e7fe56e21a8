// Path-clearing match board: 6 x 6 coloured tiles; swapping two neighbours removes every group
// of three or more of one colour that holds a swapped tile, a swap that removes nothing is undone
// after 0.3 s. Removed cells stay empty and are linked to their empty neighbours; linking one of
// the top cells 3, 4, 5 to one of the bottom cells 31, 32, 33 wins. A walker walks a fixed line
// for 300 s meanwhile; the end of the walk loses. The result shows 0.6 s after the end.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/boards/BoardGameDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class Controller;
}  // namespace platform

namespace minigame {

// A tile of "ui://MiniGame78/Unit_item": "state" page = its colour; a tap raises OnClick.
class EliminateElement : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame78/Unit_item";
  static void RegisterItem();

  void ConstructFromResource() override;
  void Assign(int state);
  // The selection and its scale tween (1.1 selected, 1 not, in 0.2 s), returned.
  std::shared_ptr<platform::GTweener> SetSelected(bool selected);
  // Drops its own tap handler, then disposes the component.
  void Dispose() override;

  platform::Controller* _state = nullptr;
  int Index = 0;
  int GridType = 0;
  bool IsSelected = false;
  std::function<void(EliminateElement*)> OnClick;

 private:
  int tapId_ = 0;
};

// The board rules on plain data: cells by index (row x 6 + column).
struct MatchBoardRules {
  static constexpr int kSide = 6;
  static constexpr int kCells = kSide * kSide;
  // Parents of a union-find over the cells.
  class DSU {
   public:
    explicit DSU(int n);
    int Find(int x);
    // The root of x takes the root of y as its parent.
    void Merge(int x, int y);

    int n;
    std::vector<int> fa;
  };

  static bool IsAdjacent(int index1, int index2);
  // The connected group of the cell's colour through orthogonal neighbours holding a tile;
  // empty for a cell without a tile.
  static std::vector<int> Group(const std::map<int, int>& gridsColor, int index);
  // Each removed cell linked with every orthogonal neighbour that holds no tile.
  static void Link(DSU& dsu, std::vector<int> removed, const std::map<int, int>& gridsColor);
  // One of the cells 3, 4, 5 linked to one of 31, 32, 33.
  static bool PathCleared(DSU& dsu);
};

class MiniGame78Dialog : public BoardGameDialog {
 public:
  static constexpr double kSwapSeconds = 0.3;
  static constexpr float MOVE_DURATION_SECONDS = 300;
  static constexpr double kResultSeconds = 0.6;
  static constexpr double kWalkBackSeconds = 0.5;
  static constexpr platform::Vector2 kInitPos{234, 946};
  static constexpr platform::Vector2 kStart{543, 368};
  static constexpr platform::Vector2 kEnd{0, 537};

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame78Dialog"; }

  void OnElementClick(EliminateElement* element);
  void SwapElements(EliminateElement* e1, EliminateElement* e2);
  bool CheckForMatches(int index, std::vector<int>& eraseList) const;
  void PerformElimination(std::vector<int> eraseList);
  void GenerateGrids();
  void InitRoleMovement();
  void CheckGameResult();
  void SetGameResult(bool ret);
  // One frame of the walk.
  void Walk(float dt);
  platform::Vector2 GetUIPosition(int index, const platform::GObject* item) const;

  platform::GComponent* widget = nullptr;
  platform::GComponent* _role = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Controller* _state = nullptr;
  std::map<int, int> _gridsColor;
  std::vector<EliminateElement*> _elements;
  EliminateElement* _selectedElement = nullptr;
  bool _mutex = false;
  bool _isGameOver = false;
  std::unique_ptr<MatchBoardRules::DSU> _dsu;
  std::int32_t _curLevel = 0;
  float _moveElapsed = 0;
  bool _moveInitialized = false;
  bool _isMovingRole = true;
  float _slope = std::numeric_limits<float>::quiet_NaN();
  float _speedDisplayedX = 0;
  float _targetDisplayedX = 0;

 private:
  void CheckAndEliminate(EliminateElement* e1, EliminateElement* e2, int index1, int index2);
  void SwapBack(EliminateElement* e1, EliminateElement* e2, int index1, int index2);
  void MoveTo(EliminateElement* e, int index);
  void TearDownTiles();
  bool assigned_ = false;
};

}  // namespace minigame
