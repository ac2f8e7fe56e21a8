// The hand-written half of BuildingInfo, the record of one home-base building:
// the change mark that data nodes merge with, and the base scene's view of the
// building (ISLBInfo: the building id and its skin, 0 when the record has none).
//
//   pbproto::BuildingInfo info;                 // generated class, derives from this
//   const pbproto::ISLBInfo& view = info;       // view.GetSkin() == 0 until Skin is set
#pragma once

#include <cstdint>

#include "net/messages/IDirtyInfo.h"
#include "net/messages/ISLBInfo.h"

namespace pbproto {

class BuildingInfo;

class BuildingInfoExt : public DirtyInfo, public ISLBInfo {
 public:
  std::int32_t GetID() const override;
  std::int32_t GetSkin() const override;

 protected:
  ~BuildingInfoExt() = default;

 private:
  const BuildingInfo& Self() const;
};

}  // namespace pbproto
