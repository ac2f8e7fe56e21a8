#include "game/BattleScreensWiring2.h"

#include "activity/ads/AdComponent.h"
#include "battle/graph/tasks/BattleUIAniServices.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleGuidePanels.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/BattleStatDialog.h"
#include "clan/ClanBossData.h"
#include "data/params/BattleUi.h"
#include "game/DialogRegistry.h"
#include "home/DialogByName.h"
#include "home/wall/WallHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

void InstallBattleScreensMore() {
  battle::BattleScreenServices& screens = battle::BattleScreenServices::Get();
  screens.wallIdBySkill = [](std::int32_t skillId) { return home::WallHelper::GetWallIdBySkill(skillId); };
  // The month-card offer by its dialog name (refused while no screen describes it).
  screens.openMonthCard = [] { home::DialogByName::Open("MonthCardComponent").Forget(); };

  // The result screens' advert widget is the season library's rewarded-video button: the
  // SDK's rewarded video on the placement the screen gives (a failed video grants nothing, the
  // advert service shows its own error text), a month-card holder's reward at once.
  battle::BattleScreenServices::AdWidget& ad = screens.adWidget;
  ad.assign = [](platform::GComponent& adComp, std::int32_t adCount, std::int32_t totalCount, const std::string& adUnitId,
                 std::function<void()> award) {
    if (auto widget = activity::AdComponent::On(&adComp)) widget->Assign(adCount, totalCount, adUnitId, std::move(award));
  };
  ad.watch = [](platform::GComponent& adComp) {
    if (auto widget = activity::AdComponent::On(&adComp)) widget->WatchAd();
  };
  ad.setBreakAction = [](platform::GComponent& adComp, std::function<void()> onBreak) {
    if (auto widget = activity::AdComponent::On(&adComp)) widget->SetMarkBreakAutoCallBack(std::move(onBreak));
  };

  battle::BattleUIAniServices& ani = battle::BattleUIAniServices::Installed();
  ani.OpenDialog = &battle::BattleUIAniHelper::OpenDialog;
  ani.OpenBondAniDialog = [](const std::string& heroUId, bool simulate, const std::string& skillName, const std::string& action) {
    battle::BattleUIAniHelper::OpenBondAniDialog(heroUId, simulate, skillName, action).Forget();
  };
  ani.SetBattleDialogVisible = [](bool visible) {
    auto dialog = ui::UIHelper::GetDialog<battle::BattleDialog>();
    if (dialog && dialog->Content) dialog->Content->SetVisible(visible);
  };
  DialogRegistry::Add(ui::MakeDialogType<CombatNoticeDialog>("BattleNoticeDialog"));
  // The clan boss's fight details of a ranked player open the battle statistics screen; one at a
  // time: a second answer while it shows is dropped.
  clan::ClanBossData::openBattleStat = [](std::vector<battle::GameOverDamageEntry> damage) {
    if (ui::UIDialogManager::Instance().IsOpeningOrOpend("BattleStatDialog")) return;
    [](std::vector<battle::GameOverDamageEntry> table) -> platform::Task<> {
      auto dialog = co_await ui::UIHelper::OpenDialog<battle::BattleStatDialog>();
      if (dialog) dialog->Assign(table);
    }(std::move(damage))
                                                              .Forget();
  };

  battle::ProcessScreenServices& process = battle::ProcessScreenServices::Installed();
  // A solo hero entrance hides every dialog (the stage's root) until it ends.
  process.SetUIVisible = [](battle::BattleWorld&, bool visible) { platform::Stage::Inst().Root().SetVisible(visible); };
  process.LoadGuideHeroAppearPanel = [](battle::BattleWorld& world) {
    auto dialog = ui::UIHelper::GetDialog<battle::BattleDialog>();
    platform::GLoader* loader = dialog ? dialog->_heroAppearPanel : nullptr;
    if (!loader) return false;
    loader->SetUrl(battle::GuideHeroAppearPanel::kUrl);
    auto* panel = dynamic_cast<battle::GuideHeroAppearPanel*>(loader->Component());
    if (!panel) return false;
    panel->SetWorld(&world);
    panel->Assgin(loader);
    return true;
  };
  process.LoadGuideKunPanel = [](battle::BattleWorld& world, float time, float flyTime) {
    auto dialog = ui::UIHelper::GetDialog<battle::BattleDialog>();
    platform::GLoader* loader = dialog ? dialog->_kunPanel : nullptr;
    if (!loader) return false;
    loader->SetUrl(battle::GuideKunPanel::kUrl);
    auto* panel = dynamic_cast<battle::GuideKunPanel*>(loader->Component());
    if (!panel) return false;
    panel->SetWorld(&world);
    panel->Assign(dialog->_kunItem ? dialog->_kunItem->Content() : nullptr, time, flyTime, loader);
    return true;
  };
  process.ShowHeroTalkTip = [](battle::BattleWorld& world, bool left, const std::string& desc, platform::Vector2 pos,
                               float dura) {
    auto dialog = ui::UIHelper::GetDialog<battle::BattleDialog>();
    if (!dialog || !dialog->Content) return;
    std::shared_ptr<battle::HeroTalkTip> tip = battle::HeroTalkTip::Create(left);
    if (!tip || !tip->Content()) return;
    tip->SetWorld(&world);
    dialog->Content->AddChild(tip->Content()->shared_from_this());
    tip->Assign(desc, pos.x, pos.y, dura);
  };
}

}  // namespace game
