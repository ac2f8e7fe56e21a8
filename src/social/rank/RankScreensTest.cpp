/*
 * Drives the rank widgets and dialogs with scripted data and checks what they show. The fixture
 * loads a UI package and small inline config tables, sets the service hooks and logs a player in.
 * A test then either builds one widget and assigns an entry by hand, or opens a dialog and steps
 * the event loop until the server's answer has landed. The checks read the controllers and texts
 * of the dialogs directly. Config tables and hooks are shared by the whole process, so every test
 * has to give them back in TearDown.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/DecorationTable.h"
#include "config/HeroTable.h"
#include "config/QuestTable.h"
#include "config/RankTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "net/messages/Codec.h"
#include "net/messages/rank.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerValueData.h"
#include "player/testing/PlayerTestBed.h"
#include "social/rank/RankAwardDialog.h"
#include "social/rank/RankData.h"
#include "social/rank/RankScreenServices.h"
#include "social/rank/RankScreens.h"
#include "social/rank/RankSetting.h"
#include "social/rank/RankWidgets.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace social {
namespace rank_screens_test {

using RT = pbproto::RankType;

// A missing controller reads as -1, which equals no page expected below, so the check fails
// instead of dereferencing null.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

using ui::testkit::Tap;

// The rank screens over the package testdata/ui/Rank.json against the local server
// (rank-screens.json): RankForce answers ten entries without Ann, RankTrial two with Ann's own
// record at value 0, the temples and pets one each, the overview RankForce and RankTrial.
class RankScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_kit::AddHeadPackage();
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Rank.json"));
    // A bare component is enough for the dialogs that only need to be openable; the rows added for
    // RankEmpty below point to it.
    platform::UIPackage::AddPackage("RankEmpty")->AddComponentDesc("Empty", platform::ObjectDesc{});
    screen_kit::AddDialogRows(bed_, "Rank",
                              {{"RankEntryDialog", "RankEntryDialog"},
                               {"RankListDialog", "RankListDialog"},
                               {"RankAwardDialog", "RankAwardDialog"},
                               {"RankAwardMorePlayerDialog", "RankAwardMorePlayerDialog"}});
    screen_kit::AddDialogRows(bed_, "RankEmpty", {{"SystemTipDialog", "Empty"}, {"PlayerInfoDialog", "Empty"}});
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<RankEntryDialog>("RankEntryDialog"),
                                                       ui::MakeDialogType<RankListDialog>("RankListDialog"),
                                                       ui::MakeDialogType<RankAwardDialog>("RankAwardDialog"),
                                                       ui::MakeDialogType<RankAwardMorePlayerDialog>("RankAwardMorePlayerDialog"),
                                                       ui::MakeDialogType<screen_kit::TipRecorder>("SystemTipDialog")});
    RegisterRankWidgets();
    // The checks depend on these templates: " power" marks a RankForce value, and region 4 reads
    // as "S4".
    player::PlayerTestBed::LoadTexts("RankForce,{0} power\nServerName,S{0}\n");
    // The two titles differ where the popup test looks: 7 has a selected icon and only Attack set,
    // 9 has no selected icon, only HPMaxPct set, and an expiry that is not a number.
    player::LoadCsvText(config::DecorationTable::Instance(),
                        "ID,Name,Icon,IconSelected,ExpireType,ExpireValue,Attack,HPMaxPct\n"
                        "int32,string,string,string,DecorationExpireType,string,double,double\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\n7,Champion,t7,t7s,0,30,5,0\n9,Elite,t9,,0,abc,0,0.1\n");
    // The extras of type 1 hold 7 again, and also 1 and 10, which have no decoration row, so the
    // popup has both duplicates and unknown ids to drop.
    player::LoadCsvText(config::RankTable::Instance(),
                        "Type,FirstTitle,ExtraTitle\nRankType,int32,list<int32>\na,b,c\n,,\n1,7,\"1,7,10,9\"\n3,0,\n");
    player::LoadCsvText(config::HeroTable::Instance(), "ID,Race,Name\nint32,int32,string\na,b,c\n,,\n101,1,Wave\n102,2,Flame\n");
    // Awards are flat lists of id and count pairs. Quest 101 ends in an unpaired 9 and quest 103
    // has no award at all.
    player::LoadCsvText(config::QuestTable::Instance(),
                        "ID,Type,CheckType,CheckParam1,Name,Award\nint32,QuestType,QuestCheckType,int32,string,list<int32>\n"
                        "a,b,c,d,e,f\n,,,,,\n"
                        "101,101,5001,0,First,\"7,1,8,2,9\"\n102,101,5001,0,Second,\"7,5\"\n103,101,5001,0,Third,\n");
    RankSetting::questHasAward = nullptr;
    // The hook hands out pointers into regionQuests_. A std::map keeps its elements in place when
    // others are added, so a pointer stays valid while later milestones are stored. An unknown
    // quest id gives null.
    RankScreenServices::Get().regionQuestInfo = [this](std::int32_t id) -> const pbproto::RegionQuestInfo* {
      auto it = regionQuests_.find(id);
      return it == regionQuests_.end() ? nullptr : &it->second;
    };
    // Today's temple is pinned, so the expected request list does not change with the day the test
    // runs.
    RankScreenServices::Get().todayTempleRank = [] { return RT::RankTempleFire; };
    bed_.LogIn("t-ann");
    bed_.Agent().Get<RankData>();
    bed_.Agent().Get<player::PlayerValueData>();
    bed_.Agent().Get<hero::HeroData>();
  }
  // Dialogs close first, while the tables and hooks they may read are still there. The hooks go
  // next because one of them captures this fixture.
  void TearDown() override {
    for (const char* n : {"RankEntryDialog", "RankListDialog", "RankAwardDialog", "RankAwardMorePlayerDialog"}) {
      ui::UIHelper::CloseDialog(n, true);
    }
    bed_.Loop().StepFrames(2);
    RankScreenServices::Reset();
    RankSetting::questHasAward = nullptr;
    // The tables are singletons; without the unload, rows of one test would still be loaded when
    // the next one starts.
    for (auto* t : std::initializer_list<data::Table<>*>{&config::DecorationTable::Instance(), &config::RankTable::Instance(),
                                                         &config::HeroTable::Instance(), &config::QuestTable::Instance()}) {
      t->Unload();
    }
  }

  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Opening is asynchronous, so the loop is stepped until the task completes. Running out of
    // steps records a failure but does not stop the test, and the null returned then must be
    // checked by the caller before use.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) << name;
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Asks the list of a rank type as a card tap does and shows it once the push has landed.
  std::shared_ptr<RankListDialog> ShowList(RT type, std::size_t expected) {
    // The wait is for an exact size, so expected has to match the scripted answer: 10 for
    // RankForce, 2 for RankTrial, 1 for a temple or the pets. Assign comes after it, so the dialog
    // is filled from a list that is already complete.
    RankHelper::ReqList(bed_.Agent(), type);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return RankHelper::GetRankList(bed_.Agent(), type)->size() == expected; }));
    auto list = Open<RankListDialog>("RankListDialog");
    if (list) list->Assign(type);
    return list;
  }
  // Returns the overview requests the server has received since the test began, so an index counts
  // from the first one and not from the last tap.
  std::vector<pbproto::RankTopRequest> TopRequests() {
    return net::SentOf<pbproto::RankTopRequest>(bed_.Loop().Server(), "RankTopRequest");
  }
  // Stores a finished milestone, replacing an earlier one of the same id. Every finisher gets
  // region 3, hence "S3" in the rows; an empty list still counts as finished.
  void Milestone(std::int32_t id, std::vector<std::string> finishers) {
    pbproto::RegionQuestInfo info;
    info.QuestID = id;
    info.IsFinished = true;
    for (const std::string& name : finishers) {
      pbproto::RegionQuestPlayerInfo p;
      p.PlayerUid = "u-" + name;
      p.PlayerName = name;
      p.SetRegionID(3);
      info.FinishedPlayerList.push_back(p);
    }
    regionQuests_[id] = info;
  }
  // The pushed value works as a high-water mark over the quest ids: 101 leaves 102 claimable,
  // while 103 leaves nothing to claim, 102 included.
  void Claimed(std::int32_t questId) {
    bed_.Push("PlayerValueNotify",
              R"({"isInit": false, "infoList": [{"Type": 118, "SubType": 1, "Value": )" + std::to_string(questId) + "}]}");
  }

  player::PlayerTestBed bed_{{"testdata/server/rank-screens.json"}};
  std::map<std::int32_t, pbproto::RegionQuestInfo> regionQuests_;
};

// ---- rows and widgets ----

TEST_F(RankScreensTest, CampsAndRowsPickTheirPagesOnlyWhereThePagesExist) {
  auto camp = std::dynamic_pointer_cast<PlayRankCamp>(platform::UIPackage::CreateObject("Rank", "PlayRankCamp"));
  ASSERT_TRUE(camp);
  pbproto::RankInfo info;
  info.Rank = 1;
  info.PlayerName = "Cid";
  info.Value = 50;
  info.SetRegionID(4);
  camp->Assign(&info, RT::RankTempleFire);
  // Page 6 is the PageIndex the temple rows share in RankSetting, and 2 is the position of fire in
  // RankListDialog's _raceMap.
  EXPECT_EQ(Page(camp->_type), 6);
  EXPECT_EQ(Page(camp->_temple), 2);
  EXPECT_EQ(Page(camp->_isEmpty), 0);
  EXPECT_EQ(camp->_serviceName->Text(), "S4");
  EXPECT_EQ(camp->_name3->Text(), "Cid");
  // Place 5 has no medal page of the three: the page stays.
  info.Rank = 2;
  // The medal page is the place less one: place 2 gives page 1. Place 5 would give page 4, which
  // the controller does not have.
  camp->Assign(&info, RT::RankForce);
  EXPECT_EQ(Page(camp->_state), 1);
  info.Rank = 5;
  camp->Assign(&info, RT::RankForce);
  EXPECT_EQ(Page(camp->_state), 1);
  // The server's place at the int's least names no page either.
  info.Rank = -2147483647 - 1;
  // Taking one from this value would overflow a signed int, so the range has to be checked without
  // relying on that subtraction.
  camp->Assign(&info, RT::RankForce);
  EXPECT_EQ(Page(camp->_state), 1);
  info.Rank = 5;
  // Only the suffix is compared, which shows that the RankForce template was used without fixing
  // how the number is formatted.
  EXPECT_NE(camp->_num->Text().find(" power"), std::string::npos) << camp->_num->Text();
  // Without an entry the old texts stay and the empty page shows.
  camp->Assign(nullptr, RT::RankForce);
  EXPECT_EQ(Page(camp->_isEmpty), 1);
  EXPECT_EQ(camp->_name->Text(), "Cid");

  auto row = std::dynamic_pointer_cast<RankItem>(platform::UIPackage::CreateObject("Rank", "RankItem"));
  ASSERT_TRUE(row);
  // Page 2 is the PageIndex of RankTrial. RankHardSection has index 5, one past the last of the
  // pages 0 to 4, so the row must stay on page 2.
  row->Assign(&info, RT::RankTrial);
  EXPECT_EQ(Page(row->_page), 2);
  row->Assign(&info, RT::RankHardSection);  // five pages: no page 5
  EXPECT_EQ(Page(row->_page), 2);
  // A value of 0 wins over the place: the number reads "0" although the assigned entry has Rank 5.
  row->HadRankValue(0);
  EXPECT_EQ(Page(row->_state), 0);
  EXPECT_EQ(row->_rankNum->Text(), "0");
}

TEST_F(RankScreensTest, TheOwnRaceRowWithoutAHeroShowsTheStrongestHeroOfTheRaceOrTheValue) {
  auto row = std::dynamic_pointer_cast<RaceRankItem>(platform::UIPackage::CreateObject("Rank", "RaceRankItem"));
  ASSERT_TRUE(row);
  pbproto::RankInfo mine;
  mine.PlayerName = "Ann";
  mine.Value = 77;
  player::PlayerTestBed::LoadTexts("RankRaceWater,{0}\nRankRaceFire,{0}\nNotHave,None\n");
  // No heroes have been pushed yet, so the row falls back to the entry's own value, 77, and the
  // NotHave text.
  row->Assign(&mine, RT::RankRaceFire);  // no fire hero
  EXPECT_EQ(row->_num->Text(), "77");
  EXPECT_EQ(row->_heroName->Text(), "None");
  bed_.Push("HeroNotify", R"({"isInit": true, "infoList": [
      {"HeroUid": "a", "HeroID": 101, "Star": 1, "Grade": 0, "Level": 1, "Seat": 0, "Force": 300, "CreateTime": 0, "AltarCellID": 0},
      {"HeroUid": "b", "HeroID": 101, "Star": 1, "Grade": 0, "Level": 1, "Seat": 0, "Force": 800, "CreateTime": 0, "AltarCellID": 0},
      {"HeroUid": "c", "HeroID": 102, "Star": 1, "Grade": 0, "Level": 1, "Seat": 0, "Force": 900, "CreateTime": 0, "AltarCellID": 0}]})");
  // Hero 101 is of the water race and is owned twice, with force 300 and 800; hero 102 is of
  // another race and has 900. The result 800 shows that the race filters first and the highest
  // force is taken after that.
  row->Assign(&mine, RT::RankRaceWater);
  EXPECT_EQ(row->_num->Text(), "800");
  EXPECT_EQ(row->_heroName->Text(), "Wave");
}

TEST_F(RankScreensTest, TheTitlePopupListsTheFirstTitleAndTheExtraTitlesOnce) {
  auto popup = std::dynamic_pointer_cast<RankTitlePopup>(platform::UIPackage::CreateObject("Rank", "RankTitlePopup"));
  ASSERT_TRUE(popup);
  // The first title comes first, then the extras in order: 1 is dropped for want of a row, 7 is
  // already listed, 10 has no row, and 9 stays, which gives 7 and 9.
  popup->Assign(RT::RankForce);
  EXPECT_EQ(popup->_titleIds, (std::vector<std::int32_t>{7, 9}));
  ASSERT_EQ(popup->_list->NumItems(), 2);
  auto* first = dynamic_cast<UnitRankTitleItem*>(popup->_list->GetItemAt(0));
  auto* second = dynamic_cast<UnitRankTitleItem*>(popup->_list->GetItemAt(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->_title->Text(), "Champion");
  EXPECT_EQ(first->_icon->Url(), "t7s");
  // Attributes with value 0 are left out, so Attack 5 is the single one here, and HPMaxPct 0.1 is
  // the single one of title 9.
  ASSERT_EQ(first->_attrs.size(), 1u);
  EXPECT_EQ(first->_attrs[0].AttrId, 0);
  EXPECT_EQ(second->_icon->Url(), "t9");
  // "abc" is no number: the title reads 0 days, and the bad cell is logged.
  ASSERT_EQ(second->_attrs.size(), 1u);
  EXPECT_EQ(second->_attrs[0].AttrId, 7);
}

// ---- the milestones ----

TEST_F(RankScreensTest, MilestonesShowTheirStatesAndTheListGoesToTheFirstClaimable) {
  // One milestone for each case: a single finisher, several finishers, and none.
  Milestone(101, {"Cid"});
  Milestone(102, {"Cid", "Dee", "Eve"});
  Milestone(103, {});
  Claimed(101);
  EXPECT_EQ(GetMilestoneState(101, RT::RankForce), MilestoneState::Claimed);
  EXPECT_EQ(GetMilestoneState(102, RT::RankForce), MilestoneState::Claimable);
  auto d = Open<RankAwardDialog>("RankAwardDialog");
  ASSERT_TRUE(d && d->_list);
  // Starting from page 5 proves that Assign picks page 1 itself and that it was not merely the
  // initial page.
  d->_state->SetSelectedIndex(5);
  d->Assign(RT::RankForce);
  EXPECT_EQ(Page(d->_state), 1);
  ASSERT_EQ(d->_quests, (std::vector<std::int32_t>{101, 102, 103}));
  // Index 1 is quest 102, the first claimable one, since 101 is already claimed.
  EXPECT_EQ(d->_list->FirstIndex(), 1);
  // The first row lies above the scrolled window: scrolled back into it to be read, then the
  // window goes back to the first claimable row.
  d->_list->SetFirstIndex(0);
  auto* one = dynamic_cast<RankAwardItem*>(d->_list->GetItemAt(0));
  ASSERT_TRUE(one != nullptr);
  EXPECT_EQ(Page(one->_state), 2);
  EXPECT_EQ(Page(one->_more), 0);
  EXPECT_EQ(one->_name->Text(), "Cid");
  EXPECT_EQ(one->_serviceName->Text(), "S3");
  EXPECT_EQ(one->_list->NumItems(), 2);  // 7 x1, 8 x2; the lone 9 is no pair
  d->_list->SetFirstIndex(1);
  // GetItemAt takes the index in the whole list, not in the visible window, so this is quest 102,
  // the one with three finishers.
  auto* three = dynamic_cast<RankAwardItem*>(d->_list->GetItemAt(1));
  ASSERT_TRUE(three != nullptr);
  EXPECT_EQ(Page(three->_state), 1);
  EXPECT_EQ(Page(three->_more), 1);  // with several finishers only the look changes
  // The claim sends the rank type only.
  Tap(three->_getBtn);
  // The tap above ran without this hook. The next one goes through it and shows that the screen
  // passes the quest id along with the rank type.
  std::vector<std::pair<std::int32_t, RT>> claims;
  RankScreenServices::Get().claimRegionQuest = [&](std::int32_t id, RT type) { claims.emplace_back(id, type); };
  Tap(three->_getBtn);
  EXPECT_EQ(claims, (std::vector<std::pair<std::int32_t, RT>>{{102, RT::RankForce}}));
  // The more-players screen lists all three.
  Tap(three->_btnLookMore);
  std::shared_ptr<RankAwardMorePlayerDialog> more;
  // The dialog can exist before its data does, so the wait covers both.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    more = ui::UIHelper::GetDialog<RankAwardMorePlayerDialog>();
    return more && more->_datas.size() == 3;
  }));
  auto* cell = dynamic_cast<RankAwardMorePlayerDialog::Item*>(more->_list->GetItemAt(2));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->playerName->Text(), "Eve");
  EXPECT_EQ(Page(cell->hasSID), 1);

  // Nothing claimable: the first item; a rank type absent from the state map keeps its page.
  Claimed(103);
  d->Assign(RT::RankArenaScore);
  EXPECT_EQ(Page(d->_state), 1);
  // The list stood at index 1 before. With nothing left to claim it has to move back to 0 and not
  // keep the old position.
  d->Assign(RT::RankForce);
  EXPECT_EQ(d->_list->FirstIndex(), 0);
}

// ---- the entry and the list ----

TEST_F(RankScreensTest, TheChallengePageAsksTodaysTempleBeforeTheStudentsAndClearsTheCards) {
  auto entry = Open<RankEntryDialog>("RankEntryDialog");
  ASSERT_TRUE(entry);
  // This request is sent by hand and becomes the first of the two counted below, as opening the
  // dialog sends none.
  RankHelper::ReqTopList(bed_.Agent(), {RT::RankForce, RT::RankTrial});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return entry->_list.size() == 2; }));
  EXPECT_EQ(entry->_playRankList->NumItems(), 2);
  Tap(entry->_challengeBtn);
  // The cards are cleared by the tap itself, before any answer arrives, so old cards cannot be
  // mistaken for the new page's.
  EXPECT_TRUE(entry->_list.empty());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return TopRequests().size() == 2; }));
  // These are the challenge rows in table order, with a single temple, today's, in place of the
  // five and set before RankStudent.
  EXPECT_EQ(TopRequests()[1].rankTypeList,
            (std::vector<RT>{RT::RankForce, RT::RankSection, RT::RankTrial, RT::RankBabelTower, RT::RankHardSection,
                             RT::RankTempleFire, RT::RankStudent, RT::RankPet}));
  // A card opens its ranking.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return entry->_list.size() == 2; }));
  Tap(entry->_playRankList->GetItemAt(1));
  std::shared_ptr<RankListDialog> list;
  // The dialog is looked up anew on each step, and its rank type is part of the condition because
  // it may be open before the type is assigned.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    list = ui::UIHelper::GetDialog<RankListDialog>();
    return list && list->_rankType == RT::RankTrial;
  }));
}

TEST_F(RankScreensTest, PodiumListAndOwnRowComeFromListPositions) {
  auto list = ShowList(RT::RankForce, 10);
  ASSERT_TRUE(list && list->_rankList);
  // Ten entries less the three on the podium leave seven rows; row 0 shows place 4 and row 6 shows
  // place 10.
  ASSERT_EQ(list->_rankList->NumItems(), 7);
  for (int i = 0; i < 7; ++i) {
    auto* row = dynamic_cast<RankItem*>(list->_rankList->GetItemAt(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->_rankNum->Text(), std::to_string(i + 4)) << i;
    EXPECT_EQ(row->_playerName->Text(), "P" + std::to_string(i + 4)) << i;
  }
  ASSERT_TRUE(list->_playRankCamps[2]);
  EXPECT_EQ(list->_playRankCamps[2]->_name->Text(), "P3");
  // Ann is not on the list and has no own record: value 0, place 0.
  EXPECT_EQ(list->_myRank->_playerName->Text(), "Ann");
  EXPECT_EQ(list->_myRank->_rankNum->Text(), "0");
  EXPECT_EQ(Page(list->_myRank->_state), 0);
  EXPECT_EQ(Page(list->_myRankState), 1);
  EXPECT_EQ(Page(list->_page), 0);
  // No head decoration row: the default display.
  EXPECT_EQ(Page(list->_skinType), 1);
  EXPECT_EQ(Page(list->_empty), 1);
  EXPECT_TRUE(list->_titleBtn->Visible());

  // The open dialog is reused, so these checks also show that the RankForce state is replaced. Two
  // entries are fewer than the podium holds: the row count must be 0, not 2 - 3, and only the
  // third camp is empty.
  auto two = ShowList(RT::RankTrial, 2);
  ASSERT_EQ(two, list);
  EXPECT_EQ(list->_rankList->NumItems(), 0);
  EXPECT_EQ(Page(list->_playRankCamps[0]->_isEmpty), 0);
  EXPECT_EQ(Page(list->_playRankCamps[1]->_isEmpty), 0);
  EXPECT_EQ(Page(list->_playRankCamps[2]->_isEmpty), 1);
  EXPECT_FALSE(list->_titleBtn->Visible());
  EXPECT_EQ(Page(list->_page), 2);

  // No list was requested for this type, so Assign has to cope without entries; page 7 is its
  // PageIndex.
  list->Assign(RT::RankSlgUnionScore);
  EXPECT_EQ(Page(list->_state), 0);
  EXPECT_EQ(Page(list->_page), 7);
}

TEST_F(RankScreensTest, TheShownTempleTabDoesNothingAndAPetRankingWithoutAPetShowsTheDefault) {
  auto list = ShowList(RT::RankTempleFire, 1);
  ASSERT_TRUE(list && list->_tabList);
  // ShowList has already sent a request, so later counts are compared with this number and not
  // with zero.
  const std::size_t asked = bed_.Loop().Server().ReceivedOf("RankRequest").size();
  auto* fire = dynamic_cast<platform::GButton*>(list->_tabList->GetChildAt(2));
  ASSERT_NE(fire, nullptr);
  fire->FireClick();  // fire: the one shown
  // The extra frames give an unwanted request time to reach the server before the count is
  // compared.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Loop().Server().ReceivedOf("RankRequest").size(), asked);
  EXPECT_TRUE(fire->Selected());
  ASSERT_NE(list->_tabList->GetChildAt(4), nullptr);
  // Tab children follow _raceMap, where water is index 4. The rank type changes within the click,
  // while the request reaches the server only later.
  list->_tabList->GetChildAt(4)->FireClick();  // water
  EXPECT_EQ(list->_rankType, RT::RankTempleWater);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Loop().Server().ReceivedOf("RankRequest").size() == asked + 1; }));

  auto pets = ShowList(RT::RankPet, 1);
  ASSERT_TRUE(pets);
  // The server does list one pet entry, yet without a pet to display the same default pages show
  // as for a first place without a head decoration.
  EXPECT_EQ(Page(pets->_skinType), 1);
  EXPECT_EQ(Page(pets->_empty), 1);
}

}  // namespace rank_screens_test
}  // namespace social
