/*
 * Decides which first-recharge offers and store red dots to show, from config tables and the
 * player's counters, purchases and cards. A goods id is first turned into a number, which with a
 * day number forms the key of a PlayerValueFirstSpec counter; the running test, the icon choice
 * and the day states all rest on those counters. The money shop half scans VIP gift counters, card
 * states and the goods of a store tab, and stops at the first match. Answers are worked out afresh
 * on each call, and claiming only sends a request, so a claimed day shows here once the counters
 * themselves change.
 */
#include "commerce/FirstBonusHelper.h"

#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/SystemUnlockID.h"
#include "config/VipTable.h"
#include "player/PlayerData.h"
#include "unlock/SystemUnlockHelper.h"

#include <exception>
#include <optional>
#include <set>

#include "config/PayStoreTable.h"
#include "config/SystemUnlockTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/BattleUi.h"
#include "data/params/Commerce.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/pay.pb.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerValueData.h"
#include "unlock/SystemUnlockData.h"

namespace commerce {

namespace detail_FirstBonusHelper {

// Each bad goods id is told once: the entries ask on every frame.
void LogOnce(const std::string& goodsId, const std::string& what) {
  // The set lives as long as the process and is keyed by id plus text, so one id can still be told
  // once for each different problem.
  static std::set<std::string> told;
  if (told.insert(goodsId + what).second) core::Log::Error("[FirstBonusHelper] goods " + goodsId + ": " + what);
}

// The whole string must be used up: "12a" stops after two of three characters and is refused. The
// upper limit keeps the counter key inside 32 bits: 214748 * 10000 is 2147480000, which leaves
// room for days up to 3647. An empty, non-numeric or too long string makes stoll throw and ends in
// the same log line.
std::optional<std::int32_t> GoodsNumber(const std::string& goodsId) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(goodsId, &used);
    if (used == goodsId.size() && v >= 0 && v <= 214748) return static_cast<std::int32_t>(v);
  } catch (const std::exception&) {
  }
  LogOnce(goodsId, "no small number, counted as no offer");
  return std::nullopt;
}

}  // namespace detail_FirstBonusHelper

bool FirstBonusHelper::HaveCurFirstBonus(core::GameAgentBase& agent, const std::string& goodsId) {
  const std::optional<std::int32_t> number = detail_FirstBonusHelper::GoodsNumber(goodsId);
  if (!number) return false;
  const config::PayStore* row = config::PayStoreTable::Instance().Get(goodsId);
  if (!row) {
    detail_FirstBonusHelper::LogOnce(goodsId, "no PayStore row, counted as no offer");
    return false;
  }
  // Param1 names the TimeGift group, whose rows are the days after the first. With goods 801 and
  // two rows, the marker read below is 8010000 + 2 + 1 = 8010003, the same counter as the claim of
  // day 3.
  const auto days = static_cast<std::int32_t>(config::TimeGiftTable::Instance().Get(row->Param1).size());
  const std::uint64_t done =
      agent.Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueFirstSpec, *number * 10000 + days + 1);
  // Just the low 32 bits are tested, as unsigned: 0 means the offer still runs, anything else that
  // it is finished.
  return static_cast<std::uint32_t>(done) < 1;
}

bool FirstBonusHelper::CanFirstBonus(core::GameAgentBase& agent, std::size_t index) {
  const auto& ids = config::ClientParameterTable::FirstBonusGoodsId;
  // The bounds test must stay on the left, since it keeps ids[index] from reading past the list.
  return index < ids.size() && HaveCurFirstBonus(agent, ids[index]);
}

bool FirstBonusHelper::FirstBonusIconShow(core::GameAgentBase& agent, std::size_t index) {
  const auto& ids = config::ClientParameterTable::FirstBonusGoodsId;
  if (index >= ids.size()) return false;
  // One running offer at a lower index hides this one: with 0 and 2 running, index 2 answers false
  // and index 0 true.
  for (std::size_t i = 0; i < index; ++i) {
    if (HaveCurFirstBonus(agent, ids[i])) return false;
  }
  return HaveCurFirstBonus(agent, ids[index]);
}

// An id that is no number gives 0, which GetCurDayAwardState reads as not claimed.
std::int32_t FirstBonusHelper::GetCurDayState(core::GameAgentBase& agent, const std::string& goodId, std::int32_t day) {
  const std::optional<std::int32_t> number = detail_FirstBonusHelper::GoodsNumber(goodId);
  if (!number) return 0;
  return agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueFirstSpec, *number * 10000 + day);
}

std::int32_t FirstBonusHelper::GetCurDayAwardState(core::GameAgentBase& agent, const std::string& goodId, std::int32_t Day) {
  // Day 1 stores a time rather than a flag, so once that is set the counter is above 0 and day 1
  // answers 2, as a claimed day does.
  if (agent.Get<PayInfoData>().GetCount(goodId) < 1 || GetCurDayState(agent, goodId, Day) > 0) return 2;
  const std::int32_t base = GetCurDayState(agent, goodId, 1);
  // The sum is done unsigned so that a wrap is defined behaviour. For day 2 it is base + 172800 -
  // 86400, one day after the base; for day 3, two days after.
  const auto opens =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(Day) * 86400u - 86400u);
  return net::ServerTimeHelper::unixTime() >= opens ? 1 : 0;
}

namespace detail_FirstBonusHelper {

// The bonus at the index is open by the days since the server opened.
bool OpenByServerDays(core::GameAgentBase& agent, std::size_t index) {
  // The names run parallel to FirstBonusGoodsId, so both lists must keep the same order. An index
  // without a name counts as closed, while a name without a table row counts as open.
  const auto& names = config::ClientParameterTable::FirstBonusGoodsSystemUnlockNames;
  if (index >= names.size()) return false;
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(names[index]);
  if (!row) {
    LogOnce(names[index], "no SystemUnlock row, counted as open");
    return true;
  }
  std::int64_t days = row->ServerOpenDays;
  const auto& overrides = agent.Get<unlock::SystemUnlockData>().SystemNameValue;
  // A value held for this row's name replaces the table's days altogether, even when it is 0 or
  // negative.
  if (auto it = overrides.find(row->Name); it != overrides.end()) days = it->second.Value;
  if (days == 0) return true;
  // Three days ask for 259200 seconds since the opening, and reaching that exactly is enough.
  const std::int64_t open = agent.Get<player::PlayerData>().serverOpenTime;
  // The days may be the server's value at the ends of its field: the span they make is held there.
  return core::ServerNumber::HeldDifference(net::ServerTimeHelper::unixTime(), open) >=
         core::ServerNumber::HeldProduct<std::int64_t>(days, 86400);
}

}  // namespace detail_FirstBonusHelper

// Index 0 is also the fallback, so a caller that must know whether offer 0 really runs has to ask
// HaveCurFirstBonus as well.
std::int32_t FirstBonusHelper::GetCurGoodIdIndex(core::GameAgentBase& agent) {
  const auto& ids = config::ClientParameterTable::FirstBonusGoodsId;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (detail_FirstBonusHelper::OpenByServerDays(agent, i) && HaveCurFirstBonus(agent, ids[i]))
      return static_cast<std::int32_t>(i);
  }
  return 0;
}

// Finished bonuses stay in the result, because completion is not looked at. Closed and malformed
// entries are left out, so a position here need not equal the index in FirstBonusGoodsId.
std::vector<std::int32_t> FirstBonusHelper::GetGoodIds(core::GameAgentBase& agent) {
  std::vector<std::int32_t> out;
  const auto& ids = config::ClientParameterTable::FirstBonusGoodsId;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (!detail_FirstBonusHelper::OpenByServerDays(agent, i)) continue;
    if (const std::optional<std::int32_t> number = detail_FirstBonusHelper::GoodsNumber(ids[i])) out.push_back(*number);
  }
  return out;
}

// The day is not checked here; GetCurDayAwardState tells whether it can be claimed.
void FirstBonusHelper::GetAwardReq(core::GameAgentBase& agent, const std::string& goodId, std::int32_t day) {
  pbproto::PayFirstSpecRequest req;
  req.goodsID = goodId;
  req.Day = day;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

bool MoneyShopHelper::HadVipReward(core::GameAgentBase& agent, std::int32_t vipLevel) {
  const auto& values = agent.Get<player::PlayerValueData>();
  // Level 0 has a gift too, so the scan starts there; a negative `vipLevel` checks nothing and
  // gives false.
  for (std::int32_t level = 0; level <= vipLevel; ++level) {
    if (values.GetIntValue(pbproto::PlayerValueType::PlayerValueVipGift, level) < 1) return true;
  }
  return false;
}

bool MoneyShopHelper::HadVipRewardRight(core::GameAgentBase& agent, std::int32_t vipLevel) {
  const auto& values = agent.Get<player::PlayerValueData>();
  const std::int32_t rows = config::VipTable::Instance().Count();
  const std::int32_t own = agent.Get<player::PlayerData>().info.vipLevel;
  // Both limits apply: from level 3 with own level 5 and five rows, levels 3 and 4 are checked. A
  // start above the player's own level gives false.
  for (std::int32_t level = vipLevel; level < rows && level <= own; ++level) {
    if (values.GetIntValue(pbproto::PlayerValueType::PlayerValueVipGift, level) < 1) return true;
  }
  return false;
}

namespace detail_FirstBonusHelper {

// The goods' card is active and, with `unclaimed`, today's reward not yet taken.
bool CardWaits(core::GameAgentBase& agent, const std::string& goodsId, bool unclaimed) {
  // For card goods Param1 is the card's key, where for first-bonus goods it names a TimeGift
  // group.
  const config::PayStore* row = config::PayStoreTable::Instance().Get(goodsId);
  if (!row || !MonthCardHelper::InActive(agent, row->Param1)) return false;
  return !unclaimed || !MonthCardHelper::IsGet(agent, row->Param1);
}

bool AnyCardWaits(core::GameAgentBase& agent, const std::vector<std::string>& goods, bool unclaimed) {
  for (const std::string& id : goods) {
    if (CardWaits(agent, id, unclaimed)) return true;
  }
  return false;
}

}  // namespace detail_FirstBonusHelper

bool MoneyShopHelper::HadRewardMonthCard(core::GameAgentBase& agent) {
  const std::string& freeCard = config::ClientParameterTable::MonthCardFree;
  // The row is looked up first, or a free card absent from PayStore would have a count of 0 and
  // keep the red dot lit.
  if (config::PayStoreTable::Instance().Get(freeCard) && agent.Get<PayInfoData>().GetCount(freeCard) < 1) return true;
  return detail_FirstBonusHelper::AnyCardWaits(agent, config::ClientParameterTable::MonthCardShow, true);
}

bool MoneyShopHelper::HadRewardMonthCard(core::GameAgentBase& agent, const std::string& CardGoodId) {
  return detail_FirstBonusHelper::CardWaits(agent, CardGoodId, true);
}

bool MoneyShopHelper::HadSeasonCardMonthCard(core::GameAgentBase& agent) {
  return detail_FirstBonusHelper::AnyCardWaits(agent, config::ClientParameterTable::SeasonCardShow, true);
}

bool MoneyShopHelper::HadSeasonCardMonthBuy(core::GameAgentBase& agent) {
  // Passing false leaves out the claim test, so the card still counts after today's reward is
  // taken.
  return detail_FirstBonusHelper::AnyCardWaits(agent, config::ClientParameterTable::SeasonCardShow, false);
}

bool MoneyShopHelper::HadFreeItem(core::GameAgentBase& agent, std::int32_t payShow) {
  // The battle pack tab shows no dot until SlgWorld is unlocked, whatever its goods would say.
  if (payShow == static_cast<std::int32_t>(pbproto::PayShowType::PayShowBattlePack) &&
      !unlock::SystemUnlockHelper::CheckUnlock(&agent, config::SystemUnlockID::SlgWorld, false))
    return false;
  const std::vector<std::string>* goods = config::PayStoreTable::Instance().GetGoodsByLab(payShow);
  if (!goods) return false;
  const auto& pays = agent.Get<PayInfoData>();
  for (const std::string& id : *goods) {
    const config::PayStore* row = config::PayStoreTable::Instance().Get(id);
    if (!row) continue;
    const std::int32_t count = pays.GetCount(id);
    const std::int32_t adCount = pays.GetADCount(id);
    // Goods with a price and no adverts can never light the dot.
    if (row->AdCount < 1 && row->Price > 0) continue;
    // The first purchase passes even with a LimitTimes of 0; with a limit of 3, counts 0 to 2 pass
    // and 3 does not. The return also ends the scan when the answer is false.
    if (row->AdCount <= 0) return count < 1 || count < row->LimitTimes;  // a free goods decides alone
    // Advert goods pass until they have both a purchase and an advert counted. After that just the
    // forever card keeps them open, up to AdMaxCount adverts.
    if (count < 1 || adCount < 1) return true;
    if (MonthCardHelper::InActiveBuyForeverCard(agent) && adCount < config::ClientParameterTable::AdMaxCount) return true;
  }
  return false;
}

}  // namespace commerce
