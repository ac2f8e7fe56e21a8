#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commerce/MonthCardData.h"
#include "core/GameAgent.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/HomeTestBed.h"

namespace home {
namespace {

// A push of the local server and what its data node holds once it is handled.
struct PushCase {
  const char* message;
  const char* fields;
  std::function<bool(core::GameAgent&)> arrived;
};

std::vector<PushCase> PushCases() {
  return {
      {"HousekeeperSkinNotify", R"({"isInit": true, "selectSkinId": 3, "infoList": [{"skinId": 3, "star": 2}]})",
       [](core::GameAgent& a) {
         return a.Get<HouseKeeperSkinData>().GetSelectedSkinId() == 3 && a.Get<HouseKeeperSkinData>().GetSkinStar(3) == 2;
       }},
      {"HousekeeperReportNotify",
       R"({"info": [{"missionType": "HousekeeperMissionSweepRhinoceros", "successCount": 2, "totalCount": 3}]})",
       [](core::GameAgent& a) {
         const auto& records = a.Get<HouseKeeperReportData>().GetRecords();
         return records.has_value() && records->size() == 1 && (*records)[0].successCount() == 2;
       }},
      {"MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 11, "ExpireDay": 30, "ExpireTime": 0, "IsDraw": false}]})",
       [](core::GameAgent& a) {
         const auto& cards = a.Get<commerce::MonthCardData>().MonthCardInfos;
         return cards.size() == 1 && cards[0].ID == 11 && cards[0].ExpireDay == 30;
       }},
  };
}

// The home screen's bed delivers the housekeeper's and the month cards' pushes to their nodes,
// as the bed of the home's data nodes does.
TEST(HouseKeeperPushTest, TheHomeScreensBedDeliversTheHousekeeperAndMonthCardPushes) {
  for (const PushCase& c : PushCases()) {
    HomeTestBed bed;
    ASSERT_TRUE(bed.LogInToHome()) << c.message;
    bed.Push(c.message, c.fields);
    EXPECT_TRUE(bed.StepUntil([&] { return c.arrived(bed.Agent()); })) << c.message;
  }
}

TEST(HouseKeeperPushTest, TheDataNodesBedDeliversTheHousekeeperAndMonthCardPushes) {
  for (const PushCase& c : PushCases()) {
    HomeStateTestBed bed{{"testdata/server/housekeeper.json"}};
    ASSERT_TRUE(bed.LogIn("t-ann")) << c.message;
    ASSERT_TRUE(bed.Push(c.message, c.fields)) << c.message;
    EXPECT_TRUE(bed.Loop().StepUntil([&] { return c.arrived(bed.Agent()); })) << c.message;
  }
}

}  // namespace
}  // namespace home
