/*
 * Collects what the draw activities have to register at start-up, split into player-state nodes,
 * dialogs and cell classes. The three functions keep no state and don't call each other. A new
 * draw feature adds its entry to each list that concerns it.
 */
#include "activity/draws/DrawsModule.h"

#include "activity/draws/ActivityArcherDreamTreeDialog.h"
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "activity/draws/ActivityFishDreamTreeDialog.h"
#include "activity/draws/ActivityGalaxyButterflyDreamTreeDialog.h"
#include "activity/draws/ActivitySpaceTravelDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/FlipCardData.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "activity/draws/FlipDigitLotteryDialog.h"
#include "activity/draws/FlipDigitLotteryHistoryDialog.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreeProbabilityDialog.h"
#include "core/AgentModule.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace activity {

// Nodes are named by type alone and no instance is passed in, so a further one needs just its
// header and a line here.
void RegisterDrawNodes(core::AgentModule& module) {
  module.AddNode<ButterflyDreamData>();
  module.AddNode<DrawWheelData>();
  module.AddNode<CollectionData>();
  module.AddNode<FlipCardData>();
  module.AddNode<FlipDigitLotteryData>();
  module.AddNode<TreasureBowlData>();
}

// The string is the row name a dialog is opened by. DreamTreeSkin, for one, opens
// "TreeProbabilityDialog" with the same text, so a renamed entry has to be changed at its callers
// too.
std::vector<ui::DialogType> DrawPageTypes() {
  return {ui::MakeDialogType<GachaAwardDialog>("GachaAwardDialog"),
          ui::MakeDialogType<AliceGetRewardDialog>("AliceGetRewardDialog"),
          ui::MakeDialogType<TreeProbabilityDialog>("TreeProbabilityDialog"),
          ui::MakeDialogType<ActivityButterflyDreamTreeDialog>("ActivityButterflyDreamTreeDialog"),
          ui::MakeDialogType<ActivityGalaxyButterflyDreamTreeDialog>("ActivityGalaxyButterflyDreamTreeDialog"),
          ui::MakeDialogType<ActivityFishDreamTreeDialog>("ActivityFishDreamTreeDialog"),
          ui::MakeDialogType<ActivityArcherDreamTreeDialog>("ActivityArcherDreamTreeDialog"),
          ui::MakeDialogType<ActivitySpaceTravelDreamTreeDialog>("ActivitySpaceTravelDreamTreeDialog"),
          ui::MakeDialogType<FlipDigitLotteryDialog>("FlipDigitLotteryDialog"),
          ui::MakeDialogType<FlipDigitLotteryHistoryDialog>("FlipDigitLotteryHistoryDialog")};
}

// Ties package urls to C++ classes. This has to happen before cells of those urls are created,
// because code that casts a cell to its class gets null from a plain component.
void RegisterDrawComponents() {
  TreeUnitInfo::Register(TreeUnitInfo::kUrl);
  // The odds dialog's reward cells are the item cells of the dream tree's package.
  item::UnitItem::Register("ui://Activity1015_AliceButterflyDreamTree/Unit_Item");
  FlipDigitLotterySlotItem::Register(FlipDigitLotterySlotItem::kUrl);
  UnitBroadcast::Register(UnitBroadcast::kUrl);
  FlipDigitLotteryHistoryItem::Register(FlipDigitLotteryHistoryItem::kUrl);
  // A shared widget has no url of its own for this package, so the lottery's url is written out
  // here, as for the item cell above.
  widget::MoneyResItem::Register("ui://Activity1010_FlipDigitLottery/Unit_Money");
}

}  // namespace activity
