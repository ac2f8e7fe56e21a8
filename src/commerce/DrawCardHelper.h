// The summoning rules: draw requests within a pool's limit, the free and advert draw states,
// the summoning red dots, draw cost checks (opening the purchase or source dialog when short)
// and the consumable purchase request. CurrentPool and PoolCount tell the reward display
// which pool and how many draws the latest request of a summoning screen was for.
//
//   commerce::DrawCardHelper::CurrentPool = pool;
//   commerce::DrawCardHelper::PoolCount = 10;
//   if (commerce::DrawCardHelper::IsEnoughBuy(agent, pool, 10, /*showTip=*/true))
//     commerce::DrawCardHelper::DrawCard(agent, pool, 10, pbproto::DrawUseType::DrawUseNormal);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "net/messages/enums.pb.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}
namespace ui {
class UIDialog;
}

namespace commerce {

class DrawCardHelper {
 public:
  // The "RacePointEnough" setting: above 0, race points no longer light the race red dot.
  static constexpr const char* RacePointEnoughKey = "RacePointEnough";

  // Pool and draw count of the latest draw a summoning screen sent; never reset.
  static inline std::int32_t CurrentPool = 0;
  static inline std::int32_t PoolCount = 0;

  // Sends DrawRequest when times plus the draws made stay within the pool's MaxNum;
  // otherwise the "DrawMaxDesc" tip (free and advert draws alike).
  static void DrawCard(core::GameAgentBase& agent, std::int32_t drawId, std::int32_t times, pbproto::DrawUseType drawUseType);
  // drawNum / TotalNum / adFree of the pool's record; 0 without one.
  static std::int32_t GetHadDrawNum(core::GameAgentBase& agent, std::int32_t drawPoolId);
  static std::int32_t GetTotalDrawNum(core::GameAgentBase& agent, std::int32_t drawPoolId);
  static std::int32_t GetAdNum(core::GameAgentBase& agent, std::int32_t drawPoolId);
  // With a record: the server time has reached nextFreeTime; without: the pool's FreeTimes > 0.
  static bool HadFreeNum(core::GameAgentBase& agent, std::int32_t drawPoolId);
  // Enough draw items (DrawMoney, or RaceDrawMoney for the race side) for a draw.
  static bool HasRedDot(core::GameAgentBase& agent, bool isRace);
  // The cost of drawCount draws can be paid (the product is 64-bit). When short and showTip:
  // the purchase dialog of Consume row 1 when that row sells the cost item, else its source.
  static bool IsEnoughBuy(core::GameAgentBase& agent, std::int32_t drawPoolId, std::int32_t drawCount, bool showTip);
  // The Consume row's id when it sells itemId (more than one Value entry, Value[0] the item), else 0.
  static std::int32_t IsEnoughConsume(std::int32_t itemId, std::int32_t itemNum, std::int32_t consumeId);
  // Opens BuyDialog and assigns it.
  static platform::Task<std::shared_ptr<ui::UIDialog>> OpenBuyDialog(std::int32_t id, std::int32_t num,
                                                                     std::function<void()> onOkAction, std::int32_t CurTimes,
                                                                     std::int32_t MaxTimes);
  // Sends ConsumeRequest { Id, Num } on the main connection.
  static void ConsumeReq(core::GameAgentBase& agent, std::int32_t id, std::int32_t num);
  // A point pool (DrawDefine) can be paid once more; every other pool: true.
  static bool CanDrawNextTime(core::GameAgentBase& agent, std::int32_t drawPoolId);
  // One advanced-wish funnel step per draw, 500 ms apart (the funnel reports nothing here).
  static platform::Task<> ReportAction(std::int32_t times);
};

}  // namespace commerce
