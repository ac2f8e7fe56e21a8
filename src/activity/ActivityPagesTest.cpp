// The season hub, the quest pages and the rank page opened through the dialog framework on the
// activity test bed against the local game server, over the ActivityCommon package.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActParam.h"
#include "activity/ActivityEntranceDialog.h"
#include "activity/ActivityPages.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/QuestTemplate.h"
#include "activity/QuestTemplateClan.h"
#include "activity/RankTemplate.h"
#include "activity/TemplateRankItem.h"
#include "activity/testing/ActivityTestBed.h"
#include "clan/ClanData.h"
#include "config/AchievementAwardTable.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivityRankAwardTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/RankTable.h"
#include "config/SystemJumpTable.h"
#include "config/TableServices.h"
#include "item/UnitItem.h"
#include "net/messages/clan.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace pages_test {

class HubPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "HubPage"; }
};
// A second class, so that a test can tell the claim-only page from the one a slot opens during
// play.
class HubLatePage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "HubLatePage"; }
};

// The header lines of an unlock table, to which each season appends its own rows. Fields follow
// the Name to Desc order, and a list with several entries needs quotes:
// TemplateShop,2,5,"SubMain,DurationTime" gives sub id 2, extra id 5 and two tags.
constexpr const char* kEntryCols =
    "Name,SubID,ExtraID,SysTag,LayoutGroup,LayoutSort,Dialog,LinkActivityId,Desc\n"
    "string,int32,int32,List<ActivitySysTag>,List<int32>,int32,string,int32,string\n"
    "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n";

// Runs the pages on a logged-in test bed with five seasons: 51 for the hub, 52 as the target of
// its link, 61 for quests, 71 and 72 for rankings. Much of what it sets up is process-wide, so
// TearDown has to undo it.
class ActivityPagesTest : public ::testing::Test {
 protected:
  // Tables, component classes and packages are all in place before the login and the season push,
  // so a page opened by a test finds its rows and cells ready.
  void SetUp() override {
    RegisterEntryHandlers();
    RegisterPageComponents();
    bed_.Seasons(
        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n51,100,1\n52,700,1\n61,1005,2\n71,300,1\n72,301,1\n");
    // Hub season 51: SubMain rows of sub ids 1, 2, 4 (no slot) and 10 (of the linked activity
    // 700); sub id 1 also has a claim-only page.
    bed_.Nested(51, &config::ActivitySeason::ActivitySystemUnlockTable,
                std::string(kEntryCols) +
                    "TemplatePlay,0,0,Main,,0,ActivityEntranceDialog,0,\n"
                    "TemplateQuest,1,4,SubMain,,0,HubPage,0,\n"
                    "TemplateShop,2,5,\"SubMain,DurationTime\",,0,HubPage,0,shop closed\n"
                    "TemplateGift,4,6,SubMain,,0,HubPage,0,\n"
                    "TemplateRank,10,7,SubMain,,0,HubPage,700,\n"
                    "TemplateDaily,1,8,\"OutTimeMain,ShowTime\",,0,HubLatePage,0,\n");
    // Season 52 runs activity 700, the LinkActivityId of the hub's TemplateRank row, so that slot
    // must resolve to 52 instead of 51.
    bed_.Nested(52, &config::ActivitySeason::ActivitySystemUnlockTable,
                std::string(kEntryCols) + "TemplatePlay,0,0,Main,,0,HubPage,0,\n");
    // The odd rows matter: 604 has an Award of a single entry, 605 names 603 as its PreQuest, and
    // 606 is the one quest of ShowType 3, which the clan page lists.
    bed_.Nested(61, &config::ActivitySeason::ActivityQuestTable,
                "ID,ShowType,ActivityID,PreQuest,Name,Award,CheckTarget\n"
                "int32,int32,int32,int32,string,List<int32>,int64\n"
                "a,b,c,d,e,f,g\n,,,,,,\n"
                "601,1,0,0,q1,\"1,5\",10\n602,1,0,0,q2,\"1,6\",10\n603,1,0,0,q3,\"1,7\",10\n"
                "604,1,0,0,q4,7,10\n605,1,0,603,q5,\"1,8\",10\n606,3,0,0,c1,\"1,9\",10\n");
    bed_.Nested(61, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nClanShowChargeCount,100\nClanShowDesc,pay together\n");
    bed_.Nested(61, &config::ActivitySeason::ActivitySystemUnlockTable,
                std::string(kEntryCols) + "TemplateQuest,0,0,Main,,0,QuestTemplate,0,\n");
    // Rank seasons: 71 a wealth ranking (RankWealth 38) with four tiers, 72 the pawn shop's (55).
    bed_.Nested(71, &config::ActivitySeason::ActivityLoopTable,
                "ID,RankType,Award\nint32,RankType,List<int32>\na,b,c\n,,\n300,38,\"1,50\"\n");
    // The tiers end at rank 50, so a player ranked 60 falls in none of them and is left with the
    // loop table's Award of 1,50.
    bed_.Nested(71, &config::ActivitySeason::ActivityRankAwardTable,
                "ID,Type,RankMin,RankMax,Award\nint32,RankType,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n"
                "1,38,1,1,\"1,1000\"\n2,38,2,3,\"1,500\"\n3,38,4,10,\"1,200\"\n4,38,11,50,\"1,100\"\n");
    // The tip's {0} takes the place and {1} that place's entry in Top3Limit, so an empty third
    // place reads "place 3 needs 700".
    bed_.Nested(71, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nTop3LimitTip,place {0} needs {1}\n");
    for (std::int32_t season : {71, 72})
      bed_.Nested(season, &config::ActivitySeason::ActivitySystemUnlockTable,
                  std::string(kEntryCols) + "TemplateRank,0,0,Main,,0,RankTemplate,0,\n");
    bed_.Nested(72, &config::ActivitySeason::ActivityLoopTable, "ID,RankType\nint32,RankType\na,b\n,\n301,55\n");
    bed_.Nested(72, &config::ActivitySeason::ActivityPawnShopParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nCloseAheadTime,3600\n");
    player::LoadCsvText(config::AchievementAwardTable::Instance(), "ID,Point\nint32,int32\na,b\n,\n1,0\n");
    player::LoadCsvText(config::SystemJumpTable::Instance(), "ID,Name\nint32,string\na,b\n,\n1,x\n");
    player::LoadCsvText(config::RankTable::Instance(), "Type,Top3Limit\nRankType,List<int32>\na,b\n,\n38,\"900,800,700\"\n");
    std::vector<ui::DialogType> types = ActivityPageTypes();
    types.push_back(ui::MakeDialogType<HubPage>("HubPage"));
    types.push_back(ui::MakeDialogType<HubLatePage>("HubLatePage"));
    bed_.Home().UseDialogs(types);
    // These pages are built from real components of the ActivityCommon package. Row gives a
    // reference, so the assignments change the registered row itself.
    for (const char* name : {"ActivityEntranceDialog", "QuestTemplate", "QuestTemplateClan", "RankTemplate"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"ActivityCommon"};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityCommon.json"));
    // The quest rows' first reward cell is the common item cell, registered at start-up.
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
    item::UnitItem::Register("ui://Common/Unit_Item");
    // The quest table answers the player's records of the quest node, as the start-up wires it.
    config::TableServices::Get().questInfo = [this](std::int32_t id) { return quest::QuestHelper::GetInfo(bed_.Agent(), id); };
    // Rank requests are recorded instead of sent, so a test can check what a page asked for and
    // then deliver the ranking itself.
    ActivityServices::Get().rank.reqList = [](pbproto::RankType type, std::int32_t activity, std::int32_t turn) {
      ranksAsked.emplace_back(type, activity, turn);
    };
    ASSERT_TRUE(bed_.LogIn());
    // With EndTime 5000 and ClosedTime 9000, a clock of 1000 lies within play. Tests that need the
    // claim phase move it to 6000, after the end but before the close.
    bed_.SetNow(1000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 51, .ActivityID = 100, .EndTime = 5000, .ClosedTime = 9000},
                                  {.ID = 52, .ActivityID = 700, .EndTime = 5000, .ClosedTime = 9000},
                                  {.ID = 61, .ActivityID = 1005, .Turn = 2, .EndTime = 5000, .ClosedTime = 9000},
                                  {.ID = 71, .ActivityID = 300, .EndTime = 5000, .ClosedTime = 9000},
                                  {.ID = 72, .ActivityID = 301, .EndTime = 5000, .ClosedTime = 9000}},
                                 true));
  }
  // Clears the registries, services and tables that live beyond the fixture, so that the next test
  // starts from its own SetUp.
  void TearDown() override {
    unlock::SysFuncHelper::ClearALL();
    unlock::SysFuncImplAttribute::Clear();
    ActivityTemplateData::ActivitySeasonId = -1;
    ActivityServices::Reset();
    ranksAsked.clear();
    // The function set in SetUp captures this fixture and reads bed_, so it must not stay
    // reachable once the fixture is destroyed.
    config::TableServices::Get().questInfo = nullptr;
    config::RankTable::Instance().Unload();
    config::AchievementAwardTable::Instance().Unload();
    config::SystemJumpTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }

  // Opens a dialog by its row name and steps the loop until the open task completes. It returns
  // null when the task is still pending after the stepping, so callers assert the result before
  // using it.
  template <class T>
  std::shared_ptr<T> Open(const char* name, ActParam param) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(param));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Each tuple is quest id, state and progress, where state 2 is in progress, 3 complete and 4
  // claimed. A failed assertion here leaves only this helper, and the calling test runs on.
  void Quests(const std::vector<std::tuple<int, int, long long>>& quests) { ASSERT_TRUE(bed_.PushQuests(quests)); }
  // Reduces quest records to their ids, so that a test can compare both content and order in one
  // step.
  static std::vector<std::int32_t> Ids(const std::vector<pbproto::QuestInfo>& list) {
    std::vector<std::int32_t> out;
    for (const auto& q : list) out.push_back(q.QuestID);
    return out;
  }

  // Static because the recording function in SetUp captures nothing. It therefore outlives each
  // fixture and is emptied in TearDown.
  static inline std::vector<std::tuple<pbproto::RankType, std::int32_t, std::int32_t>> ranksAsked;
  ActivityTestBed bed_;
};

// ---- the hub ----

TEST_F(ActivityPagesTest, HubSlotsSortBySubIdAndBindTheSubMainRowsThatHaveOne) {
  auto hub = Open<ActivityEntranceDialog>("ActivityEntranceDialog", ActParam(51));
  ASSERT_TRUE(hub);
  std::vector<std::int32_t> subs;
  for (const auto& b : hub->Items()) subs.push_back(b->btnSudID);
  // The slots come from the page's own buttons, so sub id 3 is listed without a row, while
  // TemplateGift's sub id 4 has a row but no slot.
  EXPECT_EQ(subs, (std::vector<std::int32_t>{0, 1, 2, 3, 10})) << "funcBtnX keeps sub id 0";
  const auto& items = hub->Items();
  EXPECT_FALSE(items[0]->Visible());
  EXPECT_FALSE(items[3]->Visible()) << "no row of sub id 3";
  ASSERT_TRUE(items[1]->Visible() && items[2]->Visible() && items[4]->Visible());
  EXPECT_EQ(items[1]->Param(), ActParam(51, 1, 4));
  // The link replaces only the season: sub id 10 and extra id 7 still come from the row in season
  // 51.
  EXPECT_EQ(items[4]->Param(), ActParam(52, 10, 7)) << "LinkActivityId 700 runs season 52";
  // The handler behind the slot must carry the resolved argument too, since a button showing
  // season 52 could otherwise act on season 51.
  auto* linked = dynamic_cast<ActBaseSysFunc*>(items[4]->Impl().get());
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->actParam, ActParam(52, 10, 7));

  // The player taps the first sub-activity: its page opens with the slot's argument.
  items[1]->FireClick();
  // Opening is asynchronous, so the loop runs until the page is visible.
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<HubPage>(); });
  ASSERT_TRUE(ui::UIHelper::GetDialog<HubPage>());
  EXPECT_EQ(ui::UIHelper::GetDialog<HubPage>()->actParam, ActParam(51, 1, 4));
}

TEST_F(ActivityPagesTest, HubCountdownsTakeTheClientParameterFormats) {
  auto hub = Open<ActivityEntranceDialog>("ActivityEntranceDialog", ActParam(51));
  ASSERT_TRUE(hub && hub->_time);
  // 4000 s to the end of play: the hour format; a button's own countdown of a day and more: the day format.
  EXPECT_EQ(hub->_time->Content()->Text(), "01:06:40");
  BtnItem& slot = *hub->Items()[1];
  ASSERT_TRUE(slot._time);
  // The span is 90061 s, which is 1 day, 1 hour, 1 minute and 1 second. The day format stops at
  // minutes, so the last second does not show.
  slot.SetEndTime(1000 + 86400 + 3661, {});
  EXPECT_EQ(slot._time->Content()->Text(), "1天01时01分");
}

// The currency bar's cells are currency cells: each shows one id of WorldMoneyList (by default 22
// and 23), the id a tap on the cell opens the source of.
TEST_F(ActivityPagesTest, HubCurrencyBarCellsAreCurrencyCellsOfTheWorldMoneyList) {
  auto hub = Open<ActivityEntranceDialog>("ActivityEntranceDialog", ActParam(51));
  ASSERT_TRUE(hub && hub->_money && hub->_money->Content());
  // The cells are checked as children of the bar's inner list, because the class that list creates
  // is the point of the test.
  auto* list = dynamic_cast<platform::GList*>(hub->_money->Content()->GetChild("list"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->NumItems(), 2);
  for (int i = 0; i < 2; ++i) {
    auto* cell = dynamic_cast<widget::MoneyResItem*>(list->GetChildAt(i));
    ASSERT_NE(cell, nullptr) << "cell " << i;
    EXPECT_EQ(cell->ItemId(), 22 + i);
  }
}

TEST_F(ActivityPagesTest, HubAfterPlayOpensTheClaimOnlyPageAndRefusesDurationRows) {
  // Opened after play, the hub counts down to the close.
  bed_.SetNow(6000);
  auto hub = Open<ActivityEntranceDialog>("ActivityEntranceDialog", ActParam(51));
  ASSERT_TRUE(hub);
  // Slot 1 was bound to TemplateQuest, but two rows share sub id 1. After play the tap goes to the
  // OutTimeMain row, TemplateDaily, which opens HubLatePage.
  hub->Items()[1]->FireClick();
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<HubLatePage>(); });
  ASSERT_TRUE(ui::UIHelper::GetDialog<HubLatePage>());
  // Extra id 8 belongs to TemplateDaily. TemplateQuest would have given 4.
  EXPECT_EQ(ui::UIHelper::GetDialog<HubLatePage>()->actParam, ActParam(51, 1, 8));
  hub->Items()[2]->FireClick();  // DurationTime row past EndTime: its Desc as a tip, no page
  bed_.Loop().StepFrames(3);
  // HubPage is the dialog named in the TemplateShop row, so its absence shows that the tap was
  // refused. There is nothing to wait for, hence the fixed few frames before the check.
  EXPECT_FALSE(ui::UIHelper::GetDialog<HubPage>());
}

// The hub season's unlock table loaded again between the drawing of the slots and a tap after
// play: the tap reads the new load's row (the shop slot no longer limited to the play time opens its
// page; a slot whose row the reload took away does nothing).
TEST_F(ActivityPagesTest, HubSlotTapAfterAReloadReadsTheNewRow) {
  // The clock is past EndTime from the start, so under the old rows a tap on the shop slot would
  // be refused as a DurationTime entry.
  bed_.SetNow(6000);
  auto hub = Open<ActivityEntranceDialog>("ActivityEntranceDialog", ActParam(51));
  ASSERT_TRUE(hub);
  // Both slots have a row before the reload, which makes the later empty result an effect of the
  // reload and not of the first binding.
  ASSERT_TRUE(hub->Items()[2]->UnlockCfg() && hub->Items()[4]->UnlockCfg());
  // The new load keeps only the main row and TemplateShop, the latter without its DurationTime
  // tag. Rows of the earlier load must not be used from here on.
  bed_.Nested(51, &config::ActivitySeason::ActivitySystemUnlockTable,
              std::string(kEntryCols) +
                  "TemplatePlay,0,0,Main,,0,ActivityEntranceDialog,0,\n"
                  "TemplateShop,2,5,SubMain,,0,HubPage,0,shop closed\n");
  hub->Items()[4]->FireClick();  // TemplateRank is gone: nothing opens
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<HubPage>());
  // The same accessor gave a row before the reload, so the slot has to look its row up again
  // instead of keeping the old one.
  EXPECT_FALSE(hub->Items()[4]->UnlockCfg());
  hub->Items()[2]->FireClick();  // TemplateShop no longer a DurationTime row: its page opens
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<HubPage>(); });
  ASSERT_TRUE(ui::UIHelper::GetDialog<HubPage>());
  // Sub id 2 and extra id 5 are the TemplateShop row's values, which the reload left unchanged.
  EXPECT_EQ(ui::UIHelper::GetDialog<HubPage>()->actParam, ActParam(51, 2, 5));
}

TEST_F(ActivityPagesTest, SetBtnBindsTheNamedRowAndIgnoresAnUnknownKey) {
  auto hub = Open<ActivityEntranceDialog>("ActivityEntranceDialog", ActParam(51));
  ASSERT_TRUE(hub);
  // The slot of sub id 0 has no SubMain row, so it starts without a handler, and whatever it holds
  // later comes from SetBtn.
  BtnItem& slot = *hub->Items()[0];
  ActivityTemplateHelper::SetBtn(ActParam(51, 9, 9), "NoSuchRow", slot);
  EXPECT_FALSE(slot.Impl());
  ActivityTemplateHelper::SetBtn(ActParam(51, 9, 9), "TemplateGift", slot);
  ASSERT_TRUE(slot.Impl());
  // Only the season of the given argument survives: the row's sub id 4 and extra id 6 replace the
  // 9 and 9 passed in.
  EXPECT_EQ(slot.Param(), ActParam(51, 4, 6));
  auto first = slot.Impl();
  // The argument differs from the one before, but the row turns both into season 51, sub id 4 and
  // extra id 6, so the existing handler is kept.
  ActivityTemplateHelper::SetBtn(ActParam(51), "TemplateGift", slot);
  EXPECT_EQ(slot.Impl(), first) << "the same handler again";
}

// ---- quest pages ----

TEST(QuestOrderTest, ClaimableFirstClaimedLastEachByQuestId) {
  using S = pbproto::QuestStateType;
  // Builds a record with just the two fields this order is checked on, the id and the state.
  auto q = [](int id, S s) {
    pbproto::QuestInfo i;
    i.QuestID = id;
    i.State = s;
    return i;
  };
  std::vector<pbproto::QuestInfo> list = {q(5, S::QuestStateInProcess), q(3, S::QuestStateComplete), q(1, S::QuestStateAward),
                                          q(4, S::QuestStateComplete), q(2, S::QuestStateInProcess)};
  // CompareQuestInfo gives a three-way result, and testing for less than zero turns it into the
  // strict ordering that std::sort requires.
  std::sort(list.begin(), list.end(),
            [](const auto& a, const auto& b) { return QuestTemplateViewHelper::CompareQuestInfo(a, b) < 0; });
  std::vector<int> ids;
  for (const auto& i : list) ids.push_back(i.QuestID);
  // Complete quests 3 and 4 lead, 2 and 5 in progress follow, and claimed quest 1 comes last
  // although its id is the lowest.
  EXPECT_EQ(ids, (std::vector<int>{3, 4, 2, 5, 1}));
}

TEST_F(ActivityPagesTest, QuestPageKeepsItsListAndOneClaimNamesEveryCompleteQuest) {
  // Must be set before the page opens, because the page is given season -1 and falls back to this
  // id.
  ActivityTemplateData::ActivitySeasonId = 61;
  // 601 claimed, 602 and 603 complete, 604 in progress; 605 waits for 603's claim.
  Quests({{601, 4, 10}, {602, 3, 10}, {603, 3, 10}, {604, 2, 1}, {605, 2, 0}, {606, 3, 10}});
  // Item 1 is the reward item of the quests whose Award has two entries, so the first reward cell
  // has a row to draw from.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n1,100\n");
  auto page = Open<QuestTemplate>("QuestTemplate", ActParam(-1));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->SeasonId(), 61) << "a negative season is the current one";
  // Quest 605 is absent because its PreQuest 603 is complete but not yet claimed, and 606 because
  // its ShowType is 3.
  EXPECT_EQ(Ids(page->QuestList()), (std::vector<std::int32_t>{602, 603, 604, 601}));
  // Another query of the table leaves the page's copy as it is.
  (void)QuestTemplateViewHelper::GetQuestListByType(3, 61, true, 0);
  // The query above asked for ShowType 3, which has one quest. The page still holding four shows
  // that the two lists are separate.
  EXPECT_EQ(page->QuestList().size(), 4u);
  auto* row = dynamic_cast<TemplateQuestItem*>(page->_list->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Id(), 602);
  // The Award "1,6" of quest 602 is item 1 in a count of 6.
  EXPECT_EQ(row->_num->Text(), "6");
  EXPECT_EQ(row->_state->SelectedIndex(), 1);
  // Index 2 is quest 604, whose Award is the single number 7 and so has no item and count pair.
  auto* noReward = dynamic_cast<TemplateQuestItem*>(page->_list->GetItemAt(2));
  ASSERT_NE(noReward, nullptr);
  EXPECT_TRUE(noReward->_num->Text().empty()) << "an Award of one entry shows no reward";
  // The first reward's own cell: shown with the reward's item, hidden for an Award of one entry.
  auto* cell = dynamic_cast<item::UnitItem*>(row->_item);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->Visible());
  EXPECT_EQ(cell->itemId, 1);
  ASSERT_NE(noReward->_item, nullptr);
  EXPECT_FALSE(noReward->_item->Visible());
  // The button belongs to quest 602, yet the claim covers the page's other complete quest as well.
  row->_getBtn->FireClick();
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::QuestRequest>("QuestRequest");
  ASSERT_EQ(sent.size(), 1u);
  // Quest 606 is complete too but is not on this page, so it stays out of the request.
  EXPECT_EQ(sent[0].questIDList, (std::vector<std::int32_t>{602, 603}));
  // The claim's answer: the page rebuilds from the quest push, 605 now listed.
  Quests({{601, 4, 10}, {602, 4, 10}, {603, 4, 10}, {604, 2, 1}, {605, 2, 0}});
  bed_.Loop().StepFrames(1);
  // Claiming 603 releases 605, which joins 604 among the quests in progress. The three claimed
  // ones move to the end in id order.
  EXPECT_EQ(Ids(page->QuestList()), (std::vector<std::int32_t>{604, 605, 601, 602, 603}));
}

TEST_F(ActivityPagesTest, QuestGoClosesTheSeasonPagesFirst) {
  ActivityTemplateData::ActivitySeasonId = 61;
  // A single quest in progress makes it the first row, the one whose go button is pressed below.
  Quests({{604, 2, 1}});
  auto page = Open<QuestTemplate>("QuestTemplate", ActParam(61));
  ASSERT_TRUE(page);
  auto* row = dynamic_cast<TemplateQuestItem*>(page->_list->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  row->_goBtn->FireClick();
  bed_.Loop().StepFrames(3);
  // The quest page was the dialog on show, so its absence after the tap proves the closing step.
  EXPECT_FALSE(ui::UIHelper::GetDialog<QuestTemplate>());
}

TEST(ClanNamesTest, PayersUnderTheThresholdLeftOutAndNoTrailingSeparator) {
  // Builds a payer from a name and a total, the two values the names line depends on.
  auto pay = [](const char* name, std::int64_t total) {
    pbproto::ClanPayInfo p;
    p.PlayerName = name;
    p.PayTotal = total;
    return p;
  };
  // The threshold is inclusive: Ann with exactly 100 is named and Bo with 99 is not. Di is last
  // and left out, which would expose a separator added before the filter is applied.
  EXPECT_EQ(QuestTemplateClan::NamesLine({pay("Ann", 100), pay("Bo", 99), pay("Cy", 300), pay("Di", 5)}, 100), "Ann,Cy");
  EXPECT_EQ(QuestTemplateClan::NamesLine({}, 0), "");
  // The threshold of 0 lets the payer of 1 through, so the check does reach the name's markup.
  EXPECT_EQ(QuestTemplateClan::NamesLine({pay("[color=#f00]x", 1)}, 0).find("[color"), std::string::npos)
      << "other players' markup is escaped";
}

TEST_F(ActivityPagesTest, ClanQuestPageWithoutClanShowsTheRewardPreview) {
  ActivityTemplateData::ActivitySeasonId = 61;
  Quests({{606, 3, 10}});
  auto page = Open<QuestTemplateClan>("QuestTemplateClan", ActParam(61));
  ASSERT_TRUE(page);
  // The clan page lists ShowType 3, so 606 is its only quest.
  EXPECT_EQ(Ids(page->QuestList()), (std::vector<std::int32_t>{606}));
  // Index 1 of this controller is the state without a clan, and the test player has none.
  EXPECT_EQ(page->_haveClan->SelectedIndex(), 1);
  EXPECT_TRUE(bed_.Sent<pbproto::ClanRequest>("ClanRequest").empty()) << "no names asked without a clan";
  // A names push while open fills the line by the page's threshold (0 without a clan).
  ASSERT_TRUE(bed_.Deliver(
      "ClanPayNotify",
      R"({"isInit": true, "infoList": [{"PlayerUid": "u1", "PayTotal": 5, "ActivityID": 1005, "Turn": 2, "PlayerName": "Ann"}]})"));
  // The push names activity 1005 in turn 2, matching season 61. The frame step lets the page take
  // it in before the text is read.
  bed_.Loop().StepFrames(1);
  // Ann paid 5, which is under the season's ClanShowChargeCount of 100. She is named because
  // without a clan the threshold is 0.
  EXPECT_EQ(page->_contentName->Text(), "Ann");
}

// ---- rank widgets and page ----

TEST(RankTextsTest, TierRangesAndSectionLabels) {
  // Three forms are covered: a real range, a tier whose equal bounds are 999, which reads as
  // open-ended, and a single place, which is written once.
  EXPECT_EQ(TemplateRankAward::RangeText(4, 10), "4-10");
  EXPECT_EQ(TemplateRankAward::RangeText(999, 999), "999+");
  EXPECT_EQ(TemplateRankAward::RangeText(3, 3), "3");
  // The label is what follows the first underscore, or the whole text if there is none. Later
  // underscores stay, so "A_B_C" gives "[B_C]", and an empty name gives no brackets.
  EXPECT_EQ(TemplateRankItem::SectionText("A_B"), "[B]");
  EXPECT_EQ(TemplateRankItem::SectionText("A"), "[A]");
  EXPECT_EQ(TemplateRankItem::SectionText("A_B_C"), "[B_C]");
  EXPECT_EQ(TemplateRankItem::SectionText(""), "");
}

TEST(RankDeadlineTest, PawnShopCountsToAnHourBeforeTheClose) {
  // The arguments are the close, the current time and two optional lead times. At 1000 the first
  // deadline is still ahead: 9000 - 3600 = 5400.
  EXPECT_EQ(RankTemplate::PawnShopDeadline(9000, 1000, 3600, std::nullopt), 5400);
  // At 6000 the deadline of 5400 has passed, so the second lead time applies: 9000 - 600 = 8400.
  EXPECT_EQ(RankTemplate::PawnShopDeadline(9000, 6000, 3600, 600), 8400);
  // At 8500 both 5400 and 8400 are behind, so there is nothing left to count down to.
  EXPECT_EQ(RankTemplate::PawnShopDeadline(9000, 8500, 3600, 600), std::nullopt);
  // Without the first lead time there is no deadline, even though the close is known.
  EXPECT_EQ(RankTemplate::PawnShopDeadline(9000, 1000, std::nullopt, std::nullopt), std::nullopt);
}

// Reuses the page fixture and adds a helper that plays the server's part, delivering the ranking
// that the recorded request asked for.
class RankPageTest : public ActivityPagesTest {
 protected:
  // ActivityRankNotify of a ranking: (rank, uid, name) rows and the own record.
  void Ranking(const std::string& type, const std::vector<std::tuple<int, std::string, std::string>>& rows, int myRank) {
    // The rows are pasted into JSON text as they are, so ids and names must not contain quotes or
    // backslashes. Value falls as the rank number rises: rank 2 gets 998.
    std::string list;
    for (const auto& [rank, uid, name] : rows) {
      if (!list.empty()) list += ",";
      list += "{\"Rank\": " + std::to_string(rank) + ", \"PlayerUid\": \"" + uid + "\", \"PlayerName\": \"" + name +
              "\", \"Decoration\": \"\", \"Value\": " + std::to_string(1000 - rank) + "}";
    }
    const std::string me = "{\"Rank\": " + std::to_string(myRank) +
                           ", \"PlayerUid\": \"me_1\", \"PlayerName\": \"me\", \"Decoration\": \"\", \"Value\": 1}";
    // The type is text because it goes in unquoted as a JSON number. Activity 300 and turn 1 are
    // fixed, so the helper serves season 71 only.
    ASSERT_TRUE(bed_.Deliver("RankActivityNotify", "{\"rankType\": " + type + ", \"infoList\": [" + list +
                                                       "], \"selfInfo\": " + me + ", \"activityID\": 300, \"turn\": 1}"));
    // One frame lets the open page rebuild from the push before the test reads it.
    bed_.Loop().StepFrames(1);
  }
};

TEST_F(RankPageTest, EmptyTopPlacesShowPlaceholdersAndEmptyCrowns) {
  auto page = Open<RankTemplate>("RankTemplate", ActParam(71));
  ASSERT_TRUE(page);
  // The page asks for its ranking as it opens, before any push has been delivered.
  ASSERT_FALSE(ranksAsked.empty());
  EXPECT_EQ(std::get<0>(ranksAsked.front()), pbproto::RankType::RankWealth);
  Ranking("38", {{2, "p2_1", "Bo"}, {5, "p5_1", "Di"}}, 15);
  std::vector<std::string> names;
  for (const auto& r : page->List()) names.push_back(std::to_string(r.Rank) + ":" + r.PlayerName);
  // Just the top three places are filled in when empty: 1 and 3 get the tip with limits 900 and
  // 700, while the missing rank 4 adds no row.
  EXPECT_EQ(names, (std::vector<std::string>{"1:place 1 needs 900", "2:Bo", "3:place 3 needs 700", "5:Di"}));
  // The crowns for places 1 and 3 hold no record, so the placeholder rows of the list must not
  // reach them.
  EXPECT_FALSE(page->_player1->Info());
  ASSERT_TRUE(page->_player2->Info());
  EXPECT_EQ(page->_player2->Info()->PlayerName, "Bo");
  EXPECT_FALSE(page->_player3->Info());
  ASSERT_NE(page->MyTier(), nullptr);
  EXPECT_EQ(page->MyTier()->RankMin, 11) << "rank 15 lies in 11-50";
  EXPECT_FALSE(page->_getBtn->Visible()) << "no claim before the end of play, even ranked";
  // The clock is now past EndTime 5000 and before ClosedTime 9000. The push that follows makes the
  // page work out its state again.
  bed_.SetNow(6000);
  Ranking("38", {{2, "p2_1", "Bo"}}, 60);
  // Rank 60 lies beyond the last tier, 11-50, so there is no tier to point to.
  EXPECT_EQ(page->MyTier(), nullptr);
  EXPECT_EQ(page->MyAward(), (std::vector<std::int32_t>{1, 50})) << "rank 60: the participation reward";
  EXPECT_TRUE(page->_getBtn->Visible()) << "the end of play by the server clock";
  page->_getBtn->FireClick();
  bed_.Loop().Settle();
  const auto claims = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest");
  ASSERT_FALSE(claims.empty());
  // The claim names activity 300, not season id 71.
  EXPECT_EQ(claims.back().ActivityID, 300);
}

// The season's reward tiers loaded again between the drawing of the tier list and its next
// render: each cell draws the new load's tier, and a cell whose tier the reload took away is left
// as it is.
TEST_F(RankPageTest, ATierListRenderAfterAReloadDrawsTheNewRows) {
  auto page = Open<RankTemplate>("RankTemplate", ActParam(71));
  ASSERT_TRUE(page && page->_rankAwardList);
  // The list is keyed by tier ids, which is what lets a later render look each tier up again in a
  // new load.
  ASSERT_EQ(page->AwardIds(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  // Gives "?" when the cell or its text is missing, so a broken list shows up as a failed
  // comparison and not as a null access.
  auto rangeAt = [&](int i) {
    auto* cell = dynamic_cast<TemplateRankAward*>(page->_rankAwardList->GetChildAt(i));
    return cell && cell->_rankNum ? cell->_rankNum->Text() : std::string("?");
  };
  ASSERT_EQ(rangeAt(2), "4-10");
  // The new load widens tier 3 from 4-10 to 4-20 and drops tier 4, giving one changed row and one
  // missing row to render.
  bed_.Nested(71, &config::ActivitySeason::ActivityRankAwardTable,
              "ID,Type,RankMin,RankMax,Award\nint32,RankType,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n"
              "1,38,1,1,\"1,1000\"\n2,38,2,3,\"1,500\"\n3,38,4,20,\"1,200\"\n");
  // Renders the cells again without a new ranking push, so any change in their text comes from the
  // reloaded table.
  page->_rankAwardList->RefreshVirtualList();
  EXPECT_EQ(rangeAt(2), "4-20");
  EXPECT_EQ(rangeAt(3), "11-50") << "tier 4 is gone: its cell is left as drawn";
}

}  // namespace pages_test
}  // namespace activity
