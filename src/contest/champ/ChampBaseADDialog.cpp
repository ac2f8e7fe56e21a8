/*
 * Chooses the pop-up's page, countdown and jump from the first phase end later than server time,
 * and hands the countdown a callback that makes the same choice again.
 */
#include "contest/champ/ChampBaseADDialog.h"

#include "contest/champ/ChampHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "widget/TimeFields.h"

namespace contest {

ChampBaseADDialog::ChampBaseADDialog()
    : timeList{ChampHelper::SignUpEndTime(), ChampHelper::QualityEndTime(), ChampHelper::RoundStartTime(),
               ChampHelper::ChampFinishTime()},
      jumpList(std::begin(kPhaseJumps), std::end(kPhaseJumps)) {}

void ChampBaseADDialog::Assgin() {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // These two values stand when no phase end lies ahead.
  _endTime = 0;
  _JumpId = kOverJump;
  int phase = 0;
  for (std::size_t i = 0; i < timeList.size() && i < jumpList.size(); ++i) {
    // Strictly later: at a phase's exact end second the next phase is chosen.
    if (timeList[i] > now) {
      _endTime = timeList[i];
      _JumpId = jumpList[i];
      phase = static_cast<int>(i);
      break;
    }
  }
  const bool over = timeList.empty() || now >= timeList.back();
  platform::uitk::SelectPage(_state, over ? kOverPage : phase);
  if (_time) _time->SetEndTime(_endTime, [this] { Assgin(); });
}

}  // namespace contest
