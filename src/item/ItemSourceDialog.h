// The item source box: an item, its owned count and the target the player wants
// to reach. Only what the jumps and the dialog services hand it is here; its list
// of sources comes with the shop and reward screens.
//
//   auto box = co_await item::ItemUIHelper::ShowItemSourceDialog(item::ItemWrapInfo(1001, 0));
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "item/ItemWrapInfo.h"
#include "ui/UIDialog.h"

namespace item {

class ItemSourceDialog : public ui::UIDialog {
 public:
  void SetInfo(const ItemWrapInfo& info, std::int64_t target);
  void SetInfo(const ItemWrapInfo& info, bool showTarget) { SetInfo(info, std::int64_t{showTarget ? 1 : 0}); }
  std::string BindClassName() const override { return "ItemSourceDialog"; }
  void OnClickMask() override { Close(); }

  ItemWrapInfo _info;
  std::int64_t _target = 0;
};

// The redeem box: an item and count, a slider from 1 to MaxTimes, and the action
// called with the chosen amount.
class CommonRedeemDialog : public ui::UIDialog {
 public:
  void Assign(std::int32_t id, std::int64_t num, std::string title, std::function<void(std::int32_t)> onOkAction,
              std::int32_t MaxTimes);
  // OK: the action with the chosen amount (clamped into 1..MaxTimes), then close.
  void ClickOk();
  std::string BindClassName() const override { return "CommonRedeemDialog"; }
  void OnClickMask() override { Close(); }

  std::int32_t _id = 0;
  std::int64_t _num = 0;
  std::string _title;
  std::int32_t _maxTimes = 1;
  std::int32_t _amount = 1;
  std::function<void(std::int32_t)> _onOkAction;
};

}  // namespace item
