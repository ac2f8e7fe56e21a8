// The small views of graduated students that the student, announcement and marriage screens
// reuse: the head (a student, or a companion in its place), the attribute line, the attribute
// popup of one student or a married couple, and the detail popup with the dialog that hosts it.
// Attributes are listed in three sections: permanent (row page 2), the current season (page 0)
// and past seasons (page 1), each summed by attribute id.
//
//   head->Assgin(student);                  // a tap opens StudentInfoDialog with the student
//   tips->Assgin(marriage);                 // the couple's attributes summed
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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

namespace companion {

using StudentAttrSums = std::vector<std::pair<std::int32_t, double>>;

class StudentHead : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentHead"; }
  void InitComponent() override;
  void Assgin(const pbproto::StudentInfo& info);
  // A companion in the student's place: its head and title quality; a tap does nothing.
  void Assgin(std::int32_t MasterId);

  platform::GLoader* _icon = nullptr;
  platform::Controller* _quastate = nullptr;
  platform::Controller* _sex = nullptr;
  std::shared_ptr<const pbproto::StudentInfo> _info;
};

class StudentAttrItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentAttrItem"; }
  void Assgin(std::int32_t attid, double value);
  void Assgin(const pbproto::StudentAttrInfo& attr) { Assgin(attr.AttrId, attr.Value); }

  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num = nullptr;
};

// The three attribute sections and the list that shows them.
class StudentAttrSections {
 public:
  // Sums the students' attributes into the three sections.
  void Merge(const std::vector<const pbproto::StudentInfo*>& students);
  // Two ready sections; the past-season one is kept and not listed.
  void SetReady(StudentAttrSums attr, StudentAttrSums seasonAttr);
  int RowCount() const;
  void RenderRow(int index, platform::GObject* row) const;
  void Show(platform::GList* list) const;

  StudentAttrSums Attr;
  StudentAttrSums SeasonAttr;
  StudentAttrSums LostSeasonAttr;
  bool listPast = true;
};

class StudentSingleAttrTips : public widget::PopupWindow, public ui::IBindable {
 public:
  using PopupWindow::PopupWindow;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_list", _list, "GList"); }
  std::string BindClassName() const override { return "StudentSingleAttrTips"; }
  void Assgin(const pbproto::StudentInfo& info);
  // The player's own student (by MyStudentUid; left out when gone) and the partner's.
  void Assgin(const pbproto::StudentMarryInfo& marry);
  void Assgin(StudentAttrSums attr, StudentAttrSums seasonAttr);

  platform::GList* _list = nullptr;
  StudentAttrSections sections;
};

class StudentInfoTips : public widget::PopupWindow, public ui::IBindable {
 public:
  using PopupWindow::PopupWindow;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StudentInfoTips"; }
  void Assgin(const pbproto::StudentInfo& info);

  platform::GComponent* _name = nullptr;
  platform::GComponent* _master = nullptr;
  platform::GComponent* _qua = nullptr;
  platform::GComponent* _job = nullptr;
  platform::GComponent* _score = nullptr;
  platform::GList* _list = nullptr;
  StudentAttrSections sections;
};

class StudentInfoDialog : public ui::UIDialog {
 public:
  // The opening argument: the student shown.
  struct Param {
    explicit Param(pbproto::StudentInfo student) : info(std::move(student)) {}
    pbproto::StudentInfo info;
  };
  platform::Task<bool> WaitReady() override;
  std::string BindClassName() const override { return "StudentInfoDialog"; }
  void OnCreate(const Args& args) override;
  void OnShow() override;
  void OnClickMask() override { Close(); }

  StudentInfoTips* _widget = nullptr;
  std::shared_ptr<const pbproto::StudentInfo> _info;
};

// The student package items the views are built for.
namespace StudentCardUrls {
inline constexpr const char* SingleAttrTips = "ui://Student/StudentSingleAttrTips";
inline constexpr const char* InfoTips = "ui://Student/StudentInfoTips";
inline constexpr const char* IconItem = "ui://Student/StudentIconItem";
inline constexpr const char* AttrTips = "ui://Student/StudentAttrTips";
}  // namespace StudentCardUrls

// Loads the tables the student screens read: Student, StudentJob, Beauty, AdditionAttrType and
// BeautyGoodLevel.
platform::Task<> LoadStudentTables();

// Registers the student views (and the learning screen's tab and popup) for their package items.
void RegisterStudentCards();

}  // namespace companion
