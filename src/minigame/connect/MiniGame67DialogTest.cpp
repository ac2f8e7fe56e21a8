// The connection puzzle's screen through stage touches against the local game server: a won
// level is reported under its 1-based number, a lost one sends nothing, touches outside the
// drawing area start no stroke, strokes leaving it are clamped, no stroke starts while the
// water flows, closing mid-flow ends it without a result, and a screen opened again plays.
#include "minigame/connect/MiniGame67Dialog.h"

#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/MiniGameTable.h"
#include "config/Tables.h"
#include "config/testing/PackedTables.h"
#include "core/testing/LogCapture.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"
#include "minigame/testing/LogicTestKit.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/testing/Finger.h"

namespace minigame {
namespace {

using logictest::Node;
using platform::Vector2;

class MiniGame67DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ObjectDesc area = Node("gameArea", "component", 0, 0, 886, 1920);
    // Markers of 20 x 20: their centres are the connection points.
    const std::pair<const char*, Vector2> markers[] = {
        {"source", {100, 1000}},    {"junction1", {400, 1200}}, {"junction2", {450, 1200}}, {"junction3", {500, 1200}},
        {"junction4", {550, 1200}}, {"target1", {200, 1700}},   {"target2", {450, 1700}},   {"target3", {700, 1700}}};
    for (const auto& [name, centre] : markers) area.children.push_back(Node(name, "graph", centre.x - 10, centre.y - 10, 20, 20));
    platform::ObjectDesc widget = Node("widget", "component");
    widget.children = {area, Node("level", "text"), Node("btnBack", "button")};
    logictest::AddGameDialog<MiniGame67Dialog>(bed_, "MiniGame67Dialog", {widget, Node("btnBack", "button")});
    bed_.Games("67,567,MiniGame67Dialog,0,\n");
    bed_.LogIn();
  }

  // A finger down at `from` on the game area, moved through `via`, lifted at `to`.
  void Stroke(Vector2 from, std::vector<Vector2> via, Vector2 to) {
    platform::finger::Down(game_->_gameArea, from.x, from.y);
    for (Vector2 p : via) {
      platform::finger::MoveTo(game_->_gameArea, p.x, p.y);
      logictest::Run(bed_, 0.02);
    }
    platform::finger::Up(game_->_gameArea, to.x, to.y);
  }
  void Line(int from, int to) {
    const Vector2 a = game_->connectionPoints.at(from), b = game_->connectionPoints.at(to);
    Stroke(a, {Vector2::Lerp(a, b, 0.5f)}, b);
  }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame67Dialog> game_;
};

// The game's own back button inside its widget closes the screen with no report of its own; the
// framework's back button is the one at the top level of the screen.
TEST_F(MiniGame67DialogTest, TheGamesOwnBackButtonClosesWithoutAReport) {
  game_ = logictest::Start<MiniGame67Dialog>(bed_, "MiniGame67Dialog", 67, 0);
  ASSERT_TRUE(game_ && game_->_btnBack && game_->_widget);
  EXPECT_TRUE(game_->_widget->IsAncestorOf(game_->_btnBack));
  ASSERT_NE(game_->MiniGameTemplateDialog::_btnBack, nullptr);
  EXPECT_FALSE(game_->_widget->IsAncestorOf(game_->MiniGameTemplateDialog::_btnBack));
  const std::size_t events = bed_.MiniGameEvents().size();
  game_->_btnBack->FireClick();
  logictest::Run(bed_, 0.1);
  EXPECT_TRUE(game_->IsClosed());
  EXPECT_EQ(bed_.MiniGameEvents().size(), events);
}

TEST_F(MiniGame67DialogTest, AWonLevelShowsItsNumberAndIsReported) {
  game_ = logictest::Start<MiniGame67Dialog>(bed_, "MiniGame67Dialog", 67, 0);
  ASSERT_TRUE(game_);
  EXPECT_EQ(game_->_level->Text(), "第 1 关");
  ASSERT_EQ(game_->connectionPoints.size(), 8u);
  EXPECT_EQ(game_->connectionPoints.at(7), Vector2(700, 1700));
  Line(0, 1);
  Line(2, 5);
  Line(6, 3);
  EXPECT_EQ(game_->lineRenderer->drawnLines.size(), 3u);
  Line(4, 7);
  EXPECT_EQ(game_->gameLogic->currentState, Game67State::FlowAnimating);
  // No stroke starts while the water flows.
  Stroke({300, 1500}, {{320, 1520}}, {340, 1540});
  EXPECT_FALSE(game_->isDragging);
  EXPECT_EQ(game_->lineRenderer->drawnLines.size(), 4u);
  logictest::Run(bed_, 3.0);
  EXPECT_TRUE(game_->_resultPanel->_iconWin->Visible());
  const auto sent = logictest::Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 567);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame67DialogTest, ALostLevelSendsNothing) {
  game_ = logictest::Start<MiniGame67Dialog>(bed_, "MiniGame67Dialog", 67, 2);
  ASSERT_TRUE(game_);
  EXPECT_EQ(game_->_level->Text(), "第 3 关");
  Line(0, 5);
  Line(1, 6);
  Line(7, 2);
  EXPECT_EQ(game_->gameLogic->currentState, Game67State::FlowAnimating);
  logictest::Run(bed_, 3.0);
  EXPECT_TRUE(game_->_resultPanel->_iconLose->Visible());
  EXPECT_EQ(game_->gameLogic->currentState, Game67State::Ready);
  EXPECT_TRUE(logictest::Sent(bed_).empty());
}

TEST_F(MiniGame67DialogTest, TouchesOutsideTheDrawingAreaStartNothingAndStrokesAreClamped) {
  game_ = logictest::Start<MiniGame67Dialog>(bed_, "MiniGame67Dialog", 67, 0);
  ASSERT_TRUE(game_);
  core::LogCapture log;
  for (Vector2 outside : {Vector2(300, 899), Vector2(887, 1200)}) {
    Stroke(outside, {{400, 1200}}, {400, 1200});
    EXPECT_FALSE(game_->isDragging);
  }
  EXPECT_TRUE(log.Contains("不在绘制区域内，忽略此次触摸"));
  EXPECT_EQ(game_->lineRenderer->FadingCount(), 0u);
  auto& stage = platform::Stage::Inst();
  platform::finger::Down(game_->_gameArea, 800, 1000);
  ASSERT_TRUE(game_->isDragging);
  platform::finger::MoveTo(game_->_gameArea, 1000, 500);
  EXPECT_EQ(game_->lineRenderer->currentPath.back(), Vector2(886, 900));
  // The preview follows the finger every frame, even without move events.
  stage.SetTouchPosition(0, 600, 1100);
  logictest::Run(bed_, 0.02);
  EXPECT_EQ(game_->lineRenderer->currentPath.back(), Vector2(600, 1100));
  platform::finger::Up(game_->_gameArea, 600, 1100);
  EXPECT_FALSE(game_->isDragging);
  EXPECT_TRUE(game_->lineRenderer->drawnLines.empty());  // neither end near a connection point
}

TEST_F(MiniGame67DialogTest, ClosingMidFlowEndsItWithoutResultAndTheScreenPlaysAgain) {
  game_ = logictest::Start<MiniGame67Dialog>(bed_, "MiniGame67Dialog", 67, 0);
  ASSERT_TRUE(game_);
  Line(0, 1);
  Line(2, 5);
  Line(3, 6);
  Line(4, 7);
  logictest::Run(bed_, 0.5);
  auto area = std::static_pointer_cast<platform::GComponent>(game_->_gameArea->shared_from_this());
  ASSERT_GT(area->NumChildren(), 8);
  game_->Close();
  EXPECT_EQ(area->NumChildren(), 8);  // only the markers are left: no line, no flow
  logictest::Run(bed_, 3.0);
  EXPECT_EQ(MiniGame67Logic::Instance().currentState, Game67State::FlowAnimating);  // never judged
  EXPECT_TRUE(logictest::Sent(bed_).empty());
  EXPECT_TRUE(MiniGame67Logic::Instance().OnGameComplete.empty());

  game_ = logictest::Start<MiniGame67Dialog>(bed_, "MiniGame67Dialog", 67, 0);
  ASSERT_TRUE(game_);
  EXPECT_EQ(game_->gameLogic->currentState, Game67State::Playing);
  Line(0, 1);
  EXPECT_EQ(game_->lineRenderer->drawnLines.size(), 1u);
  EXPECT_EQ(MiniGame67Logic::Instance().OnGameComplete.size(), 1u);
  game_->Close();
}

// Getting ready loads the tables the screen stands on, the game list and the items, from the
// packed sample bundle; the award table is not among them.
TEST_F(MiniGame67DialogTest, GettingReadyLoadsTheGameAndItemTables) {
  game_ = logictest::Start<MiniGame67Dialog>(bed_, "MiniGame67Dialog", 67, 0);
  ASSERT_TRUE(game_);
  data::BinaryBundle::Default().LoadBin("data_data", config::PackedBundleBytes(), true);
  data::BundleFilesManager::Instance().Init("unused", true);
  data::TableManager::Instance().Init(config::Tables::Get().AllTables);
  config::MiniGameTable::Instance().Unload();
  config::ItemTable::Instance().Unload();
  config::MiniGameAwardTable::Instance().Unload();
  auto ready = game_->WaitReady();
  logictest::Run(bed_, 0.5);
  ASSERT_TRUE(ready.IsCompleted());
  EXPECT_TRUE(ready.Result());
  EXPECT_TRUE(config::MiniGameTable::Instance().IsLoaded());
  EXPECT_TRUE(config::ItemTable::Instance().IsLoaded());
  EXPECT_FALSE(config::MiniGameAwardTable::Instance().IsLoaded());
}

}  // namespace
}  // namespace minigame
