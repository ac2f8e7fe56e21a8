// The season hub's battle pass rules: the state of every level reward, the pass red dot, the
// claim request of one line, and the season pass level-up notice.
#include <algorithm>
#include <any>

#include "activity/ActivityRuleParts.h"
#include "activity/ActivitySend.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/BattlePassUpgradeDialog.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "platform/tasks/Delay.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {

namespace {

using detail_rules::Contains;
using detail_rules::PassInfo;

using pbproto::BattlePassType;

// Works out what a battle pass level shows and what a claim asks for, from a pass record looked up
// afresh on each call and the level rows of a season's table. The states mean 0 reached but the
// line not bought, 1 claimable, 2 taken, and 3 none of these. The red dot asks for state 1 on
// either line, while the claim request repeats the same tests row by row. The level-up notice
// stands apart: it waits on the dialog stack, not on pass data.
bool IsActivityType(BattlePassType type) {
  return type == BattlePassType::BattlePassActivity || type == BattlePassType::BattlePassActivitySend;
}

}  // namespace

// The locked line is settled before the taken list is read, so an unbought right line answers 0 or
// 3 whatever DrawLevel2 holds. With Index 3 and no Level2Unlock, level 3 gives 0 and level 4 gives
// 3.
std::int32_t ActivityTemplateHelper::GetRewardState(std::int32_t id, std::int32_t index, std::int32_t, bool isRight,
                                                    BattlePassType type) {
  const pbproto::BattlePassInfo* p = PassInfo(id);
  if (isRight) {
    if (!p) return 3;
    if (!p->Level2Unlock) return IsActivityType(type) && p->Index >= index ? 0 : 3;
  }
  // Tested without regard to type and ahead of the reached test, so a taken level stays 2 for
  // every kind of pass.
  if (p && Contains(isRight ? p->DrawLevel2 : p->DrawLevel, index)) return 2;
  if (IsActivityType(type) && p && p->Index >= index) return 1;
  return 3;
}

// previewUnlock skips only the lock test: a taken level still answers 2 and an unreached one 3. A
// missing record ends as 3 in every case.
std::int32_t ActivityTemplateHelper::GetMultiRewardState(std::int32_t id, std::int32_t index, std::int32_t,
                                                         BattlePassRewardType awardType, BattlePassType type,
                                                         bool previewUnlock) {
  const pbproto::BattlePassInfo* p = PassInfo(id);
  if (!previewUnlock) {
    if (!p && awardType != BattlePassRewardType::Free) return 3;
    const bool locked = p && ((awardType == BattlePassRewardType::Unlock2 && !p->Level2Unlock) ||
                              (awardType == BattlePassRewardType::Unlock3 && !p->Level3Unlock()) ||
                              (awardType == BattlePassRewardType::UnlockAll && (!p->Level2Unlock || !p->Level3Unlock())));
    if (locked) return IsActivityType(type) && p->Index >= index ? 0 : 3;
  }
  if (p) {
    bool taken = false;
    switch (awardType) {
      case BattlePassRewardType::Free:
        taken = Contains(p->DrawLevel, index);
        break;
      case BattlePassRewardType::Unlock2:
        taken = Contains(p->DrawLevel2, index);
        break;
      case BattlePassRewardType::Unlock3:
        taken = Contains(p->DrawLevel3, index);
        break;
      case BattlePassRewardType::UnlockAll:
        // One of the two lines being taken is enough for the combined state 2.
        taken = Contains(p->DrawLevel2, index) || Contains(p->DrawLevel3, index);
        break;
    }
    if (taken) return 2;
  }
  return IsActivityType(type) && p && p->Index >= index ? 1 : 3;
}

// Here id is a season id, while each row carries the id and type of its own pass; one table can
// hold several passes.
bool ActivityTemplateHelper::HadBattlePassFreeItem(std::int32_t id) {
  if (IsOutTime(id)) return false;
  const config::ActivitySeason* season = GetSeasonConfig(id);
  if (!season || !season->ActivityBattlePassTable()) return false;
  for (const config::ActivityBattlePass& row : season->ActivityBattlePassTable()->RawData()) {
    if (GetRewardState(row.ID, row.Index, 0, false, row.Type) == 1 || GetRewardState(row.ID, row.Index, 0, true, row.Type) == 1) {
      return true;
    }
  }
  return false;
}

// Here id is a pass id; the season comes from ActivitySeasonId, which must be set before the call.
void ActivityTemplateHelper::ReqBattlePass(pbproto::BattlePassReqType reqType, std::int32_t id, BattlePassType type) {
  const pbproto::BattlePassInfo* p = PassInfo(id);
  if (reqType == pbproto::BattlePassReqType::BattlePassLevel2 && !p) return;
  const config::ActivitySeason* season = GetSeasonConfig(ActivityTemplateData::ActivitySeasonId);
  if (!season || !season->ActivityBattlePassTable()) return;
  pbproto::BattlePassRequest req;
  req.reqType = reqType;
  req.Id = id;
  // The season's table holds the levels of all its passes: only those of this pass are claimed.
  for (const config::ActivityBattlePass& row : season->ActivityBattlePassTable()->RawData()) {
    if (row.ID != id || !p || !IsActivityType(type) || p->Index < row.Index) continue;
    bool open = true;
    const std::vector<std::int32_t>* taken = &p->DrawLevel;
    if (reqType == pbproto::BattlePassReqType::BattlePassLevel2) {
      taken = &p->DrawLevel2;
      open = p->Level2Unlock;
    } else if (reqType == pbproto::BattlePassReqType::BattlePassLevel3) {
      taken = &p->DrawLevel3;
      open = p->Level3Unlock();
    }
    // A line that isn't bought adds no level, but the request still goes out with an empty list.
    if (open && !Contains(*taken, row.Index)) req.level.push_back(row.Index);
  }
  SendOnMain(req);
}

platform::Task<> ActivityTemplateHelper::ShowSeasonBattlePass() {
  const auto& visible = ActivityServices::Get().pass.componentVisible;
  if (visible && visible()) co_return;
  co_await platform::DelayFrames(3);
  // Waits only while a fully loaded reward dialog is on top; an empty stack or another dialog ends
  // the loop.
  while (true) {
    auto top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
    if (!top || top->dialogName != "GetRewardDialog" || !top->IsAllAssetsLoaded()) break;
    co_await platform::DelayFrames(1);
  }
  co_await platform::DelayFrames(3);
  // The season id is read after the waits, so it is the one current when the dialog opens.
  ui::UIHelper::OpenDialog<BattlePassUpgradeDialog>(std::any(GetSeasonActivityId()), false, false).Forget();
}

}  // namespace activity
