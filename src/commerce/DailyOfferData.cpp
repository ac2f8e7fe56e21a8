/*
 * Stores the season id the server pushes and, from it and the player's current season, picks one
 * of three goods lists; it also works out how often a goods was bought. The purchase counts belong
 * to PayInfoData and are only read here. The macro at the end of the code names the push handler
 * for DailyOfferData. The linked goods sit in one static list shared by all agents of the process,
 * filled on first use and emptied by ResetLinks.
 */
#include "commerce/DailyOfferData.h"

#include <algorithm>

#include "commerce/PayInfoData.h"
#include "config/PayStore.h"
#include "config/rules/Commerce.h"
#include "core/GameAgentBase.h"
#include "data/params/ActivityEvents.h"
#include "data/params/Commerce.h"
#include "net/ProtoEvent.h"
#include "player/PlayerData.h"

namespace commerce {

namespace detail_DailyOfferData {

// Returns a mutable reference to a function-local static, so Links and ResetLinks work on the same
// vector.
std::vector<std::string>& LinkedFirst() {
  static std::vector<std::string> links;
  return links;
}

}  // namespace detail_DailyOfferData

void DailyOfferData::OnDailyOfferInfoNotify(const pbproto::DailyOfferInfoNotify& notify) {
  SelectSeasonId = notify.Id;
  SetDirty();
}

void DailyOfferData::OnReset() {
  GameDataNode::OnReset();
  SelectSeasonId = 0;
}

const std::vector<std::string>& DailyOfferHelper::DailyOfferIds(core::GameAgentBase& agent) {
  namespace ClientParameterTable = config::ClientParameterTable;
  // The begin season itself already uses the seasonal sets: with a begin of 3, season 2 gets
  // DailyOfferIds and season 3 does not, whatever was chosen.
  if (agent.Get<player::PlayerData>().info.seasonID < config::ParameterTable::DailyOfferBeginSeason)
    return ClientParameterTable::DailyOfferIds;
  return agent.Get<DailyOfferData>().SelectSeasonId >= 1 ? ClientParameterTable::DailyOfferSeasonNewIds
                                                         : ClientParameterTable::DailyOfferSeasonOldIds;
}

// Filled once, with element 0 of each set; an empty set adds nothing.
const std::vector<std::string>& DailyOfferHelper::Links() {
  std::vector<std::string>& links = detail_DailyOfferData::LinkedFirst();
  // Emptiness doubles as the "not filled yet" mark. Once filled, later changes to the parameters
  // stay unseen until ResetLinks runs.
  if (links.empty()) {
    namespace ClientParameterTable = config::ClientParameterTable;
    for (const auto* set : {&ClientParameterTable::DailyOfferIds, &ClientParameterTable::DailyOfferSeasonNewIds,
                            &ClientParameterTable::DailyOfferSeasonOldIds}) {
      if (!set->empty()) links.push_back(set->front());
    }
  }
  return links;
}

void DailyOfferHelper::ResetLinks() { detail_DailyOfferData::LinkedFirst().clear(); }

// Compares whole ids in a linear scan. The pointer leads into the caller's list, so it holds only
// while that list is neither changed nor destroyed.
const pbproto::PayInfo* DailyOfferHelper::FindPayInfo(const std::vector<pbproto::PayInfo>& list, std::string_view goodId) {
  auto it = std::find_if(list.begin(), list.end(), [goodId](const pbproto::PayInfo& p) { return p.GoodsID == goodId; });
  return it == list.end() ? nullptr : &*it;
}

bool DailyOfferHelper::HadBuy(core::GameAgentBase& agent, const config::PayStore* info) { return BuyNum(agent, info) > 0; }

std::int32_t DailyOfferHelper::BuyNum(core::GameAgentBase& agent, const config::PayStore* info) {
  if (!info) return 0;
  const std::vector<pbproto::PayInfo>& pays = agent.Get<PayInfoData>().PayInfos;
  const pbproto::PayInfo* own = FindPayInfo(pays, info->GoodsID);
  // The goods' own purchases win over linked ones: own count 2 and linked count 1 give 2.
  if (own && own->Count > 0) return own->Count;
  const std::vector<std::string>& links = Links();
  if (std::find(links.begin(), links.end(), info->GoodsID) != links.end()) {
    // If only 701 was bought and 707 is asked for, 707 has no record but is a linked goods, so the
    // scan finds 701 and returns its count.
    for (const std::string& linked : links) {
      const pbproto::PayInfo* pay = FindPayInfo(pays, linked);
      if (pay && pay->Count > 0) return pay->Count;
    }
  }
  return own ? own->Count : 0;
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::DailyOfferData, &commerce::DailyOfferData::OnDailyOfferInfoNotify)
