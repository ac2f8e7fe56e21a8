#include "net/messages/RankInfoExt.h"

#include "net/messages/saveaqiu.pb.h"

namespace pbproto {

namespace detail_RankInfoExt {
const std::string kNoExtraData;
}  // namespace detail_RankInfoExt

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
const std::string& MonsterNodeAttackRankInfoExt::ExtraData() const { return detail_RankInfoExt::kNoExtraData; }

}  // namespace pbproto
