// Test helpers of the arcade games (tests only): the board games' kit (the dialog row of a game
// in the test bed's package, its start through the launch path against the local server, frames
// of the manual clock, taps), on which the arcade frame stands too, and swipes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/testing/LogCapture.h"
#include "minigame/testing/BoardTestKit.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/Finger.h"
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
  platform::finger::Down(target, x0, y0);
  platform::finger::Up(target, x1, y1);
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

// Game `id` opened at `level` must refuse it: one error line holding `line`, nothing decided
// in two seconds of frames (`check` may look at the game then), and the back button leaves.
template <class T>
void ExpectRefusedAndLeave(MiniGameTestBed& bed, const std::string& name, std::int32_t id, std::int32_t level,
                           const std::string& line, const std::function<void(T&)>& check = {}) {
  core::LogCapture log;
  std::shared_ptr<T> game = Start<T>(bed, name, id, level);
  ASSERT_TRUE(game);
  EXPECT_EQ(log.ErrorCount(), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Error, line), 1u);
  gamekit::StepFrames(bed, 40, 0.05);
  if (check) check(*game);
  EXPECT_FALSE(game->IsFinished());
  Tap(game->_btnBack);
  gamekit::StepFrames(bed, 2, 0.05);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_TRUE(gamekit::SentRequests(bed).empty());
}

}  // namespace minigame::arcadetest
