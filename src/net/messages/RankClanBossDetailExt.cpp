/*
 * Fetches a fight record's optional extra bytes and hands them to the damage codec, keeping absent
 * bytes (nullopt) distinct from bytes that fail to decode, empty ones included.
 */
#include "net/messages/RankClanBossDetailExt.h"

#include "net/messages/rank.pb.h"

namespace pbproto {

const RankClanBossDetailNotify& RankClanBossDetailNotifyExt::Record() const {
  return static_cast<const RankClanBossDetailNotify&>(*this);
}

std::optional<GameOverDamageResult> RankClanBossDetailNotifyExt::ReadDamageTable(std::vector<GameOverDamageEntry>& out) const {
  const RankClanBossDetailNotify& notify = Record();
  if (!notify.ShouldSerializeExtraData()) return std::nullopt;
  return DecodeGameOverDamage(notify.ExtraData(), out);
}

}  // namespace pbproto
