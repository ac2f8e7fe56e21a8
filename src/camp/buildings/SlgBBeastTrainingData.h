// The beast trainer as the server last pushed it: the beasts per level (trained and
// all), the running training or upgrade job with its times, and the efficiency with
// the player's training bonus applied.
//
//   const auto& trainer = agent.Get<camp::SlgBBeastTrainingData>();
//   if (trainer.EndTime > now) ShowCountdown(trainer.EndTime - now);
#pragma once

#include <cstdint>
#include <map>

#include "core/GameDataNode.h"
#include "net/messages/camptrainer.pb.h"

namespace camp {

class SlgBBeastTrainingData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The last trainer record's own soldier list (kept across a reset).
  std::vector<pbproto::CampTrainerSoldier> Soldiers;
  std::map<std::int32_t, pbproto::CampTrainerSoldier> TrainBeastInfos;
  std::map<std::int32_t, pbproto::CampTrainerSoldier> AllBeastInfos;
  bool IsHelped = false;
  pbproto::Ref<pbproto::CampTrainerSoldier> TrainingSoldier;
  pbproto::Ref<pbproto::CampTrainerSoldier> TrainedSoldier;
  double TrainingEfficient = 1.0;
  double RealTrainingCost = 1.0;
  std::int64_t EndTime = 0;
  std::int64_t StartTime = 0;
  std::int64_t NextTrainPassedTime = 0;
  std::int64_t SpeedUpSecond = 0;
  // The running job upgrades beasts instead of training new ones.
  bool IsUp = false;
  std::int32_t UpgradingSoldierLv = 0;

  void OnCampTrainerNotify(const pbproto::CampTrainerNotify& msg);
  void OnCampTrainerTrainingNotify(const pbproto::CampTrainerTrainingNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace camp
