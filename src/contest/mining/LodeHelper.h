// The mining contest's rules and requests: every MiningRequest the client sends, a pit's accrued
// output and output per minute, the line-ups still free for a pit, the daily play window, the red
// dots, the gift shop's purchase counts and the replay of a mining fight. Requests go once over
// the main connection and wait for nothing: the results arrive as pushes to LodeData.
//
//   contest::LodeHelper::CallMiningInfoSer(agent);                          // the main screen, on open
//   std::int64_t out = contest::LodeHelper::GetCount(*pit, 3, 1);           // display value only
//   if (contest::LodeHelper::GetPlanInfo(contest::LodeHelper::GetSeasonLodeGroup())) OfferOccupy();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/SystemGift.h"
#include "net/messages/combat.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/mining.pb.h"

namespace core {
class GameAgentBase;
}

namespace contest {

class LodeHelper {
 public:
  // Two mining line-ups before season 3, three from season 3 on.
  static const std::vector<pbproto::PlanDefine> ShowTeam1;
  static const std::vector<pbproto::PlanDefine> ShowTeam2;

  // Sends MiningRequest {reqType, Id, Slot, Index, PlanID}.
  static void CallSer(core::GameAgentBase& agent, pbproto::MiningReqType type, std::int32_t id, std::int32_t slotId,
                      std::int32_t index, std::int32_t planId);
  // Asks for the contest's state (no field but the kind).
  static void CallMiningInfoSer(core::GameAgentBase& agent);
  static void CallOccupySer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index,
                            std::int32_t planId);
  // Refused with the tip "LodeChallengeRequesting" while a fight request is pending; otherwise the
  // fight result closes the fight screen and, inside the play window, replays the fight.
  static void CallFightSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index,
                           std::int32_t planId);
  // Recalls the player's line-up from the pit and draws its output.
  static void CallDrawSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index);
  // Scouts the occupant's line-up.
  static void CallCheckSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index);
  // Renews the player's occupation of the pit with `items` renewal items.
  static void CallRenewSer(core::GameAgentBase& agent, std::int32_t id, std::int32_t slotId, std::int32_t index,
                           std::int32_t items);

  // The output a pit has accrued by the server clock; 0 for a free pit or a mine without a row in
  // the current season.
  static std::int64_t GetCount(const pbproto::MiningPlayerInfo& pit, std::int32_t id, std::int32_t slot);
  // The pit's output per minute with the buff and the clan bonus; 0 without a row.
  static std::int32_t ShowProduce(const pbproto::MiningPlayerInfo& pit, std::int32_t id, std::int32_t slot);
  // ShowProduce in the text "TextPerMinute".
  static std::string ShowProduceStr(const pbproto::MiningPlayerInfo& pit, std::int32_t id, std::int32_t slot);
  // The output per minute of the pit index by the mine's row; 0 past the row's list.
  static std::int32_t BaseProduce(std::int32_t id, std::int32_t index);

  // Purchases of the gift shop's item-priced gift (LodeData.giftData).
  static std::int32_t GetGiftBuyNum(std::int32_t giftId);
  // Cash purchases and advert claims of a goods item (PayInfoData).
  static std::int32_t GetStoreBuyNum(std::int32_t goodsId);
  static std::int32_t GetAdBuyNum(std::int32_t goodsId);
  // Buys an item-priced gift of the gift shop; the server checks price and limit.
  static void BuyGift(std::int32_t giftId);
  // Replays a mining fight; it ends in the mining result dialog.
  static void OpenCombat(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record);

  // A plan of the list is in none of the player's pits.
  static bool GetPlanInfo(const std::vector<pbproto::PlanDefine>& plans);
  static const std::vector<pbproto::PlanDefine>& GetSeasonLodeGroup();
  // The saved plan is missing, or one of its heroes is empty or not the player's.
  static bool PlanGroupNotConfig(pbproto::PlanDefine plan);

  // The last hour of today's play window: the open main screen's, 24 while it is not open.
  static std::int32_t EndHour();
  // MiningPlayTime[0] <= the server's hour <= EndHour(); closed without the parameter.
  static bool InPlayWindow();

  static bool FreeGroupRedDot();
  static bool NotConfigGroupRedDot();
  static bool RecordRedDot(core::GameAgentBase& agent, pbproto::CombatType type);
  // An advert gift of the rows can still be claimed (the permanent card adds one claim).
  static bool CheckRedDot(const std::vector<const config::SystemGift*>* gifts);
  // Every SystemGift row.
  static std::vector<const config::SystemGift*> AllGifts();

  // Open the pit screen of a mine slot and the fight screen of a pit inside the play window; the
  // tip "LodeCantFightDesc" outside it. Not awaited.
  static void ShowPit(std::int32_t id, std::int32_t slot);
  static void GoFight(std::int32_t id, std::int32_t slot, std::int32_t index);
};

}  // namespace contest
