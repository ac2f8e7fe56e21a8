// What every game's screen tests share (tests only): package descriptions built in code, the
// result panel and back button every game dialog carries, the game's dialog row in the test bed's
// package "MiniGameTest", the start through the launch path against the local server, frames of
// the manual clock, taps, and the requests the server received.
//
//   gamekit::RegisterDialog<MiniGame24Dialog>(bed, "MiniGame24Dialog", "MiniGame24Dialog", root);
//   auto game = gamekit::WaitForGame<MiniGame24Dialog>(bed, "MiniGame24Dialog", 24, 0);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"

namespace minigame::gamekit {

inline platform::ObjectDesc Desc(std::string name, std::string type = "component", float x = 0, float y = 0, float w = 0,
                                 float h = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  return d;
}

// A child made from a package item (`src` is its address).
inline platform::ObjectDesc Typed(std::string name, std::string src, float x = 0, float y = 0, float w = 0, float h = 0) {
  platform::ObjectDesc d = Desc(std::move(name), "component", x, y, w, h);
  d.src = std::move(src);
  return d;
}

// The hidden result panel with its win and lose icons and its background button.
inline platform::ObjectDesc ResultPanel(bool iconsHidden = false) {
  platform::ObjectDesc panel = Desc("resultPanel");
  panel.visible = false;
  platform::ObjectDesc win = Desc("iconWin");
  platform::ObjectDesc lose = Desc("iconLose");
  win.visible = lose.visible = !iconsHidden;
  panel.children = {win, lose, Desc("btnBg", "button")};
  return panel;
}

// The dialog row `name` of class T on the component `component` of "MiniGameTest".
template <class T>
void RegisterDialog(MiniGameTestBed& bed, const std::string& name, const std::string& component, platform::ObjectDesc root) {
  platform::UIPackage::GetByName("MiniGameTest")->AddComponentDesc(component, std::move(root));
  ui::UITemplateRow& row = bed.Player().Rows()[name];
  row.Name = name;
  row.Package = {"MiniGameTest"};
  row.Component = component;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<T>(name)});
}

// Opens game `id` at the level index through the launch path and steps until its dialog `name`
// answers `ready` (by default: it was assigned that game); none when it never does.
template <class T, class Ready>
std::shared_ptr<T> WaitForGame(MiniGameTestBed& bed, const std::string& name, std::int32_t id, std::int32_t level, Ready ready) {
  MiniGameHelper::InMiniGame(id, level);
  std::shared_ptr<T> game;
  const auto found = [&] {
    game = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
    return game && ready(*game);
  };
  return bed.Loop().StepUntil(found) ? game : nullptr;
}
template <class T>
std::shared_ptr<T> WaitForGame(MiniGameTestBed& bed, const std::string& name, std::int32_t id, std::int32_t level) {
  return WaitForGame<T>(bed, name, id, level, [id](const T& game) { return game.miniGameId == id; });
}

// `frames` frames of `frame` seconds.
inline void StepFrames(MiniGameTestBed& bed, int frames, double frame) {
  for (int i = 0; i < frames; ++i) bed.Loop().Player().Step(frame);
}
// Frames of `frame` seconds until `seconds` of game time have passed.
inline void StepFor(MiniGameTestBed& bed, double seconds, double frame) {
  for (double t = 0; t < seconds - 1e-9; t += frame) bed.Loop().Player().Step(frame);
}

inline std::vector<pbproto::MiniGameRequest> SentRequests(MiniGameTestBed& bed) {
  bed.Loop().Settle();
  return bed.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
}

// A tap on any object (its click listeners); nothing for none.
inline void Tap(platform::GObject* target) {
  if (!target) return;
  EXPECT_TRUE(target->FireClick()) << target->Name() << " took no tap";
}

// The result panel's control, kept alive past the dialog's dispose so that a closed game's panel
// can still be read.
inline std::shared_ptr<platform::GObject> KeepPanel(const MiniGameTemplateDialog& game) {
  return game._resultPanel && game._resultPanel->Content() ? game._resultPanel->Content()->shared_from_this() : nullptr;
}

}  // namespace minigame::gamekit
