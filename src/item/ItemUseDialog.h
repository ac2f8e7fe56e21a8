// The shared dialog in which the player uses one bag item: the item, what it
// contains, a count chosen with a slider and plus and minus buttons, then open,
// compose or pick. One dialog serves plain consumables, fixed and random gifts,
// select gifts, daily time gifts and composable pieces. An opener may pass its
// own use action in place of the standard request. The use button closes the
// dialog after every use of a count above 0 and the compose button after every
// compose, also when no request went out (a refused pick has shown its tip, a full
// roster its box): the use ends there either way.
//
//   auto use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>();
//   if (use) use->Assign(uid, id, owned, false, {});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace config {
class TimeGift;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GSlider;
class GTextField;
}  // namespace platform

namespace item {

class ItemUseDialog : public ui::UIDialog {
 public:
  // uid, item id, count, picked content id (-1 for none).
  using GetAction = std::function<void(const std::string&, std::int32_t, std::int32_t, std::int32_t)>;

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ItemUseDialog"; }
  void OnClickMask() override { Close(); }
  void OnOpen() override;
  void OnClose() override;

  void Assign(const std::string& itemUid, std::int32_t itemId, std::int64_t num, bool isPreview, GetAction getAct);

  void ClickGet();
  void ClickCompose();
  void ClickCancel();
  // The item's own cell: the tip of the bag record used.
  void ClickMainItem();
  void ClickSelectItem(int index);
  void ClickNormalItemByList1(int index);
  void ClickNormalItemByList3(int index);
  void SliderChange();
  void ItemNumAdd();
  void ItemNumMinus();
  // Sends the compose of the item; true when a request was sent.
  static bool GetComposeItem(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selectItemID);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _craftText = nullptr;
  platform::GTextField* _contenttitle = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _backBgBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _composeBtn = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GSlider* _bar = nullptr;  // its value is the count: dragged, or stepped by the buttons
  platform::GTextField* _barText = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;
  platform::Controller* _topContent = nullptr;
  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GList* _list3 = nullptr;

  std::string _itemUid;
  std::int32_t _itemId = 0;
  std::int64_t _itemShowNum = 0;
  std::int64_t _itemTotalNum = 0;
  std::int32_t _itemNum = 0;
  bool _isPreview = false;
  std::vector<ItemWrapInfo> _giftItemList;
  std::vector<std::string> _chanceList;
  // The days of the item's daily gift rows in table order, made on each assignment; the daily list
  // looks each day's row up when it draws it, so a reload of the gift table is read afresh.
  std::vector<std::int32_t> _timeGifts;
  std::int32_t _selectIndex = -1;
  GetAction GetAct;

 private:
  // The item's daily gift row of that day as the table holds it now; none when gone.
  const config::TimeGift* TimeGiftRow(std::int32_t day) const;
  void Show();
  void ShowBar();
  void RenderItem(int index, platform::GObject* cell);
  void RenderSelectItem(int index, platform::GObject* cell);
  void RenderDailyItem(int index, platform::GObject* cell);
  void OpenTip(std::int32_t id, bool detail);
};

}  // namespace item
