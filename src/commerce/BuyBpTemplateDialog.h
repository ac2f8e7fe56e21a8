// The purchase of a paid line of an activity season's pass (rows of the season's
// ActivityBattlePass table, given by the opening page): the price, the time left, the levels the
// goods' pass points add at once, and the two reward previews. `Assign` sells the one paid line of
// a pass; `AssignMulti` sells one line of a pass with several paid lines, the opener naming the
// goods. The buy button pays the goods shown and closes; the bought line arrives as a pass push.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<commerce::BuyBpTemplateDialog>();
//   if (dialog) dialog->AssignMulti(type, activityId, unlockRow, rows, "bpa_mix", 3);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commerce/PassPurchaseDialog.h"
#include "config/ActivityBattlePass.h"
#include "item/ItemWrapInfo.h"

namespace config {
class ActivitySystemUnlock;
}  // namespace config

namespace commerce {

class BuyBpTemplateDialog : public PassPurchaseDialog {
 public:
  std::string BindClassName() const override { return "BuyBpTemplateDialog"; }
  void OnUpdate() override;

  void Assign(std::int32_t type, std::int32_t id, const config::ActivitySystemUnlock* unlockCfg,
              std::vector<const config::ActivityBattlePass*> battlePasses);
  void AssignMulti(std::int32_t type, std::int32_t id, const config::ActivitySystemUnlock* unlockCfg,
                   std::vector<const config::ActivityBattlePass*> battlePasses, std::string goodId, std::int32_t awardType);
  // The GoodsID of the first activity pass goods (store type 12) of `_id`; empty when none.
  std::string GetGoodID() const;
  void Refresh();
  void RefreshMulti();
  void SetTime();
  std::int32_t GetCanLevelUp(std::int32_t score, std::int32_t index) const;
  std::vector<item::ItemWrapInfo> GetItemList(const std::vector<const config::ActivityBattlePass*>& infoList) const;
  std::vector<item::ItemWrapInfo> GetMultiItemList(const std::vector<const config::ActivityBattlePass*>& infoList) const;
  bool IsPassItem(const config::ActivityBattlePass& row) const;
  bool IsMultiPassItem(const config::ActivityBattlePass& row, std::int32_t awardType) const;
  // A buy tap now pays the line of `_awardType` (OnClickMulti).
  void ResetBuyBtnClick();
  void OnClick() override;
  void OnClickMulti();

  std::vector<const config::ActivityBattlePass*> _battlePasses;
  const config::ActivitySystemUnlock* _unlockCfg = nullptr;
  std::int32_t _awardType = 0;
  bool _multi = false;

 private:
  // Refresh and RefreshMulti: the reached rows by `reached`, the previews by `items`.
  template <class Reached, class Items>
  void Fill(Reached reached, Items items);
};

}  // namespace commerce
