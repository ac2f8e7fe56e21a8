/*
 * Fills the student list screen and its two kinds of row from StudentData and sends the marriage
 * requests its buttons stand for. Refresh copies the selected tab's records into showData or
 * MarryData, sorts them and then sets the list's item count; the item renderers read those vectors
 * by index and hand each row its own copy. OnUpdate polls the dirty flags of StudentData to
 * refresh again and drives the countdowns of the single rows. RegisterStudentListRows has to run
 * before the lists create rows, because the renderers skip an item that isn't of the registered
 * class.
 */
#include "companion/student/StudentListDialog.h"

#include <algorithm>

#include "companion/student/StudentCards.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentHelper.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/BeautyTable.h"
#include "config/StudentJobTable.h"
#include "config/StudentTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CompanionStudent.h"
#include "net/ServerTime.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace companion {

namespace detail_StudentListDialog {

core::GameAgentBase* ListAgent() { return core::GameAgentBase::Default(); }

// Higher score first, then the later graduation.
bool BeforeByScore(const pbproto::StudentInfo& a, const pbproto::StudentInfo& b) {
  if (a.Score != b.Score) return a.Score > b.Score;
  return a.GraduateTime > b.GraduateTime;
}

// Taken by value, args belongs to the coroutine while the open is awaited, which matters because
// the callers forget the task and return. A config with an empty DialogName opens nothing.
platform::Task<> OpenByName(const char* name, ui::UIDialog::Args args) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return;
  co_await ui::UIDialogManager::Instance().Open(std::move(config), std::move(args));
}

void SetRowText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

// A couple's score: the two students' scores, held at the int64's ends (two scores near its top
// would overflow).
std::int64_t CoupleScore(const pbproto::StudentInfo& own, const pbproto::StudentInfo& other) {
  return core::ServerNumber::HeldSum(own.Score, other.Score);
}

void ShowAttr(StudentAttrItem* item, const std::pair<std::int32_t, double>* attr) {
  if (item && attr) item->Assgin(attr->first, attr->second);
}

}  // namespace detail_StudentListDialog

using namespace detail_StudentListDialog;

void RegisterStudentListRows() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Student/SingleItem", [] { return std::make_shared<SingleItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Student/MarriedItem", [] { return std::make_shared<MarriedItem>(); });
}

// ---- SingleItem ----

void SingleItem::ConstructFromResource() {
  // Binding comes first: the handlers below are attached only to controls that are already bound.
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetBaseFormat("");
  if (_more) {
    // The handler reads _moreBtncallback at the click, so it is attached once here while each
    // SetItem can swap the callback for a reused row.
    _more->OnClick().Add([this](platform::EventContext&) {
      if (_moreBtncallback) _moreBtncallback();
    });
  }
  if (_enter) {
    // The list request goes out before the screen opens, and the opening doesn't wait for a reply.
    // Without an agent the screen still opens, with no request sent.
    _enter->OnClick().Add([this](platform::EventContext&) {
      if (core::GameAgentBase* agent = ListAgent()) {
        StudentHelper::CallStudentMarryList(*agent, pbproto::StudentMarryAskType::StudentMarryAskRegion, _info.Uid);
      }
      OpenByName("ConnectedDialog", _info).Forget();
    });
  }
  if (_quit) {
    // Only sends the withdrawal; the row isn't changed here. It is set again when StudentData is
    // marked dirty and the dialog's OnUpdate calls Refresh.
    _quit->OnClick().Add([this](platform::EventContext&) {
      if (core::GameAgentBase* agent = ListAgent()) StudentHelper::CallStudentMarryUnSet(*agent, _info.Uid);
    });
  }
}

void SingleItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_head", _head);
  f.Control("_name", _name, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Wrap("_attr1", _attr1);
  f.Wrap("_attr2", _attr2);
  f.Control("_more", _more, "GLoader");
  f.Wrap("_time", _time);
  f.Control("_quit", _quit, "GButton");
  f.Control("_enter", _enter, "GButton");
}

// Works on the row's own copy of the record, so the sort below leaves the caller's list alone and
// the button handlers can use _info later.
void SingleItem::SetItem(const pbproto::StudentInfo& info, std::function<void()> moreBtncallback) {
  _info = info;
  _moreBtncallback = std::move(moreBtncallback);
  if (_head) _head->Assgin(_info);
  const config::Student* row = config::StudentTable::Instance().Get(_info.StudentID);
  SetRowText(_name, row ? row->Name : std::string());
  SetRowText(_score, player::UITextHelper::GetMoney(_info.Score));
  // The two attribute fields show the lowest TplIDs: a list with 7, 3, 5 shows 3 and 5. The stable
  // sort keeps equal TplIDs in their given order.
  std::stable_sort(_info.AttrList.begin(), _info.AttrList.end(),
                   [](const pbproto::StudentAttrInfo& a, const pbproto::StudentAttrInfo& b) { return a.TplID < b.TplID; });
  if (_attr1 && !_info.AttrList.empty()) _attr1->Assgin(_info.AttrList[0]);
  if (_attr2 && _info.AttrList.size() > 1) _attr2->Assgin(_info.AttrList[1]);
  core::GameAgentBase* agent = ListAgent();
  const std::int64_t now = agent ? agent->Get<net::ServerTime>().unixTime : 0;
  // A request counts as published only while it has an ask type and its BackTime is still ahead.
  // With BackTime 1000 it is published at 999 and over at 1000. Without an agent, now is 0, so a
  // positive BackTime counts as ahead.
  const bool published =
      _info.AskType() != pbproto::StudentMarryAskType::StudentMarryAskNone && now < static_cast<std::int64_t>(_info.BackTime());
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(published ? 1 : 0);
  if (_time) {
    // At the end time the row is set again with the same record, which re-evaluates published and
    // turns _state back to page 0. The copy is needed because SetItem overwrites and sorts _info,
    // which its parameter would otherwise refer to.
    _time->SetEndTime(_info.BackTime(), [this] {
      const pbproto::StudentInfo same = _info;
      SetItem(same, _moreBtncallback);
    });
  }
}

// The countdown moves only when this is called; the dialog does so from OnUpdate for the rows of
// both single lists.
void SingleItem::Step() {
  if (_time) _time->Update();
}

// ---- MarriedItem ----

void MarriedItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_more) {
    _more->OnClick().Add([this](platform::EventContext&) {
      if (_moreBtncallback) _moreBtncallback();
    });
  }
}

void MarriedItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_head1", _head1);
  f.Wrap("_head2", _head2);
  f.Control("_score", _score, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Wrap("_attr1", _attr1);
  f.Wrap("_attr2", _attr2);
  f.Control("_more", _more, "GLoader");
}

// Shows nothing new when there is no agent, no partner record or no own student under
// MyStudentUid, since the code below dereferences all three. Refresh filters MarryData by the last
// two conditions before the rows are rendered.
void MarriedItem::SetItem(const pbproto::StudentMarryInfo& info, std::function<void()> moreBtncallback) {
  _moreBtncallback = std::move(moreBtncallback);
  core::GameAgentBase* agent = ListAgent();
  if (agent == nullptr || !info.OtherStudent) return;
  const auto& own = agent->Get<StudentData>().GetStudentList();
  auto it = own.find(info.MyStudentUid);
  if (it == own.end()) return;
  // MergeAttr takes mutable pointers, so it gets these members rather than the records in
  // StudentData.
  ourStudentInfo = it->second;
  otherStudentInfo = *info.OtherStudent;
  SetRowText(_score, player::UITextHelper::GetMoney(CoupleScore(ourStudentInfo, otherStudentInfo)));
  if (_head1) _head1->Assgin(ourStudentInfo);
  if (_head2) _head2->Assgin(otherStudentInfo);
  std::vector<pbproto::IStudentInfo*> couple{&ourStudentInfo, &otherStudentInfo};
  // Values of the same AttrId are added across the couple, and the first two results are shown.
  // Own (1, 10), (2, 20) with the partner's (1, 5), (3, 7) gives 1 as 15, 2 as 20 and 3 as 7; the
  // row shows 1 and 2.
  const StudentAttrSums sums = StudentHelper::MergeAttr(couple);
  ShowAttr(_attr1.get(), sums.empty() ? nullptr : &sums[0]);
  ShowAttr(_attr2.get(), sums.size() > 1 ? &sums[1] : nullptr);
  SetRowText(_time, core::CompositeFormat::FormatDate(net::TimeHelper::UnixTimeToDateTime(info.MarryTime),
                                                      config::ClientParameterTable::FormatYearMonthDay2));
}

// ---- StudentListDialog ----

platform::Task<bool> StudentListDialog::WaitReady() {
  // The rows look up their tables synchronously while rendering, so the tables are loaded before
  // the dialog reports ready.
  co_await data::TableHelper::LoadTable<config::StudentTable, config::StudentJobTable, config::BeautyTable,
                                        config::AdditionAttrTypeTable>();
  co_return true;
}

void StudentListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_rule", _rule, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_single", _single, "GList");
  f.Control("_alone", _alone, "GList");
  f.Control("_marry", _marry, "GList");
  f.Control("_studentNum", _studentNum, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_empty", _empty);
  f.Controller("_state2", _state2);
  f.Wrap("_request", _request);
  f.Control("_attrTip", _attrTip, "StudentSingleAttrTips");
  UIDialog::DescribeFields(f);
}

void StudentListDialog::InitComponent() {
  UIDialog::InitComponent();
  // The tip stays hidden until a row's more button or the total button fills it.
  if (_attrTip) _attrTip->SetVisible(false);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_rule) _rule->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { ShowAttrTotal(); });
  // Refresh fills only the selected tab's list, so each tab change has to run it.
  if (_state) _state->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_request && _request->onClick()) {
    _request->onClick()->Add([](platform::EventContext&) {
      if (core::GameAgentBase* agent = ListAgent()) {
        StudentHelper::CallStudentMarryList(*agent, pbproto::StudentMarryAskType::StudentMarryAskPlayer, "");
      }
      OpenByName("AskMarrigeDialog", {}).Forget();
    });
  }
  // Both lists share one renderer and showData, which holds the records of just one of the two
  // tabs at a time.
  for (platform::GList* list : {_single, _alone}) {
    if (list) list->SetItemRenderer([this](int index, platform::GObject* item) { RenderSingle(index, item); });
  }
  if (_marry) {
    _marry->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<MarriedItem*>(item);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= MarryData.size()) return;
      // The click handler keeps this copy, because Refresh clears and refills MarryData and a
      // reference into it would dangle.
      const pbproto::StudentMarryInfo marry = MarryData[static_cast<std::size_t>(index)];
      row->SetItem(marry, [this, marry] {
        if (!_attrTip) return;
        _attrTip->SetVisible(true);
        _attrTip->Assgin(marry);
      });
    });
  }
}

void StudentListDialog::RenderSingle(int index, platform::GObject* item) {
  auto* row = dynamic_cast<SingleItem*>(item);
  // The bounds check covers an index from a list whose item count was set for an earlier, longer
  // showData.
  if (!row || index < 0 || static_cast<std::size_t>(index) >= showData.size()) return;
  const pbproto::StudentInfo student = showData[static_cast<std::size_t>(index)];
  row->SetItem(student, [this, student] {
    if (!_attrTip) return;
    _attrTip->SetVisible(true);
    _attrTip->Assgin(student);
  });
}

void StudentListDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

// The dirty flags are only read here, not cleared. A Marry or Student change rebuilds the whole
// list; any other change updates just the red dot.
void StudentListDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = ListAgent();
  if (agent == nullptr) return;
  const StudentData& data = agent->Get<StudentData>();
  if (data.IsDirty(StudentDataFlag::Marry) || data.IsDirty(StudentDataFlag::Student)) Refresh();
  if (data.IsDirty()) RefreshRedDot();
  for (platform::GList* list : {_single, _alone}) {
    // The child count is read again on every turn, and a null list ends the loop at once.
    for (int i = 0; list && i < list->NumChildren(); ++i) {
      if (auto* row = dynamic_cast<SingleItem*>(list->GetChildAt(i))) row->Step();
    }
  }
}

void StudentListDialog::Refresh() {
  core::GameAgentBase* agent = ListAgent();
  if (agent == nullptr) return;
  // Tab 1 is the married list, tab 2 the lonely one, and any other index, or a missing controller,
  // the unmarried one.
  const int tab = _state ? _state->SelectedIndex() : 0;
  const std::int32_t max = StudentHelper::GetStudentMax(*agent);
  // Fetched on every tab, because _state2 at the end depends on the unmarried count whichever list
  // is shown.
  const auto unmarried = StudentHelper::GetOurStudentListData(*agent, pbproto::StudentMarryType::StudentMarryUnmarried);
  std::size_t shown = 0;
  if (tab == 1) {
    const auto& own = agent->Get<StudentData>().GetStudentList();
    MarryData.clear();
    for (const pbproto::StudentMarryInfo& marry : agent->Get<StudentData>().GetMarryList()) {
      // A marriage whose own student is gone is neither listed nor summed.
      if (own.count(marry.MyStudentUid) && marry.OtherStudent) MarryData.push_back(marry);
    }
    // at() and the dereference can't fail here: the loop above kept only marriages with both
    // students present.
    const auto coupleScore = [&own](const pbproto::StudentMarryInfo& m) {
      return CoupleScore(own.at(m.MyStudentUid), *m.OtherStudent);
    };
    // Equal sums fall back to the later marriage: 300 + 200 and 450 + 50 both make 500, so
    // MarryTime decides.
    std::stable_sort(MarryData.begin(), MarryData.end(), [&](const auto& a, const auto& b) {
      const std::int64_t sa = coupleScore(a), sb = coupleScore(b);
      if (sa != sb) return sa > sb;
      return a.MarryTime > b.MarryTime;
    });
    shown = MarryData.size();
    // The number can exceed the rows, since it adds the count from the attribute sums: 12 couples
    // listed and a count of 30 read 42.
    SetRowText(_studentNum, std::to_string(static_cast<std::int64_t>(shown) +
                                           StudentHelper::GetAttrSumCount(*agent, pbproto::StudentMarryType::StudentMarryMarry)));
    // Set after the filling and sorting, as the renderer picks each couple from MarryData by
    // index.
    if (_marry) _marry->SetNumItems(static_cast<int>(shown));
  } else {
    const auto type = tab == 2 ? pbproto::StudentMarryType::StudentMarryLonely : pbproto::StudentMarryType::StudentMarryUnmarried;
    showData.clear();
    for (const pbproto::StudentInfo* s : StudentHelper::GetOurStudentListData(*agent, type)) showData.push_back(*s);
    std::stable_sort(showData.begin(), showData.end(), BeforeByScore);
    shown = showData.size();
    if (tab == 2) {
      SetRowText(_studentNum, std::to_string(static_cast<std::int64_t>(shown) + StudentHelper::GetAttrSumCount(*agent, type)));
      if (_alone) _alone->SetNumItems(static_cast<int>(shown));
    } else {
      // The unmarried tab shows rows against the cap, such as 7/10, with no count from the
      // attribute sums.
      SetRowText(_studentNum, std::to_string(shown) + "/" + std::to_string(max));
      if (_single) _single->SetNumItems(static_cast<int>(shown));
    }
  }
  if (_empty && _empty->PageCount() > 1) _empty->SetSelectedIndex(shown == 0 ? 1 : 0);
  if (_state2 && _state2->PageCount() > 1) {
    // Page 1 from the cap upwards: with a max of 10, 9 unmarried students give page 0 and 10 give
    // page 1. The cast keeps the comparison signed.
    _state2->SetSelectedIndex(static_cast<std::int64_t>(unmarried.size()) >= max ? 1 : 0);
  }
  RefreshRedDot();
}

void StudentListDialog::RefreshRedDot() {
  core::GameAgentBase* agent = ListAgent();
  if (agent && _request) {
    _request->SetMode(StudentHelper::ShowMarryStudent(*agent) ? widget::ButtonWithRedDot::RedDotType::Notice
                                                              : widget::ButtonWithRedDot::RedDotType::None,
                      0);
  }
}

// Merges everything the player's students contribute into one total. Own married students come in
// through MarryInfo rather than by type, which keeps them from being added twice. The collected
// pointers refer to records in StudentData and are used only within this call.
void StudentListDialog::ShowAttrTotal() {
  core::GameAgentBase* agent = ListAgent();
  if (agent == nullptr || _attrTip == nullptr) return;
  StudentData& data = agent->Get<StudentData>();
  std::vector<pbproto::IStudentInfo*> all;
  for (auto type : {pbproto::StudentMarryType::StudentMarryUnmarried, pbproto::StudentMarryType::StudentMarryLonely}) {
    for (const pbproto::StudentInfo* s : StudentHelper::GetOurStudentListData(*agent, type)) {
      // The merge only reads the records.
      all.push_back(const_cast<pbproto::StudentInfo*>(s));
    }
  }
  // Both halves of a couple count. If the own student is gone, the partner is left out too; if
  // only the partner record is absent, the own student still counts.
  for (pbproto::StudentMarryInfo& marry : data.MarryInfo) {
    auto own = data.StudentListInfo.find(marry.MyStudentUid);
    if (own == data.StudentListInfo.end()) continue;
    all.push_back(&own->second);
    if (marry.OtherStudent) all.push_back(marry.OtherStudent.get());
  }
  // The sum records join the same merge through the common IStudentInfo base.
  for (pbproto::StudentAttrSumInfo& sum : data.AttSumInfo) all.push_back(&sum);
  _attrTip->SetVisible(true);
  _attrTip->Assgin(StudentHelper::MergeAttr(all), StudentHelper::MergeSeasonAttr(nullptr, all));
}

}  // namespace companion
