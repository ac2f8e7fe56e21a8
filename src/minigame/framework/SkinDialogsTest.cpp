// The skin award dialogs against the local game server: the get button by the award value of
// the model id, the claim page by the quest states, the claim sent only when every quest is
// complete, and the award push hiding the get button in its frame.
#include <gtest/gtest.h>

#include "config/MiniGameModelAwardTable.h"
#include "minigame/framework/SkinDialogs.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "quest/model/QuestData.h"
#include "quest/ui/QuestList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace minigame {
namespace test_SkinDialogs {

using platform::testkit::Node;

class SkinDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = platform::UIPackage::GetByName("MiniGameTest");
    platform::ObjectDesc item;
    item.children = {Node("btnGet", "button")};
    pkg->AddComponentDesc("SkinItem", item);
    pkg->AddComponentDesc("QuestCell", Node("QuestCell", "component"));
    platform::ObjectDesc quest;
    platform::ObjectDesc widget = Node("widget", "component");
    widget.controllers = {{"state", {"0", "1"}}};
    platform::ObjectDesc list = Node("list", "list");
    list.url = "ui://MiniGameTest/QuestCell";
    widget.children = {Node("model", "loader"), list, Node("btnGet", "button"), Node("btnGo", "button")};
    quest.children = {widget};
    pkg->AddComponentDesc("SkinQuest", quest);
    for (auto [name, component] : {std::pair{"SkinItemDialog", "SkinItem"}, std::pair{"SkinQuestDialog", "SkinQuest"}}) {
      ui::UITemplateRow& row = bed_.Player().Rows()[name];
      row.Name = name;
      row.Package = {"MiniGameTest"};
      row.Component = component;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SkinItemDialog>("SkinItemDialog"), ui::MakeDialogType<SkinQuestDialog>("SkinQuestDialog")});
    player::LoadCsvText(config::MiniGameModelAwardTable::Instance(),
                        "ID,Model,QuestList,Award\nint32,PlayerType,list<int32>,list<int32>\nid,model,quests,award\n,,,\n"
                        "13,1,\"701,702,703\",\n14,1,\"801,802\",\n");
    bed_.Agent().Get<quest::QuestData>();
    bed_.LogIn();
  }
  void TearDown() override { config::MiniGameModelAwardTable::Instance().Unload(); }

  void Model(std::int32_t id) {
    bed_.Push("PlayerValueNotify",
              R"({"isInit": false, "infoList": [{"Type": 157, "SubType": 0, "Value": )" + std::to_string(id) + "}]}");
  }
  void Quest(std::int32_t id, int state) {
    bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": )" + std::to_string(id) + R"(, "State": )" +
                                 std::to_string(state) + R"(, "Progress": 0}]})");
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name)).Forget();
    return Shown<T>(name);
  }
  // The dialog once it is shown (opened by the test or by another dialog).
  template <class T>
  std::shared_ptr<T> Shown(const char* name) {
    std::shared_ptr<T> dialog;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      dialog = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return dialog && dialog->state == ui::State::Visible;
    }));
    return dialog;
  }
  bool Closed(const char* name) {
    return bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog(name); });
  }
  std::vector<pbproto::MiniGameSpecAwardRequest> Sent() {
    bed_.Loop().Settle();
    return bed_.Sent<pbproto::MiniGameSpecAwardRequest>("MiniGameSpecAwardRequest");
  }
  MiniGameTestBed bed_;
};

TEST_F(SkinDialogsTest, TheClaimPageFollowsTheQuestStates) {
  Model(13);
  struct Case {
    const char* name;
    std::vector<std::pair<std::int32_t, int>> quests;
    int page;
  };
  const Case cases[] = {
      {"3, 4, 3: claimable", {{701, 3}, {702, 4}, {703, 3}}, 1},
      {"one in progress", {{702, 2}}, 0},
      {"all done again", {{702, 3}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [id, state] : c.quests) Quest(id, state);
    auto dialog = Open<SkinQuestDialog>("SkinQuestDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->_state->SelectedIndex(), c.page);
    EXPECT_EQ(dialog->_infos.size(), 3u);
    ASSERT_TRUE(dialog->_list);
    EXPECT_EQ(dialog->_list->_infos.size(), 3u);
    ASSERT_TRUE(dialog->_btnGo->FireClick());
    ASSERT_TRUE(Closed("SkinQuestDialog"));
  }
  // A row whose quests have no records: page 0; a model without a row: the page stays.
  Model(14);
  auto dialog = Open<SkinQuestDialog>("SkinQuestDialog");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_TRUE(dialog->_infos.empty());
  Model(99);
  dialog->_state->SetSelectedIndex(1);
  dialog->RefreshState();
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  ASSERT_TRUE(dialog->_btnGet->FireClick());  // no row: nothing sent, the dialog stays
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(ui::UIDialogManager::Instance().GetDialog("SkinQuestDialog"));
}

TEST_F(SkinDialogsTest, TheQuestPageMovesInThePushFrame) {
  Model(13);
  Quest(701, 3);
  Quest(702, 3);
  Quest(703, 2);
  auto dialog = Open<SkinQuestDialog>("SkinQuestDialog");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  Quest(703, 3);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
}

TEST_F(SkinDialogsTest, TheClaimGoesOutAtEveryTapAndThePushHidesTheGetButton) {
  Model(13);
  Quest(701, 3);
  Quest(702, 2);
  Quest(703, 3);
  auto item = Open<SkinItemDialog>("SkinItemDialog");
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->_btnGet->Visible());
  ASSERT_TRUE(item->_btnGet->FireClick());
  auto quests = Shown<SkinQuestDialog>("SkinQuestDialog");
  ASSERT_TRUE(quests);
  // One quest still running: the page is not claimable, yet the tap sends the claim and closes;
  // refusing it is the server's.
  EXPECT_EQ(quests->_state->SelectedIndex(), 0);
  ASSERT_TRUE(quests->_btnGet->FireClick());
  ASSERT_TRUE(Closed("SkinQuestDialog"));
  ASSERT_EQ(Sent().size(), 1u);

  Quest(702, 4);
  quests = Open<SkinQuestDialog>("SkinQuestDialog");
  ASSERT_TRUE(quests);
  ASSERT_TRUE(quests->_btnGet->FireClick());
  ASSERT_TRUE(Closed("SkinQuestDialog"));
  // The claim changes nothing by itself: a second open shows the same state.
  quests = Open<SkinQuestDialog>("SkinQuestDialog");
  ASSERT_TRUE(quests);
  EXPECT_EQ(quests->_state->SelectedIndex(), 1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ID, 13);
  EXPECT_EQ(sent[1].ID, 13);
  // The server's award value for model 13 hides the get button in the push's frame.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !item->_btnGet->Visible(); }));
}

TEST_F(SkinDialogsTest, AnAwardTakenBeforeHidesTheGetButtonOnOpen) {
  Model(13);
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 158, "SubType": 13, "Value": 1}]})");
  auto item = Open<SkinItemDialog>("SkinItemDialog");
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->_btnGet->Visible());
  Model(14);  // another model's award not taken
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(item->_btnGet->Visible());
}

}  // namespace test_SkinDialogs
}  // namespace minigame
