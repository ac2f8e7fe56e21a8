/*
 * Fills the attribute screen of one piece, and the rows on it, from a private copy of the piece's
 * record. The dialog's Assign looks the record up by uid, copies it, derives the gained sets and
 * the granting steps, and then sets the list count; RenderProperty turns an index into an open or
 * a closed row. The widgets follow the same order, vector first and count second, because their
 * item renderers read the vector by index. While the screen is visible, OnUpdate runs Assign again
 * whenever EquipData is dirty, so a push reaches the widgets through the path that first filled
 * them.
 */
#include "gear/equipment/ui/EquipAwakenAttributesDialog.h"

#include <algorithm>

#include "core/GameAgent.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakenRefineWidgets.h"
#include "gear/equipment/ui/EquipAwakenRefinementDialog.h"
#include "gear/equipment/ui/EquipAwakenWidgets.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace gear {

namespace detail_EquipAwakenAttributesDialog {
// An unbound controller or an index outside its pages leaves the current page as it is, so a
// layout with fewer pages never gets an invalid selection.
void Page(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Compares the slot index alone. Used with stable_sort, so entries that share an Index keep the
// order they came in.
bool ByIndex(const pbproto::EquipAwakeAttrInfo& a, const pbproto::EquipAwakeAttrInfo& b) { return a.Index < b.Index; }
}  // namespace detail_EquipAwakenAttributesDialog

// RenderProperty casts its list items to UnitEquipAwakenProperty and skips the ones that fail, so
// these registrations must be in place before the screen's objects are created.
void RegisterEquipAttributesWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Equip/UnitEquipAwakenAttributes",
                                                     [] { return std::make_shared<UnitEquipAwakenAttributes>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Equip/UnitEquipAwakenProperty",
                                                     [] { return std::make_shared<UnitEquipAwakenProperty>(); });
}

// ---- UnitEquipAwakenAttributes ----

void UnitEquipAwakenAttributes::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list1", _list1, "GList");
  f.Control("_list2", _list2, "GList");
}

// Binding comes first: both list pointers are null until then, and a renderer is attached only to
// a list that was found.
void UnitEquipAwakenAttributes::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list1) {
    _list1->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* row = dynamic_cast<UnitEquipAwakenAttr*>(obj);
      if (!row || i < 0 || static_cast<std::size_t>(i) >= curAllList.size()) return;
      const player::AttrCell& cell = curAllList[static_cast<std::size_t>(i)];
      // A cell carries more than one value; the totals tab shows its before value.
      row->SetAttr(cell.type, cell.before.value, 0, cell.name);
    });
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* row = dynamic_cast<UnitEquipAwakenAttr*>(obj);
      if (!row || i < 0 || static_cast<std::size_t>(i) >= equipAwakeAttrs.size()) return;
      row->SetEquipAwakenAttr(equipAwakeAttrs[static_cast<std::size_t>(i)].ID,
                              equipAwakeAttrs[static_cast<std::size_t>(i)].Value);
    });
  }
}

// Both vectors are complete before either count is set, since the renderers index into them.
// Without a default agent the awaken list is empty, while the totals are still worked out from
// info.
void UnitEquipAwakenAttributes::Assign(const EquipWrapInfo& info) {
  core::GameAgent* agent = core::GameAgent::Default();
  equipAwakeAttrs =
      agent ? EquipHelper::GetAllEquipAwakeSkillInfo(*agent, info.UID()) : std::vector<pbproto::EquipAwakeAttrInfo>{};
  std::stable_sort(equipAwakeAttrs.begin(), equipAwakeAttrs.end(), detail_EquipAwakenAttributesDialog::ByIndex);
  curAllList = EquipHelper::GetEquipAllAttrCell(info);
  if (_list1) _list1->SetNumItems(static_cast<int>(curAllList.size()));
  if (_list2) _list2->SetNumItems(static_cast<int>(equipAwakeAttrs.size()));
}

// ---- UnitEquipAwakenProperty ----

void UnitEquipAwakenProperty::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_btnFind", _btnFind, "GButton");
  f.Control("_useBtn", _useBtn, "GButton");
  f.Control("_title1", _title1, "GTextField");
  f.Control("_list", _list, "GList");
}

void UnitEquipAwakenProperty::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* entry = dynamic_cast<UnitEquipAttributeEntry*>(obj);
      // A closed row has no curAttr, so the check keeps a late render from reading an empty
      // optional.
      if (!entry || !curAttr || i < 0 || static_cast<std::size_t>(i) >= curAttr->Attributes.size()) return;
      const pbproto::EquipAwakeAttrInfo& a = curAttr->Attributes[static_cast<std::size_t>(i)];
      entry->SetAttr(a.ID, a.Value);
      entry->SetProgress(static_cast<float>(a.Value), EquipHelper::GetEquipAwakenAttrMaxValue(a.ID));
    });
  }
  if (_useBtn) {
    // Added once per row object and reads record and curAttr at click time, so a row that is
    // assigned again opens the refinement of the step it shows now.
    _useBtn->OnClick().Add([this](platform::EventContext&) {
      // A row never given a set has no step of its own to refine.
      if (!record || !curAttr) return;
      // The uid and step are captured by value, so the callback does not depend on what the row
      // holds when the dialog is ready.
      hero::OpenDialogByName("EquipAwakenRefinementDialog", [uid = record->EquipUid, step = curStep](ui::UIDialog& d) {
        if (auto* refine = dynamic_cast<EquipAwakenRefinementDialog*>(&d)) refine->Assign(uid, step);
      }).Forget();
    });
  }
}

void UnitEquipAwakenProperty::SetIsOpened(bool isOpened) { detail_EquipAwakenAttributesDialog::Page(_state, isOpened ? 1 : 0); }

// Picks the first set whose Step equals step. A null record or a step without a set leaves curAttr
// empty, which gives zero entries and turns the refine button into a no-op.
void UnitEquipAwakenProperty::Assign(std::int32_t step, std::shared_ptr<const pbproto::EquipInfo> info) {
  curStep = step;
  record = std::move(info);
  // Dropped before the search, otherwise a row used earlier would keep its old set when nothing
  // matches.
  curAttr.reset();
  if (record) {
    for (const pbproto::EquipAwakeAttr& a : record->AwakeAttrList) {
      if (a.Step == step) {
        curAttr = a;
        break;
      }
    }
  }
  // Sorts the row's own copy; the record is shared between rows and const.
  if (curAttr)
    std::stable_sort(curAttr->Attributes.begin(), curAttr->Attributes.end(), detail_EquipAwakenAttributesDialog::ByIndex);
  if (_list) _list->SetNumItems(curAttr ? static_cast<int>(curAttr->Attributes.size()) : 0);
}

// curStep keeps its old value here. That is harmless to the click handler, which returns on the
// missing record before reading it.
void UnitEquipAwakenProperty::Clear() {
  curAttr.reset();
  record.reset();
  if (_list) _list->SetNumItems(0);
}

// ---- EquipAwakenAttributesDialog ----

void EquipAwakenAttributesDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_page", _page);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_tab1", _tab1, "GButton");
  f.Control("_tab2", _tab2, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_attrTip", _attrTip, "UnitEquipAttrTip");
  f.Control("_attr", _attr, "UnitEquipAwakenAttributes");
  UIDialog::DescribeFields(f);
}

void EquipAwakenAttributesDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_tab1) _tab1->OnClick().Add([this](platform::EventContext&) { OnTab1Clicked(); });
  if (_tab2) _tab2->OnClick().Add([this](platform::EventContext&) { OnTab2Clicked(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* obj) { RenderProperty(i, obj); });
  if (_attrTip) _attrTip->SetVisible(false);
}

void EquipAwakenAttributesDialog::Assign(const std::string& uid) {
  // Stored before the lookup, so that OnUpdate can ask for the same piece again after a lookup
  // that found nothing.
  equipUID = uid;
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* info = agent ? EquipHelper::GetInfo(*agent, uid) : nullptr;
  if (!info) return;
  // EquipData may replace its list on a push, so the screen works on its own copy. The open rows
  // share this copy through the shared_ptr instead of copying it again.
  held = std::make_shared<const pbproto::EquipInfo>(*info);
  wrapInfo = EquipWrapInfo(held.get(), std::nullopt);
  curStep = held->Step();
  curType = wrapInfo.EquipType();
  equipAwakeAttrs = held->AwakeAttrList;
  // Sorted by step because RenderProperty matches sets to rows by position, not by step number.
  std::stable_sort(equipAwakeAttrs.begin(), equipAwakeAttrs.end(),
                   [](const pbproto::EquipAwakeAttr& a, const pbproto::EquipAwakeAttr& b) { return a.Step < b.Step; });
  equipSkillList = EquipHelper::GetCanGetEquipSkillSteps(curType);
  if (_attr) _attr->Assign(wrapInfo);
  // Comes last: rendering a row reads equipSkillList, equipAwakeAttrs, held and curType.
  if (_list) _list->SetNumItems(static_cast<int>(equipSkillList.size()));
}

// The number of gained sets decides which rows are open. With granting steps 2, 4, 6 and sets
// gained for 2 and 4, rows 0 and 1 open with those sets, and row 2 is closed under the title for
// step 6.
void EquipAwakenAttributesDialog::RenderProperty(int index, platform::GObject* obj) {
  auto* row = dynamic_cast<UnitEquipAwakenProperty*>(obj);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= equipSkillList.size()) return;
  const auto i = static_cast<std::size_t>(index);
  const pbproto::EquipAwakeAttr* set = nullptr;
  if (i < equipAwakeAttrs.size()) {
    set = &equipAwakeAttrs[i];
    row->SetIsOpened(true);
    row->Assign(set->Step, held);
  } else {
    std::sort(equipSkillList.begin(), equipSkillList.end());
    row->SetIsOpened(false);
    row->Clear();
  }
  const std::int32_t titleStep = equipSkillList[i];
  if (row->_title1) row->_title1->SetText(player::UITextHelper::GetStr("EquipAwakenPropDesc", titleStep));
  if (row->_btnFind) {
    // The same row object can be rendered again, after each Assign for example. Without the Clear
    // the handlers would pile up, and one tap would also run those of earlier renders.
    row->_btnFind->OnClick().Clear();
    // set points into equipAwakeAttrs, which the next Assign overwrites, so the handler holds a
    // copy. The tip reads the pointer only during its own Assign.
    std::optional<pbproto::EquipAwakeAttr> copy = set ? std::optional<pbproto::EquipAwakeAttr>(*set) : std::nullopt;
    row->_btnFind->OnClick().Add([this, copy, titleStep](platform::EventContext&) {
      if (!_attrTip) return;
      _attrTip->SetVisible(true);
      _attrTip->Assign(copy ? &*copy : nullptr, titleStep, curType);
    });
  }
}

void EquipAwakenAttributesDialog::OnTab1Clicked() { detail_EquipAwakenAttributesDialog::Page(_page, 0); }
void EquipAwakenAttributesDialog::OnTab2Clicked() { detail_EquipAwakenAttributesDialog::Page(_page, 1); }

void EquipAwakenAttributesDialog::OnUpdate() {
  // Runs ahead of the visibility check, so the popup gets its update in the other states of the
  // screen too.
  if (_attrTip) _attrTip->Update();
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<EquipData>().IsDirty()) Assign(equipUID);
}

}  // namespace gear
