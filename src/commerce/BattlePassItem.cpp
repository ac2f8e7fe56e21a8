/*
 * Shows one pass row and claims its rewards. Assigning a row stores a copy, then Init wires the
 * taps and Show paints cells and markers. Both ask BattlePassHelper for the claim states through
 * FreeState and PaidState and keep no result, so after progress changes the row must be assigned
 * again, or Init and Show called. Bind has to come first, since it supplies the cells and markers.
 * A claimable cell's tap ends in Claim, which picks the request by pass type.
 */
#include "commerce/BattlePassItem.h"

#include "commerce/BattlePassHelper.h"
#include "commerce/SeasonData.h"
#include "core/GameAgentBase.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"

namespace commerce {

namespace detail_BattlePassItem {

// Picks what the middle marker shows: these kinds show the row's Index, the others its Value. A
// row with Index 2 and Value 200 reads "2" for a level kind and "200" otherwise.
bool IsLevelKind(pbproto::BattlePassType type) {
  using T = pbproto::BattlePassType;
  return type == T::BattlePassLiveness || type == T::BattlePassArena || type == T::BattlePassArenaTurnOne ||
         type == T::BattlePassSeason;
}

}  // namespace detail_BattlePassItem

namespace bpi = detail_BattlePassItem;

// ---- the shared pass row steps ----

void BindPassRowClaims(const std::shared_ptr<BpUnitItem>& freeCell, const std::shared_ptr<BpUnitItem>& paidCell,
                       const std::shared_ptr<BpUnitItem>& paidCell2, bool freeClaimable, bool paidClaimable,
                       std::function<void()> onLeft, std::function<void()> onRight) {
  const auto bind = [](const std::shared_ptr<BpUnitItem>& cell, bool claimable, const std::function<void()>& onTap) {
    if (!cell) return;
    if (cell->Content()) {
      // Rows can be assigned repeatedly, so old handlers go first; otherwise one tap would send a
      // claim for each past assignment.
      cell->Content()->OnClick().Clear();
      // The handler copies onTap because it runs long after this call has returned. The onTap test
      // keeps an empty function from being called, which would throw.
      if (claimable && onTap) cell->Content()->OnClick().Add([onTap](platform::EventContext&) { onTap(); });
    }
    // Exactly one of the two taps is meant to act: the claim when claimable, the item tip when
    // not.
    cell->SetEnableClick(!claimable);
  };
  bind(freeCell, freeClaimable, onLeft);
  bind(paidCell, paidClaimable, onRight);
  // Both paid cells share one handler, so tapping either claims the whole paid line.
  bind(paidCell2, paidClaimable, onRight);
}

void ShowPassFreeReward(BpUnitItem* cell, const std::vector<std::int32_t>& award, std::int32_t state) {
  if (!cell || award.size() < 2) return;
  cell->SetItem(item::ItemWrapInfo(award[0], award[1]));
  cell->ShowState(state);
  cell->ShowLock(false);
}

void ShowPassPaidRewards(BpUnitItem* cell, BpUnitItem* cell2, const std::vector<std::int32_t>& award, std::int32_t state,
                         bool locked) {
  if (award.size() < 2) return;
  if (cell) {
    cell->SetItem(item::ItemWrapInfo(award[0], award[1]));
    cell->ShowState(state);
    cell->ShowLock(locked);
  }
  if (!cell2) return;
  // Visibility is set both ways, so a cell hidden for an earlier row comes back. {1, 60, 2001, 7}
  // shows 7 of item 2001 here, while {1, 50} hides the cell.
  cell2->SetVisible(award.size() >= 4);
  if (award.size() >= 4) {
    cell2->SetItem(item::ItemWrapInfo(award[2], award[3]));
    cell2->ShowState(state);
    cell2->ShowLock(locked);
  }
}

// ---- BpUnitItem ----

void BpUnitItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item);
  f.Controller("_state", _state);
  f.Controller("_lock", _lock);
}

void BpUnitItem::SetItem(const item::ItemWrapInfo& info) {
  if (_item) _item->SetInfo(info);
}

// The value is used as the page index unchanged, so the controller's pages must stay in the order
// of the BattlePassAward values.
void BpUnitItem::ShowState(std::int32_t rewardState) { platform::uitk::SelectPage(_state, rewardState); }

void BpUnitItem::ShowLock(bool isLock) { platform::uitk::SelectPage(_lock, isLock ? 1 : 0); }

void BpUnitItem::SetEnableClick(bool enable) {
  if (_item) _item->SetClickDefault(enable);
}

// ---- BpProgress and SeasonRankBpProgress ----

void BpProgress::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_text", _text);
}

void BpProgress::ShowState(std::int32_t index) { platform::uitk::SelectPage(_state, index); }

void BpProgress::ShowText(const std::string& content) {
  if (_text) _text->SetText(content);
}

void SeasonRankBpProgress::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Control("_text", _text);
  f.Control("_text2", _text2);
  f.Control("_text3", _text3);
}

void SeasonRankBpProgress::ShowText(const std::string& content) {
  if (_text) _text->SetText(content);
}
void SeasonRankBpProgress::ShowText2(const std::string& content) {
  if (_text2) _text2->SetText(content);
}
void SeasonRankBpProgress::ShowText3(const std::string& content) {
  if (_text3) _text3->SetText(content);
}
void SeasonRankBpProgress::ShowAllText(const std::string& content) {
  ShowText(content);
  ShowText2(content);
  ShowText3(content);
}
void SeasonRankBpProgress::ShowState(std::int32_t index) { platform::uitk::SelectPage(_state, index); }
void SeasonRankBpProgress::ShowState2(std::int32_t index) { platform::uitk::SelectPage(_state2, index); }

// ---- BattlePassItem ----

void BattlePassItem::RegisterItems() {
  // Both resources build the same class, so a control that only one of them has is null in the
  // other; hence the null tests throughout.
  for (const char* url : kUrls) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BattlePassItem>(); });
  }
}

void BattlePassItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_item1", _item1);
  f.Wrap("_item2", _item2);
  f.Wrap("_item3", _item3);
  f.Wrap("_pro1", _pro1);
  f.Wrap("_pro2", _pro2);
  f.Wrap("_pro3", _pro3);
}

void BattlePassItem::Bind() { ui::UIControlBinding::BindFields(this, this); }

void BattlePassItem::Assign(const config::BattlePass& pass) {
  // The row keeps its own copy, so it doesn't depend on the caller's object staying alive.
  _pass = pass;
  Init();
  Show();
}

void BattlePassItem::AssignSeason(const config::BattlePass& pass, std::int32_t seasonId) {
  _pass = pass;
  // Only Claim reads the season id, and only for the season type.
  _seasonId = seasonId;
  Init();
  Show();
}

std::int32_t BattlePassItem::FreeState() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // With no agent or no assigned row the line counts as locked, so Init binds no claim to it.
  if (!agent || !_pass) return static_cast<std::int32_t>(BattlePassAward::Lock);
  return BattlePassHelper::GetRewardState(*agent, _pass->ID, _pass->Index, _pass->Value, false,
                                          static_cast<std::int32_t>(_pass->Type));
}

std::int32_t BattlePassItem::PaidState() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !_pass) return static_cast<std::int32_t>(BattlePassAward::Lock);
  return BattlePassHelper::GetRewardState(*agent, _pass->ID, _pass->Index, _pass->Value, true,
                                          static_cast<std::int32_t>(_pass->Type));
}

void BattlePassItem::Init() {
  // ShowProList walks this array, so Init must run before Show or no marker changes page.
  _pros[0] = _pro1;
  _pros[1] = _pro2;
  _pros[2] = _pro3;
  const bool freeClaimable = FreeState() == static_cast<std::int32_t>(BattlePassAward::CanGet);
  const bool paidClaimable = PaidState() == static_cast<std::int32_t>(BattlePassAward::CanGet);
  BindPassRowClaims(
      _item1, _item2, _item3, freeClaimable, paidClaimable, [this] { ClickLeft(); }, [this] { ClickRight(); });
}

void BattlePassItem::Show() {
  // This test also covers the four steps below, which read _pass unchecked.
  if (!_pass) return;
  ShowItem();
  ShowItem2();
  ShowPro2();
  ShowProList();
}

void BattlePassItem::ShowItem() {
  const std::vector<std::int32_t>& award = _pass->Award1;
  if (award.size() < 2) return;
  const std::int32_t state = FreeState();
  ShowPassFreeReward(_item1.get(), award, state);
  // The row's page 1 means locked, the reverse of the markers in ShowProList, where locked is page
  // 0.
  platform::uitk::SelectPage(_state, state == static_cast<std::int32_t>(BattlePassAward::Lock) ? 1 : 0);
}

void BattlePassItem::ShowItem2() {
  const std::vector<std::int32_t>& award = _pass->Award2;
  if (award.size() < 2) return;
  const std::int32_t state = PaidState();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The lock follows the purchase, not the progress: a reached level of an unbought pass still
  // shows it. No agent counts as locked.
  const bool locked = !agent || !BattlePassHelper::IsUnlockRight(*agent, _pass->ID);
  ShowPassPaidRewards(_item2.get(), _item3.get(), award, state, locked);
}

void BattlePassItem::ShowPro2() {
  if (_pro2) _pro2->ShowText(std::to_string(bpi::IsLevelKind(_pass->Type) ? _pass->Index : _pass->Value));
}

void BattlePassItem::ShowProList() {
  const std::int32_t page = FreeState() == static_cast<std::int32_t>(BattlePassAward::Lock) ? 0 : 1;
  for (const auto& pro : _pros) {
    if (pro) pro->ShowState(page);
  }
}

void BattlePassItem::ClickLeft() { Claim(1); }
void BattlePassItem::ClickRight() { Claim(2); }

// The line number, 1 for free and 2 for paid, doubles as the request type, so the two must keep
// matching values.
void BattlePassItem::Claim(std::int32_t line) {
  if (!_pass) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (_pass->Type != pbproto::BattlePassType::BattlePassSeason) {
    // The row's level isn't passed, only the pass, so a tap on level 2 can claim levels 1, 2 and 3
    // together.
    BattlePassHelper::ReqBattlePass(*agent, static_cast<pbproto::BattlePassReqType>(line), _pass->ID, _pass->Type);
  } else if (_seasonId > 0) {
    SeasonHelper::GetBPAward(*agent, line, _seasonId, static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassSeason));
  }
}

}  // namespace commerce
