/*
 * Merges each jewelry push into the list and derives the slot facts from it on demand.
 * OnJewelryNotify and OnReset mark the cached facts stale, and the next CurrentSlotFacts call
 * walks the list again, so the red-dot queries after one push share a single pass.
 */
#include "gear/jewelry/JewelryData.h"

#include <algorithm>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace gear {

void JewelryData::OnJewelryNotify(const pbproto::JewelryNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      InfoList, msg.infoList, msg.isInit,
      [](const pbproto::JewelryInfo& a, const pbproto::JewelryInfo& b) { return a.JewelryUid == b.JewelryUid; });
  // Removal runs after the merge, so a uid in both lists ends up gone; an unknown uid is skipped.
  for (const std::string& uid : msg.delList) {
    auto it =
        std::find_if(InfoList.begin(), InfoList.end(), [&](const pbproto::JewelryInfo& info) { return info.JewelryUid == uid; });
    if (it != InfoList.end()) InfoList.erase(it);
  }
  IsLuckey = msg.isSpecialRemake();
  // A merge can change a record while the list keeps its address and length, which
  // CurrentSlotFacts could not detect.
  factsValid_ = false;
  SetDirty();
}

const JewelryData::SlotFacts& JewelryData::CurrentSlotFacts() {
  if (factsValid_ && factsData_ == InfoList.data() && factsSize_ == InfoList.size()) return facts_;
  facts_ = SlotFacts{};
  for (const pbproto::JewelryInfo& info : InfoList) {
    if (info.HeroUid.empty()) {
      facts_.bestBag = facts_.anyBag ? std::max(facts_.bestBag, info.ItemID) : info.ItemID;
      facts_.anyBag = true;
    } else {
      // try_emplace keeps the first piece in list order, the same one GetInfo finds by hero and
      // slot.
      facts_.worn[info.HeroUid].try_emplace(info.Index, info.ItemID);
    }
  }
  factsValid_ = true;
  factsData_ = InfoList.data();
  factsSize_ = InfoList.size();
  return facts_;
}

void JewelryData::OnReset() {
  GameDataNode::OnReset();
  InfoList.clear();
  IsLuckey = false;
  factsValid_ = false;
}

}  // namespace gear

NET_PROTO_EVENTS(gear::JewelryData, &gear::JewelryData::OnJewelryNotify)
