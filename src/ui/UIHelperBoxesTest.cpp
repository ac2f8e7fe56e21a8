/*
 * Runs UIHelper's report, server list, reward and message boxes on small recording dialogs. A test
 * calls the helper, steps the player until the dialog manager has built the box, then reads the
 * public fields the box filled in. Hooks, template and text lookups, packages and the reward
 * journal are shared static state, so the fixture resets them around each test. Opening is
 * asynchronous, so without stepped frames there is no box to look at.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace ui {

// Stand-ins for the boxes of later features, reduced to what they are handed.
class BoxesReportDialog : public UIDialog, public IReportDialog {
 public:
  std::string BindClassName() const override { return "ReportDialog"; }
  void AddText(const pbproto::SystemTipNotify& message) override { queued.push_back(message.content); }
  // Kept in arrival order, so a test can compare the sequence across several calls.
  std::vector<std::string> queued;
};

class BoxesServerDialog : public UIDialog, public IXFSDialog {
 public:
  std::string BindClassName() const override { return "XFSDialog"; }
  // Of the infos only the number is kept. The call counter tells an empty list that was handed
  // over from no call at all, as servers is empty in both cases.
  void Assgin(const std::vector<int>& list, const std::vector<pbproto::RegionInfo>& infos) override {
    servers = list;
    infoCount = static_cast<int>(infos.size());
    ++assigned;
  }
  std::vector<int> servers;
  int infoCount = 0;
  int assigned = 0;
};

class BoxesRewardDialog : public UIDialog, public IGetRewardDialog {
 public:
  // The id comes from the shared counter before the body runs, so the first box after SetUp is 1
  // and writes "build 1".
  BoxesRewardDialog() : id(++made) { journal.push_back("build " + std::to_string(id)); }
  std::string BindClassName() const override { return "GetRewardDialog"; }
  // The pointer form of any_cast gives null when the argument holds no bool, so the throwing value
  // form runs only when a bool is there.
  void OnCreate(const Args& args) override { allowMultiple = std::any_cast<bool>(&args) ? std::any_cast<bool>(args) : false; }
  void Assign(const std::vector<pbproto::ItemShowInfo>& list, std::function<void()> onClose) override {
    rewards = list;
    onCloseClick = std::move(onClose);
  }
  // Shared by all instances and outliving them, which lets a test see the order of events across
  // two boxes. SetUp has to reset both statics.
  static inline int made = 0;
  static inline std::vector<std::string> journal;
  int id = 0;
  bool allowMultiple = false;
  std::vector<pbproto::ItemShowInfo> rewards;
  std::function<void()> onCloseClick;
};

class BoxesMsgDialog : public UIDialog, public IMsgDialog {
 public:
  std::string BindClassName() const override { return "MsgDialog"; }
  // The second callback is dropped. A test presses OK by calling onOk itself.
  void Setup(const std::string& t, const std::string& c, std::function<void()> ok, std::function<void()>) override {
    title = t;
    content = c;
    onOk = std::move(ok);
  }
  void SetupWithHook(const std::string&, const std::string&, const std::string&, std::function<void()>, std::function<void()>,
                     std::function<void(bool)>) override {}
  void SetSilenceCountDown(std::int64_t) override {}
  std::string title, content;
  std::function<void()> onOk;
};

// Registered under two names, as the owner of a tip and as the formation dialog. Tests tell them
// apart by the registered name they look up, not by BindClassName.
class BoxesPlainDialog : public UIDialog {
 public:
  std::string BindClassName() const override { return "BoxesPlainDialog"; }
};

namespace {

class UIHelperBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    UIHelper::Reset();
    UIServiceHooks::Get() = UIServiceHooks{};
    BoxesRewardDialog::made = 0;
    BoxesRewardDialog::journal.clear();
    platform::Stage::Inst().SetTouchable(true);
    auto pkg = platform::UIPackage::AddPackage("Boxes");
    pkg->AddComponentDesc("Panel", platform::ObjectDesc{});
    // All rows share one package and component, so the registered class is what differs between
    // these dialogs.
    for (const char* name :
         {"ReportDialog", "XFSDialog", "GetRewardDialog", "MsgDialog", "BoxesPlainDialog", "ArtifactContractFormationDialog"}) {
      UITemplateRow& r = rows_[name];
      r.Name = name;
      r.Package = {"Boxes"};
      r.Component = "Panel";
      r.Layer = DialogLayer::Popop;
    }
    // Hands out a pointer into rows_, which stays valid because map nodes do not move when others
    // are added.
    UITemplateSource::SetLookup([this](std::string_view n) -> const UITemplateRow* {
      auto it = rows_.find(std::string(n));
      return it == rows_.end() ? nullptr : &it->second;
    });
    // Looks in texts_ at call time, so a test may add its texts after SetUp. A missing key gives
    // null.
    UITextSource::SetLookup([this](std::string_view key) -> const std::string* {
      auto it = texts_.find(std::string(key));
      return it == texts_.end() ? nullptr : &it->second;
    });
    UIHelper::InstallHooks();
    // The names have to match the keys of rows_, or the lookup finds no template for the dialog.
    UIDialogManager::Instance().Init(
        {MakeDialogType<BoxesReportDialog>("ReportDialog"), MakeDialogType<BoxesServerDialog>("XFSDialog"),
         MakeDialogType<BoxesRewardDialog>("GetRewardDialog"), MakeDialogType<BoxesMsgDialog>("MsgDialog"),
         MakeDialogType<BoxesPlainDialog>("BoxesPlainDialog"),
         MakeDialogType<BoxesPlainDialog>("ArtifactContractFormationDialog")},
        {});
  }
  void TearDown() override {
    // Hooks may hold lambdas that capture a test's locals by reference, and the lookups capture
    // the fixture. Both must be gone before a later test could call them.
    UIServiceHooks::Get() = UIServiceHooks{};
    UITemplateSource::SetLookup(nullptr);
    UITextSource::SetLookup(nullptr);
    UIHelper::Reset();
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
  }
  // Steps at most 10 frames of 0.02, stopping as soon as the task ends. Null means a task that
  // never ended, which also fails the test, a null result, or a dialog of another type.
  template <class T>
  std::shared_ptr<T> Finish(platform::Task<std::shared_ptr<UIDialog>>& task) {
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) player_.Step(0.02);
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompleted() ? std::dynamic_pointer_cast<T>(task.Result()) : nullptr;
  }
  // For calls whose task a test does not pass to Finish.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) player_.Step(0.02);
  }

  platform::TestPlayer player_;
  std::map<std::string, UITemplateRow> rows_;
  std::map<std::string, std::string> texts_;
};

// Both calls come before any step, so the second arrives while the first is still opening. It must
// join that box instead of building another.
TEST_F(UIHelperBoxesTest, RollingNoticesOfOneFrameQueueOnTheOneReportDialog) {
  pbproto::SystemTipNotify first;
  first.content = "Server restarts at 12:00";
  pbproto::SystemTipNotify second;
  second.content = "Double rewards tonight";
  auto a = UIHelper::ShowRollingTip(first);
  auto b = UIHelper::ShowRollingTip(second);
  // Nothing opens in the frame of the call.
  EXPECT_EQ(UIDialogManager::Instance().GetDialog("ReportDialog"), nullptr);
  auto da = Finish<BoxesReportDialog>(a);
  auto db = Finish<BoxesReportDialog>(b);
  ASSERT_NE(da, nullptr);
  EXPECT_EQ(da, db);
  EXPECT_EQ(da->queued, (std::vector<std::string>{"Server restarts at 12:00", "Double rewards tonight"}));
}

TEST_F(UIHelperBoxesTest, TheServerListBoxOpensOnlyWithAList) {
  // A null list means there is nothing to show: the task still completes, but with null. An empty
  // list, tried next, is a list and opens the box.
  auto none = UIHelper::ShowServerDialog(nullptr, {});
  EXPECT_EQ(Finish<BoxesServerDialog>(none), nullptr);
  EXPECT_EQ(UIDialogManager::Instance().GetDialog("XFSDialog"), nullptr);

  const std::vector<int> empty;
  auto opened = UIHelper::ShowServerDialog(&empty, {});
  auto box = Finish<BoxesServerDialog>(opened);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->assigned, 1);
  EXPECT_TRUE(box->servers.empty());

  const std::vector<int> merged = {3, 1, 2};
  std::vector<pbproto::RegionInfo> infos(1);
  auto again = UIHelper::ShowServerDialog(&merged, infos);
  EXPECT_EQ(Finish<BoxesServerDialog>(again), box);  // one instance, given the new list
  EXPECT_EQ(box->servers, merged);
  EXPECT_EQ(box->infoCount, 1);
}

TEST_F(UIHelperBoxesTest, ANewRewardBoxReplacesTheShownOneWhichGoesFirst) {
  // The box can only learn this flag from its OnCreate argument, so the check on allowMultiple
  // shows that the hook's value travels that way.
  UIServiceHooks::Get().getRewardDialogAllowMultiple = true;
  std::vector<pbproto::ItemShowInfo> gold(1);
  gold[0].ItemID = 1;
  gold[0].Num = 500;
  int closedFirst = 0;
  auto first = UIHelper::OpenGetRewardDialog(gold, [&] { ++closedFirst; });
  auto a = Finish<BoxesRewardDialog>(first);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->allowMultiple);
  // Writes to the same journal as the constructor, so the order of disposal and building can be
  // compared.
  a->OnDispose = [](UIDialog& d) {
    BoxesRewardDialog::journal.push_back("dispose " + std::to_string(static_cast<BoxesRewardDialog&>(d).id));
  };

  std::vector<pbproto::ItemShowInfo> gems(2);
  auto second = UIHelper::OpenGetRewardDialog(gems, {});
  auto b = Finish<BoxesRewardDialog>(second);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // The old box must be disposed before the new one is constructed. Overlap would read "build 1",
  // "build 2", "dispose 1".
  EXPECT_EQ(BoxesRewardDialog::journal, (std::vector<std::string>{"build 1", "dispose 1", "build 2"}));
  EXPECT_EQ(b->rewards.size(), 2u);
  EXPECT_EQ(UIDialogManager::Instance().GetDialog("GetRewardDialog"), b);
  // Being replaced does not count as closing by the player, so the first box's callback must not
  // run.
  EXPECT_EQ(closedFirst, 0);
}

TEST_F(UIHelperBoxesTest, TheContractTipLeadsToTheFormationOrClosesAndJumps) {
  texts_["ContractFailDoc6Title"] = "Contract";
  texts_["ContractFailDoc6Content"] = "Form the contract first";
  texts_["ContractFailDoc6"] = "Unlock the artifacts first";
  // This task is typed by the dialog class, which Finish does not accept, hence the plain frames.
  auto plainOpen = UIHelper::OpenDialog<BoxesPlainDialog>("BoxesPlainDialog");
  Frames(5);
  ASSERT_TRUE(plainOpen.IsCompleted());
  std::shared_ptr<BoxesPlainDialog> owner = plainOpen.Result();
  ASSERT_NE(owner, nullptr);

  std::vector<int> jumps;
  UIServiceHooks::Get().jump = [&](int id) { jumps.push_back(id); };
  UIServiceHooks::Get().artifactContractOpen = [] { return false; };
  // With the contract not open, the tip has no title, and OK closes the owner and jumps once.
  UIHelper::ShowTipArtifactContract(owner);
  Frames(5);
  auto box = std::dynamic_pointer_cast<BoxesMsgDialog>(UIDialogManager::Instance().GetDialog("MsgDialog"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title, "");
  EXPECT_EQ(box->content, "Unlock the artifacts first");
  box->onOk();
  Frames(5);
  EXPECT_EQ(jumps, std::vector<int>{64});
  EXPECT_EQ(UIDialogManager::Instance().GetDialog("BoxesPlainDialog"), nullptr);

  UIServiceHooks::Get().artifactContractOpen = [] { return true; };
  // Without an owner there is nothing to close. The checks below read through the old box pointer,
  // so they hold only if the same message dialog is set up again.
  UIHelper::ShowTipArtifactContract(nullptr);
  Frames(5);
  EXPECT_EQ(box->title, "Contract");
  EXPECT_EQ(box->content, "Form the contract first");
  box->onOk();
  Frames(5);
  EXPECT_NE(UIDialogManager::Instance().GetDialog("ArtifactContractFormationDialog"), nullptr);
  // Still the one jump of the first half: this branch opens the formation dialog instead of
  // jumping.
  EXPECT_EQ(jumps.size(), 1u);
}

}  // namespace
}  // namespace ui
