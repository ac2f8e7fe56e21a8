// The purchase of a pass's paid line: the price, the time left of a liveness pass, the levels the
// goods' pass points (item 28) add at once, and two reward previews: what the purchase gives at
// once and everything the pass can still give. The buy button starts the cash purchase of the
// goods shown and closes; the bought line arrives later as a pass push.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<commerce::BuyBPDialog>();
//   if (dialog) dialog->Assign(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassLiveness));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BattlePass.h"
#include "item/ItemWrapInfo.h"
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

class BuyBPDialog : public ui::UIDialog {
 public:
  // The pass-points item of the goods' rewards.
  static constexpr std::int32_t kPassPointItem = 28;

  std::string BindClassName() const override { return "BuyBPDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t type);
  // The GoodsID of the first PayStore row of the pass; empty when none.
  std::string GetGoodID() const;
  void Refresh();
  void SetTime();
  // How many levels after `index` `score` pays for; -1 for a negative score.
  std::int32_t GetCanLevelUp(std::int32_t score, std::int32_t index) const;
  // The unclaimed rewards of the rows, summed per item in first-seen order.
  std::vector<item::ItemWrapInfo> GetItemList(const std::vector<const config::BattlePass*>& infoList) const;
  // The free reward of the level is claimable or claimed.
  bool IsPassItem(const config::BattlePass& row) const;
  void OnClick();

  std::int32_t _type = 0;
  std::int32_t _id = 0;
  std::vector<std::int32_t> _ids;
  std::vector<const config::BattlePass*> _battlePasses;
  std::string _goodID;
  const config::PayStore* _payStoreCfg = nullptr;
  std::vector<item::ItemWrapInfo> _items1, _items2;

  platform::GTextField* _title = nullptr;
  platform::GTextField* _maxtitle = nullptr;
  platform::GTextField* _maxdesc = nullptr;
  platform::GTextField* _num = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GObject* _backBtn = nullptr;
  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _state = nullptr;
  platform::Controller* _hasTime = nullptr;
};

}  // namespace commerce
