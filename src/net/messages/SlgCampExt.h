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
  std::optional<std::string> GetModelRes() const override { return std::nullopt; }
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::OwnerCampUnit; }
  std::int32_t TileIndex() const override;

 private:
  friend class SlgSelfCampInfoNotify;
  SlgSelfCampInfoNotifyExt() = default;
  SlgSelfCampInfoNotifyExt(const SlgSelfCampInfoNotifyExt&) = default;
  SlgSelfCampInfoNotifyExt& operator=(const SlgSelfCampInfoNotifyExt&) = default;
  ~SlgSelfCampInfoNotifyExt() = default;

  const SlgSelfCampInfoNotify& Record() const;
};

// A base of SlgSelfTempCampInfoNotify only.
class SlgSelfTempCampInfoNotifyExt : public ISlgTempCampInfo, public ISlgCampInfo {
 public:
  std::uint32_t BuildEndTime() const override;
  std::int32_t TileIndex() const override;

 private:
  friend class SlgSelfTempCampInfoNotify;
  SlgSelfTempCampInfoNotifyExt() = default;
  SlgSelfTempCampInfoNotifyExt(const SlgSelfTempCampInfoNotifyExt&) = default;
  SlgSelfTempCampInfoNotifyExt& operator=(const SlgSelfTempCampInfoNotifyExt&) = default;
  ~SlgSelfTempCampInfoNotifyExt() = default;

  const SlgSelfTempCampInfoNotify& Record() const;
};

}  // namespace pbproto
