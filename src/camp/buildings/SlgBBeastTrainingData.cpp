/*
 * Mirrors the trainer's server messages into this node: one carries the soldier lists and the
 * efficiency, the other the running job, and both mark the node dirty. OnClearDirty clears the
 * marks kept on the map entries, and OnReset empties the node for the next login.
 */
#include "camp/buildings/SlgBBeastTrainingData.h"

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/enums.pb.h"
#include "player/AdditionData.h"

namespace camp {

void SlgBBeastTrainingData::OnCampTrainerNotify(const pbproto::CampTrainerNotify& msg) {
  if (msg.info) {
    const pbproto::CampTrainerInfo& info = *msg.info;
    Soldiers = info.SoldierList;
    auto byLv = [](const pbproto::CampTrainerSoldier& s) { return s.Lv; };
    // Both maps are keyed by soldier level, so a record for a level already held lands on the same
    // entry.
    core::GameDataNodeHelper::AddOrUpdateWithDirty(TrainBeastInfos, info.SoldierList, msg.isInit, byLv);
    core::GameDataNodeHelper::AddOrUpdateWithDirty(AllBeastInfos, info.AllSoldierList, msg.isInit, byLv);
    double bonus = 0;
    if (core::GameAgentBase* owner = agent.Get()) {
      bonus = player::AdditionHelper::GetAdditionValue(*owner, pbproto::AdditionType::AdditionCampTrainEfficientPctFinal, 0);
    }
    // The bonus is a fraction: 1.5 with a bonus of 0.2 is stored as 1.8. Without an owner it stays
    // 0 and the server's value is kept. It is applied once per message, so a later bonus change
    // shows only after the next one.
    TrainingEfficient = info.TrainingEfficient * (1 + bonus);
    RealTrainingCost = info.RealTrainingCost();
  }
  SetDirty();
}

// Overwrites the whole job instead of merging, so no field of the previous job remains.
void SlgBBeastTrainingData::OnCampTrainerTrainingNotify(const pbproto::CampTrainerTrainingNotify& msg) {
  TrainingSoldier = msg.TrainingSoldier;
  TrainedSoldier = msg.TrainedSoldier;
  EndTime = msg.EndTime;
  StartTime = msg.StartTime;
  IsUp = msg.IsUp;
  UpgradingSoldierLv = msg.UpgradingSoldierLv;
  NextTrainPassedTime = msg.NextTrainPassedTime;
  IsHelped = msg.IsHelped;
  SpeedUpSecond = msg.SpeedUpSecond;
  SetDirty();
}

void SlgBBeastTrainingData::OnClearDirty() {
  core::GameDataNodeHelper::ClearDirty(TrainBeastInfos);
  core::GameDataNodeHelper::ClearDirty(AllBeastInfos);
}

void SlgBBeastTrainingData::OnReset() {
  GameDataNode::OnReset();
  TrainBeastInfos.clear();
  AllBeastInfos.clear();
  // Per-account state: a login as another player must not see the previous trainer.
  Soldiers.clear();
  IsHelped = false;
  TrainingSoldier.reset();
  TrainedSoldier.reset();
  // Both factors return to 1.0, matching their declarations, not to zero.
  TrainingEfficient = 1.0;
  RealTrainingCost = 1.0;
  EndTime = StartTime = NextTrainPassedTime = SpeedUpSecond = 0;
  IsUp = false;
  UpgradingSoldierLv = 0;
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBBeastTrainingData, &camp::SlgBBeastTrainingData::OnCampTrainerNotify,
                 &camp::SlgBBeastTrainingData::OnCampTrainerTrainingNotify)
