// The mining contest's gift shop: one cell per SystemGift row, sold-out gifts after the others.
// A cash good (ZoneGiftPayStore, its PayStore row keyed by the gift's ID in decimal) is bought
// through the cash purchase flow or claimed by a rewarded video; an item-priced gift
// (ZoneGiftGold) is bought with an item after a confirmation. The server grants and counts every
// purchase and claim; the pushes that follow refresh the shop.
//
//   ui::UIHelper::OpenDialog<contest::LodeCashDialog>(contest::LodeCashDialog::DialogName).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/PayStore.h"
#include "config/SystemGift.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDotCash;
}

namespace contest {

class LodeCashDialogItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/LodeCashDialogItem";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LodeCashDialogItem"; }
  const char* TypeName() const override { return "LodeCashDialogItem"; }

  void Assign(const config::SystemGift& gift);
  void ClickGet();
  // The video claims a good allows: AdCount plus the truncated AdditionADExtra value.
  static std::int32_t AdAllowance(const config::PayStore& store);

  platform::GList* list = nullptr;
  std::shared_ptr<widget::ButtonWithRedDotCash> btnBuy;
  platform::GButton* btnAd = nullptr;
  platform::Controller* sold = nullptr;
  platform::Controller* adState = nullptr;
  platform::GTextField* title = nullptr;
  platform::GTextField* costNum = nullptr;
  // The cell's SystemGift id and, for a cash gift, its store row's goods id ("" otherwise). The
  // rows are looked up on each use, so a reload of either table between the drawing and a tap
  // acts on the new load's row (and a row it took away does nothing).
  std::int32_t giftId = 0;
  std::string goodId;
  // The cell's gift and store rows as the tables hold them now; none when gone.
  const config::SystemGift* Gift() const;
  const config::PayStore* Store() const;

 private:
  std::vector<std::int32_t> _rewards;
  void AssignPayStore(const config::SystemGift& gift);
  void AssignGold(const config::SystemGift& gift);
  void ShowRewards(const std::vector<std::int32_t>& pairs);
};

class LodeCashDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "LodeCashDialog";
  std::string BindClassName() const override { return "LodeCashDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  static bool NoBuyNum(const config::SystemGift& gift);
  void Refresh();

  platform::GButton* close = nullptr;
  platform::GList* list = nullptr;
  // The gifts' ids in display order (those with purchases left first, then by id); each cell
  // looks its row up when drawn.
  std::vector<std::int32_t> giftIds;
};

}  // namespace contest
