// Month cards: privileges bought in the cash store (a PayStore goods whose Param1 names a
// MonthCard row). MonthCardData mirrors the card list the server pushes; MonthCardHelper
// answers whether a card is active or its daily reward claimed, claims the reward, tells
// whether the season card is on sale or over, and announces once, on the main screen, that
// a card the player held has expired.
//
//   if (commerce::MonthCardHelper::InActiveBuyForeverCard(agent)) grantAdvertFree();
//   commerce::MonthCardHelper::ReqMonthCard(agent, 2);     // claims today's reward of card 2
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/activity.pb.h"
#include "net/messages/monthcard.pb.h"

namespace core {
class GameAgentBase;
}

namespace commerce {

// The season framework's running loops, filled at start-up. Empty: no loop runs, so the
// season card is neither on sale nor running.
struct MonthCardServices {
  // ActivityTemplateData.ActivityLoopInfos; null when the list is missing.
  std::function<const std::vector<pbproto::ActivityLoopInfo>*()> activityLoops;

  static MonthCardServices& Get();
  static void Reset() { Get() = MonthCardServices{}; }
};

class MonthCardData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Merges the cards (isInit replaces the list), marks each active one seen, and marks the node;
  // MonthCardNoticePresenter then shows the expiry notice when the main screen is visible.
  void MonthCardNotify(const pbproto::MonthCardNotify& notify);

  std::vector<pbproto::MonthCardInfo> MonthCardInfos;
};

class MonthCardHelper {
 public:
  // A record of the card that does not lapse by time (ExpireDay not 0) or whose ExpireTime is
  // the server's second or later.
  static bool InActive(core::GameAgentBase& agent, std::int32_t id);
  // A record of the card with today's reward claimed.
  static bool IsGet(core::GameAgentBase& agent, std::int32_t monthCardId);
  // The record's ExpireTime; 0 without a record.
  static std::int32_t GetMonthTime(core::GameAgentBase& agent, std::int32_t monthCardId);
  static bool InActiveBuyMonthCard(core::GameAgentBase& agent);
  static bool InActiveBuyTowerMonthCard(core::GameAgentBase& agent);
  static bool InActiveBuyForeverCard(core::GameAgentBase& agent);
  // The card of the MonthBattleCardGoodId goods; false without that goods row.
  static bool InActiveBattleCard(core::GameAgentBase& agent);
  static bool InActiveTemplePrivilegeCard(core::GameAgentBase& agent);
  // The season card's loop runs and the card is on sale, or the player holds an active one.
  static bool SeasonCardUnlock(core::GameAgentBase& agent);
  // No season-card loop runs, or its reward period is over.
  static bool IsEnd();
  static bool IsEnd(std::int32_t /*monthCardId*/) { return IsEnd(); }
  // Sends MonthCardRequest claiming today's reward of the cards; not waiting for an answer.
  static void ReqMonthCard(core::GameAgentBase& agent, const std::vector<std::int32_t>& monthCardId);
  static void ReqMonthCard(core::GameAgentBase& agent, std::int32_t monthCardId);
  // Marks the card seen active on this device ("MonthCardNameActive{id}" = 1).
  static void SetActiveNotify(std::int32_t cardId);
  // The names of the listed cards seen active before and expired now, joined by ","; their
  // marks are reset. needBuyId: the last such card (0 for none).
  static std::string GetCardStr(core::GameAgentBase& agent, const std::vector<std::int32_t>& cards, std::int32_t& needBuyId);
  // The expiry notice: housekeeper cards first (OK opens the housekeeper dialog), else the
  // other announced cards (OK jumps to the card page).
  static void CheckActiveOutTime(core::GameAgentBase& agent);
};

}  // namespace commerce
