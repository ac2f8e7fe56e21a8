#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackageManager.h"
#include "ui/LiveDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIMaskDialogs.h"
#include "ui/UIObjectWrap.h"
#include "ui/testing/TapMask.h"

namespace ui {
namespace {

std::vector<std::string> g_dlgLog;

class DlgTestCell : public UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(BindFieldList& f) override { f.Control("_count", _count, "GTextField"); }
  std::string BindClassName() const override { return "DlgTestCell"; }
  platform::GTextField* _count = nullptr;
};

class DlgTestDialog : public UIDialog {
 public:
  void OnCreate(const Args&) override { g_dlgLog.push_back("OnCreate:" + dialogName); }
  void InitComponent() override { g_dlgLog.push_back("InitComponent:" + dialogName); }
  void RegisterEvent() override { g_dlgLog.push_back("RegisterEvent"); }
  void OnOpen() override {
    g_dlgLog.push_back("OnOpen:" + dialogName);
    if (throwOnOpen) throw std::runtime_error("open failed");
  }
  void OnShow() override { g_dlgLog.push_back("OnShow:" + dialogName); }
  void OnHide() override { g_dlgLog.push_back("OnHide:" + dialogName); }
  void OnClose() override { g_dlgLog.push_back("OnClose:" + dialogName); }
  void ReOpen(const Args&) override { g_dlgLog.push_back("ReOpen:" + dialogName); }
  void OnClickMask() override { ++maskClicks; }
  void OnUpdate() override {
    ++updates;
    if (throwOnUpdate) throw std::runtime_error("update failed");
    if (onStep) onStep(*this);
  }
  platform::Task<bool> WaitReady() override {
    g_dlgLog.push_back("WaitReady");
    if (!ready) co_return true;
    co_return co_await ready->GetTask();
  }
  void DescribeFields(BindFieldList& f) override {
    f.Control("_Title", _title, "GTextField");
    f.Control("_btnOk", _btnOk, "GButton");
    f.Controller("_tab", _tab);
    f.Transition("_in", _in);
    f.Wrap("_cell", _cell);
    f.Control("_missing", _missing);
    UIDialog::DescribeFields(f);
  }
  std::string BindClassName() const override { return "DlgTestDialog"; }

  static inline bool throwOnOpen = false;
  static inline std::shared_ptr<platform::CompletionSource<bool>> ready;
  bool throwOnUpdate = false;
  // Run at the end of each step.
  std::function<void(DlgTestDialog&)> onStep;
  int maskClicks = 0;
  int updates = 0;
  platform::GTextField* _title = nullptr;
  platform::GButton* _btnOk = nullptr;
  platform::Controller* _tab = nullptr;
  platform::Transition* _in = nullptr;
  std::shared_ptr<DlgTestCell> _cell;
  platform::GObject* _missing = nullptr;
};

// A screen that reads its argument in every step: stepped without one, it throws.
class ArgTestDialog : public DlgTestDialog {
 public:
  bool NeedsOpenArgument() const override { return true; }
  void Assign(int value) {
    OpenArgumentGiven();
    assigned = value;
  }
  void OnUpdate() override {
    if (!assigned && !HasOpenArgument()) throw std::out_of_range("the screen's argument");
    DlgTestDialog::OnUpdate();
  }
  int assigned = 0;
};

class UIDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_dlgLog.clear();
    DlgTestDialog::throwOnOpen = false;
    DlgTestDialog::ready.reset();
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    platform::Stage::Inst().Reset();
    UIHelper::Reset();
    auto pkg = platform::UIPackage::AddPackage("Dlg");
    platform::ObjectDesc panel;
    panel.controllers.push_back({"tab", {"a", "b"}});
    panel.transitions.push_back({"in", 0.2});
    panel.transitions.push_back({"out", 0.2});
    auto child = [](std::string name, std::string type) {
      platform::ObjectDesc d;
      d.name = std::move(name);
      d.type = std::move(type);
      return d;
    };
    panel.children = {child("title", "text"), child("btnOK", "button"), child("cell", "text")};
    platform::ObjectDesc cellButton = child("cell", "button");
    cellButton.children = {child("count", "text")};
    platform::ObjectDesc deep = child("deep", "component");
    deep.children = {child("title", "button")};
    panel.children.push_back(deep);
    pkg->AddComponentDesc("Panel", panel);
    platform::ObjectDesc plain;
    plain.children = {cellButton};
    pkg->AddComponentDesc("Plain", plain);
    platform::UIPackage::AddPackage("Extra")->AddComponent("X");
    platform::UIPackage::AddPackage("Common")->AddComponent("X");
    platform::UIPackageManager::Inst().SetCommonPackages({"Common"});

    AddRow("Root1", DialogLayer::Root, 0, {"Dlg"}, "Panel");
    AddRow("Root2", DialogLayer::Root, 0, {"Dlg"}, "Panel");
    AddRow("PopA", DialogLayer::Popop, 1, {"Dlg", "Extra", "Common"}, "Plain");
    AddRow("PopB", DialogLayer::Popop, 0, {"Dlg"}, "Plain");
    AddRow("PopC", DialogLayer::Popop, 1, {"Dlg"}, "Plain");
    AddRow("Top", DialogLayer::TopMost, 0, {"Dlg"}, "Plain").LayerOffset = 5;
    AddRow("Bad", DialogLayer::Popop, 0, {"Nope"}, "Plain");
    AddRow("NoCom", DialogLayer::Popop, 0, {"Extra"}, "Missing");
    AddRow("Wid", DialogLayer::Widget, 0, {"Dlg"}, "Plain");
    AddRow("WithWid", DialogLayer::Popop, 0, {"Dlg"}, "Plain").Widgets = {"Wid"};
    AddRow("RootBlur", DialogLayer::Root, 3, {"Dlg"}, "Plain");
    AddRow("ExtraRoot", DialogLayer::Root, 0, {"Extra"}, "X");
    AddRow("ExtraPop", DialogLayer::Popop, 0, {"Extra"}, "X");
    AddRow("Coded", DialogLayer::Popop, 0, {"Dlg"}, "Plain").CodeName = "PopB";
    UITemplateSource::SetLookup([this](std::string_view n) -> const UITemplateRow* {
      auto it = rows_.find(std::string(n));
      return it == rows_.end() ? nullptr : &it->second;
    });
    std::vector<DialogType> types;
    for (const auto& [name, row] : rows_) {
      if (row.CodeName.empty()) types.push_back(MakeDialogType<DlgTestDialog>(name));
    }
    UIHelper::InstallHooks();
    Manager().Init(types, setting_);
  }
  void TearDown() override {
    UITemplateSource::SetLookup(nullptr);
    UIDialogManager::Setting = {};
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
  }
  UITemplateRow& AddRow(std::string name, DialogLayer layer, int mask, std::vector<std::string> pkgs, std::string com) {
    UITemplateRow& r = rows_[name];
    r.Name = name;
    r.Layer = layer;
    r.MaskType = mask;
    r.Package = std::move(pkgs);
    r.Component = std::move(com);
    return r;
  }
  static UIDialogManager& Manager() { return UIDialogManager::Instance(); }
  std::shared_ptr<DlgTestDialog> Open(const std::string& name, int frames = 3, UIDialog::Args args = {}) {
    auto task = Manager().Open(UIHelper::GetConfig(name), std::move(args));
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) player.Step(0.02);
    EXPECT_TRUE(task.IsCompleted()) << name;
    if (!task.IsCompleted()) return nullptr;
    return std::dynamic_pointer_cast<DlgTestDialog>(task.Result());
  }
  void Frames(int n) { player.StepFrames(n, 0.02); }
  // A screen on the "Extra" package hidden under a blur cover, which lets go of the package's
  // assets with the memory option: all null unless it stands so (the failure recorded).
  struct HiddenUnderCover {
    std::shared_ptr<DlgTestDialog> under, cover;
    std::shared_ptr<platform::UIPackage> extra;
  };
  HiddenUnderCover HideUnderCover() {
    UIDialogManager::Setting.UseUIBlurMask = true;
    auto under = Open("ExtraRoot");
    Frames(1);
    auto cover = Open("RootBlur");
    Frames(2);
    auto extra = platform::UIPackage::GetByName("Extra");
    const bool hidden = under && cover && under->state == State::Hide && extra && extra->UseCount() == 0;
    EXPECT_TRUE(hidden) << "the screen under the cover is not hidden with its package uncounted";
    if (!hidden) return {};
    return {under, cover, extra};
  }

  platform::TestPlayer player;
  std::map<std::string, UITemplateRow> rows_;
  UISetting setting_{false, true, false};
};

TEST_F(UIDialogTest, OpeningRunsThePipelineInOrderAndBindsFields) {
  auto d = Open("Root1", 3, std::string("args"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(g_dlgLog, (std::vector<std::string>{"OnCreate:", "WaitReady", "InitComponent:Root1", "RegisterEvent", "OnOpen:Root1",
                                                "OnShow:Root1"}));
  EXPECT_EQ(d->state, State::Visible);
  EXPECT_EQ(d->Content->Name(), "Root1");
  EXPECT_TRUE(d->Content->Visible());
  EXPECT_TRUE(d->IsAniOpening);  // "in" plays
  Frames(15);
  EXPECT_FALSE(d->IsAniOpening);
  // "_Title" takes the shallow text "title", not the deeper button of that name.
  ASSERT_NE(d->_title, nullptr);
  EXPECT_EQ(d->_title->Parent(), d->Content.get());
  EXPECT_EQ(d->_btnOk->Name(), "btnOK");  // case ignored
  EXPECT_EQ(d->_tab, d->Content->GetController("tab"));
  EXPECT_EQ(d->_in, d->Content->GetTransition("in"));
  EXPECT_EQ(d->_missing, nullptr);
  EXPECT_EQ(d->Depth, 10);
  EXPECT_EQ(d->StackID, 1);
}

TEST_F(UIDialogTest, WrapperOfTheWrongClassIsLoggedAndWrongClassControlsArePassedOver) {
  core::LogCapture log;
  auto d = Open("Root1");
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->_cell, nullptr);  // bound though its control is a text
  EXPECT_EQ(d->_cell->Content(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error,
                           "DlgTestDialog绑定[DlgTestCell  _cell]时，其同名UI控件cell的类型<GTextField>不是所指定类型<GButton>"));
  EXPECT_EQ(log.Count(platform::LogType::Error), 1u);
  // A plain wrapper of the right class binds its own fields to its payload.
  auto p = Open("PopB");
  ASSERT_NE(p->_cell, nullptr);
  ASSERT_NE(p->_cell->Content(), nullptr);
  EXPECT_EQ(p->_cell->_count->Name(), "count");
  EXPECT_EQ(p->children().size(), 1u);
}

// The controls-found handlers may detach themselves, or attach others, from inside the raise.
TEST(UIControlBindingTest, HandlersDetachingOrAttachingDuringTheRaiseAreSafe) {
  struct Plain : IBindable {
    std::string BindClassName() const override { return "Plain"; }
  } plain;
  auto root = std::make_shared<platform::GComponent>("root");
  root->AddChild(std::make_shared<platform::GTextField>("title"));
  std::vector<std::string> calls;
  int selfId = 0;
  int lateId = 0;
  selfId = UIControlBinding::AddCustomDataHandle([&](const std::vector<platform::GObject*>& controls) {
    calls.push_back("self:" + std::to_string(controls.size()));
    UIControlBinding::RemoveCustomDataHandle(selfId);
    lateId = UIControlBinding::AddCustomDataHandle([&](const auto&) { calls.push_back("late"); });
  });
  const int otherId = UIControlBinding::AddCustomDataHandle([&](const auto&) { calls.push_back("other"); });
  UIControlBinding::BindFields(&plain, root.get());
  EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "other"}));  // the late one waits for the next raise
  calls.clear();
  UIControlBinding::BindFields(&plain, root.get());
  EXPECT_EQ(calls, (std::vector<std::string>{"other", "late"}));
  UIControlBinding::RemoveCustomDataHandle(otherId);
  UIControlBinding::RemoveCustomDataHandle(lateId);
}

// A wrapper whose set-up disposes children of its page (buttons a build does not offer): the
// fields after it and the controls-found handlers see the tree as it is after that, not the
// disposed children.
TEST(UIControlBindingTest, ChildrenAWrapperDisposesAreNotSeenByLaterFieldsOrHandlers) {
  struct Pruning : UIObjectWrap<platform::GComponent> {
    std::string BindClassName() const override { return "Pruning"; }
    void InitComponent() override { Content()->RemoveChild(Content()->GetChild("gone"), true); }
  };
  struct Owner : UIObjectWrap<platform::GComponent> {
    std::string BindClassName() const override { return "Owner"; }
    void DescribeFields(BindFieldList& f) override {
      f.Wrap("_page", _page);
      f.Control("_after", _after, "GTextField");
    }
    std::shared_ptr<Pruning> _page;
    platform::GTextField* _after = nullptr;
  };
  auto root = std::make_shared<platform::GComponent>("root");
  auto page = std::make_shared<platform::GComponent>("page");
  auto button = std::make_shared<platform::GButton>("gone");
  const std::weak_ptr<platform::GObject> gone = button;
  page->AddChild(std::move(button));
  auto after = std::make_shared<platform::GTextField>("after");
  page->AddChild(after);
  root->AddChild(page);
  std::vector<std::string> seen;  // the controls of the last raise: the owner's, after its page's own
  const int id = UIControlBinding::AddCustomDataHandle([&](const std::vector<platform::GObject*>& controls) {
    seen.clear();
    for (platform::GObject* c : controls) seen.push_back(c->Name());
  });
  auto owner = UIObjectWrap<platform::GComponent>::Create<Owner>(root.get());
  UIControlBinding::RemoveCustomDataHandle(id);
  EXPECT_TRUE(gone.expired());
  ASSERT_NE(owner->_page, nullptr);
  EXPECT_EQ(owner->_after, after.get());
  EXPECT_EQ(seen, (std::vector<std::string>{"page", "after"}));
}

TEST_F(UIDialogTest, DepthsStackIdsAndMasksPerLayer) {
  auto root = Open("Root1");
  auto a = Open("PopA");
  auto b = Open("PopB");
  auto top = Open("Top");
  Frames(1);
  EXPECT_EQ(a->Depth, 20);
  EXPECT_EQ(b->Depth, 30);
  EXPECT_EQ(top->Depth, 1005);
  EXPECT_EQ(top->StackID, 0);
  auto& stack = Manager().GetUIStack();
  // The unmasked popup above leaves the modal mask under the masked one.
  EXPECT_EQ(stack.MaskDialog()->Depth, 15);
  EXPECT_EQ(stack.MaskDialog()->maskType(), 1);
  EXPECT_FLOAT_EQ(stack.MaskDialog()->Graph()->FillColor().a, 0.8f);
  // The tap window: the top dialog (PopB) lies 15 above the mask, which stands
  // under PopA: a tap beside PopB meets no mask, and the mask's own click reaches nobody.
  EXPECT_FALSE(testkit::TapMask());
  stack.MaskDialog()->OnClick();
  EXPECT_EQ(a->maskClicks + b->maskClicks, 0);
  Manager().Close(b);
  Frames(2);
  EXPECT_TRUE(testkit::TapMask());
  EXPECT_EQ(a->maskClicks, 1);
  // The container's children follow the list order.
  const auto& list = stack.GetDialogList();
  EXPECT_EQ(list.back(), top);
}

TEST_F(UIDialogTest, TwoPhaseRemovalHideAgainstCloseAndRootCloseReturnsToThePreviousStack) {
  auto r1 = Open("Root1");
  auto pop = Open("PopB");
  setting_.UseUIMemoryOpt = true;
  auto r2 = Open("Root2");
  Frames(1);
  EXPECT_EQ(r2->StackID, 2);
  EXPECT_EQ(pop->state, State::Close);   // popups of other stacks go
  EXPECT_EQ(r1->state, State::Visible);  // same scene: stays, not hidden (no cover)
  int rootCloses = 0;
  UIStack::OnRootClose = [&] { ++rootCloses; };
  g_dlgLog.clear();
  Manager().Close(r2);
  EXPECT_EQ(r2->state, State::Visible);  // only marked
  Frames(1);
  EXPECT_EQ(r2->state, State::Close);
  EXPECT_EQ(g_dlgLog, (std::vector<std::string>{"OnHide:Root2", "OnClose:Root2"}));
  EXPECT_EQ(rootCloses, 1);
  EXPECT_EQ(Manager().GetUIStack().ActiveStackID(), 1);
  EXPECT_EQ(Manager().GetUIStack().GetActiveStackTopDialog(), r1);
  EXPECT_EQ(r1->state, State::Visible);
  UIStack::OnRootClose = nullptr;

  // Hide and show are idempotent; a hidden dialog's update is skipped.
  g_dlgLog.clear();
  r1->Hide();
  r1->Hide();
  const int before = r1->updates;
  Frames(1);
  EXPECT_EQ(r1->updates, before);
  r1->Show();
  r1->Show();
  EXPECT_EQ(g_dlgLog, (std::vector<std::string>{"OnHide:Root1", "OnShow:Root1"}));
}

// A pop-up that a new root dialog's stack closes is told apart from one closed by its own close:
// the owner of a screen that must not go without its way out (a battle's result) opens it again.
TEST_F(UIDialogTest, APopupTheNextRootClosesIsMarkedSoAndOneClosedItselfIsNot) {
  auto r1 = Open("Root1");
  auto own = Open("PopA");
  auto taken = Open("PopB");
  Frames(1);
  own->Close();
  Frames(2);
  ASSERT_EQ(own->state, State::Close);
  EXPECT_FALSE(own->ClosedForRoot);
  auto r2 = Open("Root2");
  Frames(1);
  ASSERT_EQ(taken->state, State::Close);
  EXPECT_TRUE(taken->ClosedForRoot);
  EXPECT_FALSE(own->ClosedForRoot) << "a dialog already closing is not taken again";
  EXPECT_EQ(r1->state, State::Visible);
  EXPECT_FALSE(r1->ClosedForRoot);
  EXPECT_FALSE(r2->ClosedForRoot);
}

// A Root screen opened in a scene added over another (a replay's scene over a stage battle) leaves
// the screens of the scene below in place, as it leaves older Root screens of its own scene; the
// pop-ups of the other stack go as always. Once the scene below is gone, a Root screen of the new
// scene closes its screens.
TEST_F(UIDialogTest, ARootScreenOfAnAddedSceneKeepsTheScreensOfTheSceneStillLoadedBelow) {
  platform::SceneManager::Register("Below");
  platform::SceneManager::Register("Over");
  platform::SceneManager::LoadScene("Below");
  Frames(1);
  ASSERT_EQ(platform::SceneManager::GetActiveScene().Name(), "Below");
  auto below = Open("Root1");
  auto pop = Open("PopB");
  ASSERT_TRUE(below && pop);
  EXPECT_EQ(below->Params.SceneName, "Below");

  platform::SceneManager::LoadScene("Over", platform::LoadSceneMode::Additive);
  Frames(1);
  ASSERT_TRUE(platform::SceneManager::SetActiveScene(platform::SceneManager::GetSceneByName("Over")));
  auto over = Open("Root2");
  ASSERT_TRUE(over);
  Frames(1);
  EXPECT_EQ(over->Params.SceneName, "Over");
  EXPECT_EQ(pop->state, State::Close);
  EXPECT_EQ(below->state, State::Visible) << "the screen of the scene still loaded below was closed";
  EXPECT_NE(Manager().GetDialog("Root1"), nullptr);

  // The screen over it closes: the screen below is the active stack's top again.
  Manager().Close(over);
  Frames(1);
  EXPECT_EQ(Manager().GetUIStack().GetActiveStackTopDialog(), below);

  // The scene below replaced: the new scene's Root screen closes the screens of the one gone.
  platform::SceneManager::LoadScene("Over");
  Frames(1);
  ASSERT_FALSE(platform::SceneManager::GetSceneByName("Below").IsLoaded());
  auto again = Open("Root2");
  ASSERT_TRUE(again);
  Frames(1);
  EXPECT_EQ(below->state, State::Close);
  EXPECT_EQ(Manager().GetDialog("Root1"), nullptr);
}

TEST_F(UIDialogTest, ReOpenMergedOpensAndCodeNames) {
  auto a = Open("PopB");
  g_dlgLog.clear();
  auto again = Open("PopB");
  EXPECT_EQ(again, a);
  EXPECT_EQ(g_dlgLog, (std::vector<std::string>{"ReOpen:PopB"}));

  // Two opens of one key in the same frame: the second re-opens the first's dialog.
  auto t1 = Manager().Open(UIHelper::GetConfig("PopC"));
  auto t2 = Manager().Open(UIHelper::GetConfig("PopC"));
  EXPECT_TRUE(Manager().IsOpeningOrOpend("PopC"));
  Frames(5);
  ASSERT_TRUE(t1.IsCompleted() && t2.IsCompleted());
  EXPECT_EQ(t1.Result(), t2.Result());
  EXPECT_FALSE(Manager().IsOpening());

  // "Coded" is found by its CodeName's class but known by its Name: each open is new.
  Manager().Close(a);
  Frames(2);
  auto c1 = Open("Coded");
  auto c2 = Open("Coded");
  ASSERT_NE(c1, nullptr);
  EXPECT_NE(c1, c2);
  EXPECT_EQ(c1->dialogName, "Coded");

  // Closed by itself and opened again in the same frame: its close takes it off the stack before
  // the open would take it up again, so the open makes a new dialog instead of handing back the
  // one the next sort disposes.
  auto b = Open("PopB");
  ASSERT_NE(b, nullptr);
  g_dlgLog.clear();
  b->Close();
  auto reopen = Manager().Open(UIHelper::GetConfig("PopB"));
  Frames(5);
  ASSERT_TRUE(reopen.IsCompleted());
  ASSERT_NE(reopen.Result(), nullptr);
  EXPECT_NE(reopen.Result().get(), b.get());
  EXPECT_TRUE(b->Content->IsDisposed());
  EXPECT_TRUE(IsLive(*reopen.Result()));
  EXPECT_EQ(std::count(g_dlgLog.begin(), g_dlgLog.end(), "ReOpen:PopB"), 0);
}

TEST_F(UIDialogTest, FailedOpensReleaseTheirPackagesAndExceptionsInShowCloseTheDialog) {
  core::LogCapture log;
  EXPECT_EQ(Open("Bad"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[UIDialogManager] Open Error : Bad LoadPkgCell fail! [Nope] "));
  EXPECT_EQ(Open("NoCom"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[UIDialogManager] Open Error : NoCom CreateDialog's Component fail!"));
  EXPECT_EQ(platform::UIPackage::GetByName("Extra"), nullptr);  // loaded for nothing: let go
  EXPECT_FALSE(Manager().IsOpening());
  UIConfig unknown;
  unknown.DialogName = "Ghost";
  EXPECT_EQ(Open("Ghost"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[UIHelper] 未能在UITemplate对应的配置 Ghost"));

  DlgTestDialog::throwOnOpen = true;
  auto task = Manager().Open(UIHelper::GetConfig("WithWid"));
  Frames(3);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), nullptr);
  Frames(5);
  EXPECT_EQ(Manager().GetDialog("WithWid"), nullptr);
  EXPECT_EQ(Manager().GetDialog("Wid"), nullptr);  // widgets skipped
  EXPECT_TRUE(log.Contains(platform::LogType::Exception, "open failed"));
}

TEST_F(UIDialogTest, WaitReadyFalseEndsTheOpenAndReleasesCounts) {
  DlgTestDialog::ready = std::make_shared<platform::CompletionSource<bool>>();
  platform::UIPackage::AddPackage("Extra")->AddComponent("X");
  auto task = Manager().Open(UIHelper::GetConfig("PopA"));
  Frames(3);
  EXPECT_FALSE(task.IsCompleted());
  auto pending = Manager().GetDialog("PopA");
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->state, State::UIReady);
  auto dlg = platform::UIPackage::GetByName("Dlg");
  EXPECT_EQ(dlg->UseCount(), 1);
  DlgTestDialog::ready->TrySetResult(false);
  Frames(3);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_EQ(Manager().GetDialog("PopA"), nullptr);
  EXPECT_EQ(pending->state, State::Close);
  EXPECT_EQ(dlg->UseCount(), 0);  // the count of a never-shown dialog is given back
  EXPECT_EQ(platform::UIPackage::GetByName("Extra"), nullptr);
  EXPECT_NE(platform::UIPackage::GetByName("Common"), nullptr);  // common: kept
}

// A dialog closed while its WaitReady runs (a scene switch closes every dialog, a caller gives up
// on a wait that never ends) ends its open at the close: it is not shown, its name no longer counts
// as opening (an open of the same name would wait for it for ever), and the wait's later end
// reaches nothing.
TEST_F(UIDialogTest, ADialogClosedWhileItWaitsEndsItsOpenAndIsNeverShown) {
  auto home = Open("Root1");
  ASSERT_NE(home, nullptr);
  for (const char* name : {"PopB", "Root2"}) {
    SCOPED_TRACE(name);
    g_dlgLog.clear();
    DlgTestDialog::ready = std::make_shared<platform::CompletionSource<bool>>();
    auto task = Manager().Open(UIHelper::GetConfig(name));
    Frames(3);
    auto pending = Manager().GetDialog(name);
    ASSERT_NE(pending, nullptr);
    EXPECT_TRUE(Manager().IsOpening());
    Manager().Close(pending);
    Frames(3);
    EXPECT_EQ(pending->state, State::Close);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_FALSE(Manager().IsOpening());
    EXPECT_FALSE(Manager().IsOpeningOrOpend(name));
    DlgTestDialog::ready->TrySetResult(true);
    Frames(3);
    EXPECT_EQ(std::count(g_dlgLog.begin(), g_dlgLog.end(), std::string("OnOpen:") + name), 0);
    EXPECT_EQ(Manager().GetDialog(name), nullptr);
    // The name opens again.
    DlgTestDialog::ready.reset();
    auto again = Open(name);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state, State::Visible);
    Manager().Close(again);
    Frames(1);
    EXPECT_EQ(home->state, State::Visible);
    EXPECT_EQ(Manager().GetUIStack().GetActiveStackTopDialog(), home);
  }
}

// The task awaiting an open destroyed while the open waits (a battle scene left while its screens
// open destroys the battle's start): the name no longer counts as opening, so the manager does
// not read "opening" from then on and the next open of the name runs instead of waiting for ever.
TEST_F(UIDialogTest, AnOpenWhoseTaskIsDestroyedMidWayLeavesNoNameOpening) {
  auto home = Open("Root1");
  ASSERT_NE(home, nullptr);
  const std::string name = "PopB";
  DlgTestDialog::ready = std::make_shared<platform::CompletionSource<bool>>();
  {
    auto task = Manager().Open(UIHelper::GetConfig(name));
    Frames(3);
    ASSERT_FALSE(task.IsCompleted());
    EXPECT_TRUE(Manager().IsOpening());
    EXPECT_TRUE(Manager().IsOpeningOrOpend(name));
  }
  EXPECT_FALSE(Manager().IsOpening());
  // What the destroyed open had pushed is closed as a scene switch closes it.
  Manager().Close(name);
  Frames(2);
  EXPECT_FALSE(Manager().IsOpeningOrOpend(name));
  DlgTestDialog::ready.reset();
  auto again = Open(name);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->state, State::Visible);
}

TEST_F(UIDialogTest, MemoryOptCountsFollowHideAndShowAndKeepCommonPackages) {
  auto a = Open("PopA");
  auto dlg = platform::UIPackage::GetByName("Dlg");
  auto common = platform::UIPackage::GetByName("Common");
  EXPECT_EQ(dlg->UseCount(), 1);
  a->Hide();
  EXPECT_EQ(dlg->UseCount(), 0);
  EXPECT_FALSE(dlg->IsAllAssetsLoaded());
  EXPECT_TRUE(common->IsAllAssetsLoaded());
  a->Show();
  EXPECT_EQ(dlg->UseCount(), 1);
  EXPECT_TRUE(dlg->IsAllAssetsLoaded());
  EXPECT_EQ(dlg->ReloadCount(), 1);
  Manager().Close(a);
  Frames(2);
  EXPECT_EQ(dlg->UseCount(), 0);
  EXPECT_EQ(common->UnloadCount(), 0);
}

// A closed screen is hidden on its way out and lets go of its package's assets; the package stays
// registered. A screen opened later on that package, by a tap, has the assets loaded again: one
// that waits for its package's assets opens instead of waiting for good.
TEST_F(UIDialogTest, AScreenOpenedOnAPackageAClosedScreenLetGoOfHasItsAssetsLoaded) {
  auto first = Open("ExtraPop");
  ASSERT_TRUE(first);
  auto extra = platform::UIPackage::GetByName("Extra");
  ASSERT_NE(extra, nullptr);
  Manager().Close(first);
  Frames(2);
  ASSERT_EQ(first->state, State::Close);
  ASSERT_EQ(platform::UIPackage::GetByName("Extra"), extra);
  EXPECT_EQ(extra->UseCount(), 0);
  EXPECT_FALSE(extra->IsAllAssetsLoaded());

  // The tap on a screen's button opens the screen again and waits for its package's assets.
  auto host = Open("Root1");
  ASSERT_TRUE(host && host->_btnOk);
  std::optional<platform::Task<std::shared_ptr<UIDialog>>> opening;
  host->_btnOk->OnClick().Add([&opening](platform::EventContext&) {
    UIConfig config = UIHelper::GetConfig("ExtraPop");
    config.WaitResLoaded = true;
    opening.emplace(Manager().Open(std::move(config)));
  });
  ASSERT_TRUE(host->_btnOk->FireClick());
  ASSERT_TRUE(opening.has_value());
  Frames(3);
  ASSERT_TRUE(opening->IsCompleted()) << "the open waits for assets nobody loads";
  EXPECT_FALSE(Manager().IsOpening());
  auto again = opening->Result();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->state, State::Visible);
  EXPECT_EQ(extra->UseCount(), 1);
  EXPECT_TRUE(again->IsAllAssetsLoaded());
  Manager().Close(again);
  Frames(2);
  EXPECT_EQ(extra->UseCount(), 0);
}

// The same for a screen hidden under a blur cover: a screen opened over the cover on the package the
// hidden one let go of shows it loaded, and the hidden one comes back on the loaded package.
TEST_F(UIDialogTest, AScreenOpenedOnAPackageAHiddenScreenUnloadedHasItsAssetsLoaded) {
  const HiddenUnderCover hidden = HideUnderCover();
  ASSERT_TRUE(hidden.under && hidden.cover && hidden.extra);
  const auto& [under, cover, extra] = hidden;
  EXPECT_FALSE(extra->IsAllAssetsLoaded());

  auto pop = Open("ExtraPop");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->state, State::Visible);
  EXPECT_EQ(extra->UseCount(), 1);
  EXPECT_TRUE(pop->IsAllAssetsLoaded()) << "a visible screen's package has no assets";

  Manager().Close(pop);
  Frames(2);
  EXPECT_FALSE(extra->IsAllAssetsLoaded());
  Manager().Close(cover);
  Frames(2);
  EXPECT_EQ(under->state, State::Visible);
  EXPECT_EQ(extra->UseCount(), 1);
  EXPECT_TRUE(under->IsAllAssetsLoaded());
  Manager().Close(under);
  Frames(2);
  EXPECT_EQ(extra->UseCount(), 0);
}

// A failed open lets go of the packages it loaded that nobody counts; a package a hidden screen
// still holds counts nobody with the memory option, yet stays registered for that screen's return.
TEST_F(UIDialogTest, AFailedOpenKeepsThePackageOfAHiddenScreenRegistered) {
  const HiddenUnderCover hidden = HideUnderCover();
  ASSERT_TRUE(hidden.under && hidden.cover && hidden.extra);
  const auto& [under, cover, extra] = hidden;
  EXPECT_EQ(Open("NoCom"), nullptr);  // a component the package lacks: the open fails
  EXPECT_EQ(platform::UIPackage::GetByName("Extra"), extra) << "the hidden screen's package was dropped";
  Manager().Close(cover);
  Frames(2);
  EXPECT_EQ(under->state, State::Visible);
  EXPECT_TRUE(under->IsAllAssetsLoaded());
  auto pop = Open("ExtraPop");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->packages().front(), extra);
  EXPECT_EQ(extra->UseCount(), 2);
}

TEST_F(UIDialogTest, OneFailingUpdateDoesNotStopTheOthers) {
  auto r = Open("Root1");
  auto p = Open("PopB");
  r->throwOnUpdate = true;
  core::LogCapture log;
  const int before = p->updates;
  Frames(2);
  EXPECT_EQ(p->updates, before + 2);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "update failed"));
}

// A step that closes a box and asks for the stack's pass at once (the way a reward box makes room
// for the next): the box leaves the stack in that step, and no dialog is stepped twice or inside it.
TEST_F(UIDialogTest, APassAskedForInsideAStepRemovesTheClosedBoxAndStepsNoDialogAgain) {
  auto r = Open("Root1");
  auto p = Open("PopB");
  auto q = Open("PopC");
  ASSERT_TRUE(r && p && q);
  Frames(1);
  int steps = 0;
  bool boxLeftInTheStep = false;
  r->onStep = [&](DlgTestDialog&) {
    if (++steps > 1) return;
    Manager().Close(q);
    Manager().Update();
    boxLeftInTheStep = Manager().GetDialog("PopC") == nullptr;
  };
  const int rBefore = r->updates, pBefore = p->updates;
  Frames(1);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(boxLeftInTheStep);
  EXPECT_EQ(q->state, State::Close);
  EXPECT_EQ(r->updates, rBefore + 1);
  EXPECT_EQ(p->updates, pBefore + 1) << "one step a frame, not a second one inside another dialog's";
}

// The same from a step that has closed its own dialog: its controls stay whole until its step has
// returned, and it leaves at the next sort.
TEST_F(UIDialogTest, ADialogClosedFromItsOwnStepKeepsItsControlsUntilTheStepReturns) {
  auto r = Open("Root1");
  auto p = Open("PopB");
  ASSERT_TRUE(r && p);
  ASSERT_NE(r->_title, nullptr);
  Frames(1);
  bool wholeAfterThePass = false;
  bool asked = false;
  r->onStep = [&](DlgTestDialog& self) {
    if (std::exchange(asked, true)) return;
    Manager().Close(self.shared_from_this());
    Manager().Update();
    wholeAfterThePass = self.Content && !self.Content->IsDisposed();
    self._title->SetText("closing");
  };
  Frames(1);
  EXPECT_TRUE(wholeAfterThePass);
  Frames(1);
  EXPECT_EQ(Manager().GetDialog("Root1"), nullptr);
  EXPECT_EQ(r->state, State::Close);
}

// A dialog whose disposal closes another and asks for the stack's pass (a reward box's close
// callback that opens the next box): the sort that disposes it finishes first, every closed dialog
// goes once, and no dialog is stepped from inside the sort.
TEST_F(UIDialogTest, APassAskedForByADisposalWaitsForTheSortThatRunsIt) {
  auto r = Open("Root1");
  ASSERT_TRUE(r);
  int disposals = 0;
  {
    auto a = Open("PopA");
    auto b = Open("PopB");
    auto c = Open("PopC");
    ASSERT_TRUE(a && b && c);
    // As a reward box's close callback that opens the next box: the open one is closed and the
    // stack's pass asked for at once.
    std::weak_ptr<UIDialog> open = b;
    c->OnDispose = [&disposals, open](UIDialog&) {
      ++disposals;
      if (auto box = open.lock()) Manager().Close(box);
      Manager().Update();
    };
    Frames(1);
    Manager().Close(a);
    Manager().Close(c);
  }
  g_dlgLog.clear();
  const int before = r->updates;
  Frames(1);
  EXPECT_EQ(disposals, 1);
  for (const char* name : {"PopA", "PopB", "PopC"}) {
    EXPECT_EQ(Manager().GetDialog(name), nullptr) << name;
    EXPECT_EQ(std::count(g_dlgLog.begin(), g_dlgLog.end(), std::string("OnClose:") + name), 1) << name;
  }
  EXPECT_EQ(r->updates, before + 1);
  EXPECT_EQ(Manager().GetDialog("Root1"), r);
}

TEST_F(UIDialogTest, AScreenThatNeedsAnArgumentIsRefusedWithoutOneAndRunsWithOne) {
  AddRow("NeedsArg", DialogLayer::Popop, 0, {"Dlg"}, "Plain");
  Manager().RegisterAllDialog({MakeDialogType<ArgTestDialog>("NeedsArg")});
  auto home = Open("Root1");
  const std::size_t onStack = Manager().GetUIStack().GetDialogList().size();
  struct Case {
    const char* how;
    UIDialog::Args args;
    bool assign;
    bool refused;  // one refusal line, closed unstepped
  };
  const Case cases[] = {{"opened bare", {}, false, true},
                        {"opened with open Args", std::string("id"), false, false},
                        {"assigned right after the open", {}, true, false}};
  // As the screens' callers do: the argument handed over right after the open, in its frame.
  auto openThenAssign = [](UIConfig config, UIDialog::Args args, bool assign) -> platform::Task<std::shared_ptr<ArgTestDialog>> {
    auto d = std::dynamic_pointer_cast<ArgTestDialog>(co_await Manager().Open(std::move(config), std::move(args)));
    if (d && assign) d->Assign(7);
    co_return d;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    core::LogCapture log;
    auto task = openThenAssign(UIHelper::GetConfig("NeedsArg"), c.args, c.assign);
    for (int i = 0; i < 3 && !task.IsCompleted(); ++i) player.Step(0.02);
    ASSERT_TRUE(task.IsCompleted());
    auto d = task.Result();
    ASSERT_NE(d, nullptr);
    Frames(3);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count(core::LogLevel::Warn, "Open refused : NeedsArg needs an open argument and got none"),
              c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(d->updates, 0);
      EXPECT_EQ(Manager().GetDialog("NeedsArg"), nullptr);
      EXPECT_EQ(Manager().GetUIStack().GetDialogList().size(), onStack);
    } else {
      EXPECT_GT(d->updates, 0);
      Manager().Close(d);
      Frames(2);
    }
  }
  EXPECT_EQ(home->state, State::Visible);
}

TEST_F(UIDialogTest, CloseWithOutTransitionWidgetsAndStartUp) {
  auto w = Open("WithWid");
  Frames(4);
  auto wid = Manager().GetDialog("Wid");
  ASSERT_NE(wid, nullptr);
  EXPECT_EQ(w->widgets().size(), 1u);
  EXPECT_EQ(wid->Depth, w->Depth + 1);
  auto r = Open("Root1");
  r->Close();  // plays "out" (0.2 s), then one frame, then the manager's close
  Frames(5);
  EXPECT_NE(r->state, State::Close);
  Frames(15);
  EXPECT_EQ(r->state, State::Close);

  ClipboardHelper::SetBuffer("copied");
  std::string got;
  ClipboardHelper::GetBuffer([&](const std::string& t) { got = t; });
  EXPECT_EQ(got, "copied");
  UIHelper::OnAudioChange(0.7f, true);
  EXPECT_EQ(platform::Stage::Inst().SoundVolume(), 0);

  int fontLoads = 0;
  UIHelper::FontLoader = [&](std::string name) -> platform::Task<bool> {
    ++fontLoads;
    EXPECT_EQ(name, "MyFont");
    co_return true;
  };
  UIStartupParams params;
  params.fontName = "Fonts/MyFont.ttf";
  auto init = UIHelper::Init(params, {});
  auto f1 = UIHelper::LoadCommons(true);
  Frames(2);
  auto f2 = UIHelper::RegisterFont();
  Frames(2);
  EXPECT_EQ(fontLoads, 1);
  EXPECT_EQ(UIHelper::Font(), "MyFont");
  auto missing = UIHelper::LoadPackage("NoSuchPkg", nullptr);
  EXPECT_EQ(missing.Status(), platform::TaskStatus::Faulted);
}

TEST_F(UIDialogTest, BlurCoverHidesTheOlderStackAndClosingItShowsThatStackAgain) {
  UIDialogManager::Setting.UseUIBlurMask = true;
  auto a = Open("Root1");
  Frames(1);
  auto b = Open("RootBlur");
  auto& stack = Manager().GetUIStack();
  ASSERT_NE(stack.BlurMask(), nullptr);
  // The snapshot was taken when B was pushed over the visible A.
  ASSERT_NE(stack.BlurMask()->BlurBg()->Texture(), nullptr);
  EXPECT_EQ(stack.BlurMask()->BlurBg()->Texture()->width, 133);  // a tenth of the stage
  Frames(2);
  EXPECT_EQ(a->state, State::Hide);        // under the cover
  EXPECT_EQ(stack.BlurTarget(), nullptr);  // loaded and done animating: the snapshot goes
  Manager().Close(b);
  Frames(2);
  EXPECT_EQ(b->state, State::Close);
  EXPECT_EQ(stack.ActiveStackID(), a->StackID);
  EXPECT_EQ(a->state, State::Visible);
}

TEST_F(UIDialogTest, PackageReplacementAppliesToLaterConfigurationsAndRegistersClassesOnce) {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Dlg/Panel", [] { return std::make_shared<platform::GComponent>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Other/Dlg", [] { return std::make_shared<platform::GComponent>(); });
  UIPkgReplaceHelper::ReplacePkg("Dlg", "DlgSkin");
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://DlgSkin/Panel"));
  EXPECT_FALSE(platform::UIObjectFactory::GetPackageItemExtension("ui://Other/DlgSkin"));
  EXPECT_EQ(UIHelper::GetConfig("Root1").PackageName, (std::vector<std::string>{"DlgSkin"}));
  platform::UIObjectFactory::Clear();
  UIPkgReplaceHelper::ReplacePkg("Dlg", "DlgSkin");
  EXPECT_FALSE(platform::UIObjectFactory::GetPackageItemExtension("ui://DlgSkin/Panel"));
  UIPkgReplaceHelper::Clear();
  EXPECT_EQ(UIHelper::GetConfig("Root1").PackageName, (std::vector<std::string>{"Dlg"}));
}

}  // namespace
}  // namespace ui
