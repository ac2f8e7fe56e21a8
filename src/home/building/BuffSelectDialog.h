// The research screen of the research building: one tab per research tree (label), the tree
// floor by floor (BuffSelectItem rows of BuffListItem cells with their BuffItem, connectors
// BuffLineItem between floors of different widths) and the bottom panel of the selected talent
// (BuffSelectBottomComp: conditions, effect, time, price, research / help / speed-up / claim /
// one-key buttons). The selection lives in BuildingTalentData so the tree and panel share it.
//
//   auto d = co_await ui::UIHelper::OpenDialog<home::BuffSelectDialog>("BuffSelectDialog");
//   d->Assign(2);        // tree 2, its default talent selected
//   d->Assign(2, 1005);  // tree 2, talent 1005 selected
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GProgressBar;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget
namespace camp {
class BuffSimpleItem;
}

namespace home {

// What the research screen opens of the camp's war college, filled at start-up. Empty: nothing opens.
struct BuffSelectServices {
  // The war-college success screen of a finished research.
  std::function<void(std::int32_t talentId)> openStudySuccess;
  // The one-key research screen in the home research mode (StudyTech).
  std::function<void(std::int32_t talentId)> openOneKeyStudy;

  static BuffSelectServices& Get();
  static void Reset() { Get() = {}; }
};

// One connector line: page 1 lit, 0 dark.
class LineItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "LineItem"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_state", _state); }
  void Active(bool isActive);

  platform::Controller* _state = nullptr;
};

// One talent's cell: state, selection, red dot, level, name, icon and the research countdown.
class BuffItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuffItem"; }
  void Update();

  void Assign(std::int32_t talentId);
  void SetRedDot(int isShow);
  void ShowState();
  void ShowTime(float animateSeconds);

  platform::Controller* _state = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GLoader* _icon = nullptr;
  platform::GProgressBar* _bar = nullptr;
  std::int32_t _talentId = 0;
  std::int32_t _talentLevel = 0;
  std::int64_t _researchUnixTime = -1;
  std::int32_t _durationTime = 1;
};

class BuffListItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Tech/Unit_BuffLine";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuffListItem"; }
  void Assign(std::int32_t talentId, std::int32_t floor, std::int32_t label);

  platform::Controller* _lineTop = nullptr;
  platform::Controller* _lineBottom = nullptr;
  platform::Controller* _redDot = nullptr;
  BuffItem* _buff = nullptr;
  std::shared_ptr<LineItem> _line1;
  std::shared_ptr<LineItem> _line2;
  std::int32_t _talentId = 0;
};

class BuffLineItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Tech/Unit_Line2Camp";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuffLineItem"; }
  void Assign(std::int32_t index, std::int32_t floor, std::int32_t label);

  std::shared_ptr<LineItem> _line0;
  std::shared_ptr<LineItem> _line1;
  std::int32_t _index = 0;
  std::int32_t _floor = 0;
  std::int32_t _label = 0;
};

// One floor of a tree.
class BuffSelectItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Tech/Unit_BuffListCamp";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuffSelectItem"; }
  void Assign(std::int32_t floor, std::int32_t label);
  void Show();
  void SetClickAction(std::function<void()> action) { _invoke = std::move(action); }

  platform::GList* _list = nullptr;
  platform::GList* _lineList = nullptr;
  std::int32_t _floor = 0;
  std::int32_t _label = 0;
  std::vector<std::int32_t> _talentList;
  std::function<void()> _invoke;
};

class BuffSelectTipComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BuffSelectTipComp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t talentId, std::int32_t label);

  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GTextField* _num3 = nullptr;
  platform::GTextField* _num4 = nullptr;
  platform::GTextField* _num5 = nullptr;
};

class BuffSelectBottomComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "BuffSelectBottomComp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Update() override;

  void Assign(std::int32_t talentId, std::int32_t label);
  void ShowState();
  void ClickGo();
  void ClickHelp();
  void ClickItem();
  void ClickOneKey();

  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::Controller* _tip = nullptr;
  std::shared_ptr<camp::BuffSimpleItem> _buff;
  platform::GTextField* _helpNum = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GTextField* _desc2 = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _oneKeyBtn = nullptr;
  platform::GButton* _itemBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GObject* _emptyClick = nullptr;
  std::shared_ptr<BuffSelectTipComp> _tipComp;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::int32_t _selectTalentId = 0;
  std::int32_t _label = 0;
  std::vector<std::int32_t> _lockList;
  std::int32_t _startPreIndex = 0;
  std::int64_t _refreshTime = 0;

 private:
  void ShowConditions();
  void ShowTexts();
  void ShowTimeAndPrice();
};

class BuffSelectDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuffSelectDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;

  void Assign(std::int32_t type);
  void Assign(std::int32_t type, std::int32_t id);
  void Show();
  void ShowList();
  void ShowSelect();
  void DoClose();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<BuffSelectBottomComp> _buffCamp;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::int32_t _label = 0;
  std::vector<platform::GButton*> _btnList;
  std::int32_t _cacheSelect = 0;
};

}  // namespace home
