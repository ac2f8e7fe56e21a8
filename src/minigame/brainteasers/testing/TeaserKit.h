// What the tests of the brain-teaser games share: layout descriptions for the toolkit
// stand-in, the result panel every game carries, taps, and stepping the frame loop.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"

namespace minigame::teaser_kit {

inline platform::ObjectDesc Child(std::string name, std::string type, float x = 0, float y = 0, float w = 0, float h = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  return d;
}

inline platform::ObjectDesc Typed(std::string name, std::string url, float x = 0, float y = 0, float w = 0, float h = 0) {
  platform::ObjectDesc d = Child(std::move(name), "component", x, y, w, h);
  d.src = std::move(url);
  return d;
}

// The dialog's root: the game's widget, the back button, the change effect and the result panel.
inline platform::ObjectDesc GameRoot(platform::ObjectDesc widget) {
  platform::ObjectDesc panel = Child("resultPanel", "component");
  panel.visible = false;
  platform::ObjectDesc win = Child("iconWin", "component");
  win.visible = false;
  platform::ObjectDesc lose = Child("iconLose", "component");
  lose.visible = false;
  panel.children = {win, lose, Child("btnBg", "button")};
  platform::ObjectDesc root;
  root.children = {std::move(widget), Child("btnBack", "button"), Child("changeVfx", "loader3d"), panel};
  return root;
}

// Registers the dialog type `T` under `name` with its component `component` of "MiniGameTest".
template <class T>
void AddDialog(MiniGameTestBed& bed, const std::string& name, const std::string& component, platform::ObjectDesc root) {
  platform::UIPackage::GetByName("MiniGameTest")->AddComponentDesc(component, std::move(root));
  ui::UITemplateRow& row = bed.Player().Rows()[name];
  row.Name = name;
  row.Package = {"MiniGameTest"};
  row.Component = component;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<T>(name)});
}

// Opens game `id` at the level index through the framework and waits for its dialog.
template <class T>
std::shared_ptr<T> Start(MiniGameTestBed& bed, const std::string& name, std::int32_t id, std::int32_t level) {
  MiniGameHelper::InMiniGame(id, level);
  std::shared_ptr<T> game;
  bed.Loop().StepUntil([&] {
    game = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
    return game && game->miniGameId == id && game->miniGameLevel == level;
  });
  return game;
}

// Keeps the result panel of a game alive past its dialog, to check what a closed game showed.
struct PanelWatch {
  explicit PanelWatch(MiniGameTemplateDialog& game)
      : panel(game._resultPanel && game._resultPanel->Content() ? game._resultPanel->Content()->shared_from_this() : nullptr) {}
  bool Shown() const { return panel && panel->Visible(); }
  std::shared_ptr<platform::GObject> panel;
};

inline void Tap(platform::GObject* target) {
  if (!target) return;
  platform::EventContext ctx;
  ctx.sender = target;
  ctx.initiator = target;
  target->OnClick().Call(ctx);
}

inline void RunFor(MiniGameTestBed& bed, double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += 0.05) bed.Loop().Player().Step(0.05);
}

inline std::vector<pbproto::MiniGameRequest> Sent(MiniGameTestBed& bed) {
  bed.Loop().Settle();
  return bed.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
}

}  // namespace minigame::teaser_kit
