/*
 * Keeps a screen in step with the activity's clock. OnOpen takes the starting phase and window,
 * and OnUpdate compares them with fresh values at intervals. A difference reaches the subclass
 * through OnActStateChanged before the screen may close.
 */
#include "activity/adventure/team/BambooSwordDialogBase.h"

#include <cmath>

#include "activity/ActivityTemplateData.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "platform/engine/Time.h"

namespace activity {

void BambooSwordDialogBase::OnCreate(const Args& args) {
  if (args.has_value()) actParam = ActParam::Parse(args);
}

void BambooSwordDialogBase::OnOpen() {
  UIDialog::OnOpen();
  _actState = BambooSwordHelper::GetState(actParam.seasonID);
  _isOpen = BambooSwordHelper::IsOpen(SeasonID());
}

void BambooSwordDialogBase::OnUpdate() {
  UIDialog::OnUpdate();
  // Flooring ties checks to whole seconds: after one at 5.9, a frame at 6.02 checks again, since 6
  // - 5 reaches the interval of 1.
  const float t = std::floor(platform::Time::RealtimeSinceStartup());
  if (t - _preCheckTime >= _checkInterval) {
    _preCheckTime = t;
    CheckActivityTime();
  }
}

std::int32_t BambooSwordDialogBase::SeasonID() const {
  return actParam.seasonID > 0 ? actParam.seasonID : ActivityTemplateData::ActivitySeasonId;
}

void BambooSwordDialogBase::CheckActivityTime() {
  const BambooSwordState s = BambooSwordHelper::GetState(actParam.seasonID);
  const bool open = BambooSwordHelper::IsOpen(SeasonID());
  const bool changed = s != _actState || (s == BambooSwordState::Explore && open != _isOpen);
  _isOpen = open;
  if (changed) OnActStateChanged();
  _actState = s;
  // The cast comparison relies on both enums being numbered on one scale, so renumbering either
  // changes which screens close.
  const bool past = s == BambooSwordState::None || static_cast<std::int32_t>(_dialogType) < static_cast<std::int32_t>(s) ||
                    (s == BambooSwordState::Explore && _dialogType == BambooSwordDialogType::Explore && !open);
  if (past) Close();
}

}  // namespace activity
