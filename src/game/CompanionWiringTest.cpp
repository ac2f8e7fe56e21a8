/*
 * Tests the companion wiring at two depths. The fixture tests boot the real start-up, change a
 * node with a hand-built message and read what the home slots answer. The hub tests run Install on
 * a CompanionTestBed, open a screen by its row name, click its buttons and look at the request
 * that reached the local server. The latter depend on an order: Install, then RegisterAllDialog,
 * then the login and the pushed state, and only then the opening. Registries, tables and
 * parameters are shared by the tests of one process, which is why several of them put values back
 * at the end.
 */
#include "game/CompanionWiring.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "activity/ActivityTemplateData.h"
#include "activity/trade/TradeWidgets.h"
#include "activity/trade/UnitDicePlay.h"
#include "activity/travel/BoardWidgets.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelDialog.h"
#include "activity/travel/TravelEventDialogs.h"
#include "companion/beauty/BeautyCultivateDialog.h"
#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyMainDialog.h"
#include "companion/beauty/BeautySkillDialog.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/MarriageDialogs.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentDialog.h"
#include "companion/student/StudentListDialog.h"
#include "companion/testing/CompanionTestBed.h"
#include "companion/trade/TradeData.h"
#include "companion/travel/TravelHelper.h"
#include "config/ItemTable.h"
#include "config/ParameterRows.h"
#include "config/TravelTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/CompanionBeauty.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "item/UnitRewardItem.h"
#include "net/messages/beauty.pb.h"
#include "net/messages/student.pb.h"
#include "net/messages/travel.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/mail/MailScreens.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace game {
namespace {

// The real start-up, up to the end of the boot scene, with the default agent.
class CompanionWiringTest : public ::testing::Test {
 protected:
  // Steps the boot until its closing log line, by which time the wiring is in place and the
  // default agent exists. A failed ASSERT in SetUp keeps the test body from running, so the tests
  // use the agent without checking it again.
  void SetUp() override {
    bed_.EnterBootScene();
    ASSERT_TRUE(bed_.StepUntil([&] { return log_.Contains(platform::LogType::Log, "Boot End!"); }));
    agent = core::GameAgent::Default();
    ASSERT_NE(agent, nullptr);
  }

  // Declared ahead of the bed, so it is built first and destroyed last and also catches what the
  // bed logs while it is set up and taken down.
  core::LogCapture log_;
  BootTestBed bed_;
  // Borrowed from the running client, not owned by the fixture.
  core::GameAgent* agent = nullptr;
};

// Through the real start-up: the companion entry's change mark and red dot read the default
// agent's companion node.
TEST_F(CompanionWiringTest, TheCompanionEntryReadsTheCompanionNode) {
  const auto& companions = home::HomeServices::Get().companions;
  ASSERT_TRUE(companions.beautyRedDot);
  ASSERT_TRUE(companions.beautyChanged);

  auto& data = agent->Get<companion::BeautyData>();
  // The boot may have left marks of its own. Clearing them first means that the mark seen later
  // can only come from the push.
  data.ClearDirty();
  EXPECT_FALSE(companions.beautyChanged());
  EXPECT_FALSE(companions.beautyRedDot());
  pbproto::BeautyNotify push;
  push.isInit = true;
  pbproto::BeautyInfo info;
  info.ID = 12;
  // The red dot hangs on this field of the record; the change mark would come up from the push
  // alone.
  info.RedPoint = true;
  push.infoList.push_back(info);
  // Calls the node's handler directly, so the test covers the way from node to slot and leaves out
  // the message transport.
  data.OnBeautyNotify(push);
  EXPECT_TRUE(companions.beautyChanged());
  EXPECT_TRUE(companions.beautyRedDot());  // a record with the server's red point
  // The slot holds no state of its own: as soon as the node's marks are cleared, it answers false
  // again.
  data.ClearDirty();
  EXPECT_FALSE(companions.beautyChanged());

  // The travel board's season is the activity season.
  const std::int32_t savedSeason = activity::ActivityTemplateData::ActivitySeasonId;
  // The slot was filled during the boot, long before this line, so getting 31 back shows that it
  // reads the static at the time of the call.
  activity::ActivityTemplateData::ActivitySeasonId = 31;
  EXPECT_EQ(companion::TravelHelper::SeasonID(), 31);
  // The check above is an EXPECT, which does not end the test when it fails, so the saved season
  // is put back either way.
  activity::ActivityTemplateData::ActivitySeasonId = savedSeason;
}

// Through the real start-up: the student and marriage entries read the student node.
TEST_F(CompanionWiringTest, TheStudentEntriesReadTheStudentNode) {
  const auto& companions = home::HomeServices::Get().companions;
  ASSERT_TRUE(companions.studentRedDot);
  ASSERT_TRUE(companions.marryRedDot);
  ASSERT_TRUE(companions.studentChanged);
  auto& data = agent->Get<companion::StudentData>();
  // Same baseline as for the companions: with no marks and no asks the three slots have to be
  // false.
  data.ClearDirty();
  EXPECT_FALSE(companions.studentChanged());
  EXPECT_FALSE(companions.marryRedDot());
  EXPECT_FALSE(companions.studentRedDot());
  pbproto::StudentMarryAskNotify asks;
  asks.AskType = pbproto::StudentMarryAskType::StudentMarryAskPlayer;
  asks.IsInit = true;
  pbproto::StudentMarryAskInfo ask;
  ask.Uid = "a1";
  asks.InfoList.push_back(ask);
  // One ask is enough for both answers that follow. It marks the node as changed and lights the
  // marriage dot.
  data.StudentMarryListEvent(asks);
  EXPECT_TRUE(companions.studentChanged());
  EXPECT_TRUE(companions.marryRedDot());
  // Empties the node, so the pending ask does not stay behind in the agent's data.
  data.OnReset();
}

// Through the real start-up: the trade entry's slots read the trade node.
TEST_F(CompanionWiringTest, TheTradeEntryReadsTheTradeNode) {
  const auto& trade = home::HomeServices::Get().trade;
  ASSERT_TRUE(trade.taskRedDot);
  ASSERT_TRUE(trade.payAwardCount);
  ASSERT_TRUE(trade.changed);
  auto& data = agent->Get<companion::TradeData>();
  data.ClearDirty();
  // No ship info has come yet, and the slot says so with nullopt instead of a misleading 0.
  EXPECT_EQ(trade.payAwardCount(), std::nullopt);
  EXPECT_FALSE(trade.changed());
  EXPECT_FALSE(trade.taskRedDot());  // no trade season quests
  pbproto::DiamondShipNotify push;
  pbproto::DiamondShipInfo info;
  info.PayAwardCount = 2;
  push.info = info;
  data.OnDiamondShipNotify(push);
  EXPECT_TRUE(trade.changed());
  // The pushed count comes through unchanged, now wrapped in an optional that has a value.
  EXPECT_EQ(trade.payAwardCount(), std::optional<std::int32_t>(2));
}

// Through the real start-up: the companion hub is registered by its row name and its cells and
// pop-ups for their package items.
TEST_F(CompanionWiringTest, TheCompanionHubAndItsCellsAreRegistered) {
  // These names are the keys the screens are opened by. Has shows only that a type is registered
  // under the name, not that the dialog can be opened; the hub tests below do that for some of
  // them. The name is streamed so that a failure in the loop tells which one is missing.
  for (const char* name :
       {"BeautyMainDialog", "TravelChatDialog", "TravelDiceAniDialog", "TravelHouseDialog", "TravelSelectDialog",
        "TravelGirlsDialog", "TravelGirlsSelectDialog", "TravelIntimacyDialog", "TravelBeautyGridInfoDialog", "TravelDialog",
        "TradeSellDialog", "TradeSettlementDialog", "TradeRoadDialog", "TradeMainDialog", "TradeQuestDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {companion::BeautyWidgetUrls::ShowItem, companion::BeautyWidgetUrls::TravelPlayItem,
                          companion::BeautyWidgetUrls::AllSkillTip, companion::BeautyWidgetUrls::TalkEffect,
                          activity::UnitDicePlay::kUrl, activity::TravelBuffTip::kUrl, activity::TravelGirlsDialog::kItemUrl,
                          activity::UnitTradeSetting::kUrl, activity::UnitTradeProgress::kUrl}) {
    // The lookup gives the function that builds the cell, which is empty for a URL nobody
    // registered.
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  // Goes one step further for this cell: it calls the builder and checks the class of the result,
  // since a builder of the wrong class would still pass the loop above.
  EXPECT_NE(dynamic_cast<companion::UnitBeautyShowItem*>(
                platform::UIObjectFactory::GetPackageItemExtension(companion::BeautyWidgetUrls::ShowItem)().get()),
            nullptr);
}

// Through the real start-up: the reward cell that the mail and report screens' reward rows fill is
// registered, and filling one shows the item and the received look.
TEST_F(CompanionWiringTest, TheMailAndReportRewardCellsAreTheRewardCell) {
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(item::UnitRewardItem::kUrl));
  // Built directly and not from a package, so there is no layout to bind its controller from; the
  // test has to supply one.
  auto cell = std::make_shared<item::UnitRewardItem>();
  // The order of the names sets the page numbers: "open" is 0 and "received" is 1.
  auto state = std::make_unique<platform::Controller>(cell.get(), "state", std::vector<std::string>{"open", "received"});
  cell->_state = state.get();
  // The last argument picks the page: true selects 1, and false in the second call goes back to 0.
  // Both ways matter, because a list may fill the same cell again with another reward.
  item::UnitRewardItem::Fill(cell.get(), 1, 5, true);
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  item::UnitRewardItem::Fill(cell.get(), 1, 5, false);
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);
  platform::GComponent other;
  // A component of another class must be passed over. There is nothing to compare afterwards; the
  // test only has to get through the call.
  item::UnitRewardItem::Fill(&other, 1, 5, true);  // another cell stays as built
}

// The hub as the start-up registers it, opened by its row name, sends a talk to the local server.
TEST(CompanionHubWiringTest, TheRegisteredHubTalksToTheLocalServer) {
  companion::CompanionTestBed bed;
  // Supplies the hub's layouts and rows, without which the opening by row name further down has
  // nothing to build.
  bed.AddBeautyScreens();
  CompanionWiring::Install();
  // Hands over the types that are in the registry at this moment, so Install has to come before
  // it.
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.LogIn("t-ann");
  // One companion in the table gives one cell in the hub's list, which is what the child count
  // below relies on.
  companion::CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n");
  ui::UIConfig config = ui::UIHelper::GetConfig("BeautyMainDialog");
  auto task = ui::UIDialogManager::Instance().Open(std::move(config), {});
  // Opening runs over several turns of the loop, so the result may only be read once the task has
  // completed.
  ASSERT_TRUE(bed.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto hub = std::dynamic_pointer_cast<companion::BeautyMainDialog>(task.Result());
  ASSERT_NE(hub, nullptr);
  // Lets the work that the opening has queued finish, so that the list is filled before it is
  // counted.
  bed.Settle();
  ASSERT_EQ(hub->_showList->NumChildren(), 1);
  EXPECT_NE(dynamic_cast<companion::UnitBeautyShowItem*>(hub->_showList->GetChildAt(0)), nullptr);
  EXPECT_TRUE(hub->_btnTalk->Content()->FireClick());  // no learning slots: every slot counts as taken
  bed.Settle();
  // The click alone sends nothing: it brings up a notice first. The recording dialog keeps the
  // notice's confirm callback, and calling it stands for the player's OK.
  companion::RecordingNoticeDialog::LastOk()();
  ASSERT_TRUE(bed.WaitSent("BeautyRequest", 1));
  EXPECT_EQ(bed.Sent<pbproto::BeautyRequest>("BeautyRequest")[0].reqType, pbproto::BeautyRequestType::BeautyReqConspire);
  ui::UIHelper::CloseDialog("BeautyMainDialog", true);
  // The notice has to be closed along with the hub, because the dialog manager is shared and would
  // carry it into the next test.
  ui::UIHelper::CloseDialog("NoticeDialog", true);
  bed.Settle();
}

// The travel button's board as the start-up registers it, opened by its row name: its grids are
// the registered grid class, and its dice button sends a walk to the local server.
TEST(CompanionHubWiringTest, TheRegisteredTravelBoardSendsAWalkToTheLocalServer) {
  companion::CompanionTestBed bed;
  CompanionWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Travel.json");
  // The row is written by hand in place of a loaded template table. GetConfig finds it by name and
  // takes the package and the component to build from it.
  ui::UITemplateRow& row = bed.Items().Player().Rows()["TravelDialog"];
  row.Name = "TravelDialog";
  row.Package = {"Travel"};
  row.Component = "TravelDialog";
  // The first four lines are the table's header and the last two its data, the grids 1 and 2. The
  // board makes one grid for each, hence the size of 2 checked below.
  player::LoadCsvText(config::TravelTable::Instance(), "ID,Type\nint32,TravelType\na,b\n,\n1,0\n2,0\n");
  bed.LogIn("t-ann");
  bed.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 8714, "Amount": 2}]})");
  bed.Settle();
  ui::UIConfig config = ui::UIHelper::GetConfig("TravelDialog");
  auto task = ui::UIDialogManager::Instance().Open(std::move(config), {});
  ASSERT_TRUE(bed.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto board = std::dynamic_pointer_cast<activity::TravelDialog>(task.Result());
  ASSERT_NE(board, nullptr);
  bed.Settle();
  ASSERT_EQ(board->_grids.size(), 2u);
  EXPECT_NE(board->_grids[0], nullptr);
  // Unlike the hub's talk, the dice button asks for no confirmation, so the request follows from
  // the click itself.
  EXPECT_TRUE(board->_btnDice->Content()->FireClick());
  ASSERT_TRUE(bed.WaitSent("TravelRequest", 1));
  EXPECT_EQ(bed.Sent<pbproto::TravelRequest>("TravelRequest")[0].reqType, pbproto::TravelRequestType::TravelReqWalk);
  ui::UIHelper::CloseDialog("TravelDialog", true);
  bed.Settle();
  // The table is a shared instance, so its two rows would otherwise be found by later tests.
  config::TravelTable::Instance().Unload();
}

// The hub's cell opens the cultivation screen the start-up registers; its gift goes to the local
// server and its skill button opens the registered skill screen.
TEST(CompanionHubWiringTest, TheHubsCellOpensTheRegisteredCultivationWhichSendsAGiftAndOpensTheSkills) {
  companion::CompanionTestBed bed;
  bed.AddBeautyScreens();
  CompanionWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  // The hub's cell and the skill button open these two by name and not through this test, so their
  // rows must be there before the first click.
  for (const char* name : {"BeautyCultivateDialog", "BeautySkillDialog"}) {
    ui::UITemplateRow& row = bed.Items().Player().Rows()[name];
    row.Name = name;
    row.Package = {"Beauty"};
    row.Component = name;
  }
  // A copy, not a reference: the static list is overwritten on the next line and gets this value
  // back at the end.
  const std::vector<std::int32_t> gifts = config::ClientParameterTable::BeautyUpgradeItemList;
  // With a single gift in the list, the screen can preselect only 3001. The same id then has to
  // appear in the item table and in the pushed amount, or the gift would be unknown or not owned.
  config::ClientParameterTable::BeautyUpgradeItemList = {3001};
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,@Name,Type,Quality,Value1\nint32,string,ItemType,int32,int32\nid,name,type,quality,v\n,,,,\n"
                      "3001,Rose,100,2,1\n");
  bed.LogIn("t-ann");
  companion::CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n");
  bed.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 3001, "Amount": 2}]})");
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("BeautyMainDialog"), {});
  ASSERT_TRUE(bed.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto hub = std::dynamic_pointer_cast<companion::BeautyMainDialog>(task.Result());
  ASSERT_NE(hub, nullptr);
  bed.Settle();
  ASSERT_EQ(hub->_showList->NumChildren(), 1);
  // The click returns no task to wait on, unlike a call of Open. The test therefore settles the
  // loop and fetches the screen from the manager by name.
  EXPECT_TRUE(hub->_showList->GetChildAt(0)->FireClick());
  bed.Settle();
  auto screen = std::dynamic_pointer_cast<companion::BeautyCultivateDialog>(
      ui::UIDialogManager::Instance().GetDialog("BeautyCultivateDialog"));
  ASSERT_NE(screen, nullptr);
  // Shows that the cell passed on its own companion: id 1 is the one row that was loaded.
  EXPECT_EQ(screen->curBeautyId, 1);
  EXPECT_EQ(screen->curChooseItemId, 3001);
  EXPECT_TRUE(screen->_btnSend->FireClick());
  ASSERT_TRUE(bed.WaitSent("BeautyRequest", 1));
  const auto sent = bed.Sent<pbproto::BeautyRequest>("BeautyRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::BeautyRequestType::BeautyReqGift);
  // The item sent is the one the screen had chosen by itself, as the test clicks no gift.
  EXPECT_EQ(sent[0].giftItemID(), 3001);
  // Its skill button opens the registered skill screen on the same companion.
  EXPECT_TRUE(screen->_btnSkill->Content()->FireClick());
  bed.Settle();
  auto skills =
      std::dynamic_pointer_cast<companion::BeautySkillDialog>(ui::UIDialogManager::Instance().GetDialog("BeautySkillDialog"));
  ASSERT_NE(skills, nullptr);
  // The companion is carried on a second time, from the cultivation screen to the skill screen.
  EXPECT_EQ(skills->beautyId, 1);
  // Closed from the top down, the reverse of the order in which they were opened.
  ui::UIHelper::CloseDialog("BeautySkillDialog", true);
  ui::UIHelper::CloseDialog("BeautyCultivateDialog", true);
  ui::UIHelper::CloseDialog("BeautyMainDialog", true);
  bed.Settle();
  config::ClientParameterTable::BeautyUpgradeItemList = gifts;
}

// The learning screen as the start-up registers it, opened by its row name with a learning uid,
// sends the learn request to the local server.
TEST(CompanionHubWiringTest, TheRegisteredLearningScreenSendsALearnRequest) {
  companion::CompanionTestBed bed;
  bed.AddStudentCards();
  CompanionWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.LogIn("t-ann");
  // Slot 1 is unlocked but empty, and slot 2 holds the learning "L2". The gap in front makes the
  // test tell a list index from a slot number.
  bed.Push("StudentLearningSlotNotify", R"({"IsInit": true, "InfoList": [{"Slot": 1, "Uid": "", "Unlock": true,
      "Energy": 0, "UpdateTime": 0}, {"Slot": 2, "Uid": "L2", "Unlock": true, "Energy": 5, "UpdateTime": 0}]})");
  // Joined to the second slot by its Uid; the slot push carries only that Uid and the energy,
  // while the student is in this record.
  bed.Push("StudentLearningNotify", R"({"IsInit": false, "InfoList": [{"Uid": "L2", "StudentIds": [{"StudentID": 1,
      "JobId": 1, "Sex": 1}], "Progress": 10, "Quality": 1, "MasterId": 1}]})");
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("StudentDialog"), std::string("L2"));
  ASSERT_TRUE(bed.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto screen = std::dynamic_pointer_cast<companion::StudentDialog>(task.Result());
  ASSERT_NE(screen, nullptr);
  bed.Settle();
  // "L2" sits second in the slot list, so the index is 1, counted from 0. The request below must
  // carry the slot's own number 2 and not this index.
  EXPECT_EQ(screen->CurIndex, 1);
  EXPECT_TRUE(screen->_okBtn->FireClick());
  ASSERT_TRUE(bed.WaitSent("StudentLearningRequest", 1));
  const auto sent = bed.Sent<pbproto::StudentLearningRequest>("StudentLearningRequest");
  EXPECT_EQ(sent[0].Slot, 2);
  EXPECT_EQ(sent[0].Uid, "L2");
  ui::UIHelper::CloseDialog("StudentDialog", true);
  bed.Settle();
}

// Through the real start-up: the student list's row opens the registered matching screen by its
// row name, and accepting a region request there reaches the local server.
TEST(CompanionHubWiringTest, TheRegisteredMatchingScreenAcceptsARequest) {
  companion::CompanionTestBed bed;
  bed.AddStudentCards();
  CompanionWiring::Install();
  // One loop for two jobs: it checks that Install registered each marriage screen and writes the
  // row it is opened by.
  for (const char* name :
       {"ConnectedDialog", "RuleDialog", "AskMarrigeDialog", "ChooseMarrigeDialog", "ConnectedSuccessDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    ui::UITemplateRow& row = bed.Items().Player().Rows()[name];
    row.Name = name;
    row.Package = {"Student"};
    row.Component = name;
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.LogIn("t-ann");
  // The one graduated student of the player. Its Uid "mine" is followed through the list row and
  // the matching screen into the request.
  bed.Push("StudentNotify", R"({"IsInit": true, "InfoList": [{"Uid": "mine", "StudentID": 1, "Season": 1,
      "GraduateTime": 100, "Score": 5000, "Job": 1, "MasterId": 1, "Sex": 1, "Quality": 1}]})");
  // Three different ids take part here: "a1" for the ask, "theirs" for the other student and
  // "mine" for the player's own. Being distinct, they show at the end which one landed in which
  // field.
  bed.Push("StudentMarryAskNotify", R"({"IsInit": true, "AskType": 2, "Uid": "", "InfoList": [{"Uid": "a1",
      "BackTime": 0, "Pid": "p1", "RegionID": 3, "RegionName": "r", "PlayerName": "Bo", "Decoration": "",
      "OtherStudent": {"Uid": "theirs", "StudentID": 2, "Season": 1, "GraduateTime": 100, "Score": 700, "Job": 1,
      "MasterId": 1, "Sex": 2, "Quality": 1}}]})");
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("StudentListDialog"), {});
  ASSERT_TRUE(bed.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto list = std::dynamic_pointer_cast<companion::StudentListDialog>(task.Result());
  ASSERT_NE(list, nullptr);
  bed.Settle();
  // With a single student in the list, child 0 is the row for "mine". The cast also shows that the
  // registered row class was built.
  auto* row = dynamic_cast<companion::SingleItem*>(list->_single->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->_enter->FireClick());
  bed.Settle();
  auto matching =
      std::dynamic_pointer_cast<companion::ConnectedDialog>(ui::UIDialogManager::Instance().GetDialog("ConnectedDialog"));
  ASSERT_NE(matching, nullptr);
  // The row handed its student to the matching screen, which needs it for the MyUid of the
  // request.
  EXPECT_EQ(matching->_info.Uid, "mine");
  // One pushed ask gives one row. This is an ASSERT because the child at 0 is read right after it.
  ASSERT_EQ(matching->_ShowData.size(), 1u);
  auto* ask = dynamic_cast<companion::AskMarriedItem*>(matching->_List->GetChildAt(0));
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(ask->_marry->FireClick());
  ASSERT_TRUE(bed.WaitSent("StudentMarryRequest", 1));
  const auto sent = bed.Sent<pbproto::StudentMarryRequest>("StudentMarryRequest");
  // Accepting names the two students, "theirs" as Uid and "mine" as MyUid; the ask's own "a1" is
  // in neither field.
  EXPECT_EQ(sent[0].Uid, "theirs");
  EXPECT_EQ(sent[0].MyUid, "mine");
  ui::UIHelper::CloseDialog("StudentListDialog", true);
  bed.Settle();
}

}  // namespace
}  // namespace game
