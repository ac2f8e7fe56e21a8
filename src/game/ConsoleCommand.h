// The GM command page of the developer console: buttons and pickers that send
// GM command lines ("item 2 100", "herorest 5", ...) to the game server on the
// main connection, switch front servers and accounts on the login screen, and
// report resolution facts. Which rows show depends on the scene. Lines are sent
// only while a main connection is open; the replies are ordinary server pushes.
//
//   console.RegisterPage(static_cast<int>(core::ConsoleManager::Page::Command), game::ConsoleSetup::commandPage());
//   game::ConsoleCommand::SendCommand("addse slot 3");
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/IConsolePage.h"
#include "game/GmServices.h"
#include "platform/engine/Vector.h"

namespace game {

class ConsoleCommand : public core::IConsolePage {
 public:
  // The developer front servers (build settings): the local one unencrypted on port
  // 40101, the shared one encrypted; both under "/front".
  static inline std::string LocalFrontUrl = "http://127.0.0.1:40101/front";
  static inline std::string DevFrontUrl = "https://dev-front.qeb.internal/front";

  // The GM command list: key and caption.
  struct GmCommand {
    const char* key;
    const char* caption;
  };
  static const std::array<GmCommand, 14>& GmCommands();

  void OnGUI(core::ConsoleManager& console) override;
  // Sends one GM command line on the open main connection; nothing without one.
  static void SendCommand(const std::string& value);
  // The resolution report's text.
  static std::string ResolutionReport();
  // Grants one skill build in the running battle by the battle's card rules; a broken
  // rule is logged as an error and changes nothing.
  static void GrantSkillBuild(IGmBattle& battle, std::int32_t id);

  core::ConsoleManager* console = nullptr;
  std::string _gmCommand;
  std::int32_t _moneyType = 2;
  std::int32_t _heroResetIdx = 4;
  std::int32_t _sectionId = 101;
  std::string _selectedTileRes = "BG107";
  platform::Vector2 gmScrollPos;

 private:
  void DrawLoginRow();
  void DrawHomeRow();
  void DrawCurrencyRow();
  void DrawChapterRow();
  void DrawSeatRow();
  void DrawBattleRows(IGmBattle& battle);
  void OpenGmList();
  void RequeryServerInfo();
  void UseLocalAccount();
  void Hide();

  std::vector<std::string> gmParams_;
};

}  // namespace game
