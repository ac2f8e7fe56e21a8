// The node-path adventure's player state: the player's position on the path of steps and the
// known nodes by step, the boss of the stage and the player nearest to it, the reported heroes
// with their buffs, the boxes held, the elite monsters met (SaveAQiuData); the shared chest
// slots of a rare-treasure node (SaveAQiuRareTreasureData) and the goods of a shop node
// (SaveAQiuShopData). Screens read them through the agent and poll their flags once per frame;
// the rules and requests are SaveAQiuHelper's.
//
//   auto& data = agent.Get<activity::SaveAQiuData>();
//   if (data.IsDirty(activity::SaveAQiuDataFlag::Node)) RefreshPath(data.mapDic);
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"
#include "net/messages/saveaqiu.pb.h"

namespace activity {

enum class SaveAQiuDataFlag : std::int32_t {
  None = 0,
  Base = 2,
  Node = 4,
  Boss = 8,
  BossInfo = 16,
  Hero = 32,
  ItemShow = 64,
  MonsterAttacked = 128,
  Box = 1048576,
  MonsterStepList = 2097152,
  MonsterStepInfo = 4194304,
};

enum class SaveAQiuRareTreasureDataFlag : std::int32_t { None = 0, Base = 1 };

// What the congratulations screen of a fight or a stronghold reward takes once it is open; the
// reward displays SaveAQiuData keeps (Congratulations) are opened by SaveAQiuCongratulationsPresenter
// as the screen "SaveAQiuCongratulationsDialog" by its row name, which is handed the rewards through this.
class ISaveAQiuCongratulations {
 public:
  virtual void Assign(std::vector<pbproto::ItemShowInfo> rewards, pbproto::ItemShowType showType, std::int32_t monsterId,
                      std::int64_t damage) = 0;

 protected:
  ~ISaveAQiuCongratulations() = default;
};

// One reward display of a push, waiting for the congratulations screen.
struct SaveAQiuCongratulation {
  std::int32_t waitMs = 0;  // before the screen opens
  std::vector<pbproto::ItemShowInfo> rewards;
  pbproto::ItemShowType showType{};
  std::int32_t monsterId = 0;
  std::int64_t damage = 0;
};

class SaveAQiuData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // A step of the path holds at most this many nodes (columns 1 to 3).
  static constexpr std::size_t kMaxNodesPerStep = 3;
  static constexpr const char* kCongratulationsDialog = "SaveAQiuCongratulationsDialog";

  void OnNodeNotify(const pbproto::NodeNotify& n);
  void OnBossNotify(const pbproto::ActivityBossNotify& n);
  void OnBossInfoNotify(const pbproto::MonsterNotify& n);
  void OnSaveAQiuBuffNotify(const pbproto::SaveAQiuBuffNotify& n);
  void OnHeroNotify(const pbproto::ActivitySaveAQiuHeroNotify& n);
  void OnSaveAQiuNotify(const pbproto::ActivitySaveAQiuNotify& n);
  void OnActivityAQiuBoxNotify(const pbproto::ActivityAQiuBoxNotify& n);
  void OnSaveAQiuMonsterBeatListNotify(const pbproto::SaveAQiuMonsterBeatListNotify& n);
  void OnSaveAQiuMonsterNotify(const pbproto::SaveAQiuMonsterNotify& n);
  void OnSaveAQiuMonsterNotify(const pbproto::SaveAQiuAttackMonsterNotify& n);
  void OnSaveAQiuMonsterNotify(const pbproto::ActivitySaveBeatNotify& n);
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& n);

  // The login reset (before every game login): the path, the heroes, boxes and monsters, and the
  // account's activity push and boss, so that a second account never sees the first one's.
  void OnReset() override;

  // The difference in 64 bits, held at the int's end: both distances are the server's.
  std::int32_t MonsterDistance() const {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{BossTotalDistance} - _monsterDistance, 0,
                                                              std::numeric_limits<std::int32_t>::max()));
  }

  std::map<std::int32_t, std::vector<pbproto::NodeInfo>> mapDic;
  std::int32_t Step = 0;
  std::int32_t Col = 0;
  std::int32_t BeforeStep = 0;
  std::int32_t BeforeCol = 0;
  std::int32_t TotalDistance = 0;
  bool isFinStep = false;
  std::int32_t BossId = 0;
  std::int32_t BossTotalDistance = 0;
  std::optional<pbproto::MonsterNodeAttackInfo> NearAttackInfo;
  std::int32_t NearDistance = 0;
  std::int32_t Stage = 0;
  std::int64_t BossEndTime = 0;
  bool ReorderConfirmShow = true;
  pbproto::BossStatusType BossState = pbproto::BossStatusType::BossStatusNone;
  std::optional<pbproto::ActivitySaveAQiuNotify> info;
  std::optional<pbproto::SaveAQiuAttackMonsterNotify> monsterAttackedInfo;
  std::optional<pbproto::MonsterNotify> MonsterInfo;
  std::vector<pbproto::AQiuBoxInfo> AQiuBoxInfos;
  std::map<std::int32_t, pbproto::SaveAQiuHeroInfo> HeroDic;
  std::map<std::int32_t, std::vector<pbproto::SaveAQiuBuffInfo>> DictHeroBuffs;
  std::vector<pbproto::AQiuBuffSelectInfo> chooseBuffList;
  std::int32_t ChooseBuffId = 0;
  std::int32_t LastBoxId = 0;
  std::vector<pbproto::EliteMonsterBriefInfo> MonsterStepList;
  std::vector<std::int32_t> AwardStepList;
  std::int32_t MonsterId = 0;
  std::int32_t MonsterStep = 0;
  std::int32_t MonsterCol = 0;
  std::vector<pbproto::MonsterNodeAttackRankInfo> MonsterRankList;
  std::optional<pbproto::MonsterNodeAttackInfo> DefeatPlayerInfo;
  std::int32_t _monsterDistance = 0;
  bool ShowTreasureChestTipsGoTips = true;
  std::int32_t WaitTime = 0;
  // This frame's reward displays, in the pushes' order; emptied at the frame's end and by the
  // presenter that opens their screens.
  std::vector<SaveAQiuCongratulation> Congratulations;

  using GameDataNode::SetDirty;

 protected:
  void OnClearDirty() override;
};

class SaveAQiuRareTreasureData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnAQiuChestNotify(const pbproto::AQiuChestNotify& n);
  // The login reset also empties the slots: they belong to the account.
  void OnReset() override;

  std::int32_t TotalCount = 0;
  std::int32_t GroupId = 0;
  std::vector<pbproto::AQiuChestSlotInfo> infoList;

  using GameDataNode::SetDirty;

 protected:
  void OnClearDirty() override;
};

class SaveAQiuShopData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void AQiuShopNotifyEvent(const pbproto::ActivityAQiuShopNotify& n);
  void OnReset() override;

  std::vector<pbproto::AQiuShopItemInfo> list;
};

}  // namespace activity
