/*
 * Works out the trade road's numbers and sends its requests, keeping no voyage of its own: the
 * voyage comes from TradeData and the tables from the season row of ActSeasonID, both looked up
 * again in each call. The five request functions differ only in the kind and the optional amount
 * they hand to one shared sender. Prices build on GetRate and the conversion, and both price
 * functions go through single precision so that they round alike. Without a season row the numbers
 * fall back to built-in values and the table lookups return null.
 */
#include "companion/trade/TradeHelper.h"

#include <cmath>
#include <limits>

#include "companion/CompanionServices.h"
#include "companion/trade/TradeData.h"
#include "config/ActivityDiamondShipCarryTable.h"
#include "config/ActivityDiamondShipMapPredictTable.h"
#include "config/ActivityDiamondShipMapTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/activity_params/Trade.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/diamond.pb.h"

namespace companion {

namespace detail_TradeHelper {

// Used when the season row or its parameter table is missing, so prices and limits still have a
// value.
constexpr std::int32_t kDefaultConvert = 10;
constexpr std::int32_t kDefaultMaxCarry = 1000;

const config::ActivityParameterTable* Parameters() {
  const config::ActivitySeason* season = TradeHelper::ActSeasonTable();
  return season ? season->ActivityParameterTable() : nullptr;
}

// A null value leaves the request's value field unset, which is not the same as sending 0. The
// stored voyage must exist, because its activity and turn go into the request.
bool SendShipRequest(core::GameAgentBase& agent, pbproto::DiamondShipReqType type, const std::int32_t* value) {
  const pbproto::DiamondShipInfo* info = agent.Get<TradeData>().Info();
  if (info == nullptr) {
    core::Log::Error("[TradeHelper] no voyage is known yet: the trade request is not sent");
    return false;
  }
  pbproto::DiamondShipRequest req;
  req.ReqType = type;
  if (value != nullptr) req.SetValue(*value);
  req.ActivityId = info->ActivityId;
  req.Turn = info->Turn;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
  return true;
}

}  // namespace detail_TradeHelper

// ActSeasonID can change while the game runs, so the row is looked up each time; a kept pointer
// could belong to an earlier season.
const config::ActivitySeason* TradeHelper::ActSeasonTable() { return config::ActivitySeasonTable::Instance().Get(ActSeasonID); }

std::int32_t TradeHelper::ConvertToDiamond() {
  const config::ActivityParameterTable* p = detail_TradeHelper::Parameters();
  return p ? p->Trade().DiamondShipCovertToDiamond : detail_TradeHelper::kDefaultConvert;
}

std::int32_t TradeHelper::MaxCarry(core::GameAgentBase& agent) {
  const std::int64_t owned = item::ItemHelper::GetMoneyNum(agent, GoodsMoneyId);
  const config::ActivityParameterTable* p = detail_TradeHelper::Parameters();
  // This is the answer when the carry table is missing or not loaded, and also when the goods
  // owned reach no row.
  std::int32_t carry = p ? p->Trade().DiamondShipMaxCarryGood : detail_TradeHelper::kDefaultMaxCarry;
  const config::ActivitySeason* season = ActSeasonTable();
  const config::ActivityDiamondShipCarryTable* rows = season ? season->ActivityDiamondShipCarryTable() : nullptr;
  if (rows == nullptr || !rows->IsLoaded()) return carry;
  for (const config::ActivityDiamondShipCarry& row : rows->RawData()) {
    // There is no early exit, because a later row must be able to replace an earlier match. With
    // the rows 0:100, 500:200 and 200:150, owning 600 ends at 150.
    if (owned >= row.Count) carry = row.MaxCarry;
  }
  return carry;
}

bool TradeHelper::RequestGo(core::GameAgentBase& agent, std::int32_t value) {
  // The address of the parameter is enough, as the sender copies the value into the request before
  // it returns.
  return detail_TradeHelper::SendShipRequest(agent, pbproto::DiamondShipReqType::DiamondShipReqInit, &value);
}

bool TradeHelper::RequestNext(core::GameAgentBase& agent) {
  return detail_TradeHelper::SendShipRequest(agent, pbproto::DiamondShipReqType::DiamondShipReqMove, nullptr);
}

bool TradeHelper::RequestSell(core::GameAgentBase& agent, std::int32_t value) {
  return detail_TradeHelper::SendShipRequest(agent, pbproto::DiamondShipReqType::DiamondShipReqReceive, &value);
}

bool TradeHelper::RquestAniPlay(core::GameAgentBase& agent) {
  return detail_TradeHelper::SendShipRequest(agent, pbproto::DiamondShipReqType::DiamondShipReqCheckView, nullptr);
}

bool TradeHelper::RequestGetItem(core::GameAgentBase& agent) {
  return detail_TradeHelper::SendShipRequest(agent, pbproto::DiamondShipReqType::DiamondShipReqReceivePayAward, nullptr);
}

const config::ActivityDiamondShipMapPredict* TradeHelper::GetDiamondShipMapPredict(std::int32_t mapID) {
  const config::ActivitySeason* season = ActSeasonTable();
  const auto* table = season ? season->ActivityDiamondShipMapPredictTable() : nullptr;
  return table ? table->Get(mapID) : nullptr;
}

const std::vector<const config::ActivityDiamondShipMap*>* TradeHelper::GetActivityDiamondShipMap(std::int32_t mapID) {
  const config::ActivitySeason* season = ActSeasonTable();
  const auto* table = season ? season->ActivityDiamondShipMapTable() : nullptr;
  // The pointer leads to the list the table hands out by reference, so the caller must neither
  // free it nor keep it past the table's unloading.
  return table ? &table->GetRecords(mapID) : nullptr;
}

float TradeHelper::GetRate(core::GameAgentBase& agent) {
  const pbproto::DiamondShipInfo* info = agent.Get<TradeData>().Info();
  float rate = 1.0f;
  if (info == nullptr) return rate;
  for (const pbproto::DiamondShipMapInfo& leg : info->mapInfo) {
    // multi counts ten-thousandths: 2000 gives 1.2 and -1000 gives 0.9, so both together give
    // 1.08. The comparison is on leg ids, so the order of the list does not matter, and an index
    // of 0 leaves out legs numbered from 1.
    if (leg.mapId <= info->curIndex && leg.view) rate *= 1.0f + static_cast<float>(leg.multi) / 10000.0f;
  }
  return rate;
}

bool TradeHelper::GetTaskRedDot() {
  // Only quests of type 1 are asked for, and one complete quest is enough to light the dot.
  for (const pbproto::QuestInfo& quest : CompanionServices::Get().SeasonQuests(1, ActSeasonID)) {
    if (quest.State == pbproto::QuestStateType::QuestStateComplete) return true;
  }
  return false;
}

std::int64_t TradeHelper::GetPrice(core::GameAgentBase& agent, std::int64_t amount) {
  // The rate, the conversion and the load are multiplied in single precision, as the rate is
  // kept: in double the product of a rate just under a whole number (0.9f x 10) floors one
  // diamond lower. The result is 64 bits wide, so a large load does not wrap.
  const float price = std::floor(GetRate(agent) * static_cast<float>(ConvertToDiamond()) * static_cast<float>(amount));
  // Held at the int64's ends past them (a rate the server's legs made infinite, a huge load); no
  // price for a product that is not a number.
  if (std::isnan(price)) return 0;
  // The test for not-a-number has to come first: such a value fails the comparison with 0 and
  // would pick the maximum here.
  return core::ServerNumber::Or<std::int64_t>(
      price, price < 0 ? std::numeric_limits<std::int64_t>::lowest() : std::numeric_limits<std::int64_t>::max(), "trade price");
}

std::int64_t TradeHelper::GetOriginPrice(std::int64_t amount) {
  // The whole product passes through single precision, as the price does, so that the two
  // prices the screens set side by side round alike; 64 bits wide, held at the ends.
  const float price = static_cast<float>(core::ServerNumber::HeldProduct<std::int64_t>(amount, ConvertToDiamond()));
  // No floor is needed, as the product of two whole numbers is whole and stays so as a float.
  return core::ServerNumber::HeldForDisplay<std::int64_t>(price);
}

std::string TradeHelper::GetRateString(float rate) {
  // The rate is taken in percent, so 25 means 25% and 1.08 from GetRate would show as 1.08%. A
  // negative number brings its own minus sign; only the plus has to be added.
  const std::string number = core::CompositeFormat::Format("{0}", rate);
  if (rate >= 0) return "[color=#60fe36]+" + number + "%[/color]";
  return "[color=#ff0000]" + number + "%[/color]";
}

}  // namespace companion
