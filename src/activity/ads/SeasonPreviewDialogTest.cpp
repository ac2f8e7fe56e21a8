// The season preview on the activity test bed against the local game server: the first day's
// reward offered as day 1, claimed by a request and shown as taken after the push, the pages
// browsed round, and the check box stored by go or close but not by the mask.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ads/SeasonPreviewDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "commerce/SeasonData.h"
#include "config/ActivitySeasonPreviewRewardTable.h"
#include "config/PayStoreTable.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "net/messages/activity.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace detail_SeasonPreviewDialogTest {

constexpr std::int64_t kStart = 1800000000;

class SeasonPreviewDialogTest : public SeasonEntryFixture {
 protected:
  void SetUp() override {
    PrepareSeason("Name,SubID,SysTag,Dialog\nstring,int32,List<ActivitySysTag>,string\na,b,c,d\n,,,\n");
    bed_.Nested(11, &config::ActivitySeason::ActivitySeasonPreviewRewardTable,
                "Day,Award\nint32,List<int32>\na,b\n,\n1,\"501,5\"\n2,\"501,6\"\n");
    player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Price\nstring,int32\na,b\n,\n");
    bed_.Home().UseDialogs({ui::MakeDialogType<SeasonPreviewDialog>("SeasonPreviewDialog")});
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityAd.json"));
    ui::UITemplateRow& row = bed_.Home().Row("SeasonPreviewDialog");
    row.Package = {"ActivityAd"};
    row.Component = "SeasonPreviewDialog";
    row.MaskType = 1;  // as the game's row: a mask under the pop-up takes the taps beside it
    StartHome();
    player::UserLocalStorageHelper::Init("t-preview");
    commerce::SeasonServices::Get().previewReceivedDays = [this] { return std::optional<std::vector<std::int32_t>>(received_); };
    ActivityServices::Get().variants.seasonPreviewChanged = [this] { return changed_; };
    Clock(kStart + 3600);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11,
                                   .ActivityID = 100,
                                   .Turn = 2,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kStart + 7 * 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kStart + 8 * 86400)}},
                                 true));
    bed_.Loop().StepFrames(2);
  }
  void TearDown() override {
    player::UserLocalStorageHelper::Clear();
    config::PayStoreTable::Instance().Unload();
    commerce::SeasonServices::Reset();
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    SeasonEntryFixture::TearDown();
  }
  void Clock(std::int64_t now) {
    core::GameTime::CorrectionByUnixTimeNs(now * 1000000000LL);
    At(now);
  }
  std::shared_ptr<SeasonPreviewDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<SeasonPreviewDialog>("SeasonPreviewDialog", std::any(ActParam(11)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  std::vector<std::int32_t> received_;
  bool changed_ = false;
};

TEST_F(SeasonPreviewDialogTest, TheFirstDayOffersDayOneTakenAfterThePush) {
  auto preview = Open();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->UnlockId, "ActSeasonPreview");
  EXPECT_EQ(preview->curDay, 0);
  ASSERT_NE(preview->_award, nullptr);
  EXPECT_EQ(preview->_award->SelectedIndex(), 1) << "day 1 ready";
  EXPECT_EQ(preview->_redDot->SelectedIndex(), 1);
  preview->GetAward();
  auto sent = [this] {
    return bed_.Home().Sent<pbproto::ActivitySeasonPreviewReceiveRequest>("ActivitySeasonPreviewReceiveRequest");
  };
  bed_.Loop().StepUntil([&] { return !sent().empty(); });
  const auto asked = bed_.Home().Sent<pbproto::ActivitySeasonPreviewReceiveRequest>("ActivitySeasonPreviewReceiveRequest");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].DayID, 1);
  EXPECT_EQ(asked[0].Turn, 2);
  EXPECT_EQ(preview->_award->SelectedIndex(), 1) << "nothing shown as taken before the push";
  received_ = {1};
  changed_ = true;
  bed_.Loop().StepFrames(2);
  changed_ = false;
  EXPECT_EQ(preview->_award->SelectedIndex(), 2);
  EXPECT_EQ(preview->_redDot->SelectedIndex(), 0);
  preview->GetAward();
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(sent().size(), 1u) << "a taken day is not asked again";
}

// The open loads the next season's tables: a season at the top of the server's int field has its
// next season held there instead of overflowing, and the preview opens as for any season.
TEST_F(SeasonPreviewDialogTest, ThePreviewOpensInTheLastSeasonTheFieldHolds) {
  for (std::int32_t season : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 1}) {
    ASSERT_TRUE(
        bed_.Deliver("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": )" + std::to_string(season) + "}}"));
    auto preview = Open();
    ASSERT_NE(preview, nullptr) << season;
    EXPECT_EQ(preview->_award->SelectedIndex(), 1) << season;
    preview->Close();
    bed_.Loop().StepFrames(3);
  }
}

TEST_F(SeasonPreviewDialogTest, PagesWrapRoundAndOnlyGoOrCloseStoreTheCheck) {
  auto preview = Open();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->_page, nullptr);
  const int last = preview->_page->PageCount() - 1;
  preview->Left();
  EXPECT_EQ(preview->_page->SelectedIndex(), last);
  preview->Right();
  EXPECT_EQ(preview->_page->SelectedIndex(), 0);
  ASSERT_FALSE(preview->key.empty());
  const std::string key = preview->key;
  preview->_selectBtn->SetSelected(true);
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(key, 0), 0) << "the mask stores nothing";
  auto again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->_selectBtn->Selected());
  again->_selectBtn->SetSelected(true);
  again->_close->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(key, 0), 1);
  auto third = Open();
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(third->_selectBtn->Selected()) << "restored the same day";
}

// The season table and its reward rows loaded again while the preview is open, the day's reward
// gone from the new load: the gift tap reads the new load's rows and asks for nothing.
TEST_F(SeasonPreviewDialogTest, AGiftTapAfterAReloadWithoutTheDaysRewardAsksNothing) {
  auto preview = Open();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->_award->SelectedIndex(), 1) << "day 1 ready before the reload";
  bed_.Seasons("ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\nid,activityid,turn,cost\n,,,\n11,100,1,\"501,10\"\n");
  bed_.Nested(11, &config::ActivitySeason::ActivitySeasonPreviewRewardTable,
              "Day,Award\nint32,List<int32>\na,b\n,\n2,\"501,6\"\n");
  ASSERT_NE(preview->_gift, nullptr);
  preview->_gift->FireClick();
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(bed_.Home().Sent<pbproto::ActivitySeasonPreviewReceiveRequest>("ActivitySeasonPreviewReceiveRequest").empty());
}

}  // namespace detail_SeasonPreviewDialogTest
}  // namespace activity
