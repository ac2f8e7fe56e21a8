#include "companion/beauty/BeautyCultivateDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/BeautyTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/RetiredRows.h"
#include "data/params/CompanionBeauty.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/ButtonWithRedDot.h"

namespace companion {
namespace {

// Gifts 3001..3003 raise intimacy, 3004 and 3005 knowledge.
const std::vector<std::int32_t> kGifts = {3001, 3002, 3003, 3004, 3005};

class BeautyCultivateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gifts_ = config::ClientParameterTable::BeautyUpgradeItemList;
    config::ClientParameterTable::BeautyUpgradeItemList = kGifts;
    bed_.AddBeautyScreens();
    bed_.AddCultivateScreen();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality,Value1\nint32,string,ItemType,int32,int32\nid,name,type,quality,v\n,,,,\n"
                        "1,Diamond,100,5,0\n8714,Stamina,100,1,0\n8715,Energy,100,1,0\n3001,Rose,100,2,1\n"
                        "3002,Tulip,100,2,1\n3003,Lily,100,2,1\n3004,Book,100,2,2\n3005,Scroll,100,2,2\n");
    CompanionTestBed::LoadAptitudeQualities("0,2\n100,3\n");
    player::LoadCsvText(config::BeautyTable::Instance(),
                        "ID,SeasonLimit,Season,Aptitude,Intimacy,Knowledge,GoodLevel,AdditionId,UnlockType,UnlockValue,"
                        "@Name,WholeIcon,ItemId,MaxGiftIntimacy,MaxGiftKnowledge\n"
                        "int32,int32,int32,int32,int32,int32,int32,int32,BeautyUnlockType,int32,string,string,int32,int32,"
                        "int32\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
                        "1,1,0,150,5,6,1,2,1,10,Ann,ann_whole,9001,100,200\n"
                        "2,1,3,50,7,8,2,2,1,10,Bea,bea_SP_model,9002,100,200\n"
                        "3,1,0,20,9,4,1,2,1,10,Cat,cat_whole,9003,100,200\n");
    // ID,Knowledge,Intimacy,NeedUnlockBeauty,ProgressNum
    CompanionTestBed::LoadGoodLevels("1,0,0,0,0\n2,50,50,0,0\n");
    bed_.LogIn("t-ann");
    RecordingBeautyScreen::Assigned().clear();
    CompanionTestBed::Tips().clear();
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("BeautyCultivateDialog", true);
    bed_.Settle();
    config::ClientParameterTable::BeautyUpgradeItemList = gifts_;
  }
  // Opens the screen as the hub does, after the hub sorted its list.
  std::shared_ptr<BeautyCultivateDialog> Open(int beautyId, bool sortFirst = true) {
    if (sortFirst) BeautyHelper::GetSortedBeautyTableInfos(bed_.Agent(), 0);
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("BeautyCultivateDialog"), {});
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    auto dialog = std::dynamic_pointer_cast<BeautyCultivateDialog>(task.Result());
    if (dialog) dialog->Assign(beautyId);
    bed_.Settle();
    return dialog;
  }
  static std::string Rec(int id, bool unlock, int intimacy, int knowledge, int exAptitude) {
    return "{\"ID\": " + std::to_string(id) + ", \"Knowledge\": " + std::to_string(knowledge) +
           ", \"Intimacy\": " + std::to_string(intimacy) + ", \"GoodLevel\": 1, \"Unlock\": " + (unlock ? "true" : "false") +
           ", \"EncounterValue\": 0, \"HaveFunCount\": 0, \"UnlockTime\": 0, " +
           "\"RedPoint\": false, \"ExAptitude\": " + std::to_string(exAptitude) + "}";
  }
  void Records(const std::string& list) { bed_.Push("BeautyNotify", "{\"isInit\": false, \"infoList\": [" + list + "]}"); }
  void Own(int itemId, long long amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": false, \"infoList\": [{\"MoneyID\": " + std::to_string(itemId) +
                                 ", \"Amount\": " + std::to_string(amount) + "}]}");
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  static UnitBeautySelectItem* Gift(BeautyCultivateDialog& d, int index) {
    return dynamic_cast<UnitBeautySelectItem*>(d._itemList->GetChildAt(index));
  }
  static std::vector<int> ChosenPages(BeautyCultivateDialog& d) {
    std::vector<int> pages;
    for (int i = 0; i < d._itemList->NumChildren(); ++i) pages.push_back(Gift(d, i)->_state->SelectedIndex());
    return pages;
  }
  std::vector<pbproto::BeautyRequest> Requests() { return bed_.Sent<pbproto::BeautyRequest>("BeautyRequest"); }

  CompanionTestBed bed_;
  std::vector<std::int32_t> gifts_;
};

TEST_F(BeautyCultivateDialogTest, OpeningChoosesTheFourthGiftOnlyWhenIntimacyIsFullAndKnowledgeIsNot) {
  struct Case {
    int intimacy, knowledge;
    std::vector<int> pages;
  };
  const std::vector<Case> cases = {
      {100, 50, {0, 0, 0, 1, 0}},   // intimacy at its cap, knowledge below: the fourth gift
      {40, 50, {1, 0, 0, 0, 0}},    // both below: the first
      {100, 200, {1, 0, 0, 0, 0}},  // both full: the first
  };
  for (const Case& c : cases) {
    Records(Rec(1, true, c.intimacy, c.knowledge, 0));
    auto d = Open(1);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->_itemList->NumChildren(), 5);
    EXPECT_EQ(ChosenPages(*d), c.pages) << c.intimacy << "/" << c.knowledge;
    ui::UIHelper::CloseDialog("BeautyCultivateDialog", true);
    bed_.Settle();
  }

  // The choice is made once per opening: browsing keeps it, a tap moves it.
  Records(Rec(1, true, 100, 50, 0) + "," + Rec(3, true, 10, 10, 0));
  auto d = Open(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->curChooseItemId, 3004);
  Tap(d->_btnRight);
  EXPECT_EQ(d->curChooseItemId, 3004);
  Tap(Gift(*d, 1));
  EXPECT_EQ(d->curChooseItemId, 3002);
  EXPECT_EQ(ChosenPages(*d), (std::vector<int>{0, 1, 0, 0, 0}));
  // An intimacy gift for a companion at its intimacy cap grays the send button, and only grays it.
  Tap(d->_btnLeft);
  ASSERT_EQ(d->curBeautyId, 1);
  EXPECT_TRUE(d->_btnSend->Grayed());
  Tap(Gift(*d, 3));
  EXPECT_FALSE(d->_btnSend->Grayed());
}

// The companion table loaded again between the drawing and a gift tap: the send button reads the
// new load's cap (raised, so an intimacy gift no longer grays it), and a companion the new load
// no longer has leaves the button as it is.
TEST_F(BeautyCultivateDialogTest, AGiftTapAfterAReloadReadsTheNewRow) {
  const std::string head =
      "ID,SeasonLimit,Season,Aptitude,Intimacy,Knowledge,GoodLevel,AdditionId,UnlockType,UnlockValue,"
      "@Name,WholeIcon,ItemId,MaxGiftIntimacy,MaxGiftKnowledge\n"
      "int32,int32,int32,int32,int32,int32,int32,int32,BeautyUnlockType,int32,string,string,int32,int32,"
      "int32\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n";
  Records(Rec(1, true, 100, 50, 0));
  auto d = Open(1);
  ASSERT_NE(d, nullptr);
  Tap(Gift(*d, 0));
  ASSERT_TRUE(d->_btnSend->Grayed()) << "intimacy at the first load's cap of 100";
  player::LoadCsvText(config::BeautyTable::Instance(), head + "1,1,0,150,5,6,1,2,1,10,Ann,ann_whole,9001,300,200\n");
  Tap(Gift(*d, 1));
  EXPECT_FALSE(d->_btnSend->Grayed()) << "the new load's cap of 300";
  player::LoadCsvText(config::BeautyTable::Instance(), head + "3,1,0,20,9,4,1,2,1,10,Cat,cat_whole,9003,100,200\n");
  Tap(Gift(*d, 0));
  EXPECT_FALSE(d->_btnSend->Grayed());
  if (d->_showProp && d->_showProp->_valueList) d->_showProp->_valueList->RefreshVirtualList();
}

// The companion table loaded again, and the old load's rows freed, while the screen is open: the
// arrows still browse the list it was assigned, by id.
TEST_F(BeautyCultivateDialogTest, TheArrowsAfterAReloadBrowseTheAssignedList) {
  Records(Rec(1, true, 10, 10, 0) + "," + Rec(2, true, 10, 10, 0) + "," + Rec(3, true, 10, 10, 0));
  auto d = Open(1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->beautyIds.size(), 3u);
  const int second = d->beautyIds[1];
  player::LoadCsvText(config::BeautyTable::Instance(),
                      "ID,SeasonLimit,Season,Aptitude,Intimacy,Knowledge,GoodLevel,AdditionId,UnlockType,UnlockValue,"
                      "@Name,WholeIcon,ItemId,MaxGiftIntimacy,MaxGiftKnowledge\n"
                      "int32,int32,int32,int32,int32,int32,int32,int32,BeautyUnlockType,int32,string,string,int32,int32,"
                      "int32\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
                      "1,1,0,150,5,6,1,2,1,10,Ann,ann_whole,9001,100,200\n2,1,3,50,7,8,2,2,1,10,Bea,bea_SP_model,9002,100,200\n"
                      "3,1,0,20,9,4,1,2,1,10,Cat,cat_whole,9003,100,200\n");
  data::RetiredRows::FreeAll();
  ASSERT_EQ(d->curBeautyId, d->beautyIds[0]);
  Tap(d->_btnRight);
  EXPECT_EQ(d->curBeautyId, second);
  // The hub's sorted list is taken again from the live rows.
  BeautyHelper::GetSortedBeautyTableInfos(bed_.Agent(), 0);
}

TEST_F(BeautyCultivateDialogTest, TheArrowsWrapAroundTheSortedList) {
  Records(Rec(1, true, 10, 10, 0) + "," + Rec(2, true, 10, 10, 0) + "," + Rec(3, true, 10, 10, 0));
  auto d = Open(3);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->beautyIds.size(), 3u);
  const int last = d->beautyIds.back();
  const int first = d->beautyIds.front();
  d->Assign(last);
  Tap(d->_btnRight);
  EXPECT_EQ(d->curBeautyId, first);
  EXPECT_EQ(d->curIndex, 0);
  Tap(d->_btnLeft);
  EXPECT_EQ(d->curBeautyId, last);
  // A companion missing from the list: left goes to the last, right to the first.
  d->Assign(77);
  EXPECT_EQ(d->curIndex, -1);
  Tap(d->_btnLeft);
  EXPECT_EQ(d->curBeautyId, last);
  d->Assign(77);
  Tap(d->_btnRight);
  EXPECT_EQ(d->curBeautyId, first);
}

TEST_F(BeautyCultivateDialogTest, BeforeAnySortTheArrowsKeepTheCompanion) {
  BeautyHelper::GetSortedBeautyTableInfos(bed_.Agent(), 0);
  // The hub's list as the process had it before this screen: cleared by a sort over no rows.
  config::BeautyTable::Instance().Unload();
  BeautyHelper::GetSortedBeautyTableInfos(bed_.Agent(), 0);
  ASSERT_TRUE(BeautyHelper::GetCurrentBeautyList().empty());
  CompanionTestBed::LoadNamedBeauties("1,1,0,150,1,10,Ann,\n");
  auto d = Open(1, false);
  ASSERT_NE(d, nullptr);
  Tap(d->_btnLeft);
  Tap(d->_btnRight);
  EXPECT_EQ(d->curBeautyId, 1);
}

TEST_F(BeautyCultivateDialogTest, ValuesComeFromTheRecordOnlyOnceObtained) {
  // Not obtained, with an extra aptitude: the table's values, "+" and its extra aptitude.
  Records(Rec(1, false, 60, 70, 5) + "," + Rec(2, true, 60, 70, 0));
  auto d = Open(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_state2->SelectedIndex(), 1);
  EXPECT_EQ(d->_exAptitude->Text(), "+5");
  EXPECT_EQ(d->_aptitude->Text(), "150");  // the base aptitude, without the extra
  EXPECT_EQ(d->_love->_showCount->Text(), "5");
  EXPECT_EQ(d->_flower->_showCount->Text(), "6");
  EXPECT_EQ(d->_love->_limitCount->Text(), "100");
  EXPECT_EQ(d->_flower->_limitCount->Text(), "200");
  EXPECT_EQ(d->_flower->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_wholeShow->SelectedIndex(), 0);
  EXPECT_EQ(d->_beautyLoader->Url(), "ann_whole");
  EXPECT_EQ(d->_quality->_showName->Text(), "Ann");
  EXPECT_EQ(d->_limit->SelectedIndex(), 0);

  // Obtained, a skeletal model, a season tag: the record's values and "+0".
  d->Assign(2);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_state2->SelectedIndex(), 0);
  EXPECT_EQ(d->_exAptitude->Text(), "+0");
  EXPECT_EQ(d->_love->_showCount->Text(), "60");
  EXPECT_EQ(d->_wholeShow->SelectedIndex(), 1);
  EXPECT_EQ(d->_limit->SelectedIndex(), 1);

  // No record at all: the table's values and no extra aptitude text.
  d->Assign(3);
  EXPECT_EQ(d->_exAptitude->Text(), "");
  EXPECT_EQ(d->_love->_showCount->Text(), "9");

  // A push that raises a value redraws in the frame it arrives.
  Records(Rec(3, true, 33, 4, 0));
  EXPECT_EQ(d->_love->_showCount->Text(), "33");
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

TEST_F(BeautyCultivateDialogTest, GiftsSendWithTheTenChoiceAndAKnowledgeEffectRunsOncePerSecond) {
  Records(Rec(1, true, 100, 50, 0));
  Own(3004, 3);
  auto d = Open(1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->curChooseItemId, 3004);
  Tap(d->_btnChoose);
  Tap(d->_btnSend);
  Tap(d->_btnSend);  // within the second
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 2));
  EXPECT_EQ(d->_flower->knowledgePlays, 1);
  for (const auto& req : Requests()) {
    EXPECT_EQ(req.reqType, pbproto::BeautyRequestType::BeautyReqGift);
    EXPECT_EQ(req.beautyID(), 1);
    EXPECT_EQ(req.giftItemID(), 3004);
    EXPECT_TRUE(req.boolParam());
  }
  bed_.Settle();
  bed_.Settle();
  bed_.Settle();  // past the second
  Tap(d->_btnSend);
  EXPECT_EQ(d->_flower->knowledgePlays, 2);
  // An intimacy gift at the intimacy cap is sent but plays nothing.
  Own(3001, 1);
  Tap(Gift(*d, 0));
  Tap(d->_btnSend);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 4));
  EXPECT_EQ(d->_love->lovePlays, 0);
}

TEST_F(BeautyCultivateDialogTest, NoGiftShowsTheTipAndAGiftNotOwnedItsSources) {
  // Two gifts and intimacy full: the automatic choice (the fourth) finds no cell.
  config::ClientParameterTable::BeautyUpgradeItemList = {3001, 3004};
  Records(Rec(1, true, 100, 50, 0));
  auto d = Open(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->curChooseItemId, 0);
  Tap(d->_btnSend);
  bed_.Settle();
  EXPECT_EQ(CompanionTestBed::Tips(), std::vector<std::string>({"SelectItem"}));
  Tap(Gift(*d, 1));  // owned 0: grayed, and its sources open
  EXPECT_TRUE(Gift(*d, 1)->Grayed());
  Tap(d->_btnSend);
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  bed_.Settle();
  EXPECT_TRUE(Requests().empty());
}

TEST_F(BeautyCultivateDialogTest, TheButtonsOpenTheCompanionsScreensAndPopups) {
  Records(Rec(1, true, 10, 10, 0) + "," + Rec(3, false, 10, 10, 0));
  CompanionTestBed::LoadGoodAdditions("1,1,0.5\n1,2,0.5\n1,3,1.5\n");
  auto d = Open(1);
  ASSERT_NE(d, nullptr);
  Tap(d->_btnSkill->Content());
  Tap(d->_btnTravel);
  Tap(d->_btnBeautyName->Content());
  bed_.Settle();
  EXPECT_EQ(RecordingBeautyScreen::Assigned(),
            std::vector<std::string>({"BeautySkillDialog|1", "BeautyAmuseOneselfDialog|1", "BeautyGoodNameDialog|1"}));
  for (const char* name : {"BeautySkillDialog", "BeautyAmuseOneselfDialog", "BeautyGoodNameDialog"}) {
    ui::UIHelper::CloseDialog(name, true);
  }
  bed_.Settle();

  Tap(d->_flower);
  EXPECT_TRUE(d->_showValueTips->Visible());
  EXPECT_EQ(d->_showValueTips->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_showValueTips->_limitCount->Text(), "200");
  EXPECT_EQ(d->_tips->SelectedIndex(), 2);
  Tap(d->_btnAptitude);
  EXPECT_TRUE(d->_aptitudeTips->Visible());
  EXPECT_EQ(d->_tips2->SelectedIndex(), 1);

  // Not obtained: the title button shows the bonus steps (where the bonus changes) instead.
  d->Assign(3);
  RecordingBeautyScreen::Assigned().clear();
  Tap(d->_btnBeautyName->Content());
  bed_.Settle();
  EXPECT_TRUE(RecordingBeautyScreen::Assigned().empty());
  EXPECT_TRUE(d->_showProp->Visible());
  EXPECT_EQ(d->_effect->SelectedIndex(), 1);
  EXPECT_EQ(d->_showProp->_valueList->NumChildren(), 0);  // companion 3 has no bonus rows
  d->Assign(1);
  EXPECT_EQ(d->_showProp->_valueList->NumChildren(), 2);

  // A skill push redraws the skill dot.
  EXPECT_EQ(d->_btnSkill->redDot->SelectedIndex(), 0);
  bed_.Push("BeautySkillNotify", R"({"isInit": false, "SkillList": [{"BeautyId": 1, "ID": 1, "Level": 1,
      "NeedKnowledgeExp": 0, "infoList": [], "RedPoint": true, "oldInfoList": []}]})");
  EXPECT_EQ(d->_btnSkill->redDot->SelectedIndex(), 1);
}

}  // namespace
}  // namespace companion
