// The activity pop-ups and the rewarded-video button on the activity test bed against the local
// game server: when a pop-up is offered, how leaving it treats its daily record, a broken open
// argument, the season's nested tables read at the first open only, and the button's pages, tip
// and reward by the watched count and the cards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityData.h"
#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ads/AdComponent.h"
#include "activity/ads/AdPopups.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityShopTable.h"
#include "config/ActivityTable.h"
#include "config/ItemTable.h"
#include "config/SystemPopup.h"
#include "config/SystemPopupTable.h"
#include "core/Log.h"
#include "core/testing/LogCapture.h"
#include "data/BundleFilesManager.h"
#include "data/IndependentFile.h"
#include "data/params/ActivityAds.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "unlock/SysFuncHelper.h"

namespace activity {
namespace detail_AdPopupsTest {

using platform::testkit::Node;

// Brings up a home screen that knows two pop-up dialogs, sets the clock to 100 and pushes season
// 11 of activity 100, which ends at 500 and closes at 900. Tips are collected in tips_ instead of
// being shown. The fixtures derived from it add their own tables and pushes on top of this state.
class AdPopupsTest : public SeasonEntryFixture {
 protected:
  void SetUp() override {
    // The text has four heading lines and no data row, so this table holds no entry.
    PrepareSeason("Name,SubID,SysTag,Dialog\nstring,int32,List<ActivitySysTag>,string\na,b,c,d\n,,,\n");
    bed_.Home().UseDialogs(
        {ui::MakeDialogType<Activity7ADDialog>("Activity7ADDialog"), ui::MakeDialogType<Day7RankAdDialog>("Day7RankAdDialog")});
    platform::ObjectDesc ad;
    // Two pages are needed for the dialog to select a state at all: its OnOpen leaves a controller
    // with a single page alone.
    ad.controllers.push_back({"state", {"playing", "claiming"}});
    platform::ObjectDesc widget = Node("widget", "component");
    widget.children = {Node("time", "text"), Node("goBtn", "button"), Node("selectBtn", "checkbox"), Node("close", "button")};
    ad.children = {widget};
    platform::UIPackage::GetByName("HomeState")->AddComponentDesc("Activity7ADDialog", ad);
    bed_.Home().Row("Activity7ADDialog").MaskType = 1;  // as the game's row: a mask under the pop-up
    // The copy brings the widget with its time text and buttons along. The icons and the title are
    // added to children[0], that widget, because InitComponent looks for the icons among the
    // widget's children and not in the dialog itself.
    platform::ObjectDesc rank = ad;
    rank.controllers.push_back({"page", {"first", "second", "later"}});
    for (int i = 1; i <= 5; ++i) rank.children[0].children.push_back(Node("icon" + std::to_string(i), "button"));
    rank.children[0].children.push_back(Node("sTitle", "text"));
    platform::UIPackage::GetByName("HomeState")->AddComponentDesc("Day7RankAdDialog", rank);
    StartHome();
    player::UserLocalStorageHelper::Init("t-adpopup");
    player::SystemTipHelper::ShowTip = [this](const std::string& text) { tips_.push_back(text); };
    bed_.SetNow(100);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}, true));
    bed_.Loop().StepFrames(2);
  }
  void TearDown() override {
    // Open writes this record as permanent, so it is removed by name and the next test starts
    // unmarked.
    player::UserLocalStorageHelper::DeleteKey("Activity7AD");
    player::UserLocalStorageHelper::Clear();
    // The hook is static and its lambda captures this fixture; left in place, a later tip would
    // write into a destroyed tips_.
    player::SystemTipHelper::ShowTip = nullptr;
    SeasonEntryFixture::TearDown();
  }
  std::shared_ptr<Activity7ADDialog> Open(const std::string& arg) {
    // The record is set before the opening, as if the pop-up had been noted for today, so that a
    // test can tell from Marked whether leaving the dialog deleted it.
    player::UserLocalStorageHelper::SetInt("Activity7AD", 1, core::DataValidityType::Permanent);
    auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("Activity7ADDialog"), std::any(arg));
    // The opening completes in the course of the loop, so its result is read only once it reports
    // completion.
    bed_.Loop().StepUntil([&] { return opening.IsCompleted(); });
    // A dialog of another class gives null here, which the callers assert against.
    return std::dynamic_pointer_cast<Activity7ADDialog>(opening.Result());
  }
  bool Marked() const { return player::UserLocalStorageHelper::HasKey("Activity7AD"); }
  // The pop-up class the start-up registers for the row's "ActivityABO2AD" name; none when missing.
  static std::shared_ptr<Activity7ADSysFunc> MakeActivity7AD() {
    // Going through the registry by name tests the registration along with the class:
    // ActivityABO2AD is one of the ids that share Activity7ADSysFunc.
    const unlock::SysFuncImplAttribute::Factory* make = unlock::SysFuncImplAttribute::GetType("ActivityABO2AD");
    return make ? std::dynamic_pointer_cast<Activity7ADSysFunc>((*make)()) : nullptr;
  }

  std::vector<std::string> tips_;
};

TEST_F(AdPopupsTest, OfferedOnlyWhileTheActivityRunsASeasonBeforeItsClose) {
  const std::shared_ptr<Activity7ADSysFunc> popup = MakeActivity7AD();
  ASSERT_NE(popup, nullptr);
  config::SystemPopup row;
  // 100 is the id of the pushed activity; CanPop has to turn it into season 11, which the check of
  // _seasonId confirms.
  row.CValue1 = 100.0f;
  EXPECT_TRUE(popup->CanPop(row));
  EXPECT_EQ(popup->_seasonId, 11);
  row.CValue1 = 101.0f;
  EXPECT_FALSE(popup->CanPop(row)) << "no season of that activity";
  row.CValue1 = 100.0f;
  // The clock is put exactly on the ClosedTime, so the test pins the boundary: at 900 the season
  // already counts as closed.
  At(900);
  EXPECT_FALSE(popup->CanPop(row)) << "closed";
}

// The season's nested tables are read at the first open; later opens read no file again (the
// file's stream opens, the bundle's count of reads).
TEST_F(AdPopupsTest, TheSeasonsNestedTablesAreReadAtTheFirstOpenOnly) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("ad-popups-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Activity/100-1");
  // Four heading lines, then one data row. The folder and file name have to match the path under
  // which season 11 looks for its parameter table, or the load would find nothing to count.
  std::ofstream(dir / "Activity/100-1/ActivityParameter.csv") << "sName,sValue\nstring,string\na,b\n,\nMillionaireSpeed,200\n";
  data::BundleFilesManager& files = data::BundleFilesManager::Instance();
  // The loose folder, the season's loaded nested table and the temporary files are the process's:
  // each goes back as it was, so that the suites after this one read the sample tables again.
  struct Restore {
    data::BundleFilesManager& files;
    // The root and the flag are copied before the test points the manager at its own folder, since
    // the destructor needs the values from before that change.
    std::string root;
    bool useBin;
    fs::path dir;
    // A destructor does this because a failing ASSERT returns from the test at once and would skip
    // clean-up written at the end.
    ~Restore() {
      // The nested table hangs on a row of a process-wide table, so it would otherwise stay loaded
      // with this test's values.
      if (const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(11)) {
        if (season->ActivityParameterTable()) season->ActivityParameterTable()->Unload();
      }
      files.Clear();  // the loose entries (and their read counts) this test made
      files.Init(root, useBin);
      // With an error_code remove_all reports a file system failure instead of throwing, and an
      // exception leaving a destructor would end the program.
      std::error_code ignored;
      fs::remove_all(dir, ignored);
    }
  } restore{files, files.EditorRootPath(), files.UseBin(), dir};
  files.Clear();  // read counts start with this test, not with an earlier run's entries
  files.Init(dir.string(), false);
  const std::shared_ptr<Activity7ADSysFunc> popup = MakeActivity7AD();
  ASSERT_NE(popup, nullptr);
  config::SystemPopup row;
  row.CValue1 = 100.0f;
  ASSERT_TRUE(popup->CanPop(row));
  // OnOpenDialog returns before its load is done. The frames between the opens let the coroutine
  // finish, so the second and third open meet a loaded table and take the path that skips the
  // load.
  for (int open = 0; open < 3; ++open) {
    popup->OnOpenDialog({});
    bed_.Loop().StepFrames(2);
  }
  const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(11);
  ASSERT_NE(season, nullptr);
  EXPECT_TRUE(season->ActivityParameterTable()->IsLoaded());
  const std::shared_ptr<data::IndependentFile> file =
      data::BundleFilesManager::Instance().GetFile("Activity/100-1/ActivityParameter.csv");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->refCnt, 1) << "read once over three opens";
}

TEST_F(AdPopupsTest, LeavingUntickedDeletesTheDailyRecordTickedKeepsIt) {
  struct Case {
    const char* how;
    bool ticked;
  };
  // Each way out is paired with the check box state it starts from. Open sets the record anew in
  // each round, so a deletion in one round does not carry over to the next.
  for (const Case& c : std::vector<Case>{{"close", false}, {"close", true}, {"mask", false}, {"go", false}, {"go", true}}) {
    auto ad = Open(R"({"UnlockId": "Activity7AD", "ActivityId": 100})");
    ASSERT_NE(ad, nullptr) << c.how;
    // The argument names activity 100, and the dialog has resolved it to season 11 by itself.
    EXPECT_EQ(ad->_seaconID, 11);
    ASSERT_NE(ad->_selectBtn, nullptr);
    // Ticked as a touch ticks it: a tap on the check box.
    if (c.ticked) ad->_selectBtn->FireClick();
    ASSERT_EQ(ad->_selectBtn->Selected(), c.ticked);
    const std::string how = c.how;
    if (how == "close") ad->_close->FireClick();
    if (how == "mask") {
      EXPECT_TRUE(ui::testkit::TapMask());
    }
    if (how == "go") ad->_goBtn->FireClick();
    bed_.Loop().StepFrames(3);
    // One comparison covers both outcomes: a ticked box must leave the record in place, an
    // unticked one must have removed it, whichever way the dialog was left.
    EXPECT_EQ(Marked(), c.ticked) << c.how << (c.ticked ? " ticked" : "");
    EXPECT_NE(ad->state, ui::State::Visible);
    // The go rounds jump into the season, so dialogs of season 11 are closed before the next round
    // opens the pop-up again.
    ActivityTemplateHelper::CloseAllDialog(11, 0, false);
    bed_.Loop().StepFrames(3);
  }
}

TEST_F(AdPopupsTest, ANonJsonArgumentShowsNoSeason) {
  // The capture has to exist before the opening, because the error is logged while the argument is
  // parsed in OnCreate.
  core::LogCapture log;
  auto ad = Open("not json");
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->UnlockId.empty());
  EXPECT_EQ(ad->ActivityId, 0);
  EXPECT_EQ(ad->_seaconID, 0);
  EXPECT_TRUE(log.Contains("no JSON object"));
  // With _seaconID 0 the go button has no season to jump to, and the empty UnlockId names no
  // record, so the one that Open wrote has to survive.
  ad->_goBtn->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Marked()) << "no record named: nothing deleted";
}

TEST_F(AdPopupsTest, CelebrationListsTheAdvertMarkedGoodsRewardsInTableOrder) {
  // Asked before the shop table is added below, so this covers the empty result for a season
  // without one.
  EXPECT_TRUE(CelebrationAdDialog::AdShopRewards(11).empty()) << "no shop table";
  // Row 2 has AdShow 0 and must drop out, while row 3 carries two pairs, so the expected list has
  // one pair from row 1 and two from row 3.
  bed_.Nested(11, &config::ActivitySeason::ActivityShopTable,
              "ID,Award,AdShow\nint32,List<int32>,int32\na,b,c\n,,\n1,\"501,2\",1\n2,\"502,3\",0\n3,\"503,4,504,5\",1\n");
  EXPECT_EQ(CelebrationAdDialog::AdShopRewards(11), (std::vector<std::int32_t>{501, 2, 503, 4, 504, 5}));
}

// Adds the tables and events of the rank pop-up. The chosen season goes into one event of the
// group, and the other rows check that the dialog picks the right events.
class Day7RankAdTest : public AdPopupsTest {
 protected:
  std::shared_ptr<Day7RankAdDialog> OpenRank(int season) {
    // Events 7 and 8 are in group 3 with seasons 1 and the given one, so the top season is the
    // greater of the two. Event 9 is in group 4 with season 9 and the latest close; it would show
    // up in topSeason if the group were not compared.
    player::LoadCsvText(config::ActivityTable::Instance(),
                        "ID,GroupId,Season\nint32,int32,int32\na,b,c\n,,\n7,3,1\n8,3," + std::to_string(season) + "\n9,4,9\n");
    player::LoadCsvText(config::SystemPopupTable::Instance(), "Name,CValue1\nstring,float\na,b\n,\nSevenRankAd,3\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n501,1,i501\n502,1,i502\n601,1,i601\n");
    // Two item groups: the first for season 1, the second for season 2 and, through the clamp, for
    // later seasons.
    config::ClientParameterTable::SevenRankAdItems = "501;502|601";
    bed_.Agent().Get<ActivityData>();
    EXPECT_TRUE(bed_.Push("ActivityNotify", R"({"isInit": true, "infoList": [
        {"ID": 7, "StartTime": 1, "EndTime": 50000, "ClosedTime": 60000, "IsJoin": true, "IsDraw": false},
        {"ID": 8, "StartTime": 1, "EndTime": 50000, "ClosedTime": 90000, "IsJoin": true, "IsDraw": false},
        {"ID": 9, "StartTime": 1, "EndTime": 50000, "ClosedTime": 99000, "IsJoin": true, "IsDraw": false}]})"));
    // The argument names only the row, so ActivityId stays 0, and the season, icons and title come
    // from the group in that row's CValue1.
    auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("Day7RankAdDialog"),
                                                          std::any(std::string(R"({"UnlockId": "SevenRankAd"})")));
    bed_.Loop().StepUntil([&] { return opening.IsCompleted(); });
    return std::dynamic_pointer_cast<Day7RankAdDialog>(opening.Result());
  }
  void TearDown() override {
    // These tables and the item text belong to the process, so they are emptied here to keep the
    // rows from reaching later tests.
    config::ActivityTable::Instance().Unload();
    config::SystemPopupTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    config::ClientParameterTable::SevenRankAdItems = "";
    AdPopupsTest::TearDown();
  }
};

TEST_F(Day7RankAdTest, TheTopSeasonPicksThePageAndTheItemGroup) {
  struct Case {
    int season;
    int page;
    const char* firstIcon;
  };
  // Season 1 is below 2, so it gives page 0 and group index 0, whose first item is 501. Season 5
  // gives page 1, being below SevenRankAdOtherSeason, and index 4 clamped to 1, whose first item
  // is 601.
  for (const Case& c : std::vector<Case>{{1, 0, "i501"}, {5, 1, "i601"}}) {
    auto ad = OpenRank(c.season);
    ASSERT_NE(ad, nullptr) << c.season;
    EXPECT_EQ(ad->topSeason, c.season) << "the group's events only";
    ASSERT_NE(ad->_page, nullptr);
    EXPECT_EQ(ad->_page->SelectedIndex(), c.page);
    ASSERT_NE(ad->_icons[0], nullptr);
    EXPECT_EQ(ad->_icons[0]->Icon(), c.firstIcon) << "beyond the groups: the last group";
    EXPECT_EQ(ad->_sTitle->Text(), "s" + std::to_string(c.season));
    // Closed and stepped before the next case, because OpenRank loads the tables anew and opens
    // the same dialog again.
    ad->Close();
    bed_.Loop().StepFrames(3);
  }
}

// Builds a button with its own component and sets the player's cards, so that the count and the
// cards can be varied independently.
class AdComponentTest : public AdPopupsTest {
 protected:
  std::shared_ptr<AdComponent> Button() {
    platform::ObjectDesc desc;
    // Six pages let ShowAdState select any of its results 0 to 5; with fewer, a page beyond the
    // end would be left unselected and the page checks would prove nothing.
    desc.controllers.push_back({"ad", {"0", "1", "2", "3", "4", "5"}});
    desc.children = {Node("btnAd", "button"), Node("btnFreeAd", "button")};
    auto pkg = platform::UIPackage::GetByName("HomeState");
    pkg->AddComponentDesc("AdButton", desc);
    // holder_ has to own the component, as the registry behind On keeps only a weak pointer to it.
    // A local variable would let the component die on return.
    holder_ = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("HomeState", "AdButton"));
    return AdComponent::On(holder_.get());
  }
  // Pushes the complete list of cards. The cases below rely on this replacing the earlier list,
  // since a case without cards can follow one that had them.
  void Cards(bool month, bool forever) {
    bed_.Agent().Get<commerce::MonthCardData>();
    std::string list;
    auto card = [&](int id) {
      if (!list.empty()) list += ",";
      list += R"({"ID": )" + std::to_string(id) + R"(, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false})";
    };
    if (month) card(config::ClientParameterTable::MonthCardId);
    if (forever) card(config::ClientParameterTable::ForeverCardId);
    ASSERT_TRUE(bed_.Push("MonthCardNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  std::shared_ptr<platform::GComponent> holder_;
};

TEST_F(AdComponentTest, PagesTipAndRewardByCountAndCards) {
  const std::int32_t saved = config::ClientParameterTable::ForeverAdNum;
  // With an allowance of 3 this puts the two limits at 3 and 5. The parameter is shared by the
  // process, so the saved value goes back at the end.
  config::ClientParameterTable::ForeverAdNum = 2;
  auto ad = Button();
  ASSERT_NE(ad, nullptr);
  ASSERT_NE(ad->_ad, nullptr);
  EXPECT_EQ(AdComponent::On(holder_.get()), ad) << "one button per component";
  struct Case {
    std::int32_t watched;
    bool month, forever;
    int page;
    bool rewarded;
    bool tip;
  };
  // Count 1 is below 3 and gives page 0 or 1 by the month card. Count 4 lies between 3 and 5 and
  // gives 2, 3 or 4 by both cards. Count 5 reaches 3 + 2, so even both cards leave page 5 and no
  // reward.
  for (const Case& c : std::vector<Case>{{1, false, false, 0, false, false},
                                         {1, true, false, 1, true, false},
                                         {4, false, false, 2, false, true},
                                         {4, false, true, 3, false, false},
                                         {4, true, true, 4, true, false},
                                         {5, true, true, 5, false, false}}) {
    Cards(c.month, c.forever);
    int rewards = 0;
    tips_.clear();
    // Assign also clears the pending flag left by the previous case, so each case starts ready to
    // ask for a reward.
    ad->Assign(c.watched, 3, "unit", [&] { ++rewards; });
    EXPECT_EQ(ad->_ad->SelectedIndex(), c.page) << c.watched << c.month << c.forever;
    // Two taps tell the outcomes apart. With the month card the second meets the pending flag, so
    // one reward is counted. Without the permanent card in the extra range each tap shows the tip,
    // hence two. The cases that go to the video expect no reward by the time of the check.
    ad->ClickAd();
    ad->ClickAd();
    EXPECT_EQ(rewards, c.rewarded ? 1 : 0) << "one reward until the server's count is assigned";
    EXPECT_EQ(tips_.size(), c.tip ? 2u : 0u);
  }
  config::ClientParameterTable::ForeverAdNum = saved;
}

// The reward is the server's: the button asks once per count the page assigned, the count moves only
// with the server's push, and the script refuses a claim beyond the allowance.
TEST_F(AdComponentTest, RewardsComeOnlyFromTheServersPushAndAnExcessClaimIsRefused) {
  auto ad = Button();
  Cards(true, false);  // the month card: the reward without a video
  bed_.Agent().Get<commerce::PayInfoData>();
  auto claim = [this] {
    pbproto::PayStartRequest req;
    req.goodsID = "ad_video";
    req.payType = pbproto::PayType::PayAd;
    req.notifyExt = "";
    SendOnMain(req);
  };
  // Both lambdas read the live state at each call, so they can serve as conditions while the loop
  // is stepped.
  auto watched = [this] { return bed_.Agent().Get<commerce::PayInfoData>().GetADCount("ad_video"); };
  auto sent = [this] { return bed_.Home().Sent<pbproto::PayStartRequest>("PayStartRequest").size(); };
  ad->Assign(watched(), 2, "unit", claim);
  ad->ClickAd();
  // The second tap comes before the server has answered and must not send a second claim; the
  // count of sent requests below confirms it.
  ad->ClickAd();
  EXPECT_EQ(watched(), 0) << "nothing before the push";
  // Waits for the count itself to move and not for a fixed number of frames, so the checks after
  // it run once the push has arrived.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return watched() == 1; }));
  EXPECT_EQ(sent(), 1u) << "one claim for one count";
  // Hands over the new count 1 and clears the pending flag; without this call the next tap would
  // be ignored.
  ad->Assign(watched(), 2, "unit", claim);
  ad->ClickAd();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return watched() == 2; }));
  ad->Assign(watched(), 2, "unit", claim);
  // 2 of 2 are watched and there is no permanent card, so this tap ends in the tip and sends
  // nothing.
  ad->ClickAd();
  EXPECT_EQ(tips_, std::vector<std::string>{"AdExtraCntTip"}) << "the allowance is used";
  claim();  // a claim the button would not send: the server refuses it
  // Two claims came from taps and the third from the direct call above, so 3 means that the excess
  // claim has gone out.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return sent() == 3u; }));
  // The extra frames leave time for an answer to be handled, so that an unchanged count of 2 shows
  // a refusal and not a push still on its way.
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(watched(), 2);
}

}  // namespace detail_AdPopupsTest
}  // namespace activity
