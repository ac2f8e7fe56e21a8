// The hands of the kitchen game: the three work blocks in which ingredients wait, are washed in
// the bucket and cut with the knife before they go into a pot or the garbage can, and the tools
// that act on the pots (the salt and oil bottles, the rag, the shovel). All of them are dragged
// controls of the playfield, each bound to its package item, and each tests its drop against
// rectangles of the playfield (edges included; the playfield lies at the root's origin).
#pragma once

#include <string>
#include <vector>

#include "minigame/arcade/kitchen/MiniGame38Parts.h"
#include "minigame/arcade/kitchen/MiniGame38Rules.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GLoader;
}  // namespace platform

namespace minigame::mg38 {

class MiniGame38Pot;
class MiniGame38Knife;

// The screen's pots, one list shared by the screen, the tickets, the blocks and the tools.
using PotList = std::vector<MiniGame38Pot*>;

// A work block ("ui://MiniGame38/dishesMaterial"): empty, or holding its own copy of an
// ingredient that washing and cutting change and that goes into a pot with that state.
class MiniGame38DishesMaterial : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://MiniGame38/dishesMaterial";
  // "shake" plays this many times while an ingredient is washed.
  static constexpr int WashShakes = 2;

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MiniGame38DishesMaterial"; }
  const char* TypeName() const override { return "MiniGame38DishesMaterial"; }

  void Init(const PotList* pots, platform::GObject* garbageCan);
  void AssignMaterial(const DishesMaterial& material);
  // The drop: bucket, garbage can, then the pots, tested at the block's own position.
  void CheckOperator();
  // False when the ingredient needs no more washing.
  bool WashMaterial();
  void CutMaterial(MiniGame38Knife* knife);
  void ClearMaterial();
  void BackToInitPosition();

  bool _empty = true;
  DishesMaterial _dishesMaterial;
  platform::GLoader* _icon = nullptr;
  platform::GObject* _needWash = nullptr;
  platform::GObject* _needCut = nullptr;
  platform::Transition* _cut = nullptr;
  platform::Transition* _cutIn = nullptr;
  platform::Transition* _cutOut = nullptr;
  platform::Transition* _washIn = nullptr;
  platform::Transition* _washOut = nullptr;
  platform::Transition* _shake = nullptr;
  platform::GObject* _bucket = nullptr;

 private:
  void Shake(int left);

  float initX_ = 0, initY_ = 0;
  const PotList* _pots = nullptr;
  platform::GObject* _garbageCan = nullptr;
};

// A control dragged back to where it stood once its drop is handled.
class MiniGame38DraggedTool : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList&) override {}
  void BackToInitPosition() { SetXY(initX_, initY_); }

 protected:
  // Remembers the place and makes the control draggable.
  void TakePlace();
  virtual void CheckOperator(int touchId) = 0;
  // The first pot, in list order, whose rectangle holds the point; index -1 for none.
  MiniGame38Pot* PotAt(float x, float y, int* index = nullptr) const;

  const PotList* _pots = nullptr;

 private:
  float initX_ = 0, initY_ = 0;
};

// The knife ("ui://MiniGame38/knife"): dropped on a block, it cuts what the block holds.
class MiniGame38Knife : public MiniGame38DraggedTool {
 public:
  static constexpr const char* kUrl = "ui://MiniGame38/knife";
  std::string BindClassName() const override { return "MiniGame38Knife"; }
  const char* TypeName() const override { return "MiniGame38Knife"; }
  void Init(const std::vector<MiniGame38DishesMaterial*>* blocks);

 protected:
  void CheckOperator(int touchId) override;

 private:
  const std::vector<MiniGame38DishesMaterial*>* _materials = nullptr;
};

// A bottle, "salt" or "oil" ("ui://MiniGame38/Seasoning"): dropped on a pot, it pours at the
// pot's pouring place and adds its spice when "play" ends.
class MiniGame38Seasoning : public MiniGame38DraggedTool {
 public:
  static constexpr const char* kUrl = "ui://MiniGame38/Seasoning";
  static constexpr float PourY = 1274;
  static constexpr float PourX[2] = {329, 750};
  std::string BindClassName() const override { return "MiniGame38Seasoning"; }
  const char* TypeName() const override { return "MiniGame38Seasoning"; }
  void Init(const std::string& name, const PotList* pots);

  std::string _name;
  platform::GLoader* _icon = nullptr;
  platform::Transition* _transition = nullptr;

 protected:
  void CheckOperator(int touchId) override;
};

// A tool that acts on the pot under the finger where it is dropped, then returns at once.
class MiniGame38PotTool : public MiniGame38DraggedTool {
 public:
  void Init(const PotList* pots);

 protected:
  void CheckOperator(int touchId) override;
  virtual void ActOn(MiniGame38Pot& pot) = 0;
};

// The rag ("ui://MiniGame38/rag"): cleans the stain of the pot it is dropped on.
class MiniGame38Rag : public MiniGame38PotTool {
 public:
  static constexpr const char* kUrl = "ui://MiniGame38/rag";
  std::string BindClassName() const override { return "MiniGame38Rag"; }
  const char* TypeName() const override { return "MiniGame38Rag"; }

 protected:
  void ActOn(MiniGame38Pot& pot) override;
};

// The shovel ("ui://MiniGame38/shovel"): lowers the temperature of the pot it is dropped on once.
class MiniGame38Shovel : public MiniGame38PotTool {
 public:
  static constexpr const char* kUrl = "ui://MiniGame38/shovel";
  std::string BindClassName() const override { return "MiniGame38Shovel"; }
  const char* TypeName() const override { return "MiniGame38Shovel"; }

 protected:
  void ActOn(MiniGame38Pot& pot) override;
};

}  // namespace minigame::mg38
