/*
 * Keeps two maps by help kind, filled from server pushes: the player's own figures and the open
 * requests. Each push handler marks the node dirty even when its message changed nothing, and
 * OnReset empties both maps.
 */
#include "home/building/HelpData.h"

#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"

namespace home {

void HelpData::OnAskHelpDataNotify(const pbproto::AskHelpDataNotify& msg) {
  // Replaces the whole entry of each kind named; kinds absent from the message keep theirs.
  for (const pbproto::AskHelpData& data : msg.HelpDataList) AskHelpMap[data.Type] = data;
  SetDirty();
}

void HelpData::OnHelpNotify(const pbproto::HelpNotify& msg) {
  for (const pbproto::Help& help : msg.helpList) {
    // An initial list replaces that kind alone. Item and player together identify a request, so
    // one player can have several.
    core::GameDataNodeHelper::AddOrUpdate(
        HelpMap[help.Type], help.infoList, help.isInit,
        [](const pbproto::HelpInfo& a, const pbproto::HelpInfo& b) { return a.ID == b.ID && a.playerUId == b.playerUId; });
  }
  SetDirty();
}

void HelpData::OnHelpRemoveNotify(const pbproto::HelpRemoveNotify& msg) {
  for (const pbproto::HelpDeleteInfo& del : msg.removeList) {
    auto it = HelpMap.find(del.HelpType);
    if (it == HelpMap.end()) {
      core::Log::Info("[HelpRemoveNotify] No Help Data");
      continue;
    }
    auto& list = it->second;
    // Walks from the back, so an erase shifts only entries already checked.
    for (auto entry = list.size(); entry-- > 0;) {
      if (list[entry].ID == del.ID && list[entry].playerUId == del.playerUId) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(entry));
      }
    }
  }
  SetDirty();
}

// Every game login starts without help state, so that a second account never sees the
// first one's requests or counts.
void HelpData::OnReset() {
  GameDataNode::OnReset();
  AskHelpMap.clear();
  HelpMap.clear();
}

}  // namespace home

NET_PROTO_EVENTS(home::HelpData, &home::HelpData::OnAskHelpDataNotify, &home::HelpData::OnHelpNotify,
                 &home::HelpData::OnHelpRemoveNotify)
