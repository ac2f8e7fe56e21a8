/*
 * Shows what a hero gains from its next grade and sends the request for it, and also runs a
 * two-hero box with OK and cancel actions. The opener waits for the dialog, stores the hero's uid
 * and calls Refresh. Refresh looks the record up again, puts the attribute lines, cost and new
 * skills into members, and sets the list counts so that the renderers read those members by index.
 * OnUpClicked acts on the cost and verdict Refresh left behind, and OnUpdate refreshes again when
 * hero, item or money data is dirty.
 */
#include "hero/ui/HeroGradeUpDialog.h"

#include "config/HeroGradeTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroForceInfo.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/AttrLines.h"
#include "item/ForceHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "widget/VerticalAsset.h"

namespace hero {

namespace detail_HeroGradeUpDialog {

// Takes the uid by value because the coroutine suspends while the dialog opens, and a reference to
// the caller's string could dangle by then. The uid is stored before Refresh, which finds the hero
// by it.
platform::Task<> OpenAndFill(std::string uid) {
  auto dialog = co_await ui::UIHelper::OpenDialog<HeroGradeUpDialog>();
  if (!dialog) co_return;
  dialog->_heroUID = uid;
  dialog->Refresh();
}

}  // namespace detail_HeroGradeUpDialog

void OpenHeroGradeUpDialog(const std::string& heroUid) { detail_HeroGradeUpDialog::OpenAndFill(heroUid).Forget(); }

platform::Task<bool> HeroGradeUpDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkillShowTable>();
  co_return true;
}

// The role cells are bound without a type name and stay plain objects; Refresh asks for their
// IUnitRole side when it fills them.
void HeroGradeUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_role1", _role1);
  f.Control("_role2", _role2);
  f.Controller("_hasNewSkill", _hasNewSkill);
  f.Control("_list", _list, "GList");
  f.Control("_skills", _skills, "GList");
  f.Control("_upBtn", _upBtn, "BtnHeroItemUpLevel");
  UIDialog::DescribeFields(f);
}

void HeroGradeUpDialog::InitComponent() {
  UIDialog::InitComponent();
  // Falls back to looking the controller up on _widget when the binding left it null.
  if (!_hasNewSkill && _widget) _hasNewSkill = _widget->GetController("hasNewSkill");
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderAttr(i, cell); });
  if (_skills) _skills->SetItemRenderer([this](int i, platform::GObject* cell) { RenderSkill(i, cell); });
  if (_upBtn) _upBtn->OnClick().Add([this](platform::EventContext&) { OnUpClicked(); });
}

void HeroGradeUpDialog::SetInfo(const std::string& uid) {
  _heroUID = uid;
  Refresh();
}

// Rebuilds the view from the current record, so it can run repeatedly. The steps go from what is
// known at each grade to what needs a next grade, then to what needs the level cap reached, with a
// return between the stages.
void HeroGradeUpDialog::Refresh() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const pbproto::HeroInfo* record = HomeHeroHelper::GetHeroInfo(*agent, _heroUID);
  if (!record) return;  // the hero is gone: the dialog stays as it was
  const HeroWrapInfo wrapper(std::make_shared<pbproto::HeroInfo>(*record));
  const std::int32_t g = wrapper.Grade();
  const config::HeroGradeTable& grades = config::HeroGradeTable::Instance();
  const config::HeroGrade* current = grades.Get(g);
  const config::HeroGrade* next = grades.Get(core::ServerNumber::HeldSum(g, 1));
  // Filled before the next-grade check, so a hero at the highest grade still appears here.
  if (auto* role = CellOf<IUnitRole>(_role1)) {
    role->SetInfo(wrapper);
    role->SetHasName(true);
  }
  if (!next) return;  // the highest grade
  const HeroForceInfo force(wrapper);
  _attrDatas = item::ForceHelper::CalHeroDiffGradeAttrs(force, next);
  // Both plain lines are inserted at the front, so the last one inserted comes first: the level
  // cap goes in, then the grade above it. The vector was assigned afresh just before, so repeated
  // refreshes do not pile lines up.
  _attrDatas.insert(_attrDatas.begin(), player::AttrCell::CreateNoAttr(player::UITextHelper::GetStr("LevelMaxLimit"),
                                                                       player::AttrValue::Int(current ? current->MaxLevel : 0),
                                                                       player::AttrValue::Int(next->MaxLevel)));
  _attrDatas.insert(_attrDatas.begin(), player::AttrCell::CreateNoAttr(player::UITextHelper::GetStr("Grade"),
                                                                       player::AttrValue::Int(g), player::AttrValue::Int(g + 1)));
  if (auto* role = CellOf<IUnitRole>(_role2)) {
    role->SetInfo(wrapper);
    role->SetHasName(true);
    // Both cells show the same record; only this name is worked out with the grade one higher.
    role->SetNameText(player::UITextHelper::GetHeroName(wrapper.Name(), g + 1));
  }
  if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
  // With a cap of 10 at grade 0, a level 9 hero gets a gray button and stops here, while a level
  // 10 hero goes on to the cost.
  isMaxGradeLevel = wrapper.Level() >= wrapper.GradeMaxLevel();
  if (!isMaxGradeLevel) {
    if (_upBtn) _upBtn->SetGray(true);
    return;
  }
  // Fills needItems and returns whether the player can pay; OnUpClicked later reads both results.
  canGradeUp = HeroGradeUpCost(g, needItems);
  if (_upBtn) {
    _upBtn->SetGray(!canGradeUp);
    int position = 0;
    // Entries are not filtered by count, so one with count 0 still takes a position on the button.
    for (const auto& [id, count] : needItems) _upBtn->SetItem(position++, id, count);
    _upBtn->SetTitle(player::UITextHelper::GetStr("TextGradeUp"));
  }
  _skillIds.clear();
  for (const config::Skill* skill : HomeHeroHelper::GetUnlockGradeSills(wrapper.ID(), g + 1)) {
    if (skill) _skillIds.push_back(skill->ID);
  }
  if (_skills) _skills->SetNumItems(static_cast<int>(_skillIds.size()));
  // Page 0 is for no new skills, page 1 for at least one.
  SelectHeroPage(_hasNewSkill, _skillIds.empty() ? 0 : 1);
}

void HeroGradeUpDialog::RenderAttr(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
  item::UnitAttrUpLine2 line(cell ? cell->AsCom() : nullptr);
  const player::AttrCell& attr = _attrDatas[static_cast<std::size_t>(index)];
  if (attr.notAttr) {
    line.SetNoAttr(attr.name, static_cast<std::int64_t>(attr.before.value), static_cast<std::int64_t>(attr.after.value));
  } else {
    // The grade and level-cap lines hold indexes 0 and 1, so the first attribute line has index 2
    // and passes 1.
    line.SetAttr(index - 1, attr.name, attr.before, attr.after, attr.diffShow);
  }
}

void HeroGradeUpDialog::RenderSkill(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _skillIds.size()) return;
  const std::int32_t skillId = _skillIds[static_cast<std::size_t>(index)];
  if (auto* skill = CellOf<IUnitSkill>(cell)) {
    skill->Assign(skillId, 1, _heroUID);
    skill->ShowAsUnlock();
  }
  // Refresh can render the same cell again. Without the clear, handlers would add up and one tap
  // would open the detail several times.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, skillId](platform::EventContext&) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // The record is looked up at tap time, so the detail gets the hero's present star and grade,
    // or zeros if the hero has gone. The skill id is captured by value and does not depend on
    // _skillIds staying unchanged.
    const pbproto::HeroInfo* record = agent ? HomeHeroHelper::GetHeroInfo(*agent, _heroUID) : nullptr;
    const std::int32_t star = record ? record->Star : 0;
    const std::int32_t subStar = record ? record->SubStar() : 0;
    const std::int32_t grade = record ? record->Grade : 0;
    OpenDialogAs<ISkillDetailDialog>("SkillDetailDialog",
                                     [=](ISkillDetailDialog& d) { d.Assign(skillId, 1, false, star, subStar, grade); });
  });
}

void HeroGradeUpDialog::OnUpClicked() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // A gray button still receives taps, so the decision is made here. The loop stops at the first
  // entry whose balance is below its count, opening one source dialog; if no entry is short, the
  // tap does nothing.
  if (!canGradeUp) {
    for (const auto& [id, count] : needItems) {
      if (HeroServices::MoneyNum(id) < count) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
        break;
      }
    }
    return;
  }
  pbproto::HeroRequest req;
  req.reqType = pbproto::HeroRequestType::HeroReqGradeUp;
  req.heroUid = _heroUID;
  agent->Get<HeroData>().SendReq(req);
  Close();
}

void HeroGradeUpDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Items and money count as well as the hero, since a change in either can alter whether the cost
  // is covered.
  if (agent->Get<HeroData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    Refresh();
  }
}

void HeroMsgDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_role1", _role1);
  f.Control("_role2", _role2);
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_text", _text, "GTextField");
  UIDialog::DescribeFields(f);
}

void HeroMsgDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// An empty title leaves the text already on the box, but empty content is written as it is. Either
// action may be empty; whatever a callback captures by reference must live until the box is done
// with it.
void HeroMsgDialog::Setup(const std::string& title, const std::string& content, std::function<void()> onOkAction,
                          std::function<void()> cancelAction) {
  if (_title && !title.empty()) _title->SetText(title);
  if (_text) _text->SetText(content);
  onOkClick = std::move(onOkAction);
  onCancelClick = std::move(cancelAction);
}

// Clears before adding, so opening the same box again does not run an action twice. The handlers
// read the stored callbacks when tapped, which lets Setup be called after the box has opened.
void HeroMsgDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_okBtn) {
    _okBtn->OnClick().Clear();
    _okBtn->OnClick().Add([this](platform::EventContext&) {
      // Calling an empty std::function throws, hence the check. The action runs before the box
      // closes.
      if (onOkClick) onOkClick();
      Close();
    });
  }
  if (_cancelBtn) {
    _cancelBtn->OnClick().Clear();
    _cancelBtn->OnClick().Add([this](platform::EventContext&) {
      if (onCancelClick) onCancelClick();
      Close();
    });
  }
}

}  // namespace hero
