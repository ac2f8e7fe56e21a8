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

#include "commerce/PassPurchaseDialog.h"
#include "config/BattlePass.h"
#include "item/ItemWrapInfo.h"

namespace commerce {

class BuyBPDialog : public PassPurchaseDialog {
 public:
  std::string BindClassName() const override { return "BuyBPDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnUpdate() override;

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
  void OnClick() override;

  std::vector<std::int32_t> _ids;
  std::vector<const config::BattlePass*> _battlePasses;

  platform::GTextField* _maxtitle = nullptr;
  platform::GTextField* _maxdesc = nullptr;
};

}  // namespace commerce
