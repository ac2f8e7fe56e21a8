// The student learning screen: the learning slots as tabs, the selected slot's learning (one
// student or twins, their companion, progress and energy with its recovery countdown), the learn
// button that spends the slot's energy (topping it up with energy items first when quick learning
// is on) and counts the progress up in ticks once the push arrives, the energy refill and the
// graduation. StudentIconItem is a slot tab, StudentItem a student card, StudentAttrTips a popup.
//
//   ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("StudentDialog"), std::string("L1"));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/student.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace platform {
class Controller;
}
namespace view {
class TimeContral;
}
namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace companion {

class StudentData;

class StudentIconItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentIconItem"; }
  // info: the slot's learning (null for a free slot); ps: the slot's energy.
  void SetItem(const pbproto::StudentLearnInfo* info, std::int32_t ps);

  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GLoader* _icon = nullptr;
  bool isTwin = false;
};

class StudentItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentItem"; }
  // The fields inside _fameCom are bound a second time there.
  void InitComponent() override;
  void Assgin(const pbproto::StudentInfo& info);
  void Assgin(const pbproto::StudentBaseInfo& info, std::int32_t Qua, std::int32_t Progress);

  platform::Controller* _fame = nullptr;
  platform::Controller* _isAdult = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _levelName = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GObject* _moneyRes = nullptr;
  platform::GComponent* _fameCom = nullptr;
};

class StudentAttrTips : public widget::PopupWindow {
 public:
  using PopupWindow::PopupWindow;
  const char* TypeName() const override { return "StudentAttrTips"; }
};

class StudentDialog : public ui::UIDialog {
 public:
  StudentDialog();
  ~StudentDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentDialog"; }
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void Refresh();
  void ShowCurStudent(int Index);
  void RefreshDialog();
  void SetPs();
  void ClickOk();
  void ClickFoster();
  void ShowAni();
  void SetIntervalTime();
  bool isOpenOneKey() const { return _isOpenOneKey; }
  // False also zeroes the per-tick progress and the ticks done.
  void SetIsOpenOneKey(bool value);

  platform::Controller* _countState = nullptr;
  platform::Controller* _btnState = nullptr;
  platform::Controller* _showTip = nullptr;
  platform::Controller* _showtime = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<StudentItem> _student1;
  std::shared_ptr<StudentItem> _student2;
  platform::GProgressBar* _exp = nullptr;
  platform::GButton* _oneQuick = nullptr;
  platform::GButton* _addPsBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _foster = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _rule = nullptr;
  platform::GLoader* _gobeautyBtn = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GTextField* _ps = nullptr;
  platform::GTextField* _expNum = nullptr;
  platform::GTextField* _masterName = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _pstime;
  platform::GObject* _expVfx = nullptr;
  platform::GObject* _expVfx1 = nullptr;
  StudentAttrTips* _AttrTip = nullptr;

  std::map<std::int32_t, pbproto::StudentLearnSlotInfo> SlotData;
  std::vector<std::int32_t> SlotKeyLst;
  int CurIndex = -1;
  std::int32_t CostNum = 0;
  std::optional<std::string> ShowUid;
  std::unique_ptr<view::TimeContral> time;
  std::int32_t CurTimes = 0;
  std::int32_t Times = 0;
  std::int32_t curNum = 0;
  std::int32_t IntervalTimeExp = 0;
  std::int32_t IntervalTimePs = 0;
  // How often each one-shot effect was started.
  std::int32_t expVfxPlays = 0;
  std::int32_t expVfx1Plays = 0;

 private:
  const pbproto::StudentLearnSlotInfo* CurSlot() const;
  void OnOneQuickChanged();
  void StopCountUp();
  void ShowReal();
  bool _isOpenOneKey = false;
};

}  // namespace companion
