/*
 * Keeps the client's copy of the server's activity state and applies each push to it. A handler
 * merges the received records into its list by key, or replaces the list when isInit is set, then
 * marks the node dirty so that readers can react. Server lists are the exception: they are queued
 * rather than merged. The missing-season warning set and the tab node's setter also live here, and
 * OnReset empties that set together with the lists.
 */
#include "activity/ActivityTemplateData.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "activity/ActivityTabData.h"
#include "activity/MissingSeasonLoops.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace activity {

// Puts each pair in front of the text built so far, so records 100-1 then 200-3 give
// "200-3,100-1". An empty list leaves just the prefix.
std::string ActivityTemplateData::IdsLine(const std::vector<pbproto::ActivityLoopInfo>& received) {
  std::string ids;
  for (const pbproto::ActivityLoopInfo& info : received) {
    std::string pair = std::to_string(info.ActivityID) + "-" + std::to_string(info.Turn);
    ids = ids.empty() ? pair : pair + "," + ids;
  }
  return "活动ids = " + ids;
}

// Pruning comes before the merge, so a record that arrives already closed is still stored and
// stays until the following push. An empty push prunes and marks the node too.
void ActivityTemplateData::ActivityLoopNotify(const pbproto::ActivityLoopNotify& notify) {
  core::Log::Info([&] { return "[ActivityTemplateData] ActivityLoopNotify!!! " + std::to_string(notify.infoList.size()); });
  // Closed seasons leave at the next season push, whatever it names.
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  std::erase_if(ActivityLoopInfos,
                [now](const pbproto::ActivityLoopInfo& info) { return static_cast<std::int64_t>(info.ClosedTime) <= now; });
  bool added = false;
  if (notify.isInit) {
    // A full replacement leaves `added` false, so it raises no Add flag even when it brings new
    // ids.
    ActivityLoopInfos = notify.infoList;
  } else {
    // The first held record of each id, found by binary search over (ID, index) pairs: as the
    // key-matched merge, without a walk of the held list per received record.
    std::vector<std::pair<std::int32_t, std::size_t>> first;
    first.reserve(ActivityLoopInfos.size() + notify.infoList.size());
    // Held ids 11 and 12 give the pairs (11,0) and (12,1). The stable sort keeps list order among
    // equal ids, so the search lands on the earliest record.
    for (std::size_t i = 0; i < ActivityLoopInfos.size(); ++i) first.emplace_back(ActivityLoopInfos[i].ID, i);
    std::ranges::stable_sort(first, {}, &std::pair<std::int32_t, std::size_t>::first);
    for (const pbproto::ActivityLoopInfo& info : notify.infoList) {
      auto it = std::ranges::lower_bound(first, info.ID, {}, &std::pair<std::int32_t, std::size_t>::first);
      if (it != first.end() && it->first == info.ID) {
        ActivityLoopInfos[it->second] = info;
      } else {
        // The index must be taken before the push_back below, while size() is still the new
        // record's position. Inserting at `it` keeps the pairs sorted, so a second record with
        // this id in the same push updates the first instead of appending again.
        first.emplace(it, info.ID, ActivityLoopInfos.size());
        ActivityLoopInfos.push_back(info);
        added = true;
      }
    }
  }
  if (added) {
    SetDirty(DirFlag::Add);
  } else {
    SetDirty();
  }
#ifndef NDEBUG
  // A developer's console line, left out of release builds.
  std::printf("%s\n", IdsLine(notify.infoList).c_str());
#endif
}

void ActivityTemplateData::ActivityLoopShopNotify(const pbproto::ActivityLoopShopNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(ActivityShopInfos, notify.infoList, notify.isInit,
                                        [](const pbproto::ActivityShopInfo& a, const pbproto::ActivityShopInfo& b) {
                                          // One shop record exists per activity and turn; a new
                                          // turn gets its own record and leaves the earlier one's
                                          // counts alone.
                                          return a.ActivityID == b.ActivityID && a.Turn == b.Turn;
                                        });
  SetDirty();
}

void ActivityTemplateData::ActivityGiftNotify(const pbproto::ActivityGiftNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(ActivityGiftInfos, notify.infoList, notify.isInit,
                                        [](const pbproto::ActivityGiftInfo& a, const pbproto::ActivityGiftInfo& b) {
                                          // An activity turn holds several gifts, so the gift's ID
                                          // is part of the key.
                                          return a.ActivityID == b.ActivityID && a.Turn == b.Turn && a.ID == b.ID;
                                        });
  SetDirty();
}

void ActivityTemplateData::ActivityHeroStageNotify(const pbproto::ActivityHeroStageNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(ActivityHeroStageInfos, notify.infoList, notify.isInit,
                                        [](const pbproto::ActivityHeroStageInfo& a, const pbproto::ActivityHeroStageInfo& b) {
                                          return a.ActivityID == b.ActivityID && a.Turn == b.Turn && a.ID == b.ID;
                                        });
  SetDirty();
}

void ActivityTemplateData::ActivityLoopServerListNotify(const pbproto::ActivityLoopServerListNotify& notify) {
  // Appended without a key check: two lists arriving in one frame both wait for the dialog.
  ServerLists.push_back(notify);
  SetDirty();
}

void ActivityTemplateData::OnReset() {
  GameDataNode::OnReset();
  // This field is static, so the reset reaches every reader of the current season, whichever node
  // it holds.
  ActivitySeasonId = -1;
  ActivityLoopInfos.clear();
  ServerLists.clear();
  ActivityShopInfos.clear();
  ActivityGiftInfos.clear();
  ActivityHeroStageInfos.clear();
  // Lets the next login warn again about ids already reported in this one.
  MissingSeasonLoops::Forget();
}

namespace detail_ActivityTemplateData {
std::set<std::int32_t>& MissingLoops() {
  static std::set<std::int32_t> ids;
  return ids;
}
}  // namespace detail_ActivityTemplateData

bool MissingSeasonLoops::First(std::int32_t id) {
  std::set<std::int32_t>& ids = detail_ActivityTemplateData::MissingLoops();
  // Once kMost ids are held, new ones answer false as well, which bounds both the set and the
  // number of warnings.
  if (ids.size() >= kMost) return false;
  // insert reports true only when the id was not there yet, so one call both tests and records it.
  return ids.insert(id).second;
}

void MissingSeasonLoops::Forget() { detail_ActivityTemplateData::MissingLoops().clear(); }

void ActivityTabData::Setup(const std::vector<std::int32_t>& groupID, config::SystemUnlockID sysID, std::int32_t extraID,
                            const std::string& dialogName) {
  // The values are copied and SetDirty comes last, so a reader that sees the mark finds the whole
  // page description in place.
  GroupID = groupID;
  SystemID = sysID;
  ExtraID = extraID;
  DialogName = dialogName;
  SetDirty();
}

}  // namespace activity

NET_PROTO_EVENTS(activity::ActivityTemplateData, &activity::ActivityTemplateData::ActivityLoopNotify,
                 &activity::ActivityTemplateData::ActivityLoopShopNotify, &activity::ActivityTemplateData::ActivityGiftNotify,
                 &activity::ActivityTemplateData::ActivityHeroStageNotify,
                 &activity::ActivityTemplateData::ActivityLoopServerListNotify)
