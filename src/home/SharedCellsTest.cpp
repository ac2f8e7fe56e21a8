/*
 * Checks the shared cells and small dialogs against a logged-in home: what they show for known and
 * unknown rows, what they send, and what closes them. Cells are created straight from the
 * SharedDialogs package by Make, while dialogs open by name through the bed. Data and side effects
 * that the widgets take from elsewhere come through the function slots of SharedCellServices,
 * which a test fills before it assigns a cell or opens a dialog. The last tests work on the real
 * client connection and on the bed's game server to bring the network mask up and down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SkillTable.h"
#include "config/SlgMonster.h"
#include "data/TableManager.h"
#include "data/params/DialogSounds.h"
#include "home/testing/SharedDialogsTestBed.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/NetClientNode.h"
#include "net/NetNode.h"
#include "net/messages/quest.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "player/UITextHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/SharedCells.h"
#include "widget/SharedDialogs.h"

namespace home {
namespace {

class SharedCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bed_.Home().LogInToHome(), nullptr);
    // Make creates its objects from this package, so a test cannot begin without it.
    ASSERT_NE(platform::UIPackageManager::Inst().GetHandle("SharedDialogs"), nullptr);
  }
  // Gives null both when the package cannot create the component and when the object is of another
  // class than T, so callers check the result. A good object also joins the stage root.
  template <class T>
  std::shared_ptr<T> Make(const char* component) {
    auto object = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("SharedDialogs", component));
    if (object) platform::Stage::Inst().Root().AddChild(object);
    return object;
  }
  SharedDialogsTestBed bed_;
};

TEST_F(SharedCellsTest, TheQuestCellKeepsOneClaimHandlerAndClaimsEveryClubQuestOfItsType) {
  auto& slots = widget::SharedCellServices::Get();
  slots.questState = [](std::int32_t id) { return id == 3001 ? 1 : 0; };
  // Answers only for type 7, parameter 0 and subtype 1, so the claim below also proves which
  // arguments the cell passes.
  slots.completedQuests = [](std::int32_t type, std::int32_t param, std::int32_t subType) {
    return type == 7 && param == 0 && subType == 1 ? std::vector<std::int32_t>{3001, 3003} : std::vector<std::int32_t>{};
  };
  auto cell = Make<widget::PlaycircleCampItem>("PlaycircleCampItem");
  ASSERT_NE(cell, nullptr);
  cell->Assign(3001);
  // Assigned twice on purpose: if each call added a click handler, one tap would send two
  // requests.
  cell->Assign(3001);
  EXPECT_EQ(cell->_title->Text(), "Join the club");
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  EXPECT_EQ(cell->_list->NumItems(), 2);
  EXPECT_EQ(cell->_maskList->NumItems(), 2);

  ASSERT_TRUE(login::LoginTestBed::Tap(cell->_getBtn));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("QuestRequest") == 1; }));
  // Leaves time for a second request to arrive before the requests are counted.
  bed_.StepFrames(10);
  const auto sent = bed_.Requests<pbproto::QuestRequest>("QuestRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::QuestRequestType::QuestRequestAward);
  // Quest 3003 is claimed along with the cell's own 3001, because the whole list from
  // completedQuests goes into one request.
  EXPECT_EQ(sent[0].questIDList, (std::vector<std::int32_t>{3001, 3003}));

  // A quest without a row: title and lists stay, the page follows the quest state, no claim.
  slots.questState = [](std::int32_t) { return 3; };
  cell->Assign(4242);
  EXPECT_EQ(cell->_title->Text(), "Join the club");
  EXPECT_EQ(cell->_list->NumItems(), 2);
  EXPECT_EQ(cell->_state->SelectedIndex(), 3);
  ASSERT_TRUE(login::LoginTestBed::Tap(cell->_getBtn));
  bed_.StepFrames(10);
  // The count covers the whole test, so one means that the tap on the unknown quest sent nothing.
  EXPECT_EQ(bed_.Home().Received("QuestRequest"), 1);
}

TEST_F(SharedCellsTest, TheMonsterCellShowsLevelAndKnownRanksAndThePowerPopupSplitsThePower) {
  auto monster = Make<widget::SlgMonsterItem>("SlgMonsterItem");
  ASSERT_NE(monster, nullptr);
  monster->Assign(nullptr);
  EXPECT_EQ(monster->_lv->Text(), "");
  config::SlgMonster row;
  row.Icon = "ui://SharedDialogs/BonusCell";
  row.HeroLevel = 12;
  row.Quality = 2;
  monster->Assign(&row);
  EXPECT_EQ(monster->_lv->Text(), "lv.12");
  EXPECT_EQ(monster->_icon->Url(), "ui://SharedDialogs/BonusCell");
  EXPECT_EQ(monster->_rank->SelectedIndex(), 2);
  // Page indexes end at 3, so 5 matches none and the cell keeps page 2 from the assignment before.
  row.Quality = 5;  // the controller has four pages
  monster->Assign(&row);
  EXPECT_EQ(monster->_rank->SelectedIndex(), 2);

  auto panel = Make<platform::GComponent>("PowerPanel");
  ASSERT_NE(panel, nullptr);
  auto* power = dynamic_cast<widget::Unit_OutPutList*>(panel->GetChild("outPut"));
  ASSERT_NE(power, nullptr);
  // The first number is the whole power and the second one share of it; the cell works out the
  // rest, 1000 - 300 = 700.
  power->Assign(1000, 300);
  EXPECT_EQ(power->_force->Text(), player::UITextHelper::GetFight(std::int64_t{1000}));
  EXPECT_EQ(power->_force->Text(), "1000");
  EXPECT_EQ(power->_force1->Text(), "700");
  EXPECT_EQ(power->_force2->Text(), "300");
}

TEST_F(SharedCellsTest, TheMonsterSkillDialogListsKnownSkillsAndClosesByItsButton) {
  // The names come from this table, so it must have finished loading before the skills are
  // assigned.
  auto load = data::TableManager::Instance().LoadTable<config::SkillTable>();
  ASSERT_TRUE(bed_.StepUntil([&] { return load.IsCompleted(); }));
  std::vector<std::string> sounds;
  widget::SharedCellServices::Get().playSound = [&](const std::string& res) { sounds.push_back(res); };
  // The parameter is static, so it is set just for this opening and cleared straight after it.
  config::ClientParameterTable::SoundOpenDialog = "ui_open";

  auto dialog = bed_.Open<widget::MonsterSkillDialog>("MonsterSkillDialog");
  config::ClientParameterTable::SoundOpenDialog.clear();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(sounds, std::vector<std::string>{"ui_open"});
  ASSERT_NE(dialog->_widget, nullptr);
  auto* list = dialog->_widget->skillList;
  ASSERT_NE(list, nullptr);
  dialog->Assign({});
  EXPECT_EQ(list->NumItems(), 0);
  // 1001 has a row and 77777 has none. The unknown skill still takes a place in the list, with an
  // empty name, so positions match the ids passed in.
  dialog->Assign({1001, 77777});
  ASSERT_EQ(list->NumItems(), 2);
  auto* known = dynamic_cast<widget::MonsterSkillListItem*>(list->GetItemAt(0));
  auto* unknown = dynamic_cast<widget::MonsterSkillListItem*>(list->GetItemAt(1));
  ASSERT_TRUE(known && unknown);
  EXPECT_EQ(known->_name->Text(), "Fire Arrow");
  EXPECT_EQ(unknown->_name->Text(), "");

  ASSERT_TRUE(login::LoginTestBed::Tap(dialog->_closeBtn));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<widget::MonsterSkillDialog>("MonsterSkillDialog"); }));
  EXPECT_EQ(sounds.size(), 1u);  // no close sound is set
}

TEST_F(SharedCellsTest, TheNameDialogStoresTheAccountAsTypedAndCancelOnlyCloses) {
  net::LoginNode* node = net::LoginHelper::Node();
  ASSERT_NE(node, nullptr);
  auto dialog = bed_.Open<widget::NameDialog>("NameDialog");
  ASSERT_TRUE(dialog && dialog->_input && dialog->_okBtn && dialog->_cancelBtn);
  // The spaces around the name show that the account is stored without trimming.
  dialog->_input->SetText("  bob  ");
  ASSERT_TRUE(login::LoginTestBed::Tap(dialog->_okBtn));
  EXPECT_EQ(node->account, "  bob  ");
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<widget::NameDialog>("NameDialog"); }));

  dialog = bed_.Open<widget::NameDialog>("NameDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->_input->SetText("carol");
  ASSERT_TRUE(login::LoginTestBed::Tap(dialog->_cancelBtn));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<widget::NameDialog>("NameDialog"); }));
  // The account from the first dialog is still there, so the text typed before cancelling never
  // reached the node.
  EXPECT_EQ(node->account, "  bob  ");
}

TEST_F(SharedCellsTest, TheNetworkMaskWaitsForTheMainConnectionAndClosesInItsFirstOpenFrame) {
  net::NetConnection& conn = bed_.Agent().Get<net::NetClientNode>().mainConn;
  // Closed before the mask opens, so that the mask has a connection to wait for.
  conn.Close();
  auto mask = bed_.Open<widget::NetworkMaskDialog>("NetworkMaskDialog");
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(mask->play, nullptr);
  EXPECT_TRUE(mask->play->Playing());
  // With the connection still closed, the mask must outlast these frames.
  bed_.StepFrames(20);
  EXPECT_EQ(mask->state, ui::State::Visible);

  conn.Reconnect();
  ASSERT_TRUE(bed_.StepUntil([&] { return conn.IsConnected(); }));
  // Leaving the visible state and leaving the bed are checked apart, since the dialog may still be
  // found for a while after its close began.
  bed_.StepFrames(3);  // the frame it sees the socket open, then the framework's close
  EXPECT_NE(mask->state, ui::State::Visible);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<widget::NetworkMaskDialog>("NetworkMaskDialog"); }));
}

TEST_F(SharedCellsTest, TheSpeedTipHandsItsListToItsSubWidgetAndClosesByTheMask) {
  std::vector<std::int32_t> shown;
  platform::GComponent* into = nullptr;
  widget::SharedCellServices::Get().assignSpeedTip = [&](platform::GComponent& tip,
                                                         const std::vector<pbproto::AccelerateItem>& list) {
    into = &tip;
    for (const auto& item : list) shown.push_back(item.ItemId);
  };
  auto tip = bed_.Open<widget::CommonItemSpeedTip>("CommonItemSpeedTip");
  ASSERT_TRUE(tip && tip->_fastTip);
  // A null list must not reach the service at all, which is why into is still null afterwards.
  tip->Assign(nullptr);
  EXPECT_EQ(into, nullptr);
  std::vector<pbproto::AccelerateItem> list(2);
  list[0].ItemId = 301;
  list[1].ItemId = 302;
  tip->Assign(&list);
  // Compares addresses: the service must receive the dialog's own sub-widget, not a copy or the
  // dialog itself.
  EXPECT_EQ(into, tip->_fastTip);
  EXPECT_EQ(shown, (std::vector<std::int32_t>{301, 302}));
  ASSERT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<widget::CommonItemSpeedTip>("CommonItemSpeedTip"); }));
}

// The session's silent relogin: while connecting is refused the session shows the mask by its row;
// once the server takes connections again the mask goes with the open connection.
TEST_F(SharedCellsTest, TheSessionShowsTheMaskWhileItsReloginIsRefused) {
  bed_.Agent().Get<net::NetNode>();  // made by the home scene's switch in the client
  devserver::GameServer& server = bed_.Home().Game();
  // The fault is set before the drop; otherwise the relogin could succeed at once and the mask
  // might not appear.
  server.SetConnectFault(devserver::ConnectFault::Refuse);
  server.Drop(server.Sessions().back());
  std::shared_ptr<widget::NetworkMaskDialog> mask;
  // The mask comes only after some frames, so it is looked up again on each pass and kept once
  // found.
  ASSERT_TRUE(bed_.StepUntil([&] {
    mask = bed_.Dialog<widget::NetworkMaskDialog>("NetworkMaskDialog");
    return mask && mask->state == ui::State::Visible;
  }));
  server.SetConnectFault(devserver::ConnectFault::None);
  net::NetConnection& conn = bed_.Agent().Get<net::NetClientNode>().mainConn;
  // Both conditions must hold in the same frame. The test still holds mask, so its going is judged
  // by the lookup by name.
  ASSERT_TRUE(bed_.StepUntil([&] { return conn.IsConnected() && !bed_.Dialog<widget::NetworkMaskDialog>("NetworkMaskDialog"); }));
}

}  // namespace
}  // namespace home
