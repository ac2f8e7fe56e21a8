/*
 * Drives the record dialog against scripted server answers and checks both what the rows show and
 * which requests were sent. The fixture registers the classes, loads the UI packages and logs in;
 * each test then opens the dialog, calls Assign and steps the loop until _listData has a value
 * before it looks at rows. Requests are read back from the test bed, so a test can tell one read
 * request from two or none.
 */
#include "quest/dialogs/CombatRecordDialog.h"

#include <gtest/gtest.h>

#include "config/SystemTipTable.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/messages/combat.pb.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/ReplayModule.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace quest {
namespace combat_record_test {

// The dialog over the records script: Mining records at 100 (Ann attacked and won, new), 300
// (Ann defended and lost, new) and 200 (Ann defended, read); no Arena records; one ChampRound record.
class CombatRecordDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    replay::RegisterReplayModule(bed_.Module());
    // The last row makes the server name format "S{0}", so region 5 is expected as "S5" in the
    // rows.
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nServerNameFormat,S{0}\n");
    // Registered before any dialog opens, so that cells are created as CombatRecordItemView and
    // Row's cast finds them.
    CombatRecordItemView::Register("ui://CombatRecord/Unit_Record");
    social::UnitHead::Register();
    bed_.UseDialogs({ui::MakeDialogType<CombatRecordDialog>("CombatRecordDialog"),
                     ui::MakeDialogType<social::PlayerInfoDialog>("PlayerInfoDialog")});
    ui::UITemplateRow& row = bed_.Row("CombatRecordDialog");
    row.Package = {"CombatRecord"};
    row.Component = "CombatRecordDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/CombatRecord.json"));
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  // The table is a shared instance, so the text loaded in SetUp would otherwise remain for later
  // tests.
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  std::shared_ptr<CombatRecordDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<CombatRecordDialog>("CombatRecordDialog");
    // Opening is asynchronous, so the loop has to be stepped until the task completes. EXPECT is
    // used because a fatal ASSERT can't stand in a function that returns a value; that is why the
    // tests assert the returned dialog again.
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.Result();
    EXPECT_TRUE(dialog && dialog->_list && dialog->_state);
    return dialog;
  }
  CombatRecordItemView* Row(CombatRecordDialog& d, int i) { return dynamic_cast<CombatRecordItemView*>(d._list->GetItemAt(i)); }
  // Lists the read requests sent so far in this test; it doesn't wait for one.
  std::vector<pbproto::CombatRecordReadRequest> Reads() {
    return bed_.Sent<pbproto::CombatRecordReadRequest>("CombatRecordReadRequest");
  }

  // A member of the fixture, so each test starts with its own bed and no requests from another
  // test.
  home::HomeStateTestBed bed_{{"testdata/server/combat-records.json"}};
};

// Walks the whole path once: request with an explicit length, sorted rows, both render callbacks,
// then the read request on closing.
TEST_F(CombatRecordDialogTest, RecordsShowNewestFirstWithTheirSidesAndMarksAndCloseWithOneReadRequest) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  int values = 0;
  std::vector<std::string> countdowns;
  dialog->Assign(
      pbproto::CombatType::Mining, nullptr, [&](const pbproto::CombatRecordInfo&, CombatRecordItemView&) { ++values; }, 5,
      [&](const pbproto::CombatRecordInfo& record, widget::TimeFieldCountDown* time, platform::Controller* protect) {
        // Counts a row only if both its countdown and its protect controller were bound, so the
        // expected size of 3 also checks the binding.
        if (time && protect) countdowns.push_back(record.CombatUid);
      });
  EXPECT_EQ(dialog->_txtLength->Text(), "Last 5");
  // Waits for the optional and not for rows, which works for an empty answer too.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  const auto asked = bed_.Sent<pbproto::CombatRecordRequest>("CombatRecordRequest");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Len(), 5);
  ASSERT_EQ(dialog->_list->NumItems(), 3);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  std::vector<std::string> order;
  for (const auto& record : *dialog->_listData) order.push_back(record.CombatUid);
  EXPECT_EQ(order, (std::vector<std::string>{"m300", "m200", "m100"}));
  EXPECT_EQ(values, 3);
  EXPECT_EQ(countdowns.size(), 3u);

  struct Expect {
    const char* name;
    const char* server;
    // These are controller pages, not flags: won is 0 for a win and 1 for a loss, camp is 0 for
    // the attacker and 1 for the defender, mark is 1 when the dot shows.
    int won, camp, mark;
  };
  const Expect rows[] = {{"Cid", "S5", 1, 1, 1},                          // a new defence: marked
                         {"Dee", "S6", 0, 1, 0},                          // a read defence
                         {"&#91;b&#93;Bob&#91;/b&#93;", "S4", 0, 0, 0}};  // a won attack, new: no mark
  for (int i = 0; i < 3; ++i) {
    CombatRecordItemView* row = Row(*dialog, i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(row->_serviceName->Text(), rows[i].server) << i;
    EXPECT_EQ(row->_state->SelectedIndex(), rows[i].won) << i;
    EXPECT_EQ(row->_ctrlCamp->SelectedIndex(), rows[i].camp) << i;
    EXPECT_EQ(row->_redDot->SelectedIndex(), rows[i].mark) << i;
    EXPECT_EQ(row->_style->SelectedIndex(), row->_style->PageIndex("Mining")) << i;
  }
  EXPECT_NE(Row(*dialog, 2)->_name->Text(), "[b]Bob[/b]");  // the opponent's name is escaped

  dialog->Close();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Reads().empty(); }));
  // Extra frames give a second request the chance to appear; without them the count of one would
  // prove little.
  bed_.Loop().StepFrames(3);
  const auto reads = Reads();
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].CombatType, pbproto::CombatType::Mining);
  // m200 was already read and is left out. m100 is included although its row has no dot, because
  // reading goes by IsNew alone. The order is that of the sorted list.
  EXPECT_EQ(reads[0].CombatUidList, (std::vector<std::string>{"m300", "m100"}));
}

// An empty answer must still set _listData, select page 1 and leave nothing to report on closing.
TEST_F(CombatRecordDialogTest, NoRecordsShowTheEmptyPageAndCloseWithoutAReadRequest) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->Assign(pbproto::CombatType::Arena, nullptr, nullptr, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  const auto asked = bed_.Sent<pbproto::CombatRecordRequest>("CombatRecordRequest");
  ASSERT_EQ(asked.size(), 1u);
  // The overload without a length asks for the configured number of records, expected to be 20.
  EXPECT_EQ(asked[0].Len(), 20);
  EXPECT_EQ(dialog->_list->NumItems(), 0);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  dialog->Close();
  // Nothing can be waited for when no request is expected, so a fixed number of frames passes
  // before the check.
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(Reads().empty());
}

// The dialog stays open here, so the one read request comes from the tap and not from closing.
TEST_F(CombatRecordDialogTest, AReplayIsHandedBackWithTheTappedRecordAndMarksItRead) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  std::string replayed, frameUid;
  dialog->Assign(
      pbproto::CombatType::Mining,
      [&](const pbproto::CombatFrameInfo& frame, const pbproto::CombatRecordInfo& record) {
        frameUid = frame.CombatUid;
        replayed = record.CombatUid;
      },
      nullptr, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  // Row 0 is the newest record, m300, after sorting.
  Row(*dialog, 0)->_btnReplay->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !replayed.empty(); }));
  EXPECT_EQ(replayed, "m300");
  EXPECT_EQ(frameUid, "m300");
  const auto reads = Reads();
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].CombatUidList, std::vector<std::string>{"m300"});
}

// A row drawn again for a record without an opponent shows an empty head, not the last one.
TEST_F(CombatRecordDialogTest, ARecordWithoutAnOpponentShowsAnEmptyHead) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->Assign(pbproto::CombatType::Mining, nullptr, nullptr, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  CombatRecordItemView* row = Row(*dialog, 2);  // m100: Ann attacked Bob
  ASSERT_TRUE(row && row->_head && row->_head->_icon);
  // Plants a visible leftover, so the empty url below can only come from the new Assign.
  row->_head->SetHeadIcon("ui://IconHead/stale");
  pbproto::CombatRecordInfo alone = (*dialog->_listData)[2];
  // Ann attacked in m100, so the defender is her opponent; clearing that side leaves the record
  // with none.
  alone.DefensePlayerInfo = pbproto::Ref<pbproto::CombatRecordPlayerInfo>();
  // Assigned to the same row directly, which imitates the list reusing a cell.
  row->Assign(alone, nullptr, pbproto::CombatType::Mining);
  EXPECT_EQ(row->_head->_icon->Url(), "");
  EXPECT_EQ(row->_name->Text(), "");
}

// The type given to the dialog's Assign is handed on to the row, where it selects the Champ module
// for the profile request. The uid and region expected are those of the opponent, Bob.
TEST_F(CombatRecordDialogTest, AChampionshipRoundHeadOpensTheProfileInTheChampionshipModule) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->Assign(pbproto::CombatType::ChampRound, nullptr, nullptr, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  CombatRecordItemView* row = Row(*dialog, 0);
  ASSERT_TRUE(row && row->_head);
  EXPECT_EQ(row->_state->SelectedIndex(), 1);  // Bob won
  ASSERT_TRUE(row->_head->FireClick());
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest").empty(); }));
  const auto asked = bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest");
  EXPECT_EQ(asked[0].PlayerUid, "2002");
  EXPECT_EQ(asked[0].PlayerRegionId, 4);
  EXPECT_EQ(asked[0].ModuleType(), pbproto::SystemModuleType::SystemModuleChamp);
}

// The test's own shared pointer keeps the dialog alive after closing, so the weak pointer still
// locks and it is the state check in OnGetCombatRecord that has to drop the answer.
TEST_F(CombatRecordDialogTest, AnAnswerAfterTheDialogClosedIsIgnored) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->Assign(pbproto::CombatType::Mining, nullptr, nullptr, nullptr);
  ui::UIHelper::CloseDialog("CombatRecordDialog", true);
  // Steps the dialog manager by hand, so that the dialog is in the Close state before the loop
  // runs and an answer can arrive.
  ui::UIDialogManager::Instance().Update();
  EXPECT_EQ(dialog->state, ui::State::Close);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::CombatRecordRequest>("CombatRecordRequest").empty(); }));
  // Leaves time for the answer after the request was seen, so that an unset _listData means it was
  // ignored and not merely late.
  bed_.Loop().StepFrames(10);
  EXPECT_FALSE(dialog->_listData.has_value());
}

}  // namespace combat_record_test
}  // namespace quest
