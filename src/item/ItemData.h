// The player's bag as the server keeps it: one record per server uid, in the
// order the server sent them. Pushes merge by uid (an initial push replaces the
// bag), then remove the uids of delList; item totals by id are cached and rebuilt
// at most once per push, by the first count query after it. Two don't-ask-again
// switches of the bag's one-key actions last for one login.
//
//   auto& bag = agent.Get<item::ItemData>();
//   std::int64_t owned = bag.GetItemTotalCount(1001);
//   item::ItemReadedMarker::SetReadedMark(agent, uid, false);   // the player saw it
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"

namespace core {
class GameAgentBase;
}
namespace pbproto {
class GameLoginNotify;
class EquipInfo;
class CombatRecordInfo;
enum class CombatType : std::int32_t;
}  // namespace pbproto

namespace item {

class ItemData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnItemNotify(const pbproto::ItemNotify& notify);
  void CanEnterHome(const pbproto::GameLoginNotify& notify);

  // The total count over every record of the id; 0 for an id not owned.
  std::int64_t GetItemTotalCount(std::int32_t itemId);
  // Sends the request as built by the caller on the main connection.
  void SendItemUseRequest(const pbproto::ItemUseRequest& req);

  void OnReset() override;

  std::vector<pbproto::ItemInfo> itemInfos;
  bool _oneKeyUseQuick = false;
  bool _oneKeyComposeQuick = false;

  // How often the totals were rebuilt from the bag (a walk of the whole bag each).
  std::size_t TotalRebuilds() const { return totalRebuilds_; }

 private:
  std::unordered_map<std::int32_t, std::int64_t> _dictItemCount;
  bool _needUpdateItemCount = false;
  std::size_t totalRebuilds_ = 0;
};

// The "new" marks of bag items, equipment and combat records.
class ItemReadedMarker {
 public:
  // True meaning seen: no record, equipment and unknown kinds count as seen.
  static bool GetReadedMark(const pbproto::ItemInfo* info) { return !info || !info->IsNew; }
  static bool GetReadedMark(const pbproto::EquipInfo*) { return true; }
  static bool GetReadedMark(const pbproto::CombatRecordInfo* info);
  // equipOrItem: EquipReadRequest, else ItemReadRequest; the local record is left as it is.
  static void SetReadedMark(core::GameAgentBase& agent, const std::string& itemUid, bool equipOrItem);
  static void SetReadedRecordMark(core::GameAgentBase& agent, pbproto::CombatType CombatType,
                                  const std::vector<std::string>& CombatUidList);
};

}  // namespace item
