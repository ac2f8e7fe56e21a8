#include "home/building/BuildingVIPBuyDialog.h"

#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/ClientParameterFields.h"
#include "data/TableHelper.h"

namespace home {

void BuildingVIPBuyDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_widget", _widget);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BuildingVIPBuyDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MonthCardTable, config::MonthCardAdditionTable, config::PayStoreTable>();
  co_return true;
}

void BuildingVIPBuyDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<commerce::MonthCardData>().IsDirty())) {
    Refresh();
  }
}

void BuildingVIPBuyDialog::Refresh() {
  const std::string goodsId = data::ClientParameterFields::MonthBuildingCardGoodId;
  const config::PayStore* row = config::PayStoreTable::Instance().Get(goodsId);
  if (row && _widget) _widget->Assign(row->Param1, goodsId);
}

}  // namespace home
