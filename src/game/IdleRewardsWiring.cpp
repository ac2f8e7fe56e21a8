/*
 * Connects the idle reward screens to the rest of the game through service slots. Install
 * registers the dialogs and their cells, then stores callbacks in the home, battle-result and mode
 * services, which call back in later. The chest callback works through one cached button wrapper,
 * and both section callbacks write the same section id in TrainingUpHelper.
 */
#include "game/IdleRewardsWiring.h"

#include <memory>

#include "battle/result/BattleResultServices.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "home/idle/TrainingDialog.h"
#include "home/idle/TrainingQuickDialog.h"
#include "home/idle/TrainingUpDialog.h"
#include "modes/ModeServices.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/SysFuncButton.h"

namespace game {

namespace detail_IdleRewardsWiring {

// The main screen's chest as a TrainingButton, made again when the screen builds another chest.
struct ChestView {
  // Held weakly, so this field alone does not keep a chest alive after its screen is gone.
  std::weak_ptr<platform::GObject> chest;
  std::shared_ptr<home::TrainingButton> button;
};

ChestView& Chest() {
  static ChestView view;
  return view;
}

// Reuses the wrapper while the same chest object lives. A destroyed chest locks to null, which
// never equals the new address, so even a chest built at the old address gets a fresh wrapper. The
// cache owns the returned button; a later rebuild replaces it.
home::TrainingButton* ChestOf(platform::GObject& chest) {
  ChestView& view = Chest();
  auto held = view.chest.lock();
  if (!view.button || held.get() != &chest) {
    view.chest = chest.weak_from_this();
    view.button = ui::UIObjectWrap<platform::GButton>::Create<home::TrainingButton>(&chest);
  }
  return view.button.get();
}

// The tab can be assigned only once the awaited open has produced the dialog; a null result skips
// it.
platform::Task<> OpenTraining() {
  auto dialog = co_await ui::UIHelper::OpenDialog<home::TrainingDialog>("TrainingDialog");
  if (dialog) dialog->Assign(home::TrainingShowType::Battle);
}

}  // namespace detail_IdleRewardsWiring

using namespace detail_IdleRewardsWiring;

void IdleRewardsWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<home::TrainingDialog>("TrainingDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::TrainingQuickDialog>("TrainingQuickDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::TrainingUpDialog>("TrainingUpDialog"));
  home::TrainingMoneyGrowItem::Register();
  home::TrainingAdditionItem::Register();
  home::TrainingUpItem::Register();
  widget::SysFuncButton::Register("ui://Training/Btn_Vip");

  auto& panels = home::HomeServices::Get().panels;
  panels.refreshChest = [](platform::GObject& chest, bool force) {
    if (home::TrainingButton* button = ChestOf(chest)) button->Refresh(force);
  };
  panels.openTraining = [] { OpenTraining().Forget(); };
  panels.trainingCheckup = [] { home::TrainingUpHelper::Checkup(); };
  // A main-chapter battle won and a section skipped both wait for the rate notice.
  battle::BattleResultServices::Installed().RememberPassedSection = [](battle::BattleWorld&, std::int32_t section) {
    home::TrainingUpHelper::SetSectionId(section);
  };
  modes::ModeServices::Get().rememberSkippedSection = [](std::int32_t section) { home::TrainingUpHelper::SetSectionId(section); };
}

}  // namespace game
