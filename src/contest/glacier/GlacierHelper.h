// The glacier expedition's requests and rule questions. Every action is one SelectCellRequest
// on the main connection, sent without waiting: the server answers with the glacier pushes
// (GlacierData). The questions read the node of the default game agent; without one they answer
// the neutral value (false, null, the count unchanged).
//
//   contest::GlacierHelper::RequestSelectCell(cell.index);          // opens the cell's event
//   contest::GlacierHelper::RequestSelectEvent(cell.index, 2);      // the third option
//   if (contest::GlacierHelper::HasMopUpNum()) OpenSweep();
#pragma once

#include <cstdint>
#include <memory>

#include "contest/glacier/GlacierData.h"
#include "net/messages/pay.pb.h"

namespace contest {

class GlacierHelper {
 public:
  // The node of the default agent, or null.
  static GlacierData* Data();

  // SelectCellRequest of the type, with param1 always set.
  static void RequestCell(pbproto::GlacierRequestType type, std::int32_t cellIndex, std::int32_t param1);
  static void RequestSelectCell(std::int32_t cellIndex);
  // Finishes the open event with the option at list position eventIndex (0 without a choice).
  static void RequestSelectEvent(std::int32_t cellIndex, std::int32_t eventIndex);
  static void RequestRefreshBuff(std::int32_t cellIndex);
  static void RequestGlacierData();
  static void RequestFarm();
  // The glacier battle (type 6) of the cell's GlacierEvent row (its Param1, 0 without a row) in
  // the current season.
  static void RequestStartBattle(const pbproto::GlacierCellInfo& cellInfo);

  // The seated glacier hero with the greatest Force (the earlier one on a tie); null for none.
  static std::shared_ptr<pbproto::HeroInfo> GetLeadingHero();
  // The running glacier pop-up gift with purchases left that closes first; null for none.
  static const pbproto::PopPayInfo* GetFirstPopGift();

  static bool IsMopUpState();
  static bool HasMopUpNum();
  static bool IsGlacierMaxFloor();
  static bool IsOpenGlacierCard();
  static bool IsCanBuyVIPCard();
  // The month card id of the glacier card (Param1 of the PayStore row MonthGlacierCardGoodId);
  // 0 without that row.
  static std::int32_t GlacierCardId();
  static bool CheckGlacierVIPCardActive();
  static bool CheckGlacierCardRedDot();
  // itemCount raised by the glacier card's MonthCardAddition row of the item, while the card is active.
  static std::int32_t GetGlacierAdditionCount(std::int32_t itemId, std::int32_t itemCount);
};

}  // namespace contest
