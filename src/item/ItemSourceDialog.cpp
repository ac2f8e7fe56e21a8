#include "item/ItemSourceDialog.h"

#include <algorithm>

namespace item {

void ItemSourceDialog::SetInfo(const ItemWrapInfo& info, std::int64_t target) {
  _info = info;
  _target = target;
}

void CommonRedeemDialog::Assign(std::int32_t id, std::int64_t num, std::string title,
                                std::function<void(std::int32_t)> onOkAction, std::int32_t MaxTimes) {
  _id = id;
  _num = num;
  _title = std::move(title);
  _onOkAction = std::move(onOkAction);
  _maxTimes = std::max(1, MaxTimes);
  _amount = 1;
}

void CommonRedeemDialog::ClickOk() {
  const std::int32_t amount = std::clamp(_amount, 1, _maxTimes);
  auto action = _onOkAction;
  Close();
  if (action) action(amount);
}

}  // namespace item
