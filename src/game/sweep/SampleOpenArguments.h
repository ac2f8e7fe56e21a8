// The open arguments that the features hand their screens, made from the sample data's ids (the
// demo account's login state and the sample tables), for opening a screen by name as its feature
// would (the screen sweep): the Args given to the open, and the call made right after it (the
// screen's Assign). A screen without an entry is opened with no argument.
//
//   const auto sample = game::SampleOpenArguments::Find("PetInfoDialog");
//   auto dialog = co_await manager.Open(config, sample ? sample->ArgsNow() : ui::UIDialog::Args{});
//   if (sample && dialog) game::SampleOpenArguments::Give(*sample, *dialog);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace game {

struct SampleOpenArgument {
  ui::UIDialog::Args args;                    // given to the open
  std::function<void(ui::UIDialog&)> assign;  // called on the opened screen; may be empty
  // Whether `assign` reaches this screen (it is of the kind the entry was written for).
  std::function<bool(const ui::UIDialog&)> fits;
  // The tables (file names) its host screen has loaded before it opens this screen, which the
  // screen reads without loading them itself; loaded before the open.
  std::vector<std::string> hostTables = {};
  // The season whose nested tables its host (the season's entry or page) has loaded: loaded before
  // the open; 0 for none.
  std::int32_t hostSeason = 0;
  // The screen it is opened from and whose live state (its season, its day) it reads: opened first,
  // with its own entry, and left under it.
  std::string host = {};
  // Sets the client-side state the screen's opener sets before it (the season its entry makes
  // current, the feature's node its page makes, which a push reaches only once it exists), before
  // the cues and the open.
  std::function<void()> before = {};
  // The local server's cues (testdata/server/sweep-cues.json) named after `before` and before the
  // host and the open, in order: what the server pushes of its own accord on the player's way to the screen (a
  // clan's leader taking him in, a deal closing, a season opening), received through the
  // dispatcher as his session receives it.
  std::vector<std::string> cues = {};
  // The cues named once the screen was looked at, before `leave`: the pushes that take back a
  // state of `cues` that the next screen must not find.
  std::vector<std::string> leaveCues = {};
  // The live scene the screen is opened in (the world map entered under its host world screen):
  // after opening the host the sweep waits until this holds, as the player waits for the map to
  // come up before tapping on it; empty for a screen that needs none.
  std::function<bool()> scene = {};
  // Makes the argument at the open instead of `args`: for one that holds live state (a data node,
  // a loaded season row), which a value made once would keep past a reload.
  std::function<ui::UIDialog::Args()> makeArgs = {};

  // The argument to give the open now.
  ui::UIDialog::Args ArgsNow() const { return makeArgs ? makeArgs() : args; }

  // Starts the live scene the screen is opened in where the player starts it before the screen (a
  // replay asked of the server, the grid room's match scene): run after the host opened and before
  // the wait on `scene`; empty for a screen whose scene runs already.
  std::function<void()> enter = {};
  // Leaves that scene (or undoes the state `before` made for this screen alone) once the screen was
  // looked at, as the player leaves it: awaited before the sweep closes back to home, which then
  // waits longer, for the home scene to build its screens again.
  std::function<platform::Task<>()> leave = {};
};

class SampleOpenArguments {
 public:
  // The entry of `name`; a mini-game dialog (quest::IMiniGameIn) whose MiniGame row is loaded
  // gets its row's id and the first level, as the entrance's entry button gives them.
  static std::optional<SampleOpenArgument> Find(const std::string& name);
  // Runs the entry's call on `dialog`, when it is the screen the entry was written for.
  static void Give(const SampleOpenArgument& sample, ui::UIDialog& dialog);
  // The names of the written entries (the mini-game rule aside).
  static std::vector<std::string> Names();
};

}  // namespace game
