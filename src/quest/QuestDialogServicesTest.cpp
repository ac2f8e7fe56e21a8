/*
 * Checks the dialogs that UIHelper opens: tips, message boxes, the cost box, and the input and
 * notice boxes. The fixture builds a small UI package in memory and feeds dialog rows and texts
 * through lookups that read its own maps. Opening is asynchronous, so a test must step the player,
 * through Finish or StepFrames, before it reads a dialog. Packages, lookups and item rules are
 * global state, which the fixture clears around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "quest/MsgDialog.h"
#include "quest/MsgWithInputDialog.h"
#include "quest/NoticeDialog.h"
#include "quest/SystemTipDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace quest {

// A bare panel whose row puts it on the TopMost layer with an offset, giving the top-layer message
// box something to be compared with.
class QuestTopPanelDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "QuestTopPanelDialog"; }
};

namespace {

using platform::testkit::Node;

// A bag of owned counts standing in for the item rules.
class QuestBagRules : public ui::IUIItemRules {
 public:
  std::map<int, std::int64_t> owned;
  std::vector<int> sourceBoxes;
  // Reads cfg as flat id and count pairs and adds them into need, merging repeated ids at their
  // first position. {3, 10, 7, 2, 9, 1, 7, 1} becomes 3x10, 7x3, 9x1. The i + 1 bound skips an odd
  // last value.
  bool CalCanUp(const std::vector<int>& cfg, NeedItems& need) override {
    for (std::size_t i = 0; i + 1 < cfg.size(); i += 2) {
      auto it = std::find_if(need.begin(), need.end(), [&](const auto& p) { return p.first == cfg[i]; });
      if (it == need.end())
        need.emplace_back(cfg[i], cfg[i + 1]);
      else
        it->second += cfg[i + 1];
    }
    for (const auto& [id, n] : need) {
      // An id missing from the bag is inserted with 0, so it counts as not owned.
      if (owned[id] < n) return false;
    }
    return true;
  }
  // Keeps the order of need, so the text a test compares follows the order of first appearance.
  std::string CalCostItemRictText(const NeedItems& need) override {
    std::string out;
    for (const auto& [id, n] : need) out += (out.empty() ? "" : "、") + std::to_string(id) + "x" + std::to_string(n);
    return out;
  }
  std::int64_t OwnedCount(int itemId) override { return owned[itemId]; }
  // Records the item instead of opening a dialog, so a test can see which source was asked for.
  void OpenItemSourceDialog(int itemId, std::int64_t) override { sourceBoxes.push_back(itemId); }
};

class QuestDialogServicesTest : public ::testing::Test {
 protected:
  // Clears the globals first, then registers components, rows and lookups, and initialises the
  // dialog manager last, when all that the dialogs refer to is in place.
  void SetUp() override {
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    ui::UIHelper::Reset();
    auto pkg = platform::UIPackage::AddPackage("Common");
    platform::ObjectDesc tipItem;
    tipItem.children = {Node("text", "richtext")};
    tipItem.transitions = {{"in", 0.3}, {"reset", 0}, {"out", 0.3}};
    pkg->AddComponentDesc("TipItem", tipItem);
    platform::ObjectDesc tips;
    platform::ObjectDesc list = Node("list", "list");
    list.url = "ui://Common/TipItem";
    tips.children = {list};
    pkg->AddComponentDesc("Tips", tips);
    platform::ObjectDesc box;
    platform::ObjectDesc widget;
    widget.name = "widget";
    platform::ObjectDesc txtCd = Node("txtCd", "text");
    txtCd.text = "{time=0}s";
    widget.children = {Node("title", "text"),
                       Node("text", "richtext"),
                       Node("text1", "richtext"),
                       Node("okBtn", "button"),
                       Node("cancelBtn", "button"),
                       Node("hookBtn", "button"),
                       txtCd};
    // The page order gives the indexes their meaning in the tests: state 0 is the two-button form
    // and 1 the one-button form, while 1 on "hook" and "countDown" means on.
    widget.controllers = {{"state", {"two", "one"}}, {"hook", {"off", "on"}}, {"countDown", {"off", "on"}}};
    box.children = {widget};
    pkg->AddComponentDesc("MsgBox", box);
    AddRow("SystemTipDialog", "Tips", ui::DialogLayer::TopMost, 0);
    AddRow("MsgDialog", "MsgBox", ui::DialogLayer::Popop, 0);
    AddRow("QuestTopPanelDialog", "Tips", ui::DialogLayer::TopMost, 50);
    // The input and notice boxes borrow the "Tips" layout, which has none of their controls, so
    // their test reads the dialogs' own accessors instead of the widgets.
    AddRow("MsgWithInputDialog", "Tips", ui::DialogLayer::Popop, 0);
    AddRow("NoticeDialog", "Tips", ui::DialogLayer::Popop, 0);
    // Returns a pointer into rows_. Elements of a std::map stay in place when others are inserted,
    // so the pointer survives later AddRow calls.
    ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
      auto it = rows_.find(std::string(n));
      return it == rows_.end() ? nullptr : &it->second;
    });
    // Reads texts_ at the time of the call, so a test may add its texts after SetUp.
    ui::UITextSource::SetLookup([this](std::string_view key) -> const std::string* {
      auto it = texts_.find(std::string(key));
      return it == texts_.end() ? nullptr : &it->second;
    });
    ui::UIHelper::InstallHooks();
    ui::UIDialogManager::Instance().Init(
        {ui::MakeDialogType<SystemTipDialog>("SystemTipDialog"), ui::MakeDialogType<MsgDialog>("MsgDialog"),
         ui::MakeDialogType<QuestTopPanelDialog>("QuestTopPanelDialog"),
         ui::MakeDialogType<MsgWithInputDialog>("MsgWithInputDialog"), ui::MakeDialogType<NoticeDialog>("NoticeDialog")},
        {});
  }
  // The lookups capture the fixture, so they have to be removed before it is destroyed.
  void TearDown() override {
    ui::IUIItemRules::Install(nullptr);
    ui::UITemplateSource::SetLookup(nullptr);
    ui::UITextSource::SetLookup(nullptr);
    ui::UIHelper::Reset();
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
  }
  void AddRow(const std::string& name, const std::string& component, ui::DialogLayer layer, int offset) {
    ui::UITemplateRow& r = rows_[name];
    r.Name = name;
    r.Package = {"Common"};
    r.Component = component;
    r.Layer = layer;
    r.LayerOffset = offset;
  }
  // Steps at most eight frames of 0.02 s, 0.16 s in all, far less than a tip's 1.75 s. A task
  // still pending fails the test and gives null instead of hanging; a dialog of another type gives
  // null as well.
  template <class T>
  std::shared_ptr<T> Finish(platform::Task<std::shared_ptr<ui::UIDialog>>& task) {
    for (int i = 0; i < 8 && !task.IsCompleted(); ++i) player_.Step(0.02);
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompleted() ? std::dynamic_pointer_cast<T>(task.Result()) : nullptr;
  }
  std::shared_ptr<SystemTipDialog> TipDialog() {
    return std::dynamic_pointer_cast<SystemTipDialog>(ui::UIDialogManager::Instance().GetDialog("SystemTipDialog"));
  }

  platform::TestPlayer player_;
  std::map<std::string, ui::UITemplateRow> rows_;
  std::map<std::string, std::string> texts_;
};

// Both calls are made before any frame runs, so the second one arrives while the first opening may
// still be pending. Both tasks must end in the same dialog, with the tips in call order.
TEST_F(QuestDialogServicesTest, TwoTipsInOneFrameShareTheTipDialog) {
  auto first = ui::UIHelper::ShowTip("one");
  auto second = ui::UIHelper::ShowTip("two");
  auto a = Finish<SystemTipDialog>(first);
  auto b = Finish<SystemTipDialog>(second);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  ASSERT_EQ(a->Tips().size(), 2u);
  EXPECT_EQ(a->Tips()[0].tip, "one");
  EXPECT_EQ(a->Tips()[1].tip, "two");
}

TEST_F(QuestDialogServicesTest, TipsExpireAndAtMostSixStay) {
  for (int i = 0; i < 8; ++i) ui::UIHelper::ShowTip("tip" + std::to_string(i)).Forget();
  // Four frames make 0.08 s: enough to open the dialog, too little for a tip to expire.
  player_.StepFrames(4, 0.02);
  auto tip = TipDialog();
  ASSERT_NE(tip, nullptr);
  ASSERT_EQ(tip->Tips().size(), SystemTipDialog::maxCount);
  // Eight tips against a limit of six push out tip0 and tip1.
  EXPECT_EQ(tip->Tips().front().tip, "tip2");  // the oldest went first
  player_.StepFrames(20, 0.1);                 // past 1.75 s
  EXPECT_TRUE(tip->Tips().empty());
}

TEST_F(QuestDialogServicesTest, TipByKeyShowsTheRowOrTheKeyName) {
  texts_["EnterGame"] = "Entering the game";
  ui::UIHelper::ShowTipWithKey("EnterGame");
  ui::UIHelper::ShowTipWithKey("NoSuchTip");
  // No text is set for this tip either, so it falls back to its key name in the same way.
  ui::UIHelper::ShowUnderConstructionTip();
  player_.StepFrames(5, 0.02);
  auto tip = TipDialog();
  ASSERT_NE(tip, nullptr);
  ASSERT_EQ(tip->Tips().size(), 3u);
  EXPECT_EQ(tip->Tips()[0].tip, "Entering the game");
  EXPECT_EQ(tip->Tips()[1].tip, "NoSuchTip");
  EXPECT_EQ(tip->Tips()[2].tip, "UnderConstruction");
}

// The second call differs from the first in its texts, callbacks and number of buttons, so
// anything left over from the first would show.
TEST_F(QuestDialogServicesTest, AnOpenMessageBoxIsReusedWithTheNewContent) {
  int firstOk = 0, secondOk = 0, cancels = 0;
  auto t1 = ui::UIHelper::ShowMsgDialog(
      "A", "first", [&] { ++firstOk; }, [&] { ++cancels; });
  auto box = Finish<MsgDialog>(t1);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->statePage(), 0);  // two buttons
  // The title string is split at the bars into title, OK label and cancel label.
  auto t2 = ui::UIHelper::ShowMsgDialog("B|Yes|No", "second", [&] { ++secondOk; });
  EXPECT_EQ(Finish<MsgDialog>(t2), box);
  EXPECT_EQ(box->title(), "B");
  EXPECT_EQ(box->okText(), "Yes");
  EXPECT_EQ(box->cancelText(), "No");
  EXPECT_EQ(box->content(), "second");
  EXPECT_EQ(box->statePage(), 1);  // no cancel: the one-button form
  auto* widget = box->Content->GetChild("widget")->AsCom();
  // Checks the control itself too, as statePage() only tells what the dialog reports.
  EXPECT_EQ(widget->GetController("state")->SelectedIndex(), 1);
  static_cast<platform::GButton*>(widget->GetChild("okBtn"))->FireClick();
  // The new content replaced the old callback, so the click must reach only the second one.
  EXPECT_EQ(firstOk, 0);
  EXPECT_EQ(secondOk, 1);
  // The box is expected to be closed only after a few frames, not straight after the click.
  player_.StepFrames(5, 0.02);
  EXPECT_EQ(box->state, ui::State::Close);
}

// The last argument is the silence time in seconds. No assertion steps time further, so
// silenceLeft() still has the full 3. Ticking the hook must reach the callback at once.
TEST_F(QuestDialogServicesTest, HookAndSilenceCountDown) {
  std::vector<bool> ticks;
  auto t = ui::UIHelper::ShowMsgDialogWithHook(
      "T", "C", "Do not ask again", [] {}, [] {}, [&](bool on) { ticks.push_back(on); }, 3);
  auto box = Finish<MsgDialog>(t);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->hookPage(), 1);
  EXPECT_EQ(box->hookContent(), "Do not ask again");
  box->SetHookTicked(true);
  EXPECT_EQ(ticks, std::vector<bool>{true});
  EXPECT_EQ(box->countDownPage(), 1);
  EXPECT_EQ(box->silenceLeft(), 3);
}

TEST_F(QuestDialogServicesTest, TopLayerBoxSitsAboveTopMostAndAnOpenBoxStaysWhereItIs) {
  // The panel is opened first, so the box has to rise above something already on the top layer.
  auto panelTask = ui::UIHelper::OpenDialog<QuestTopPanelDialog>("QuestTopPanelDialog");
  player_.StepFrames(5, 0.02);
  ASSERT_TRUE(panelTask.IsCompleted());
  auto panel = panelTask.Result();
  ASSERT_NE(panel, nullptr);
  auto t = ui::UIHelper::ShowMsgDialogTopLayer("Kick", "You were logged out", [] {});
  auto box = Finish<MsgDialog>(t);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Params.Layer, ui::UILayer::TopMost);
  EXPECT_EQ(box->Depth, 1100);
  EXPECT_GT(box->Depth, panel->Depth);
  // Without this close the next call would reuse the top-layer box, and the second half would not
  // start from a plain one.
  box->Close();
  player_.StepFrames(5, 0.02);

  // A plain box first: the top-layer call reuses it on its own layer.
  auto plainTask = ui::UIHelper::ShowMsgDialog("P", "plain", [] {});
  auto plain = Finish<MsgDialog>(plainTask);
  ASSERT_NE(plain, nullptr);
  auto again = ui::UIHelper::ShowMsgDialogTopLayer("Kick", "top", [] {});
  EXPECT_EQ(Finish<MsgDialog>(again), plain);
  // Reuse changes the content but not the layer: the box stays on Popup though the call asked for
  // the top.
  EXPECT_EQ(plain->Params.Layer, ui::UILayer::Popup);
  EXPECT_EQ(plain->content(), "top");
}

TEST_F(QuestDialogServicesTest, CostBoxOpensTheSourceOfTheFirstShortItemOnly) {
  auto rules = std::make_shared<QuestBagRules>();
  rules->owned = {{7, 1}, {9, 0}, {3, 50}};
  ui::IUIItemRules::Install(rules);
  texts_["CostFmt"] = "Spend {0}?";
  int paid = 0;
  // Item 3 is owned; 7 needs 2 + 1 = 3 (1 owned), 9 needs 1 (0 owned).
  ui::UIHelper::ShowCostItemsMsgDialog("Upgrade", "CostFmt", {3, 10, 7, 2, 9, 1, 7, 1}, [&] { ++paid; });
  player_.StepFrames(5, 0.02);
  auto box = std::dynamic_pointer_cast<MsgDialog>(ui::UIDialogManager::Instance().GetDialog("MsgDialog"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), "Upgrade");
  EXPECT_EQ(box->content(), "Spend 3x10、7x3、9x1?");
  box->ClickOk();
  // With items short, OK does not run the paid action. It asks for the source of item 7 alone,
  // although 9 is short too, because 7 comes first in the need list.
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(rules->sourceBoxes, std::vector<int>{7});
  // Lets the first box close, so the next call does not meet it still open.
  player_.StepFrames(5, 0.02);

  // Now 5 are owned and 2 needed, so OK pays.
  rules->owned = {{7, 5}};
  ui::UIHelper::ShowCostItemsMsgDialog("Upgrade", "CostFmt", {7, 2}, [&] { ++paid; });
  player_.StepFrames(5, 0.02);
  box = std::dynamic_pointer_cast<MsgDialog>(ui::UIDialogManager::Instance().GetDialog("MsgDialog"));
  ASSERT_NE(box, nullptr);
  box->ClickOk();
  EXPECT_EQ(paid, 1);
  // The list still holds the 7 from the first half; its size shows that paying opened no source.
  EXPECT_EQ(rules->sourceBoxes.size(), 1u);
}

TEST_F(QuestDialogServicesTest, InputAndNoticeBoxes) {
  std::vector<std::string> typed;
  // The title string gives the title, then the left and the right label. The empty braces stand
  // for the missing left callback.
  auto t = ui::UIHelper::ShowMsgWithInputDialog("Rename|Cancel|Save", "Up to 12 letters", "Hero", {},
                                                [&](const std::string& text) { typed.push_back(text); });
  auto input = Finish<MsgWithInputDialog>(t);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->title(), "Rename");
  EXPECT_EQ(input->leftText(), "Cancel");
  EXPECT_EQ(input->rightText(), "Save");
  EXPECT_EQ(input->inputText(), "Hero");
  input->SetInputText("Knight");
  input->ClickLeft();  // no left event: only closes
  EXPECT_TRUE(typed.empty());
  // The right click comes with no frame stepped after the left one, and its callback still
  // receives the edited text.
  input->ClickRight();
  EXPECT_EQ(typed, std::vector<std::string>{"Knight"});

  std::vector<bool> picks;
  auto n = ui::UIHelper::ShowNoticeDialog("Notice", "Server news", true, [] {});
  auto notice = Finish<NoticeDialog>(n);
  ASSERT_NE(notice, nullptr);
  // The flag is kept even though the choice is not shown: without a callback for its changes,
  // selectShown() stays false.
  EXPECT_TRUE(notice->selected());
  EXPECT_FALSE(notice->selectShown());
  EXPECT_EQ(notice->statePage(), 1);
  // The first notice is still open, so this call refills it. Passing the change callback is what
  // makes the choice appear.
  auto n2 = ui::UIHelper::ShowNoticeDialog(
      "Notice", "More", false, [] {}, [] {}, [&](bool on) { picks.push_back(on); });
  EXPECT_EQ(Finish<NoticeDialog>(n2), notice);
  EXPECT_TRUE(notice->selectShown());
  notice->SetSelected(true);
  EXPECT_EQ(picks, std::vector<bool>{true});
}

}  // namespace
}  // namespace quest
