/*
 * Merges each bond push into a list of hero and partner pairs and updates a uid store beside it.
 * Find searches that list by its hero side only and returns a pointer into it, so a later push or
 * a reset can invalidate the result.
 */
#include "hero/data/HeroBondData.h"

#include "net/ProtoEvent.h"

namespace hero {

void HeroBondData::OnHeroBondNotify(const pbproto::HeroBondNotify& msg) {
  bool found = false;
  for (auto& [uid, partner] : bondInfoList) {
    if (uid == msg.HeroUID) {
      // An ended bond leaves its entry in place with an empty partner, so Find then returns an
      // empty string, not null.
      partner = msg.BondHeroUID;
      found = true;
      break;
    }
  }
  if (!found) bondInfoList.emplace_back(msg.HeroUID, msg.BondHeroUID);
  if (!msg.BondHeroUID.empty()) {
    if (!bondRelationUId.Contains(msg.HeroUID)) bondRelationUId.Add(msg.HeroUID);
    if (!bondRelationUId.Contains(msg.BondHeroUID)) bondRelationUId.Add(msg.BondHeroUID);
  } else if (bondRelationUId.Contains(msg.HeroUID)) {
    bondRelationUId.RemoveCurrent(msg.HeroUID);
  }
  SetDirty();
}

const std::string* HeroBondData::Find(const std::string& heroUid) const {
  for (const auto& [uid, partner] : bondInfoList) {
    if (uid == heroUid) return &partner;
  }
  return nullptr;
}

void HeroBondData::OnReset() {
  GameDataNode::OnReset();
  bondInfoList.clear();
}

}  // namespace hero

NET_PROTO_EVENTS(hero::HeroBondData, &hero::HeroBondData::OnHeroBondNotify)
