// The line-ups shown for the castle whose detail panel is open: Activate
// watches a castle's tile and asks the server; only the answer for the watched
// tile is kept (and published), and a fight shown on it asks again.
//
//   slg.CastlePlanData.Activate(castleTile);   // the panel opens
//   slg.CastlePlanData.Subscribe(Observer::Bind<&Panel::Refresh>(this));
//   slg.CastlePlanData.Deactivate();           // the panel closes
#pragma once

#include <cstdint>
#include <memory>

#include "core/LiveData.h"

namespace pbproto {
class SlgCastlePlanShowInfoNotify;
class SlgCombatTinyShowInfoNotify;
}  // namespace pbproto

namespace worldmap {

class CastlePlanData : public core::LiveData<> {
 public:
  static constexpr std::int32_t kNoTile = -100000;

  std::shared_ptr<const pbproto::SlgCastlePlanShowInfoNotify> Data;

  // A new tile is watched and asked for; the same tile again does nothing.
  void Activate(std::int32_t tileIndex);
  // Data dropped and nothing watched; nobody is told.
  void Deactivate();
  // Asks again for the watched tile.
  void Request();
  void SetData(std::shared_ptr<const pbproto::SlgCastlePlanShowInfoNotify> notify);
  void OnCombatShow(const pbproto::SlgCombatTinyShowInfoNotify& notify);
  std::int32_t TileIndex() const { return _tileIndex; }

 private:
  std::int32_t _tileIndex = 0;
};

}  // namespace worldmap
