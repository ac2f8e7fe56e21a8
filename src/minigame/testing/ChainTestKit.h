// What the tests of the chain games share (tests only), on the games' test kit: the chain items
// of the packages "MiniGame4", "MiniGame8" and "MiniGame44" built in code (panel, head, segments,
// labels), the dialog roots of the games, and frames of the manual clock.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/testing/GameDialogKit.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIServiceDialogs.h"

namespace minigame::chaintest {

using gamekit::Desc;

inline platform::ObjectDesc LabelDesc() {
  platform::ObjectDesc label = Desc("SnakeHp");
  label.children = {Desc("blood", "text")};
  label.controllers = {{"chest", {"box", "plain"}}};
  return label;
}

// A serpentine panel of `w` × `h` and the segment items of `items`, with the label, in `package`.
inline void AddChainPackage(const std::string& package, const std::vector<std::string>& items, float w = 1080, float h = 1920,
                            std::vector<platform::ObjectDesc> markers = {}) {
  RegisterChainItems();
  auto pkg = platform::UIPackage::AddPackage(package);
  platform::ObjectDesc panel = Desc("SnakeMovePanel", "component", 0, 0, w, h);
  panel.children = std::move(markers);
  pkg->AddComponentDesc("SnakeMovePanel", panel);
  for (const std::string& item : items) pkg->AddComponentDesc(item, Desc(item, "component", 0, 0, 60, 60));
  pkg->AddComponentDesc("SnakeHp", LabelDesc());
}

inline void AddMiniGame4Package() {
  AddChainPackage("MiniGame4", {"SnakeHead", "SnakeHead_Two", "SnakePart1", "SnakePart2", "SnakePart_Two_1", "SnakePart_Two_2",
                                "SnakePart_Two_3"});
}

// Markers "n1".."n{n}" of a straight path, and one spare child (the markers run to the count minus 1).
inline std::vector<platform::ObjectDesc> Markers(const std::vector<platform::Vector2>& points) {
  std::vector<platform::ObjectDesc> out;
  for (std::size_t i = 0; i < points.size(); ++i)
    out.push_back(Desc("n" + std::to_string(i + 1), "object", points[i].x, points[i].y));
  out.push_back(Desc("spare", "object"));
  return out;
}

// The dialog root of a chain game: the widget (with `widgetChildren`), the back button, the change
// effect and the result panel.
inline platform::ObjectDesc GameRoot(std::vector<platform::ObjectDesc> widgetChildren) {
  platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
  widget.children = std::move(widgetChildren);
  platform::ObjectDesc root = Desc("root", "component", 0, 0, 1080, 1920);
  root.children = {std::move(widget), Desc("btnBack", "button"), Desc("changeVfx", "loader3d"), gamekit::ResultPanel()};
  return root;
}

// The tip box: records every text it is given.
class TipRecorder : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { Texts().push_back(text); }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
};

inline void AddTipRecorder(MiniGameTestBed& bed) {
  TipRecorder::Texts().clear();
  gamekit::RegisterDialog<TipRecorder>(bed, "SystemTipDialog", "SystemTipDialog", Desc("tip"));
}

// One frame of `dt` seconds.
inline void Frame(MiniGameTestBed& bed, double dt = 0.02) { bed.Loop().Player().Step(dt); }

// The groups of the listed segments, in list order.
inline std::vector<std::int32_t> Groups(const ChainGameState& s) {
  std::vector<std::int32_t> out;
  for (const auto& p : s.monsterList) out.push_back(p->nGroup);
  return out;
}

}  // namespace minigame::chaintest
