// The shop screen: the currency shops' feature entries (layout group 14) as its tabs. A tab
// shows the shop whose id is the first value of its row's Param, with the entries of that
// shop's ChildTabGroupID as a second row of tabs (the first child's shop shown), and the
// shop's goods slots as UIShopItem cells. A jump row that names the screen with a shop id
// ("ShopDialog,3") selects the tab that holds that shop.
//
//   item::SystemJumpHelper::Jump(agent, 42).Forget();   // the arena shop's tab
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "item/SystemJumpHelper.h"
#include "net/messages/shop.pb.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GList;
class GObject;
}  // namespace platform
namespace widget {
class SystemFuncList;
}

namespace commerce {

class UIShopItem;

class ShopDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  static constexpr std::int32_t kTabGroup = 14;

  std::string BindClassName() const override { return "ShopDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  // The shop id as decimal text: the main tab that shows it, or whose child tabs hold it, is
  // selected (and that child tab); an id no tab holds, or no number, changes nothing.
  void JumpIndex(const std::string& index) override;

  // Selects main tab `index` of the shown tabs and shows its shop (its first child's shop
  // when it has child tabs); an index out of range changes nothing.
  void SelectTab(int index);
  void SelectChildTab(int index);
  int SelectedTab() const { return _tab; }
  int SelectedChildTab() const { return _childTab; }
  // The shop the goods list shows; 0 before a tab with a shop id is selected.
  std::int32_t ShownShop() const { return _shopId; }
  // The goods slots shown, copied from the shop node when the shop or its push changed.
  const std::vector<pbproto::ShopItemInfo>& ShownSlots() const { return _slots; }

  std::shared_ptr<widget::SystemFuncList> _tabList;
  std::shared_ptr<widget::SystemFuncList> _childTabList;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;

 private:
  // Reads the tab entries once, at the first show or the first jump index, whichever comes first.
  void EnsureTabs();
  // Selects the tab a jump asked for, or the first tab, once the entries' rows are there.
  void SettleTabs();
  // The main tab that shows the shop, or holds it among its child tabs, selected (and that child
  // tab); false when no shown tab holds it.
  bool SelectShop(std::int32_t shopId);
  void ShowShop(std::int32_t shopId);
  void RefreshGoods();
  void RenderGoods(int index, platform::GObject* item);
  // The child group of the shop that main tab `index` shows; 0 for none.
  std::int32_t ChildGroupOf(int index) const;

  static constexpr int kPendingFrames = 30;
  bool _tabsFetched = false;
  std::int32_t _pendingShop = 0;
  int _pendingFrames = 0;
  int _tab = -1;
  int _childTab = -1;
  std::int32_t _shopId = 0;
  std::vector<pbproto::ShopItemInfo> _slots;
  // One goods wrapper per live cell: a recycled cell keeps its wrapper (and its one listener).
  std::vector<std::pair<std::weak_ptr<platform::GObject>, std::shared_ptr<UIShopItem>>> _cells;
};

}  // namespace commerce
