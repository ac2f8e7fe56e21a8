// The player's bookmarks on the world map: personal marks, and the marks the
// player's clan (or, in alliance seasons, the alliance) shares, each keyed by
// its tile index and filled only by the server's notifications. Adding,
// editing and deleting are fire-and-forget requests. The red dot of the marks
// entry is on exactly while a current mark lies on a tile the player has not
// seen; the seen tiles are a JSON array under "SlgMarkKey" in the player's
// device storage, written only when the mark list opens (ClearRedDot).
//
//   auto& marks = agent.Get<worldmap::SlgMarkData>();
//   if (marks.HadMark(tile) < 0) worldmap::SlgMarkData::AddSlgMarkCallSer(agent, tile, data);
//   if (marks.IsDirty(worldmap::SlgMarkData::SlgMarkDataDirty::RedDot)) ShowDot(marks.HaveRedDot);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "core/IGameEvent.h"
#include "worldmap/model/SlgUnitsStore.h"

namespace core {
class GameAgentBase;
}

namespace pbproto {
class SlgMarkInfo;
class SlgMarkNotify;
class ClanSlgMarkNotify;
class UnionSlgMarkNotify;
enum class MarkType : std::int32_t;
enum class MarkActionType : std::int32_t;
}  // namespace pbproto

namespace worldmap {

// What the mark screens fill for a request.
struct MarkData {
  pbproto::MarkType MarkType{};
  bool IsTop = false;
  std::int32_t Tag = 0;
  std::uint32_t MarkTime = 0;
  std::string Desc;
};

// After every mark notification; exactly one of the two is set. An alliance
// notification travels as a clan one carrying its marks only.
struct SlgMarkNotifyEvent : core::IGameEvent {
  std::shared_ptr<const pbproto::SlgMarkNotify> Info;
  std::shared_ptr<const pbproto::ClanSlgMarkNotify> ClanInfo;
};

class SlgMarkData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class SlgMarkDataDirty : std::int32_t { Normal = 1, RedDot = 2 };
  static constexpr const char* Key = "SlgMarkKey";
  using GameDataNode::SetDirty;

  SlgMarkData();
  ~SlgMarkData() override;

  SlgUnitsStore<std::int32_t, pbproto::SlgMarkInfo> MarkList;
  // Clan marks, and alliance marks in alliance seasons.
  SlgUnitsStore<std::int32_t, pbproto::SlgMarkInfo> ClanMarkList;
  bool HaveRedDot = false;

  void MarkHandleEvent(const pbproto::SlgMarkNotify& message);
  void ClanMarkHandleEvent(const pbproto::ClanSlgMarkNotify& message);
  void UnionMarkHandleEvent(const pbproto::UnionSlgMarkNotify& message);

  // In an alliance season a clan kind is rewritten in `data` to the alliance kind first.
  static void AddSlgMarkCallSer(core::GameAgentBase& agent, std::int32_t tileIndex, MarkData& data);
  // Without data: no kind, no text, not pinned, no time, tag 0.
  static void EditSlgMarkCallSer(core::GameAgentBase& agent, pbproto::MarkActionType ActionType, std::int32_t tileIndex,
                                 MarkData* data);

  // 0: a personal mark on the tile; 1: a clan or alliance mark; -1: none.
  std::int32_t HadMark(std::int32_t tileIndex) const;
  void RefreshRed();
  // Every current mark counts as seen from now on.
  void ClearRedDot();

  // Both stores emptied with their removal events; the red dot goes off, the seen list stays.
  void OnReset() override;

 private:
  template <class M>
  void Apply(SlgUnitsStore<std::int32_t, pbproto::SlgMarkInfo>& store, const M& message, bool withDeletions);
  std::vector<std::int32_t> ReadSeen() const;
};

}  // namespace worldmap
