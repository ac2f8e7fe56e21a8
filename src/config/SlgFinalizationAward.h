// A season-end reward of the world map (SlgFinalizationAward rows, several per Condition, nested
// in SlgVersion), shown as a world-map reward line (ISlgReward: Class, Num, Title, the chosen
// number, Award).
//
//   for (const config::SlgFinalizationAward* a : version.SlgFinalizationAwardTable()->Get(cond)) { ... }
#pragma once

#include "config/ISlgReward.h"
#include "config/gen/SlgFinalizationAwardGen.h"

namespace config {

class SlgFinalizationAward : public SlgFinalizationAwardGen, public ISlgReward {
 public:
  std::int32_t GetID() const override { return Class; }
  std::int32_t GetCount() const override { return Num; }
  const std::string& GetName() const override { return Title; }
  std::int32_t GetChooseNum() const override { return _chooseNum; }
  void SetChooseNum(std::int32_t value) const override {
    if (_chooseNum != value) _chooseNum = value;
  }
  const std::vector<std::int32_t>& GetReward() const override { return Award; }

 private:
  mutable std::int32_t _chooseNum = 0;
};

}  // namespace config
