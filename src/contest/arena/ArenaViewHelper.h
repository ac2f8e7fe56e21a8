// What the arena's screens share: the ticket counter and cost, the free-challenge text, the
// challenge check every challenge button runs, the ticket purchase flow, the line-up question's
// "not again today" setting, the score formats and the arena pass type a player is shown.
//
//   contest::ArenaViewHelper::SetMoney(dialog->_moneyRes);
//   if (contest::ArenaViewHelper::CheckChallenge(arena, true, true, [] { Challenge(); })) Challenge();
//   contest::ArenaViewHelper::OnScoreValueRender(record.AttackPlayerInfo.value(), *row);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/combat.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Task.h"

namespace platform {
class GButton;
class GComponent;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResItem;
class UnitConsumeAsset;
}  // namespace widget

namespace contest {

class ArenaData;

class ArenaViewHelper {
 public:
  // Device settings, per user.
  static constexpr const char* kSkipKey = "ArenaChallengeSkip";
  static constexpr const char* kCheckPlanKey = "ArenaViewCheckPlan";
  static constexpr const char* kBuyConfirmKey = "ArenaCombatTksShowBuyComfirm";

  // ArenaCombatCost: the ticket item and the tickets one challenge costs (0 when missing).
  static std::int32_t TicketId();
  static std::int32_t TicketCost();
  static std::int64_t TicketsOwned();
  // ArenaCombatTksMaxNum raised by AdditionArenaTickMax: the counter's ceiling.
  static std::int64_t TicketCeiling();
  // ArenaConsumeMaxDaily raised by AdditionArenaTickMax: today's purchases allowed.
  static std::int32_t PurchaseMax();

  static void SetMoney(widget::MoneyResItem* moneyRes);
  static void SetChallengeCost(widget::UnitConsumeAsset* challengeCost);
  // "{0}/{1}": free challenges left over the free challenges per day.
  static void SetFreeTimes(platform::GTextField* txtFreeCount, const ArenaData& arenaData);
  // The ticket purchase flow; nothing awaits it.
  static void OnClickMoneyAdd();
  static platform::Task<> BuyTickets();
  static void OnClickSelectBtn(const platform::GButton& btn);
  // May a challenge start now. With tip, refusals are shown (lack of tickets starts the purchase
  // flow); with checkGroup, an incomplete line-up asks first and callback goes on after OK.
  static bool CheckChallenge(ArenaData& arenaData, bool tip, bool checkGroup, std::function<void()> callback);
  static bool GetSelect();
  static void SetSelect(bool isSelect);
  static std::string FormatScore(std::int64_t value);
  // "(-5)" for a loss, "(+0)" and "(+5)" otherwise.
  static std::string FormatScoreDelta(std::int64_t value);
  // The score texts "num" and "num2" of a record row or result plate.
  static void OnScoreValueRender(const pbproto::CombatRecordPlayerInfo& playerInfo, platform::GComponent& view);
  // BattlePassArenaTurnOne in the first turn of the first season, else BattlePassArena.
  static pbproto::BattlePassType PassType(const ArenaData& arenaData);
};

}  // namespace contest
