// The hand-written half of the travel house record: the change mark that the
// travel node's merge sets, and IsUpgrade, set when an update raised the
// house's level and cleared by the node's end-of-frame pass. Neither travels
// on the wire.
//
//   received.OnUpdate(held);       // level 2 -> 3 sets IsUpgrade
//   if (house.IsUpgrade) PlayUpgrade();
//   house.ClearDirty();            // IsUpgrade false, IsDirty kept
#pragma once

#include "net/messages/IDirtyInfo.h"

namespace pbproto {

class TravelHouseInfo;

// A base of TravelHouseInfo only.
class TravelHouseInfoExt : public IDirtyInfo {
 public:
  bool IsDirty() const override { return isDirty_; }
  void SetIsDirty(bool dirty) override { isDirty_ = dirty; }
  // Sets IsUpgrade when `oldInfo` is a house of a lower level; otherwise leaves it.
  void OnUpdate(const IDirtyInfo* oldInfo) override;
  // Clears IsUpgrade (IsDirty stays).
  void ClearDirty() override { IsUpgrade = false; }

  bool IsUpgrade = false;

 private:
  friend class TravelHouseInfo;
  TravelHouseInfoExt() = default;
  TravelHouseInfoExt(const TravelHouseInfoExt&) = default;
  TravelHouseInfoExt& operator=(const TravelHouseInfoExt&) = default;
  ~TravelHouseInfoExt() = default;

  const TravelHouseInfo& Record() const;

  bool isDirty_ = false;
};

}  // namespace pbproto
