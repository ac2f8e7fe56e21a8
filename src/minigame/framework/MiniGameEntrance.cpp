/*
 * Builds a list of mini-game buttons and routes a click to the way that game opens. ShowGameIds is
 * the shared state: SetHide or ShowAllGames fills it and then sets the item count, and RenderItem
 * turns an index back into a game id through it. A click runs GoMiniGame, which deals first with
 * games that have an opening of their own and hands the others, or a mixed row's first game, to
 * GotoGame.
 */
#include "minigame/framework/MiniGameEntrance.h"

#include "config/Ad2MiniGameTable.h"
#include "config/MiniGame.h"
#include "config/MiniGameTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/MinigameFramework.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace minigame {

void MiniGameEntrance::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_reportBtn", _reportBtn, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Controller("_titleState", _titleState);
  UIDialog::DescribeFields(f);
}

void MiniGameEntrance::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_reportBtn) {
    _reportBtn->OnClick().Add([](platform::EventContext&) {
      ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("FakeReportDialog")).Forget();
    });
  }
  // The renderer is installed before SetHide sets the item count, so the first items already have
  // something to fill them.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
  SetHide();
}

platform::Task<bool> MiniGameEntrance::WaitReady() {
  if (!config::Ad2MiniGameTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::Ad2MiniGameTable>();
  if (!config::MiniGameTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameTable>();
  co_return true;
}

void MiniGameEntrance::SetHide() {
  if (!_list) return;
  ShowGameIds.clear();
  const std::int32_t adId = MiniGameHelper::MiniGameId();
  if (adId > 0) ShowGameIds.push_back(adId);
  const config::MiniGameTable& table = config::MiniGameTable::Instance();
  // The clamp comes before the cast, because a negative count would turn into a huge unsigned cap
  // and list every matching row.
  const std::size_t cap = static_cast<std::size_t>(std::max(0, config::ClientParameterTable::MiniGameShowGamesCount));
  if (table.IsLoaded()) {
    for (std::int32_t i = 0; i < table.Count() && ShowGameIds.size() < cap; ++i) {
      const config::MiniGame& row = table.GetRecordAt(i);
      // A negative id selects by Default and ignores Hide; 0 or above selects by Hide and ignores
      // Default. A row with Hide 1 and Default 1 is therefore listed for -1 but not for 0.
      if (adId < 0 && row.Default < 1) continue;
      if (adId >= 0 && row.Hide != 0) continue;
      ShowGameIds.push_back(row.ID);
    }
  }
  _list->SetNumItems(static_cast<int>(ShowGameIds.size()));
}

void MiniGameEntrance::ShowAllGames() {
  ShowGameIds.clear();
  const config::MiniGameTable& table = config::MiniGameTable::Instance();
  if (table.IsLoaded()) {
    for (std::int32_t i = 0; i < table.Count(); ++i) ShowGameIds.push_back(table.GetRecordAt(i).ID);
  }
  if (_list) _list->SetNumItems(static_cast<int>(ShowGameIds.size()));
}

void MiniGameEntrance::SetTitle(const std::string& text) {
  if (_title) _title->SetText(text);
  // Page 1 is selected only if the controller has it; otherwise just the text changes.
  if (_titleState && _titleState->PageCount() >= 2) _titleState->SetSelectedIndex(1);
}

void MiniGameEntrance::RenderItem(int index, platform::GObject* item) {
  auto* button = dynamic_cast<platform::GButton*>(item);
  if (!button || index < 0 || index >= static_cast<int>(ShowGameIds.size())) return;
  const std::int32_t id = ShowGameIds[static_cast<std::size_t>(index)];
  if (const config::MiniGame* row = MiniGameHelper::Row(id)) {
    button->SetTitle(row->Name);
    button->SetIcon(row->BtnIcon);
  }
  // A button may be rendered again for another index, and without the clear one tap would start
  // the earlier game too. The handler keeps the id and not the index, so refilling ShowGameIds
  // does not change what a rendered button starts.
  button->OnClick().Clear();
  button->OnClick().Add([this, id](platform::EventContext&) { GoMiniGame(id); });
}

void MiniGameEntrance::GoMiniGame(std::int32_t miniGameId) {
  // The block hop game (id 1) opens by itself: no level choice and no Assign.
  if (miniGameId == 1) {
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("MiniGame2Dialog")).Forget();
    return;
  }
  // A mode with screens of its own (the grid room, 65) opens through its mode's opening.
  if (auto mode = MiniGameHelper::ModeOpenings.find(miniGameId);
      mode != MiniGameHelper::ModeOpenings.end() && mode->second.fromEntrance) {
    mode->second.fromEntrance();
    return;
  }
  // Reached by 65 only when no entrance opening is registered for it; the return keeps it away
  // from the ordinary level choice.
  if (miniGameId == 65) {
    core::Log::Warn("[MiniGame] GoMiniGame " + std::to_string(miniGameId) + ": its mode is not available, nothing opened");
    return;
  }
  const config::MiniGame* row = MiniGameHelper::Row(miniGameId);
  if (!row) {
    core::Log::Warn("[MiniGame] GoMiniGame " + std::to_string(miniGameId) + ": no MiniGame row");
    return;
  }
  if (row->IsMixed == 1 && !row->MixGameIds.empty()) {
    // Set before the game opens, as the chaining in MiniGameHelper finds the running row through
    // it. Row 8 with games 2 and 3 stores 8 and starts game 2. A mixed row with an empty list
    // takes the other branch.
    MiniGameHelper::MixedGameId = miniGameId;
    GotoGame(row->MixGameIds.front());
  } else {
    // Nothing resets the id when a sequence ends, so a plain game has to; a leftover 8 would make
    // it count as part of row 8.
    MiniGameHelper::MixedGameId = 0;
    GotoGame(miniGameId);
  }
}

void MiniGameEntrance::GotoGame(std::int32_t miniGameId) {
  if (miniGameId == 75) {
    // The roguelike chain shooter has a level choice of its own.
    MiniGameTemplateDialog::GotoGameWithChoice(miniGameId, "MiniGame75ChooseDialog").Forget();
    return;
  }
  MiniGameTemplateDialog::GotoGame(miniGameId);
}

}  // namespace minigame
