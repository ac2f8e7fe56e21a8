/*
 * Shows what a step change did to a piece. Assign takes the record as it was before the change and
 * works out the position after it; that position picks the attribute rows, the step mark of the
 * second cell and the awaken set to describe. Old values and cell pictures come from the earlier
 * record, while the awaken attributes are read from the agent's current one. RefreshEquipAttrList
 * has to run first, because it sets nextStep for the other two refreshes. Closing goes through
 * DoClose, which also starts the burst on the awakening screen.
 */
#include "gear/equipment/ui/EquipAwakenSuccessDialog.h"

#include <algorithm>

#include "config/AttributeType.h"
#include "config/EquipAwakeTable.h"
#include "core/CompositeFormat.h"
#include "core/EnumTraits.h"
#include "core/GameAgent.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakenWidgets.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_EquipAwakenSuccessDialog {
// A missing controller or an index with no page leaves the selection as it was.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
}  // namespace detail_EquipAwakenSuccessDialog

void EquipAwakenSuccessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_title", _title, "GTextField");
  f.Control("_skillText1", _skillText1, "GTextField");
  f.Control("_skillText2", _skillText2, "GTextField");
  f.Control("_cur", _cur, "UnitEquip");
  f.Control("_next", _next, "UnitEquip");
  f.Controller("_haveSkill", _haveSkill);
  UIDialog::DescribeFields(f);
}

void EquipAwakenSuccessDialog::InitComponent() {
  if (!_list) return;
  // Rows run over two lists joined end to end: with 2 base types and 1 "all" type, row 2 is
  // curAllAttrNamesList[0]. The subtraction cannot wrap, because the first branch has already
  // taken the smaller indexes.
  _list->SetItemRenderer([this](int i, platform::GObject* obj) {
    auto* row = dynamic_cast<UnitEquipAwakenAttr*>(obj);
    if (!row || i < 0) return;
    const auto index = static_cast<std::size_t>(i);
    std::int32_t type = 0;
    if (index < curBaseAttrNamesList.size()) {
      type = curBaseAttrNamesList[index];
    } else if (index - curBaseAttrNamesList.size() < curAllAttrNamesList.size()) {
      type = curAllAttrNamesList[index - curBaseAttrNamesList.size()];
    } else {
      return;
    }
    // Cells are matched by the enum's name and not by number. A type with no name or no cell
    // leaves the row's texts untouched.
    const auto name = core::EnumName(static_cast<config::AttributeType>(type));
    if (!name) return;
    auto cell =
        std::find_if(curAttrCells.begin(), curAttrCells.end(), [&](const player::AttrCell& c) { return c.name == *name; });
    if (cell != curAttrCells.end()) row->SetAttr(type, cell->before.value, cell->after.value, "");
  });
}

void EquipAwakenSuccessDialog::Assign(std::shared_ptr<const pbproto::EquipInfo> info) {
  // Kept as a member because wrapInfo is built from the raw pointer and the record must stay alive
  // with it.
  before = std::move(info);
  if (!before) return;
  wrapInfo = EquipWrapInfo(before.get(), std::nullopt);
  equipUID = before->EquipUid;
  curStep = before->Step();
  curLevel = before->Level();
  curType = wrapInfo.EquipType();
  curAttrCells = EquipHelper::GetEquipCurAttrCell(wrapInfo);
  isMaxStage = curStep >= config::ClientParameterTable::EquipAwakenMaxStep;
  RefreshEquipAttrList();
  RefreshEquipItemShow();
  RefreshEquipAddPropShow();
}

void EquipAwakenSuccessDialog::RefreshEquipAttrList() {
  // The piece moves up one level, or to level 0 of the next step when the level would pass the
  // maximum. With a maximum of 5, level 3 leads to level 4 of the same step, and level 5 to level
  // 0 of step + 1.
  nextStep = curStep;
  std::int32_t l = curLevel + 1;
  if (l > config::ClientParameterTable::EquipAwakeMaxLevel) {
    nextStep = curStep + 1;
    l = 0;
  }
  const auto& table = config::EquipAwakeTable::Instance();
  // With the table not loaded both lists stay empty and the list shows no rows.
  const config::EquipAwake* row =
      table.IsLoaded() ? table.Get(nextStep, isMaxStage ? 0 : l, static_cast<pbproto::EquipType>(curType)) : nullptr;
  curBaseAttrNamesList.clear();
  curAllAttrNamesList.clear();
  if (row) {
    // The attribute type stands at every even place, so {1, 50, 4, 20} gives types 1 and 4. A list
    // with a single entry gives no row.
    if (row->InitAttr.size() > 1) {
      for (std::size_t i = 0; i < row->InitAttr.size(); i += 2) {
        curBaseAttrNamesList.push_back(static_cast<std::int32_t>(row->InitAttr[i]));
      }
    }
    // Here the even places hold a flag: nonzero means AllHp, zero means AllAttack.
    if (row->AllAttr.size() > 1) {
      for (std::size_t i = 0; i < row->AllAttr.size(); i += 2) {
        curAllAttrNamesList.push_back(row->AllAttr[i] != 0 ? static_cast<std::int32_t>(config::AttributeType::AllHp)
                                                           : static_cast<std::int32_t>(config::AttributeType::AllAttack));
      }
    }
  }
  if (_list) _list->SetNumItems(static_cast<int>(curBaseAttrNamesList.size() + curAllAttrNamesList.size()));
}

// Both cells are filled from the earlier record, so they differ only in the step mark put on
// _next.
void EquipAwakenSuccessDialog::RefreshEquipItemShow() {
  if (_cur) {
    _cur->SetInfo(wrapInfo);
    _cur->SetHasNum(false);
  }
  if (_next) {
    _next->SetInfo(wrapInfo);
    _next->SetDegree(nextStep);
    _next->SetHasNum(false);
  }
}

// Looks up the live record by uid, since the earlier record cannot hold the set gained by this
// change.
void EquipAwakenSuccessDialog::RefreshEquipAddPropShow() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* now = agent ? EquipHelper::GetInfo(*agent, equipUID) : nullptr;
  const pbproto::EquipAwakeAttr* gained = nullptr;
  if (now) {
    for (const pbproto::EquipAwakeAttr& step : now->AwakeAttrList) {
      if (step.Step == nextStep) {
        gained = &step;
        break;
      }
    }
  }
  const std::string title = player::UITextHelper::GetStr("EquipAwakenPropDesc", nextStep);
  // No set for the new step, or no record at all: the page without attributes is chosen and only
  // the title is written.
  if (!gained) {
    if (_haveSkill && _haveSkill->PageCount() > 1) _haveSkill->SetSelectedIndex(1);
    if (_title) _title->SetText(title);
    return;
  }
  detail_EquipAwakenSuccessDialog::SelectIfPage(_haveSkill, 0);
  // Sorted in a copy, so the agent's record keeps its own order.
  std::vector<pbproto::EquipAwakeAttrInfo> attrs = gained->Attributes;
  std::stable_sort(attrs.begin(), attrs.end(),
                   [](const pbproto::EquipAwakeAttrInfo& a, const pbproto::EquipAwakeAttrInfo& b) { return a.Index < b.Index; });
  platform::GTextField* texts[] = {_skillText1, _skillText2};
  // Stops at two texts. With a single attribute _skillText2 keeps what it had.
  for (std::size_t i = 0; i < 2 && i < attrs.size(); ++i) {
    if (!texts[i]) continue;
    texts[i]->SetText(core::CompositeFormat::Format("{0}+{1}", player::UITextHelper::GetEquipAwakenAttrName(attrs[i].ID, false),
                                                    player::UITextHelper::GetEquipAwakenAttrValue(attrs[i].ID, attrs[i].Value)));
  }
  if (_title) _title->SetText(title);
}

// Tapping the mask comes here too, so the burst plays on either way out. It is skipped when the
// awakening screen is not visible.
void EquipAwakenSuccessDialog::DoClose() {
  if (ui::UIHelper::IsDialogVisible("EquipAwakeningDialog")) {
    if (auto awakening = ui::UIHelper::GetDialog<EquipAwakeningDialog>()) awakening->PlayBoomVfx();
  }
  Close();
}

}  // namespace gear
