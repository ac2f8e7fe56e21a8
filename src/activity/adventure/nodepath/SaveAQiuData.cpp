/*
 * Keeps the adventure's state up to date from the server's pushes. A handler either overwrites
 * what is held or merges the push into it by a key, and readers learn of the change through a
 * dirty flag; reward displays are queued for the presenter instead of being shown here. The values
 * last until a later push or the login reset, while the entries' own dirty marks and the reward
 * queue last only until OnClearDirty. The registrations at the end tie each message type to its
 * handler.
 */
#include "activity/adventure/nodepath/SaveAQiuData.h"

#include <algorithm>
#include <string>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"

namespace activity {

namespace detail_SaveAQiuData {

// Makes an owned copy that outlives the message. An absent reference gives an empty optional, so
// assigning the result also clears what an earlier push had set.
template <class T>
std::optional<T> CopyRef(const pbproto::Ref<T>& ref) {
  if (!ref.has_value()) return std::nullopt;
  return *ref;
}

}  // namespace detail_SaveAQiuData

namespace aqiu_data_detail = detail_SaveAQiuData;

void SaveAQiuData::OnNodeNotify(const pbproto::NodeNotify& n) {
  Step = n.Step;
  Col = n.Col;
  BeforeStep = n.BeforeStep;
  BeforeCol = n.BeforeCol;
  TotalDistance = n.TotalDistance;
  isFinStep = n.IsFinish;
  // Must come before the merge below: a full push starts from an empty path, any other adds to the
  // rows already known.
  if (n.IsInit) mapDic.clear();
  // A node already held is replaced (a repeated push must not show it twice), and a step keeps
  // at most three nodes: the path view has three slots a row.
  for (const pbproto::NodeInfo& node : n.NodeList) {
    std::vector<pbproto::NodeInfo>& nodes = mapDic[node.Step];
    auto same = std::find_if(nodes.begin(), nodes.end(), [&](const pbproto::NodeInfo& held) { return held.Col == node.Col; });
    // Tested before the limit, so a full row still takes a new version of a column it holds.
    if (same != nodes.end()) {
      *same = node;
    } else if (nodes.size() >= kMaxNodesPerStep) {
      core::Log::Error("[SaveAQiuData] NodeNotify: step " + std::to_string(node.Step) + " already holds three nodes, column " +
                       std::to_string(node.Col) + " dropped");
    } else {
      nodes.push_back(node);
    }
  }
  // The map is ordered by step, so the loop can stop at the first step not below BeforeStep. With
  // steps 0 to 7 and BeforeStep 5, steps 5, 6 and 7 remain. Running after the merge, it also drops
  // rows this very push brought in.
  for (auto it = mapDic.begin(); it != mapDic.end() && it->first < BeforeStep;) it = mapDic.erase(it);
  SetDirty(SaveAQiuDataFlag::Node);
}

void SaveAQiuData::OnBossNotify(const pbproto::ActivityBossNotify& n) {
  BossId = n.BossID;
  BossTotalDistance = n.TotalDistance;
  NearAttackInfo = aqiu_data_detail::CopyRef(n.NearAttackInfo);
  NearDistance = n.NearDistance;
  Stage = n.Stage;
  BossEndTime = n.EndTime;
  BossState = n.BossStatus();
  SetDirty(SaveAQiuDataFlag::Boss);
}

void SaveAQiuData::OnBossInfoNotify(const pbproto::MonsterNotify& n) {
  MonsterInfo = n;
  SetDirty(SaveAQiuDataFlag::BossInfo);
}

void SaveAQiuData::OnSaveAQiuBuffNotify(const pbproto::SaveAQiuBuffNotify& n) {
  ChooseBuffId = n.BuffID;
  // The fixed true treats each offer as a full list, so candidates of the previous offer don't
  // linger beside the new ones.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(chooseBuffList, n.InfoList, true,
                                                 [](const auto& a, const auto& b) { return a.Index == b.Index; });
  // The same flag as OnBossInfoNotify: a reader that sees it can't tell a new buff offer from new
  // monster data.
  SetDirty(SaveAQiuDataFlag::BossInfo);
}

void SaveAQiuData::OnHeroNotify(const pbproto::ActivitySaveAQiuHeroNotify& n) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(HeroDic, n.infoList, n.IsInit, [](const auto& hero) { return hero.HeroID; });
  if (n.IsInit) DictHeroBuffs.clear();
  // Buffs are appended, not matched against those held: buff 11 followed by a push with 12 leaves
  // both under the hero. A push with IsInit therefore has to empty the map first.
  for (const pbproto::SaveAQiuBuffInfo& buff : n.buffList) DictHeroBuffs[buff.HeroID].push_back(buff);
  SetDirty(SaveAQiuDataFlag::Hero);
}

void SaveAQiuData::OnSaveAQiuNotify(const pbproto::ActivitySaveAQiuNotify& n) {
  info = n;
  SetDirty(SaveAQiuDataFlag::Base);
}

void SaveAQiuData::OnActivityAQiuBoxNotify(const pbproto::ActivityAQiuBoxNotify& n) {
  core::GameDataNodeHelper::AddOrUpdate(AQiuBoxInfos, n.InfoList, n.IsInit,
                                        [](const auto& a, const auto& b) { return a.ID == b.ID; });
  // A count of zero means the box is gone. The merge has to run first, so that the zero overwrites
  // the held entry and this line then removes it.
  std::erase_if(AQiuBoxInfos, [](const pbproto::AQiuBoxInfo& box) { return box.Num == 0; });
  LastBoxId = n.LastBoxId;
  SetDirty(SaveAQiuDataFlag::Box);
}

void SaveAQiuData::OnSaveAQiuMonsterBeatListNotify(const pbproto::SaveAQiuMonsterBeatListNotify& n) {
  MonsterStepList = n.StepList;
  AwardStepList = n.AwardStepList;
  SetDirty(SaveAQiuDataFlag::MonsterStepList);
}

void SaveAQiuData::OnSaveAQiuMonsterNotify(const pbproto::SaveAQiuMonsterNotify& n) {
  MonsterId = n.MonsterID;
  MonsterStep = n.Step;
  MonsterCol = n.Col;
  _monsterDistance = n.Distance;
  MonsterRankList = n.infoList;
  DefeatPlayerInfo = aqiu_data_detail::CopyRef(n.DefeatPlayerInfo);
  SetDirty(SaveAQiuDataFlag::MonsterStepInfo);
}

void SaveAQiuData::OnSaveAQiuMonsterNotify(const pbproto::SaveAQiuAttackMonsterNotify& n) {
  monsterAttackedInfo = n;
  SetDirty(SaveAQiuDataFlag::MonsterAttacked);
}

void SaveAQiuData::OnSaveAQiuMonsterNotify(const pbproto::ActivitySaveBeatNotify& n) {
  // Raised on arrival even if the screen opens later; the wait delays only the display.
  SetDirty(SaveAQiuDataFlag::ItemShow);
  // In milliseconds, and read now: a later change of WaitTime doesn't affect a display already
  // queued.
  const std::int32_t wait = n.ShowType == pbproto::ItemShowType::ItemShowSaveAQiuBeat ? 0 : WaitTime;
  Congratulations.push_back({wait, n.infoList, n.ShowType, n.MonsterID, n.Damage});
}

void SaveAQiuData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& n) {
  // Other show types are ignored here; one that passes is queued without a wait, with monster and
  // damage 0.
  if (n.showType != pbproto::ItemShowType::ItemShowSaveAQiu) return;
  Congratulations.push_back({0, n.infoList, n.showType, 0, 0});
}

// The presenter moves the displays out in the late step, so a screen still waiting owns its
// rewards and isn't touched by this clear.
void SaveAQiuData::OnClearDirty() {
  Congratulations.clear();
  core::GameDataNodeHelper::ClearDirty(HeroDic);
  core::GameDataNodeHelper::ClearDirty(chooseBuffList);
}

// WaitTime is left alone on purpose of the rule that only account state is emptied: it comes from
// the season's settings.
void SaveAQiuData::OnReset() {
  GameDataNode::OnReset();
  mapDic.clear();
  Congratulations.clear();
  AQiuBoxInfos.clear();
  HeroDic.clear();
  DictHeroBuffs.clear();
  chooseBuffList.clear();
  MonsterStepList.clear();
  MonsterRankList.clear();
  ReorderConfirmShow = true;
  ShowTreasureChestTipsGoTips = true;
  LastBoxId = 0;
  MonsterId = 0;
  MonsterStep = 0;
  MonsterCol = 0;
  _monsterDistance = 0;
  ChooseBuffId = 0;
  isFinStep = false;
  // The activity push and the boss belong to the account that logged in before.
  info.reset();
  BossId = 0;
  BossTotalDistance = 0;
  NearAttackInfo.reset();
  NearDistance = 0;
  Stage = 0;
  BossEndTime = 0;
  BossState = pbproto::BossStatusType::BossStatusNone;
  // The helper keeps its own static state, such as the chosen hero, outside this node, so it has
  // to be reset along with it.
  SaveAQiuHelper::isInit();
}

void SaveAQiuRareTreasureData::OnAQiuChestNotify(const pbproto::AQiuChestNotify& n) {
  TotalCount = n.TotalNum;
  GroupId = n.GroupId;
  // Slots are the key: a second push for slot 1 replaces its entry, and one for slot 2 adds to the
  // list.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(infoList, n.infoList, n.IsInit,
                                                 [](const auto& a, const auto& b) { return a.Slot == b.Slot; });
  SetDirty(SaveAQiuRareTreasureDataFlag::Base);
}

void SaveAQiuRareTreasureData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(infoList); }

void SaveAQiuRareTreasureData::OnReset() {
  GameDataNode::OnReset();
  TotalCount = 0;
  GroupId = 0;
  infoList.clear();
}

// The goods are replaced whole by each push, without a merge by slot, so a push has to list all
// that should stay on show.
void SaveAQiuShopData::AQiuShopNotifyEvent(const pbproto::ActivityAQiuShopNotify& n) {
  list = n.InfoList;
  SetDirty();
}

void SaveAQiuShopData::OnReset() {
  GameDataNode::OnReset();
  list.clear();
}

}  // namespace activity

// OnSaveAQiuMonsterNotify has three overloads, and its bare address would be ambiguous; each cast
// picks one by its message type. A new handler gets no pushes until it is listed here.
NET_PROTO_EVENTS(activity::SaveAQiuData, &activity::SaveAQiuData::OnNodeNotify, &activity::SaveAQiuData::OnBossNotify,
                 &activity::SaveAQiuData::OnBossInfoNotify, &activity::SaveAQiuData::OnSaveAQiuBuffNotify,
                 &activity::SaveAQiuData::OnHeroNotify, &activity::SaveAQiuData::OnSaveAQiuNotify,
                 &activity::SaveAQiuData::OnActivityAQiuBoxNotify, &activity::SaveAQiuData::OnSaveAQiuMonsterBeatListNotify,
                 static_cast<void (activity::SaveAQiuData::*)(const pbproto::SaveAQiuMonsterNotify&)>(
                     &activity::SaveAQiuData::OnSaveAQiuMonsterNotify),
                 static_cast<void (activity::SaveAQiuData::*)(const pbproto::SaveAQiuAttackMonsterNotify&)>(
                     &activity::SaveAQiuData::OnSaveAQiuMonsterNotify),
                 static_cast<void (activity::SaveAQiuData::*)(const pbproto::ActivitySaveBeatNotify&)>(
                     &activity::SaveAQiuData::OnSaveAQiuMonsterNotify),
                 &activity::SaveAQiuData::ItemShowNotifyEvent)
NET_PROTO_EVENTS(activity::SaveAQiuRareTreasureData, &activity::SaveAQiuRareTreasureData::OnAQiuChestNotify)
NET_PROTO_EVENTS(activity::SaveAQiuShopData, &activity::SaveAQiuShopData::AQiuShopNotifyEvent)
