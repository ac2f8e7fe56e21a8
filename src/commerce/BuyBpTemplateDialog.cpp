/*
 * Sells a paid line of an activity pass whose rows the opener hands over. Assign and AssignMulti
 * store the pass, set _multi and draw; OnUpdate later reads _multi to choose the matching refresh.
 * Both refreshes run through Fill and differ only in which rows count as reached and which awards
 * are summed. Reward states come from the slots in BattlePassServices, with a fallback state when
 * a slot is not set.
 */
#include "commerce/BuyBpTemplateDialog.h"

#include <algorithm>
#include <utility>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BuyBPDialog.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ActivitySystemUnlock.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "sdk/TrackHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_BuyBpTemplateDialog {

// The line kinds of a multi-line activity pass.
constexpr std::int32_t kUnlock2 = 1;
// With this kind all three award columns are previewed. Kind 1 leaves out Award3, and any other
// value leaves out Award2.
constexpr std::int32_t kUnlockAll = 3;
// A reward state, not a line kind, although it shares the number 3. It is neither 1 nor 2, so
// without a slot no row counts as reached and no reward counts as claimed: the item sums then hold
// the awards of all rows passed in.
constexpr std::int32_t kNothingReached = 3;

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::int32_t RewardState(const config::ActivityBattlePass& row, bool isRight, std::int32_t type) {
  const auto& slot = BattlePassServices::Get().activityRewardState;
  return slot ? slot(row.ID, row.Index, row.Value, isRight, type) : kNothingReached;
}

// previewUnlock goes to the slot unchanged. The reached test passes true and the item sum passes
// false, so the two can get different states for the same row.
std::int32_t MultiRewardState(const config::ActivityBattlePass& row, std::int32_t awardType, std::int32_t type,
                              bool previewUnlock) {
  const auto& slot = BattlePassServices::Get().activityMultiRewardState;
  return slot ? slot(row.ID, row.Index, row.Value, awardType, type, previewUnlock) : kNothingReached;
}

// Keeps the order of the sums, one entry per item id.
std::vector<item::ItemWrapInfo> ToItems(const item::ItemHelper::NeedItems& sums) {
  std::vector<item::ItemWrapInfo> items;
  items.reserve(sums.size());
  for (const auto& [id, count] : sums) items.emplace_back(id, count);
  return items;
}

}  // namespace detail_BuyBpTemplateDialog

namespace bbt = detail_BuyBpTemplateDialog;

void BuyBpTemplateDialog::OnUpdate() {
  if (!PayStateChanged()) return;
  // A dialog opened on one line of a multi-line pass keeps previewing that line.
  if (_multi) {
    RefreshMulti();
  } else {
    Refresh();
  }
}

// Resets _awardType and _multi, so a dialog that last showed one line of a multi-line pass goes
// back to the single-line refresh. _id is set before GetGoodID, which searches by it.
void BuyBpTemplateDialog::Assign(std::int32_t type, std::int32_t id, const config::ActivitySystemUnlock* unlockCfg,
                                 std::vector<const config::ActivityBattlePass*> battlePasses) {
  _type = type;
  _id = id;
  _battlePasses = std::move(battlePasses);
  _unlockCfg = unlockCfg;
  _awardType = 0;
  _multi = false;
  _goodID = GetGoodID();
  Refresh();
}

// Takes the goods id from the opener, because GetGoodID gives one goods per pass and cannot tell
// its lines apart. _awardType must be stored before RefreshMulti, whose row test and item sum both
// read it.
void BuyBpTemplateDialog::AssignMulti(std::int32_t type, std::int32_t id, const config::ActivitySystemUnlock* unlockCfg,
                                      std::vector<const config::ActivityBattlePass*> battlePasses, std::string goodId,
                                      std::int32_t awardType) {
  _type = type;
  _id = id;
  _battlePasses = std::move(battlePasses);
  _unlockCfg = unlockCfg;
  _goodID = std::move(goodId);
  _awardType = awardType;
  _multi = true;
  ResetBuyBtnClick();
  RefreshMulti();
}

std::string BuyBpTemplateDialog::GetGoodID() const {
  return FirstPassGoods(static_cast<std::int32_t>(pbproto::PayStoreType::PayStoreBattlePassActivity), _id);
}

bool BuyBpTemplateDialog::IsPassItem(const config::ActivityBattlePass& row) const {
  const std::int32_t state = bbt::RewardState(row, false, _type);
  return state == 1 || state == 2;
}

// Counts states 1 and 2 as reached, asking with previewUnlock true.
bool BuyBpTemplateDialog::IsMultiPassItem(const config::ActivityBattlePass& row, std::int32_t awardType) const {
  const std::int32_t state = bbt::MultiRewardState(row, awardType, _type, true);
  return state == 1 || state == 2;
}

// Changes nothing on screen when no goods are found. Without an unlock row the title becomes empty
// instead of keeping an older text.
template <class Reached, class Items>
void BuyBpTemplateDialog::Fill(Reached reached, Items items) {
  if (!FindShownGoods(!_battlePasses.empty())) return;
  if (_title) _title->SetText(_unlockCfg ? _unlockCfg->BtnName : std::string());
  SetTime();
  ShowPrice();
  FillPreviews(_battlePasses, reached, items);
}

void BuyBpTemplateDialog::Refresh() {
  Fill([this](const config::ActivityBattlePass& row) { return IsPassItem(row); },
       [this](const std::vector<const config::ActivityBattlePass*>& rows) { return GetItemList(rows); });
}

void BuyBpTemplateDialog::RefreshMulti() {
  Fill([this](const config::ActivityBattlePass& row) { return IsMultiPassItem(row, _awardType); },
       [this](const std::vector<const config::ActivityBattlePass*>& rows) { return GetMultiItemList(rows); });
}

std::int32_t BuyBpTemplateDialog::GetCanLevelUp(std::int32_t score, std::int32_t index) const {
  return PassLevelsPaidFor(_battlePasses, score, index);
}

// Tests each line on its own: a row with state 1 on the free line and 2 on the paid line adds only
// Award1.
std::vector<item::ItemWrapInfo> BuyBpTemplateDialog::GetItemList(
    const std::vector<const config::ActivityBattlePass*>& infoList) const {
  item::ItemHelper::NeedItems sums;
  for (const config::ActivityBattlePass* row : infoList) {
    if (!row) continue;
    if (bbt::RewardState(*row, false, _type) != 2) item::ItemHelper::CombinAwards(&sums, row->Award1);
    if (bbt::RewardState(*row, true, _type) != 2) item::ItemHelper::CombinAwards(&sums, row->Award2);
  }
  return bbt::ToItems(sums);
}

// One state decides the whole row here, unlike GetItemList: state 2 drops all its awards. For a
// row not in state 2, _awardType 3 adds Award1, Award2 and Award3, type 1 adds Award1 and Award2,
// and any other type adds Award1 and Award3.
std::vector<item::ItemWrapInfo> BuyBpTemplateDialog::GetMultiItemList(
    const std::vector<const config::ActivityBattlePass*>& infoList) const {
  item::ItemHelper::NeedItems sums;
  for (const config::ActivityBattlePass* row : infoList) {
    if (!row || bbt::MultiRewardState(*row, _awardType, _type, false) == 2) continue;
    item::ItemHelper::CombinAwards(&sums, row->Award1);
    if (_awardType == bbt::kUnlockAll) {
      item::ItemHelper::CombinAwards(&sums, row->Award2);
      item::ItemHelper::CombinAwards(&sums, row->Award3);
    } else if (_awardType == bbt::kUnlock2) {
      item::ItemHelper::CombinAwards(&sums, row->Award2);
    } else {
      item::ItemHelper::CombinAwards(&sums, row->Award3);
    }
  }
  return bbt::ToItems(sums);
}

// Passes the record of the pass whatever its type, or null without an agent.
void BuyBpTemplateDialog::SetTime() {
  core::GameAgentBase* agent = bbt::Agent();
  ShowExpiry(agent ? BattlePassHelper::GetInfo(*agent, _id) : nullptr);
}

// Clears the button's handlers before adding its own, so one tap pays once even after several
// AssignMulti calls. Without the Clear each call would add another handler, and earlier ones would
// still run. Does nothing if the button or its content is not bound.
void BuyBpTemplateDialog::ResetBuyBtnClick() {
  if (!_buyBtn || !_buyBtn->Content()) return;
  _buyBtn->Content()->OnClick().Clear();
  _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnClickMulti(); });
}

void BuyBpTemplateDialog::OnClick() {
  // The goods paid are the goods shown (GetGoodID), so the price on the button is the price paid.
  Pay(_goodID);
}

void BuyBpTemplateDialog::OnClickMulti() {
  // The line's goods are those the opener named and the dialog shows (price and added levels).
  Pay(_goodID);
}

}  // namespace commerce
