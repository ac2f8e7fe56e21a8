#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemTipID.h"
#include "core/BootConfig.h"
#include "core/GameAgent.h"
#include "core/NodeIns.h"
#include "core/WebLoaderHelper.h"
#include "core/testing/LogCapture.h"
#include "login/HomeData.h"
#include "login/HomeEntry.h"
#include "login/HomeTabHelper.h"
#include "login/LoginAlertDialog.h"
#include "login/LoginDialog.h"
#include "login/SelectServerDialog.h"
#include "login/testing/LoginTestBed.h"
#include "net/LoginHelper.h"
#include "net/SessionHooks.h"
#include "platform/engine/Time.h"
#include "ui/TextDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"

namespace login {
namespace {

std::vector<int> LoginFlowIds(const std::vector<net::LoginNode::ServerLine>& lines) {
  std::vector<int> ids;
  for (const auto& l : lines) ids.push_back(l.id);
  return ids;
}

// The server list the player sees once the widget was tapped.
std::shared_ptr<SelectServerDialog> LoginFlowOpenList(LoginTestBed& bed, const std::shared_ptr<LoginDialog>& screen) {
  EXPECT_TRUE(LoginTestBed::Tap(screen->_server->Content()));
  std::shared_ptr<SelectServerDialog> list;
  const bool shown = bed.StepUntil([&] {
    list = bed.Dialog<SelectServerDialog>("SelectServerDialog");
    return list && list->state == ui::State::Visible && list->ServerData();
  });
  EXPECT_TRUE(shown);
  return shown ? list : nullptr;
}

// The server list as the player opens it from the login screen, the local front server answering
// with these servers in place of the sample's.
std::shared_ptr<SelectServerDialog> LoginFlowListOf(LoginTestBed& bed, std::vector<devserver::FrontServerLine> servers) {
  std::string error;
  auto fixture = devserver::FrontFixture::LoadFile("testdata/server/front.json", &error);
  EXPECT_TRUE(fixture) << error;
  if (!fixture) return nullptr;
  fixture->servers = std::move(servers);
  bed.Front().SetFixture(*fixture);
  auto screen = bed.OpenLogin();
  if (!bed.WaitForAnswer(screen)) return nullptr;
  return LoginFlowOpenList(bed, screen);
}

TEST(LoginFlowTest, AgreePickAServerStartAndReachHome) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  EXPECT_EQ(screen->ShownPlayerData()->id, 1);
  EXPECT_EQ(screen->_okBtn->Title(), "Start");
  EXPECT_EQ(screen->_server->serverID->Text(), "S1");
  EXPECT_EQ(screen->_server->playerName->Text(), "Ann");
  ASSERT_FALSE(screen->_saveBtn->Selected());  // a fresh device has not agreed yet

  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  EXPECT_EQ(net::LoginHelper::GetAUPValue(), 1);

  auto list = LoginFlowOpenList(bed, screen);
  ASSERT_NE(list, nullptr);
  // Ann has characters on servers 1 and 3: the list opens on her servers, the Hot one first.
  EXPECT_EQ(list->SelectTab(), SelectServerDialog::TAB_MY_SERVERS);
  EXPECT_EQ(LoginFlowIds(list->ServerList()), (std::vector<int>{1, 3}));
  EXPECT_EQ(list->_tabList->NumItems(), 3);
  SelectServerDialog::Item* first = list->ItemAt(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_serverName->Text(), "S1");
  EXPECT_EQ(first->_playername->Text(), "Ann");
  EXPECT_EQ(first->_hasAccount->SelectedIndex(), 1);

  const int infoQueries = bed.FrontQueries("/svrinfo");
  ASSERT_TRUE(LoginTestBed::Tap(first->Content()));
  ASSERT_TRUE(bed.StepUntil([&] { return !bed.Dialog<SelectServerDialog>("SelectServerDialog"); }));
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  EXPECT_EQ(bed.FrontQueries("/svrinfo"), infoQueries + 1);
  EXPECT_EQ(bed.Front().Received().back().params.at("id"), "1");

  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestMainDialog::opened > 0; }));
  EXPECT_EQ(bed.GameLogins(), 1);
  // Home: the main tab's handler opened the main screen; the home node made every handler.
  EXPECT_EQ(LoginTestMainDialog::opened, 1);
  EXPECT_NE(core::NodeIns<HomeData>::node.Get(), nullptr);
  EXPECT_EQ(HomeTabHelper::GetHomeTab(), config::SystemUnlockID::Main);
  EXPECT_NE(unlock::SysFuncHelper::Find("Main"), nullptr);
  EXPECT_FALSE(HomeEntry::IsFirst);
  // The login screen went with the boot scene.
  bed.StepFrames(2);
  EXPECT_EQ(bed.Dialog<LoginDialog>("LoginDialog"), nullptr);
}

// A tab with fewer servers destroys the last rows: their wrappers go with them, so that closing
// the list disposes only the wrappers of rows still shown.
TEST(LoginFlowTest, ATabWithFewerServersDropsTheWrappersOfTheRowsItDestroys) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  auto list = LoginFlowOpenList(bed, screen);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->_list->NumChildren(), 2);  // Ann's servers 1 and 3
  ASSERT_NE(list->ItemAt(1), nullptr);

  auto* recommended = dynamic_cast<platform::GButton*>(list->_tabList->GetItemAt(SelectServerDialog::TAB_RECOMMEND_SERVERS));
  ASSERT_NE(recommended, nullptr);
  ASSERT_TRUE(LoginTestBed::Tap(recommended));
  EXPECT_EQ(LoginFlowIds(list->ServerList()), (std::vector<int>{2}));
  ASSERT_EQ(list->_list->NumChildren(), 1);
  ASSERT_NE(list->ItemAt(0), nullptr);
  EXPECT_EQ(list->ItemAt(0)->Content(), list->_list->GetChildAt(0));
  EXPECT_EQ(list->ItemAt(1), nullptr);

  list->DoClose();
  EXPECT_TRUE(bed.StepUntil([&] { return !bed.Dialog<SelectServerDialog>("SelectServerDialog"); }));
}

TEST(LoginFlowTest, TheListIsFetchedAtEveryOpeningAndAnEmptyListShowsNoServers) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  auto list = LoginFlowOpenList(bed, screen);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(bed.FrontQueries("/svrlist"), 1);
  ASSERT_TRUE(LoginTestBed::Tap(list->_backBtn));
  list.reset();
  ASSERT_TRUE(bed.StepUntil([&] { return !bed.Dialog<SelectServerDialog>("SelectServerDialog"); }));

  // The front server now knows no server at all.
  std::string error;
  auto fixture = devserver::FrontFixture::LoadFile("testdata/server/front.json", &error);
  ASSERT_TRUE(fixture) << error;
  fixture->servers.clear();
  bed.Front().SetFixture(std::move(*fixture));
  list = LoginFlowOpenList(bed, screen);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(bed.FrontQueries("/svrlist"), 2);
  EXPECT_EQ(list->TabMax(), 0);
  EXPECT_EQ(list->_tabList->NumItems(), 3);
  EXPECT_TRUE(list->ServerList().empty());
  EXPECT_EQ(list->_list->NumItems(), 0);
}

TEST(LoginFlowTest, TabsRunFromTheHighestRangeDownAndSortByStateThenIdDescending) {
  // Servers 1 to 250: every seventh is New, every fifth (not New) in maintenance, the rest Hot.
  std::vector<devserver::FrontServerLine> servers;
  for (int id = 1; id <= 250; ++id) {
    devserver::FrontServerLine line;
    line.id = id;
    line.name = id == 7 ? "Seven" : "";
    line.state = id % 7 == 0 ? 0 : id % 5 == 0 ? 2 : 1;
    servers.push_back(line);
  }
  LoginTestBed bed("testdata/server/front.json", {"testdata/server/session.json"}, "nobody");
  auto list = LoginFlowListOf(bed, std::move(servers));
  ASSERT_NE(list, nullptr);

  // No character anywhere: the recommended tab, the New servers only, the highest id first.
  EXPECT_EQ(list->SelectTab(), SelectServerDialog::TAB_RECOMMEND_SERVERS);
  EXPECT_EQ(list->TabMax(), 2);
  ASSERT_EQ(list->_tabList->NumItems(), 5);
  const std::vector<std::string> titles = {list->TabTitle(0), list->TabTitle(1), list->TabTitle(2), list->TabTitle(3),
                                           list->TabTitle(4)};
  EXPECT_EQ(titles, (std::vector<std::string>{"My servers", "Recommended", "201-300", "101-200", "1-100"}));
  ASSERT_FALSE(list->ServerList().empty());
  EXPECT_EQ(list->ServerList().front().id, 245);
  EXPECT_EQ(list->ServerList().back().id, 7);
  EXPECT_EQ(list->ItemAt(0)->_altName->Visible(), false);

  // The range tab 1 to 100, tapped as the player does: New first, then Hot, then Maintain.
  auto* tab = dynamic_cast<platform::GButton*>(list->_tabList->GetItemAt(4));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->Title(), "1-100");
  ASSERT_TRUE(LoginTestBed::Tap(tab));
  EXPECT_EQ(list->SelectTab(), 4);
  const auto& shown = list->ServerList();
  ASSERT_EQ(shown.size(), 100u);
  EXPECT_EQ(shown.front().id, 98);  // the highest New id in the range
  EXPECT_EQ(shown[13].id, 7);       // the last of the 14 New servers
  EXPECT_EQ(shown[14].id, 99);      // then the Hot ones
  EXPECT_EQ(shown.back().id, 5);    // Maintain last, lowest id at the end
  for (std::size_t i = 1; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(SelectServerDialog::SortSevers(shown[i], shown[i - 1]));
  }
  // The tab list's own selection follows the tap.
  EXPECT_TRUE(tab->Selected());
  EXPECT_FALSE(dynamic_cast<platform::GButton*>(list->_tabList->GetItemAt(1))->Selected());
}

// A server id far beyond the others (from the front server's answer) makes no range tabs of its own:
// it is listed where its state puts it, and the range tabs still end at the other servers.
TEST(LoginFlowTest, AServerIdBeyondTheRangeTabsMakesNoTabs) {
  std::vector<devserver::FrontServerLine> servers;
  for (int id : {1, 250, 2000000000}) servers.push_back({.id = id, .state = 0});
  LoginTestBed bed("testdata/server/front.json", {"testdata/server/session.json"}, "nobody");
  auto list = LoginFlowListOf(bed, std::move(servers));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->TabMax(), 2);
  EXPECT_EQ(list->_tabList->NumItems(), 5);
  EXPECT_EQ(LoginFlowIds(list->ServerList()), (std::vector<int>{2000000000, 250, 1}));
}

TEST(LoginFlowTest, TheStartButtonDoesNothingWhileALoginIsUnderWay) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  bed.Game().StallAnswers(true);
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([&] { return bed.GameLogins() == 1; }));
  EXPECT_TRUE(screen->IsLoginRunning());
  // The player keeps pressing while the answer is held.
  for (int i = 0; i < 5; ++i) {
    LoginTestBed::Tap(screen->_okBtn);
    bed.StepFrames(3);
  }
  EXPECT_EQ(bed.GameLogins(), 1);
  bed.Game().StallAnswers(false);
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestMainDialog::opened > 0; }));
  EXPECT_EQ(bed.GameLogins(), 1);
}

TEST(LoginFlowTest, OnlyTickingTheBoxStoresTheAgreementAndWithoutItNothingStarts) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  // The answer left the agreement as it was: not given.
  EXPECT_EQ(net::LoginHelper::GetAUPValue(), 0);
  EXPECT_FALSE(screen->_saveBtn->Selected());
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  bed.StepFrames(20);
  EXPECT_FALSE(screen->IsLoginRunning());
  EXPECT_EQ(bed.GameLogins(), 0);

  // A new answer (a re-query) does not tick it either.
  screen->_server->SetVisible(true);
  bed.Node().BeginReqServerInfo().Forget();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  EXPECT_EQ(net::LoginHelper::GetAUPValue(), 0);

  // Ticking and unticking: the stored value follows the box; unticked, the start waits.
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  EXPECT_EQ(net::LoginHelper::GetAUPValue(), 1);
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  EXPECT_EQ(net::LoginHelper::GetAUPValue(), 0);
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  bed.StepFrames(20);
  EXPECT_EQ(bed.GameLogins(), 0);
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestMainDialog::opened > 0; }));
}

TEST(LoginFlowTest, TheAutomaticStartWaitsForTheTick) {
  LoginTestBed bed;
  LoginDialog::AutoLogin = true;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  bed.StepFrames(20);
  EXPECT_EQ(bed.GameLogins(), 0);
  EXPECT_EQ(screen->_okBtn->Title(), "Select server");
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestMainDialog::opened > 0; }));
  EXPECT_EQ(bed.GameLogins(), 1);
}

TEST(LoginFlowTest, AnAgreedDeviceStartsByItselfWithAutomaticStart) {
  LoginTestBed bed;
  net::LoginHelper::SetAUPValue(1);
  LoginDialog::AutoLogin = true;
  auto screen = bed.OpenLogin();
  ASSERT_NE(screen, nullptr);
  EXPECT_GE(screen->ProgressGoal(), 0.5f);
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestMainDialog::opened > 0; }));
  EXPECT_EQ(bed.GameLogins(), 1);
}

TEST(LoginFlowTest, RefusingTheAgreementBoxNeverLogsIn) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  screen->OpenAlterDialog();
  std::shared_ptr<LoginAlertDialog> alert;
  ASSERT_TRUE(bed.StepUntil([&] {
    alert = bed.Dialog<LoginAlertDialog>("LoginAlertDialog");
    return alert && alert->ui::UIDialog::state == ui::State::Visible;
  }));
  EXPECT_EQ(alert->state->SelectedIndex(), 0);  // two buttons: there is a cancel action
  ASSERT_TRUE(LoginTestBed::Tap(alert->_cancelBtn));
  bed.StepFrames(30);
  EXPECT_EQ(bed.GameLogins(), 0);
  EXPECT_EQ(net::LoginHelper::GetAUPValue(), 0);
  EXPECT_FALSE(screen->IsLoginRunning());

  // Agreeing in the box is the explicit answer: stored, ticked, and the login runs.
  screen->OpenAlterDialog();
  ASSERT_TRUE(bed.StepUntil([&] {
    alert = bed.Dialog<LoginAlertDialog>("LoginAlertDialog");
    return alert && alert->ui::UIDialog::state == ui::State::Visible;
  }));
  ASSERT_TRUE(LoginTestBed::Tap(alert->_okBtn));
  EXPECT_EQ(net::LoginHelper::GetAUPValue(), 1);
  EXPECT_TRUE(screen->_saveBtn->Selected());
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestMainDialog::opened > 0; }));
}

TEST(LoginFlowTest, AMissingAgeTipShowsATipInsteadOfFailing) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_ageBtn));
  ASSERT_TRUE(bed.StepUntil([] { return !LoginTestTipList::texts.empty(); }));
  EXPECT_EQ(LoginTestTipList::texts.back(), "没有找到协议信息");
  EXPECT_EQ(bed.Dialog<ui::TextDialog>("TextDialog"), nullptr);
  // The screen goes on as before.
  EXPECT_EQ(bed.Dialog<LoginDialog>("LoginDialog"), screen);
  EXPECT_TRUE(screen->_okBtn->Visible());
}

TEST(LoginFlowTest, AServerInMaintenanceShowsItsNoticeOnceAndIsAskedForEvery1200Frames) {
  LoginTestBed bed;
  net::LoginNode::SelectedServerID = 3;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  EXPECT_EQ(screen->ShownPlayerData()->state, net::ServerState::Maintain);
  std::shared_ptr<ui::TextDialog> notice;
  ASSERT_TRUE(bed.StepUntil([&] { return (notice = bed.Dialog<ui::TextDialog>("TextDialog")) != nullptr; }));
  EXPECT_EQ(notice->title(), "Notice");
  EXPECT_EQ(notice->content(), "Down for maintenance until 12:00");
  EXPECT_EQ(screen->_okBtn->Title(), "Select server");
  EXPECT_TRUE(bed.Node().gameAddress.empty());  // the server is not accepted
  notice->Close();
  ASSERT_TRUE(bed.StepUntil([&] { return !bed.Dialog<ui::TextDialog>("TextDialog"); }));

  // The re-query comes on the next frame count that is a multiple of 1200.
  const int queries = bed.FrontQueries("/svrinfo");
  const int toNext = 1200 - platform::Time::FrameCount() % 1200;
  bed.StepFrames(toNext - 2);
  EXPECT_EQ(bed.FrontQueries("/svrinfo"), queries);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.FrontQueries("/svrinfo") == queries + 1; }));
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  bed.StepFrames(5);
  // Same server, not picked anew: no second notice.
  EXPECT_EQ(bed.Dialog<ui::TextDialog>("TextDialog"), nullptr);

  // The start button opens the server list instead of logging in.
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Dialog<SelectServerDialog>("SelectServerDialog") != nullptr; }));
  EXPECT_EQ(bed.GameLogins(), 0);
}

// The error boxes of a failed front or list query are tested through the start-up's message box
// (src/game/LoginMsgBoxWiringTest.cpp).

TEST(LoginFlowTest, ARefusedGameLoginBringsTheStartButtonBack) {
  LoginTestBed bed;
  net::LoginNode::SelectedServerID = 2;  // the script refuses logins to server 2
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([&] { return bed.GameLogins() == 1 && !screen->IsLoginRunning(); }));
  EXPECT_TRUE(screen->_okBtn->Visible());
  EXPECT_EQ(LoginTestMainDialog::opened, 0);
  // The player can try again.
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([&] { return bed.GameLogins() == 2; }));
}

// The screen closed and gone while the game login is under way: the login's end touches nothing
// of it (it once kept the background through the freed screen) and the game still reaches home.
TEST(LoginFlowTest, AScreenGoneDuringTheGameLoginIsNotTouchedAtItsEnd) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([&] { return screen->IsLoginRunning(); }));
  ui::UIDialogManager::Instance().Close(screen);
  std::weak_ptr<ui::UIDialog> gone = screen;
  screen.reset();
  ASSERT_TRUE(bed.StepUntil([&] { return gone.expired(); }));
  ASSERT_TRUE(bed.StepUntil([&] { return bed.GameLogins() == 1 && LoginTestMainDialog::opened > 0; }));
}

}  // namespace
}  // namespace login

namespace login {
namespace {

// The team-adventure defeat tip is shown while its screen is open or still opening.
TEST(LoginSessionScreensTest, AScreenStillOpeningCountsAsOpen) {
  LoginTestBed bed;
  EXPECT_FALSE(net::SessionHooks::Ui().IsDialogOpen("TextDialog"));
  auto open = ui::UIHelper::OpenDialog<ui::TextDialog>("TextDialog");
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("TextDialog"), nullptr);  // not built yet
  EXPECT_TRUE(net::SessionHooks::Ui().IsDialogOpen("TextDialog"));
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("TextDialog") != nullptr; }));
  EXPECT_TRUE(net::SessionHooks::Ui().IsDialogOpen("TextDialog"));
}

TEST(LoginTipKeyTest, ATipByKeyShowsItsRowOrElseItsName) {
  LoginTestBed bed;
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::HostNodeError);
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::TextChapterAwardLock);  // no row in the sample texts
  ui::UIHelper::ShowTipWithKey("EnterGame");
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestTipList::texts.size() == 3; }));
  EXPECT_EQ(LoginTestTipList::texts,
            (std::vector<std::string>{"The server list cannot be reached. Try again?", "TextChapterAwardLock", "Start"}));
}

}  // namespace
}  // namespace login

namespace login {
namespace {

TEST(LoginFlowTest, PickingAServerFromTheGameReturnsToTheBootSceneBeforeTheQuery) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_saveBtn));
  ASSERT_TRUE(LoginTestBed::Tap(screen->_okBtn));
  ASSERT_TRUE(bed.StepUntil([] { return LoginTestMainDialog::opened > 0; }));
  screen.reset();
  ASSERT_FALSE(net::SessionHooks::Game().IsBootScene());

  // The profile's settings page opens the list in the home scene.
  auto open = ui::UIHelper::OpenDialog<SelectServerDialog>("SelectServerDialog");
  std::shared_ptr<SelectServerDialog> list;
  ASSERT_TRUE(bed.StepUntil([&] {
    list = open.IsCompleted() ? open.Result() : nullptr;
    return list && list->ItemAt(1);
  }));
  const int queries = bed.FrontQueries("/svrinfo");
  bool bootBeforeQuery = false;
  ASSERT_TRUE(LoginTestBed::Tap(list->ItemAt(1)->Content()));  // server 3, in maintenance
  list.reset();
  ASSERT_TRUE(bed.StepUntil([&] {
    if (bed.FrontQueries("/svrinfo") == queries) return false;
    bootBeforeQuery = net::SessionHooks::Game().IsBootScene();
    return true;
  }));
  EXPECT_TRUE(bootBeforeQuery);
  EXPECT_EQ(net::LoginNode::SelectedServerID, 3);
  EXPECT_TRUE(bed.Node().IsNewSelect);
  EXPECT_TRUE(bed.Node().gameAddress.empty());
  EXPECT_EQ(bed.Front().Received().back().params.at("id"), "3");
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Node().Completed; }));
  EXPECT_EQ(bed.Node().playerData->state, net::ServerState::Maintain);
  EXPECT_EQ(bed.Node().playerData->playerUid, "3001");
}

}  // namespace
}  // namespace login

namespace login {
namespace {

// The developer account input: shown with the account in Dev builds, where typing asks the
// front server anew for the typed account; hidden and inert in a Release build.
TEST(LoginFlowTest, TheDeveloperInputWorksInDevBuildsOnly) {
  struct Case {
    core::GameCodeName build;
    bool shown;
  };
  for (const Case c : {Case{core::GameCodeName::Dev, true}, Case{core::GameCodeName::Release, false}}) {
    SCOPED_TRACE(static_cast<int>(c.build));
    auto config = std::make_shared<core::BootConfig>();
    config->CodeName = c.build;
    core::BootConfig::instance = config;
    {
      LoginTestBed bed;
      auto screen = bed.OpenLogin();
      ASSERT_TRUE(bed.WaitForAnswer(screen));
      ASSERT_NE(screen->_input, nullptr);
      EXPECT_EQ(screen->_input->Visible(), c.shown);
      if (c.shown) {
        EXPECT_EQ(screen->_input->Text(), "ann");
      }
      const int queries = bed.FrontQueries("/svrinfo");
      screen->_input->Type("bob");
      if (c.shown) {
        // The old answer cannot start any more until the new one is in.
        EXPECT_TRUE(bed.Node().gameAddress.empty());
        EXPECT_EQ(bed.Node().playerData->state, net::ServerState::Maintain);
        ASSERT_TRUE(bed.StepUntil([&] { return bed.FrontQueries("/svrinfo") == queries + 1 && bed.Node().Completed; }));
        EXPECT_EQ(bed.Front().Received().back().params.at("accountName"), "bob");
        EXPECT_EQ(bed.Node().playerData->playerUid, "1002");
      } else {
        bed.StepFrames(10);
        EXPECT_EQ(bed.FrontQueries("/svrinfo"), queries);
        EXPECT_FALSE(bed.Node().gameAddress.empty());
      }
    }
    core::BootConfig::instance.reset();
  }
}

}  // namespace
}  // namespace login

namespace login {
namespace {

// A server list that the front server refuses names the failed address on its box and in the
// error log with the signed query's "sign" masked: the box's text and the Error line (which also
// becomes a remote error-log record) carry no signature.
TEST(LoginFlowTest, TheServerListsErrorMasksTheSignOfItsQuery) {
  LoginTestBed bed;
  auto screen = bed.OpenLogin();
  ASSERT_TRUE(bed.WaitForAnswer(screen));
  const int savedTries = core::WebLoaderHelper::TryCount;
  core::WebLoaderHelper::TryCount = 1;
  bed.Front().SetFault(devserver::FrontFault::Status500);
  core::LogCapture log;
  auto open = ui::UIHelper::OpenDialog<SelectServerDialog>("SelectServerDialog");
  std::shared_ptr<LoginTestMsgBox> box;
  const bool shown = bed.StepUntil([&] {
    box = bed.Dialog<LoginTestMsgBox>("MsgDialog");
    return box != nullptr;
  });
  core::WebLoaderHelper::TryCount = savedTries;
  ASSERT_TRUE(shown);
  ASSERT_FALSE(bed.Front().Received().empty());
  EXPECT_TRUE(bed.Front().Received().back().signatureOk) << "the query went out signed";
  // The signature is an MD5 digest: 32 hexadecimal digits in a row.
  const auto holdsDigest = [](const std::string& text) {
    int run = 0;
    for (const char c : text) {
      run = std::isxdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
      if (run >= 32) return true;
    }
    return false;
  };
  EXPECT_NE(box->content.find("/svrlist?"), std::string::npos) << box->content;
  EXPECT_NE(box->content.find("&sign=***"), std::string::npos) << box->content;
  EXPECT_FALSE(holdsDigest(box->content)) << box->content;
  const auto errors = log.OfType(platform::LogType::Error);
  ASSERT_EQ(log.Count(core::LogLevel::Error, "[SelectServerDialog] "), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "&sign=***"), 1u);
  for (const auto& line : errors) EXPECT_FALSE(holdsDigest(line.message)) << line.message;
}

}  // namespace
}  // namespace login
