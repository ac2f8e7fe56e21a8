// The march-unit parts the player owns (by uid and in push order) and the march
// units' skins and skin skills, as the server last pushed them.
//
//   const auto& parts = agent.Get<camp::SlgBPartData>();
//   auto it = parts.AccessoryInfoMaps.find(uid);
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/slgskin.pb.h"

namespace camp {

class SlgBPartData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Both written by the node only: it keeps an index into them.
  std::unordered_map<std::string, pbproto::AccessoryInfo> AccessoryInfoMaps;
  std::vector<pbproto::AccessoryInfo> AccessoryInfoLst;

  void OnPartNotify(const pbproto::AccessoryNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;

 private:
  // One uid of the index: its first position in AccessoryInfoLst and the high half of
  // its hash (compared before the uid itself is read).
  struct IndexSlot {
    std::uint32_t pos = kNoPos;
    std::uint32_t tag = 0;
  };
  static constexpr std::uint32_t kNoPos = 0xffffffffu;

  void RebuildIndex();
  // The slot holding `uid`, or the free slot where it goes.
  IndexSlot& FindSlot(std::string_view uid, std::uint64_t hash);
  void GrowIndex(std::size_t capacity);

  // Each uid to its list position, open addressing over a power-of-two table at most
  // half full, and each list position to its record in AccessoryInfoMaps (the
  // dictionary's records keep their address while they stay in it; null for a later
  // repeat of a uid in the list): an update of a few records into a long list hashes
  // each uid once and neither scans the list nor looks the uid up in the dictionary.
  std::vector<IndexSlot> _index;
  std::size_t _indexMask = 0;
  std::vector<pbproto::AccessoryInfo*> _mapped;
  std::size_t _indexUsed = 0;
};

class SlgBCustomizationData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::SlgSkinInfo> SkinInfos;
  std::vector<pbproto::SlgSkillInfo> SkillInfos;

  void OnCampSkinNotify(const pbproto::SlgSkinNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace camp
