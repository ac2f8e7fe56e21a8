#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/testing/LogCapture.h"
#include "data/params/ReplayUi.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "widget/CellMoneyFly.h"
#include "widget/GTweenerTool.h"
#include "widget/UnitLoader.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

class GTweenerToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTweenerTool::SetRandomSource([this](float lo, float hi) { return lo + (hi - lo) * pick_; });
    root_ = packages_.Create("FlyRoot");
    ASSERT_TRUE(root_);
    content_ = std::dynamic_pointer_cast<platform::GComponent>(root_->GetChild("content")->shared_from_this());
  }
  void TearDown() override {
    platform::GTween::KillAll();
    GTweenerTool::SetRandomSource({});
  }
  // Steps frames of 10 ms until `seconds` have passed.
  void Run(double seconds) { player_.StepFrames(static_cast<int>(std::lround(seconds / 0.01)), 0.01); }

  platform::TestPlayer player_;
  WidgetTestPackages packages_;
  std::shared_ptr<platform::GComponent> root_;
  std::shared_ptr<platform::GComponent> content_;
  float pick_ = 0.5f;  // the middle of the range: no turn
};

TEST_F(GTweenerToolTest, ControlPointLiesOnTheTurnedPath) {
  FlyData straight({0, 0}, {0, 100}, 0.5f, 0);
  auto c = GTweenerTool::ControlPoint(straight);
  EXPECT_NEAR(c.x, 0, 1e-4);
  EXPECT_NEAR(c.y, 30, 1e-4);  // 30 % of the way
  FlyData still({5, 5}, {5, 5}, 0.5f, 85);
  c = GTweenerTool::ControlPoint(still);
  EXPECT_FLOAT_EQ(c.x, 5);
  EXPECT_FLOAT_EQ(c.y, 5);
  pick_ = 1.0f;  // the far end: turned by the whole angle
  auto dir = GTweenerTool::RandomDir({0, 1}, 90);
  EXPECT_NEAR(dir.x, 1, 1e-4);
  EXPECT_NEAR(dir.y, 0, 1e-4);
}

TEST_F(GTweenerToolTest, AFlightTakesItsEaseByTheToolkitsNumber) {
  // A straight flight of 100 over 1 s (no turn): with ease 6, quadratic in-out, a quarter of the
  // time covers an eighth of the way; with ease 0, linear, a quarter; an ease not offered flies
  // linear with an error line.
  struct Case {
    int ease;
    float quarter;
    bool error;
  };
  for (const Case& c : {Case{6, 12.5f, false}, Case{0, 25, false}, Case{99, 25, true}}) {
    core::LogCapture log;
    auto cell = std::make_shared<platform::GObject>("coin");
    FlyData fly({0, 0}, {0, 100}, 1.0f, 0, cell);
    GTweenerTool::OnceGTweenerMove(fly, {}, c.ease);
    Run(0.25);
    // The path is a curve through the 30 % control point, so the way is measured along y only
    // against the same path's linear flight.
    platform::GPath path(platform::GPath::Kind::CatmullRom, {fly.Start, GTweenerTool::ControlPoint(fly), fly.End});
    EXPECT_NEAR(cell->Y(), path.PointAt(c.quarter / 100).y, 0.5) << c.ease;
    EXPECT_EQ(log.Contains(platform::LogType::Error, "ease 99 is not offered"), c.error) << c.ease;
    Run(1);
    EXPECT_FLOAT_EQ(cell->Y(), 100) << c.ease;
  }
}

TEST_F(GTweenerToolTest, FadeTimeIsTheFlightLessATenthNeverNegative) {
  EXPECT_NEAR(GTweenerTool::FadeTime(0.5f), 0.4f, 1e-6);
  EXPECT_FLOAT_EQ(GTweenerTool::FadeTime(0.1f), 0.0f);
  EXPECT_FLOAT_EQ(GTweenerTool::FadeTime(0.05f), 0.0f);  // never negative
}

TEST_F(GTweenerToolTest, MoneyCopiesStartOneIntervalApartAndLand) {
  int landed = 0;
  bool done = false;
  GTweenerTool::FlyMoneys(
      content_, {400, 250}, 2, 5, {10, 20}, 0.05f, 0.5f, 50,
      [&](platform::GObject* cell) {
        ++landed;
        EXPECT_NEAR(cell->X(), 300, 1e-3);  // (400, 250) less the content's (100, 50)
        EXPECT_NEAR(cell->Y(), 200, 1e-3);
      },
      [&] { done = true; });
  Run(0.26);
  EXPECT_TRUE(done);  // 5 copies at 0.05 s
  EXPECT_EQ(landed, 0);
  Run(0.4);
  EXPECT_LT(landed, 5);
  Run(0.06);  // the last lands 0.45 s after the run ended (within a frame)
  EXPECT_EQ(landed, 5);
  EXPECT_EQ(content_->NumChildren(), 2 + 5);

  // No copies, or content off stage: nothing is added and the run ends at once.
  bool none = false;
  GTweenerTool::FlyMoneys(content_, {0, 0}, 2, 0, {0, 0}, 0.05f, 0.5f, 50, nullptr, [&] { none = true; });
  EXPECT_TRUE(none);
  auto loose = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Widgets", "TimeBox"));
  bool offStage = false;
  GTweenerTool::FlyMoneys(loose, {0, 0}, 2, 3, {0, 0}, 0.05f, 0.5f, 50, nullptr, [&] { offStage = true; });
  EXPECT_TRUE(offStage);
  EXPECT_EQ(loose->NumChildren(), 2);
}

// Each copy looks at the content in its turn: once it is off stage the copies left are skipped
// without their waits, so the run ends at the next turn instead of after every interval.
TEST_F(GTweenerToolTest, MoneyCopiesSkipWithoutWaitingOnceTheContentLeavesTheStage) {
  bool done = false;
  GTweenerTool::FlyMoneys(content_, {400, 250}, 2, 5, {10, 20}, 0.05f, 0.5f, 50, nullptr, [&] { done = true; });
  Run(0.12);  // copies at 0, 0.05 and 0.10
  EXPECT_EQ(content_->NumChildren(), 2 + 3);
  auto keep = content_;
  content_->RemoveFromParent();
  Run(0.06);  // the fourth turn finds it off stage: the last two are skipped at once
  EXPECT_TRUE(done);
  EXPECT_EQ(content_->NumChildren(), 2 + 3);
}

TEST_F(GTweenerToolTest, CellCoinsFlyOneDelayApartAndEndWhenTheScreenIsGone) {
  const std::int32_t saved = data::ClientParameterFields::GameOverMoneyCount;
  data::ClientParameterFields::GameOverMoneyCount = 4;
  auto screen = std::make_shared<int>(0);
  bool flying = false;
  // The content stands for the screen while `screen` lives.
  auto sceneOf = [this, &flying](const std::shared_ptr<int>& owner) {
    return [this, &flying, weak = std::weak_ptr<int>(owner)] {
      MoneyFlyScene s;
      if (auto alive = weak.lock()) {
        s.keep = alive;
        s.content = content_.get();
        s.flying = &flying;
      }
      return s;
    };
  };
  const int before = content_->NumChildren();
  FlyMoneysFromCell(sceneOf(screen), 0.05f, 0.5f, {10, 20}, {100, 40}, 2, [] { return 0.5f; }).Forget();
  Run(0.03);
  EXPECT_EQ(content_->NumChildren() - before, 1);
  EXPECT_TRUE(flying);
  Run(0.05);
  EXPECT_EQ(content_->NumChildren() - before, 2);
  screen.reset();  // closed mid-flight: no more coins
  Run(0.3);
  EXPECT_EQ(content_->NumChildren() - before, 2);

  screen = std::make_shared<int>(0);
  FlyMoneysFromCell(sceneOf(screen), 0.05f, 0.5f, {0, 0}, {0, 0}, 2, [] { return 0.5f; }).Forget();
  Run(0.17);  // the fourth coin left at 0.15 s; its wait runs to 0.2 s
  EXPECT_EQ(content_->NumChildren() - before, 2 + 4);
  EXPECT_TRUE(flying);
  Run(0.13);
  EXPECT_FALSE(flying);
  data::ClientParameterFields::GameOverMoneyCount = saved;
}

// A battle-end screen closed while its flight still holds it: its content is disposed and its
// reward list freed, so its scene is none and the coins stop instead of reading the freed list.
struct HeldResultScreen {
  virtual ~HeldResultScreen() = default;
  std::shared_ptr<platform::GComponent> Content = std::make_shared<platform::GComponent>();
  platform::GObject* _list = nullptr;
  std::shared_ptr<MoneyResWidget> _money;
  bool _doMoneyAni = false;
};

TEST_F(GTweenerToolTest, ACellFlightsScreenClosedWhileHeldIsNoSceneAndItsCoinsStop) {
  auto screen = std::make_shared<HeldResultScreen>();
  auto list = std::make_shared<platform::GList>();
  screen->Content->AddChild(list);
  screen->_list = list.get();
  list.reset();  // the content holds it, as a dialog's holds its controls
  const auto scene = MoneyFlySceneOf<HeldResultScreen>(std::weak_ptr<HeldResultScreen>(screen));
  EXPECT_EQ(scene().list, screen->_list);
  EXPECT_EQ(scene().content, screen->Content.get());

  screen->Content->Dispose();
  const MoneyFlyScene s = scene();
  EXPECT_EQ(s.content, nullptr);
  EXPECT_EQ(s.list, nullptr);
  EXPECT_EQ(s.keep, nullptr);
  EXPECT_EQ(s.flying, nullptr);
  FlyMoneysFromCell(scene, 0.05f, 0.5f, {10, 20}, {100, 40}, 2, [] { return 0.5f; }).Forget();
  Run(0.3);
  EXPECT_EQ(screen->Content->NumChildren(), 0);
  EXPECT_FALSE(screen->_doMoneyAni);
}

TEST_F(GTweenerToolTest, FlyItemsReportEachFadeAndFlightThenEndOnce) {
  std::vector<item::ItemWrapInfo> items{{1, 1}, {2, 3}, {3, 5}};
  int once = 0, ends = 0;
  auto* start = root_->GetChild("content")->AsCom()->GetChild("start");
  auto* bag = root_->GetChild("content")->AsCom()->GetChild("bag");
  GTweenerTool::CreatFlyItem(
      content_, {70, 50}, items, start, bag, 0.1f, 0.5f, 85, 0.2f, [&](platform::GObject*) { ++once; }, [&] { ++ends; });
  Run(0.75);
  EXPECT_EQ(ends, 0);
  Run(0.1);  // 3 × 0.1 s + 0.5 s
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(once, 6);
  auto* last = content_->GetChildAt(content_->NumChildren() - 1);
  EXPECT_NEAR(last->X(), 370, 1e-3);
  EXPECT_NEAR(last->Y(), 250, 1e-3);
  EXPECT_FLOAT_EQ(last->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(last->ScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(last->ScaleY(), 2.0f);
}

TEST_F(GTweenerToolTest, ListItemsFlyInChildOrderToTheTargetThenEndOnce) {
  auto* list = dynamic_cast<platform::GList*>(root_->GetChild("rewards"));
  ASSERT_TRUE(list);
  list->SetNumItems(3);
  for (int k = 0; k < 3; ++k) list->GetChildAt(k)->SetXY(0, 50.0f * k);
  std::vector<platform::GObject*> landed;
  int ends = 0;
  auto* bag = root_->GetChild("content")->AsCom()->GetChild("bag");
  GTweenerTool::ListGTweenerMove(
      list, {10, 20}, bag, 0.1f, 0.5f, 40, [&](platform::GObject* o) { landed.push_back(o); }, [&] { ++ends; });
  Run(0.55);
  ASSERT_EQ(landed.size(), 1u);
  EXPECT_EQ(landed[0], list->GetChildAt(0));
  Run(0.2);
  EXPECT_EQ(ends, 0);
  Run(0.06);  // 3 × 0.1 s + 0.5 s
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(landed.size(), 3u);
  EXPECT_EQ(landed[2], list->GetChildAt(2));
  for (int k = 0; k < 3; ++k) {
    // The bag's point (10, 20) is (410, 270) on screen, (-90, 170) in the list at (500, 100).
    EXPECT_NEAR(list->GetChildAt(k)->X(), -90, 1e-3) << k;
    EXPECT_NEAR(list->GetChildAt(k)->Y(), 170, 1e-3) << k;
  }
}

TEST_F(GTweenerToolTest, ListItemsGrowByTheFactorOfTheirOwnScale) {
  auto* list = dynamic_cast<platform::GList*>(root_->GetChild("rewards"));
  list->SetNumItems(3);
  list->GetChildAt(1)->SetScale(1.5f, 0.5f);
  int once = 0, ends = 0;
  GTweenerTool::ListGTweenerScale(
      list, 2, 0.05f, 0.3f, [&](platform::GObject*) { ++once; }, [&] { ++ends; });
  Run(0.44);
  EXPECT_EQ(ends, 0);
  Run(0.02);  // 3 × 0.05 s + 0.3 s
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(once, 3);
  EXPECT_NEAR(list->GetChildAt(0)->ScaleX(), 2, 1e-4);
  EXPECT_NEAR(list->GetChildAt(1)->ScaleX(), 3, 1e-4);
  EXPECT_NEAR(list->GetChildAt(1)->ScaleY(), 1, 1e-4);
  EXPECT_FLOAT_EQ(list->GetChildAt(0)->X(), 0);  // a scaling moves nothing

  // A negative interval starts every item at once; a negative flight time lands at once.
  ends = 0;
  GTweenerTool::ListGTweenerScale(list, 0.5f, -1, -1, nullptr, [&] { ++ends; });
  Run(0.02);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(list->GetChildAt(2)->ScaleX(), 1, 1e-4);

  // No list: logged, and the run ends at once.
  core::LogCapture log;
  bool ended = false;
  GTweenerTool::ListGTweenerMove(nullptr, 0.1f, FlyData{}, nullptr, [&] { ended = true; });
  EXPECT_TRUE(ended);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "a list tween needs a list"));
  // No target: nothing flies and the run ends at once.
  ended = false;
  list->GetChildAt(1)->SetXY(0, 50);
  GTweenerTool::ListGTweenerMove(list, {0, 0}, nullptr, 0.1f, 0.5f, 0, nullptr, [&] { ended = true; });
  EXPECT_TRUE(ended);
  Run(0.6);
  EXPECT_FLOAT_EQ(list->GetChildAt(1)->Y(), 50);
}

TEST(UnitLoaderTest, TheCellIsAnchoredAtItsCentreAndAnObjectOfAnotherClassGivesNone) {
  WidgetTestPackages packages;
  auto cell = UnitLoader::Create();
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->loader);
  EXPECT_FLOAT_EQ(cell->PivotX(), 0.5f);
  EXPECT_FLOAT_EQ(cell->PivotY(), 0.5f);
  EXPECT_TRUE(cell->PivotAsAnchor());
  platform::UIObjectFactory::Clear();  // Unit_Loader now builds as a plain component
  EXPECT_EQ(UnitLoader::Create(), nullptr);
}

}  // namespace
}  // namespace widget
