// What the pass purchase dialogs share: the bound controls (title, added levels, price button,
// back button, the two reward previews, the countdown and the two pages), the tables they wait
// for, the goods shown, the preview of the levels the goods' pass points add at once, and the
// buy tap's report and payment. Each dialog picks its goods, rows and reward states.
//
//   class BuyBPDialog : public PassPurchaseDialog { ... };
//   FillPreviews(_battlePasses, [this](const Row& r) { return IsPassItem(r); }, itemsOfRows);
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/battlepass.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "ui/UIDialog.h"

namespace config {
class PayStore;
}
namespace platform {
class GList;
class GObject;
class GTextField;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
class TimeFieldCountDown;
}  // namespace widget

namespace commerce {

// How many levels after `index` of the level rows `score` pays for: the `Value`s of the next
// levels are taken while they fit, counting stops at the first missing level; -1 for a negative
// score. Shared by the pass purchase dialogs.
template <class Row>
std::int32_t PassLevelsPaidFor(const std::vector<const Row*>& rows, std::int32_t score, std::int32_t index) {
  if (score < 0) return -1;
  std::int32_t levels = 0;
  for (;;) {
    const std::int32_t next = index + levels + 1;
    const Row* found = nullptr;
    for (const Row* row : rows) {
      if (row && row->Index == next) {
        found = row;
        break;
      }
    }
    if (!found) break;
    score -= found->Value;
    if (score < 0) break;
    ++levels;
  }
  return levels;
}

// The count of pass points (item 28) in the goods' PayAward pairs; 0 when absent.
std::int32_t PassPointsOf(const config::PayStore& goods);

// The GoodsID of the first PayStore row of that store type and Param1; empty when none.
std::string FirstPassGoods(std::int32_t storeType, std::int32_t param1);

// Shows the reward of that index in a reward list's cell (an item cell); nothing past the list.
void RenderPassRewardCell(const std::vector<item::ItemWrapInfo>& items, int index, platform::GObject* cell);

class PassPurchaseDialog : public ui::UIDialog {
 public:
  // The pass-points item of the goods' rewards.
  static constexpr std::int32_t kPassPointItem = 28;

  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // The buy button's tap.
  virtual void OnClick() = 0;

  std::int32_t _type = 0;
  std::int32_t _id = 0;
  std::string _goodID;
  const config::PayStore* _payStoreCfg = nullptr;
  std::vector<item::ItemWrapInfo> _items1, _items2;

  platform::GTextField* _title = nullptr;
  platform::GTextField* _num = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GObject* _backBtn = nullptr;
  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _state = nullptr;
  platform::Controller* _hasTime = nullptr;

 protected:
  // A purchase counter or the month cards changed this frame.
  static bool PayStateChanged();
  // `_payStoreCfg` = the row of `_goodID`; without it or without rows the dialog closes (false).
  bool FindShownGoods(bool hasRows);
  void ShowPrice();
  // The countdown of the pass record's expiry (`_hasTime` page 1); page 0 without a record.
  void ShowExpiry(const pbproto::BattlePassInfo* info);
  // The two previews: the rewards of the rows reached, raised by the levels the goods' pass
  // points add at once, and the rewards of every row.
  template <class Row, class Reached, class Items>
  void FillPreviews(const std::vector<const Row*>& rows, Reached reached, Items items) {
    std::int32_t limit = -1;
    bool any = false;
    for (const Row* row : rows) {
      if (row && reached(*row)) {
        limit = any ? std::max(limit, row->Index) : row->Index;
        any = true;
      }
    }
    if (!any) {
      platform::uitk::SelectPage(_state, 0);
    } else {
      const std::int32_t score = PassPointsOf(*_payStoreCfg);
      const std::int32_t added = PassLevelsPaidFor(rows, score, limit);
      limit += added;
      ShowAddedLevels(score, added);
    }
    std::vector<const Row*> now;
    for (const Row* row : rows) {
      if (row && row->Index <= limit) now.push_back(row);
    }
    _items1 = items(now);
    _items2 = items(rows);
    ShowPreviewCounts();
  }
  // Reports the "click" of the purchase, then pays `goodsId` and closes (nothing without goods).
  void Pay(const std::string& goodsId);

 private:
  void ShowAddedLevels(std::int32_t score, std::int32_t added);
  void ShowPreviewCounts();
};

}  // namespace commerce
