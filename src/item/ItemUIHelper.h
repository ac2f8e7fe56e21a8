// The item services of the dialog framework: item cells in loaders, the item
// source box (opened by class with no arguments, no asset wait and one instance) and
// the redeem box (the "CommonRedeemDialog" row, opened by name and assigned through
// IRedeemDialog).
//
//   item::ItemUIHelper::ShowItemSourceDialog(item::ItemWrapInfo(1001, 0)).Forget();
//   item::ItemUIHelper::ShowRedeemDialog(1001, 1, "Redeem", [](int n) { Send(n); }, 10).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"

namespace platform {
class GLoader;
}
namespace ui {
class UIDialog;
}

namespace item {

class ItemSourceDialog;

// What the redeem box offers its opener: an item and count, a title, a slider from 1 to
// MaxTimes, and the action called with the chosen amount.
class IRedeemDialog {
 public:
  virtual ~IRedeemDialog() = default;
  virtual void Assign(std::int32_t id, std::int32_t num, const std::string& title, std::function<void(std::int32_t)> onOkAction,
                      std::int32_t MaxTimes) = 0;
};

class ItemUIHelper {
 public:
  // Puts the cell of the item's style into the loader and fills it: nothing
  // without an Item row or when the loaded content is not the expected cell.
  static void SetGLoaderInfo(platform::GLoader* loader, const ItemWrapInfo& info, bool ShowNum, bool canClick);
  // The draw results' form: auto-converted hero items and relic pieces of relics
  // that need no more pieces show as draw cards; with firstIn the relic's
  // still-needed pieces are lowered by the shown count.
  static void SetGLoaderInfo_Draw(platform::GLoader* loader, const ItemWrapInfo& info, bool ShowNum, bool canClick, bool firstIn);
  static platform::Task<std::shared_ptr<ItemSourceDialog>> ShowItemSourceDialog(ItemWrapInfo info);
  // Opens the "CommonRedeemDialog" row and assigns it; null when it did not open.
  static platform::Task<std::shared_ptr<ui::UIDialog>> ShowRedeemDialog(std::int32_t id, std::int32_t num, std::string title,
                                                                        std::function<void(std::int32_t)> onOkAction,
                                                                        std::int32_t MaxTimes);
};

}  // namespace item
