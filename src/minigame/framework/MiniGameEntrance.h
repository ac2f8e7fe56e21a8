// The list of mini-games the player can start: by default the advertised game and the first
// visible MiniGame rows (MiniGameShowGamesCount in all), on request every row. A button starts
// its game: a mixed row plays its games in sequence, any other game opens its level choice.
//
//   auto entrance = co_await ui::UIHelper::OpenDialog<minigame::MiniGameEntrance>();
//   entrance->ShowAllGames();
//   entrance->SetTitle(tips.Get("MinigameEntTitle"));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "social/profile/MiniGameEntranceView.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GObject;
class GTextField;
}  // namespace platform

namespace minigame {

class MiniGameEntrance : public ui::UIDialog, public social::IMiniGameEntrance {
 public:
  // Loads the Ad2MiniGame and MiniGame tables before the dialog shows.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnClickMask() override { Close(); }

  // The advertised id first (when above 0), then the rows in table order that the advertised id
  // lets through (a negative id: rows with Default 1 or more; otherwise rows not hidden), up to
  // MiniGameShowGamesCount ids. The advertised game may be listed twice.
  void SetHide();
  // Every row, in table order.
  void ShowAllGames() override;
  void SetTitle(const std::string& text) override;
  void RenderItem(int index, platform::GObject* item);
  // Starts a listed game (fire and forget).
  void GoMiniGame(std::int32_t miniGameId);
  // The level choice of the game, then the game (MiniGameTemplateDialog::GotoGame's flow).
  static void GotoGame(std::int32_t miniGameId);

  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _reportBtn = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _titleState = nullptr;
  std::vector<std::int32_t> ShowGameIds;
};

}  // namespace minigame
