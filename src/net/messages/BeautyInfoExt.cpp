#include "net/messages/BeautyInfoExt.h"

#include <limits>

#include "net/messages/beauty.pb.h"

namespace pbproto {

const BeautyInfo& BeautyInfoExt::Self() const { return static_cast<const BeautyInfo&>(*this); }

void BeautyInfoExt::OnUpdate(const IDirtyInfo* oldInfo) {
  const auto* old = dynamic_cast<const BeautyInfo*>(oldInfo);
  if (old == nullptr) return;
  // In 64 bits: the values come from the server and their difference may not fit.
  const std::int64_t rise = static_cast<std::int64_t>(Self().Intimacy) - old->Intimacy;
  if (rise > 0) {
    increaseIntimacy_ = static_cast<std::int32_t>(
        rise > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : rise);
  }
}

void BeautyInfoExt::ClearDirty() { increaseIntimacy_ = 0; }

}  // namespace pbproto
