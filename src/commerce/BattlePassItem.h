// One level of a battle pass and its rewards: the list item BattlePassItem (the free reward, one
// or two paid rewards, three progress markers, and the taps that claim every claimable level of a
// line), the reward cell BpUnitItem with its claim state and lock, and the progress markers
// BpProgress and SeasonRankBpProgress. Controls a resource lacks are skipped.
//
//   commerce::BattlePassItem::RegisterItems();          // the toolkit makes one per level item
//   item->Assign(row);                                  // or AssignSeason(row, seasonId) for the season pass
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/BattlePass.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace item {
class UnitItem;
}

namespace commerce {

class BpUnitItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BpUnitItem"; }
  void SetItem(const item::ItemWrapInfo& info);
  // The page is a BattlePassAward value.
  void ShowState(std::int32_t rewardState);
  void ShowLock(bool isLock);
  // The cell's own tap (the item tip).
  void SetEnableClick(bool enable);

  item::UnitItem* _item = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _lock = nullptr;
};

class BpProgress : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BpProgress"; }
  void ShowState(std::int32_t index);
  void ShowText(const std::string& content);

  platform::Controller* _state = nullptr;
  platform::GTextField* _text = nullptr;
};

class SeasonRankBpProgress : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SeasonRankBpProgress"; }
  void ShowText(const std::string& content);
  void ShowText2(const std::string& content);
  void ShowText3(const std::string& content);
  void ShowAllText(const std::string& content);
  // Ignored below 0 or past the controller's pages.
  void ShowState(std::int32_t index);
  void ShowState2(std::int32_t index);

  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _text2 = nullptr;
  platform::GTextField* _text3 = nullptr;
};

// The steps every pass row cell shares, whatever table its row comes from: the claim taps of the
// free and paid lines and the display of their rewards (an award is item id, count pairs).
//
//   commerce::BindPassRowClaims(_item1, _item2, _item3, freeCanGet, paidCanGet, [this] { ClickLeft(); },
//                               [this] { ClickRight(); });
//   commerce::ShowPassFreeReward(_item1.get(), _pass->Award1, freeState);
//   commerce::ShowPassPaidRewards(_item2.get(), _item3.get(), _pass->Award2, paidState, locked);
//
// A claimable line's cells claim on tap instead of showing their item tip.
void BindPassRowClaims(const std::shared_ptr<BpUnitItem>& freeCell, const std::shared_ptr<BpUnitItem>& paidCell,
                       const std::shared_ptr<BpUnitItem>& paidCell2, bool freeClaimable, bool paidClaimable,
                       std::function<void()> onLeft, std::function<void()> onRight);
// The free reward (the first pair) in its state, never locked; nothing without a pair.
void ShowPassFreeReward(BpUnitItem* cell, const std::vector<std::int32_t>& award, std::int32_t state);
// The paid rewards: the first pair in `cell`, the second in `cell2`, which hides without a second
// pair; nothing without a first pair.
void ShowPassPaidRewards(BpUnitItem* cell, BpUnitItem* cell2, const std::vector<std::int32_t>& award, std::int32_t state,
                         bool locked);

class BattlePassItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrls[] = {"ui://Shop/Unit_BP_List", "ui://Arena/Unit_ArenaPass_List"};
  // The toolkit makes a BattlePassItem for every item of the two resources.
  static void RegisterItems();

  void ConstructFromResource() override { Bind(); }
  const char* TypeName() const override { return "BattlePassItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BattlePassItem"; }
  // Binds the fields to the children (the toolkit does it after building the resource).
  void Bind();

  void Assign(const config::BattlePass& pass);
  void AssignSeason(const config::BattlePass& pass, std::int32_t seasonId);
  void Init();
  void Show();
  // Claim every claimable level of the free or the paid line.
  void ClickLeft();
  void ClickRight();

  platform::Controller* _state = nullptr;
  std::shared_ptr<BpUnitItem> _item1, _item2, _item3;
  std::shared_ptr<BpProgress> _pro1, _pro2, _pro3;
  std::shared_ptr<BpProgress> _pros[3];
  std::optional<config::BattlePass> _pass;
  std::int32_t _seasonId = 0;

 private:
  std::int32_t FreeState() const;
  std::int32_t PaidState() const;
  void Claim(std::int32_t line);
  void ShowItem();
  void ShowItem2();
  void ShowPro2();
  void ShowProList();
};

}  // namespace commerce
