/*
 * Drives the home data node through test-bed frames and checks what it does to hidden tab screens,
 * feature handlers and the kept tab. The trimming tests share a fixture that opens four dialogs
 * and fires an unload event; the others build their own bed and look at the handler registry after
 * stepping. Preparation comes before the node is requested, because its start creates the
 * handlers, begins the configuration load and subscribes to the unload event. Frames are then
 * stepped before each check, since the work is spread over them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/SystemUnlockTable.h"
#include "core/AssetUnloadEvent.h"
#include "core/EventManager.h"
#include "core/GameAgent.h"
#include "core/NodeIns.h"
#include "data/params/Login.h"
#include "login/HomeData.h"
#include "login/HomeTabHelper.h"
#include "login/LoginServices.h"
#include "login/testing/LoginTestBed.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace login {
namespace {

// Both screen content and package are the same for each row; the trimming rules look at name,
// stack and visibility, so only name and layer vary.
ui::UITemplateRow HomeTabRow(const std::string& name, ui::DialogLayer layer) {
  ui::UITemplateRow row;
  row.Name = name;
  row.Package = {"Dialogs"};
  row.Component = "Tips";
  row.Layer = layer;
  return row;
}

// Builds the stacks that the trimming rules tell apart, so a test only has to fire an unload and
// ask which names are still open.
class HomeTabTrimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parameter is static and a test changes it, so its value is kept here and put back in
    // TearDown.
    trim_ = data::ClientParameterFields::TrimHomeTabDialog;
    LoginTestBed::AddRow(HomeTabRow("HeroDialog", ui::DialogLayer::Root));
    LoginTestBed::AddRow(HomeTabRow("WorldDialog", ui::DialogLayer::Root));
    // The Popop layer puts this screen into the stack of the Root screen opened just before it,
    // which the first test confirms by comparing stack ids.
    LoginTestBed::AddRow(HomeTabRow("ClanMainV2Dialog", ui::DialogLayer::Popop));
    // Stacks: main screen (hidden), heroes (hidden), world (the active one) with the tribe
    // screen hidden above it.
    main_ = bed_.Open("MainDialog");
    hero_ = bed_.Open("HeroDialog");
    world_ = bed_.Open("WorldDialog");
    clan_ = bed_.Open("ClanMainV2Dialog");
    // Stops here when a dialog did not open, since the calls below dereference the pointers.
    ASSERT_TRUE(main_ && hero_ && world_ && clan_);
    main_->Hide();
    hero_->Hide();
    clan_->Hide();
    // The request creates the node, and the two frames let its Start run; before that nothing
    // listens to the unload event.
    bed_.Agent().Get<HomeData>();
    bed_.StepFrames(2);
    ASSERT_TRUE(IsOpen("MainDialog"));
  }
  void TearDown() override { data::ClientParameterFields::TrimHomeTabDialog = trim_; }
  // Steps frames after the event so that closing has time to finish before a test looks.
  void Unload(bool force) {
    core::AssetUnloadEvent e;
    e.force = force;
    core::EventManager::Fire(e);
    bed_.StepFrames(3);
  }
  // Stays true for a dialog that is merely hidden, as SetUp shows with MainDialog; only a closed
  // one is no longer found.
  bool IsOpen(const char* name) { return bed_.Dialog<ui::UIDialog>(name) != nullptr; }

  LoginTestBed bed_;
  bool trim_ = true;
  // These pointers can outlive a close, so tests ask the bed by name instead of testing them for
  // null.
  std::shared_ptr<ui::UIDialog> main_, hero_, world_, clan_;
};

TEST_F(HomeTabTrimTest, AForcedUnloadClosesHiddenTabScreensOfOtherStacksOnly) {
  // Preconditions of the case: without these stack relations the expectations below would pass or
  // fail for the wrong reason.
  ASSERT_NE(hero_->StackID, world_->StackID);
  ASSERT_EQ(clan_->StackID, world_->StackID);
  Unload(false);
  EXPECT_TRUE(IsOpen("HeroDialog"));  // only a forced unload trims

  Unload(true);
  EXPECT_FALSE(IsOpen("HeroDialog"));       // hidden, in another stack than the active top
  EXPECT_TRUE(IsOpen("ClanMainV2Dialog"));  // hidden, but in the active top's stack
  EXPECT_TRUE(IsOpen("WorldDialog"));       // visible
  EXPECT_TRUE(IsOpen("MainDialog"));        // never closed
}

TEST_F(HomeTabTrimTest, WithTrimmingOffNothingCloses) {
  // TrimDialogs reads the parameter on each call, so changing it after the node has started still
  // takes effect.
  data::ClientParameterFields::TrimHomeTabDialog = false;
  Unload(true);
  EXPECT_TRUE(IsOpen("HeroDialog"));
  EXPECT_TRUE(IsOpen("ClanMainV2Dialog"));
  EXPECT_TRUE(IsOpen("MainDialog"));
}

TEST(HomeDataTest, HandlerConfigurationsLoadOnePerFrameOnceTheIdleMapIsReady) {
  LoginTestBed bed;
  bool mapReady = false;
  // Installed before the node is requested, because LoadCfgs takes a missing hook as "no need to
  // wait" and would start loading.
  LoginServices::Get().isMapLoaded = [&] { return mapReady; };
  bed.Agent().Get<HomeData>();
  bed.StepFrames(2);
  const auto& handlers = unlock::SysFuncHelper::List();
  // One handler per SystemUnlock row of the sample table (every feature of the unlock list has
  // one there); the ids without a row make none.
  ASSERT_GT(handlers.size(), 20u);
  ASSERT_EQ(handlers.size(), static_cast<std::size_t>(config::SystemUnlockTable::Instance().Count()));
  // Counts finished handlers: LoadCfgs sets the flag one frame after it called LoadConfig on that
  // handler.
  auto marked = [&] {
    std::size_t n = 0;
    for (const auto& h : handlers) n += h->bootTryLoadedCfg ? 1 : 0;
    return n;
  };
  // With the map not ready the load task stays in its waiting loop, however many frames pass.
  bed.StepFrames(10);
  EXPECT_EQ(marked(), 0u);

  mapReady = true;
  // The first frame ends the wait, the second loads the first configuration and the third marks
  // it, so at least one mark is due by now.
  bed.StepFrames(3);
  std::size_t last = marked();
  EXPECT_GE(last, 1u);
  EXPECT_LT(last, handlers.size());
  // One frame per handler is enough because at least one mark exists already. A frame may add no
  // mark, but never two.
  for (int frame = 0; frame < static_cast<int>(handlers.size()); ++frame) {
    bed.StepFrames(1);
    const std::size_t now = marked();
    EXPECT_LE(now, last + 1);
    last = now;
  }
  EXPECT_EQ(last, handlers.size());
}

TEST(HomeDataTest, TheEndOfFrameShiftsTheRedDotHistoryAndTheTabIsKept) {
  LoginTestBed bed;
  std::vector<config::SystemUnlockID> refreshed;
  // The hook refers to a local vector, so it is cleared right after the call that uses it.
  HomeTabHelper::refreshTab = [&](config::SystemUnlockID id) { refreshed.push_back(id); };
  HomeTabHelper::SetHomeTab(config::SystemUnlockID::Mail);
  HomeTabHelper::refreshTab = nullptr;
  EXPECT_EQ(refreshed, (std::vector<config::SystemUnlockID>{config::SystemUnlockID::Mail}));
  EXPECT_EQ(HomeTabHelper::GetHomeTab(), config::SystemUnlockID::Mail);
  bed.StepFrames(2);
  auto mail = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Mail, 0);
  ASSERT_NE(mail, nullptr);
  // Mask 1 shifted left by one bit gives 2, so the current state has become the previous one, and
  // the same end-of-frame step clears the dirty flag.
  mail->RedPointDirtyMask = 1;
  mail->IsDirty = true;
  bed.StepFrames(1);
  EXPECT_EQ(mail->RedPointDirtyMask, 2u);
  EXPECT_FALSE(mail->IsDirty);
  // No battle pass of the thousand-draw kind: the tutorial condition holds.
  EXPECT_TRUE(MainGuideHelper::CheckKiol());
}

// A handler whose step throws costs only its own step: the handlers after it still update.
class ThrowingSysFunc : public unlock::DefaultSysFunc {
 public:
  // Throws in each frame, so the catch in HomeData::Update is exercised on every pass over the
  // list.
  void Update() override { throw std::runtime_error("broken"); }
};
class CountingSysFunc : public unlock::DefaultSysFunc {
 public:
  // Counts first, then runs the normal step, so the handler otherwise behaves like a default one.
  void Update() override {
    ++updates;
    unlock::DefaultSysFunc::Update();
  }
  int updates = 0;
};

TEST(HomeDataTest, AHandlerThatThrowsDoesNotStopTheOthersUpdating) {
  LoginTestBed bed;
  const auto& rows = config::SystemUnlockTable::Instance().RawData();
  ASSERT_GE(rows.size(), 2u);
  // The start creates handlers in row order, so the first row's handler steps before the last
  // row's; an escaping exception would therefore keep the last one from being reached.
  const std::string first = rows.front().Name, last = rows.back().Name;
  // Copies the registered factory, because Register replaces it below. An empty factory means that
  // none was registered for the name.
  auto keep = [](const std::string& name) {
    const unlock::SysFuncImplAttribute::Factory* f = unlock::SysFuncImplAttribute::GetType(name);
    return f ? *f : unlock::SysFuncImplAttribute::Factory();
  };
  const unlock::SysFuncImplAttribute::Factory firstType = keep(first), lastType = keep(last);
  std::shared_ptr<CountingSysFunc> counter;
  unlock::SysFuncImplAttribute::Register(first, [] { return std::make_shared<ThrowingSysFunc>(); });
  // The assignment both stores the new handler for the checks and returns it to the registry.
  unlock::SysFuncImplAttribute::Register(last, [&] { return counter = std::make_shared<CountingSysFunc>(); });
  bed.Agent().Get<HomeData>();
  bed.StepFrames(3);
  // Restored before the assertions, since a failing ASSERT leaves the test at once and would keep
  // the test factories registered. A name that had no factory gets one for the default handler.
  unlock::SysFuncImplAttribute::Register(
      first, firstType ? firstType : [] { return std::make_shared<unlock::DefaultSysFunc>(); });
  unlock::SysFuncImplAttribute::Register(
      last, lastType ? lastType : [] { return std::make_shared<unlock::DefaultSysFunc>(); });
  ASSERT_NE(counter, nullptr);
  // Two updates or more show that the counter went on stepping in frames where the first handler
  // threw.
  EXPECT_GE(counter->updates, 2);
}

}  // namespace
}  // namespace login
