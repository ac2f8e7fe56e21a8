// The territory's stage awards as the server last listed them (the territory state replaces
// them; the alliance's stage-award pushes and the awards of the alliance brief merge into them by
// award id), and the clan's highest faction points.
//
//   for (const pbproto::StageAwardInfo& award : agent.Get<clan::ClanPowerData>().StageList)
//     if (!award.Fetch) ShowClaim(award.ID, award.Grade);
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/slgterritory.pb.h"

namespace pbproto {
class SlgPlayerTerritoryNotify;
class SlgUnionDetailNotify;
class SlgUnionPlayerBriefNotify;
class SlgUnionStageAwardInfo;
class SlgUnionStageAwardInfoNotify;
}  // namespace pbproto

namespace clan {

class ClanPowerData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // By ID, in arrival order.
  std::vector<pbproto::StageAwardInfo> StageList;
  // The maximum faction points the clan reached (the territory state's ClanMaxFaction).
  std::int64_t ClanMaxFaction = 0;

  // The territory state: its stage list replaces the held one, its maximum faction is kept
  // (0 when absent).
  void OnSlgPlayerTerritoryNotify(const pbproto::SlgPlayerTerritoryNotify& notify);

  // Each award replaces the one with the same ID or is appended.
  void OnSlgUnionStageAwardInfoNotify(const pbproto::SlgUnionStageAwardInfoNotify& notify);
  // The brief's stage awards are merged the same way; a brief without its record changes nothing.
  void OnSlgUnionPlayerBriefNotify(const pbproto::SlgUnionPlayerBriefNotify& notify);
  // The details' Mine is the player's brief: its stage awards are merged the same way.
  void OnSlgUnionDetailNotify(const pbproto::SlgUnionDetailNotify& notify);
  void OnReset() override;

 private:
  void Merge(std::span<const pbproto::SlgUnionStageAwardInfo> awards);
};

}  // namespace clan
