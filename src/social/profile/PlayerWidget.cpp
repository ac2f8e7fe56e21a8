/*
 * Shows the player's own profile in a home screen widget and opens the profile dialog on a tap.
 * Update passes through Refresh(false), which returns early unless the player data or the
 * decoration data is dirty; Refresh(true) fills the widget regardless. Nothing of the profile is
 * kept here: each refresh reads it again from the agent, and two static functions work out the
 * season text and the bar's share.
 */
#include "social/profile/PlayerWidget.h"

#include "config/LevelTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/profile/DecorationData.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace social {

void PlayerWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("_avatar", _avatar, "UnitHead");
  f.Control("_name", _name, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Control("_force2", _force2, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Controller("_redDot", _redDot);
}

void PlayerWidget::InitComponent() {
  // ExpProgress gives a share, not an amount of experience, so a full bar is 1.
  if (_bar) _bar->SetMax(1);
  if (Content()) {
    Content()->OnClick().Add([](platform::EventContext&) {
      // By row name: the row's registered class is made.
      ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("PlayerMessageDialog"), ui::UIDialog::Args{}).Forget();
    });
  }
}

void PlayerWidget::Update() {
  UIObjectWrap::Update();
  Refresh(false);
}

std::string PlayerWidget::GetSeasonForceStr(const pbproto::PlayerInfo& info) {
  // Both forces are the server's: the season's share is held at the ends of the range.
  const std::int64_t season = core::ServerNumber::HeldDifference(info.force, info.ForceNoSeason());
  if (season < 1) return {};
  return player::UITextHelper::GetStr("SeasonForceFormat", player::UITextHelper::GetFight(info.ForceNoSeason()),
                                      player::UITextHelper::GetFight(season));
}

double PlayerWidget::ExpProgress(std::int32_t level, std::int32_t exp) {
  const config::LevelTable& table = config::LevelTable::Instance();
  const std::int32_t a = table.Get(level);
  // The next level is held at the top of the int, so the largest level does not overflow.
  const std::int32_t b = table.Get(core::ServerNumber::HeldSum(level, 1));
  // The span is taken in 64 bits, as the difference of two ints may not fit in one. With
  // thresholds 100 and 300, level 2 at 200 experience gives 100 / 200 = 0.5; at 50 it is below the
  // threshold and gives 0.
  if (static_cast<std::int64_t>(b) - a < 1 || exp < a) return 0;
  return static_cast<double>(exp - a) / static_cast<double>(static_cast<std::int64_t>(b) - a);
}

void PlayerWidget::Refresh(bool force) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto& me = agent->Get<player::PlayerData>();
  // Decorations count too, because the head and the red dot depend on them while the profile
  // itself may be unchanged.
  if (!force && !me.IsDirty() && !agent->Get<DecorationData>().IsDirty()) return;
  const pbproto::PlayerInfo& info = me.info;
  if (_name) _name->SetText(info.playerName);
  if (_level) _level->SetText(std::to_string(info.level));
  if (_force) _force->SetText(player::UITextHelper::GetFight(info.force));
  if (_force2) {
    // The lock is checked again at each refresh, so the text appears with the first refresh after
    // the unlock.
    const bool shown = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::ForceDetail, false);
    _force2->SetVisible(shown);
    if (shown) _force2->SetText(GetSeasonForceStr(info));
  }
  if (_avatar) _avatar->Assign(info.decoration, true, false);
  // Page 1 is the lit dot; a controller with fewer than two pages has no such page and is left
  // alone.
  if (_redDot && _redDot->PageCount() > 1) _redDot->SetSelectedIndex(DecorationHelper::CheckRedPoint(*agent) ? 1 : 0);
  if (_bar) _bar->SetValue(ExpProgress(info.level, info.exp));
}

}  // namespace social
