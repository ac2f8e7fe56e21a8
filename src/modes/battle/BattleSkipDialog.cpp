/*
 * Offers a battle to be skipped or entered, and skips it after a delay when the tower's auto mode
 * is on. Open starts a task that waits for the dialog and passes the offer to Assgin, which stores
 * the callbacks and starts the countdown. The buttons and the countdown end in Skip or Enter,
 * which close the dialog and then run the callback.
 */
#include "modes/battle/BattleSkipDialog.h"

#include <nlohmann/json.hpp>

#include "config/Map.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/SectionTable.h"
#include "config/TrialTable.h"
#include "data/TableHelper.h"
#include "data/params/BattleUi.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/battle.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "sdk/TrackHelper.h"
#include "ui/UIHelper.h"

namespace modes {

namespace detail_BattleSkipDialog {

// The callbacks are taken by value because they must survive the wait for the dialog. If no dialog
// opens, neither of them runs.
platform::Task<> OpenAndAssign(std::int32_t mapId, std::int32_t battleType, std::function<void()> onSkip,
                               std::function<void()> onEnter) {
  auto dialog = co_await ui::UIHelper::OpenDialog<BattleSkipDialog>();
  if (dialog) dialog->Assgin(mapId, std::move(onSkip), std::move(onEnter), static_cast<pbproto::BattleType>(battleType));
}

}  // namespace detail_BattleSkipDialog

void BattleSkipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name);
  f.Control("_btnStart", _btnStart);
  f.Control("_btnRevert", _btnRevert);
  f.Controller("_automatic", _automatic);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BattleSkipDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SectionTable, config::TrialTable, config::MapTable, config::MapStyleTable>();
  co_return true;
}

void BattleSkipDialog::InitComponent() {
  UIDialog::InitComponent();
  // Despite the names, _btnStart skips the battle and _btnRevert enters it.
  if (_btnStart) _btnStart->OnClick().Add([this](platform::EventContext&) { Skip(); });
  if (_btnRevert) _btnRevert->OnClick().Add([this](platform::EventContext&) { Enter(); });
}

void BattleSkipDialog::OnOpen() {
  UIDialog::OnOpen();
  sdk::TrackHelper::TrackEvent("click",
                               {{"change_reason", std::string("1")}, {"ui_name", dialogName}, {"good_id", std::string()}});
}

void BattleSkipDialog::Assgin(std::int32_t mapId, std::function<void()> onSkip, std::function<void()> onEnter,
                              pbproto::BattleType type) {
  _isBreakAutoBattle = false;
  // The new number makes a countdown from an earlier offer void. It must change before
  // TryAutoNext, which remembers it; _type must be set by then too.
  ++_offer;
  _type = type;
  const config::MapTable& maps = config::MapTable::Instance();
  const config::Map* map = maps.IsLoaded() ? maps.Get(mapId) : nullptr;
  if (_name) _name->SetText(map ? map->Name : std::string());
  onSkipClick = std::move(onSkip);
  onEnterClick = std::move(onEnter);
  TryAutoNext().Forget();
}

void BattleSkipDialog::Skip() {
  // Holds the dialog alive until the end of the method, since Close may release its last other
  // owner while the callback and the flag are still needed.
  auto keep = shared_from_this();
  Close();
  if (onSkipClick) onSkipClick();
  _isBreakAutoBattle = true;
}

void BattleSkipDialog::Enter() {
  auto keep = shared_from_this();
  Close();
  if (onEnterClick) onEnterClick();
  _isBreakAutoBattle = true;
}

platform::Task<> BattleSkipDialog::TryAutoNext() {
  if (!TowerHelper::IsInAutoMode(_type)) {
    SetPage(_automatic, 0);
    co_return;
  }
  if (_automatic && _automatic->PageCount() > 1) _automatic->SetSelectedIndex(1);
  std::weak_ptr<ui::UIDialog> self = shared_from_this();
  // The wait belongs to this offer: a later offer on the same dialog starts its own full delay.
  const std::uint32_t offer = _offer;
  // The parameter is in milliseconds and Delay takes seconds: 3000 becomes 3.0. The dialog may be
  // gone after the wait, so from here on it is reached only through the weak pointer.
  co_await platform::Delay(config::ClientParameterTable::BattleAutoNextDelay / 1000.0);
  auto dialog = std::dynamic_pointer_cast<BattleSkipDialog>(self.lock());
  // Skips only if the dialog still exists, shows the same offer, was not answered by a button and
  // is visible.
  if (!dialog || dialog->_offer != offer || dialog->_isBreakAutoBattle || dialog->state != ui::State::Visible) co_return;
  dialog->Skip();
}

void BattleSkipDialog::Open(std::int32_t mapId, std::int32_t battleType, std::function<void()> onSkip,
                            std::function<void()> onEnter) {
  detail_BattleSkipDialog::OpenAndAssign(mapId, battleType, std::move(onSkip), std::move(onEnter)).Forget();
}

}  // namespace modes
