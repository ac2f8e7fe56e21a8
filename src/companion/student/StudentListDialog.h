// The student list: the player's graduated students in three tabs (unmarried, married, single
// for good) with the sum of all their attributes, the way into the matching screen and the
// withdrawal of a published request, and the red-dot button of the requests other players sent.
// SingleItem is a student row, MarriedItem a couple row.
//
//   item::SystemJumpHelper::OpenDialog(config::SystemUnlockID::Marry, {});   // opens StudentListDialog
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/student.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace companion {

class StudentAttrItem;
class StudentHead;
class StudentSingleAttrTips;

class SingleItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SingleItem"; }
  void SetItem(const pbproto::StudentInfo& info, std::function<void()> moreBtncallback);
  // Steps the request countdown.
  void Step();

  platform::Controller* _state = nullptr;
  std::shared_ptr<StudentHead> _head;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _score = nullptr;
  std::shared_ptr<StudentAttrItem> _attr1;
  std::shared_ptr<StudentAttrItem> _attr2;
  platform::GLoader* _more = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _quit = nullptr;
  platform::GButton* _enter = nullptr;
  std::function<void()> _moreBtncallback;
  pbproto::StudentInfo _info;
};

class MarriedItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MarriedItem"; }
  void SetItem(const pbproto::StudentMarryInfo& info, std::function<void()> moreBtncallback);

  std::shared_ptr<StudentHead> _head1;
  std::shared_ptr<StudentHead> _head2;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _time = nullptr;
  std::shared_ptr<StudentAttrItem> _attr1;
  std::shared_ptr<StudentAttrItem> _attr2;
  platform::GLoader* _more = nullptr;
  std::function<void()> _moreBtncallback;
  pbproto::StudentInfo ourStudentInfo;
  pbproto::StudentInfo otherStudentInfo;
};

class StudentListDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentListDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void Refresh();
  void RefreshRedDot();
  void ShowAttrTotal();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _rule = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GList* _single = nullptr;
  platform::GList* _alone = nullptr;
  platform::GList* _marry = nullptr;
  platform::GTextField* _studentNum = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _empty = nullptr;
  platform::Controller* _state2 = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _request;
  StudentSingleAttrTips* _attrTip = nullptr;
  std::vector<pbproto::StudentInfo> showData;
  std::vector<pbproto::StudentMarryInfo> MarryData;

 private:
  void RenderSingle(int index, platform::GObject* item);
};

// Registers the list rows for their package items.
void RegisterStudentListRows();

}  // namespace companion
