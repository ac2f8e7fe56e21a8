#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/AnnouncementTable.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/AccountDialogs.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"

namespace social {
namespace {

// Keeps the tips it is given.
class AccountTipDialog : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  // Tips are appended and repeats are kept, so the list holds the whole run of tips since SetUp
  // last cleared it.
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "AccountTipDialog"; }
  // Static because the dialog manager creates the instances and the tests hold no pointer to them.
  static inline std::vector<std::string> texts;
};

using platform::testkit::Node;

// The four heading lines a table text needs before its data: column names, column types, a line of
// letters and a blank line of commas. There are 11 columns, so a row appended to this must have 11
// fields.
constexpr const char* kAnnouncementHead =
    "ID,iType,sName,sTitle,sSubTitle,sContent,sPoster,iRoute,iShowType,sShowParam1,sShowParam2\n"
    "int32,AnnouncementType,string,string,string,string,string,int32,AnnouncementShowType,string,string\n"
    "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n";

// The account screens on an "Account" package built here, driven against the local server
// (account.json: the activity code request answers "ANN-7").
class AccountDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list outlives a single test; a tip left from an earlier one would satisfy Tipped at
    // once.
    AccountTipDialog::texts.clear();
    auto pkg = platform::UIPackage::AddPackage("Account");
    platform::ObjectDesc code;
    // The input and the OK button sit inside "widget" and not at the top level, so the code
    // dialogs have to look into that child to find them.
    platform::ObjectDesc widget = Node("widget", "component");
    widget.children = {Node("input", "input"), Node("okBtn", "button")};
    code.children = {Node("backBtn", "button"), widget};
    pkg->AddComponentDesc("Code", code);
    // Both code dialogs have the same layout, so one description is stored under two component
    // names.
    pkg->AddComponentDesc("ActCode", code);
    platform::ObjectDesc report;
    report.children = {Node("btnClose", "button"), Node("btnService", "button"), Node("btnConfirm", "button"),
                       Node("input", "input"), Node("txtNum", "text")};
    auto list = Node("listType", "list");
    // The list makes its lines from this component, which is added to the same package a few lines
    // below.
    list.url = "ui://Account/Reason";
    report.children.push_back(list);
    pkg->AddComponentDesc("Report", report);
    platform::ObjectDesc reason;
    reason.children = {Node("text", "text")};
    pkg->AddComponentDesc("Reason", reason);
    platform::ObjectDesc ance;
    auto rows = Node("list", "list");
    rows.url = AnceDialog::Item::ComponentUrl;
    platform::ObjectDesc anceWidget = Node("widget", "component");
    anceWidget.children = {rows};
    ance.children = {Node("backBtn", "button"), anceWidget};
    pkg->AddComponentDesc("Ance", ance);
    auto ancePkg = platform::UIPackage::AddPackage("Announcement");
    platform::ObjectDesc item;
    item.children = {Node("title", "text"), Node("subTitle", "text"), Node("time", "text"), Node("text", "text")};
    ancePkg->AddComponentDesc("Item", item);
    // The tests cast the lines of the list to AnceDialog::Item, so the class is registered before
    // a list is built.
    AnceDialog::Item::Register();
    platform::ObjectDesc fake;
    fake.children = {Node("closeBtn", "button"), Node("okBtn", "button")};
    // One component with both a close and an OK button serves the fake report dialog and its
    // success dialog.
    pkg->AddComponentDesc("Fake", fake);
    pkg->AddComponentDesc("Tip", platform::ObjectDesc{});
    // Pairs each dialog name with the component it shows. Only the first entry spells out
    // std::pair: the element type is deduced from it and the other entries convert to it.
    for (auto [name, component] : {std::pair{"CodeDialog", "Code"},
                                   {"ActivityCodeDialog", "ActCode"},
                                   {"ReportPlayerDialog", "Report"},
                                   {"AnceDialog", "Ance"},
                                   {"FakeReportDialog", "Fake"},
                                   {"FakeReportSucDialog", "Fake"},
                                   {"SystemTipDialog", "Tip"}}) {
      // The rows are completed before RegisterAllDialog runs below; a new dialog in these tests
      // needs an entry here as well as a registered type.
      ui::UITemplateRow& row = bed_.Rows()[name];
      row.Name = name;
      row.Package = {"Account"};
      row.Component = component;
      row.Layer = ui::DialogLayer::Popop;
    }
    auto types = AccountDialogTypes();
    // Registers the recorder under the name of the system tip dialog, so a tip raised by an
    // account dialog lands in AccountTipDialog::texts.
    types.push_back(ui::MakeDialogType<AccountTipDialog>("SystemTipDialog"));
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
    // ReportPlayerTypes has an empty part between two bars on purpose: the report test expects it
    // to stay as a blank reason, which makes four.
    player::PlayerTestBed::LoadTexts(
        "CodeMustNoEmpty,Type a code\nReportPlayerContentEmpty,Say why\n"
        "ReportPlayerTypes,Cheating|Abuse||Spam\nCopiedToClipboard,Copied\n");
    bed_.LogIn("t-ann");
  }
  // The table is a singleton. Without the unload its rows would carry over, and the last test,
  // which requires a table that is not loaded, would fail.
  void TearDown() override { config::AnnouncementTable::Instance().Unload(); }

  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    // Opening is asynchronous, so the loop is stepped until the task completes. If it does not,
    // the expectation fails and null is returned, which is why callers check the pointer before
    // using it.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) << name;
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  template <class M>
  std::vector<M> Sent(std::string_view name) {
    // Lets traffic under way arrive first; otherwise a check that nothing was sent could pass
    // merely because it looked too early.
    bed_.Loop().Settle();
    return net::SentOf<M>(bed_.Loop().Server(), name);
  }
  bool Closed(const std::string& name) {
    // Steps the loop instead of looking once, since a dialog need not be gone in the frame of the
    // tap.
    return bed_.Loop().StepUntil([&] { return !ui::UIHelper::ContainsDialog(name, true); });
  }
  bool Tipped(const std::string& text) {
    // Looks for the exact text anywhere in the list, so other tips do not disturb it, but a
    // matching tip from earlier in the same test also counts.
    return bed_.Loop().StepUntil([&] {
      return std::find(AccountTipDialog::texts.begin(), AccountTipDialog::texts.end(), text) != AccountTipDialog::texts.end();
    });
  }

  // A new bed is built for each test, as gtest creates a new fixture object each time.
  player::PlayerTestBed bed_{{"testdata/server/account.json"}};
};

TEST_F(AccountDialogsTest, AGiftCodeIsSentAsTypedAndAnEmptyOneRefused) {
  auto dialog = Open<CodeDialog>("CodeDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_input, nullptr);  // found in the content component
  Tap(dialog->_okBtn);
  EXPECT_TRUE(Tipped("Type a code"));
  // The tip alone would not show that the request was held back, so the server's side is checked
  // too.
  EXPECT_TRUE(Sent<pbproto::ActivationCodeRequest>("ActivationCodeRequest").empty());
  // Three spaces are not empty: this dialog does not trim, and the server must get the code
  // exactly as typed.
  dialog->_input->SetText("   ");
  Tap(dialog->_okBtn);
  const auto sent = Sent<pbproto::ActivationCodeRequest>("ActivationCodeRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].code, "   ");
  EXPECT_TRUE(Closed("CodeDialog"));
}

TEST_F(AccountDialogsTest, TheActivityCodeShowsOnItsPushAndCopies) {
  auto dialog = Open<ActivityCodeDialog>("ActivityCodeDialog");
  ASSERT_NE(dialog, nullptr);
  // The code comes with the server's answer, after the dialog is already open, so the test waits
  // for the text and allows for an input that is not set yet.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_input && dialog->_input->Text() == "ANN-7"; }));
  Tap(dialog->_okBtn);
  std::string clip;
  // The check on the next line relies on the callback having run before GetBuffer returns.
  ui::ClipboardHelper::GetBuffer([&](const std::string& text) { clip = text; });
  EXPECT_EQ(clip, "ANN-7");
  EXPECT_TRUE(Tipped("Copied"));
  // One request in all: opening asks for the code, and copying does not ask again.
  EXPECT_EQ(Sent<pbproto::PlayerActivityCodeRequest>("PlayerActivityCodeRequest").size(), 1u);
}

TEST_F(AccountDialogsTest, AReportNeedsAMessageAndSendsTheChosenReason) {
  auto dialog = Open<ReportPlayerDialog>("ReportPlayerDialog");
  ASSERT_NE(dialog, nullptr);
  // The id given here must come back as playerUid in the request checked at the end.
  dialog->Assign("2002", "Bea");
  EXPECT_EQ(dialog->_types, (std::vector<std::string>{"Cheating", "Abuse", "", "Spam"}));
  ASSERT_NE(dialog->_listType, nullptr);
  EXPECT_EQ(dialog->_listType->NumItems(), 4);
  EXPECT_EQ(dialog->_listType->SelectedIndex(), 0);  // the first reason is chosen on opening
  auto* second = dialog->_listType->GetItemAt(1)->AsCom();
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(second->GetChild("text"))->Text(), "Abuse");

  // Unlike the gift code, a message of white space alone counts as empty here and is refused.
  dialog->_input->SetText("   ");
  Tap(dialog->_btnConfirm);
  EXPECT_TRUE(Tipped("Say why"));
  EXPECT_TRUE(Sent<pbproto::PlayerTipOffRequest>("PlayerTipOffRequest").empty());

  // Five characters typed, three left after trimming: the counter shows 3 of 200 and the request
  // carries "bot".
  dialog->_input->SetText(" bot ");
  dialog->OnInputChanged();
  EXPECT_EQ(dialog->_txtNum->Text(), "3/200");
  Tap(second);  // picks "Abuse"
  EXPECT_EQ(dialog->_listType->SelectedIndex(), 1);
  Tap(dialog->_btnConfirm);
  const auto sent = Sent<pbproto::PlayerTipOffRequest>("PlayerTipOffRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].playerUid, "2002");
  // The reason travels as its text and not as its index in the list.
  EXPECT_EQ(sent[0].reason(), "Abuse");
  EXPECT_EQ(sent[0].message(), "bot");
  EXPECT_TRUE(Closed("ReportPlayerDialog"));
}

TEST_F(AccountDialogsTest, TheFakeReportConfirmsAndSendsNothing) {
  auto dialog = Open<FakeReportDialog>("FakeReportDialog");
  ASSERT_NE(dialog, nullptr);
  // Login has already produced requests, so only those received from this point on are counted.
  const auto before = bed_.Loop().Server().Received().size();
  Tap(dialog->_okBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<FakeReportSucDialog>() != nullptr; }));
  EXPECT_TRUE(Closed("FakeReportDialog"));
  bed_.Loop().Settle();
  std::size_t requests = 0;
  const auto& received = bed_.Loop().Server().Received();
  // Heartbeats may arrive while the loop steps and say nothing about the dialog, so they are left
  // out. Each comparison adds 0 or 1.
  for (std::size_t i = before; i < received.size(); ++i) requests += received[i].messageName != "HeartbeatRequest";
  EXPECT_EQ(requests, 0u);
}

TEST_F(AccountDialogsTest, TheAnnouncementListShowsEveryRow) {
  player::LoadCsvText(
      config::AnnouncementTable::Instance(),
      std::string(kAnnouncementHead) + "1,1,n,Patch,v2,New heroes,p,0,1,May 1,x\n2,2,n,Event,week,Double drops,p,0,2,May 2,y\n");
  auto dialog = Open<AnceDialog>("AnceDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_list, nullptr);
  EXPECT_EQ(dialog->_list->NumItems(), 2);
  // The cast gives null if the line was not built as an AnceDialog::Item, so it is checked before
  // its fields are read.
  auto* row = dynamic_cast<AnceDialog::Item*>(dialog->_list->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_title->Text(), "Event");
  EXPECT_EQ(row->_text->Text(), "Double drops");
  // The time field shows sShowParam1, here "May 2" of the second row.
  EXPECT_EQ(row->_time->Text(), "May 2");
  Tap(dialog->_backBtn);
  EXPECT_TRUE(Closed("AnceDialog"));
}

// The announcement table loaded again while the list shows: a line drawn again shows the new load's
// text, and a notice the reload took away keeps its line as drawn.
TEST_F(AccountDialogsTest, TheAnnouncementsDrawnAfterAReloadReadTheNewRows) {
  player::LoadCsvText(config::AnnouncementTable::Instance(),
                      std::string(kAnnouncementHead) + "1,1,n,Patch,v2,New heroes,p,0,1,May 1,x\n");
  auto dialog = Open<AnceDialog>("AnceDialog");
  ASSERT_TRUE(dialog && dialog->_list);
  ASSERT_EQ(dialog->_list->NumItems(), 1);
  // Fetches the line anew on each call, because a refresh may put another object at index 0.
  const auto title = [&] {
    auto* row = dynamic_cast<AnceDialog::Item*>(dialog->_list->GetItemAt(0));
    return row ? row->_title->Text() : std::string("<none>");
  };
  ASSERT_EQ(title(), "Patch");
  // Same ID with new text, so the line on show finds its row again after the reload.
  player::LoadCsvText(config::AnnouncementTable::Instance(),
                      std::string(kAnnouncementHead) + "1,1,n,Hotfix,v3,Fixes,p,0,1,May 3,x\n");
  dialog->_list->RefreshVirtualList();
  EXPECT_EQ(title(), "Hotfix");
  // Now only ID 2 exists, so the line drawn for ID 1 has no row to read.
  player::LoadCsvText(config::AnnouncementTable::Instance(),
                      std::string(kAnnouncementHead) + "2,2,n,Event,week,Double drops,p,0,2,May 2,y\n");
  dialog->_list->RefreshVirtualList();
  EXPECT_EQ(title(), "Hotfix") << "no row any more: the line stays as drawn";
}

// The announcement list loads its table itself: opened before anything loaded the table, it lists
// the rows of the table's file.
TEST_F(AccountDialogsTest, TheAnnouncementListLoadsItsTableBeforeItShowsTheRows) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directory.
  const fs::path dir = fs::temp_directory_path() / ("ance_tables_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the table is read.
    std::ofstream(dir / "Announcement.csv")
        << "ID,iType,sName,sTitle,sSubTitle,sContent,sPoster,iRoute,iShowType,sShowParam1,sShowParam2\n"
           "int32,AnnouncementType,string,string,string,string,string,int32,AnnouncementShowType,string,string\n"
           "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
           "1,0,n,Upkeep,Thursday,An hour of rest,p,0,0,Dec 31,x\n";
  }
  data::BundleFilesManager::Instance().Init(dir.string(), false);
  data::TableManager::Instance().Init({&config::AnnouncementTable::Instance()});
  // Guards the point of the test: with a table already loaded, the dialog's own load would not be
  // exercised.
  ASSERT_FALSE(config::AnnouncementTable::Instance().IsLoaded());
  auto dialog = Open<AnceDialog>("AnceDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_list, nullptr);
  EXPECT_EQ(dialog->_list->NumItems(), 1);
  auto* row = dynamic_cast<AnceDialog::Item*>(dialog->_list->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_title->Text(), "Upkeep");
  // The manager lets go of its tables before the directory they were read from is deleted.
  data::TableManager::Instance().Clear();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace social
