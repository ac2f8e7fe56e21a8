/*
 * Fills the item detail tip and the small item tip from an item id and a count. In the detail tip,
 * WaitReady loads the tables behind the gift contents, InitComponent attaches click handlers and
 * cell renderers, and Assign then stores the data and drives the three Show steps. The renderers
 * hold no data of their own: they read _attrDatas, _giftItemList and _chanceList by index, so each
 * vector is replaced before its list gets a new cell count. The small tip hands its values to a
 * Unit_ItemTip built around the bound component.
 */
#include "item/ItemDetailTipDialog.h"

#include <optional>

#include "config/DropTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "item/AttrLines.h"
#include "item/GiftCells.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "item/ItemUIHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace item {

platform::Task<bool> ItemDetailTipDialog::WaitReady() {
  // The contents read the Drop and TimeGift rows (tables already loaded are skipped).
  co_await data::TableHelper::LoadTable<config::DropTable, config::TimeGiftTable>();
  co_return true;
}

// The strings are the binding names of the controls. The members start as null, and the code below
// tests the controls it calls directly before using them.
void ItemDetailTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_item", _item, "GLoader");
  f.Controller("_activeEffect", _activeEffect);
  f.Controller("_rank", _rank);
  f.Controller("_topContent", _topContent);
  f.Control("_itemName", _itemName, "GTextField");
  f.Control("_equipType", _equipType, "GTextField");
  f.Control("_numTotal", _numTotal, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_giftList", _giftList, "GList");
  f.Control("_backBtn", _backBtn);
  f.Control("_btnGo", _btnGo, "GButton");
  UIDialog::DescribeFields(f);
}

void ItemDetailTipDialog::InitComponent() {
  UIDialog::InitComponent();
  // Binding against _widget comes before the handlers, because a handler is attached only to a
  // pointer that is set by then.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { ClickGo(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // The cell count and the vector are set separately, so an index past the current data leaves
      // the cell as it is.
      if (index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size() || !cell) return;
      const player::AttrCell& line = _attrDatas[static_cast<std::size_t>(index)];
      UnitAttrLine(cell->AsCom()).SetAttr(index, line.name, line.before);
    });
  }
  if (_giftList) {
    _giftList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= _giftItemList.size() || !cell) return;
      GiftSelectItem item(cell->AsCom());
      item.SetInfo(_giftItemList[static_cast<std::size_t>(index)], false, true, true);
      // The chance list can be shorter than the gift list, for example empty for a gift whose
      // contents are fixed; such cells get no chance text.
      if (static_cast<std::size_t>(index) < _chanceList.size()) item.SetChance(_chanceList[static_cast<std::size_t>(index)]);
    });
  }
}

// The gift vectors come first because ShowItem picks its layout page by whether there are gifts.
// ShowTopContent comes after ShowItem because it reads the _info set there.
void ItemDetailTipDialog::Assign(std::int32_t itemId, std::int64_t itemNum) {
  _itemId = itemId;
  _itemNum = itemNum;
  _giftItemList = ItemHelper::GetGiftList(itemId);
  _chanceList = ItemHelper::GetGiftChance(itemId);
  ShowItem();
  ShowGiftList();
  ShowTopContent();
}

// A hero item passes its own id, which ShowAwardTip turns into the hero preview. Any other kind
// passes Value1 as an item id, so a row whose Value1 is 1001 opens the tip of item 1001.
void ItemDetailTipDialog::ClickGo() {
  const config::Item* row = config::ItemTable::Instance().Get(_itemId);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!row || !agent) return;
  ItemHelper::ShowAwardTip(*agent, row->Type == pbproto::ItemType::ItemHero ? row->ID : row->Value1);
}

void ItemDetailTipDialog::ShowItem() {
  // Set before the row is checked, so ShowTopContent judges the new id even when ShowItem returns
  // early.
  _info = ItemWrapInfo(_itemId, _itemNum, 0, 0);
  ItemUIHelper::SetGLoaderInfo(_item, _info, false, false);
  const config::Item* row = _info.ItemConfig();
  if (!row) return;
  if (_itemName) _itemName->SetText(row->Name);
  if (_desc) _desc->SetText(row->Desc);
  if (_equipType) _equipType->SetText(row->Desc);
  platform::uitk::SelectPage(_rank, ItemHelper::GetQualityToRank(row->Quality));
  // The formatted count is used by the kinds that show a plain amount; the other cases put a
  // different number or text in _numTotal.
  const std::string countText = player::UITextHelper::GetItemNum(*row, _itemNum);
  // Trial lives and red packets keep the layout page the tip already shows.
  std::optional<int> page = 0;
  switch (row->Type) {
    case pbproto::ItemType::ItemEquip:
      page = 1;
      if (_numTotal) _numTotal->SetText(countText);
      // Without the equipAttrCells hook the vector becomes empty, which also clears lines left
      // from an earlier Assign.
      _attrDatas = ItemServices::Get().equipAttrCells ? ItemServices::Get().equipAttrCells(row->Value1, 1)
                                                      : std::vector<player::AttrCell>{};
      if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
      break;
    case pbproto::ItemType::ItemTrialLife:
      page.reset();
      if (_numTotal && ItemServices::Get().towerHeartNum) _numTotal->SetText(std::to_string(ItemServices::Get().towerHeartNum()));
      break;
    case pbproto::ItemType::ItemRedPacekt:
      page.reset();
      if (_numTotal && ItemServices::Get().ownRedPacketCount) {
        _numTotal->SetText(std::to_string(ItemServices::Get().ownRedPacketCount()));
      }
      break;
    case pbproto::ItemType::ItemHero:
      page = 3;
      // For a hero item Value1 is the hero id, and the number field shows the race name instead of
      // a count.
      if (const config::Hero* hero = config::HeroTable::Instance().Get(row->Value1); hero && _numTotal) {
        _numTotal->SetText(player::UITextHelper::GetRaceName(static_cast<std::int32_t>(hero->Race)));
      }
      break;
    case pbproto::ItemType::ItemRelicPiece:
      // Relic pieces are counted through ItemServices by Value1, not by the passed count, and the
      // page stays 0.
      if (_numTotal) _numTotal->SetText(std::to_string(ItemServices::Get().RelicPieces(row->Value1)));
      break;
    case pbproto::ItemType::ItemPiece:
      page = row->SubType == pbproto::ItemSubType::ItemSubComposeDirectItem ? 2 : 0;
      if (_numTotal) _numTotal->SetText(countText);
      break;
    case pbproto::ItemType::ItemBag: {
      const config::Item* target = config::ItemTable::Instance().Get(row->Value1);
      // Page 2 is for bags that lead to a hero or a wall skin: a direct hero compose, a direct
      // item compose whose target is a hero item, or a target of the wall skin sub type. A missing
      // target row leaves just the first test.
      const bool preview =
          row->SubType == pbproto::ItemSubType::ItemSubComposeDirectHero ||
          (target &&
           ((row->SubType == pbproto::ItemSubType::ItemSubComposeDirectItem && target->Type == pbproto::ItemType::ItemHero) ||
            target->SubType == pbproto::ItemSubType::ItemSubWallSkin));
      page = preview ? 2 : 0;
      if (_numTotal) _numTotal->SetText(countText);
      break;
    }
    default:
      if (_numTotal) _numTotal->SetText(countText);
      break;
  }
  // Gift contents override the page chosen above, including the kinds that cleared it, unless the
  // sub type is ItemSubHeroAutoToItem.
  if (!_giftItemList.empty() && row->SubType != pbproto::ItemSubType::ItemSubHeroAutoToItem) page = 4;
  if (page) platform::uitk::SelectPage(_activeEffect, *page);
}

void ItemDetailTipDialog::ShowGiftList() {
  // Also run for an empty list, so that a reused tip drops the cells of the previous item.
  if (_giftList) _giftList->SetNumItems(static_cast<int>(_giftItemList.size()));
}

void ItemDetailTipDialog::ShowTopContent() {
  const config::Item* row = _info.ItemConfig();
  // A BoxType above 0 selects page 1 and, when the hook is set, fills the treasure list from the
  // same gifts; a missing row or BoxType 0 selects page 0.
  platform::uitk::SelectPage(_topContent, row && static_cast<std::int32_t>(row->BoxType) > 0 ? 1 : 0);
  if (row && static_cast<std::int32_t>(row->BoxType) > 0 && ItemServices::Get().assignTreasureList && _widget) {
    ItemServices::Get().assignTreasureList(dynamic_cast<platform::GComponent*>(_widget->GetChild("treasureList")), _giftItemList,
                                           static_cast<std::int32_t>(row->BoxType));
  }
}

}  // namespace item

namespace item {

Unit_ItemTip::Unit_ItemTip(platform::GComponent* c) {
  // A null component leaves the members null, so the text fields are skipped in Assign.
  if (!c) return;
  _item = dynamic_cast<platform::GComponent*>(c->GetChild("item"));
  _name = dynamic_cast<platform::GTextField*>(c->GetChild("name"));
  _num = dynamic_cast<platform::GTextField*>(c->GetChild("num"));
  _desc = dynamic_cast<platform::GTextField*>(c->GetChild("desc"));
  _rank = c->GetController("rank");
}

void Unit_ItemTip::Assign(std::int32_t itemId, std::int32_t itemNum) {
  _itemId = itemId;
  _itemNum = itemNum;
  // Ids below 1 leave the item cell untouched, while the count below is still written.
  if (itemId >= 1) {
    if (IItemCell* cell = ItemCells::Get().CellOf(_item)) cell->SetInfo(ItemWrapInfo(itemId, itemNum, 0, 0));
  }
  if (_num) _num->SetText(std::to_string(itemNum));
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  if (!row) return;
  if (_name) _name->SetText(row->Name);
  if (_desc) _desc->SetText(row->Desc);
  platform::uitk::SelectPage(_rank, ItemHelper::GetQualityToRank(row->Quality));
}

void ItemTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _itemCom, "GComponent");
  f.Control("_backBgBtn", _backBgBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void ItemTipDialog::InitComponent() {
  UIDialog::InitComponent();
  // The wrapper exists only once the component is bound; before that, Assign on this dialog does
  // nothing.
  if (_itemCom) _item = std::make_unique<Unit_ItemTip>(_itemCom);
  if (_backBgBtn) _backBgBtn->OnClick().Add([](platform::EventContext&) { ui::UIHelper::CloseDialog<ItemTipDialog>(); });
}

void ItemTipDialog::Assign(std::int32_t itemId, std::int32_t itemNum) {
  if (_item) _item->Assign(itemId, itemNum);
}

}  // namespace item
