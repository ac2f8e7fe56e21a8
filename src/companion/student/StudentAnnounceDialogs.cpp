/*
 * Announces new learnings and graduations, one at a time, from queues of uids kept in StudentData.
 * Each dialog loads its tables in WaitReady, fills itself from the queue's front entry in OnShow
 * through Refresh, and owns no queue of its own. The OK button drops the front entry, then
 * refreshes or closes; the go button empties the queue, closes and jumps to the related system.
 */
#include "companion/student/StudentAnnounceDialogs.h"

#include <algorithm>

#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/StudentCards.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentDialog.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "config/StudentJobTable.h"
#include "config/StudentTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"

namespace companion {

namespace detail_StudentAnnounceDialogs {

// Asked for anew at each use instead of being stored, and null when there is no default agent, so
// every caller has to check it.
StudentData* Students() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<StudentData>() : nullptr;
}

// An unknown master gives an empty name, which clears the text of the previous entry.
std::string MasterName(std::int32_t masterId) {
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(masterId);
  return row ? row->Name : std::string();
}

// Shared by both attribute lists of the graduation screen; page picks the row's look, 2 for the
// student's own attributes and 0 for the season's. A child that is missing or of another type is
// skipped.
void ShowAttrRow(platform::GObject* item, const pbproto::StudentAttrInfo& attr, int page) {
  auto* row = dynamic_cast<platform::GComponent*>(item);
  if (row == nullptr) return;
  SetBeautyPage(row->GetController("season"), page);
  if (auto* name = dynamic_cast<platform::GTextField*>(row->GetChild("attr"))) {
    name->SetText(player::UITextHelper::GetMixedAttrName(attr.AttrId, false));
  }
  if (auto* num = dynamic_cast<platform::GTextField*>(row->GetChild("num"))) {
    num->SetText(player::UITextHelper::GetMixedAttrValue(attr.AttrId, attr.Value));
  }
}

// Null for a missing component, a missing child or a child of another type, so callers need just
// one check before use.
template <class T>
T* ChildOf(platform::GComponent* component, const char* name) {
  return component ? dynamic_cast<T*>(component->GetChild(name)) : nullptr;
}

// Takes the first graduate off the queue. A student the server deleted while it waited (kept only
// to be shown) leaves the student map with it, whichever button drops it.
void DropFirstGraduate(StudentData& data) {
  // References, not copies: the erasing below must reach the lists in StudentData.
  auto& queue = data.GetGraduateUIDs();
  if (queue.empty()) return;
  auto& waiting = data.GetWaitUIDs();
  auto gone = std::find(waiting.begin(), waiting.end(), queue.front());
  if (gone != waiting.end()) {
    // Must come before the queue's own erase, because queue.front() is still the key here. A
    // student who is not in the waiting list skips this block and stays in the map.
    data.StudentListInfo.erase(queue.front());
    waiting.erase(gone);
    data.SetDirty(StudentDataFlag::Student);
  }
  queue.erase(queue.begin());
}

}  // namespace detail_StudentAnnounceDialogs

using namespace detail_StudentAnnounceDialogs;

// ---- NewStudentDialog ----

platform::Task<bool> NewStudentDialog::WaitReady() {
  // Refresh looks up names and qualities in these tables, so the dialog is not ready until they
  // are loaded.
  co_await LoadStudentTables();
  co_return true;
}

void NewStudentDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_isTwin", _isTwin);
  f.Controller("_isTwin1", _isTwin1);
  f.Wrap("_head", _head);
  f.Control("_masterQua", _masterQua, "UnitBeautyQualityNameItem");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_goBtn", _goBtn, "GButton");
  f.Wrap("_student", _student);
  f.Wrap("_student1", _student1);
  f.Control("_masterName", _masterName, "GTextField");
  UIDialog::DescribeFields(f);
}

void NewStudentDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_okBtn) {
    _okBtn->OnClick().Add([this](platform::EventContext&) {
      StudentData* data = Students();
      if (data == nullptr) return;
      auto& queue = data->GetShowSlotUIDs();
      // The queue lives outside the dialog and may already be empty, and erasing begin() of an
      // empty vector is undefined. With two entries, the first tap refreshes to the second and the
      // next one closes.
      if (!queue.empty()) queue.erase(queue.begin());
      if (queue.empty()) {
        Close();
      } else {
        Refresh();
      }
    });
  }
  if (_goBtn) {
    _goBtn->OnClick().Add([this](platform::EventContext&) {
      // Drops all waiting announcements, not just the one on screen.
      if (StudentData* data = Students()) data->GetShowSlotUIDs().clear();
      // Copied before Close, so the jump does not depend on the dialog's member afterwards.
      const std::string uid = _CurStudentUid;
      Close();
      item::SystemJumpHelper::OpenDialog(config::SystemUnlockID::Student, uid);
    });
  }
}

void NewStudentDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

void NewStudentDialog::Refresh() {
  StudentData* data = Students();
  if (data == nullptr || data->GetShowSlotUIDs().empty()) return;
  // The queue names slots, not learnings: the slot's record gives the Uid under which the learning
  // is found.
  auto slot = data->GetSlotData().find(data->GetShowSlotUIDs().front());
  if (slot == data->GetSlotData().end()) return;
  // Set before the learning is looked up, so the go button can already jump to it while the
  // learning's push is still on its way.
  _CurStudentUid = slot->second.Uid;
  // The learning's own push may come later: until it has, nothing of it is shown.
  const pbproto::StudentLearnInfo* learning = data->GetLearningInfo(_CurStudentUid);
  if (learning == nullptr) return;
  // Two student ids in one learning are twins; both controllers switch together.
  const bool twins = learning->StudentIds.size() > 1;
  SetBeautyPage(_isTwin, twins ? 1 : 0);
  SetBeautyPage(_isTwin1, twins ? 1 : 0);
  StudentItem* cards[] = {_student.get(), _student1.get()};
  // Bounded by the two cards as well as by the ids: with one id only _student is filled, and a
  // third would be ignored.
  for (std::size_t i = 0; i < 2 && i < learning->StudentIds.size(); ++i) {
    if (cards[i]) cards[i]->Assgin(learning->StudentIds[i], learning->Quality, learning->Progress);
  }
  if (_masterName) _masterName->SetText(MasterName(learning->MasterId));
  if (_head) _head->Assgin(learning->MasterId);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const pbproto::BeautyInfo* record = agent ? BeautyHelper::GetBeautyInfo(*agent, learning->MasterId) : nullptr;
  // The title depends on the player's own record of this master. Without a record or a matching
  // level, _masterQua is left as it is.
  const config::BeautyGoodLevel* title = record ? BeautyHelper::GetBeautyGoodNameConfig(record->GoodLevel) : nullptr;
  if (_masterQua && title) {
    _masterQua->SetQuality(title->Quality);
    _masterQua->SetLevelName(title->Name);
  }
}

// ---- GraduationDialog ----

platform::Task<bool> GraduationDialog::WaitReady() {
  co_await LoadStudentTables();
  co_return true;
}

void GraduationDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_goBtn", _goBtn, "GButton");
  f.Wrap("_student", _student);
  f.Control("_Graduationame", _Graduationame, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Control("_Job", _Job, "GComponent");
  f.Control("_Beauty", _Beauty, "GComponent");
  f.Control("_Type", _Type, "GComponent");
  f.Control("_Attr", _Attr, "GComponent");
  f.Control("_SeasonAttr", _SeasonAttr, "GComponent");
  UIDialog::DescribeFields(f);
}

void GraduationDialog::InitComponent() {
  UIDialog::InitComponent();
  // These parts sit inside nested components, so they are fetched by child name here instead of
  // being bound above. Any of them can be null.
  _JobText = ChildOf<platform::GTextField>(_Job, "content");
  _BeautyText = ChildOf<platform::GTextField>(_Beauty, "content");
  _TypeText = ChildOf<platform::GTextField>(_Type, "content");
  _AttrList = ChildOf<platform::GList>(_Attr, "list");
  _SeasonAttrList = ChildOf<platform::GList>(_SeasonAttr, "list");
  if (_AttrList) {
    // Rows are drawn from the dialog's own AttrList, which Refresh fills; the range check covers
    // an index that no longer matches it.
    _AttrList->SetItemRenderer([this](int index, platform::GObject* item) {
      if (index >= 0 && static_cast<std::size_t>(index) < AttrList.size()) {
        ShowAttrRow(item, AttrList[static_cast<std::size_t>(index)], 2);
      }
    });
  }
  if (_SeasonAttrList) {
    _SeasonAttrList->SetItemRenderer([this](int index, platform::GObject* item) {
      if (index >= 0 && static_cast<std::size_t>(index) < SeasonAttrList.size()) {
        ShowAttrRow(item, SeasonAttrList[static_cast<std::size_t>(index)], 0);
      }
    });
  }
  if (_okBtn) {
    _okBtn->OnClick().Add([this](platform::EventContext&) {
      StudentData* data = Students();
      if (data == nullptr) return;
      // Drops first and checks afterwards, so the last graduate's tap closes the dialog instead of
      // refreshing on an empty queue.
      DropFirstGraduate(*data);
      if (data->GetGraduateUIDs().empty()) {
        Close();
      } else {
        Refresh();
      }
    });
  }
  if (_goBtn) {
    _goBtn->OnClick().Add([this](platform::EventContext&) {
      // The whole queue goes, and with it the deleted students that only waited to be shown.
      if (StudentData* data = Students()) {
        while (!data->GetGraduateUIDs().empty()) DropFirstGraduate(*data);
      }
      Close();
      item::SystemJumpHelper::OpenDialog(config::SystemUnlockID::Marry, {});
    });
  }
}

void GraduationDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

// Works on the queue's front entry and returns early, leaving the fields untouched, when the queue
// is empty or the student is not in the list.
void GraduationDialog::Refresh() {
  StudentData* data = Students();
  if (data == nullptr || data->GetGraduateUIDs().empty()) return;
  auto it = data->GetStudentList().find(data->GetGraduateUIDs().front());
  if (it == data->GetStudentList().end()) return;
  // A reference into the student map. It holds for this method only, since dropping the graduate
  // can erase the entry.
  const pbproto::StudentInfo& student = it->second;
  if (_student) _student->Assgin(student);
  const config::Student* row = config::StudentTable::Instance().Get(student.StudentID);
  const config::StudentJob* job = config::StudentJobTable::Instance().Get(student.Job);
  if (_Graduationame) _Graduationame->SetText(row ? row->Name : std::string());
  if (_JobText) _JobText->SetText(job ? job->name : std::string());
  if (_score) _score->SetText(player::UITextHelper::GetMoney(student.Score));
  if (_BeautyText) _BeautyText->SetText(MasterName(student.MasterId));
  // Copied because the renderers may run after this method, when the student may be gone from the
  // map. The copies must also be in place before SetNumItems, which has the rows drawn from them.
  AttrList = student.AttrList;
  SeasonAttrList = student.SeasonAttrList;
  if (_AttrList) _AttrList->SetNumItems(static_cast<int>(AttrList.size()));
  if (_SeasonAttrList) _SeasonAttrList->SetNumItems(static_cast<int>(SeasonAttrList.size()));
  // Only a student whose marriage type is lonely shows this part; for any other type it is hidden
  // again, as the same dialog serves several graduates in turn.
  if (_Type) _Type->SetVisible(student.MarryType() == pbproto::StudentMarryType::StudentMarryLonely);
}

}  // namespace companion
