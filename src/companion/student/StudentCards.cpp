/*
 * Fills the small student views from server records and config tables, and registers their classes
 * with the UI factory. A record enters through an Assgin method, which looks up names, icons and
 * pages; attributes go through StudentAttrSections, which sums them into sections. Show then gives
 * the list only a row count, and the list calls back into RenderRow for the contents. Registration
 * has to come before the package items are created, or they are not built as these classes. A tap
 * on a student's head leads to StudentInfoDialog, which hands its copy of the record to the hosted
 * StudentInfoTips.
 */
#include "companion/student/StudentCards.h"

#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentDialog.h"
#include "companion/student/StudentHelper.h"
#include "companion/student/StudentListDialog.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "config/StudentJobTable.h"
#include "config/StudentTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace companion {

namespace detail_StudentCards {

// The views are given no agent of their own, so they use the default one; it can be null, and both
// users check for that.
core::GameAgentBase* CardAgent() { return core::GameAgentBase::Default(); }

using ui::SetText;

// A header component shows its text in its child "content".
void SetContent(platform::GComponent* component, const std::string& text) {
  if (component == nullptr) return;
  SetText(dynamic_cast<platform::GTextField*>(component->GetChild("content")), text);
}

// The record is taken by value because a coroutine keeps its parameters in its own frame: the head
// may be given another student while the dialog is still opening.
platform::Task<> OpenInfoDialog(pbproto::StudentInfo info) {
  ui::UIConfig config = ui::UIHelper::GetConfig("StudentInfoDialog");
  // An empty name means there is no dialog to open, so the tap ends here quietly.
  if (config.DialogName.empty()) co_return;
  co_await ui::UIDialogManager::Instance().Open(std::move(config), StudentInfoDialog::Param(std::move(info)));
}

}  // namespace detail_StudentCards

using namespace detail_StudentCards;

void RegisterStudentCards() {
  platform::UIObjectFactory::SetPackageItemExtension(StudentCardUrls::SingleAttrTips,
                                                     [] { return std::make_shared<StudentSingleAttrTips>(); });
  platform::UIObjectFactory::SetPackageItemExtension(StudentCardUrls::InfoTips,
                                                     [] { return std::make_shared<StudentInfoTips>(); });
  platform::UIObjectFactory::SetPackageItemExtension(StudentCardUrls::IconItem,
                                                     [] { return std::make_shared<StudentIconItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(StudentCardUrls::AttrTips,
                                                     [] { return std::make_shared<StudentAttrTips>(); });
  RegisterStudentListRows();
}

// ---- StudentHead ----

void StudentHead::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Controller("_quastate", _quastate);
  f.Controller("_sex", _sex);
}

void StudentHead::InitComponent() {
  if (Content() == nullptr) return;
  // The handler is added once and reads _info at the moment of the tap, so giving the head another
  // student needs no new handler. Forget lets the click return without waiting for the dialog.
  Content()->OnClick().Add([this](platform::EventContext&) {
    if (_info) OpenInfoDialog(*_info).Forget();
  });
}

// Keeps its own copy of the record for the tap. The student's Quality is first mapped to a title
// row, and that row's Quality minus 2 is the page: 2 gives page 0, 3 gives page 1. Without a title
// row the page is left as it was.
void StudentHead::Assgin(const pbproto::StudentInfo& info) {
  _info = std::make_shared<const pbproto::StudentInfo>(info);
  if (_icon) _icon->SetUrl(StudentHelper::GetStudentIcon(info.Job, info.Sex, 1));
  const config::BeautyGoodLevel* title = BeautyHelper::GetBeautyGoodNameConfig(info.Quality);
  if (title) SetBeautyPage(_quastate, title->Quality - 2);
  // Sex 1 and up picks a page; the server's others (down to the int minimum) pick none.
  if (info.Sex >= 1) SetBeautyPage(_sex, info.Sex - 1);
}

// The icon comes from the companion table, but the quality page needs the player's own record for
// its GoodLevel. A missing table row clears the icon; a missing agent, record or title leaves the
// page unchanged.
void StudentHead::Assgin(std::int32_t MasterId) {
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(MasterId);
  if (_icon) _icon->SetUrl(row ? row->HeadIcon : std::string());
  core::GameAgentBase* agent = CardAgent();
  const pbproto::BeautyInfo* record = agent ? BeautyHelper::GetBeautyInfo(*agent, MasterId) : nullptr;
  const config::BeautyGoodLevel* title = record ? BeautyHelper::GetBeautyGoodNameConfig(record->GoodLevel) : nullptr;
  if (title) SetBeautyPage(_quastate, title->Quality - 2);
}

// ---- StudentAttrItem ----

void StudentAttrItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void StudentAttrItem::Assgin(std::int32_t attid, double value) {
  SetText(_attr, player::UITextHelper::GetMixedAttrName(attid, false));
  SetText(_num, player::UITextHelper::GetMixedAttrValue(attid, value));
}

// ---- StudentAttrSections ----

void StudentAttrSections::Merge(const std::vector<const pbproto::StudentInfo*>& students) {
  // Null entries are skipped, so an empty or all-null input is passed on as an empty list.
  std::vector<pbproto::IStudentInfo*> views;
  for (const pbproto::StudentInfo* s : students) {
    // The merge only reads the records.
    if (s) views.push_back(const_cast<pbproto::StudentInfo*>(s));
  }
  Attr = StudentHelper::MergeAttr(views);
  // The past-season sums are filled through a pointer, not assigned whole like the other two, so
  // they are emptied first; otherwise sums from the previous student could remain.
  LostSeasonAttr.clear();
  SeasonAttr = StudentHelper::MergeSeasonAttr(&LostSeasonAttr, views);
  listPast = true;
}

// LostSeasonAttr may still hold sums from an earlier Merge. Turning listPast off keeps RowCount,
// and through it RenderRow, away from them until the next Merge turns it on again.
void StudentAttrSections::SetReady(StudentAttrSums attr, StudentAttrSums seasonAttr) {
  Attr = std::move(attr);
  SeasonAttr = std::move(seasonAttr);
  listPast = false;
}

int StudentAttrSections::RowCount() const {
  return static_cast<int>(Attr.size() + SeasonAttr.size() + (listPast ? LostSeasonAttr.size() : 0));
}

// The sections are laid end to end and the index is shifted into the right one. With 1 permanent,
// 2 current and 1 past attribute, index 0 is permanent, indexes 1 and 2 are current entries 0 and
// 1, and index 3 is past entry 3 - 1 - 2 = 0.
void StudentAttrSections::RenderRow(int index, platform::GObject* row) const {
  auto* component = dynamic_cast<platform::GComponent*>(row);
  // RowCount is the bound that keeps the last branch below inside LostSeasonAttr, and out of it
  // when past seasons are not listed.
  if (component == nullptr || index < 0 || index >= RowCount()) return;
  auto i = static_cast<std::size_t>(index);
  const std::pair<std::int32_t, double>* attr = nullptr;
  int page = 2;
  if (i < Attr.size()) {
    attr = &Attr[i];
  } else if (i < Attr.size() + SeasonAttr.size()) {
    attr = &SeasonAttr[i - Attr.size()];
    page = 0;
  } else {
    attr = &LostSeasonAttr[i - Attr.size() - SeasonAttr.size()];
    page = 1;
  }
  SetBeautyPage(component->GetController("season"), page);
  SetText(dynamic_cast<platform::GTextField*>(component->GetChild("attr")),
          player::UITextHelper::GetMixedAttrName(attr->first, false));
  SetText(dynamic_cast<platform::GTextField*>(component->GetChild("num")),
          player::UITextHelper::GetMixedAttrValue(attr->first, attr->second));
}

// The sections must be filled before this call, since the row contents are read from them by the
// renderer set in ConstructFromResource.
void StudentAttrSections::Show(platform::GList* list) const {
  if (list) list->SetNumItems(RowCount());
}

// ---- StudentSingleAttrTips ----

void StudentSingleAttrTips::ConstructFromResource() {
  // Binding fills _list, so it has to come before the renderer is attached.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { sections.RenderRow(index, row); });
}

void StudentSingleAttrTips::Assgin(const pbproto::StudentInfo& info) {
  sections.Merge({&info});
  sections.Show(_list);
}

// The marriage carries only the uid of the player's own student but the whole record of the
// partner, so the first is looked up in StudentData. The pointers gathered here are used only
// within this call. Own 10 and partner 15 of the same attribute show as one row of 25.
void StudentSingleAttrTips::Assgin(const pbproto::StudentMarryInfo& marry) {
  std::vector<const pbproto::StudentInfo*> couple;
  if (core::GameAgentBase* agent = CardAgent()) {
    const auto& own = agent->Get<StudentData>().GetStudentList();
    auto it = own.find(marry.MyStudentUid);
    if (it != own.end()) couple.push_back(&it->second);
  }
  if (marry.OtherStudent) couple.push_back(&*marry.OtherStudent);
  sections.Merge(couple);
  sections.Show(_list);
}

void StudentSingleAttrTips::Assgin(StudentAttrSums attr, StudentAttrSums seasonAttr) {
  sections.SetReady(std::move(attr), std::move(seasonAttr));
  sections.Show(_list);
}

// ---- StudentInfoTips ----

void StudentInfoTips::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { sections.RenderRow(index, row); });
}

void StudentInfoTips::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GComponent");
  f.Control("_master", _master, "GComponent");
  f.Control("_qua", _qua, "GComponent");
  f.Control("_job", _job, "GComponent");
  f.Control("_score", _score, "GComponent");
  f.Control("_list", _list, "GList");
}

// Each header comes from a different table, and a missing row writes an empty text, so a reused
// popup doesn't keep the previous student's name or job.
void StudentInfoTips::Assgin(const pbproto::StudentInfo& info) {
  const config::Student* student = config::StudentTable::Instance().Get(info.StudentID);
  const config::Beauty* master = BeautyHelper::GetBeautyConfig(info.MasterId);
  const config::BeautyGoodLevel* title = BeautyHelper::GetBeautyGoodNameConfig(info.Quality);
  const config::StudentJob* job = config::StudentJobTable::Instance().Get(info.Job);
  SetContent(_name, student ? student->Name : std::string());
  SetContent(_master, master ? master->Name : std::string());
  SetContent(_qua, title ? title->StudentName : std::string());
  SetContent(_job, job ? job->name : std::string());
  SetContent(_score, player::UITextHelper::GetFight(info.Score));
  sections.Merge({&info});
  sections.Show(_list);
}

platform::Task<> LoadStudentTables() {
  co_await data::TableHelper::LoadTable<config::StudentTable, config::StudentJobTable, config::BeautyTable,
                                        config::AdditionAttrTypeTable, config::BeautyGoodLevelTable>();
}

// ---- StudentInfoDialog ----

platform::Task<bool> StudentInfoDialog::WaitReady() {
  // The tables are awaited before the dialog is shown because filling the popup looks rows up
  // directly, without waiting.
  co_await data::TableHelper::LoadTable<config::StudentTable, config::StudentJobTable, config::BeautyTable,
                                        config::BeautyGoodLevelTable>();
  co_return true;
}

void StudentInfoDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null for another argument type instead of throwing; _info
  // then stays empty and OnShow fills nothing.
  if (const auto* param = std::any_cast<Param>(&args)) _info = std::make_shared<const pbproto::StudentInfo>(param->info);
}

void StudentInfoDialog::OnShow() {
  UIDialog::OnShow();
  // The cast relies on RegisterStudentCards having mapped the content's package item to
  // StudentInfoTips. With any other class _widget is null and the content is left as built.
  _widget = dynamic_cast<StudentInfoTips*>(Content.get());
  if (_widget && _info) _widget->Assgin(*_info);
}

}  // namespace companion
