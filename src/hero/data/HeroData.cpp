/*
 * Merges server pushes of heroes and altar cells into local containers, forwards requests on the
 * main connection and moves a selection through a browse list. heroList and heroDict share their
 * records, so the hero merge has to leave both with the same set. The altar order depends on
 * heroList, because occupied cells sort first. The browse methods share selectIndex, which may be
 * out of range until GetSelectWrapInfo folds it back.
 */
#include "hero/data/HeroData.h"

#include "core/GameAgentBase.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "core/Log.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace hero {

namespace detail_HeroData {

// Without an agent the message is dropped silently, and the caller gets no sign of it.
template <class M>
void SendOnMain(HeroData& node, const M& msg) {
  core::GameAgentBase* agent = node.agent.Get();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
}

}  // namespace detail_HeroData

// Merges in a fixed order: new records first, deletions after them. A uid that appears in both
// infoList and delList therefore ends up absent.
void HeroData::HandleEvent(const pbproto::HeroNotify& msg) {
  // The list and the dictionary share the record objects, so a flag written through one is
  // seen through the other.
  std::vector<HeroPtr> incoming;
  incoming.reserve(msg.infoList.size());
  for (const pbproto::HeroInfo& info : msg.infoList) {
    auto record = std::make_shared<pbproto::HeroInfo>(info);
    // The mark stays on the record until OnClearDirty removes it.
    record->SetIsDirty(true);
    incoming.push_back(std::move(record));
  }
  if (msg.isInit) heroDict.clear();
  for (const HeroPtr& record : incoming) heroDict.insert_or_assign(record->HeroUid, record);
  for (const std::string& uid : msg.delList) heroDict.erase(uid);

  if (msg.isInit) {
    heroList = incoming;
  } else {
    for (const HeroPtr& record : incoming) {
      auto it =
          std::find_if(heroList.begin(), heroList.end(), [&](const HeroPtr& held) { return held->HeroUid == record->HeroUid; });
      // A known hero is replaced at its old position, so updates do not reorder the list; only new
      // heroes go to the end.
      if (it != heroList.end()) {
        *it = record;
      } else {
        heroList.push_back(record);
      }
    }
  }
  if (!msg.delList.empty()) {
    const std::unordered_set<std::string> dels(msg.delList.begin(), msg.delList.end());
    std::erase_if(heroList, [&](const HeroPtr& held) { return dels.contains(held->HeroUid); });
  }
  // A push may carry a uid twice; the dictionary keeps the last, and so must the list.
  if (heroList.size() != heroDict.size()) {
    // Compares the record pointers, since the uids of duplicates are equal. If an init push
    // carries x twice, the list has two records and the dictionary one, and only the record the
    // dictionary holds survives.
    std::erase_if(heroList, [&](const HeroPtr& held) {
      auto it = heroDict.find(held->HeroUid);
      return it == heroDict.end() || it->second != held;
    });
  }
  // A push that is only a property change marks the node dirty without the Red flag, so code that
  // watches Red is not triggered by it.
  if (!msg.IsPropertyChange()) {
    SetDirty(HeroDataDirtyFlag::Red);
  } else {
    SetDirty();
  }
}

void HeroData::HandleAltar(const pbproto::AltarNotify& msg) {
  altarInfo = msg;
  SetDirty();
}

void HeroData::HandleAltarSlot(const pbproto::AltarCellNotify& msg) {
  // An init push replaces all cells; any other push updates cells by CellID and appends unknown
  // ones.
  if (msg.isInit) altarSlots.clear();
  for (const pbproto::AltarCellInfo& cell : msg.infoList) {
    auto it = std::find_if(altarSlots.begin(), altarSlots.end(),
                           [&](const pbproto::AltarCellInfo& held) { return held.CellID == cell.CellID; });
    if (it != altarSlots.end()) {
      *it = cell;
    } else {
      altarSlots.push_back(cell);
    }
  }
  // As with heroes, deletions come after the merge and win over an update of the same cell.
  if (!msg.Del.empty()) {
    std::erase_if(altarSlots, [&](const pbproto::AltarCellInfo& cell) {
      return std::find(msg.Del.begin(), msg.Del.end(), cell.CellID) != msg.Del.end();
    });
  }
  SortAltarSlots();
  SetDirty();
}

void HeroData::SortAltarSlots() {
  // Builds one number whose steps grow tenfold, so occupancy outweighs state and state outweighs
  // the id while ids stay small. With an addition of 10000, an unlocked cell 3 gets 100000 - 3 +
  // 1000000 = 1099997 and a valid cell 5 gets 100099995; occupancy adds 1000000000. Subtracting
  // the id puts the lower id first within a state.
  auto weight = [this](const pbproto::AltarCellInfo& cell) {
    // 64-bit so that a hostile cell id cannot overflow the weight.
    std::int64_t w = 10LL * AltarCellIdByAddition - cell.CellID;
    const bool occupied =
        std::any_of(heroList.begin(), heroList.end(), [&](const HeroPtr& h) { return h->AltarCellID == cell.CellID; });
    if (occupied) w += 100000LL * AltarCellIdByAddition;
    switch (cell.State) {
      case pbproto::AltarCellStateType::AltarCellStateUnlocked:
        w += 100LL * AltarCellIdByAddition;
        break;
      case pbproto::AltarCellStateType::AltarCellStateCoolDown:
        w += 1000LL * AltarCellIdByAddition;
        break;
      case pbproto::AltarCellStateType::AltarCellStateValid:
        w += 10000LL * AltarCellIdByAddition;
        break;
      default:
        break;
    }
    return w;
  };
  // Sorts the heaviest cell first. The comparison must stay strict, as the sort requires, and
  // cells of equal weight keep their order.
  std::stable_sort(altarSlots.begin(), altarSlots.end(),
                   [&](const pbproto::AltarCellInfo& a, const pbproto::AltarCellInfo& b) { return weight(a) > weight(b); });
}

void HeroData::HandleEvent(const pbproto::HeroResetReturnNotify& msg) {
  // Held in a local while it runs, so that the callback may touch the slot; the slot is
  // cleared afterwards in every case, so a registration fires at most once.
  auto callback = std::move(OnStarReturnNotify);
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly before
  // the callback can look at it.
  OnStarReturnNotify = nullptr;
  if (!callback) return;
  // Keeps an exception of the listener from reaching the code that delivers the push.
  try {
    callback(msg);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[HeroData] OnStarReturnNotify error: ") + e.what());
  } catch (...) {
    core::Log::Error("[HeroData] OnStarReturnNotify error: unknown exception");
  }
  // This also drops a listener that the callback registered while it ran.
  OnStarReturnNotify = nullptr;
}

// These overloads differ only in the message type; none of them changes local data or remembers
// the request.
void HeroData::SendReq(const pbproto::HeroRequest& msg) { detail_HeroData::SendOnMain(*this, msg); }
void HeroData::SendReq(const pbproto::HeroStarUpRequest& msg) { detail_HeroData::SendOnMain(*this, msg); }
void HeroData::SendReq(const pbproto::HeroAwakeRequest& msg) { detail_HeroData::SendOnMain(*this, msg); }
void HeroData::SendReq(const pbproto::HeroSeatSetRequest& msg) { detail_HeroData::SendOnMain(*this, msg); }
void HeroData::SendReq(const pbproto::AltarCellRequest& msg) { detail_HeroData::SendOnMain(*this, msg); }
void HeroData::SendReq(const pbproto::HeroInfoRequest& msg) { detail_HeroData::SendOnMain(*this, msg); }

// The pointer does not own the record. A later push for the same uid puts a new object in its
// place, so do not keep the pointer across pushes.
pbproto::HeroInfo* HeroData::Find(const std::string& uid) const {
  auto it = heroDict.find(uid);
  return it == heroDict.end() ? nullptr : it->second.get();
}

// Clamps the index into the list: with three entries, -2 becomes 0 and 5 becomes 2. On an empty or
// null list an index of 0 or more becomes -1.
void HeroData::SetUID(BrowseList list, std::int32_t selectindex) {
  ShowDeatilList = std::move(list);
  const std::int32_t count = ShowDeatilList ? static_cast<std::int32_t>(ShowDeatilList->size()) : 0;
  if (selectindex < 0) {
    selectIndex = 0;
  } else if (selectindex > count - 1) {
    selectIndex = count - 1;
  } else {
    selectIndex = selectindex;
  }
}

std::optional<HeroWrapInfo> HeroData::GetSelectWrapInfo() {
  if (!ShowDeatilList || ShowDeatilList->empty()) {
    core::Log::Warn("[HeroData] GetSelectWrapInfo on an empty browse list");
    return std::nullopt;
  }
  const auto count = static_cast<std::int32_t>(ShowDeatilList->size());
  std::int32_t index = selectIndex % count;
  // The remainder keeps the sign of the dividend, so -1 with three entries gives -1 here and 2
  // after the addition.
  if (index < 0) index += count;
  selectIndex = index;
  return (*ShowDeatilList)[static_cast<std::size_t>(index)];
}

void HeroData::SelectIndexAdd() {
  if (!ShowDeatilList || ShowDeatilList->empty()) return;
  const auto count = static_cast<std::int32_t>(ShowDeatilList->size());
  core::GameAgentBase* owner = agent.Get();
  std::int32_t start = (selectIndex + 1) % count;
  if (start < 0) start += count;
  // Looks for the next entry that has a uid and is found by GetHeroInfo. From the last of three
  // entries start wraps to 0, but the scan itself ends at the last position; without a match the
  // selection stays unchanged.
  for (std::int32_t i = start; i < count; ++i) {
    const HeroWrapInfo& w = (*ShowDeatilList)[static_cast<std::size_t>(i)];
    if (w.HasUID() && owner && HomeHeroHelper::GetHeroInfo(*owner, w.UID())) {
      selectIndex = i;
      return;
    }
  }
}

void HeroData::SelectIndexReduce() {
  if (!ShowDeatilList || ShowDeatilList->empty()) return;
  const auto count = static_cast<std::int32_t>(ShowDeatilList->size());
  core::GameAgentBase* owner = agent.Get();
  std::int32_t start = (selectIndex - 1) % count;
  if (start < 0) start += count;
  // Mirrors SelectIndexAdd downwards: from position 0 of three, start becomes 2, and the scan ends
  // at 0.
  for (std::int32_t i = start; i >= 0; --i) {
    const HeroWrapInfo& w = (*ShowDeatilList)[static_cast<std::size_t>(i)];
    if (w.HasUID() && owner && HomeHeroHelper::GetHeroInfo(*owner, w.UID())) {
      selectIndex = i;
      return;
    }
  }
}

void HeroData::HeroDetailJumpTo(const std::string& heroUID) {
  // The -1 remains when the uid is not found, and JumpTo relies on it to detect that.
  selectIndex = -1;
  if (!ShowDeatilList) return;
  for (std::size_t i = 0; i < ShowDeatilList->size(); ++i) {
    const HeroWrapInfo& w = (*ShowDeatilList)[i];
    if (w.HasUID() && w.UID() == heroUID) {
      selectIndex = static_cast<std::int32_t>(i);
      return;
    }
  }
}

// Uses the browse list if it contains the hero and otherwise appends the owned record to it. For a
// hero that is not owned, selectIndex is left at -1.
void HeroData::JumpTo(const std::string& heroUID) {
  HeroDetailJumpTo(heroUID);
  if (selectIndex >= 0) return;
  auto it = heroDict.find(heroUID);
  if (it == heroDict.end()) {
    core::Log::Warn("[HeroData] JumpTo: no owned hero " + heroUID);
    return;
  }
  if (!ShowDeatilList) ShowDeatilList = std::make_shared<std::vector<HeroWrapInfo>>();
  // The list is shared with whoever passed it to SetUID, so the added entry is visible there too.
  ShowDeatilList->emplace_back(it->second);
  selectIndex = static_cast<std::int32_t>(ShowDeatilList->size()) - 1;
}

void HeroData::OnReset() {
  GameDataNode::OnReset();
  heroList.clear();
}

void HeroData::OnClearDirty() {
  // Walking the dictionary is enough for records that heroList shares with it.
  for (auto& [uid, record] : heroDict) record->SetIsDirty(false);
}

}  // namespace hero

// HandleEvent is overloaded, so its address alone would be ambiguous; each cast selects one
// overload by its message type.
NET_PROTO_EVENTS(hero::HeroData, static_cast<void (hero::HeroData::*)(const pbproto::HeroNotify&)>(&hero::HeroData::HandleEvent),
                 &hero::HeroData::HandleAltar, &hero::HeroData::HandleAltarSlot,
                 static_cast<void (hero::HeroData::*)(const pbproto::HeroResetReturnNotify&)>(&hero::HeroData::HandleEvent))
