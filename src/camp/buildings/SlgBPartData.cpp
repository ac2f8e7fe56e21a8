#include "camp/buildings/SlgBPartData.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <unordered_set>

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "platform/engine/Debug.h"

namespace camp {

namespace {
// A quick hash of a uid, eight bytes a round (uids are short ids, not hostile keys:
// a bad spread costs only probe steps).
std::uint64_t UidHash(std::string_view uid) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ uid.size();
  const char* p = uid.data();
  std::size_t n = uid.size();
  while (n >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
    h ^= h >> 31;
    p += 8;
    n -= 8;
  }
  // The last 0 to 7 bytes, read as two overlapping words (a byte copy into a word would
  // stall on the load of that word).
  std::uint64_t tail = 0;
  if (n >= 4) {
    std::uint32_t lo;
    std::uint32_t hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);
    tail = (static_cast<std::uint64_t>(hi) << 32) | lo;
  } else if (n > 0) {
    tail = (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
           (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) | static_cast<unsigned char>(p[n - 1]);
  }
  h = (h ^ tail) * 0x94d049bb133111ebull;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 32);
}
// A part record that keeps DirtyInfo's OnUpdate compares nothing with the record it
// replaces, so an update is assigned over the held record in place.
constexpr bool kPlainUpdate =
    std::is_same_v<decltype(&pbproto::AccessoryInfo::OnUpdate), void (pbproto::DirtyInfo::*)(const pbproto::IDirtyInfo*)>;

std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
}  // namespace

void SlgBPartData::OnPartNotify(const pbproto::AccessoryNotify& msg) {
  if (msg.isInit) {
    core::GameDataNodeHelper::AddOrUpdateWithDirty(AccessoryInfoMaps, msg.infoList, true,
                                                   [](const pbproto::AccessoryInfo& a) { return a.AccessoryUid; });
    AccessoryInfoLst = msg.infoList;
    for (pbproto::AccessoryInfo& record : AccessoryInfoLst) {
      record.OnUpdate(nullptr);
      record.SetIsDirty(true);
    }
    RebuildIndex();
  } else {
    // The list replaces the first record of its uid in place or appends it, as the
    // helper's list form merges by uid; the dictionary takes a copy of the merged record
    // under its uid (it held the same previous record as the list).
    if (_index.empty()) RebuildIndex();
    for (const pbproto::AccessoryInfo& incoming : msg.infoList) {
      const std::uint64_t hash = UidHash(incoming.AccessoryUid);
      IndexSlot& slot = FindSlot(incoming.AccessoryUid, hash);
      pbproto::AccessoryInfo* merged = nullptr;
      if (slot.pos != kNoPos) {
        pbproto::AccessoryInfo& held = AccessoryInfoLst[slot.pos];
        if constexpr (kPlainUpdate) {
          held = incoming;
        } else {
          pbproto::AccessoryInfo fresh = incoming;
          fresh.OnUpdate(&held);
          held = std::move(fresh);
        }
        merged = &held;
      } else {
        pbproto::AccessoryInfo fresh = incoming;
        fresh.OnUpdate(nullptr);
        AccessoryInfoLst.push_back(std::move(fresh));
        merged = &AccessoryInfoLst.back();
        _mapped.push_back(nullptr);
        slot = IndexSlot{static_cast<std::uint32_t>(AccessoryInfoLst.size() - 1), Tag(hash)};
      }
      merged->SetIsDirty(true);
      const std::uint32_t pos = static_cast<std::uint32_t>(merged - AccessoryInfoLst.data());
      pbproto::AccessoryInfo*& mapped = _mapped[pos];
      if (!mapped) mapped = &AccessoryInfoMaps[incoming.AccessoryUid];
      *mapped = *merged;
      if (AccessoryInfoLst.size() * 2 > _index.size()) GrowIndex(_index.size() * 2);
    }
  }
  if (!msg.delList.empty()) {
    core::GameDataNodeHelper::RemoveAll(AccessoryInfoMaps, msg.delList);
    const std::unordered_set<std::string> removed(msg.delList.begin(), msg.delList.end());
    std::erase_if(AccessoryInfoLst, [&](const pbproto::AccessoryInfo& a) { return removed.contains(a.AccessoryUid); });
    RebuildIndex();
  }
  SetDirty();
  platform::Debug::Log("SlgBPartData SetDirty");
}

SlgBPartData::IndexSlot& SlgBPartData::FindSlot(std::string_view uid, std::uint64_t hash) {
  const std::uint32_t tag = Tag(hash);
  for (std::size_t i = hash & _indexMask;; i = (i + 1) & _indexMask) {
    IndexSlot& slot = _index[i];
    if (slot.pos == kNoPos) return slot;
    if (slot.tag == tag && AccessoryInfoLst[slot.pos].AccessoryUid == uid) return slot;
  }
}

void SlgBPartData::GrowIndex(std::size_t capacity) {
  _index.assign(capacity, IndexSlot{});
  _indexMask = capacity - 1;
  for (std::size_t pos = 0; pos < AccessoryInfoLst.size(); ++pos) {
    const std::string& uid = AccessoryInfoLst[pos].AccessoryUid;
    const std::uint64_t hash = UidHash(uid);
    IndexSlot& slot = FindSlot(uid, hash);
    if (slot.pos == kNoPos) slot = IndexSlot{static_cast<std::uint32_t>(pos), Tag(hash)};
  }
}

void SlgBPartData::RebuildIndex() {
  std::size_t capacity = 16;
  while (capacity < AccessoryInfoLst.size() * 2 + 2) capacity *= 2;
  GrowIndex(capacity);
  // A repeated uid's later positions are not indexed and carry no dictionary record.
  _mapped.assign(AccessoryInfoLst.size(), nullptr);
  for (const IndexSlot& slot : _index) {
    if (slot.pos == kNoPos) continue;
    auto it = AccessoryInfoMaps.find(AccessoryInfoLst[slot.pos].AccessoryUid);
    if (it != AccessoryInfoMaps.end()) _mapped[slot.pos] = &it->second;
  }
}

void SlgBPartData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(AccessoryInfoMaps); }

void SlgBPartData::OnReset() {
  GameDataNode::OnReset();
  AccessoryInfoMaps.clear();
  // Per-account state: the list goes with the dictionary.
  AccessoryInfoLst.clear();
  RebuildIndex();
}

void SlgBCustomizationData::OnCampSkinNotify(const pbproto::SlgSkinNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      SkinInfos, msg.skins, msg.isInit,
      [](const pbproto::SlgSkinInfo& a, const pbproto::SlgSkinInfo& b) { return a.Skin == b.Skin; });
  // The skills are always the whole list.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      SkillInfos, msg.skills, true,
      [](const pbproto::SlgSkillInfo& a, const pbproto::SlgSkillInfo& b) { return a.BuffId == b.BuffId; });
  SetDirty();
}

void SlgBCustomizationData::OnClearDirty() {
  core::GameDataNodeHelper::ClearDirty(SkinInfos);
  core::GameDataNodeHelper::ClearDirty(SkillInfos);
}

void SlgBCustomizationData::OnReset() {
  GameDataNode::OnReset();
  SkinInfos.clear();
  SkillInfos.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBPartData, &camp::SlgBPartData::OnPartNotify)
NET_PROTO_EVENTS(camp::SlgBCustomizationData, &camp::SlgBCustomizationData::OnCampSkinNotify)
