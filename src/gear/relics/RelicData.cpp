/*
 * Holds relic records in a vector, with a map from relic id to position, and merges server pushes
 * into it. HandleEvent has to run Detect before it touches the records, because growth is found by
 * comparing the push with what is still held. Detect leaves its findings in the two public maps
 * and passes them to RelicHelper for the tips. The node is marked dirty last, once the records are
 * complete.
 */
#include "gear/relics/RelicData.h"

#include <vector>

#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "gear/relics/RelicHelper.h"
#include "net/ProtoEvent.h"

namespace gear {

namespace detail_RelicData {
const config::Relic* RelicRow(std::int32_t id) {
  const auto& table = config::RelicTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
}  // namespace detail_RelicData

// The pointer leads into infos_, so it must not be kept across a push: appending or replacing
// records can move or free them.
const pbproto::RelicInfo* RelicData::GetInfo(std::int32_t relicId) const {
  auto it = byId_.find(relicId);
  return it == byId_.end() ? nullptr : &infos_[it->second];
}

void RelicData::Detect(const pbproto::RelicNotify& msg) {
  using detail_RelicData::RelicRow;
  // Suits in first-seen order with their incoming records.
  std::vector<std::pair<std::int32_t, std::vector<const pbproto::RelicInfo*>>> suits;
  for (const pbproto::RelicInfo& r : msg.infoList) {
    const config::Relic* row = RelicRow(r.RelicID);
    if (!row) continue;
    const pbproto::RelicInfo* old = GetInfo(r.RelicID);
    // A relic not held yet counts as grown from nothing. Going from 2 to 3 is recorded, 3 to 3 is
    // not.
    if (r.Mul > 0 && (!old || old->Mul < r.Mul) &&
        row->AdditionMulCheckType != pbproto::RelicAdditionMulCheckType::RelicAdditionMulCheckNone) {
      MulUpRelic[r.RelicID] = r.Mul;
    }
    if (row->Suit < 1) continue;
    auto it = std::find_if(suits.begin(), suits.end(), [&](const auto& s) { return s.first == row->Suit; });
    if (it == suits.end()) {
      suits.push_back({row->Suit, {&r}});
    } else {
      it->second.push_back(&r);
    }
  }
  const auto& suitTable = config::RelicSuitTable::Instance();
  for (const auto& [suit, incoming] : suits) {
    const auto members = config::RelicTable::Instance().GetSuitInfo(suit);
    if (!members || members->empty() || !suitTable.IsLoaded()) continue;
    const auto& levels = suitTable.Get(suit);
    // Tells whether every member of the suit has at least this many stars. With after set, a
    // record in the push stands in for the held one; a member found in neither fails the suit.
    auto complete = [&](std::int32_t star, bool after) {
      for (const config::Relic* m : *members) {
        const pbproto::RelicInfo* record = GetInfo(m->ID);
        if (after) {
          for (const pbproto::RelicInfo* r : incoming) {
            if (r->RelicID == m->ID) {
              record = r;
              break;
            }
          }
        }
        if (!record || record->Star < star) return false;
      }
      return true;
    };
    // Walks from the last level down, so levels have to be stored in rising star order. With
    // thresholds 1, 3 and 5 and members going from 0 and 4 stars to 5 and 4, level 5 fails, level
    // 3 is new, and the walk stops there.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
      if (!*level) continue;
      const std::int32_t star = (*level)->Star;
      if (complete(star, true) && !complete(star, false)) {
        SuitUpRelic[suit] = star;
        break;
      }
    }
  }
  RelicHelper::ShowSuitTip(SuitUpRelic);
  RelicHelper::ShowRelicMulCompleteTip(MulUpRelic).Forget();
}

void RelicData::HandleEvent(const pbproto::RelicNotify& msg) {
  // Cleared for initial pushes too, so findings of an earlier push do not linger.
  MulUpRelic.clear();
  SuitUpRelic.clear();
  if (!msg.isInit) Detect(msg);
  if (msg.isInit) {
    infos_.clear();
    byId_.clear();
  }
  for (const pbproto::RelicInfo& r : msg.infoList) {
    auto it = byId_.find(r.RelicID);
    if (it != byId_.end()) {
      // Overwriting in place keeps both the order and the stored positions valid.
      infos_[it->second] = r;
    } else {
      byId_.emplace(r.RelicID, infos_.size());
      infos_.push_back(r);
    }
  }
  SetDirty();
}

void RelicData::OnReset() {
  GameDataNode::OnReset();
  infos_.clear();
  byId_.clear();
}

}  // namespace gear

NET_PROTO_EVENTS(gear::RelicData, &gear::RelicData::HandleEvent)
