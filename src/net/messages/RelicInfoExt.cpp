#include "net/messages/RelicInfoExt.h"

#include "net/messages/relic.pb.h"

namespace pbproto {

// A base of RelicInfo only, so the downcast names the right object.
const RelicInfo& RelicInfoExt::Record() const { return static_cast<const RelicInfo&>(*this); }
std::int32_t RelicInfoExt::RelicID() const { return Record().RelicID; }
std::int32_t RelicInfoExt::Star() const { return Record().Star; }
std::int32_t RelicInfoExt::Level() const { return Record().Level; }
std::int32_t RelicInfoExt::Piece() const { return Record().Piece; }
std::int32_t RelicInfoExt::Mul() const { return Record().Mul; }

}  // namespace pbproto
