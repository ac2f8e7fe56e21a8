// The generic detail tip of an item: name, description, a number that depends on
// the item kind, the gift contents with their chances, and a go button that shows
// what the item stands for. ItemHelper::ShowItemTipAndUse opens it for every item
// without a dedicated tip. ItemTipDialog with its cell Unit_ItemTip is the small
// tip shown by name (icon cell, name, count, description, quality).
//
//   auto tip = co_await ui::UIHelper::OpenDialog<item::ItemDetailTipDialog>();
//   if (tip) tip->Assign(1001, 3);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
}  // namespace platform

namespace item {

class ItemDetailTipDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ItemDetailTipDialog"; }
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t itemId, std::int64_t itemNum);
  void ClickGo();

  platform::GComponent* _widget = nullptr;
  platform::GLoader* _item = nullptr;
  platform::Controller* _activeEffect = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _topContent = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::GTextField* _equipType = nullptr;
  platform::GTextField* _numTotal = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _list = nullptr;  // equipment attribute lines (UnitAttrLine cells)
  platform::GList* _giftList = nullptr;
  platform::GObject* _backBtn = nullptr;
  platform::GButton* _btnGo = nullptr;

  std::vector<ItemWrapInfo> _giftItemList;
  std::vector<std::string> _chanceList;
  std::int32_t _itemId = 0;
  std::int64_t _itemNum = 0;
  ItemWrapInfo _info;
  std::vector<player::AttrCell> _attrDatas;

 private:
  void ShowItem();
  void ShowGiftList();
  void ShowTopContent();
};

}  // namespace item

namespace item {

// The small tip cell: the item cell, name, count, description and quality frame.
class Unit_ItemTip {
 public:
  explicit Unit_ItemTip(platform::GComponent* component);
  // Name, description and frame are left alone for an id without a row.
  void Assign(std::int32_t itemId, std::int32_t itemNum);

  platform::GComponent* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::Controller* _rank = nullptr;
  std::int32_t _itemId = 0;
  std::int32_t _itemNum = 0;
};

// The small tip shown by name; its background closes it.
class ItemTipDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ItemTipDialog"; }
  void Assign(std::int32_t itemId, std::int32_t itemNum);

  platform::GComponent* _itemCom = nullptr;
  platform::GButton* _backBgBtn = nullptr;
  std::unique_ptr<Unit_ItemTip> _item;
};

}  // namespace item
