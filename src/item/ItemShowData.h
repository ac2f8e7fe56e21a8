// The reward road's node: every ItemShowNotify lands here. It keeps the rewards of
// the last push (all show types but the clan discount and the turntable, which
// their features show themselves), opens the shared reward dialog for the general
// show types, and holds the red dot of a newly obtained, still unseen hero.
//
//   auto& shown = agent.Get<item::ItemShowData>();
//   if (shown.IsDirty(item::ItemShowDataFlag::NewHero) && shown.isNewRed) ShowHeroDot();
//   item::ItemShowData::treasureAutoDig = [] { return TreasureDig::IsAutoDig(); };   // start-up
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"

namespace item {

enum class ItemShowDataFlag : std::int32_t { None = 0, NewHero = 1 };

class ItemShowData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  void OnItemShowNotify(const pbproto::ItemShowNotify& notify);
  // The reward dialog calls this when the player dismisses it.
  void ClearLastShowInfos() { LastShowInfos.clear(); }
  // Clears the new-hero dot (the line-up screen, once the hero is seen).
  void ClearNewRed();

  // Show types whose rewards the shared reward dialog shows.
  static bool OpensRewardDialog(pbproto::ItemShowType type);

  // Treasure digging is in its auto-dig mode (its rewards then show in its own
  // result); filled by the treasure-digging feature. Empty: not auto-digging.
  static inline std::function<bool()> treasureAutoDig;

  std::vector<pbproto::ItemShowInfo> LastShowInfos;
  pbproto::ItemShowType ShowType = pbproto::ItemShowType::ItemShowNone;
  bool isNewRed = false;

  void OnReset() override;
};

}  // namespace item
