#include "net/messages/SlgSkinExt.h"

#include "net/messages/slgskin.pb.h"

namespace pbproto {

// Each Ext class is a base of its record only, so the downcasts name the right object.
std::int32_t SlgSkinInfoExt::CurrentStar() const { return static_cast<const SlgSkinInfo&>(*this).Star; }

bool SlgSkillInfoExt::IsWear() const {
  return static_cast<std::int32_t>(static_cast<const SlgSkillInfo&>(*this).SlgSkinUnitID) != 0;
}

}  // namespace pbproto
