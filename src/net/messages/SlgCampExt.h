// The hand-written halves of the player's own camp and temporary camp: their
// tile (0 while absent), the camp's overview marker (no model, the own-camp
// icon, the owner-camp HUD) and the temporary camp's build end.
//
//   const pbproto::ISlgCampInfo& camp = selfCamp;
//   CenterOn(camp.TileIndex());
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/messages/SlgUnitViews.h"

namespace pbproto {

class SlgSelfCampInfoNotify;
class SlgSelfTempCampInfoNotify;

// A base of SlgSelfCampInfoNotify only.
class SlgSelfCampInfoNotifyExt : public IOverviewUnitInfo, public ISlgCampInfo {
 public:
  // The view members of the record's optional fields (TileIndex) are the record's own accessors.
  std::optional<std::string> GetModelRes() const override { return std::nullopt; }
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::OwnerCampUnit; }

 private:
  friend class SlgSelfCampInfoNotify;
  SlgSelfCampInfoNotifyExt() = default;
  SlgSelfCampInfoNotifyExt(const SlgSelfCampInfoNotifyExt&) = default;
  SlgSelfCampInfoNotifyExt& operator=(const SlgSelfCampInfoNotifyExt&) = default;
  ~SlgSelfCampInfoNotifyExt() = default;
};

// A base of SlgSelfTempCampInfoNotify only: its camp views, whose members are the record's own
// accessors of its optional fields (BuildEndTime, TileIndex).
class SlgSelfTempCampInfoNotifyExt : public ISlgTempCampInfo, public ISlgCampInfo {
 private:
  friend class SlgSelfTempCampInfoNotify;
  SlgSelfTempCampInfoNotifyExt() = default;
  SlgSelfTempCampInfoNotifyExt(const SlgSelfTempCampInfoNotifyExt&) = default;
  SlgSelfTempCampInfoNotifyExt& operator=(const SlgSelfTempCampInfoNotifyExt&) = default;
  ~SlgSelfTempCampInfoNotifyExt() = default;
};

}  // namespace pbproto
