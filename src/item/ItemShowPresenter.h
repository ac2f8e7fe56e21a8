// Opens what the reward pushes of this frame asked ItemShowData to show (its Openings): the
// shared reward dialog, the ten-draw results, the new-hero and new-relic notices, the treasure
// dig's collected rewards and the 2048 game's tips, each after the wait its push set. The data
// node merges and marks, this agent node shows. Wired at start-up beside the item rules.
//
//   core::AgentModule::Game().AddNode<item::ItemShowPresenter>();   // preloaded
//   // ItemShowNotify of show type 1 -> ItemShowData::Openings -> the reward dialog
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged,
// and takes the openings before it starts them, so that none is started twice.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameAgentNode.h"
#include "item/ItemShowData.h"

namespace item {

class ItemShowPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;

 private:
  static void Start(ItemShowOpening opening);
  // The reward dialog at once, or after the draw's wait; it closes an open one first.
  static void OpenGetRewardDialog(std::vector<pbproto::ItemShowInfo> rewards);
  static void OpenWaitGetRewardDialog(std::int32_t waitMs, std::vector<pbproto::ItemShowInfo> rewards);
  // An open ten-draw dialog refreshes itself from the node: nothing more opens then.
  static void OpenGetTenGoodsDialog(const ItemShowOpening& opening);
  static void ShowAutoDigResult(std::vector<pbproto::ItemShowInfo> rewards);
  static void ShowGame2048Tips(const std::vector<pbproto::ItemShowInfo>& infos);
};

}  // namespace item
