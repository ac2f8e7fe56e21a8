// The tour's trial tower after its first floor: the tower's screen, back from the floor's battle,
// offers the floor's award on its award button, which the tour claims (the server counts the
// award taken and shows its items); the award button then opens the awards' list, closed by its
// back button; the auto-challenge button is switched on and confirmed on its question, its
// countdown fires the next floor, whose skip offer the automatic mode takes; the skip's result
// closes by itself and the climb, with no heart left, buys one and switches itself off when its
// countdown ends with none; switched on again, a finger on the screen beside the button switches
// it off before its countdown ends.
#include <cstdint>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "battleui/GameOverDialog.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "home/GetRewardDialog.h"
#include "home/MainDialog.h"
#include "modes/battle/BattleSkipDialog.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerDialog.h"
#include "modes/tower/TowerDialogs.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/playervalue.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Touches.h"
#include "player/PlayerValueData.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptTower {

std::int32_t AwardsTaken() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueTrialAward, 0) : 0;
}

// A dialog's button by its package name (a box's buttons are its own fields).
platform::GObject* BoxButton(const ui::UIDialog& box, const char* name) {
  if (!box.Content) return nullptr;
  platform::GObject* button = box.Content->GetChild(name);
  return button ? button : box.Content->GetChildByPath(std::string("widget.") + name);
}

}  // namespace detail_DemoScriptTower

platform::Task<bool> DemoScript::TendTrialTower(std::shared_ptr<modes::TowerDialog> tower) {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptTower::AwardsTaken;
  if (!tower) co_return false;
  // The cleared floor's award: due on the award button, claimed by it.
  if (!modes::TowerHelper::HasAward()) {
    core::Log::Error("[Demo] the trial tower offers no award for its cleared floor " +
                     std::to_string(modes::TowerHelper::CurrentAwardId()));
    co_return false;
  }
  const std::int32_t before = AwardsTaken();
  if (!Click(tower->_awardBtn, "the trial tower's award button")) co_return false;
  if (!co_await WaitUntil([before] { return AwardsTaken() > before; }, "the server's count of the tower award taken"))
    co_return false;
  const std::int32_t taken = AwardsTaken();
  // The award's items show in the reward box, which a tap beside it closes.
  std::shared_ptr<home::GetRewardDialog> reward;
  for (int frame = 0; frame < 30 && !reward; ++frame) {
    reward = Visible<home::GetRewardDialog>("GetRewardDialog");
    if (reward && reward->ItemInfos().empty()) reward.reset();
    if (!reward) co_await platform::Yield();
  }
  const bool rewardShown = reward != nullptr;
  if (reward) {
    for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
    if (!detail_DemoScript::TapMaskUnder(*reward, "the tower award's reward box")) co_return false;
    reward.reset();
    if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"); },
                            "the reward box closed"))
      co_return false;
  }
  // Nothing due any more: the button opens the awards' list.
  if (!Click(tower->_awardBtn, "the trial tower's award button again")) co_return false;
  std::shared_ptr<modes::TowerAwardDialog> awards;
  const auto listed = [&] {
    awards = Visible<modes::TowerAwardDialog>("TowerAwardDialog");
    return awards && awards->_list && awards->_list->NumChildren() > 0;
  };
  if (!co_await WaitUntil(listed, "the tower awards' list")) co_return false;
  const int rows = awards->_list->NumChildren();
  if (!Click(awards->_backBtn, "the tower awards' back button")) co_return false;
  awards.reset();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog("TowerAwardDialog"); },
                          "the awards' list closed"))
    co_return false;

  // The auto-challenge: switched on and confirmed (the hearts bought automatically when they run
  // out); its countdown fires the next floor, whose line-up is strong enough for the skip offer,
  // which the automatic mode takes by itself: the server counts the floor cleared and the skip's
  // result shows its award.
  if (!Click(tower->_btnAuto, "the trial tower's auto-challenge button")) co_return false;
  std::shared_ptr<quest::MsgDialog> question;
  if (!co_await WaitUntil([&] { return (question = Visible<quest::MsgDialog>("MsgDialog")) != nullptr; },
                          "the auto-challenge's question"))
    co_return false;
  if (!Click(detail_DemoScriptTower::BoxButton(*question, "okBtn"), "OK of the auto-challenge's question")) co_return false;
  question.reset();
  const auto on = [] {
    modes::TowerData* data = modes::TowerHelper::Data();
    return data && data->autoChallenge && data->autoBuy;
  };
  if (!co_await WaitUntil(on, "the auto-challenge switched on")) co_return false;
  co_await platform::DelayFrames(3);
  const std::string countdown = tower->_autoTime ? tower->_autoTime->Text() : std::string("(none)");
  const std::int32_t floorBefore = modes::TowerHelper::CurrentAwardId();
  if (!co_await WaitUntil([] { return Visible<modes::BattleSkipDialog>("BattleSkipDialog") != nullptr; },
                          "the auto-challenge's skip offer of the next floor"))
    co_return false;
  core::Log::Info("[Demo] the auto-challenge's countdown offered the skip of floor " + std::to_string(floorBefore + 1));
  const auto skipped = [floorBefore] {
    return modes::TowerHelper::CurrentAwardId() > floorBefore && !ui::UIDialogManager::Instance().GetDialog("BattleSkipDialog");
  };
  if (!co_await WaitUntil(skipped, "the skip offer taken by the automatic mode and the floor counted")) co_return false;
  const std::int32_t floorSkipped = modes::TowerHelper::CurrentAwardId();
  std::shared_ptr<battle::GameOverDialog> result;
  if (!co_await WaitUntil([&] { return (result = Visible<battle::GameOverDialog>("GameOverDialog")) != nullptr; },
                          "the skipped floor's result"))
    co_return false;
  const std::size_t skipAwards = result->ItemDatas().size();
  // In the automatic mode the result closes by itself after its delay and the climb goes on: with no
  // heart left it buys one before its next challenge (the consume request, which no script answers),
  // and when its countdown ends with still no heart it switches itself off ("AutoBattleTurnOff").
  result.reset();
  const auto goesOn = [on] {
    return on() && !ui::UIDialogManager::Instance().GetDialog("GameOverDialog") &&
           Visible<modes::TowerDialog>("TowerDialog") != nullptr;
  };
  if (!co_await WaitUntil(goesOn, "the skipped floor's result closed by itself, the climb still on")) co_return false;
  const auto backOff = [&tower] {
    modes::TowerData* data = modes::TowerHelper::Data();
    return data && !data->autoChallenge && tower->_btnAuto && !tower->_btnAuto->Selected() &&
           Visible<modes::TowerDialog>("TowerDialog") != nullptr;
  };
  if (!co_await WaitUntil(backOff, "the climb switched off by its countdown with no heart")) co_return false;
  // Switched on again with no heart left (the skip took the last): the automatic mode asks to buy one
  // (the consume request), then a finger beside the button breaks it before its countdown ends.
  const std::int32_t heartsLeft = modes::TowerHelper::GetHeartNum();
  if (!Click(tower->_btnAuto, "the trial tower's auto-challenge button again")) co_return false;
  if (!co_await WaitUntil([&] { return (question = Visible<quest::MsgDialog>("MsgDialog")) != nullptr; },
                          "the auto-challenge's question again"))
    co_return false;
  if (!Click(detail_DemoScriptTower::BoxButton(*question, "okBtn"), "OK of the auto-challenge's question")) co_return false;
  question.reset();
  if (!co_await WaitUntil(on, "the auto-challenge switched on again")) co_return false;
  co_await platform::DelayFrames(3);
  if (!on()) {
    core::Log::Error("[Demo] the auto-challenge went off by itself before the finger touched the screen");
    co_return false;
  }
  platform::GObject* beside = tower->_ps;
  if (!beside) co_return false;
  const auto [x, y] = platform::touch::Centre(*beside);
  platform::touch::Down(*beside, x, y);
  platform::touch::Up(*beside, x, y);
  core::Log::Info("[Demo] touch the trial tower's hearts beside the auto-challenge button");
  const auto off = [] {
    modes::TowerData* data = modes::TowerHelper::Data();
    return data && !data->autoChallenge;
  };
  if (!co_await WaitUntil(off, "the auto-challenge broken by the touch")) co_return false;
  // Switched on once more, the question's cancel declines the hearts' purchase: with no heart left
  // the automatic mode refuses to start ("TowerAutoNoCostTip").
  if (!Click(tower->_btnAuto, "the trial tower's auto-challenge button once more")) co_return false;
  if (!co_await WaitUntil([&] { return (question = Visible<quest::MsgDialog>("MsgDialog")) != nullptr; },
                          "the auto-challenge's question once more"))
    co_return false;
  if (!Click(detail_DemoScriptTower::BoxButton(*question, "cancelBtn"), "cancel of the auto-challenge's question (no purchase)"))
    co_return false;
  question.reset();
  const auto declined = [&] {
    return off() && !ui::UIDialogManager::Instance().GetDialog("MsgDialog") && tower->_btnAuto && !tower->_btnAuto->Selected();
  };
  if (!co_await WaitUntil(declined, "the auto-challenge refused without a heart or its purchase")) co_return false;
  // With no heart left the start button's line-up refuses its fight ("TowerHeartFail"): no battle
  // is asked for and the line-up stays open until its back button closes it.
  if (!Click(tower->_startBtn, "the trial tower's start button with no heart left")) co_return false;
  auto lineUp = co_await detail_DemoScript::WaitVisible<modes::TrialGroupDialog>("TrialGroupDialog",
                                                                                 "the trial's line-up with no heart left");
  if (!lineUp) co_return false;
  if (!Click(lineUp->_fightBtn, "the trial line-up's fight button with no heart left")) co_return false;
  co_await platform::DelayFrames(10);
  if (!Visible<modes::TrialGroupDialog>("TrialGroupDialog") || ui::UIDialogManager::Instance().GetDialog("BattleSkipDialog") ||
      modes::TowerHelper::HasHeart()) {
    core::Log::Error("[Demo] the trial line-up's fight went on with no heart left");
    co_return false;
  }
  if (!Click(lineUp->_backBtn, "the trial line-up's back button")) co_return false;
  lineUp.reset();
  if (!co_await WaitUntil(
          [] {
            return !ui::UIDialogManager::Instance().GetDialog("TrialGroupDialog") && Visible<modes::TowerDialog>("TowerDialog");
          },
          "the trial tower's screen after the refused fight"))
    co_return false;
  core::Log::Info(
      "[Demo] reach: trial tower tended after its floor: award " + std::to_string(taken) + " claimed from the award button" +
      (rewardShown ? " (its reward box shown)" : "") + ", the awards' list of " + std::to_string(rows) +
      " rows opened, the auto-challenge switched on (\"" + countdown + "\"), floor " + std::to_string(floorSkipped) +
      " skipped by it (" + std::to_string(skipAwards) +
      " awards shown), its result closed by itself and the climb off at its countdown with no heart, then on again with " +
      std::to_string(heartsLeft) +
      " hearts left (a heart's purchase sent) and broken by a touch, refused with the purchase declined, its "
      "line-up's fight refused with no heart");
  co_return true;
}

platform::Task<bool> DemoScript::TapChapterAutoBattle() {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitUntil;
  auto main = Visible<home::MainDialog>("MainDialog");
  platform::GComponent* section = main && main->_mainSection ? main->_mainSection->AsCom() : nullptr;
  auto* button = section ? dynamic_cast<platform::GButton*>(section->GetChild("autoBattleBtn")) : nullptr;
  if (!button) co_return false;
  // The account holds neither the month card nor the lifetime card the automatic battle needs.
  if (modes::ChapterHelper::IsAutoBattleFunctionActive()) {
    core::Log::Error("[Demo] the chapter's automatic battle is open without the month and lifetime cards");
    co_return false;
  }
  if (!Click(button, "the main screen's chapter auto-battle button")) co_return false;
  const auto stayedOff = [button] {
    const modes::ChapterData* data = modes::ChapterHelper::Data();
    return data && !data->autoChallenge && !button->Selected();
  };
  if (!co_await WaitUntil(stayedOff, "the chapter's auto-battle button back off without the cards")) co_return false;
  core::Log::Info("[Demo] reach: chapter auto-battle button tapped on the main screen without the cards: it stays off");
  co_return true;
}

}  // namespace client
