/*
 * Checks the championship screens' registrations by running them: the first test goes through the
 * real boot, the others call the installs themselves on a test bed with a scripted local server. A
 * screen opens only once its package, its template row and its dialog type are known, so the tests
 * set these up before opening. Opening and server replies are asynchronous, so each test steps its
 * loop until the expected state appears and only then reads the widgets. Most lookups end in a
 * dynamic cast, which proves that the registered class was really used to build the row or screen.
 */
#include "game/ChampScreensWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "contest/champ/ChampGuessRecordDialog.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/champ/ChampRankDialog.h"
#include "contest/champ/ChampScheduleDialog.h"
#include "contest/champ/ChampViewHelper.h"
#include "contest/champ/ChampWorshipDialog.h"
#include "contest/champ/ChatList.h"
#include "contest/champ/RankAwardItemTemplate.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "devserver/GameScript.h"
#include "game/DialogRegistry.h"
#include "game/RankBuildingWiring.h"
#include "game/testing/BootTestBed.h"
#include "home/DialogByName.h"
#include "home/testing/EntryTestBed.h"
#include "home/testing/HomeTestBed.h"
#include "login/testing/LoginTestBed.h"
#include "mapscreens/WorldScreenServices.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatLines.h"
#include "social/profile/UnitHead.h"
#include "social/rank/ClanRankItem.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace game {
namespace detail_ChampScreensWiringTest {

// After the real start-up the betting screens open by their row names on their package, and the
// chat's bet-amount opener is filled.
TEST(ChampScreensWiringTest, TheStartUpRegistersTheBettingScreensAndTheChatOpener) {
  // Declared before the bed so that it already captures when the boot starts logging and is
  // destroyed after the bed.
  core::LogCapture log;
  BootTestBed bed;  // GameStartup::Install
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"ChampGuessDialog", "GuessDialog", "ChampGuessResultDialog", "ChampGuessADDialog",
                           "ChampGuessRecordDialog", "ChampBaseADDialog", "ChampRankDialog", "ChampScheduleDialog",
                           "ChampWorshipDialog", "ChampAwardPreviewDialog", "ChampDegreePreviewDialog", "ChampInviteDialog"}) {
    // The names come from a fixed list, so a failure prints the one that is missing.
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    // Must stay fatal: the next line reads element 0, which an empty package list doesn't have.
    ASSERT_FALSE(row->Package.empty()) << name;
    // rfind with position 0 is a prefix test: "ChampGuess" gives 0, while "Common" gives npos and
    // fails. Only the first package has to be a championship one.
    EXPECT_EQ(row->Package[0].rfind("Champ", 0), 0u) << name;
  }
  // These two checks only ask whether the slots are filled; neither is called here.
  EXPECT_TRUE(static_cast<bool>(social::ChatViewHelper::guessDialog));
  EXPECT_TRUE(static_cast<bool>(contest::ChatList::seasonActivityId));

  // The world-map season rewards' rows are drawn as championship reward rows.
  const auto& assign = mapscreens::WorldScreenServices::Get().assignRankAward;
  ASSERT_TRUE(static_cast<bool>(assign));
  // Asks the object factory for the maker registered under the row's URL and calls it, so the
  // row's class comes from the registration and not from this test.
  const auto& make = platform::UIObjectFactory::GetPackageItemExtension(ChampScreensWiring::kRankAwardRowUrl);
  ASSERT_TRUE(static_cast<bool>(make));
  auto row = std::dynamic_pointer_cast<contest::RankAwardItemTemplate>(make());
  ASSERT_NE(row, nullptr);
  // The row is made straight from the factory, without its package layout, so the text field that
  // shows the rank is supplied by hand. _rankNum is a plain pointer; the shared pointer in this
  // test keeps the field alive while it is read.
  auto text = std::make_shared<platform::GTextField>();
  text->SetName("rankNum");
  row->AddChild(text);
  row->_rankNum = text.get();
  // Ranks 4 to 10 with an empty reward must come out as the range "4-10".
  assign(row.get(), 4, 10, {});
  EXPECT_EQ(text->Text(), "4-10");
}

// The start-up's championship screens on the local server: their packages and their rows.
void UseBettingScreens(contest::ChampTestBed& bed) {
  ChampScreensWiring::Install();
  // Types() is read after Install so that the dialog types it has just added are handed to the
  // bed.
  bed.Items().AddDialogTypes(DialogRegistry::Types());
  const std::vector<std::string> packages = {"ChampGuess", "Common", "CommonChat", "Chat", "IconHead"};
  for (const std::string& name : packages) {
    // Packages outlive a single test, so one that is already loaded is reused and the file is read
    // only on the first need.
    ASSERT_TRUE(platform::UIPackage::GetByName(name) || platform::UIPackage::AddPackageFromFile("testdata/ui/" + name + ".json"))
        << name;
  }
  social::UnitHead::Register();
  social::RegisterChatLineParts();
  for (const char* name : {"ChampGuessDialog", "ChampGuessRecordDialog"}) {
    // A reference into the bed's rows, so the assignments below change the row the dialog is
    // opened from. Row name and component name are the same here.
    ui::UITemplateRow& row = bed.Items().Player().Rows()[name];
    row.Name = name;
    row.Package = packages;
    row.Component = name;
    row.Layer = ui::DialogLayer::Popop;
  }
}

// With the start-up's registrations and the local server, the betting screen's chat panel sends
// the player's line on the championship channel and shows it when the server relays it.
TEST(ChampScreensWiringTest, TheBettingScreensChatPanelShowsTheOwnLineTheServerRelays) {
  contest::ChampTestBed bed;
  UseBettingScreens(bed);
  bed.Agent().Get<social::ChatData>();
  bed.LogIn("t-ann");
  auto open = ui::UIHelper::OpenDialog<contest::ChampGuessDialog>("ChampGuessDialog");
  // Result() is read only after the open task has completed.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return open.IsCompleted(); }));
  auto dialog = open.Result();
  // Tested from left to right, so each pointer is known to be set before the next one is read
  // through it.
  ASSERT_TRUE(dialog && dialog->_chatList && dialog->_chatList->Content() && dialog->_chatComp && dialog->_chatComp->_input &&
              dialog->_chatComp->_btnSend);
  // The empty start makes the later count of 1 mean that the typed line arrived, not an older one.
  EXPECT_EQ(dialog->_chatList->Content()->NumItems(), 0);
  // Typed with markup on purpose, to see below that a player's tags are shown as text and not
  // applied.
  dialog->_chatComp->_input->Type("go <b>Ann</b>");
  ASSERT_TRUE(dialog->_chatComp->_btnSend->FireClick());
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialog->_chatList->Content()->NumItems() == 1; }));
  // The list holds a single line by now, so the last sender is the one who wrote it.
  const auto& sender = dialog->_chatList->_chatPlayers->back();
  EXPECT_EQ(sender.playerUid, bed.Agent().Get<player::PlayerData>().GetPlayerUID());
  platform::GObject* item = dialog->_chatList->Content()->GetItemAt(0);
  // A missing item, or one that is not a component, gives null, as does a child of another type,
  // so the assertion below reports it instead of the test crashing.
  auto* text = item && item->AsCom() ? dynamic_cast<platform::GTextField*>(item->AsCom()->GetChild("content")) : nullptr;
  ASSERT_NE(text, nullptr);
  // Each "<" becomes "&lt;" and each ">" becomes "&gt;"; the rest of the line is unchanged.
  EXPECT_EQ(text->Text(), "go &lt;b&gt;Ann&lt;/b&gt;");
  ui::UIHelper::CloseDialog("ChampGuessDialog", true);
  bed.Loop().Settle();
}

// The bet history's rows are the start-up's row class, filled from the server's history.
TEST(ChampScreensWiringTest, TheBetHistoryListsTheServersBetsInItsRowClass) {
  contest::ChampTestBed bed;
  UseBettingScreens(bed);
  bed.LogIn("t-ann");
  auto open = ui::UIHelper::OpenDialog<contest::ChampGuessRecordDialog>("ChampGuessRecordDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return open.IsCompleted(); }));
  auto dialog = open.Result();
  ASSERT_TRUE(dialog && dialog->_list);
  // The open task's end doesn't promise that the history has arrived, so the row is waited for
  // separately.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialog->_list->NumItems() == 1; }));
  // The cast is null if the list built its row from any class but GuessRecordItem or one derived
  // from it.
  auto* row = dynamic_cast<contest::GuessRecordItem*>(dialog->_list->GetItemAt(0));
  ASSERT_TRUE(row && row->_left && row->_right);
  EXPECT_EQ(row->_left->_name->Text(), "Cid");
  EXPECT_EQ(row->_right->_name->Text(), "Dee");
  ui::UIHelper::CloseDialog("ChampGuessRecordDialog", true);
  bed.Loop().Settle();
}

// On the home screen with the local server: the schedule registered at start-up asks for the
// bracket when it shows, and the server's pairing of the player in group 3 puts the dot on that
// group's tab only.
TEST(ChampScreensWiringTest, TheScheduleShowsTheLocalServersPairingOfThePlayer) {
  home::EntryTestBed bed;
  ChampScreensWiring::Install();
  // Given to the dialog manager directly, since this test doesn't pass on the registry's types.
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<contest::ChampScheduleDialog>("ChampScheduleDialog")});
  ui::UITemplateRow row;
  row.Name = "ChampScheduleDialog";
  row.Package = {"ChampSchedule", "Champ", "Common"};
  row.Component = "ChampScheduleDialog";
  row.Layer = ui::DialogLayer::Popop;
  login::LoginTestBed::AddRow(row);
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/champ.json", &error);
  ASSERT_TRUE(script) << error;
  bed.Home().Game().AddScript(*script);

  // Taken before the screen opens, because the home screen may have asked already; only the
  // increase by one counts.
  const int fetched = bed.Home().Received("ChampFetchScheduleInfoRequest");
  // The open task is not awaited; the fetch request shows that the screen is up, and the dialog is
  // then taken from the manager.
  home::DialogByName::Open("ChampScheduleDialog").Forget();
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Home().Received("ChampFetchScheduleInfoRequest") == fetched + 1; }));
  auto dialog =
      std::dynamic_pointer_cast<contest::ChampScheduleDialog>(ui::UIDialogManager::Instance().GetDialog("ChampScheduleDialog"));
  ASSERT_TRUE(dialog && dialog->tabList2);
  // Gives -1 for a missing tab or controller, so that a broken lookup can't pass for page 0, the
  // tab without a dot.
  const auto dot = [&](int index) {
    auto* tab = dynamic_cast<platform::GComponent*>(dialog->tabList2->GetItemAt(index));
    platform::Controller* c = tab ? tab->GetController("redDot") : nullptr;
    return c ? c->SelectedIndex() : -1;
  };
  // Tabs count from 0, so group 3 is index 2. This wait comes first: before the pairing arrives
  // the other tabs would read 0 whatever the code did.
  ASSERT_TRUE(bed.StepUntil([&] { return dot(2) == 1; }));
  EXPECT_EQ(dot(0), 0);
  EXPECT_EQ(dot(3), 0);
  ui::UIDialogManager::Instance().Close("ChampScheduleDialog");
}

// With the classes the wiring registers and the local server's championship script: the
// podium's items are worship items that show the fetched members and salute them, and the ranking
// screen's rows are clan-style rows that show the score ranking.
TEST(ChampScreensWiringTest, ThePodiumAndTheRankingShowTheLocalServersLists) {
  contest::ChampTestBed bed;
  ChampScreensWiring::Install();
  RankBuildingWiring::Install();
  social::UnitHead::Register();
  for (const char* name : {"IconHead", "ClanRank", "ChampRank"}) {
    ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
  }
  for (const char* name : {"ChampWorshipDialog", "ChampRankDialog"}) {
    ui::UITemplateRow& row = bed.Items().Player().Rows()[name];
    row.Name = name;
    row.Package = {"ChampRank", "ClanRank", "IconHead"};
    row.Component = name;
    row.Layer = ui::DialogLayer::Popop;
  }
  // Both installs have run by now, so the types they registered are included.
  bed.Items().AddDialogTypes(DialogRegistry::Types());
  bed.LogIn("t-ann");

  auto podium = home::DialogByName::Open("ChampWorshipDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return podium.IsCompleted(); }));
  auto worship = std::dynamic_pointer_cast<contest::ChampWorshipDialog>(podium.Result());
  ASSERT_TRUE(worship);
  // Fatal, because places up to index 7 are read below.
  ASSERT_EQ(worship->worshipList.size(), 8u);
  // Index 1 is the second place; its name appearing tells that the fetched members have been
  // filled in.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return worship->worshipList[1]->_name->Text() == "Dee"; }));
  // The podium holds the season's eight finalists: a tap on a place's worship button salutes that
  // place's own member.
  ASSERT_EQ(worship->worshipList[7]->_name->Text(), "P8");
  // Places count from 0: index 2 is third place with id 2003, index 7 is eighth with 2008. Two
  // different places show that each button keeps its own member.
  const struct {
    std::size_t place;
    const char* pid;
  } cases[] = {{2, "2003"}, {7, "2008"}};
  // Starts from the salutes already sent; ++sent then waits for exactly one more per tap, so
  // back() below is that tap's request.
  std::size_t sent = bed.Sent<pbproto::ChampWorshipRequest>("ChampWorshipRequest").size();
  for (const auto& c : cases) {
    contest::WorshipItem* item = worship->worshipList[c.place];
    ASSERT_TRUE(item->_btn && item->_btn->FireClick()) << "place " << c.place + 1;
    ASSERT_TRUE(bed.WaitSent("ChampWorshipRequest", ++sent)) << "place " << c.place + 1;
    EXPECT_EQ(bed.Sent<pbproto::ChampWorshipRequest>("ChampWorshipRequest").back().TargetPid, c.pid);
  }

  // The dialog is taken from the manager by name, so the task only tells when the opening is over.
  auto open = contest::ChampViewHelper::OpenRankDialog();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return open.IsCompleted(); }));
  auto rank = std::dynamic_pointer_cast<contest::ChampRankDialog>(ui::UIDialogManager::Instance().GetDialog("ChampRankDialog"));
  ASSERT_TRUE(rank);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return rank->_rankList->NumItems() == 2; }));
  auto* row = dynamic_cast<social::ClanRankItem*>(rank->_rankList->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  // Row 0 is the top of the score ranking.
  EXPECT_EQ(row->_name->Text(), "Fay");
  for (const char* name : {"ChampWorshipDialog", "ChampRankDialog"}) ui::UIDialogManager::Instance().Close(name);
  // Lets the closing run for two frames while the bed still exists.
  bed.Loop().StepFrames(2);
}

}  // namespace detail_ChampScreensWiringTest
}  // namespace game
