// The node-path adventure's time-limited cash gift: the offer's name and discount labels, its
// contents (the goods' rewards, then the offer's extra item), its price on the cash purchase
// button and a countdown to its end. The offer's id travels with the purchase; the screen closes
// once the offer is gone, used up or over. SaveAQiuSupervalueGiftItem is its panel.
//
//   auto d = co_await ui::UIHelper::OpenDialog<activity::SaveAQiuSupervalueGiftDialog>("SaveAQiuSupervalueGiftDialog");
//   d->Assign(seasonId, extraId, giftId);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class PayStore;
}
namespace platform {
class GList;
class GObject;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class SaveAQiuSupervalueGiftItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuSupervalueGiftItem"; }
  void InitComponent() override;

  // Shows the goods' texts and price and the rewards; the countdown runs to `endTime`.
  void Show(const config::PayStore& config, std::vector<item::ItemWrapInfo> rewards, std::int64_t endTime,
            std::function<void()> onEnd);
  // Stops the countdown (no end time, no callback).
  void StopTime();

  std::shared_ptr<widget::CommonCashBuyBtn> pay;
  platform::GButton* btnGo = nullptr;
  platform::GButton* backBtn = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  platform::GTextField* title = nullptr;
  platform::GTextField* dishow1 = nullptr;
  platform::GTextField* dishow2 = nullptr;
  platform::GList* list = nullptr;
  std::vector<item::ItemWrapInfo> _itemWrapInfos;

 private:
  void RenderReward(int index, platform::GObject* cell);
};

class SaveAQiuSupervalueGiftDialog : public ui::UIDialog, public ISaveAQiuSupervalueGift {
 public:
  static constexpr const char* kName = "SaveAQiuSupervalueGiftDialog";

  platform::Task<bool> WaitReady() override;
  std::string BindClassName() const override { return "SaveAQiuSupervalueGiftDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  void Assign(std::int32_t seasonId, std::int32_t extraId, const std::string& giftId);
  // The adventure's pop-up gift check hands over its page argument: its season and extra id.
  void Assign(const ActParam& actParam, const std::string& giftId) override;
  // Closes the screen when the offer is no longer valid, else shows it.
  void Refresh();
  // Starts the cash purchase of the shown offer.
  void Pay();

  ActParam _actParam;
  std::string _giftId;
  std::optional<pbproto::PopPayInfo> _curInfo;
  // The goods row of the shown offer as the gift and store tables hold them now (none when gone):
  // looked up on each use, so a purchase after a reload buys the new load's goods.
  const config::PayStore* Goods() const;

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<SaveAQiuSupervalueGiftItem> _widget;
};

}  // namespace activity
