// The dialog classes of the program, by dialog name, handed to the dialog
// manager when the entry initialises it. The screens of later libraries add
// themselves at start-up (the login screen registers "LoginDialog"); the entry
// opens them by name without knowing their classes.
//
//   game::DialogRegistry::Add(ui::MakeDialogType<LoginDialog>("LoginDialog"));
//   std::vector<ui::DialogType> all = game::DialogRegistry::Types();
#pragma once

#include <string_view>
#include <vector>

#include "ui/UIConfig.h"

namespace game {

class DialogRegistry {
 public:
  // A second class under one name replaces the first.
  static void Add(ui::DialogType type);
  static bool Has(std::string_view name);
  static std::vector<ui::DialogType> Types();
  static void Clear();
};

}  // namespace game
