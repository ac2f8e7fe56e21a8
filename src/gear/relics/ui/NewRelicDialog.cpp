/*
 * Presents one newly gained relic, starting from an item id that leads through its Item row to the
 * Relic row. WaitReady loads the relic tables before the base class gets ready, InitComponent
 * wires the button and the attribute list, and Assign stores its input and has Refresh fill the
 * controls. The list's renderer reads _attData, so that vector must be filled before the list's
 * count is set.
 */
#include "gear/relics/ui/NewRelicDialog.h"

#include "config/ItemTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicHelper.h"
#include "gear/relics/RelicRows.h"
#include "gear/relics/RelicWrapInfo.h"
#include "gear/relics/ui/RelicInfoWidgets.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"

namespace gear {

namespace detail_NewRelicDialog {
using ui::SetText;
}  // namespace detail_NewRelicDialog

void NewRelicDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "RelicInfoCell");
  f.Control("_title2", _title2, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_addlist", _addlist, "GList");
  f.Control("_adddesc", _adddesc, "GTextField");
  f.Control("_okBtn", _okBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> NewRelicDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::RelicTable, config::RelicLevelTable, config::RelicStarTable>();
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void NewRelicDialog::InitComponent() {
  OnGearTap(_okBtn, [this] { Confirm(); });
  if (_addlist) {
    _addlist->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* line = obj ? obj->AsCom() : nullptr;
      // The index is checked against the present _attData; a line outside it keeps its old texts.
      if (!line || i < 0 || static_cast<std::size_t>(i) >= _attData.size()) return;
      const player::AttrCell& cell = _attData[static_cast<std::size_t>(i)];
      detail_NewRelicDialog::SetText(dynamic_cast<platform::GTextField*>(line->GetChild("attr")),
                                     player::UITextHelper::GetAttrName(cell.name, true));
      detail_NewRelicDialog::SetText(dynamic_cast<platform::GTextField*>(line->GetChild("num")),
                                     "+" + player::UITextHelper::GetAttrValue(cell.name, core::FormatArg(cell.before.value)));
    });
  }
}

void NewRelicDialog::Assign(std::int32_t RelicItemID, std::function<void()> onFinish) {
  // Both values are stored before Refresh, which may return early, so Confirm still has its action
  // when the item is no relic.
  _RelicItemID = RelicItemID;
  OnFinish = std::move(onFinish);
  Refresh();
}

void NewRelicDialog::Refresh() {
  const auto& items = config::ItemTable::Instance();
  const config::Item* itemRow = items.IsLoaded() ? items.Get(_RelicItemID) : nullptr;
  // Leaving here, or at the check below, touches neither the controls nor _attData: they keep what
  // they had.
  if (!itemRow || itemRow->Type != pbproto::ItemType::ItemRelic) return;
  const auto& relics = config::RelicTable::Instance();
  const config::Relic* relic = relics.IsLoaded() ? relics.Get(itemRow->Value1) : nullptr;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!relic || !agent) return;
  RelicWrapInfo wrap(*agent, relic->ID);
  if (_item) _item->Assgin(wrap, 0);
  detail_NewRelicDialog::SetText(_title2, wrap.Name());
  detail_NewRelicDialog::SetText(_desc, relic->Desc);
  // Level 1 and star 0 are fixed, whatever level and star the record inside wrap holds.
  _attData = RelicHelper::GetRelicAttrCell(relic->ID, relic->Quality, 1, 0);
  if (_addlist) _addlist->SetNumItems(static_cast<int>(_attData.size()));
  const auto& stars = RelicStarRows(relic->ID);
  if (stars.empty() || !stars.front()) {
    detail_NewRelicDialog::SetText(_adddesc, "");
    return;
  }
  const config::RelicStar& first = *stars.front();
  std::string text = first.AdditionTypeDesc;
  // A type other than 0 marks an addition that stacks. With AdditionMulMax 7 the text gains a line
  // made from 0 and 7, then the attribute's name with the value for 0, since a new relic starts
  // without stacks.
  if (static_cast<std::int32_t>(relic->AdditionMulCheckType) != 0) {
    text += "\n" + player::UITextHelper::GetStr("RelicSpecialDesc", 0, first.AdditionMulMax) + "\n" +
            player::UITextHelper::GetAttrName(relic->AdditionID, true) + "+" +
            player::UITextHelper::GetAttrValue(relic->AdditionID, core::FormatArg(0));
  }
  detail_NewRelicDialog::SetText(_adddesc, text);
}

void NewRelicDialog::Confirm() {
  // The action is taken out and the member cleared before the call, so a second tap, or an action
  // that leads back here, finds nothing to run. A moved-from std::function has no specified
  // content, hence the explicit null.
  std::function<void()> finish = std::move(OnFinish);
  OnFinish = nullptr;
  if (finish) finish();
  Close();
}

}  // namespace gear
