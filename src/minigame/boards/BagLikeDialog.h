// Bag-packing merge puzzle: three waiting items are dragged into a 6 x 6 bag; an item dropped
// exactly onto placed items of its kind and level merges into one item of the next level, and an
// item of the level's goal kind at the goal level wins (the "state" page 1 and the pass report).
// The waiting items can be re-drawn a limited number of times per board; the bag can be cleared;
// the next level needs its campaign section.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/boards/BoardGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace minigame {

class BagItem;

// One item ("ui://MiniGame/Unit_BagItem"): its kind (a BackpackItem id), its 0-based level and
// its "icon", the reference point of its position.
class Dragable : public platform::GButton {
 public:
  static constexpr const char* kUrl = "ui://MiniGame/Unit_BagItem";
  void ConstructFromResource() override;
  // Binds the icon, stores kind and level, shows the level's icon and tests the goal: the goal
  // page of `type` and the pass report of curLevel + 1 when this is the goal kind and level.
  void Assgin(std::int32_t id, std::int32_t level, const std::vector<std::int32_t>& goalItem, platform::Controller* type,
              std::int32_t awardID, std::int32_t curLevel);

  platform::GObject* icon = nullptr;
  std::int32_t Id = 1;
  std::int32_t Level = 0;
};

// One bag cell ("ui://MiniGame/Unit_BagCell"): "grid" 0 empty, 1 fits, 2 occupied, 3 collides.
class BagItem : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame/Unit_BagCell";
  void ConstructFromResource() override;
  void SetState(int index);
  int State() const;
  std::int32_t Id() const { return drag ? drag->Id : 0; }
  std::int32_t Level() const { return drag ? drag->Level : 0; }
  bool Occupied() const { return drag && Id() != 0; }

  platform::Controller* grid = nullptr;
  std::shared_ptr<Dragable> drag;
};

// The bag's geometry and lookups.
class BagLikeHelper {
 public:
  static constexpr int GridWidth = 6;
  static constexpr int GridSize = 110;
  static constexpr int TestCount = 36;
  static constexpr float kBagSide = 660;

  // The item classes (start-up).
  static void RegisterItems();

  static platform::Vector2 GetLocalCenter(const platform::GObject* obj, const platform::GObject* gridList);
  static std::vector<platform::Vector2> GetShapeOffsetsBasedOnCenter(std::int32_t itemId);
  static bool IsWithinGridBounds(float x, float y);
  static int GetGridIndexByPos(float x, float y);
  static platform::Vector2 GetGridCenterByIndex(int index);
  static platform::Vector2 GetGridCenter(const std::vector<platform::Vector2>& points);
  static void MoveObjectToGridCenter(platform::GObject* obj, platform::Vector2 centre, const platform::GObject* list);
  // The fit test: the covered cell indices, with canDown 1 fits, 0 does not, 2 merges.
  static std::vector<int> CheckCollide(const Dragable& drag, const platform::GObject* list,
                                       const std::map<int, BagItem*>& gridMap, int& canDown);
  static bool IsPassSection(std::int32_t awardId, std::int32_t level);
};

class BagLikeDialog : public BoardGameDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  // Back to the level choice, then this dialog closes.
  void OnBtnBackClicked() override;
  static constexpr const char* kChooseDialog = "MiniGameChooseTemplateDialog";
  std::string BindClassName() const override { return "BagLikeDialog"; }

  void OnSwap() { Assign(miniGameId, Level); }
  void OnRefresh();
  void OnNext();
  void OnDragStart(Dragable* d);
  void OnDragMove(Dragable* d);
  void OnDragEnd(Dragable* d);
  void CheckGrid(Dragable* d, int coverState);
  void SetGridList(Dragable* d);
  void RebuildGridMap();
  BagItem* Cell(int listIndex) const;

  platform::GComponent* widget = nullptr;
  platform::GButton* refreshbtn = nullptr;
  platform::GButton* next = nullptr;
  platform::GButton* swap = nullptr;
  platform::GList* GridList = nullptr;
  platform::GTextField* number = nullptr;
  platform::GTextField* level = nullptr;
  platform::Controller* state = nullptr;
  platform::GLoader* icon = nullptr;
  std::array<std::shared_ptr<Dragable>, 3> grid{};
  std::vector<std::shared_ptr<Dragable>> edGrid;
  std::map<int, BagItem*> gridMap;
  platform::Vector2 oldPos;
  std::int32_t refreshTimes = -1;
  std::int32_t Level = 0;
  std::vector<std::int32_t> goalItem;

 private:
  void DrawItems();
  platform::Vector2 SlotPosition(int slot) const;
  std::shared_ptr<Dragable> Shared(Dragable* d) const;
  platform::Task<> BackTask();
};

}  // namespace minigame
