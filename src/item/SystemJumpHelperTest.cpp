/*
 * Drives SystemJumpHelper through rows written as CSV text and checks which steps ran and in what
 * order. The probe handler, the two test dialogs and the tip hook append to one shared event list,
 * so one comparison covers both. SetUp fills the process-wide tables and registries before each
 * test, and RunJump steps the test bed's loop until the jump's task ends. Tests that jump twice
 * clear the list in between.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "config/SystemJumpTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/testing/LogCapture.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"
#include "item/ItemSourceDialog.h"
#include "item/SystemJumpHelper.h"
#include "item/testing/ItemTestBed.h"
#include "player/UITextHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace item {
namespace {

// The list is a function static and outlives each fixture, so SetUp has to clear it or events of
// an earlier test would show up in the next.
std::vector<std::string>& JumpEvents() {
  static std::vector<std::string> events;
  return events;
}

// One probe class answers for several feature ids; the name from its config row tells which entry
// was clicked.
class JumpProbeSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args) override {
    JumpEvents().push_back("entry:" + Config()->Name);
    return true;
  }
};

// Takes a jump index and records opening and index as separate events, which lets a test pin that
// OnOpen comes before JumpIndex.
class ItemJumpTargetDialog : public ui::UIDialog, public IJumpIndexDialog {
 public:
  void OnOpen() override { JumpEvents().push_back("open"); }
  void JumpIndex(const std::string& index) override { JumpEvents().push_back("index:" + index); }
};
// Does not implement IJumpIndexDialog; its different event text keeps it apart from the target
// dialog.
class ItemJumpPlainDialog : public ui::UIDialog {
 public:
  void OnOpen() override { JumpEvents().push_back("open plain"); }
};

class JumpSceneHelper : public core::ISceneHelper {
 public:
  // Public and changeable, so a test can switch the scene between two jumps; each jump asks for
  // the scene anew.
  core::SceneType type = core::SceneType::Home;
  core::SceneType GetCurSceneType() override { return type; }
};

class SystemJumpHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JumpEvents().clear();
    // The clearing has to precede Register, or it would drop the probe again.
    unlock::SysFuncHelper::ClearALL();
    unlock::SysFuncImplAttribute::Clear();
    unlock::SysFuncImplAttribute::Register<JumpProbeSysFunc>(
        {config::SystemUnlockID::Mail, config::SystemUnlockID::Bag, config::SystemUnlockID::Quest});
    // Tips become events, so a lock message is checked in the same list as the openings.
    player::SystemTipHelper::ShowTip = [](const std::string& t) { JumpEvents().push_back("tip:" + t); };
    // Bag is the one row with a section above 0, and the tests rely on it being locked while Mail
    // and Quest are open.
    player::LoadCsvText(
        config::SystemUnlockTable::Instance(),
        "Name,Section,PlatformTags,@Desc\nstring,int32,List<PlatformFlag>,string\nname,section,platformtags,desc\n,,,\n"
        "Mail,0,All,Mail locked\nBag,5,All,Bag locked\nQuest,0,All,Quest locked\n");
    // The fixture keeps its own pointer to the installed helper, to change the scene type later.
    scene_ = std::make_shared<JumpSceneHelper>();
    core::ISceneHelper::Install(scene_);
    // Each test dialog needs both a configuration row and a type under the same name. NoSuchDialog
    // gets neither, which jump row 3 relies on.
    bed_.AddRow("ItemJumpTargetDialog");
    bed_.AddRow("ItemJumpPlainDialog");
    bed_.AddDialogTypes({ui::MakeDialogType<ItemJumpTargetDialog>("ItemJumpTargetDialog"),
                         ui::MakeDialogType<ItemJumpPlainDialog>("ItemJumpPlainDialog")});
    bed_.LogIn("t-ann");
    // The rows this test jumps through: each shape of row the helper tells apart.
    player::LoadCsvText(config::SystemJumpTable::Instance(),
                        "ID,@Name,@Desc,JumpDialog,JumpSystemID,Conditions,PreOrder,PreOrderBattle\n"
                        "int32,string,string,List<string>,SystemUnlockID,List<SystemUnlockID>,List<SystemUnlockID>,"
                        "List<SystemUnlockID>\nid,name,desc,jumpdialog,jumpsystemid,conditions,preorder,preorderbattle\n"
                        ",,,,,,,\n"
                        "1,Shop,Buy it,\"ItemJumpTargetDialog,3\",None,,,\n"
                        "2,Plain,Open it,ItemJumpPlainDialog,None,,,\n"
                        "3,Lost,Nowhere,NoSuchDialog,None,,Mail,Mail\n"
                        "4,Locked,Not yet,ItemJumpTargetDialog,None,\"Bag,Mail\",,\n"
                        "5,Feature,The mail,ItemJumpTargetDialog,Mail,,,\n"
                        "6,Ordered,Through the bag,ItemJumpTargetDialog,None,,Bag,\"Quest,Mail\"\n");
  }
  // The scene helper, the handlers, the tip hook and the unlock rows are process-wide, so they are
  // taken back here to keep them out of later tests.
  void TearDown() override {
    core::ISceneHelper::Install(nullptr);
    unlock::SysFuncHelper::ClearALL();
    unlock::SysFuncImplAttribute::Clear();
    player::SystemTipHelper::ShowTip = nullptr;
    config::SystemUnlockTable::Instance().Unload();
  }
  // Runs a jump to its end, then two more frames so that late events are recorded too. EXPECT is
  // used because ASSERT cannot stand in a function that returns a value; a task that never
  // completes therefore yields null instead of having its result read.
  std::shared_ptr<ui::UIDialog> RunJump(std::int32_t id) {
    auto task = SystemJumpHelper::Jump(bed_.Agent(), id);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(2);
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  ItemTestBed bed_;
  std::shared_ptr<JumpSceneHelper> scene_;
};

TEST_F(SystemJumpHelperTest, ADialogRowOpensItsDialogAndHandsItTheJumpIndex) {
  auto shop = RunJump(1);
  ASSERT_NE(std::dynamic_pointer_cast<ItemJumpTargetDialog>(shop), nullptr);
  EXPECT_EQ(JumpEvents(), (std::vector<std::string>{"open", "index:3"}));
  JumpEvents().clear();
  EXPECT_NE(RunJump(2), nullptr);  // one entry and no index interface: only opened
  EXPECT_EQ(JumpEvents(), std::vector<std::string>{"open plain"});
}

TEST_F(SystemJumpHelperTest, ALockedConditionShowsItsLockMessageAndOpensNothing) {
  // Row 4 asks for Bag and Mail. Only Bag's message may appear, and no "open" event may follow it.
  EXPECT_EQ(RunJump(4), nullptr);
  EXPECT_EQ(JumpEvents(), std::vector<std::string>{"tip:Bag locked"});
  JumpEvents().clear();
  EXPECT_EQ(RunJump(404), nullptr);  // no row
  EXPECT_TRUE(JumpEvents().empty());
}

TEST_F(SystemJumpHelperTest, AnUnknownDialogNameIsLoggedOnceAndRunsNoPreOrder) {
  core::LogCapture log;
  // Row 3 has Mail in both pre-order lists, so the empty event list below shows that the dialog
  // name is resolved before any entry opens.
  EXPECT_EQ(RunJump(3), nullptr);
  EXPECT_EQ(log.Count("[UIHelper] 未能在UITemplate对应的配置 NoSuchDialog"), 1u);
  EXPECT_TRUE(JumpEvents().empty());
}

TEST_F(SystemJumpHelperTest, AFeatureRowOpensOnlyTheFeatureEntry) {
  // Row 5 names a dialog as well as Mail. The entry runs, yet the result is null because a feature
  // entry hands back no dialog.
  EXPECT_EQ(RunJump(5), nullptr);
  EXPECT_EQ(JumpEvents(), std::vector<std::string>{"entry:Mail"});
}

// The pre-order of the current scene opens first, one entry a frame.
TEST_F(SystemJumpHelperTest, ThePreOrderOfTheSceneOpensBeforeTheTarget) {
  RunJump(6);
  // Home uses PreOrder, here Bag. Its entry runs although Bag is locked: the jump checks the row's
  // Conditions, not the pre-order ids.
  EXPECT_EQ(JumpEvents(), (std::vector<std::string>{"entry:Bag", "open"}));
  JumpEvents().clear();
  // The first jump's dialog is closed and given some frames, so that the second jump can record a
  // fresh "open".
  ui::UIHelper::CloseDialog("ItemJumpTargetDialog");
  bed_.Loop().StepFrames(3);
  // Battle switches the same row to PreOrderBattle, which is Quest, then Mail.
  scene_->type = core::SceneType::Battle;
  // Called without RunJump to see the events before the loop steps: the rows are loaded, so the
  // task runs straight to its first yield, just after Quest.
  auto task = SystemJumpHelper::Jump(bed_.Agent(), 6);
  EXPECT_EQ(JumpEvents(), std::vector<std::string>{"entry:Quest"});  // the next entry waits a frame
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(JumpEvents(), (std::vector<std::string>{"entry:Quest", "entry:Mail", "open"}));
}

// A jump made before anything loaded the jump rows loads them itself and opens its screen.
TEST_F(SystemJumpHelperTest, AJumpBeforeTheRowsAreLoadedLoadsThemAndOpensItsScreen) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("jump_rows_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything loads it. Its header leaves out the condition and pre-order columns, and the jump
    // must work without them.
    std::ofstream(dir / "SystemJump.csv") << "ID,@Name,@Desc,JumpDialog,JumpSystemID\n"
                                             "int32,string,string,List<string>,SystemUnlockID\n"
                                             "id,name,desc,jumpdialog,jumpsystemid\n,,,,\n"
                                             "7,Shop,Buy it,\"ItemJumpTargetDialog,5\",None\n";
  }
  // Drops the rows SetUp loaded, so that the jump finds the table unloaded. Row 7 exists only in
  // the file, so opening its dialog proves that the load took place.
  config::SystemJumpTable::Instance().Unload();
  data::BundleFilesManager::Instance().Init(dir.string(), false);
  data::TableManager::Instance().Init({&config::SystemJumpTable::Instance()});
  auto shop = RunJump(7);
  EXPECT_TRUE(config::SystemJumpTable::Instance().IsLoaded());
  EXPECT_NE(std::dynamic_pointer_cast<ItemJumpTargetDialog>(shop), nullptr);
  EXPECT_EQ(JumpEvents(), (std::vector<std::string>{"open", "index:5"}));
  data::TableManager::Instance().Clear();
  fs::remove_all(dir);
}

TEST_F(SystemJumpHelperTest, TheItemSourceDialogGetsTheItemAndTheTarget) {
  auto task = SystemJumpHelper::OpenItemSourceDialog(bed_.Agent(), 2001, 12);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto box = std::dynamic_pointer_cast<ItemSourceDialog>(task.Result());
  ASSERT_NE(box, nullptr);
  // The fields can be read at once, since the helper calls SetInfo before its task completes.
  EXPECT_EQ(box->_info.ID(), 2001);
  EXPECT_EQ(box->_target, 12);
}

}  // namespace
}  // namespace item
