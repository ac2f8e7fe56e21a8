// Test helpers of the arcade games (tests only): the board games' kit (the dialog row of a game
// in the test bed's package, its start through the launch path against the local server, frames
// of the manual clock, taps), on which the arcade frame stands too, and swipes.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "minigame/boards/BoardTestKit.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::arcadetest {

using boardtest::AddDialog;
using boardtest::Advance;
using boardtest::Start;
using boardtest::Tap;
using gamekit::Desc;
using gamekit::KeepPanel;
using gamekit::Typed;

// A finger put down on `target` at (x0, y0) of the stage and lifted at (x1, y1).
inline void Swipe(platform::GObject* target, float x0, float y0, float x1, float y1) {
  ASSERT_TRUE(target);
  platform::Stage::Inst().SetTouchPosition(0, x0, y0);
  target->TouchBegin(0);
  platform::Stage::Inst().SetTouchPosition(0, x1, y1);
  target->TouchEnd(0);
}

// The dialog `name` of class T, its component of the same name in the package description
// testdata/ui/<package>.json.
template <class T>
void AddPackageDialog(MiniGameTestBed& bed, const std::string& package, const std::string& name) {
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/" + package + ".json"));
  ui::UITemplateRow& row = bed.Player().Rows()[name];
  row.Name = name;
  row.Package = {package};
  row.Component = name;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<T>(name)});
}

// Loads the sample rows testdata/tables/<name>.csv into the table.
template <class Table>
void LoadSampleRows(Table& table, const std::string& name) {
  std::ifstream in("testdata/tables/" + name + ".csv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  player::LoadCsvText(table, s.str());
}

}  // namespace minigame::arcadetest
