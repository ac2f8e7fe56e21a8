#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackageManager.h"

namespace platform {
namespace {

std::string UitkTestDataDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(src ? src : ".") + "/testdata/ui/";
}

class UitkTestCell : public GButton {
 public:
  void ConstructFromResource() override { count = AsType<GTextField>(GetChild("count")); }
  GTextField* count = nullptr;
};

class UitkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UIPackage::RemoveAllPackages();
    UIPackageManager::Inst().Reset();
    Stage::Inst().Reset();
    ASSERT_TRUE(UIPackageManager::Inst().Init(UitkTestDataDir() + "ui_Common_fui.json"));
    ASSERT_NE(UIPackageManager::Inst().GetHandle("Common"), nullptr);
    ASSERT_NE(UIPackageManager::Inst().GetHandle("Sample"), nullptr);
  }
  void TearDown() override {
    UIPackage::RemoveAllPackages();
    UIPackageManager::Inst().Reset();
    UIObjectFactory::Clear();
    Stage::Inst().Reset();
  }
  std::shared_ptr<GComponent> MakePanel() {
    return std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Sample", "Panel"));
  }
  TestPlayer player;
};

TEST_F(UitkTest, DescriptionFileBuildsChildrenByNameAndPath) {
  auto panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Width(), 600);
  EXPECT_EQ(panel->ResourceURL(), "ui://Sample/Panel");
  EXPECT_EQ(AsType<GTextField>(panel->GetChild("title"))->Text(), "Bag");
  EXPECT_EQ(AsType<GTextField>(panel->GetChildByPath("frame.title"))->Text(), "inner");
  auto* gold = panel->GetChildByPath("frame.gold");
  ASSERT_NE(AsType<GButton>(gold), nullptr);
  EXPECT_EQ(gold->ResourceURL(), "ui://Common/Cell");
  EXPECT_NE(gold->AsCom()->GetChild("count"), nullptr);
  EXPECT_EQ(panel->GetChildByPath("frame.nothing"), nullptr);
  EXPECT_EQ(panel->GetChildByPath("title.x"), nullptr);  // a text has no children
  auto* btn = AsType<GButton>(panel->GetChild("btnClose"));
  EXPECT_EQ(btn->Title(), "X");
  EXPECT_EQ(btn->X(), 560);
  EXPECT_EQ(AsType<GLoader>(panel->GetChild("icon"))->Component(), nullptr);  // an image, not a component
  EXPECT_EQ(UIPackage::GetByName("Sample")->AssetNames().size(), 2u);
}

TEST_F(UitkTest, BrokenDescriptionsAndIndexPathsAreRefusedWithAnError) {
  core::LogCapture log;
  EXPECT_EQ(UIPackage::AddPackageFromJson("{\"name\": \"Broken\", \"components\": {", "broken.json"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "broken.json"));
  EXPECT_EQ(UIPackage::AddPackageFromJson("{\"components\": {}}"), nullptr);
  EXPECT_EQ(UIPackage::GetByName("Broken"), nullptr);
  // The index names "../tables/x.json" for "Escape": refused, so the name is unknown.
  ASSERT_TRUE(UIPackageManager::Inst().Init(UitkTestDataDir() + "ui_Common_fui.json"));
  EXPECT_TRUE(log.Contains(LogType::Error, "refused path"));
  EXPECT_EQ(UIPackageManager::Inst().GetHandle("Escape"), nullptr);
  EXPECT_EQ(UIPackageManager::Inst().GetHandle("NoSuchPackage"), nullptr);
  // A component that nests itself stops with an error instead of recursing.
  auto pkg = UIPackage::AddPackage("Loop");
  ObjectDesc self;
  self.children.push_back({});
  self.children.back().name = "again";
  self.children.back().src = "ui://Loop/Self";
  pkg->AddComponentDesc("Self", self);
  EXPECT_NE(UIPackage::CreateObject("Loop", "Self"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "nested too deep"));
}

TEST_F(UitkTest, ControllerSelectionWithAndWithoutTheChangeEvent) {
  auto panel = MakePanel();
  Controller* tab = panel->GetController("tab");
  ASSERT_NE(tab, nullptr);
  int changes = 0;
  tab->OnChanged().Add([&](EventContext&) { ++changes; });
  EXPECT_EQ(tab->SelectedPage(), "bag");
  tab->SetSelectedPage("shop");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab->PreviousIndex(), 0);
  tab->SetSelectedIndex(1);  // same page: no event
  tab->SetSelectedIndex(7);  // outside: ignored
  EXPECT_EQ(changes, 1);
  tab->SetSelectedIndexSilently(0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab->SelectedIndex(), 0);
  EXPECT_EQ(panel->GetChildByPath("frame")->AsCom()->GetController("tab"), nullptr);
}

TEST_F(UitkTest, GreyLookReachesChildrenOrTheGrayedController) {
  auto button = std::make_shared<GButton>("btn");
  auto frame = std::make_shared<GComponent>("frame");
  auto title = std::make_shared<GTextField>("title");
  auto icon = std::make_shared<GLoader>("icon");
  frame->AddChild(icon);
  button->AddChild(frame);
  button->AddChild(title);
  button->SetGrayed(true);
  EXPECT_TRUE(button->Grayed());
  EXPECT_TRUE(title->Grayed());
  EXPECT_TRUE(icon->Grayed());  // grandchildren too
  button->SetGrayed(false);
  EXPECT_FALSE(title->Grayed());
  EXPECT_FALSE(icon->Grayed());

  // A component with its own "grayed" look shows that page; its children keep their colours.
  Controller& look = frame->AddController("grayed", {"normal", "grey"});
  button->SetGrayed(true);
  EXPECT_TRUE(frame->Grayed());
  EXPECT_EQ(look.SelectedIndex(), 1);
  EXPECT_FALSE(icon->Grayed());
  button->SetGrayed(false);
  EXPECT_EQ(look.SelectedIndex(), 0);

  GObject plain("plain");
  plain.SetGrayed(true);
  EXPECT_TRUE(plain.Grayed());

  // A loader's content is drawn grey with it, also content loaded while grey.
  auto panel = MakePanel();
  auto* loader = AsType<GLoader>(panel->GetChild("icon"));
  ASSERT_NE(loader, nullptr);
  loader->SetUrl("ui://Common/Cell");
  ASSERT_NE(loader->Component(), nullptr);
  panel->SetGrayed(true);
  EXPECT_TRUE(loader->Component()->Grayed());
  loader->SetUrl("");
  loader->SetUrl("ui://Common/Cell");
  EXPECT_TRUE(loader->Component()->Grayed());
  panel->SetGrayed(false);
  EXPECT_FALSE(loader->Component()->Grayed());
}

TEST_F(UitkTest, RectanglesMoveBetweenObjectsThroughPositionAndScale) {
  auto root = std::make_shared<GComponent>("root");
  auto panel = std::make_shared<GComponent>("panel");
  auto inner = std::make_shared<GComponent>("inner");
  auto other = std::make_shared<GComponent>("other");
  root->AddChild(panel);
  panel->AddChild(inner);
  root->AddChild(other);
  panel->SetXY(100, 40);
  panel->SetScale(2, 2);
  inner->SetXY(10, 5);
  other->SetXY(50, 20);
  const Rect r = TransformRect(*inner, {1, 2, 30, 10}, other.get());
  // Root: panel (100, 40) + 2 × (inner (10, 5) + (1, 2)) = (122, 54); the size doubles.
  EXPECT_FLOAT_EQ(r.x, 72);
  EXPECT_FLOAT_EQ(r.y, 34);
  EXPECT_FLOAT_EQ(r.width, 60);
  EXPECT_FLOAT_EQ(r.height, 20);
  // Into a scaled target: its scale divides back out; no target gives the root's coordinates.
  const Rect back = TransformRect(*other, r, inner.get());
  EXPECT_FLOAT_EQ(back.x, 1);
  EXPECT_FLOAT_EQ(back.y, 2);
  EXPECT_FLOAT_EQ(back.width, 30);
  EXPECT_FLOAT_EQ(TransformRect(*inner, {0, 0, 1, 1}, nullptr).x, 120);
}

TEST_F(UitkTest, PointsMoveBetweenAnObjectItsRootAndTheStageThroughPivotScaleAndRotation) {
  auto root = std::make_shared<GComponent>("root");
  auto panel = std::make_shared<GComponent>("panel");
  auto inner = std::make_shared<GComponent>("inner");
  root->AddChild(panel);
  panel->AddChild(inner);
  panel->SetXY(100, 40);
  panel->SetSize(100, 50);
  inner->SetXY(10, 5);
  inner->SetSize(40, 20);
  struct Case {
    const char* what;
    std::function<void()> shape;
    Vector2 local;  // of inner
    Vector2 global;
  };
  const std::vector<Case> cases = {
      {"positions only", [] {}, {1, 2}, {111, 47}},
      {"a parent scaled about its corner", [&] { panel->SetScale(2, 2); }, {1, 2}, {122, 54}},
      // The panel's pivot (50, 25) stands at (150, 65); inner's corner lies (-40, -20) from it,
      // doubled (-80, -40), a quarter turn clockwise (40, -80).
      {"a parent scaled and turned about its centre",
       [&] {
         panel->SetPivot(0.5f, 0.5f);
         panel->SetRotation(90);
       },
       {0, 0},
       {190, -15}},
      // With the pivot as the anchor the position names the pivot's point: (100, 40).
      {"the pivot as the anchor", [&] { panel->SetPivot(0.5f, 0.5f, true); }, {0, 0}, {140, -40}},
      // The inner object's own half turn about its centre (20, 10): its corner goes where its far
      // corner stood, (50, 25) in the panel.
      {"the object turned itself",
       [&] {
         panel->SetRotation(0);
         panel->SetScale(1, 1);
         panel->SetPivot(0, 0);
         inner->SetPivot(0.5f, 0.5f);
         inner->SetRotation(180);
       },
       {0, 0},
       {150, 65}},
  };
  for (const Case& c : cases) {
    c.shape();
    const Vector2 global = LocalToGlobal(*inner, c.local);
    EXPECT_NEAR(global.x, c.global.x, 1e-3) << c.what;
    EXPECT_NEAR(global.y, c.global.y, 1e-3) << c.what;
    const Vector2 back = GlobalToLocal(*inner, c.global);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.what;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.what;
  }
  // The root's own place counts on the stage, not in the root's coordinates.
  root->SetXY(30, 0);
  EXPECT_NEAR(LocalToGlobal(*inner, {0, 0}).x, 180, 1e-3);
  EXPECT_NEAR(LocalToRoot(*inner, {0, 0}).x, 150, 1e-3);
  EXPECT_NEAR(RootToLocal(*inner, {150, 65}).x, 0, 1e-3);
  // A parent scaled to nothing along an axis: the point falls on its pivot there.
  panel->SetScale(0, 1);
  EXPECT_TRUE(std::isfinite(GlobalToLocal(*inner, {500, 500}).x));
  // A turned rectangle gives the box around it.
  inner->SetRotation(90);
  const Rect box = TransformRect(*inner, {0, 0, 40, 20}, root.get());
  panel->SetScale(1, 1);
  const Rect turned = TransformRect(*inner, {0, 0, 40, 20}, root.get());
  EXPECT_NEAR(turned.width, 20, 1e-3);
  EXPECT_NEAR(turned.height, 40, 1e-3);
  EXPECT_NEAR(turned.x, 120, 1e-3);  // centre (130, 55) less half of 20 across
  EXPECT_NEAR(turned.y, 35, 1e-3);
  EXPECT_NEAR(box.width, 0, 1e-3);
}

TEST_F(UitkTest, ATransitionPlaysBackwardForItsDurationAndAForwardPlayAfterItIsForwardAgain) {
  auto panel = MakePanel();
  Transition* in = panel->GetTransition("in");
  ASSERT_NE(in, nullptr);
  int done = 0;
  in->PlayReverse([&] { ++done; });
  EXPECT_TRUE(in->Playing());
  EXPECT_TRUE(in->Reversed());
  player.StepFrames(4, 0.1);
  EXPECT_EQ(done, 0);
  player.StepFrames(2, 0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(in->ReverseCount(), 1);
  // A forward play stops a backward one without its callback and runs forward.
  in->PlayReverse([&] { done += 100; });
  in->Play([&] { ++done; });
  EXPECT_FALSE(in->Reversed());
  player.StepFrames(6, 0.1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(in->PlayCount(), 3);
  EXPECT_EQ(in->ReverseCount(), 2);
}

TEST_F(UitkTest, ATapOnAChildWithoutListenersReachesTheNearestParentThatListens) {
  auto row = std::make_shared<GComponent>("row");
  auto cell = std::make_shared<GComponent>("cell");
  auto picture = std::make_shared<GLoader>("picture");
  auto badge = std::make_shared<GButton>("badge");
  row->AddChild(cell);
  cell->AddChild(picture);
  cell->AddChild(badge);
  std::vector<std::pair<GObject*, GObject*>> taps;  // sender, initiator
  row->OnClick().Add([&](EventContext& ctx) { taps.emplace_back(ctx.sender, ctx.initiator); });
  EXPECT_TRUE(picture->FireClick());
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].first, row.get());
  EXPECT_EQ(taps[0].second, picture.get());
  // A child with a listener of its own keeps its tap.
  int own = 0;
  badge->OnClick().Add([&](EventContext&) { ++own; });
  EXPECT_TRUE(badge->FireClick());
  EXPECT_EQ(own, 1);
  EXPECT_EQ(taps.size(), 1u);
  // A parent that does not take taps takes none from its children either.
  row->SetTouchable(false);
  EXPECT_FALSE(picture->FireClick());
  EXPECT_EQ(taps.size(), 1u);
  // With no listener up the chain the tap is taken and does nothing.
  row->SetTouchable(true);
  row->OnClick().Clear();
  EXPECT_TRUE(picture->FireClick());
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(UitkTest, TransitionsAndDelayedCallsFinishAfterTheirDuration) {
  auto panel = MakePanel();
  Transition* in = panel->GetTransition("in");
  ASSERT_NE(in, nullptr);
  int done = 0;
  in->Play([&] { ++done; });
  EXPECT_TRUE(in->Playing());
  player.StepFrames(4, 0.1);
  EXPECT_EQ(done, 0);
  player.StepFrames(2, 0.1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(in->Playing());

  in->Play([&] { ++done; });
  in->Stop(false);  // stopped without its callback
  player.StepFrames(10, 0.1);
  EXPECT_EQ(done, 1);

  in->Play([&] { ++done; });
  panel->Dispose();  // disposing stops it quietly
  player.StepFrames(10, 0.1);
  EXPECT_EQ(done, 1);

  int calls = 0;
  auto h = Timers::CallLater(0.25, [&] { ++calls; });
  auto cancelled = Timers::CallLater(0.25, [&] { calls += 100; });
  cancelled->Cancel();
  player.StepFrames(2, 0.1);
  EXPECT_EQ(calls, 0);
  player.StepFrames(2, 0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(h->Done());
}

TEST_F(UitkTest, ButtonClicksHonourTheInputSwitchVisibilityAndPlayTheClickSound) {
  auto panel = MakePanel();
  auto* btn = AsType<GButton>(panel->GetChild("btnClose"));
  int clicks = 0;
  btn->OnClick().Add([&](EventContext& ctx) {
    EXPECT_EQ(ctx.sender, btn);
    ++clicks;
  });
  Stage::Inst().SetClickSound(std::make_shared<NAudioClip>("click"));
  EXPECT_TRUE(btn->FireClick());
  EXPECT_EQ(Stage::Inst().ClickSoundsPlayed(), 1);
  Stage::Inst().SetTouchable(false);
  EXPECT_FALSE(btn->FireClick());
  Stage::Inst().SetTouchable(true);
  panel->SetVisible(false);
  EXPECT_FALSE(btn->FireClick());
  panel->SetVisible(true);
  btn->SetTouchable(false);
  EXPECT_FALSE(btn->FireClick());
  btn->SetTouchable(true);
  Stage::Inst().SetSoundVolume(0);
  btn->SetMode(GButton::Mode::Check);
  EXPECT_TRUE(btn->FireClick());
  EXPECT_TRUE(btn->Selected());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Stage::Inst().ClickSoundsPlayed(), 1);  // muted
}

// A loader, a text or a plain component takes a tap through the same path as a button: the
// stage's input switch, its own and its parents' visible and touchable flags, its disposed state.
TEST_F(UitkTest, AnyObjectTakesATapThroughTheButtonsChecksAndNoSound) {
  auto panel = std::make_shared<GComponent>("panel");
  auto icon = std::make_shared<GLoader>("icon");
  panel->AddChild(icon);
  int taps = 0;
  icon->OnClick().Add([&](EventContext& ctx) {
    EXPECT_EQ(ctx.initiator, icon.get());
    ++taps;
  });
  Stage::Inst().SetClickSound(std::make_shared<NAudioClip>("click"));
  GObject* asObject = icon.get();
  EXPECT_TRUE(asObject->FireClick());
  panel->SetTouchable(false);
  EXPECT_FALSE(icon->TakesTap());
  EXPECT_FALSE(asObject->FireClick());
  panel->SetTouchable(true);
  Stage::Inst().SetTouchable(false);
  EXPECT_FALSE(asObject->FireClick());
  Stage::Inst().SetTouchable(true);
  icon->Dispose();
  EXPECT_FALSE(asObject->FireClick());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Stage::Inst().ClickSoundsPlayed(), 0);  // only a button plays the click
}

TEST_F(UitkTest, ACheckBoxFlipsItsSelectionOnEachTap) {
  auto pkg = UIPackage::AddPackageFromJson(
      "{\"name\": \"Boxes\", \"components\": {\"Form\": {\"children\": "
      "[{\"name\": \"tick\", \"type\": \"checkbox\"}, {\"name\": \"plain\", \"type\": \"button\"}]}}}");
  ASSERT_NE(pkg, nullptr);
  auto form = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Boxes", "Form"));
  ASSERT_NE(form, nullptr);
  auto* tick = AsType<GButton>(form->GetChild("tick"));
  auto* plain = AsType<GButton>(form->GetChild("plain"));
  ASSERT_TRUE(tick && plain);
  EXPECT_EQ(tick->GetMode(), GButton::Mode::Check);
  EXPECT_EQ(plain->GetMode(), GButton::Mode::Common);
  EXPECT_FALSE(tick->Selected());
  EXPECT_TRUE(tick->FireClick());
  EXPECT_TRUE(tick->Selected());
  EXPECT_TRUE(tick->FireClick());
  EXPECT_FALSE(tick->Selected());
  UIPackage::RemovePackage("Boxes");
}

// A controller starts on the page the package selects ("selected"), else on page 0; a page it
// lacks leaves it on page 0.
TEST_F(UitkTest, AControllerStartsOnThePageThePackageSelects) {
  auto pkg = UIPackage::AddPackageFromJson(
      "{\"name\": \"Pages\", \"components\": {\"House\": {\"controllers\": ["
      "{\"name\": \"state\", \"pages\": [\"built\", \"unbuilt\"], \"selected\": 1},"
      "{\"name\": \"plain\", \"pages\": [\"a\", \"b\"]},"
      "{\"name\": \"beyond\", \"pages\": [\"a\", \"b\"], \"selected\": 5}]}}}");
  ASSERT_NE(pkg, nullptr);
  auto house = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Pages", "House"));
  ASSERT_NE(house, nullptr);
  const struct {
    const char* controller;
    int page;
  } cases[] = {{"state", 1}, {"plain", 0}, {"beyond", 0}};
  for (const auto& c : cases) {
    Controller* controller = house->GetController(c.controller);
    ASSERT_NE(controller, nullptr) << c.controller;
    EXPECT_EQ(controller->SelectedIndex(), c.page) << c.controller;
  }
  UIPackage::RemovePackage("Pages");
}

// A tab button selects its page of the nearest parent's controller of that name before its
// listeners run; a page the controller lacks, a controller no parent has, and a plain button
// select nothing.
TEST_F(UitkTest, ATabButtonSelectsItsPageOfTheParentsController) {
  auto pkg = UIPackage::AddPackageFromJson(
      "{\"name\": \"Tabs\", \"components\": {\"Panel\": {\"controllers\": [{\"name\": \"page\", \"pages\": [\"a\", \"b\"]}], "
      "\"children\": [{\"name\": \"first\", \"type\": \"button\", \"relatedController\": \"page\", \"relatedPage\": 0},"
      "{\"name\": \"second\", \"type\": \"button\", \"relatedController\": \"page\", \"relatedPage\": 1},"
      "{\"name\": \"beyond\", \"type\": \"button\", \"relatedController\": \"page\", \"relatedPage\": 5},"
      "{\"name\": \"other\", \"type\": \"button\", \"relatedController\": \"none\", \"relatedPage\": 1},"
      "{\"name\": \"plain\", \"type\": \"button\"},"
      "{\"name\": \"inner\", \"children\": [{\"name\": \"deep\", \"type\": \"button\", \"relatedController\": \"page\", "
      "\"relatedPage\": 1}]}]}}}");
  ASSERT_NE(pkg, nullptr);
  auto panel = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Tabs", "Panel"));
  ASSERT_NE(panel, nullptr);
  Controller* page = panel->GetController("page");
  ASSERT_NE(page, nullptr);
  auto* second = AsType<GButton>(panel->GetChild("second"));
  ASSERT_NE(second, nullptr);
  int seen = -1;
  second->OnClick().Add([&](EventContext&) { seen = page->SelectedIndex(); });
  EXPECT_TRUE(second->FireClick());
  EXPECT_EQ(page->SelectedIndex(), 1);
  EXPECT_EQ(seen, 1);  // the page is chosen before the listeners run
  const struct {
    const char* path;
    int page;
  } cases[] = {{"first", 0}, {"beyond", 0}, {"other", 0}, {"plain", 0}, {"inner.deep", 1}, {"plain", 1}};
  for (const auto& c : cases) {
    auto* button = AsType<GButton>(panel->GetChildByPath(c.path));
    ASSERT_NE(button, nullptr) << c.path;
    button->FireClick();
    EXPECT_EQ(page->SelectedIndex(), c.page) << c.path;
  }
  UIPackage::RemovePackage("Tabs");
}

// Tabs made from one button item select the pages their instances name: the item's own page is
// kept by an instance that names none.
TEST_F(UitkTest, TabsMadeFromOneButtonItemSelectTheirInstancesPages) {
  auto pkg = UIPackage::AddPackageFromJson(
      "{\"name\": \"TabRow\", \"components\": {\"Tab\": {\"type\": \"button\", \"relatedController\": \"team\", "
      "\"relatedPage\": 2}, \"Row\": {\"controllers\": [{\"name\": \"team\", \"pages\": [\"a\", \"b\", \"c\"]}], "
      "\"children\": [{\"name\": \"bar\", \"children\": ["
      "{\"name\": \"page1\", \"src\": \"ui://TabRow/Tab\", \"relatedController\": \"team\", \"relatedPage\": 0},"
      "{\"name\": \"page2\", \"src\": \"ui://TabRow/Tab\", \"relatedController\": \"team\", \"relatedPage\": 1},"
      "{\"name\": \"own\", \"src\": \"ui://TabRow/Tab\"}]}]}}}");
  ASSERT_NE(pkg, nullptr);
  auto row = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("TabRow", "Row"));
  ASSERT_NE(row, nullptr);
  Controller* team = row->GetController("team");
  ASSERT_NE(team, nullptr);
  const struct {
    const char* path;
    int page;
  } cases[] = {{"bar.page2", 1}, {"bar.own", 2}, {"bar.page1", 0}, {"bar.page2", 1}};
  for (const auto& c : cases) {
    auto* tab = AsType<GButton>(row->GetChildByPath(c.path));
    ASSERT_NE(tab, nullptr) << c.path;
    EXPECT_TRUE(tab->FireClick()) << c.path;
    EXPECT_EQ(team->SelectedIndex(), c.page) << c.path;
  }
  UIPackage::RemovePackage("TabRow");
}

// A designed alpha and drag reach the object, on a plain child and on one made from another item;
// an alpha outside 0..1 is held to that range, one left out is opaque, and an object not marked
// draggable is not.
TEST_F(UitkTest, TheDesignedAlphaAndDragReachTheObject) {
  auto pkg = UIPackage::AddPackageFromJson(
      "{\"name\": \"Spots\", \"components\": {\"Spot\": {\"children\": []}, \"Board\": {\"children\": ["
      "{\"name\": \"clear\", \"type\": \"image\", \"alpha\": 0}, {\"name\": \"half\", \"type\": \"image\", \"alpha\": 0.5},"
      "{\"name\": \"over\", \"type\": \"image\", \"alpha\": 3}, {\"name\": \"plain\", \"type\": \"image\"},"
      "{\"name\": \"made\", \"src\": \"ui://Spots/Spot\", \"alpha\": 0, \"draggable\": true},"
      "{\"name\": \"piece\", \"type\": \"image\", \"draggable\": true}]}}}");
  ASSERT_NE(pkg, nullptr);
  auto board = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Spots", "Board"));
  ASSERT_NE(board, nullptr);
  const std::pair<const char*, float> cases[] = {{"clear", 0.f}, {"half", 0.5f}, {"over", 1.f}, {"plain", 1.f}, {"made", 0.f}};
  for (const auto& [name, alpha] : cases) {
    ASSERT_NE(board->GetChild(name), nullptr) << name;
    EXPECT_FLOAT_EQ(board->GetChild(name)->Alpha(), alpha) << name;
  }
  EXPECT_TRUE(board->GetChild("piece")->Draggable());
  EXPECT_TRUE(board->GetChild("made")->Draggable());
  EXPECT_FALSE(board->GetChild("plain")->Draggable());
  UIPackage::RemovePackage("Spots");
}

// A designed rotation reaches the object, on a plain child and on one made from another item;
// one left out is 0.
TEST_F(UitkTest, TheDesignedRotationReachesTheObject) {
  auto pkg = UIPackage::AddPackageFromJson(
      "{\"name\": \"Slopes\", \"components\": {\"Plate\": {\"children\": []}, \"Board\": {\"children\": ["
      "{\"name\": \"tilted\", \"type\": \"image\", \"rotation\": -30.5}, {\"name\": \"flat\", \"type\": \"image\"},"
      "{\"name\": \"made\", \"src\": \"ui://Slopes/Plate\", \"rotation\": 45}]}}}");
  ASSERT_NE(pkg, nullptr);
  auto board = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Slopes", "Board"));
  ASSERT_NE(board, nullptr);
  const std::pair<const char*, float> cases[] = {{"tilted", -30.5f}, {"flat", 0.f}, {"made", 45.f}};
  for (const auto& [name, rotation] : cases) {
    ASSERT_NE(board->GetChild(name), nullptr) << name;
    EXPECT_FLOAT_EQ(board->GetChild(name)->Rotation(), rotation) << name;
  }
  UIPackage::RemovePackage("Slopes");
}

TEST_F(UitkTest, VirtualListRendersItsWindowAndReportsClickedItems) {
  UIObjectFactory::SetPackageItemExtension("ui://Common/Cell", [] { return std::make_shared<UitkTestCell>(); });
  auto panel = MakePanel();
  auto* list = AsType<GList>(panel->GetChild("items"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->IsVirtual());
  std::vector<int> rendered;
  list->SetItemRenderer([&](int i, GObject* cell) {
    rendered.push_back(i);
    auto* typed = dynamic_cast<UitkTestCell*>(cell);
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(typed->count, nullptr);
    typed->count->SetText(std::to_string(i * 10));
  });
  list->SetNumItems(10);
  EXPECT_EQ(list->NumChildren(), 4);  // 250 / 100, rounded up, plus one
  EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3}));
  rendered.clear();
  list->ScrollToView(7);
  EXPECT_EQ(list->FirstIndex(), 4);
  EXPECT_EQ(rendered, (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(list->GetItemAt(7)->Y(), 700);
  int clicked = -1;
  list->OnClickItem().Add([&](EventContext& ctx) { clicked = std::any_cast<int>(ctx.data); });
  AsType<GButton>(list->GetItemAt(6))->FireClick();
  EXPECT_EQ(clicked, 6);
  list->SetNumItems(2);
  EXPECT_EQ(list->NumChildren(), 2);
  EXPECT_EQ(list->FirstIndex(), 0);

  // A provider picks each item's address; a plain list shows every item.
  auto plain = std::make_shared<GList>("plain");
  plain->SetItemProvider([](int i) { return i == 1 ? "ui://Sample/Panel" : "ui://Common/Cell"; });
  plain->SetNumItems(3);
  ASSERT_EQ(plain->NumChildren(), 3);
  EXPECT_EQ(plain->GetChildAt(1)->ResourceURL(), "ui://Sample/Panel");
}

TEST_F(UitkTest, TheLineGapSpacesVirtualItemsAndCountsInTheFittedHeight) {
  UIObjectFactory::SetPackageItemExtension("ui://Common/Cell", [] { return std::make_shared<UitkTestCell>(); });
  // The sample list: 250 high, items 100 high.
  struct Case {
    int gap;
    int window;      // items shown of 10
    float seventhY;  // where item 7 sits once scrolled to
  };
  for (const Case& c : {Case{0, 4, 700}, Case{25, 3, 875}, Case{150, 2, 1750}}) {
    auto panel = MakePanel();
    auto* list = AsType<GList>(panel->GetChild("items"));
    ASSERT_NE(list, nullptr);
    list->SetLineGap(c.gap);
    list->SetNumItems(10);
    EXPECT_EQ(list->NumChildren(), c.window) << "gap " << c.gap;
    list->ScrollToView(7);
    ASSERT_NE(list->GetItemAt(7), nullptr) << "gap " << c.gap;
    EXPECT_FLOAT_EQ(list->GetItemAt(7)->Y(), c.seventhY) << "gap " << c.gap;
  }
  // A plain list's fitted height: its items and a gap between each two.
  auto plain = std::make_shared<GList>("plain");
  plain->SetDefaultItem("ui://Common/Cell");
  plain->SetNumItems(3);
  ASSERT_EQ(plain->NumChildren(), 3);
  const float item = 40;
  for (int i = 0; i < 3; ++i) plain->GetChildAt(i)->SetSize(60, item);
  plain->SetLineGap(50);
  plain->ResizeToFit();
  EXPECT_FLOAT_EQ(plain->Height(), 3 * item + 2 * 50);
  plain->SetNumItems(1);
  plain->ResizeToFit();
  EXPECT_FLOAT_EQ(plain->Height(), item);
}

TEST_F(UitkTest, AMultipleSelectionListTogglesClickedItemsInTheOrderAdded) {
  UIObjectFactory::SetPackageItemExtension("ui://Common/Cell", [] { return std::make_shared<UitkTestCell>(); });
  auto panel = MakePanel();
  auto* list = AsType<GList>(panel->GetChild("items"));
  ASSERT_NE(list, nullptr);
  list->SetSelectionMode(GList::SelectionMode::Multiple);
  list->SetNumItems(4);
  std::vector<std::vector<int>> seen;  // the selection as each click's listener sees it
  list->OnClickItem().Add([&](EventContext&) { seen.push_back(list->GetSelection()); });
  AsType<GButton>(list->GetItemAt(2))->FireClick();
  AsType<GButton>(list->GetItemAt(0))->FireClick();
  AsType<GButton>(list->GetItemAt(2))->FireClick();
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{2}, {2, 0}, {0}}));
  list->AddSelection(3, false);
  list->AddSelection(3, false);
  list->AddSelection(9, false);  // outside the list
  EXPECT_EQ(list->GetSelection(), (std::vector<int>{0, 3}));
  list->SetNumItems(2);  // indices past the end go
  EXPECT_EQ(list->GetSelection(), (std::vector<int>{0}));
  list->ClearSelection();
  EXPECT_TRUE(list->GetSelection().empty());
}

// The items of a list's design (a tab bar) report their clicks to the list with their index, as
// the items the list makes do; an item taken out of the list, or one that outlives it, reports
// nothing.
TEST_F(UitkTest, ItemsOfAListsDesignReportTheirClicksToThatList) {
  auto pkg = UIPackage::AddPackage("Tabs");
  ObjectDesc bar;
  ObjectDesc tabs;
  tabs.name = "tabs";
  tabs.type = "list";
  for (const char* name : {"tabA", "tabB", "tabC"}) {
    ObjectDesc tab;
    tab.name = name;
    tab.type = "button";
    tabs.children.push_back(tab);
  }
  bar.children = {tabs};
  pkg->AddComponentDesc("Bar", bar);
  auto made = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Tabs", "Bar"));
  ASSERT_NE(made, nullptr);
  auto* list = AsType<GList>(made->GetChild("tabs"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->NumChildren(), 3);
  std::vector<int> clicked;
  list->OnClickItem().Add([&](EventContext& ctx) {
    EXPECT_EQ(ctx.sender, list);
    clicked.push_back(std::any_cast<int>(ctx.data));
  });
  EXPECT_TRUE(list->GetChildAt(1)->FireClick());
  EXPECT_TRUE(list->GetChildAt(0)->FireClick());
  EXPECT_EQ(clicked, (std::vector<int>{1, 0}));

  // Taken out of the list: its click no longer reaches it.
  std::shared_ptr<GObject> out = list->RemoveChild(list->GetChildAt(2));
  ASSERT_NE(out, nullptr);
  clicked.clear();
  out->FireClick();
  EXPECT_TRUE(clicked.empty());

  // An item held past its list's end reports to nothing.
  std::shared_ptr<GObject> kept = list->GetChildAt(0)->shared_from_this();
  made.reset();
  kept->FireClick();
  EXPECT_TRUE(clicked.empty());
  UIPackage::RemovePackage("Tabs");
}

// Items a screen's code adds to a list by hand report their taps as the list's own items do, each
// once however often it was added, only while it is that list's child, and to the list it stands
// in now when it moved to another.
TEST_F(UitkTest, ItemsCodeAddedToAListReportTheirClicksToTheListTheyStandIn) {
  UIObjectFactory::SetPackageItemExtension("ui://Common/Cell", [] { return std::make_shared<UitkTestCell>(); });
  auto first = std::make_shared<GList>("first");
  auto second = std::make_shared<GList>("second");
  first->SetDefaultItem("ui://Common/Cell");
  first->SetNumItems(1);  // one item of the list's own factory, then two added by hand
  auto a = std::make_shared<GButton>("a");
  auto b = std::make_shared<GComponent>("b");
  first->AddChild(a);
  first->AddChild(b);
  first->AddChild(a);  // already its child: nothing changes
  std::vector<std::pair<std::string, int>> clicked;
  for (GList* list : {first.get(), second.get()}) {
    list->OnClickItem().Add([&clicked, list](EventContext& ctx) {
      EXPECT_EQ(ctx.sender, list);
      clicked.emplace_back(list->Name(), std::any_cast<int>(ctx.data));
    });
  }
  EXPECT_TRUE(b->FireClick());
  EXPECT_TRUE(a->FireClick());
  EXPECT_TRUE(first->GetChildAt(0)->FireClick());
  EXPECT_EQ(clicked, (std::vector<std::pair<std::string, int>>{{"first", 2}, {"first", 1}, {"first", 0}}));

  // Taken out and put back: still one report a tap. Moved to the second list: reported there only.
  clicked.clear();
  first->RemoveChild(a.get());
  EXPECT_TRUE(a->FireClick());
  EXPECT_TRUE(clicked.empty());
  first->AddChild(a);
  second->AddChild(b);
  EXPECT_TRUE(a->FireClick());
  EXPECT_TRUE(b->FireClick());
  EXPECT_EQ(clicked, (std::vector<std::pair<std::string, int>>{{"first", 1}, {"second", 0}}));  // b left the first list

  // A listener that disposes the list during the tap ends the report cleanly.
  clicked.clear();
  std::weak_ptr<GObject> gone = second;
  second->OnClickItem().Add([&second](EventContext&) { second.reset(); });
  EXPECT_TRUE(b->FireClick());
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(clicked, (std::vector<std::pair<std::string, int>>{{"second", 0}}));
}

TEST(GTextInputTest, TheRestrictionDropsOtherCharactersBeforeTheLengthCut) {
  GTextInput input;
  input.SetRestrict("[0-9]");
  input.SetMaxLength(4);
  struct Case {
    std::string typed, shown;
  };
  for (const Case& c : {Case{"12a3", "123"}, Case{"x9y8z7w6v5", "9876"},
                        Case{"\xe4\xb8\x80"
                             "5",
                             "5"},
                        Case{"", ""}}) {
    input.Type(c.typed);
    EXPECT_EQ(input.Text(), c.shown) << c.typed;
  }
  input.SetRestrict("[0-9");  // not a pattern: the text is kept
  input.Type("ab");
  EXPECT_EQ(input.Text(), "ab");
}

// A rich text's links in both forms, in the order they stand; a tap on one reports its data, and
// escaped outside text makes no link.
TEST_F(UitkTest, ARichTextReportsTheLinksOfBothFormsInTheirOrder) {
  struct Case {
    std::string text;
    std::vector<std::string> links;
  };
  const Case cases[] = {
      {"[url=a]A[/url] <a href='b'>B</a> <a href=\"c\">C</a> [url=d]D[/url]", {"a", "b", "c", "d"}},
      {"<a href=''>[Color=#2CB43C]12:34[/color]</a>", {""}},
      {"<a href=plain>x</a> <a href='cut", {}},
      {"[url=open", {}},
      {EscapeRichText("<a href='evil'>[url=evil]"), {}},
  };
  for (const Case& c : cases) {
    GRichTextField field("field");
    field.SetText(c.text);
    EXPECT_EQ(field.Links(), c.links) << c.text;
  }
  GRichTextField field("field");
  field.SetText("go <a href='tile'>here</a>");
  std::vector<std::string> reported;
  field.OnClickLink().Add([&](EventContext& ctx) { reported.push_back(std::any_cast<std::string>(ctx.data)); });
  EXPECT_TRUE(field.ClickLink("tile"));
  EXPECT_FALSE(field.ClickLink("elsewhere"));
  EXPECT_EQ(reported, std::vector<std::string>{"tile"});
}

TEST_F(UitkTest, TextInputsProgressAndLoaders) {
  auto panel = MakePanel();
  auto* notice = AsType<GRichTextField>(panel->GetChild("notice"));
  notice->SetText("Hi <img src='ui://Common/icon_gold'/> and <img src=\"ui://Common/x\"/> [b]" +
                  EscapeRichText("<img src='evil'/>[color]") + "[/b]");
  EXPECT_EQ(notice->ImageSources(), (std::vector<std::string>{"ui://Common/icon_gold", "ui://Common/x"}));
  EXPECT_EQ(EscapeRichText("a<b>&[c]'\""), "a&lt;b&gt;&amp;&#91;c&#93;&apos;&quot;");

  GTextInput input("name");
  input.SetMaxLength(3);
  input.SetValidator([](const std::string& t) { return !t.empty(); });
  int submits = 0, changes = 0;
  input.OnSubmit().Add([&](EventContext&) { ++submits; });
  input.OnChanged().Add([&](EventContext&) { ++changes; });
  EXPECT_FALSE(input.Submit());
  input.Type(
      "\xE5\x90\x8D\xE5\xAD\x97"
      "ab");  // two CJK code points and two letters
  EXPECT_EQ(input.Text(),
            "\xE5\x90\x8D\xE5\xAD\x97"
            "a");
  EXPECT_TRUE(input.Submit());
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(changes, 1);

  GProgressBar bar;
  bar.SetMax(200);
  bar.SetValue(50);
  EXPECT_DOUBLE_EQ(bar.Percent(), 0.25);
  bar.SetValue(500);
  EXPECT_DOUBLE_EQ(bar.Percent(), 1.0);

  auto* icon = AsType<GLoader>(panel->GetChild("icon"));
  icon->SetUrl("ui://Common/Cell");
  ASSERT_NE(icon->Component(), nullptr);
  EXPECT_EQ(icon->Component()->ResourceURL(), "ui://Common/Cell");
  auto* model = AsType<GLoader3D>(panel->GetChild("model"));
  EXPECT_EQ(model->State(), GLoader3D::LoadState::None);
  model->SetUrl("Hero_1001");
  EXPECT_EQ(model->State(), GLoader3D::LoadState::Loading);
  model->SetLoaded(false);
  EXPECT_EQ(model->State(), GLoader3D::LoadState::Failed);

  GGraph graph;
  graph.DrawRect(10, 20, 0, {}, {0, 0, 0, 0.8f});
  EXPECT_TRUE(graph.IsRect());
  EXPECT_EQ(graph.Height(), 20);
  graph.DrawPolygon({{0, 0}, {4, 0}, {0, 3}}, {1, 0, 0, 1});
  EXPECT_FALSE(graph.IsRect());
  ASSERT_TRUE(graph.IsFilledPolygon());
  EXPECT_EQ(graph.PolygonPoints().size(), 3u);
  EXPECT_EQ(graph.FillColor(), (UIColor{1, 0, 0, 1}));
  graph.Clear();
  EXPECT_FALSE(graph.IsFilledPolygon());
  // Drawing another shape replaces the polygon.
  graph.DrawPolygon({{0, 0}, {4, 0}, {0, 3}}, {1, 0, 0, 1});
  graph.DrawRect(10, 20, 0, {}, {0, 0, 0, 1});
  EXPECT_TRUE(graph.IsRect());
  EXPECT_FALSE(graph.IsFilledPolygon());
  graph.DrawPolygon({{0, 0}, {4, 0}, {0, 3}}, {1, 0, 0, 1});
  graph.DrawRegularPolygon(5, 0, {}, {}, {0, 0, 0, 1}, 0, {});
  EXPECT_FALSE(graph.IsFilledPolygon());
}

TEST_F(UitkTest, PackageAssetsUnloadAndReloadOnce) {
  auto pkg = UIPackage::GetByName("Sample");
  EXPECT_TRUE(pkg->IsAllAssetsLoaded());
  pkg->UnloadAssets();
  pkg->UnloadAssets();
  EXPECT_FALSE(pkg->IsAllAssetsLoaded());
  EXPECT_EQ(pkg->UnloadCount(), 1);
  pkg->SetAssetLoadPending(true);
  pkg->ReloadAssets();
  EXPECT_FALSE(pkg->IsAllAssetsLoaded());
  pkg->CompleteAssetLoad();
  EXPECT_TRUE(pkg->IsAllAssetsLoaded());
  EXPECT_EQ(pkg->ReloadCount(), 1);
  // The description stays: components are still made.
  EXPECT_NE(MakePanel(), nullptr);
}

TEST(GTextFieldTest, PlainTextIsEscapedOnlyWhereTheFieldRendersMarkup) {
  const std::string typed = "[color=#ff0000]Bo[/color] <b>&";
  GRichTextField rich;
  SetPlainText(&rich, typed);
  EXPECT_EQ(rich.Text(), "&#91;color=#ff0000&#93;Bo&#91;/color&#93; &lt;b&gt;&amp;");
  GTextField plain;
  SetPlainText(&plain, typed);
  EXPECT_EQ(plain.Text(), typed);
  SetPlainText(nullptr, typed);  // no field: nothing happens
}

TEST(GTextFieldTest, TemplateVariablesFillTheTextAsSet) {
  GTextField text;
  text.SetText("{time=5.0} s, {count=0} hits, {other}");
  text.SetVar("time", "4.2");
  text.FlushVars();
  EXPECT_EQ(text.Text(), "4.2 s, 0 hits, {other}");
  text.SetVar("count", "3");
  text.FlushVars();  // the template stays what was set
  EXPECT_EQ(text.Text(), "4.2 s, 3 hits, {other}");
  text.SetText("plain");
  text.FlushVars();
  EXPECT_EQ(text.Text(), "plain");
}

TEST_F(UitkTest, ATapGivesTheFocusAndATapElsewhereOrOnTheStageTakesItAway) {
  Stage& stage = Stage::Inst();
  auto info = std::make_shared<GButton>("info");
  auto other = std::make_shared<GButton>("other");
  auto cell = std::make_shared<GComponent>("cell");
  auto icon = std::make_shared<GLoader>("icon");
  auto input = std::make_shared<GTextInput>("input");
  info->SetFocusable(true);
  cell->SetFocusable(true);
  cell->AddChild(icon);
  for (const auto& o : std::vector<std::shared_ptr<GObject>>{info, other, cell, input}) stage.Root().AddChild(o);
  std::vector<std::string> heard;
  for (GObject* o : {static_cast<GObject*>(info.get()), static_cast<GObject*>(other.get()), static_cast<GObject*>(cell.get()),
                     static_cast<GObject*>(input.get())}) {
    o->OnFocusIn().Add([&heard, o](EventContext& ctx) {
      EXPECT_EQ(ctx.sender, o);
      heard.push_back(o->Name() + " in");
    });
    o->OnFocusOut().Add([&heard, o](EventContext&) { heard.push_back(o->Name() + " out"); });
  }
  // The focus moves before the tap's own listeners run.
  std::string focusAtClick;
  info->OnClick().Add([&](EventContext&) { focusAtClick = stage.Focus() ? stage.Focus()->Name() : "none"; });
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> events;
    const char* holder;  // the focused object's name afterwards, or "none"
  };
  const std::vector<Step> steps = {
      {"a tap on a focusable button", [&] { info->FireClick(); }, {"info in"}, "info"},
      {"the same button again", [&] { info->FireClick(); }, {}, "info"},
      {"a button that takes no focus", [&] { other->FireClick(); }, {"info out"}, "none"},
      {"a child of a focusable cell", [&] { icon->FireClick(); }, {"cell in"}, "cell"},
      {"an input taking the focus", [&] { input->FocusIn(); }, {"cell out", "input in"}, "input"},
      {"the stage's empty part", [&] { stage.Touch(nullptr); }, {"input out"}, "none"},
      {"a finger down on the button", [&] { touch::Down(*info, 5, 5); }, {"info in"}, "info"},
      {"a hidden object's tap is not taken",
       [&] {
         other->SetVisible(false);
         other->FireClick();
         other->SetVisible(true);
       },
       {},
       "info"},
      {"an object that is not focusable asks for it", [&] { other->FocusIn(); }, {}, "info"},
      {"the holder gives it up", [&] { info->FocusOut(); }, {"info out"}, "none"},
  };
  for (const Step& step : steps) {
    heard.clear();
    step.act();
    player.StepFrames(1, 0.1);
    EXPECT_EQ(heard, step.events) << step.what;
    EXPECT_EQ(stage.Focus() ? stage.Focus()->Name() : std::string("none"), step.holder) << step.what;
  }
  EXPECT_EQ(focusAtClick, "info");
  // A disposed holder holds it no more, and the next holder hears only its own focus-in.
  cell->FocusIn();
  cell->Dispose();
  EXPECT_EQ(stage.Focus(), nullptr);
  EXPECT_FALSE(cell->Focused());
  heard.clear();
  info->FireClick();
  EXPECT_EQ(heard, (std::vector<std::string>{"info in"}));
  EXPECT_TRUE(info->Focused());
}

TEST_F(UitkTest, AFocusedObjectThatIsDestroyedLeavesTheStageWithoutAHolder) {
  Stage& stage = Stage::Inst();
  {
    GTextInput input("input");
    input.FocusIn();
    EXPECT_EQ(stage.Focus(), &input);
  }
  EXPECT_EQ(stage.Focus(), nullptr);
  // A focus-out listener that closes the screen of the next holder: the next hears no focus-in.
  auto a = std::make_shared<GTextInput>("a");
  auto b = std::make_shared<GTextInput>("b");
  stage.Root().AddChild(a);
  stage.Root().AddChild(b);
  int bIn = 0;
  a->OnFocusOut().Add([&](EventContext&) { b->Dispose(); });
  b->OnFocusIn().Add([&](EventContext&) { ++bIn; });
  a->FocusIn();
  b->FireClick();
  EXPECT_EQ(bIn, 0);
  EXPECT_EQ(stage.Focus(), nullptr);
}

TEST(GTextInputTest, FocusChangesRaiseTheirEventsOnceAndOnlyWhenFocusable) {
  GTextInput input;
  std::vector<std::string> heard;
  input.OnFocusIn().Add([&](EventContext&) { heard.push_back("in"); });
  input.OnFocusOut().Add([&](EventContext&) { heard.push_back("out"); });
  input.FocusIn();
  input.FocusIn();
  EXPECT_TRUE(input.Focused());
  input.FocusOut();
  input.FocusOut();
  input.SetFocusable(false);
  input.FocusIn();
  EXPECT_EQ(heard, (std::vector<std::string>{"in", "out"}));
}

}  // namespace
}  // namespace platform
