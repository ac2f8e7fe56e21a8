#include "commerce/FirstBonusHelper.h"

#include <exception>
#include <optional>
#include <set>

#include "config/ClientParameterTable.h"
#include "config/PayStoreTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerValueData.h"

namespace commerce {

namespace detail_FirstBonusHelper {

// Each bad goods id is told once: the entries ask on every frame.
void LogOnce(const std::string& goodsId, const std::string& what) {
  static std::set<std::string> told;
  if (told.insert(goodsId + what).second) core::Log::Error("[FirstBonusHelper] goods " + goodsId + ": " + what);
}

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
  const auto days = static_cast<std::int32_t>(config::TimeGiftTable::Instance().Get(row->Param1).size());
  const std::uint64_t done =
      agent.Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueFirstSpec, *number * 10000 + days + 1);
  return static_cast<std::uint32_t>(done) < 1;
}

bool FirstBonusHelper::CanFirstBonus(core::GameAgentBase& agent, std::size_t index) {
  const auto& ids = config::ClientParameterTable::FirstBonusGoodsId;
  return index < ids.size() && HaveCurFirstBonus(agent, ids[index]);
}

bool FirstBonusHelper::FirstBonusIconShow(core::GameAgentBase& agent, std::size_t index) {
  const auto& ids = config::ClientParameterTable::FirstBonusGoodsId;
  if (index >= ids.size()) return false;
  for (std::size_t i = 0; i < index; ++i) {
    if (HaveCurFirstBonus(agent, ids[i])) return false;
  }
  return HaveCurFirstBonus(agent, ids[index]);
}

bool MoneyShopHelper::HadVipReward(core::GameAgentBase& agent, std::int32_t vipLevel) {
  const auto& values = agent.Get<player::PlayerValueData>();
  for (std::int32_t level = 0; level <= vipLevel; ++level) {
    if (static_cast<std::uint32_t>(values.GetValue(pbproto::PlayerValueType::PlayerValueVipGift, level)) == 0) return true;
  }
  return false;
}

}  // namespace commerce
