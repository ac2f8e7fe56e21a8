// The wall's read-only information: the detail of one wall skin as an item (WallDetailDialog:
// name, model, item cell, quality, first skill and the attribute totals of its top star), the
// attribute totals of every owned skin in two groups (WallTotalAddDialog with its group cell
// WallTotalAddItem), the notice of a risen grade (WallGradeUpSuccessTip), the tab strip beside
// the wall screens (WallTabWidget, layout group 16) and the wall model loader (WallLoader).
// StarUpData is one before/after row of the grade and star comparisons; AddAttrPairs sums a
// flat (attribute id, value) list into attribute totals.
//
//   auto detail = co_await ui::UIHelper::OpenDialog<home::WallDetailDialog>("WallDetailDialog");
//   detail->Assign(wallSkinId);
//   home::AddAttrPairs(starRow->AttrList, totals);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttriAdd.h"
#include "ui/UIDialog.h"
#include "widget/IconLoader.h"

namespace config {
class Item;
class WallGrade;
class WallSkin;
class WallSkinStar;
}  // namespace config
namespace hero {
class UnitSkill;
}
namespace platform {
class TimerHandle;
}
namespace item {
class UnitItem;
}
namespace widget {
class RankWarp;
class SystemFuncList;
}  // namespace widget

namespace home {

// Shared by the wall screens: a text set on a field that may be missing, a tap on a button
// that may be missing.
void WallText(platform::GTextField* field, std::string text);
void WallTap(platform::GButton* button, std::function<void()> action);

// One row of a before/after comparison: plain numbers (a star count, a grade, a level cap)
// when IsStar, else an attribute.
struct StarUpData {
  StarUpData() = default;
  StarUpData(bool isStar, std::int32_t id, double before, double after)
      : IsStar(isStar), AdditionId(id), AdditionValueBefore(before), AdditionValueAfter(after) {}
  bool IsStar = false;
  std::int32_t AdditionId = 0;
  double AdditionValueBefore = 0;
  double AdditionValueAfter = 0;
};

// Adds each complete (id, value) pair of `pairs` to `totals`: a new id is appended, a known
// one gains the value (in 32-bit float); an odd last value is ignored.
void AddAttrPairs(const std::vector<double>& pairs, std::vector<player::AttriAdd>& totals);
// For each id at an even position of `next`: a row (id, the value after the id's first even
// position in `cur`, the value after it in `next`), each 0 when no value follows.
void AddComparedPairs(const std::vector<double>& cur, const std::vector<double>& next, std::vector<StarUpData>& rows);
// One grade comparison row, by its position: 0 the grade, 1 the level cap (plain numbers),
// later ones an attribute; children "attr" (label and ":"), "num1" before, "num2" the rise,
// "num3" after.
void ShowGradeRow(int index, const StarUpData& row, platform::GObject* cell);
// The small steps every wall screen takes: a text on a field that may be missing, a tap action
// on a button that may be missing, the star row of a skin, and a 3D loader's effect shown once
// for `seconds` (the returned timer hides it; keep it while the screen lives).
void WallText(platform::GTextField* field, std::string text);
void WallTap(platform::GButton* button, std::function<void()> action);
const config::WallSkinStar* WallStarRow(std::int32_t wallId, std::int32_t star);
std::shared_ptr<platform::TimerHandle> PlayEffectOnce(platform::GLoader3D* loader, double seconds);
// What the player owns of an item (a currency's balance or the bag count), 0 without a player.
std::int64_t OwnedOnScreen(std::int32_t itemId);
// An attribute cell: child "attr" the attribute's name in "MasterAttrName", child "num" its value.
void ShowAttrCell(platform::GObject* cell, const player::AttriAdd& attr);

// The wall model loader: an icon loader that can switch the "useScene" look of what it shows.
class WallLoader : public widget::IconLoader {
 public:
  std::string BindClassName() const override { return "WallLoader"; }
  // Without loaded content, or content without the controller, nothing happens.
  void SetUseScene(std::int32_t useScene);
  platform::Controller* _useScene = nullptr;
};

class WallDetailDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // A wall skin id (also its item id); without its WallSkin row the dialog stays blank.
  void Assign(std::int32_t wallId);

  platform::GButton* _backBtn = nullptr;
  item::UnitItem* _item = nullptr;
  std::shared_ptr<WallLoader> _wallLoader;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _skillName = nullptr;
  platform::GTextField* _skillDesc = nullptr;
  platform::GList* _list = nullptr;
  hero::UnitSkill* _skill = nullptr;
  std::shared_ptr<widget::RankWarp> _rank;

  std::int32_t _skillId = 0;
  std::int32_t _wallId = 0;
  const config::WallSkin* _skin = nullptr;
  const config::WallSkinStar* _star = nullptr;
  const config::Item* _itemTable = nullptr;
  std::vector<player::AttriAdd> _attrDataList;

 private:
  void Draw();
};

// One group of attribute totals.
class WallTotalAddItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "WallTotalAddItem"; }
  std::string BindClassName() const override { return "WallTotalAddItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The list stays the caller's; none shows no cell.
  void Assign(const std::vector<player::AttriAdd>* list, std::int32_t index);

  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  // A copy: the caller's list is rebuilt when its screen redraws.
  std::vector<player::AttriAdd> _key;
};

class WallTotalAddDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallTotalAddDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  // The totals of every owned skin at its star: AttrList into the first group, AttrBuff into the second.
  void BuildData();

  platform::GList* _addList = nullptr;
  std::vector<const std::vector<player::AttriAdd>*> _list;
  std::vector<player::AttriAdd> _attrDataList;
  std::vector<player::AttriAdd> _advAttrDataList;
};

class WallGradeUpSuccessTip : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallGradeUpSuccessTip"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { GoClose(); }
  // Closes and tells the wall node the notice is gone (the upgrade screen redraws).
  void GoClose();

  platform::GList* _list = nullptr;
  platform::Controller* _noDesc = nullptr;
  std::shared_ptr<widget::IconLoader> _wallLoader;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _backBtn = nullptr;

  std::int32_t _curGrade = 0;
  std::int32_t _curWallId = 0;
  const config::WallSkin* _curWallSkin = nullptr;
  const config::WallGrade* _nextGradeTable = nullptr;
  const config::WallGrade* _curGradeTable = nullptr;
  std::vector<StarUpData> _attrDatas;
};

class WallTabWidget : public ui::UIDialog {
 public:
  static constexpr std::int32_t kLayoutGroup = 16;

  std::string BindClassName() const override { return "WallTabWidget"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override { co_return true; }
  void InitComponent() override;
  void OnOpen() override;

  void RefreshTab();
  // The selected tab, -1 before any.
  int SelectedIndex() const { return _selected; }

  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::SystemFuncList> _tabList;

 private:
  void Select(int index);
  void SelectOpenScreen();
  int _selected = -1;
};

}  // namespace home
