/*
 * Registers the mode screens' cells and dialog types, then fills the home panels' section slots
 * with lambdas that share one static holder. Assign makes or reuses the widget for the control it
 * is given, update reaches it only while that control is the held one, and close lets it go.
 */
#include "game/ModeScreensWiring.h"

#include <memory>

#include "game/DialogRegistry.h"
#include "game/HeroTestBattle.h"
#include "home/HomeServices.h"
#include "home/MainDialog.h"
#include "modes/ModeScreens.h"
#include "modes/ModeServices.h"
#include "modes/chapter/MainSection.h"

namespace game {

namespace detail_ModeScreensWiring {

// The main screen's chapter entry: one widget per shown control, made when the screen is shown
// and let go when it closes (its stage handler goes with it).
struct SectionHolder {
  platform::GObject* control = nullptr;
  std::shared_ptr<modes::MainSection> section;
};

SectionHolder& Holder() {
  static SectionHolder holder;
  return holder;
}

}  // namespace detail_ModeScreensWiring

void InstallModeScreens() {
  modes::RegisterModeScreenCells();
  modes::InstallModeScreens();
  for (const ui::DialogType& type : modes::ModeScreenTypes()) DialogRegistry::Add(type);
  // Copies the data into a shared const object, so the result outlives the reference passed in.
  modes::ModeServices::Get().testBattleInitData = [](const battle::BattleInitData& data) {
    return std::make_shared<const battle::BattleInitData>(data);
  };

  home::HomeServices::Panels& panels = home::HomeServices::Get().panels;
  panels.assignSection = [](platform::GObject& control, home::MainDialog& screen) {
    auto& holder = detail_ModeScreensWiring::Holder();
    // A repeated assign for the same control keeps its widget; another control closes the old one
    // first, as the holder has room for one.
    if (!holder.section || holder.control != &control) {
      if (holder.section) holder.section->Close();
      holder.control = &control;
      holder.section = ui::UIObjectWrap<platform::GComponent>::Create<modes::MainSection>(&control);
    }
    // Done on reuse too, so the section follows the screen of the latest assign.
    holder.section->SetParent(&screen);
    holder.section->Assign();
  };
  panels.updateSection = [](platform::GObject& control) {
    auto& holder = detail_ModeScreensWiring::Holder();
    if (holder.section && holder.control == &control) holder.section->SectionUpdate();
  };
  panels.closeSection = [](platform::GObject& control) {
    auto& holder = detail_ModeScreensWiring::Holder();
    // A late close for a control already replaced must leave the newer section alone.
    if (!holder.section || holder.control != &control) return;
    holder.section->Close();
    holder.section.reset();
    holder.control = nullptr;
  };
}

}  // namespace game
