// The daily offers: a row of cash goods sold once a day. DailyOfferData keeps the season whose
// offer set the player chose; DailyOfferHelper names the goods of the current set and whether
// a goods counts as bought. The first goods of the three sets stand for one another: buying
// one counts for all three.
//
//   for (const std::string& id : commerce::DailyOfferHelper::DailyOfferIds(agent)) ...
//   bool sold = commerce::DailyOfferHelper::HadBuy(agent, config::PayStoreTable::Instance().Get(id));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/dailyoffer.pb.h"
#include "net/messages/pay.pb.h"

namespace core {
class GameAgentBase;
}
namespace config {
class PayStore;
}

namespace commerce {

class DailyOfferData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnDailyOfferInfoNotify(const pbproto::DailyOfferInfoNotify& notify);
  // Before each game login: no season chosen, so an account whose login brings no choice never
  // sees the previous account's offer set. A silent relogin runs no reset.
  void OnReset() override;

  // Below 1: none chosen.
  std::int32_t SelectSeasonId = 0;
};

class DailyOfferHelper {
 public:
  // DailyOfferIds before the season DailyOfferBeginSeason; after it the new-season set when a
  // season was chosen, else the old-season set.
  static const std::vector<std::string>& DailyOfferIds(core::GameAgentBase& agent);
  // The goods' own count is above 0, or, for a linked first goods, any linked one's.
  static bool HadBuy(core::GameAgentBase& agent, const config::PayStore* info);
  // The own count when above 0; for a linked first goods the first linked count above 0.
  static std::int32_t BuyNum(core::GameAgentBase& agent, const config::PayStore* info);
  static const pbproto::PayInfo* FindPayInfo(const std::vector<pbproto::PayInfo>& list, std::string_view goodId);
  // Forgets the linked first goods, so that they are taken again from the parameters.
  static void ResetLinks();

 private:
  static const std::vector<std::string>& Links();
};

}  // namespace commerce
