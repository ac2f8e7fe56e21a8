// The generic detail tip of an item: name, description, a number that depends on
// the item kind, the gift contents with their chances, and a go button that shows
// what the item stands for. ItemHelper::ShowItemTipAndUse opens it for every item
// without a dedicated tip.
//
//   auto tip = co_await ui::UIHelper::OpenDialog<item::ItemDetailTipDialog>();
//   if (tip) tip->Assign(1001, 3);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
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
  platform::Controller* _activeEffect = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _topContent = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::GTextField* _equipType = nullptr;
  platform::GTextField* _numTotal = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _giftList = nullptr;
  platform::GObject* _backBtn = nullptr;
  platform::GButton* _btnGo = nullptr;

  std::vector<ItemWrapInfo> _giftItemList;
  std::vector<std::string> _chanceList;
  std::int32_t _itemId = 0;
  std::int64_t _itemNum = 0;
  ItemWrapInfo _info;

 private:
  void ShowItem();
  void ShowGiftList();
  void ShowTopContent();
};

}  // namespace item
