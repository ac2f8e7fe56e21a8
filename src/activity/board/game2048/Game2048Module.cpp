/*
 * Supplies the start-up with what the 2048 board needs, in three independent steps: a player-state
 * node is added to an agent module, dialog types are returned for the caller to register, and
 * component classes are bound to their package URLs. Nothing is kept here between the calls.
 */
#include "activity/board/game2048/Game2048Module.h"

#include <string>

#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/board/game2048/Carrot2048MainPlayDialog.h"
#include "activity/board/game2048/Carrot2048Views.h"
#include "commerce/MonthCardAwardItem.h"
#include "core/AgentModule.h"
#include "item/UnitItem.h"
#include "ui/UIDialogManager.h"

namespace activity {

namespace detail_Game2048Module {

std::string Url(const char* component) { return std::string("ui://") + kGame2048Package + "/" + component; }

}  // namespace detail_Game2048Module

void RegisterGame2048Module() { RegisterGame2048Module(core::AgentModule::Game()); }

// Taking the module as a parameter lets a caller add the node to a module other than the game's
// own.
void RegisterGame2048Module(core::AgentModule& module) { module.AddNode<Carrot2048Data>(); }

std::vector<ui::DialogType> Game2048DialogTypes() {
  return {ui::MakeDialogType<Carrot2048BookDialog>(Carrot2048BookDialog::DialogName),
          ui::MakeDialogType<Carrot2048ScoreBoardDialog>(Carrot2048ScoreBoardDialog::DialogName),
          ui::MakeDialogType<Carrot2048MainPlayDialog>(Carrot2048MainPlayDialog::DialogName)};
}

void RegisterGame2048Components() {
  using detail_Game2048Module::Url;
  Carrot2048BookItem::Register(Url("Unit_BookItem"));
  ScoreText::Register(Url("Unit_ScoreText"));
  Carrot2048ScoreBoard::Register(Url("Unit_ScoreBoard"));
  PowerItem::Register(Url("Unit_PowerItem"));
  Unit_PowerTip::Register(Url("Unit_PowerTip"));
  commerce::MonthCardAwardItem::Register(Url("Unit_AwardItem"));
  item::UnitItem::Register(Url("Unit_Item"));
  CarrotMainPlayItem::Register(Url("Unit_Square2"));
}

}  // namespace activity
