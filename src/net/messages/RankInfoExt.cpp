/*
 * Answers one common row view for two ranking records by forwarding each call to the record that
 * the object is a base part of. Strings come back by reference, so they stay valid only as long as
 * the record and its field do.
 */
#include "net/messages/RankInfoExt.h"

#include "net/messages/rank.pb.h"
#include "net/messages/saveaqiu.pb.h"

namespace pbproto {

// Each Ext class is a base of its record only, so the downcast names the right object.
const RankInfo& RankInfoExt::Record() const { return static_cast<const RankInfo&>(*this); }
std::int32_t RankInfoExt::Rank() const { return Record().Rank; }
const std::string& RankInfoExt::PlayerUid() const { return Record().PlayerUid; }
const std::string& RankInfoExt::PlayerName() const { return Record().PlayerName; }
const std::string& RankInfoExt::Decoration() const { return Record().Decoration; }
std::int64_t RankInfoExt::Value() const { return Record().Value; }
// RankInfo has to declare its own ExtraData(), which lookup finds first. Otherwise this call would
// resolve to this same virtual method and recurse without end.
const std::string& RankInfoExt::ExtraData() const { return Record().ExtraData(); }
bool RankInfoExt::HasExtraData() const { return Record().ShouldSerializeExtraData(); }

const MonsterNodeAttackRankInfo& MonsterNodeAttackRankInfoExt::Record() const {
  return static_cast<const MonsterNodeAttackRankInfo&>(*this);
}
std::int32_t MonsterNodeAttackRankInfoExt::Rank() const { return Record().Rank; }
const std::string& MonsterNodeAttackRankInfoExt::PlayerUid() const { return Record().PlayerUid; }
const std::string& MonsterNodeAttackRankInfoExt::PlayerName() const { return Record().PlayerName; }
const std::string& MonsterNodeAttackRankInfoExt::Decoration() const { return Record().Decoration; }
std::int64_t MonsterNodeAttackRankInfoExt::Value() const { return Record().Value; }
std::int64_t MonsterNodeAttackRankInfoExt::Param2() const { return Record().Force; }
std::int32_t MonsterNodeAttackRankInfoExt::RegionID() const { return Record().RegionID; }
const std::string& MonsterNodeAttackRankInfoExt::ExtraData() const {
  // The view returns a reference, so the empty string needs static lifetime; a local one would
  // dangle. All rows of this type share it.
  static const std::string kNone;
  return kNone;
}

}  // namespace pbproto
