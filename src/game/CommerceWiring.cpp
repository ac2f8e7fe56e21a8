#include "game/CommerceWiring.h"

#include "commerce/CommerceModule.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/TableServices.h"
#include "core/GameAgentBase.h"
#include "core/NodeIns.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/SharedCells.h"

namespace game {

namespace detail_CommerceWiring {

template <class Node>
Node* Find() {
  return core::NodeIns<Node>::node.Get();
}

}  // namespace detail_CommerceWiring

void InstallCommerce() {
  using detail_CommerceWiring::Find;
  commerce::RegisterCommerceModule();

  item::RedDotSources& dots = item::RedDotSources::Get();
  dots.payInfos = [](std::string_view goodsId) -> std::optional<std::int32_t> {
    const commerce::PayInfoData* pays = Find<commerce::PayInfoData>();
    const pbproto::PayInfo* info = pays ? pays->Find(goodsId) : nullptr;
    return info ? std::optional<std::int32_t>(info->Count) : std::nullopt;
  };
  dots.totalPay = []() -> std::optional<item::TotalPayRecord> {
    const commerce::TotalPayData* totals = Find<commerce::TotalPayData>();
    if (!totals) return std::nullopt;
    return item::TotalPayRecord{totals->PayDay, totals->PayCount, totals->ExpireTime};
  };
  dots.totalPaySeason = []() -> std::optional<item::TotalPaySeasonRecord> {
    const commerce::TotalPaySeasonData* season = Find<commerce::TotalPaySeasonData>();
    if (!season) return std::nullopt;
    return item::TotalPaySeasonRecord{season->TotalPayCount, season->ExpireTime};
  };
  dots.seasonTotalAwardGet = [](std::int32_t id) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && commerce::PayHelper::SeasonTotalAwardGet(*agent, id);
  };

  config::TableServices::Get().totalRecharge = []() -> std::int64_t {
    const commerce::TotalPayData* totals = Find<commerce::TotalPayData>();
    return totals ? totals->GetTotalPayCount() : 0;
  };

  // Reward previews of the shared cells: the pairs with their counts.
  widget::SharedCellServices::Get().showIdNumItems = [](platform::GList& list, const std::vector<std::int32_t>& pairs) {
    widget::IdNumItemList::Show(list, pairs, true);
  };

  home::HomeServices::Welfare& welfare = home::HomeServices::Get().welfare;
  welfare.payInfoChanged = [] {
    const commerce::PayInfoData* pays = Find<commerce::PayInfoData>();
    return pays && pays->IsDirty();
  };
  welfare.totalSeasonChanged = [] {
    const commerce::TotalPaySeasonData* season = Find<commerce::TotalPaySeasonData>();
    return season && season->IsDirty();
  };
}

}  // namespace game
