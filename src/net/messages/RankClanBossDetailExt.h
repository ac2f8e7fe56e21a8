// The reader of the clan-boss fight details: the damage table in
// RankClanBossDetailNotify.ExtraData is read only by the strict codec of its
// one record layout (GameOverDamageCodec.h), with its caps on size and count;
// nothing in the bytes chooses a type.
//
//   std::vector<pbproto::GameOverDamageEntry> table;
//   if (auto r = notify.ReadDamageTable(table)) {
//     if (*r) OpenFightDetail(table); else LogError("[ClanBoss] " + r->Describe());
//   }                                             // no ExtraData: nothing to show
#pragma once

#include <optional>
#include <vector>

#include "net/messages/GameOverDamageCodec.h"

namespace pbproto {

class RankClanBossDetailNotify;

// A base of RankClanBossDetailNotify only.
class RankClanBossDetailNotifyExt {
 public:
  // Reads ExtraData into `out`: none when ExtraData is absent; otherwise the
  // codec's result, `out` untouched on failure.
  std::optional<GameOverDamageResult> ReadDamageTable(std::vector<GameOverDamageEntry>& out) const;

 private:
  friend class RankClanBossDetailNotify;
  RankClanBossDetailNotifyExt() = default;
  RankClanBossDetailNotifyExt(const RankClanBossDetailNotifyExt&) = default;
  RankClanBossDetailNotifyExt& operator=(const RankClanBossDetailNotifyExt&) = default;
  ~RankClanBossDetailNotifyExt() = default;

  const RankClanBossDetailNotify& Record() const;
};

}  // namespace pbproto
