// A GoogleTest fixture for the season entry on the activity test bed: the entry handler classes,
// item 501, the main-screen row ActivityTemplate1 of activity 100, season 11 of activity 100
// (10 of item 501 its cost) with its loop row (rank type 21) and the entry rows a test gives, the
// rank requests recorded instead of sent, and every handler stepped each frame as the home node
// steps them.
//
//   class MyTest : public activity::SeasonEntryFixture {
//     void SetUp() override {
//       PrepareSeason("Name,SubID,Dialog\nstring,int32,string\na,b,c\n,,\nTemplateShop,0,MyPage\n");
//       bed_.Home().UseDialogs({...});
//       StartHome();
//     }
//   };
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "activity/testing/ActivityTestBed.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

class SeasonEntryFixture : public ::testing::Test {
 protected:
  // The handler classes, the tables and season 11 with `entryRowsCsv` as its ActivitySystemUnlock rows.
  void PrepareSeason(std::string_view entryRowsCsv);
  // Logs in and steps every handler each frame from then on.
  void StartHome();
  void TearDown() override;

  // The item push of `n` of the season's cost item, and two frames.
  void Hold(std::int64_t n);
  // The main-screen season entry's handler.
  std::shared_ptr<ActEnterSysFunc> EntryHandler() const;
  // The handler of entry `id` (for `seasonId`) as T, its configuration loaded; null when of another class.
  template <class T>
  std::shared_ptr<T> Handler(config::SystemUnlockID id, std::int32_t seasonId = 0) {
    auto h = std::dynamic_pointer_cast<T>(unlock::SysFuncHelper::GetFuncImplt(id, seasonId));
    if (h) h->LoadConfig(true);
    bed_.Loop().StepFrames(3);
    return h;
  }
  // The handler of season 11's entry row `name`, its configuration loaded; null without the row.
  std::shared_ptr<ActBaseSysFunc> SeasonRow(const std::string& name);
  // The server clock at `now`, and two frames.
  void At(std::int64_t now) {
    bed_.SetNow(now);
    bed_.Loop().StepFrames(2);
  }

  ActivityTestBed bed_;
  std::vector<std::int32_t> rankAsks_;
};

}  // namespace activity
