// The championship's promotional pop-up (unlock ChampAD): its page, countdown and go target follow
// the season's phase — sign-up, qualifier, preparation, knockout, then the season over (page 4).
// The four phase ends are read when the dialog is made; a season pushed later is seen by the next.
//
//   home::DialogByName::Open("ChampBaseADDialog").Forget();
#pragma once

#include <cstdint>
#include <vector>

#include "widget/AdBaseDialog.h"

namespace contest {

class ChampBaseADDialog : public widget::AdBaseDialog {
 public:
  // The jump of each phase (SystemJump ids), and the jump once every phase is over.
  static constexpr std::int32_t kPhaseJumps[4] = {58, 55, 59, 60};
  static constexpr std::int32_t kOverJump = 61;
  static constexpr int kOverPage = 4;

  ChampBaseADDialog();
  std::string BindClassName() const override { return "ChampBaseADDialog"; }
  config::SystemUnlockID UnlockId() const override { return config::SystemUnlockID::ChampAD; }
  std::int64_t EndTime() const override { return _endTime; }
  std::int32_t JumpId() const override { return _JumpId; }
  void OnOpen() override { Assgin(); }

  // The phase from now: the first phase end later than now gives the countdown and the jump.
  void Assgin();

  std::int64_t _endTime = 0;
  std::int32_t _JumpId = kOverJump;
  std::vector<std::int64_t> timeList;
  std::vector<std::int32_t> jumpList;
};

}  // namespace contest
