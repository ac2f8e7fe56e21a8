// The hero bonds the server pushed (hero uid to partner uid, "" once a bond ended, in the order
// the heroes first appeared) and the uids of the heroes currently in a bond on either side.
//
//   auto& bonds = agent.Get<hero::HeroBondData>();
//   const std::string* partner = bonds.Find(uid);   // null without an entry
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "hero/data/UIDStore.h"
#include "net/messages/herolist.pb.h"

namespace hero {

class HeroBondData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // In insertion order, one entry per hero uid.
  std::vector<std::pair<std::string, std::string>> bondInfoList;
  UIDStore bondRelationUId;

  void OnHeroBondNotify(const pbproto::HeroBondNotify& msg);
  const std::string* Find(const std::string& heroUid) const;
  void OnReset() override;
};

}  // namespace hero
