// The battle pass records the server pushes (BattlePassNotify), one per pass id, and the level
// the season pass of the running season loop was last seen at: a later push that raises it opens
// the season pass level-up notice (an isInit push only records the level).
//
//   const pbproto::BattlePassInfo* info = agent.Get<commerce::BattlePassData>().GetInfo(passId);
//   if (agent.Get<commerce::BattlePassData>().IsDirty()) Refresh();
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/battlepass.pb.h"

namespace commerce {

// What the pass rules read of libraries built after commerce, filled at start-up. Empty slots:
// no season pass, no notice, no building levels.
struct BattlePassServices {
  // ActivityTemplateHelper.GetSeasonBattlePassId: the pass id of the running season loop, 0 when none.
  std::function<std::int32_t()> seasonBattlePassId;
  // ActivityTemplateHelper.GetSeasonActivityId: the running main season's id, 0 when none.
  std::function<std::int32_t()> seasonActivityId;
  // ActivityTemplateHelper.ShowSeasonBattlePass, started without awaiting.
  std::function<void()> showSeasonBattlePass;
  // BuildingHelper.GetAllLevel: the sum of every building's level.
  std::function<std::int32_t()> buildingAllLevel;
  // ActivityTemplateHelper.GetRewardState of an activity pass level (free line when isRight is
  // false); empty: 3, nothing reached.
  std::function<std::int32_t(std::int32_t id, std::int32_t index, std::int32_t value, bool isRight, std::int32_t type)>
      activityRewardState;
  // ActivityTemplateHelper.GetMultiRewardState of one line (awardType) of a multi-line activity
  // pass; previewUnlock answers as if the line were bought. Empty: 3.
  std::function<std::int32_t(std::int32_t id, std::int32_t index, std::int32_t value, std::int32_t awardType, std::int32_t type,
                             bool previewUnlock)>
      activityMultiRewardState;

  static BattlePassServices& Get();
  static void Reset() { Get() = BattlePassServices{}; }
};

class BattlePassData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnBattlePassNotifyEvent(const pbproto::BattlePassNotify& notify);
  // The first record of that pass id; null without one.
  const pbproto::BattlePassInfo* GetInfo(std::int32_t id) const;
  void OnReset() override;

  std::vector<pbproto::BattlePassInfo> Infos;
  // The season pass level of the last push; -1 until one carried the season pass.
  std::int32_t _preIndex = -1;
};

}  // namespace commerce
