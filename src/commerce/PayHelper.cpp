/*
 * Turns a purchase tap into a PayStartRequest, or refuses it. MakePay and MakeDirectPay both go
 * through RunPay, which looks up the price row, may stop at the voucher offer, and sets PayNode's
 * goodsId before it sends; PayNode acts on the answer only while that mark is set. The offer's
 * buttons come back later, either straight to ReqPay or through MakeDirectPay. The recharge-total
 * claims share the main connection but touch no pending mark.
 */
#include "commerce/PayHelper.h"

#include <algorithm>

#include "commerce/PayNode.h"
#include "commerce/PayStoreRows.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/NodeIns.h"
#include "data/BinaryBundle.h"
#include "data/TableManager.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/enums.pb.h"
#include "net/messages/pay.pb.h"
#include "player/UITextHelper.h"
#include "sdk/SDKHelper.h"
#include "ui/UIHelper.h"

namespace commerce {

// The first lookup may start the table load without waiting for it, so the table can still be
// unloaded at the return. The answer is then null, the same as for an unknown id, and RunPay
// refuses; a later call finds the row once the load is done.
const config::PayStore* PayStoreRows::Find(const std::string& goodsId) {
  config::PayStoreTable& table = config::PayStoreTable::Instance();
  if (!table.IsLoaded() && data::BinaryBundle::Default().IsBinLoaded()) {
    data::TableManager::Instance().LoadTable<config::PayStoreTable>().Forget();
  }
  return table.IsLoaded() ? table.Get(goodsId) : nullptr;
}

namespace detail_PayHelper {

enum class Offer { Voucher, None };

bool RunPay(core::GameAgentBase& agent, const std::string& goodsId, pbproto::PayType type, const std::string& noifyext,
            Offer offer) {
  const std::string line = "[MakePay]1 " + goodsId;
  core::Log::Info(line);
  if (goodsId.empty()) return false;
  PayNode& node = agent.Get<PayNode>();
  // The mark blocks free goods as well, because it is tested before the price is known.
  if (!node.goodsId.empty()) return false;
  const config::PayStore* row = PayStoreRows::Find(goodsId);
  if (!row) return false;
  if (offer == Offer::Voucher && PayHelper::EnoughMoneyReplaceItem(agent, row->GoodsID, row->Price, row->Name, noifyext)) {
    return false;
  }
  // A request made while the connection is down would be dropped unsent, and its pending mark would
  // then refuse every later priced purchase: the tap is refused (before the repeat-tap window
  // counts it), and a later one goes out.
  if (!agent.Get<net::NetClientNode>().mainConn.IsConnected()) {
    core::Log::Warn("[MakePay] not connected: " + goodsId + " is not started");
    return false;
  }
  // Last of the checks, because passing it starts the repeat-tap window: a refusal after it would
  // make the player's next tap fail too.
  if (!PayHelper::IsCanPay(goodsId)) return false;
  // Set before sending, so that the answer finds it. Goods priced below 1 leave it empty, and
  // PayNode then ignores their start notify instead of opening a platform payment.
  if (row->Price >= 1) node.goodsId = goodsId;
  PayHelper::ReqPay(agent, type, goodsId, noifyext);
  core::Log::Info(line);
  return true;
}

}  // namespace detail_PayHelper

bool PayHelper::MakePay(core::GameAgentBase& agent, const std::string& goodsId, pbproto::PayType type,
                        const std::string& noifyext) {
  return detail_PayHelper::RunPay(agent, goodsId, type, noifyext, detail_PayHelper::Offer::Voucher);
}

bool PayHelper::MakeDirectPay(core::GameAgentBase& agent, const std::string& goodsId, pbproto::PayType type,
                              const std::string& noifyext) {
  return detail_PayHelper::RunPay(agent, goodsId, type, noifyext, detail_PayHelper::Offer::None);
}

bool PayHelper::EnoughMoneyReplaceItem(core::GameAgentBase& agent, const std::string& payGoodId, std::int32_t num,
                                       const std::string& payName, const std::string& noifyext) {
  if (num <= 0) return false;
  // Whole units only: 150 gives 1 unit. With MoneyReplaceItem at 1, one voucher is then enough (1
  // * 1 < 1 is false) and zero vouchers are not.
  const std::int64_t units = num / 100;
  const std::int64_t vouchers = item::BuyHelper::GetMoneyNum(agent, kVoucherMoneyId);
  if (vouchers * config::ParameterTable::MoneyReplaceItem < units) return false;
  const item::ItemHelper::NeedItems cost{{kVoucherMoneyId, units}};
  const std::string content = player::UITextHelper::GetStr("BuyCommonTip", item::ItemHelper::CalCostItemRictText(cost), payName);
  const std::string title = player::UITextHelper::GetStr("BuyCommonTitle");
  // The buttons run later: they reach the agent that is current then, if any.
  auto onOk = [payGoodId, noifyext] {
    // ReqPay sets no mark, so PayNode passes over the answer to a voucher payment and no platform
    // payment opens.
    if (core::GameAgentBase* current = core::GameAgentBase::Default())
      ReqPay(*current, pbproto::PayType::PayVoucher, payGoodId, noifyext);
  };
  // Declining the vouchers goes on with the platform payment, checks and pending mark included,
  // so that the order the server answers reaches the payment screen.
  auto onCancel = [payGoodId, noifyext] {
    if (core::GameAgentBase* current = core::GameAgentBase::Default())
      MakeDirectPay(*current, payGoodId, pbproto::PayType::PayDefault, noifyext);
  };
  ui::UIHelper::ShowMsgDialog(title, content, std::move(onOk), std::move(onCancel), 0).Forget();
  return true;
}

// Not a pure query: passing CanPay records the goods and the time, so a second call for the same
// goods right after returns false. The channel refusal comes first and leaves that record alone.
bool PayHelper::IsCanPay(const std::string& goodId) {
  if (sdk::SDKHelper::IsAliIOSPay()) {
    const config::PayStore* row = PayStoreRows::Find(goodId);
    if (row && row->Price >= 1) {
      ui::UIHelper::ShowTipWithKey("AlipayIOSTip");
      return false;
    }
  }
  PayNode* node = core::NodeIns<PayNode>::node.Get();
  return node ? node->CanPay(goodId) : true;
}

void PayHelper::ReqPay(core::GameAgentBase& agent, pbproto::PayType type, const std::string& goodsId,
                       const std::string& noifyext) {
  pbproto::PayStartRequest req;
  req.goodsID = goodsId;
  req.payType = type;
  req.notifyExt = noifyext;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void PayHelper::ReqTotalPay(core::GameAgentBase& agent, pbproto::PayTotalType type, std::int32_t payId) {
  net::NetConnection& conn = agent.Get<net::NetClientNode>().mainConn;
  if (type == pbproto::PayTotalType::PayTotalSeason) {
    pbproto::ReceiveSeasonTotalPayRequest req;
    req.ID = payId;
    net::NetProtoBridge::Send(conn, req);
    return;
  }
  pbproto::TotalPayAwardRequest req;
  req.payTotalType = type;
  req.payID = payId;
  net::NetProtoBridge::Send(conn, req);
}

bool PayHelper::SeasonTotalAwardGet(core::GameAgentBase& agent, std::int32_t id) {
  const std::optional<std::vector<std::int32_t>>& list = agent.Get<TotalPaySeasonData>().PayList;
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

}  // namespace commerce
