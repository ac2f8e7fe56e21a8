/*
 * Copies server pushes into the node, keeps a babel battle's rewards until TakeRewards hands them
 * out, and returns its fields to their start values in OnReset; the macro at the end lists the
 * three push handlers.
 */
#include "modes/babel/BabelTowerData.h"

#include "modes/babel/BabelTowerHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/babeltower.pb.h"
#include "net/messages/item.pb.h"

namespace modes {

BabelTowerData::BabelTowerData() = default;
BabelTowerData::~BabelTowerData() = default;

void BabelTowerData::HandleNotify(const pbproto::BabelTowerNotify& msg) {
  BabelTowerID = msg.BabelTowerID;
  Round = msg.Round;
  TodayChallengeNum = msg.TodayChallengeNum;
  SetDirty();
}

void BabelTowerData::HandleBattleResult(const pbproto::BabelTowerBattleResultNotify& msg) {
  // Set before OpenCombat, so anything the replay starts already reads this battle's result.
  isWin = msg.isWin;
  BabelTowerHelper::OpenCombat(msg.CombatUidList);
  SetDirty();
}

void BabelTowerData::HandleItemShow(const pbproto::ItemShowNotify& msg) {
  if (msg.showType != pbproto::ItemShowType::ItemShowBabelTower) return;
  _rewards = msg.infoList;
}

std::vector<pbproto::ItemShowInfo> BabelTowerData::TakeRewards() {
  std::vector<pbproto::ItemShowInfo> out;
  // The swap leaves _rewards empty, so a second call returns nothing until another push.
  out.swap(_rewards);
  return out;
}

void BabelTowerData::OnReset() {
  GameDataNode::OnReset();
  BabelTowerID = 0;
  TodayChallengeNum = 0;
  Round = 0;
  // The next account never sees this one's last result.
  isWin = false;
  _rewards.clear();
  // Static, so this resets it for the whole program.
  screenAwardId = -1;
}

}  // namespace modes

NET_PROTO_EVENTS(modes::BabelTowerData, &modes::BabelTowerData::HandleNotify, &modes::BabelTowerData::HandleBattleResult,
                 &modes::BabelTowerData::HandleItemShow)
