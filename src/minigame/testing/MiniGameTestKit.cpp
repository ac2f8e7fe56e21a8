#include "minigame/testing/MiniGameTestKit.h"

#include <string>
#include <utility>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

void TwoTapsGame::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnTap", _btnTap, "GButton");
  f.Control("_btnLose", _btnLose, "GButton");
  f.Control("_level", _level, "GTextField");
  MiniGameTemplateDialog::DescribeFields(f);
}

void TwoTapsGame::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (_btnTap) {
    _btnTap->OnClick().Add([this](platform::EventContext&) {
      if (++taps == 2) WinSequence();
    });
  }
  if (_btnLose) _btnLose->OnClick().Add([this](platform::EventContext&) { ShowLose(); });
}

void TwoTapsGame::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _level);
  taps = 0;
  ++assigns;
}

void AddMiniGameTestPackage() {
  auto pkg = platform::UIPackage::AddPackage(kMiniGameTestPackage);
  auto child = [](std::string name, std::string type, bool visible = true) {
    platform::ObjectDesc d;
    d.name = std::move(name);
    d.type = std::move(type);
    d.visible = visible;
    return d;
  };
  platform::ObjectDesc root;
  platform::ObjectDesc win = child("iconWin", "component", false);
  win.transitions = {{"in", 0.3}};
  platform::ObjectDesc lose = child("iconLose", "component", false);
  lose.transitions = {{"in", 0.3}};
  platform::ObjectDesc panel = child("resultPanel", "component", false);
  panel.children = {win, lose, child("btnBg", "button")};
  root.children = {child("btnBack", "button"), child("btnTap", "button"),      child("btnLose", "button"),
                   child("level", "text"),     child("changeVfx", "loader3d"), panel};
  pkg->AddComponentDesc("TwoTaps", root);

  platform::ObjectDesc line;
  line.controllers.push_back({"state", {"0", "1", "2", "3"}});
  line.children = {child("imgPoster", "loader"), child("list", "list"),       child("txtName", "text"),
                   child("txtLockDesc", "text"), child("btnEntry", "button"), child("get", "button")};
  pkg->AddComponentDesc("LevelLine", line);
  platform::ObjectDesc choose;
  choose.controllers.push_back({"titleState", {"0", "1"}});
  platform::ObjectDesc widget = child("widget", "component");
  widget.controllers.push_back({"state", {"normal", "guide"}});
  platform::ObjectDesc list = child("list", "list");
  list.url = "ui://MiniGameTest/LevelLine";
  widget.children = {child("btnBack", "button"), list, child("n53", "button", false)};
  choose.children = {widget};
  pkg->AddComponentDesc("Choose", choose);

  pkg->AddComponentDesc("GameBtn", child("GameBtn", "button"));
  platform::ObjectDesc entrance;
  entrance.controllers.push_back({"titleState", {"0", "1"}});
  platform::ObjectDesc games = child("list", "list");
  games.url = "ui://MiniGameTest/GameBtn";
  entrance.children = {games, child("backBtn", "button"), child("reportBtn", "button"), child("title", "text")};
  pkg->AddComponentDesc("Entrance", entrance);
}

}  // namespace minigame
