/*
 * Fills the pass panel from two sources: the level rows of BattlePassTable and the player's own
 * record in BattlePassData. Assign turns a pass kind into an id and calls Show, which runs the
 * Refresh steps; Update calls Show again when the pass data is dirty. The steps share just _id and
 * _type and look up rows and record afresh, so none depends on the result of another. The buy
 * button leads to BuyBPDialog for the same kind.
 */
#include "commerce/BPCommonComp.h"

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBPDialog.h"
#include "config/BattlePassTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/params/Commerce2.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_BPCommonComp {

// Looks the record up on each call, so no pointer is kept between redraws. The result is null
// without an agent, and the Refresh steps each handle null.
const pbproto::BattlePassInfo* Record(std::int32_t id) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<BattlePassData>().GetInfo(id) : nullptr;
}

}  // namespace detail_BPCommonComp

namespace bpc = detail_BPCommonComp;

void BPCommonComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_curLevel", _curLevel);
  f.Control("_nextLevel", _nextLevel);
  f.Control("_levelNum", _levelNum);
  f.Control("_progressNum", _progressNum);
  f.Control("_proBar", _proBar);
  f.Controller("_isMax", _isMax);
  f.Controller("_state", _state);
  f.Control("_list", _list);
  f.Wrap("_buyBtn", _buyBtn);
}

void BPCommonComp::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<BattlePassItem*>(item);
      // A level a reload took away since the list was counted leaves its line as it is.
      const std::vector<const config::BattlePass*> passes = Passes();
      const auto at = static_cast<std::size_t>(index);
      if (row && index >= 0 && at < passes.size() && passes[at]) row->Assign(*passes[at]);
    });
  }
  // The button is a wrapper object, so the click handler goes on the control inside it.
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
}

void BPCommonComp::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The dirty mark is read here but not cleared, so each Update that finds it set redraws the
  // whole panel.
  if (agent && agent->Get<BattlePassData>().IsDirty()) Show();
}

void BPCommonComp::Assign(std::int32_t type) {
  _type = type;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const std::vector<std::int32_t> ids = BattlePassHelper::GetListByType(*agent, type);
  if (ids.empty()) return;
  _id = ids.front();
  Show();
}

std::vector<const config::BattlePass*> BPCommonComp::Passes() const {
  const config::BattlePassTable& table = config::BattlePassTable::Instance();
  // An id of 0 means that no pass has been assigned yet.
  if (_id == 0 || !table.IsLoaded()) return {};
  return table.Get(_id);
}

void BPCommonComp::Show() {
  RefreshList();
  RefreshLevelText();
  RefreshBar();
  RefreshMaxState();
  RefreshBuyBtnText();
  RefreshState();
  RefreshLevelNum();
}

void BPCommonComp::RefreshList() {
  if (!_list) return;
  const std::vector<const config::BattlePass*> passes = Passes();
  if (passes.empty()) {
    _list->SetNumItems(0);
    return;
  }
  // The line count is set before the scroll below, so that the target line exists.
  _list->SetNumItems(static_cast<int>(passes.size()));
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  int first = 0;
  for (std::size_t i = 0; agent && i < passes.size(); ++i) {
    const config::BattlePass* row = passes[i];
    if (!row) continue;
    if (BattlePassHelper::GetRewardState(*agent, row->ID, row->Index, row->Value, false, _type) == 1 ||
        BattlePassHelper::GetRewardState(*agent, row->ID, row->Index, row->Value, true, _type) == 1) {
      first = static_cast<int>(i);
      break;
    }
  }
  _list->ScrollToView(first);
}

void BPCommonComp::RefreshLevelText() {
  const pbproto::BattlePassInfo* info = bpc::Record(_id);
  // A player without a record counts as level 0, so the texts show 0 and 1.
  const std::int32_t level = info ? info->Index : 0;
  if (_curLevel) _curLevel->SetText(std::to_string(level));
  if (_nextLevel) _nextLevel->SetText(std::to_string(level + 1));
}

void BPCommonComp::RefreshBar() {
  const pbproto::BattlePassInfo* info = bpc::Record(_id);
  if (!info) return;
  std::int32_t max = 0;
  // The bar's target is the Value of the first row above the player's level, which relies on rows
  // in rising Index order. With values 100, 200 and 300 for levels 1 to 3, a record at level 1
  // with 150 shows "150/200".
  for (const config::BattlePass* row : Passes()) {
    if (row && row->Index > info->Index) {
      max = row->Value;
      break;
    }
  }
  if (_progressNum) _progressNum->SetText(std::to_string(info->Value) + "/" + std::to_string(max));
  if (_proBar) {
    _proBar->SetMax(max);
    _proBar->SetValue(info->Value);
  }
}

void BPCommonComp::RefreshMaxState() {
  const pbproto::BattlePassInfo* info = bpc::Record(_id);
  const std::vector<const config::BattlePass*> passes = Passes();
  // The last row is taken as the top level, so this too needs the rows in rising order. Without a
  // record or rows the answer is false.
  const bool top = info && !passes.empty() && passes.back() && info->Index >= passes.back()->Index;
  platform::uitk::SelectPage(_isMax, top ? 1 : 0);
}

void BPCommonComp::RefreshBuyBtnText() {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  if (!table.IsLoaded() || !_buyBtn) return;
  const config::PayStore* goods = nullptr;
  // The scan does not stop at a match, so the last matching store row gives the price.
  for (const config::PayStore& row : table.RawData()) {
    if (row.StoreType == pbproto::PayStoreType::PayStoreBattlePass && row.Param1 == _id) goods = &row;
  }
  if (goods) _buyBtn->Show(goods->Price);
}

void BPCommonComp::RefreshState() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  platform::uitk::SelectPage(_state, agent && BattlePassHelper::HadBuy(*agent, _id) ? 1 : 0);
}

void BPCommonComp::RefreshLevelNum() {
  const pbproto::BattlePassInfo* info = bpc::Record(_id);
  std::int32_t left = 0;
  const std::vector<const config::BattlePass*> passes = Passes();
  // If the last level is 50, a player at 45 has 5 levels left, and with BpBuyLevelUp at 10 the
  // text says 5. At level 20 there are 30 left, and the cap brings that down to 10. Without a
  // record it stays 0.
  if (info && !passes.empty() && passes.back()) left = passes.back()->Index - info->Index;
  left = std::min(left, static_cast<std::int32_t>(config::ClientParameterTable::BpBuyLevelUp));
  if (_levelNum) _levelNum->SetText(player::UITextHelper::GetStr("BpBuyAwardLevel", left));
}

void BPCommonComp::ClickBuy() {
  const std::int32_t type = _type;
  // The kind is passed as a parameter and not captured: a coroutine copies its parameters into its
  // own frame, while captures would stay in this temporary lambda, which is gone once the
  // coroutine suspends. The panel itself is not used after the wait, so it need not outlive the
  // opening.
  [](std::int32_t kind) -> platform::Task<> {
    platform::Task<std::shared_ptr<BuyBPDialog>> opening = ui::UIHelper::OpenDialog<BuyBPDialog>();
    std::shared_ptr<BuyBPDialog> dialog = co_await opening;
    if (dialog) dialog->Assign(kind);
  }(type)
                               .Forget();
}

}  // namespace commerce
