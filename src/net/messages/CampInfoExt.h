// The hand-written half of CampInfo, the record of one camp building: the change
// mark that data nodes merge with, the base scene's view of the building
// (ISLBInfo: CampId and Skin), and EndTimeFlag, the mark with which the camp
// level node refreshes the screens once when an upgrade timer runs out.
//
//   info.EndTimeFlag = info.EndTime;            // when the record arrives
//   if (info.StartTime >= 1 && info.EndTimeFlag >= 0 && info.EndTime < now) info.EndTimeFlag = -1;
#pragma once

#include <cstdint>

#include "net/messages/IDirtyInfo.h"
#include "net/messages/ISLBInfo.h"

namespace pbproto {

class CampInfo;

class CampInfoExt : public DirtyInfo, public ISLBInfo {
 public:
  std::int32_t GetID() const override;
  std::int32_t GetSkin() const override;

  // Client only, never on the wire: a copy of EndTime taken when the record
  // arrives, -1 once the expired timer has been reported.
  std::int32_t EndTimeFlag = 0;

 protected:
  ~CampInfoExt() = default;

 private:
  const CampInfo& Self() const;
};

}  // namespace pbproto
