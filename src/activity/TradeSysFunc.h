// The trade dice road's main-screen entry: a season entry (locked without a running trade
// season, a tap opens the season's main page) whose dot is the trade quests' or the ship's
// pay award.
//
//   unlock::SysFuncImplAttribute::Register<activity::TradeSysFunc>({config::SystemUnlockID::Trade});
#pragma once

#include "activity/ActBaseSysFunc.h"

namespace activity {

class TradeSysFunc : public ActEnterSysFunc {
 public:
  // Recomputed when the quests or the trade data changed (or forced): the trade quests' dot (of
  // the running trade season, which becomes TradeHelper::ActSeasonID), else a pay award waiting
  // on the ship.
  void UpdateRedPoint(bool force) override;
};

}  // namespace activity
