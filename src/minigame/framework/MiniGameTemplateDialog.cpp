/*
 * Joins a mini-game dialog to its level choice, its result step and its progress report. Leaving
 * in guide mode reopens the choice, whose callback opens the chosen game's dialog and assigns it a
 * level. The endings check the scope first, and delayed ones pass through StepFor, which ties them
 * to the current assignment. MiniGameHelper::MixedGameId is shared by all these dialogs and
 * decides whose row and award the choice shows.
 */
#include "minigame/framework/MiniGameTemplateDialog.h"

#include <vector>

#include "config/MiniGameTable.h"
#include "config/SystemTipTable.h"
#include "core/Log.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "quest/guide/GuideUIHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace minigame {

// Also covers a dialog destroyed without being closed, since a waiting step holds a raw pointer to
// it.
MiniGameTemplateDialog::~MiniGameTemplateDialog() { scope_.Cancel(); }

std::int32_t MiniGameTemplateDialog::miniGameAward() const {
  const config::MiniGame* row = MiniGameHelper::Row(miniGameId);
  return row ? row->AwardId : 0;
}

void MiniGameTemplateDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnBack", _btnBack, "GButton");
  f.Wrap("_resultPanel", _resultPanel);
  f.Control("_changeVfx", _changeVfx, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void MiniGameTemplateDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { OnBtnBackClicked(); });
  if (_resultPanel && _resultPanel->_btnBg)
    _resultPanel->_btnBg->OnClick().Add([this](platform::EventContext&) { OnBtnBackClicked(); });
}

void MiniGameTemplateDialog::OnClose() {
  scope_.Cancel();
  UIDialog::OnClose();
}

// Cancelled before the base closes, so IsClosed() is already true while that runs.
void MiniGameTemplateDialog::Close() {
  scope_.Cancel();
  UIDialog::Close();
}

void MiniGameTemplateDialog::AssignBase(std::int32_t gameId, std::int32_t level, platform::GTextField* levelText) {
  miniGameId = gameId;
  miniGameLevel = level;
  // Counts even when the same level is assigned again, so a replay also voids a result still
  // waiting from the previous try.
  ++assigns_;
  if (levelText) levelText->SetText(config::SystemTipTable::Instance().Get("BagLevelText", std::vector<int>{curLevel()}));
}

void MiniGameTemplateDialog::OnBtnBackClicked() {
  MiniGameHelper::TrackMiniGameEvent(miniGameId, miniGameLevel, MiniGameState::Exit);
  if (quest::GuideHelper::InGuideGameMode()) {
    const config::MiniGame* row = MiniGameHelper::Row(miniGameId);
    if (row && row->IsMixed == 1 && !row->MixGameIds.empty()) {
      // Set before GotoGame, which reads it to pick the row. The choice then shows this mixed
      // row's ID and award but starts the first game in MixGameIds.
      MiniGameHelper::MixedGameId = miniGameId;
      GotoGame(row->MixGameIds.front());
    } else {
      MiniGameHelper::MixedGameId = 0;
      GotoGame(miniGameId);
    }
  }
  Close();
}

void MiniGameTemplateDialog::GotoGame(std::int32_t miniGameId) { GotoGameAsync(miniGameId).Forget(); }

platform::Task<> MiniGameTemplateDialog::GotoGameAsync(std::int32_t miniGameId) {
  return GotoGameWithChoice(miniGameId, "MiniGameChooseTemplateDialog");
}

platform::Task<> MiniGameTemplateDialog::GotoGameWithChoice(std::int32_t miniGameId, std::string chooseDialog) {
  const config::MiniGame* game = MiniGameHelper::Row(miniGameId);
  // game names the dialog to open; row supplies the ID and award shown in the choice. They differ
  // only while a mixed row runs.
  const config::MiniGame* row = MiniGameHelper::MixedGameId < 1 ? game : MiniGameHelper::Row(MiniGameHelper::MixedGameId);
  if (!game || !row) {
    core::Log::Warn("[MiniGame] GotoGame " + std::to_string(miniGameId) + ": no MiniGame row");
    co_return;
  }
  // Copied out before the await, so nothing afterwards depends on the table row pointers.
  const std::string name = game->UIName;
  const std::int32_t rowId = row->ID;
  const std::int32_t awardId = row->AwardId;
  auto dialog = co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(chooseDialog));
  auto* choose = dynamic_cast<quest::IMiniGameChooseTemplate*>(dialog.get());
  if (!choose) co_return;
  // The callback is in place before Assign fills the choice.
  choose->SetOnGoPack(ChosenGameOpener(name, miniGameId));
  choose->Assign(rowId, awardId);
}

std::function<void(std::int32_t, std::int32_t)> MiniGameTemplateDialog::ChosenGameOpener(std::string name,
                                                                                         std::int32_t miniGameId) {
  // Captures only values, so it stays usable after the dialog that asked for the choice has
  // closed. The first argument is ignored.
  return [name = std::move(name), miniGameId](std::int32_t, std::int32_t level) {
    OpenChosenGame(name, miniGameId, level).Forget();
  };
}

platform::Task<> MiniGameTemplateDialog::OpenChosenGame(std::string name, std::int32_t miniGameId, std::int32_t level) {
  co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name));
  // Looked up by name after the await; a dialog that is gone or of another type is simply not
  // assigned.
  auto dialog = ui::UIDialogManager::Instance().GetDialog(name);
  if (auto* game = dynamic_cast<quest::IMiniGameIn*>(dialog.get())) game->Assign(miniGameId, level);
  const std::int32_t id = MiniGameHelper::MixedGameId >= 1 ? MiniGameHelper::MixedGameId : miniGameId;
  MiniGameHelper::TrackMiniGameEvent(id, level, MiniGameState::Join);
}

void MiniGameTemplateDialog::WinSequence() {
  if (IsClosed()) return;
  // With no waits, the step runs to its panel or its game change before this returns. Outside a
  // mixed row the mixedGame set below has no effect.
  ResultStep step = StepFor(true, {});
  step.mixedGame = miniGameId;
  step.changeVfx = _changeVfx;
  ShowResultAfter(std::move(step));
}

void MiniGameTemplateDialog::WinAndReport() {
  if (IsClosed()) return;
  if (_resultPanel) _resultPanel->Show(true);
  ReportWin();
}

void MiniGameTemplateDialog::ReportWin() {
  if (IsClosed()) return;
  // curLevel() is one-based: winning the level at index 0 reports level 1.
  MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), curLevel());
}

void MiniGameTemplateDialog::ResultAfter(bool isWin, std::vector<double> waits) {
  // The level number is taken now, when the result is decided, not after the waits.
  ResultAfter(isWin, std::move(waits), curLevel());
}

void MiniGameTemplateDialog::ResultAfter(bool isWin, std::vector<double> waits, std::int32_t level) {
  if (IsClosed()) return;
  ResultStep step = StepFor(isWin, std::move(waits));
  step.level = level;
  ShowResultAfter(std::move(step));
}

ResultStep MiniGameTemplateDialog::StepFor(bool isWin, std::vector<double> waits) {
  // Captured by value for the check below: a result decided at count 1 is dropped if a new Assign
  // has made it 2 by the end of the waits.
  const std::int32_t assign = assigns_;
  return {.isWin = isWin,
          .waits = std::move(waits),
          .scope = Scope(),
          .panel = _resultPanel,
          .award = miniGameAward(),
          .level = curLevel(),
          // The scope ends with the dialog, and is asked first: `this` is alive here.
          .current = [this, assign] { return assigns_ == assign; }};
}

void MiniGameTemplateDialog::ShowLose() {
  if (IsClosed()) return;
  if (_resultPanel) _resultPanel->Show(false);
}

}  // namespace minigame
