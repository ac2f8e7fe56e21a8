// The plan tabs of the team screens and the seat cell with a hero model:
// GroupTab is one plan tab (its drag handle, icon, number and fill bar),
// GroupTabOpeArea lets a tab be dragged by its handle onto another to swap the
// two plans, and RoleLevel is one seat cell with the hero's model, level and
// race icon. Each cell binds its children by name when it is built.
//
//   modes::GroupTabOpeArea tabs;
//   tabs.BindComponent({tab1, tab2}, {pbproto::PlanDefine::PlanDefineArena1, pbproto::PlanDefine::PlanDefineArena2});
//   tabs.Init(&data);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modes/lineup/GroupOperateData.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GGraph;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace modes {

class GroupTab : public platform::GButton, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GroupTab"; }

  void SetState(int value);
  void SetSwtich(int value);
  void SetIcon(const std::string& url);
  void SetNum(const std::string& text);
  // The fill amount of the slider image (kept here: the toolkit's images carry none).
  void SetSlider(float fill);

  platform::Controller* team = nullptr;
  platform::Controller* switch_ = nullptr;
  platform::GButton* switchbtn = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
  platform::GObject* slider = nullptr;
  float sliderFill = 0;
  platform::Vector2 uiInitPos;
  platform::Vector2 btnPos;
  int Index = 0;
};

class GroupTabOpeArea {
 public:
  void BindComponent(std::vector<GroupTab*> pages, std::vector<pbproto::PlanDefine> pageMenu);
  void Init(IGroupOperateData* data);
  void OnDragStart(int index);
  void OnDragMove(int index);
  void OnDragEnd(int index);
  // The other tab whose horizontal span holds pos.x and whose centre is nearest, or -1.
  int TestCollide(int butIndex, platform::Vector2 pos) const;
  void SwitchGroup(int oneIndex, int twoIndex);
  static bool Contains(const platform::GObject& obj, platform::Vector2 pos);

  int hitIndex = -1;

 private:
  IGroupOperateData* _data = nullptr;
  std::vector<GroupTab*> _pages;
  std::vector<pbproto::PlanDefine> _pageMenu;
};

class RoleLevel : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleLevel"; }

  // No hero: the empty page, no touches.
  void SetInfo(const HeroRef& info, std::int32_t seat);
  void SetNum2(const std::string& text);
  void OnClicked();
  void OnClickSoldierIcon();

  platform::GLoader3D* modelLoader = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* num2 = nullptr;
  platform::GLoader* icon = nullptr;
  platform::Controller* hide = nullptr;
  platform::GGraph* select = nullptr;
  platform::GLoader* soldiersIcon = nullptr;
  platform::GLoader* soldiersClick = nullptr;
  std::function<void(const std::string& heroUid, std::int32_t seat)> OnClickHero;
  std::function<void(RoleLevel& cell, const std::string& heroUid, std::int32_t seat)> OnClickSoldiersIcon;
  std::function<void(RoleLevel& cell, const std::string& heroUid, std::int32_t seat)> OnRenderHero;
  int Index = 0;
  std::int32_t Seat = 0;
  HeroRef Info() const { return _info; }
  platform::Vector2 uiInitPos;

 private:
  HeroRef _info;
  std::int32_t _seat = 0;
  int _showHideFrame = 0;
};

}  // namespace modes
