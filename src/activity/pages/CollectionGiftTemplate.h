// The collection season's page: two tabs on its background, the exchange list (one
// CollectionListItem per exchange, rows with exchanges left first) and the pack list (one
// pay-gift box per gift of the page, packs with a purchase left first). A page opened without a
// season shows the current season with the sub id of its "TemplateCollChar" row; the pack tab is
// refused after the play end, and the page closes itself once the current season has closed.
// TemplateCollectionGiftDialog is its pop-up form, closed by any mask tap.
//
//   ui::UIHelper::OpenDialog<activity::CollectionGiftTemplate>("CollectionGiftTemplate", std::any(ActParam())).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/TemplateDialog.h"
#include "activity/events/ParadiseCollectionDialog.h"

namespace config {
class ActivityCollectChar;
class ActivityGift;
}  // namespace config
namespace platform {
class GButton;
class GList;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
}  // namespace widget

namespace activity {

class CollectionGiftTemplate : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "CollectionGiftTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void OnClickMask() override;
  void OnOpen() override;
  void OnUpdate() override;
  void InitComponent() override;

  void InitActParam();
  void InitUI(TemplateBgItem& bgItem);
  void ChangeContent(int page);
  void Refresh();
  void RefreshCollisionGift();
  void RefreshBuyGift();
  static bool NoBuyNum(const config::ActivityCollectChar& gift);
  void CollItemRenderer(int index, platform::GObject* cell);
  void GiftItemRenderer(int index, platform::GObject* cell);
  platform::Task<> ShowHelpImpl();

  std::shared_ptr<widget::ButtonWithRedDot> _tab3;
  std::shared_ptr<widget::ButtonWithRedDot> _tab4;
  platform::GButton* _close = nullptr;
  platform::GButton* _rule = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _btnState = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;
  // The exchange and gift row ids in display order; the lists look each row up when they draw it,
  // so a reload of the season's tables between a count and a draw is read afresh.
  std::vector<std::int32_t> _collIds;
  std::vector<std::int32_t> _giftIds;
  std::int64_t _closeTime = 0;
  ActParam _actParam{0, 0, 0};
  std::int32_t _seasonID = 0;
  std::int32_t _subID = 0;

 private:
  GiftBoxCells _giftCells;
};

class TemplateCollectionGiftDialog : public CollectionGiftTemplate {
 public:
  std::string BindClassName() const override { return "TemplateCollectionGiftDialog"; }
  void OnCreate(const Args& args) override;
  void OnClickMask() override;

  // The dialog's own copy of its page argument.
  ActParam _ownParam{0, 0, 0};
};

}  // namespace activity
