// A reward of the central castle (SlgCentralCastleReward rows by ID, nested in SlgVersion), shown
// as a world-map reward line (ISlgReward: ID, Count, Name, the chosen number, Reward).
//
//   const config::ISlgReward& line = *version.SlgCentralCastleRewardTable()->Get(3);
#pragma once

#include "config/ISlgReward.h"
#include "config/gen/SlgCentralCastleRewardGen.h"

namespace config {

class SlgCentralCastleReward : public SlgCentralCastleRewardGen, public ISlgReward {
 public:
  std::int32_t GetID() const override { return ID; }
  std::int32_t GetCount() const override { return Count; }
  const std::string& GetName() const override { return Name; }
  std::int32_t GetChooseNum() const override { return _chooseNum; }
  void SetChooseNum(std::int32_t value) const override {
    if (_chooseNum != value) _chooseNum = value;
  }
  const std::vector<std::int32_t>& GetReward() const override { return Reward; }

 private:
  mutable std::int32_t _chooseNum = 0;
};

}  // namespace config
