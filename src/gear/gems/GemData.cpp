/*
 * Applies the gem pushes to the node's list and caches facts derived from it, which are dropped on
 * each list push, on reset, or when the list's storage address or size differs.
 */
#include "gear/gems/GemData.h"

#include <unordered_set>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/item.pb.h"

namespace gear {

void GemData::OnGemstoneNotify(const pbproto::GemstoneNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      infolist, msg.infoList, msg.isInit,
      [](const pbproto::GemstoneInfo& a, const pbproto::GemstoneInfo& b) { return a.StoneUid == b.StoneUid; });
  if (!msg.delList.empty()) {
    // Deletion follows the merge, so a uid in both lists ends up removed.
    const std::unordered_set<std::string> del(msg.delList.begin(), msg.delList.end());
    std::erase_if(infolist, [&](const pbproto::GemstoneInfo& info) { return del.contains(info.StoneUid); });
  }
  // Needed although CurrentFacts compares address and size: a merge that only rewrites records
  // changes neither.
  Forget();
  SetDirty();
}

GemData::Facts& GemData::CurrentFacts() {
  if (!factsValid_ || factsData_ != infolist.data() || factsSize_ != infolist.size()) {
    facts_ = Facts{};
    factsValid_ = true;
    factsData_ = infolist.data();
    factsSize_ = infolist.size();
  }
  return facts_;
}

void GemData::OnGradeUpNotify(const pbproto::GemstoneGradeUpNotify& msg) {
  if (onGradeUp) onGradeUp(msg.GemstoneUid, msg.isSuccess);
}

void GemData::OnItemShowNotify(const pbproto::ItemShowNotify& msg) {
  if (msg.showType != pbproto::ItemShowType::ItemShowGemstone) return;
  // Each show replaces the previous entries rather than adding to them.
  lastReturnItems.clear();
  for (const pbproto::ItemShowInfo& entry : msg.infoList) lastReturnItems.emplace_back(entry.ItemID, entry.Num);
  SetDirty(DirFlag::Return);
}

void GemData::OnReset() {
  GameDataNode::OnReset();
  infolist.clear();
  lastReturnItems.clear();
  Forget();
}

}  // namespace gear

NET_PROTO_EVENTS(gear::GemData, &gear::GemData::OnGemstoneNotify, &gear::GemData::OnGradeUpNotify,
                 &gear::GemData::OnItemShowNotify)
