#include "game/GuideWiring.h"

#include <memory>

#include "battle/result/BattleResultServices.h"
#include "battleui/BattleScreenServices.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "data/params/Game.h"
#include "home/HomeServices.h"
#include "login/SessionScreens.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "net/SessionHooks.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "quest/guide/GuideUIHelper.h"
#include "quest/model/QuestServices.h"
#include "quest/model/SkinQuestHelper.h"
#include "quest/ui/MainTaskTip.h"
#include "sdk/TrackHelper.h"
#include "ui/UIDialogManager.h"
#include "unlock/UnlockServices.h"

namespace game {

namespace detail_GuideWiring {

// The session's scenes with the tutorial branch of the first entry. The entry comes with the
// login answer, before the player's record: the branch waits for the record (at most a few
// seconds, then it decides on what it has).
class GuideSessionScenes final : public login::SessionScenes {
 public:
  void EnterHome() override { Enter().Forget(); }

 private:
  platform::Task<> Enter() {
    const double until = platform::Time::UnscaledTimeAsDouble() + kRecordWait;
    while (!net::SessionHooks::Player().Info() && platform::Time::UnscaledTimeAsDouble() < until) co_await platform::Yield();
    if (!quest::GuideHelper::InGuideGameMode()) {
      SessionScenes::EnterHome();
      co_return;
    }
    const auto& miniGame = quest::QuestServices::Get().enterGuideMiniGame;
    if (miniGame && miniGame()) co_return;
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) co_return;
    core::Log::Info("[Session] EnterHome: the tutorial battle");
    sdk::ReportHelper::ReportBeginGuideMap(config::ClientParameterTable::GuideMapId);
    modes::BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleSection, config::ClientParameterTable::GuideSectionID,
                                        0);
  }
  static constexpr double kRecordWait = 5.0;
};

// The main screen's quest tip: one wrapper per tip component, stepped with the main screen.
void ShowMainTask(platform::GObject& tip) {
  static std::weak_ptr<platform::GObject> shownOn;
  static std::shared_ptr<quest::MainTaskTip> wrapper;
  platform::GComponent* component = tip.AsCom();
  if (!component) return;
  if (shownOn.lock().get() != &tip || !wrapper) {
    wrapper = ui::UIObjectWrap<platform::GComponent>::Create<quest::MainTaskTip>(component);
    shownOn = tip.shared_from_this();
    if (auto main = ui::UIDialogManager::Instance().GetDialog("MainDialog")) main->AddChild(wrapper);
  }
  wrapper->Show();
}

}  // namespace detail_GuideWiring

void InstallGuide() {
  net::SessionHooks::SetGame(std::make_shared<detail_GuideWiring::GuideSessionScenes>());
  unlock::UnlockServices::Get().setGuideGroup = [](std::int32_t group) { quest::GuideUIHelper::SetGuideGroup(group); };
  modes::ModeServices::Get().inGuideGameMode = [] { return quest::GuideHelper::InGuideGameMode(); };
  battle::BattleResultServices& results = battle::BattleResultServices::Installed();
  results.SetGuideFinish = [](battle::BattleWorld&, std::int32_t value, std::int32_t group) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) quest::GuideUIHelper::SetGuideFinish(*agent, value, group);
  };
  results.ReportEndGuideMap = [](battle::BattleWorld&) { sdk::ReportHelper::ReportEndGuideMap(); };
  home::HomeServices::Get().growth.skinQuestFinish = [] { return quest::SkinQuestHelper::IsQuestFinish(); };
  home::HomeServices::Get().panels.showMainTask = &detail_GuideWiring::ShowMainTask;
  // The result screen's advert reminder: its "don't remind me" tick lives in the tutorial helper.
  battle::BattleScreenServices& screens = battle::BattleScreenServices::Get();
  screens.skipBattleAd = [] { return quest::GuideUIHelper::SkipBattleAd; };
  screens.setSkipBattleAd = [](bool ticked) { quest::GuideUIHelper::SetSelect(ticked); };
}

}  // namespace game
