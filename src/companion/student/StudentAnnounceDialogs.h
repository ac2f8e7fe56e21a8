// The two student announcement screens, each working off its StudentData queue one entry at a
// time: NewStudentDialog shows the learning that just appeared in a slot, GraduationDialog the
// student who just graduated. The confirm button drops the head and shows the next entry or
// closes; the second button drops the whole queue and opens the student screen or the marriages.
//
//   StudentHelper::ShowNewStudent();          // opens NewStudentDialog by its row name
#pragma once

#include <cstdint>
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

namespace companion {

class StudentHead;
class StudentItem;
class UnitBeautyQualityNameItem;

class NewStudentDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NewStudentDialog"; }
  void InitComponent() override;
  void OnShow() override;
  // A second slot push while the screen is open shows the queue's head again.
  void ReOpen(const Args& args) override { Refresh(); }
  void Refresh();

  platform::Controller* _isTwin = nullptr;
  platform::Controller* _isTwin1 = nullptr;
  std::shared_ptr<StudentHead> _head;
  UnitBeautyQualityNameItem* _masterQua = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _goBtn = nullptr;
  std::shared_ptr<StudentItem> _student;
  std::shared_ptr<StudentItem> _student1;
  platform::GTextField* _masterName = nullptr;
  std::string _CurStudentUid;
};

class GraduationDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GraduationDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void ReOpen(const Args& args) override { Refresh(); }
  void Refresh();

  platform::GButton* _okBtn = nullptr;
  platform::GButton* _goBtn = nullptr;
  std::shared_ptr<StudentItem> _student;
  platform::GTextField* _Graduationame = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GComponent* _Job = nullptr;
  platform::GComponent* _Beauty = nullptr;
  platform::GComponent* _Type = nullptr;
  platform::GComponent* _Attr = nullptr;
  platform::GComponent* _SeasonAttr = nullptr;
  platform::GTextField* _JobText = nullptr;
  platform::GTextField* _BeautyText = nullptr;
  platform::GTextField* _TypeText = nullptr;
  platform::GList* _AttrList = nullptr;
  platform::GList* _SeasonAttrList = nullptr;
  std::vector<pbproto::StudentAttrInfo> AttrList;
  std::vector<pbproto::StudentAttrInfo> SeasonAttrList;
};

}  // namespace companion
