// The world map's game mode (normal or peace) as the world-map info reports
// it; screens ask whether the map is at peace.
//
//   if (slg.ModData.IsPeace()) HideAttack();
#pragma once

#include "core/DirtyData.h"
#include "net/messages/slgcamp.pb.h"

namespace worldmap {

class SlgBattleModData : public core::DirtyData {
 public:
  pbproto::SlgGameModeType ModeType() const { return _modeType; }
  // A different value is stored and marks the data dirty; the same one does nothing.
  void SetModeType(pbproto::SlgGameModeType value) {
    if (value == _modeType) return;
    _modeType = value;
    SetDirtySilently();
  }
  bool IsPeace() const { return _modeType == pbproto::SlgGameModeType::SlgGameModePeace; }
  // Only the flag: nothing in this class raises its event.
  void SetDirty() override { SetDirtySilently(); }
  void SetDirtySilently() override { DirtyData::SetDirtySilently(); }

 private:
  pbproto::SlgGameModeType _modeType = pbproto::SlgGameModeType::SlgGameModeNormal;
};

}  // namespace worldmap
