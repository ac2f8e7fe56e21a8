#include "worldmap/model/SlgCombatUtil.h"

#include "core/ServerNumber.h"
#include "net/messages/slgaoi.pb.h"
#include "platform/engine/Random.h"

namespace worldmap {

namespace detail_SlgCombatUtil {
// Reused by every call (main thread only).
std::vector<double>& WeightList() {
  static std::vector<double> list;
  return list;
}
std::vector<double>& RdmValueList() {
  static std::vector<double> list;
  return list;
}
}  // namespace detail_SlgCombatUtil

void SlgCombatUtil::CreateTurnList(std::vector<SlgCombatTurnDamageInfo>& list, const pbproto::SlgCombatTinyShowPlayerInfo& data,
                                   std::int32_t turnAmount, std::uint32_t createTime, double perTimeDt, bool isAtk) {
  list.clear();
  if (turnAmount < 1) return;
  // The engine's generator seeded with the fight's creation time: every client draws the same
  // factors. A state of its own, so that the shared one's sequence runs on undisturbed.
  platform::RandomState random(static_cast<std::int32_t>(createTime));
  auto& factors = detail_SlgCombatUtil::RdmValueList();
  auto& weights = detail_SlgCombatUtil::WeightList();
  factors.clear();
  weights.clear();
  double sum = 0;
  for (std::int32_t i = 0; i < turnAmount; ++i) {
    // Uniform in [0.85, 1.15] in single precision.
    const float factor = random.Range(0.85f, 1.15f);
    factors.push_back(factor);
    sum += factor;
  }
  for (double f : factors) weights.push_back(f / sum);
  const std::int64_t before = data.HpBefore, after = data.HpAfter;
  // Held at the int64 ends: the server's hit points may lie anywhere in their range.
  const std::int64_t total = core::ServerNumber::HeldDifference(before, after);
  const double offset = isAtk ? perTimeDt : 0.0;
  auto fraction = [before](double hp) { return before == 0 ? 0.0 : hp / static_cast<double>(before); };
  double running = 0;
  std::int64_t lastSum = 0;
  for (std::int32_t i = 1; i < turnAmount; ++i) {
    const double damage = weights[static_cast<std::size_t>(i - 1)] * static_cast<double>(total);
    running += damage;
    // A share that rounds past the int64 range (a loss near its end) reads as the whole loss.
    lastSum = core::ServerNumber::Or<std::int64_t>(running, total, "combat show damage so far");
    list.emplace_back(lastSum, core::ServerNumber::Or<std::int64_t>(damage, total, "combat show damage"),
                      fraction(static_cast<double>(before) - running), offset + 2 * perTimeDt * (i - 1), i);
  }
  list.emplace_back(total, turnAmount == 1 ? total : core::ServerNumber::HeldDifference(total, lastSum),
                    fraction(static_cast<double>(after)), offset + 2 * perTimeDt * (turnAmount - 1), turnAmount);
}

}  // namespace worldmap
