/*
 * Fills a purchase widget from the store row of one goods id. WaitReady loads the tables involved,
 * and OnUpdate calls Refresh whenever the pay or month card data is dirty. The id comes from a
 * function, so each refresh asks for it anew.
 */
#include "commerce/BattleVIPBuyDialog.h"

#include <utility>

#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"

namespace commerce {

// The parameter is read when the function runs, not at construction, so a later value is picked
// up.
BattleVIPBuyDialog::BattleVIPBuyDialog()
    : BattleVIPBuyDialog([] { return config::ClientParameterTable::MonthBattleCardGoodId; }) {}

BattleVIPBuyDialog::BattleVIPBuyDialog(std::function<std::string()> goodsId) : goodsId_(std::move(goodsId)) {}

void BattleVIPBuyDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_widget", _widget);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BattleVIPBuyDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MonthCardTable, config::MonthCardAdditionTable, config::PayStoreTable>();
  co_return true;
}

void BattleVIPBuyDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && (agent->Get<PayInfoData>().IsDirty() || agent->Get<MonthCardData>().IsDirty())) Refresh();
}

void BattleVIPBuyDialog::Refresh() {
  const std::string goodsId = goodsId_ ? goodsId_() : std::string();
  const config::PayStore* row = config::PayStoreTable::Instance().Get(goodsId);
  // An unknown goods id leaves the widget as it was.
  if (row && _widget) _widget->Assign(row->Param1, goodsId);
}

}  // namespace commerce
