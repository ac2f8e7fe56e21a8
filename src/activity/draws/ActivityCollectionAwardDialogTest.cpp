// The totem album driven as a player would, against the local game server: the suits' progress and
// the rewards' bars for claimable, short and never-claimed suits, the handbook's odds, one claim of
// every claimable suit refreshed in the frame of its push, and the suit tip.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/draws/ActivityCollectionAwardDialog.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/DrawScreens.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/draws/testing/TotemTestBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTotemCollectionTable.h"
#include "config/ActivityTotemDrawTable.h"
#include "config/ActivityTotemTable.h"
#include "net/messages/totem.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace activity_collection_award_dialog_test {

// Each test delivers held totems and claimed counts as server pushes, opens the album through the
// bed and then reads the dialog's own fields, so the checks are on what the widgets ended up
// showing.
class ActivityCollectionAwardDialogTest : public ::testing::Test {
 protected:
  ActivityCollectionAwardDialogTest() : totems_({}, {}), bed_(totems_.Bed()) {}
  void SetUp() override {
    // Data begins on the fifth row, after the names, the types and two more header rows. Expected
    // texts such as "Set 2" and "Claim 2 of Sun" come from these two templates.
    ASSERT_TRUE(
        totems_.Start("sName,sValue\nstring,string\na,b\n,\nCollection,Set {0}\nCollectionRewardDesc,Claim {0} of {1}\n"));
  }
  // Both arguments are the inside of a JSON array, so rows are joined by commas and an empty
  // string gives an empty list. A failed assertion here leaves only this helper; the calling test
  // runs on.
  void Owned(const std::string& totems, const std::string& claimed) {
    ASSERT_TRUE(bed_.Deliver("TotemNotify", R"({"isInit": true, "infoList": [)" + totems + "]}"));
    ASSERT_TRUE(bed_.Deliver("TotemCollectionNotify", R"({"isInit": true, "infoList": [)" + claimed + "]}"));
  }
  std::shared_ptr<ActivityCollectionAwardDialog> OpenAlbum() {
    return totems_.Open<ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog");
  }
  // Gives null for a null list and for a cell of another type, so callers assert on the result
  // before they read it.
  template <class T>
  static T* Cell(platform::GList* list, int i) {
    return list ? dynamic_cast<T*>(list->GetItemAt(i)) : nullptr;
  }
  static std::string Text(platform::GObject* o, const char* child) {
    platform::GComponent* com = o ? o->AsCom() : nullptr;
    auto* t = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
    return t ? t->Text() : "<none>";
  }
  // A missing controller gives -1, so an expected page 0 cannot pass by accident.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  // Steps until the suit tip shows its suit; null when it does not.
  std::shared_ptr<ActivityCollectionSuitTipDialog> Tip() {
    std::shared_ptr<ActivityCollectionSuitTipDialog> tip;
    // The lambda writes the outer pointer on each step, so it may hold a dialog that has no suit
    // yet when the stepping gives up; the return below then yields null instead.
    const auto shown = [&] {
      tip = std::dynamic_pointer_cast<ActivityCollectionSuitTipDialog>(
          ui::UIDialogManager::Instance().GetDialog("ActivityCollectionSuitTipDialog"));
      return tip && tip->_item && tip->_item->Info();
    };
    return bed_.Loop().StepUntil(shown) ? tip : nullptr;
  }

  // Must stay declared before bed_: fields are built in declaration order, and bed_ is bound to
  // what totems_ hands out.
  TotemTestBed totems_;
  ActivityTestBed& bed_;
};

// Sun asks 2 Owls and 1 Fox. With 5 Owls and 2 Foxes two suits are complete, and taking them off
// leaves 1 Owl and 0 Foxes: "(1/2)" and "(0/1)". With 3 and 1 one suit is complete and the same
// remainder is left, so the two cases differ in the set text, the bar and the state.
TEST_F(ActivityCollectionAwardDialogTest, SuitsMeasureFromTheShownCountAndRewardsFillTheirBars) {
  struct Case {
    std::string totems;
    const char* setText;
    const char* progressA;
    const char* progressB;
    const char* claimText;
    double bar;
    int state;
  };
  for (const Case& c : std::vector<Case>{
           // Claimable to 2: measured from 2.
           {R"({"ID": 1, "Num": 5}, {"ID": 2, "Num": 2})", "Set 2", "(1/2)", "(0/1)", "Claim 2 of Sun", 1.0, 1},
           // Not claimable: measured from the one claimed.
           {R"({"ID": 1, "Num": 3}, {"ID": 2, "Num": 1})", "Set 1", "(1/2)", "(0/1)", "Claim 2 of Sun", 0.5, 0},
       }) {
    // One Sun is claimed in both cases, so the next claim is the second in each and only the held
    // totems decide whether it is open.
    Owned(c.totems, R"({"ID": 1, "Count": 1})");
    auto d = OpenAlbum();
    ASSERT_TRUE(d && d->_type) << c.setText;
    // Assgin(1) fills the suits and Assgin(2) the rewards, so each list is read only after its own
    // call.
    d->Assgin(1);
    auto* suit = Cell<CollectionSuitItem>(d->_suit, 0);
    ASSERT_TRUE(suit && suit->_list) << c.setText;
    EXPECT_EQ(suit->_title->Text(), "Sun");
    EXPECT_EQ(suit->_text->Text(), c.setText);
    ASSERT_EQ(suit->_list->NumItems(), 2);
    EXPECT_EQ(Text(suit->_list->GetItemAt(0), "num"), c.progressA) << c.setText;
    EXPECT_EQ(Text(suit->_list->GetItemAt(1), "num"), c.progressB) << c.setText;
    EXPECT_EQ(Text(suit->_list->GetItemAt(0), "name"), "Owl");
    // Both totems are short of their need after the subtraction, hence page 0 for each.
    for (int j = 0; j < 2; ++j) EXPECT_EQ(Page(suit->_list->GetItemAt(j)->AsCom()->GetController("state")), 0) << j;
    d->Assgin(2);
    auto* reward = Cell<CollectionSuitRewardItem>(d->_award, 0);
    ASSERT_TRUE(reward) << c.setText;
    EXPECT_EQ(reward->_desc->Text(), c.claimText);
    EXPECT_DOUBLE_EQ(reward->_bar->Value(), c.bar) << c.setText;
    EXPECT_EQ(Page(reward->_state), c.state) << c.setText;
    // Moon: never claimed, no Elk held.
    auto* moon = Cell<CollectionSuitRewardItem>(d->_award, 1);
    ASSERT_TRUE(moon);
    EXPECT_EQ(moon->_desc->Text(), "Claim 1 of Moon");
    EXPECT_DOUBLE_EQ(moon->_bar->Value(), 0.0);
    EXPECT_EQ(Page(moon->_state), 0);
    // The album is closed and given a few frames to go, so the next case opens one on its own
    // pushes.
    d->Close();
    bed_.Loop().StepFrames(5);
  }
}

// A claimed count at the int's end from the server: the reward row names the next claim in
// 64 bits and its bar stays short.
TEST_F(ActivityCollectionAwardDialogTest, AClaimedCountAtTheIntsEndNamesTheNextClaim) {
  // The totems are those of the claimable case, so the huge claimed count alone must turn the row
  // unclaimable: two complete suits against a next claim of 2147483648, one more than a 32-bit int
  // can hold.
  Owned(R"({"ID": 1, "Num": 5}, {"ID": 2, "Num": 2})", R"({"ID": 1, "Count": 2147483647})");
  auto d = OpenAlbum();
  ASSERT_TRUE(d && d->_type);
  d->Assgin(2);
  auto* reward = Cell<CollectionSuitRewardItem>(d->_award, 0);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->_desc->Text(), "Claim 2147483648 of Sun");
  EXPECT_LT(reward->_bar->Value(), 1.0);
  EXPECT_EQ(Page(reward->_state), 0);
}

// The shares come from the pool's weights and not from what the player holds, so this test
// delivers no counts. With a total weight of 100 a weight of 30 reads as 30%, and a totem whose
// share is 0% is still listed.
TEST_F(ActivityCollectionAwardDialogTest, TheHandbookShowsEachTotemsShareOfThePool) {
  auto d = OpenAlbum();
  ASSERT_TRUE(d && d->_handbook);
  EXPECT_EQ(Page(d->_type), 0);
  EXPECT_EQ(d->_Weight, 100);
  ASSERT_EQ(d->_handbook->NumItems(), 4);
  struct Want {
    const char* name;
    const char* share;
  } const want[] = {{"Yak", "0%"}, {"Elk", "10%"}, {"Fox", "30%"}, {"Owl", "60%"}};
  for (int i = 0; i < 4; ++i) {
    auto* cell = Cell<CollectionHandbookItem>(d->_handbook, i);
    ASSERT_TRUE(cell) << i;
    EXPECT_EQ(cell->_name->Text(), want[i].name) << i;
    EXPECT_EQ(cell->_probability->Text(), want[i].share) << i;
  }
  // The expected text goes through the same money formatter as the game, so the check is on the
  // number and not on how large amounts are abbreviated.
  EXPECT_EQ(Cell<CollectionHandbookItem>(d->_handbook, 0)->_num->Text(), player::UITextHelper::GetMoney(std::int64_t{20000}));
}

TEST_F(ActivityCollectionAwardDialogTest, OneClaimTakesEveryClaimableSuitAndTheAlbumRefreshesOnThePush) {
  // Sun claimable to 2 (one claimed), Star to 2 (none claimed), Moon not.
  Owned(R"({"ID": 1, "Num": 5}, {"ID": 2, "Num": 2})", R"({"ID": 1, "Count": 1})");
  auto d = OpenAlbum();
  ASSERT_TRUE(d && d->_reward);
  // Page 1 is the lit dot, expected because at least one suit can be claimed.
  EXPECT_EQ(Page(d->_reward->redDot), 1);
  d->Assgin(2);
  auto* sun = Cell<CollectionSuitRewardItem>(d->_award, 0);
  ASSERT_TRUE(sun && sun->_get);
  // Only Sun's button is pressed; Star must come along in the same request.
  sun->_get->FireClick();
  std::vector<pbproto::TotemRequest> sent;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    sent = bed_.Sent<pbproto::TotemRequest>("TotemRequest");
    return !sent.empty();
  }));
  EXPECT_EQ(sent[0].reqType, pbproto::TotemReqType::TotemReqCollection);
  // The 2 Foxes count in full for Sun and for Star: one suit's claim does not use up totems for
  // another.
  ASSERT_EQ(sent[0].drawList.size(), 2u);
  EXPECT_EQ(sent[0].drawList[0].ID, 1);
  // Index is the count to claim up to, not the number of new claims: Sun goes from 1 to 2 and
  // sends 2, not 1.
  EXPECT_EQ(sent[0].drawList[0].Index, 2);
  EXPECT_EQ(sent[0].drawList[1].ID, 3);
  EXPECT_EQ(sent[0].drawList[1].Index, 2);
  // The server's push (Sun 2, Moon 1 claimed): the open tab is redrawn in that frame.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return CollectionHelper::Data()->itemCollectionDic.count(2) == 1; }));
  // Moon had no claimed count before, so its entry marks the push's arrival. A single frame is
  // then allowed for the redraw.
  bed_.Loop().StepFrames(1);
  // The cell is fetched again because the redraw may have put another object in that row.
  sun = Cell<CollectionSuitRewardItem>(d->_award, 0);
  ASSERT_TRUE(sun);
  // With 2 claimed and 2 complete suits the third is next and not yet reached.
  EXPECT_EQ(sun->_desc->Text(), "Claim 3 of Sun");
  EXPECT_EQ(Page(sun->_state), 0);
}

TEST_F(ActivityCollectionAwardDialogTest, TheSuitTipShowsTheSuitAndTheNextTapClosesIt) {
  Owned(R"({"ID": 1, "Num": 5}, {"ID": 2, "Num": 2})", R"({"ID": 1, "Count": 1})");
  auto d = OpenAlbum();
  ASSERT_TRUE(d);
  d->Assgin(2);
  auto* sun = Cell<CollectionSuitRewardItem>(d->_award, 0);
  ASSERT_TRUE(sun && sun->_award);
  sun->_award->FireClick();
  std::shared_ptr<ActivityCollectionSuitTipDialog> tip = Tip();
  ASSERT_TRUE(tip);
  // The tip shows the suit at the claim it is waiting for, the second, and its cells subtract two
  // suits: 5 Owls less 4 leaves "(1/2)".
  EXPECT_EQ(tip->_item->ShowIndex, 2);
  EXPECT_EQ(tip->_item->_text->Text(), "2");
  EXPECT_EQ(Text(tip->_item->_list->GetItemAt(0), "num"), "(1/2)");
  // A touch on no object stands for a tap anywhere. It must close the tip alone and leave the
  // album open.
  platform::Stage::Inst().Touch(nullptr);
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("ActivityCollectionSuitTipDialog"));
  EXPECT_TRUE(DreamTreeTestBed::IsOpen("ActivityCollectionAwardDialog"));
}

// The totem and suit tables loaded again while the album shows: the handbook and a suit's cells
// drawn again, and a tap on a reward's suit picture, read the new load's rows (Owl renamed Lynx,
// Sun renamed Sol and asking 3 Owls); a suit the reload took away opens no tip.
TEST_F(ActivityCollectionAwardDialogTest, TheAlbumReadsTheNewRowsAfterAReload) {
  Owned(R"({"ID": 1, "Num": 5}, {"ID": 2, "Num": 2})", R"({"ID": 1, "Count": 1})");
  auto d = OpenAlbum();
  ASSERT_TRUE(d && d->_handbook);
  ASSERT_EQ(d->_handbook->NumItems(), 4);
  const std::string suitHeader = "ID,Name,CollectionList,Award\nint32,string,List<int32>,List<int32>\na,b,c,d\n,,,\n";
  bed_.Nested(43, &config::ActivitySeason::ActivityTotemTable,
              "ID,Name,Qua,Score,Icon,Desc\nint32,string,int32,int32,string,string\na,b,c,d,e,f\n,,,,,\n"
              "1,Lynx,6,5,ui://t/owl,o\n2,Fox,5,3,ui://t/fox,f\n3,Elk,1,1,ui://t/elk,e\n4,Yak,1,20000,ui://t/yak,y\n");
  // The list redraws its cells without another Assgin, so the new name can only appear if a cell
  // looks its row up while drawing.
  d->_handbook->RefreshVirtualList();
  ASSERT_TRUE(Cell<CollectionHandbookItem>(d->_handbook, 3));
  EXPECT_EQ(Cell<CollectionHandbookItem>(d->_handbook, 3)->_name->Text(), "Lynx");

  d->Assgin(1);
  auto* suit = Cell<CollectionSuitItem>(d->_suit, 0);
  ASSERT_TRUE(suit && suit->_list && suit->_list->NumItems() == 2);
  // The suit's list is pairs of totem id and need: "1,3,2,1" asks 3 of totem 1 and 1 of totem 2.
  bed_.Nested(43, &config::ActivitySeason::ActivityTotemCollectionTable,
              suitHeader + "1,Sol,\"1,3,2,1\",\"2001,1\"\n2,Moon,\"3,1\",\"2001,2\"\n3,Star,\"2,1\",\"2001,3\"\n");
  suit->_list->RefreshVirtualList();
  const std::string need = Text(suit->_list->GetItemAt(0), "num");
  // Only the need is compared, as the held part depends on the count the suit is measured from.
  EXPECT_EQ(need.substr(need.size() - 3), "/3)") << need;
  EXPECT_EQ(Text(suit->_list->GetItemAt(0), "name"), "Lynx");

  d->Assgin(2);
  auto* sol = Cell<CollectionSuitRewardItem>(d->_award, 0);
  ASSERT_TRUE(sol && sol->_award);
  // This load drops suit 3 while the reward list still holds the three cells drawn before it.
  bed_.Nested(43, &config::ActivitySeason::ActivityTotemCollectionTable,
              suitHeader + "1,Sun,\"1,2,2,1\",\"2001,1\"\n2,Moon,\"3,1\",\"2001,2\"\n");
  auto* star = Cell<CollectionSuitRewardItem>(d->_award, 2);
  ASSERT_TRUE(star && star->_award);
  star->_award->FireClick();
  bed_.Loop().StepFrames(10);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("ActivityCollectionSuitTipDialog")) << "Star is gone";
  bed_.Nested(43, &config::ActivitySeason::ActivityTotemCollectionTable,
              suitHeader + "1,Sol,\"1,2,2,1\",\"2001,1\"\n2,Moon,\"3,1\",\"2001,2\"\n3,Star,\"2,1\",\"2001,3\"\n");
  // The cell was fetched two loads ago, so the tap has to find the suit's present row.
  sol->_award->FireClick();
  std::shared_ptr<ActivityCollectionSuitTipDialog> tip = Tip();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->_item->_title->Text(), "Sol");
}

}  // namespace activity_collection_award_dialog_test
}  // namespace activity
