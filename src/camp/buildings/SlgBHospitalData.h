// The hospital as the server last pushed it (the wounded and healing soldiers per
// level, the running cure's times) and the player's choice of soldiers to heal,
// kept on the client only. The wounded list is always in ascending level order
// and holds no level whose count is below 1.
//
//   auto& hospital = agent.Get<camp::SlgBHospitalData>();
//   hospital.SetSelectNum(3, 20);
//   std::int64_t chosen = hospital.GetSelectNum();
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/camphospital.pb.h"

namespace camp {

class SlgBHospitalData : public core::GameDataNode, public core::IPreloadNode {
 public:
  const std::vector<pbproto::CampSoldier>& SoldiersInjured() const { return _soldiersInjured; }
  const std::vector<pbproto::CampSoldier>& SoldiersHealing() const { return _soldiersHealing; }
  const std::vector<pbproto::CampSoldier>& SoldierSelect() const { return _soldierSelect; }
  std::int64_t GetStartTime() const { return _startTime; }
  std::int64_t GetEndTime() const { return _endTime; }
  std::int64_t GetSpeedUpSecond() const { return _speedUpSecond; }
  std::int64_t GetLastGetTime() const { return _lastGetTime; }

  // Every selected count to 0; the entries stay.
  void ResetSelect();
  // The selected count of the level; 0 when none.
  std::int64_t GetSelectNum(std::int32_t lv) const;
  // Sets it, appending an entry when the level has none.
  void SetSelectNum(std::int32_t lv, std::int64_t num);
  // Subtracts from an existing entry; nothing when there is none.
  void ReduceSelectNum(std::int32_t lv, std::int64_t num);
  // The sum of every selected count.
  std::int64_t GetSelectNum() const;
  // Every wounded level selected in full.
  void SelectAll();

  // Empties the healing list until the next push: the screen collecting a finished cure shows
  // nothing in cure meanwhile.
  void ClearHealing() { _soldiersHealing.clear(); }

  void OnCampHospitalNotify(const pbproto::CampHospitalNotify& msg);
  void OnReset() override;

 private:
  std::vector<pbproto::CampSoldier> _soldiersInjured;
  std::vector<pbproto::CampSoldier> _soldiersHealing;
  std::vector<pbproto::CampSoldier> _soldierSelect;
  std::int64_t _startTime = 0;
  std::int64_t _endTime = 0;
  std::int64_t _speedUpSecond = 0;
  std::int64_t _lastGetTime = 0;
};

}  // namespace camp
