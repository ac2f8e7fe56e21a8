/*
 * Connects the commerce data to the layers that ask for it through callbacks: the SDK layer, the
 * red dots, the tables, the shared cells, the item notices, the artifact contracts and the home
 * screen. InstallCommerce registers the module, the reward cells and a dialog, then fills the
 * slots. The lambdas keep no data pointers; they look up the node or the default agent at each
 * call, so they can be installed before either exists and answer with nullopt, false or zero until
 * then.
 */
#include "game/CommerceWiring.h"

#include <typeinfo>

#include "commerce/CommerceModule.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/TableServices.h"
#include "config/WechatAdToDY.h"
#include "config/WechatAdToDYTable.h"
#include "core/AliLogService.h"
#include "core/GameAgentBase.h"
#include "core/NodeIns.h"
#include "data/TableHelper.h"
#include "game/DialogRegistry.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/ui/RelicItem.h"
#include "hero/data/HomeHeroHelper.h"
#include "home/HomeServices.h"
#include "item/FragmentCells.h"
#include "item/ItemBubble.h"
#include "item/ItemCells.h"
#include "item/ItemShowData.h"
#include "item/PropsUseDialog.h"
#include "item/RedDotHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "player/PlayerData.h"
#include "sdk/SdkHooks.h"
#include "ui/UIDialogManager.h"
#include "widget/IdNumItemLists.h"
#include "widget/SharedCells.h"

namespace game {

namespace detail_CommerceWiring {

template <class Node>
Node* Find() {
  // Null while no such node exists, so callers test the result and do not store it.
  return core::NodeIns<Node>::node.Get();
}

// The game's facts as the SDK layer reads them: the player's record for the analytics' common
// properties, the recharge total, the advertised mini-game, the forever card, the rewarded-video
// unit of the other channel (WechatAdToDY) and the remote error log's debug lines and channel.
class CommerceSdkGame : public sdk::ISdkGame {
 public:
  std::optional<sdk::SdkPlayerFacts> Player() override {
    // Without a player record the answer is nullopt rather than facts full of zeros.
    const player::PlayerData* me = Find<player::PlayerData>();
    if (!me) return std::nullopt;
    return sdk::SdkPlayerFacts{me->info.createTime, me->info.ClanUid, me->info.force};
  }
  // The id is taken by value because the coroutine is suspended while the table loads, and a
  // reference to the caller's string could be gone by then.
  platform::Task<std::optional<std::string>> QuillomarAdFor(std::string adUnitId) override {
    co_await data::TableHelper::LoadTable<config::WechatAdToDYTable>();
    const config::WechatAdToDYTable& table = config::WechatAdToDYTable::Instance();
    // A table that is not loaded even after the wait and an id without a row both end in nullopt.
    const config::WechatAdToDY* row = table.IsLoaded() ? table.Get(adUnitId) : nullptr;
    if (!row) co_return std::nullopt;
    co_return row->QuillomarAd;
  }
  void RemoteLogDebug(std::string_view text) override {
    // While there is no log service the text is dropped.
    if (auto log = core::AliLogService::GetInstance()) log->WriteDebug(text);
  }
  void SetRemoteLogChannel(std::string_view channel) override {
    if (auto log = core::AliLogService::GetInstance()) log->SetChannel(channel);
  }
  std::optional<std::int32_t> TotalPayCount() override {
    const commerce::TotalPayData* totals = Find<commerce::TotalPayData>();
    // Keeps "no data yet" (nullopt) apart from a recorded count of 0.
    return totals ? std::optional<std::int32_t>(totals->PayCount) : std::nullopt;
  }
  // The advertised mini-game ("minigame_id" of every event).
  int AdMiniGameId() override { return minigame::MiniGameHelper::MiniGameId(); }
  bool InActiveBuyForeverCard() override {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && commerce::MonthCardHelper::InActiveBuyForeverCard(*agent);
  }
};

// The item cell's kin, by the package items they are built for.
void RegisterRewardCells() {
  item::UnitPiece::Register("ui://Common/Unit_Piece");
  item::UnitRoleChip::Register("ui://ItemTip/Unit_RoleChip");
  // One class serves the same item in three packages; each address needs its own registration.
  for (const char* url : {"ui://Treasure/Unit_TreasureItem", "ui://ItemTip/Unit_TreasureItem", "ui://Common/Unit_TreasureItem"})
    gear::RelicItem::Register(url);
  item::ItemBubble::Register("ui://Common/Unit_Bubble");
  item::PropCombinationPopup::Register("ui://Common/PropCombinationPopup");
  item::ItemCells& cells = item::ItemCells::Get();
  // Cells made by kind go through this map, so its addresses must be among those registered above.
  cells.urls[item::ItemCellKind::Piece] = "ui://Common/Unit_Piece";
  cells.urls[item::ItemCellKind::TreasureItem] = "ui://Common/Unit_TreasureItem";
}

}  // namespace detail_CommerceWiring

// The SDK's game object is replaced only if its dynamic type is exactly ISdkGame: typeid on the
// reference sees the real class, so an object of a derived class installed earlier stays. The
// slots below are assigned without such a test and replace what they held.
void InstallCommerce() {
  using detail_CommerceWiring::Find;
  commerce::RegisterCommerceModule();
  detail_CommerceWiring::RegisterRewardCells();
  DialogRegistry::Add(ui::MakeDialogType<item::PropsUseDialog>("PropsUseDialog"));
  // Only over the neutral answers: a fuller implementation installed before stays.
  if (typeid(sdk::SdkHooks::Game()) == typeid(sdk::ISdkGame))
    sdk::SdkHooks::SetGame(std::make_shared<detail_CommerceWiring::CommerceSdkGame>());

  item::RedDotSources& dots = item::RedDotSources::Get();
  dots.payInfos = [](std::string_view goodsId) -> std::optional<std::int32_t> {
    const commerce::PayInfoData* pays = Find<commerce::PayInfoData>();
    // Missing pay data and a goods id without a record give the same nullopt; a record with Count
    // 2 gives 2.
    const pbproto::PayInfo* info = pays ? pays->Find(goodsId) : nullptr;
    return info ? std::optional<std::int32_t>(info->Count) : std::nullopt;
  };
  dots.totalPay = []() -> std::optional<item::TotalPayRecord> {
    const commerce::TotalPayData* totals = Find<commerce::TotalPayData>();
    if (!totals) return std::nullopt;
    // The record is filled by position, so the order of these values must follow the order of its
    // fields.
    return item::TotalPayRecord{totals->PayDay, totals->PayCount, totals->ExpireTime, totals->GetTotalPayCount()};
  };
  dots.totalPaySeason = []() -> std::optional<item::TotalPaySeasonRecord> {
    const commerce::TotalPaySeasonData* season = Find<commerce::TotalPaySeasonData>();
    if (!season) return std::nullopt;
    return item::TotalPaySeasonRecord{season->TotalPayCount, season->ExpireTime};
  };
  dots.seasonTotalAwardGet = [](std::int32_t id) {
    // Helpers that take an agent need this null test first; without an agent the answer is false.
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && commerce::PayHelper::SeasonTotalAwardGet(*agent, id);
  };

  config::TableServices::Get().totalRecharge = []() -> std::int64_t {
    const commerce::TotalPayData* totals = Find<commerce::TotalPayData>();
    // This slot returns a plain number, so missing totals count as 0 here, while the red dots'
    // totalPay slot reports them as nullopt.
    return totals ? totals->GetTotalPayCount() : 0;
  };

  // Reward previews of the shared cells: the pairs with their counts.
  widget::SharedCellServices::Get().showIdNumItems = [](platform::GList& list, const std::vector<std::int32_t>& pairs) {
    widget::IdNumItemList::Show(list, pairs, true);
  };

  // The reward road's notices: heroes owned before, relics not yet obtained.
  item::ItemShowServices& shows = item::ItemShowServices::Get();
  shows.heroEverOwned = [](std::int32_t heroId) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && hero::HomeHeroHelper::IsEverOwned(*agent, heroId);
  };
  shows.relicNotObtained = [](std::int32_t relicId) {
    const gear::RelicData* relics = Find<gear::RelicData>();
    const pbproto::RelicInfo* info = relics ? relics->GetInfo(relicId) : nullptr;
    // A relic counts as not obtained only if its record exists and has a negative Star: -1 gives
    // true, 0 gives false. Without relic data or a record the answer is false, so no notice rests
    // on missing data.
    return info && info->Star < 0;
  };

  // The contract slots are bought through the cash purchase (with its voucher offer).
  gear::ArtifactContractHelper::MakePay = [](core::GameAgentBase& agent, const std::string& goodsId, std::int32_t type,
                                             const std::string& notifyExt) {
    // The slot carries the pay type as a plain number, which is turned back into the enum here;
    // callers must pass the number of a PayType value.
    commerce::PayHelper::MakePay(agent, goodsId, static_cast<pbproto::PayType>(type), notifyExt);
  };

  home::HomeServices::Welfare& welfare = home::HomeServices::Get().welfare;
  // Both change slots only read the dirty flag and do not clear it, so asking twice does not lose
  // a change.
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
