// The world driver: entering once per show, hiding without shutting down, a
// frame left midway, the view's going and the reset before a login.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SlgVersion.h"
#include "config/SlgVersionTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "data/ReadStream.h"
#include "platform/engine/GameObject.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace {

// Records the order of the world's calls as strings, and makes a dirty entity in each update so
// that a test can see whether the cleanup phase ran.
struct Probe : replay::IInitializeSystem,
               replay::IUpdateSystem,
               replay::ICleanupSystem,
               replay::IShutdownSystem,
               worldmap::IEnterWorldSystem,
               worldmap::IExitWorldSystem {
  explicit Probe(worldmap::ISlgWorld& w) : world(w) {}
  worldmap::ISlgWorld& world;
  std::vector<std::string> log;
  worldmap::TileEntity* dirtied = nullptr;
  void Initialize() override { log.push_back("init"); }
  void Update(float) override {
    log.push_back("update");
    dirtied = world.Context().CreateEntity<worldmap::TileEntity>();
    // The log only grows, so its size gives a new number for each tile: after init, enter and
    // update it is 3.
    dirtied->Init(static_cast<std::int32_t>(log.size()));
    dirtied->SetDirty();
  }
  void Cleanup(float) override { log.push_back("cleanup"); }
  void Shutdown() override { log.push_back("shutdown"); }
  void OnEnterWorld(worldmap::SlgViewReference*) override { log.push_back("enter"); }
  void OnExitWorld() override { log.push_back("exit"); }
  int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
};

// Logs in and attaches the probe to the world before a view exists, so the probe is in place when
// the first show initializes the world.
class SlgWorldDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    driver_ = &bed_.Agent().Get<worldmap::SlgWorldDriver>();
    probe_ = Attach(driver_->GetWorld());
  }
  // The test keeps its own share of the probe, so the log can still be read after the world is
  // dropped.
  std::shared_ptr<Probe> Attach(worldmap::SlgWorld& world) {
    auto probe = std::make_shared<Probe>(world);
    world.Systems().Add(probe);
    return probe;
  }
  // Adding the component runs its Awake, which registers the view with the driver; with the screen
  // already shown, the world is entered before this returns.
  worldmap::SlgViewReference* MakeView() {
    view_ = platform::GameObject::Create("SlgView");
    return view_->AddComponent<worldmap::SlgViewReference>();
  }
  worldmap::WorldMapTestBed bed_;
  worldmap::SlgWorldDriver* driver_ = nullptr;
  std::shared_ptr<Probe> probe_;
  platform::GameObject* view_ = nullptr;
};

TEST_F(SlgWorldDriverTest, ShowingTwiceEntersOnceAndOnlyWithAView) {
  driver_->SetVisible(false);
  driver_->SetVisible(true);
  EXPECT_EQ(probe_->Count("enter"), 0);  // no view yet
  auto* view = MakeView();
  EXPECT_EQ(view->Driver(), driver_);
  EXPECT_TRUE(view_->ActiveSelf());
  EXPECT_TRUE(driver_->IsEntered());
  driver_->SetVisible(true);
  EXPECT_EQ(probe_->Count("init"), 1);
  EXPECT_EQ(probe_->Count("enter"), 1);
  EXPECT_TRUE(driver_->GetWorld().InWorld());
  EXPECT_EQ(&driver_->GetWorld(), &driver_->GetWorld());
}

TEST_F(SlgWorldDriverTest, HideAndShowSkipShutdownAndInitialize) {
  driver_->SetVisible(true);
  MakeView();
  driver_->SetVisible(false);
  EXPECT_FALSE(view_->ActiveSelf());
  driver_->SetVisible(true);
  // init appears once because hiding only exits; no shutdown is logged, so the second show goes
  // straight to enter.
  EXPECT_EQ(probe_->log, (std::vector<std::string>{"init", "enter", "exit", "enter"}));
}

TEST_F(SlgWorldDriverTest, TicksOncePerFrameAndAFrameLeftMidwayIsCleaned) {
  MakeView();
  driver_->SetVisible(true);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(probe_->Count("update"), 3);
  EXPECT_EQ(probe_->Count("cleanup"), 3);
  // Calls the driver outside the loop: the first call is the fourth update, the second is dropped
  // because no late step has run since.
  driver_->Update();
  driver_->Update();  // one update per frame, however often it is asked
  ASSERT_TRUE(probe_->dirtied);
  EXPECT_TRUE(probe_->dirtied->isDirty());
  // Hiding runs the exit, then the pending cleanup, so the counts become 4 and 4 and the tile's
  // dirty flag is cleared; cleanup is last in the log, after exit.
  driver_->SetVisible(false);  // left between the update and the late step
  EXPECT_EQ(probe_->Count("update"), 4);
  EXPECT_EQ(probe_->Count("cleanup"), 4);
  EXPECT_FALSE(probe_->dirtied->isDirty());
  EXPECT_EQ(probe_->log.back(), "cleanup");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(probe_->Count("update"), 4);  // hidden: not ticked
}

TEST_F(SlgWorldDriverTest, DestroyingTheHiddenViewShutsDownWithoutASecondExit) {
  MakeView();
  driver_->SetVisible(true);
  driver_->SetVisible(false);
  platform::Object::DestroyImmediate(view_);
  // The hide already logged exit and cleared the entered flag, so destruction adds shutdown alone.
  EXPECT_EQ(probe_->log, (std::vector<std::string>{"init", "enter", "exit", "shutdown"}));
  EXPECT_FALSE(driver_->IsInitialized());
  // GetWorld returns the same world here, emptied of entities by the shutdown.
  EXPECT_EQ(driver_->GetWorld().Context().Count(), 0);
  // A new view initialises the same world again.
  MakeView();
  driver_->SetVisible(true);
  EXPECT_EQ(probe_->Count("init"), 2);
}

TEST_F(SlgWorldDriverTest, ResetLeavesAndShutsTheWorldDownBeforeDroppingIt) {
  MakeView();
  driver_->SetVisible(true);
  bed_.Loop().StepFrames(1);
  worldmap::SlgWorld* old = &driver_->GetWorld();
  // The reset drops the world but leaves the driver's visible flag and view alone, so the
  // SetVisible(true) below is enough to enter without a new view.
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(probe_->Count("exit"), 1);
  EXPECT_EQ(probe_->Count("shutdown"), 1);
  EXPECT_FALSE(driver_->IsEntered());
  EXPECT_FALSE(driver_->IsInitialized());
  EXPECT_FALSE(driver_->HasWorld());
  bed_.Loop().StepFrames(2);  // nothing ticks a dropped world
  // The next show enters a new world.
  worldmap::SlgWorld& fresh = driver_->GetWorld();
  // The old probe belonged to the dropped world; a new one must be attached before the show to
  // catch init.
  auto probe = Attach(fresh);
  driver_->SetVisible(true);
  EXPECT_TRUE(driver_->IsEntered());
  EXPECT_EQ(probe->log, (std::vector<std::string>{"init", "enter"}));
  (void)old;
}

TEST_F(SlgWorldDriverTest, TablesOfAVersionWithoutARowAreNotLoaded) {
  auto task = worldmap::SlgTableHelper::LoaTables();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  EXPECT_FALSE(task.Result());  // version 3 has no row here
  EXPECT_EQ(worldmap::SlgTableHelper::Version(), nullptr);
}

// Every nested table of a world-map version is needed: a table missing from the
// version's folder is logged as an error, naming its file.
TEST_F(SlgWorldDriverTest, ATableMissingFromTheVersionFolderIsLoggedAsAnError) {
  // Four heading lines come before the data row, whose first column, 3, is the version looked up.
  const std::string csv = "Version,Path,Season\nint32,string,int32\nv,p,s\n,,\n3,MissingTablesCheck,1\n";
  config::SlgVersionTable::Instance().Unload();
  config::SlgVersionTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  core::LogCapture log;
  auto task = worldmap::SlgTableHelper::LoaTables();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  // The load still reports success: the version has its row, and the missing tables show up only
  // as errors.
  EXPECT_TRUE(task.Result());
  for (const char* table : {"SlgCastlesMap", "SlgDistrictsMap", "SlgMapParameter"}) {
    EXPECT_EQ(log.Count(core::LogLevel::Error,
                        std::string("[TableManager] LoadTable Slg/MissingTablesCheck/") + table + ".csv not found!"),
              1u)
        << table;
  }
  // The tables are shared by the whole test program, so they are emptied here lest later tests
  // find this version's row.
  worldmap::SlgTableHelper::Reset();
  config::SlgVersionTable::Instance().Unload();
}

// The version row the tables were loaded for stays readable, with its values, through a reload of
// the version table under the open world map (the reload frees the table's rows).
TEST_F(SlgWorldDriverTest, TheLoadedVersionOutlivesAReloadOfTheVersionTable) {
  // Replaces the whole version table with a single row 3 that differs only in its season.
  const auto load = [](const std::string& season) {
    const std::string csv = "Version,Path,Season\nint32,string,int32\nv,p,s\n,,\n3,VersionReloadCheck," + season + "\n";
    config::SlgVersionTable::Instance().Unload();
    config::SlgVersionTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  };
  load("7");
  auto task = worldmap::SlgTableHelper::LoaTables();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.Result());
  // Frees the first row while the helper still has its version loaded; a version read from the
  // live table would now show season 8, not 7.
  load("8");
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->Season, 7);
  EXPECT_EQ(version->GetNestPath(), "Slg/VersionReloadCheck/");
  EXPECT_NE(version, config::SlgVersionTable::Instance().Get(3));
  worldmap::SlgTableHelper::Reset();
  config::SlgVersionTable::Instance().Unload();
}

}  // namespace
