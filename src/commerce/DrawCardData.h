// The player's state in every draw pool he has drawn from: one DrawInfo record per pool,
// as the server pushes it (the full list at login, one record per change after a draw).
// Screens read it through DrawCardHelper and redraw in the frame in which it is dirty.
//
//   auto& draws = agent.Get<commerce::DrawCardData>();
//   if (const pbproto::DrawInfo* pool = draws.Find(1)) ShowCount(pool->drawNum);
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/draw.pb.h"

namespace commerce {

class DrawCardData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Replaces the list.
  void DrawNotifyEvent(const pbproto::DrawNotify& notify);
  // Replaces the pool's record or appends it; then reports "DrawCard" for every record held.
  void DrawUpdateNotifyEvent(const pbproto::DrawUpdateNotify& notify);

  // The pool's record; null without one.
  const pbproto::DrawInfo* Find(std::int32_t drawId) const;

  std::vector<pbproto::DrawInfo> DrawInfos;
};

}  // namespace commerce
