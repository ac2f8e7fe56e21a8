#include "item/ItemUIHelper.h"

#include "item/ItemSourceDialog.h"
#include "ui/UIHelper.h"

namespace item {

platform::Task<std::shared_ptr<ItemSourceDialog>> ItemUIHelper::ShowItemSourceDialog(ItemWrapInfo info) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ItemSourceDialog>(ui::UIDialog::Args{}, false, false);
  if (dialog) dialog->SetInfo(info, false);
  co_return dialog;
}

platform::Task<std::shared_ptr<CommonRedeemDialog>> ItemUIHelper::ShowRedeemDialog(
    std::int32_t id, std::int64_t num, std::string title, std::function<void(std::int32_t)> onOkAction,
    std::int32_t MaxTimes) {
  auto dialog = co_await ui::UIHelper::OpenDialog<CommonRedeemDialog>(ui::UIDialog::Args{}, false, false);
  if (dialog) dialog->Assign(id, num, std::move(title), std::move(onOkAction), MaxTimes);
  co_return dialog;
}

}  // namespace item
