/*
 * Builds a one-season world in the process-wide config tables, lets a test drive it, and clears it
 * again. PrepareSeason has to come first, because StartHome logs in and starts updating the
 * handlers that rest on those rows. The helpers then push items or fetch handlers and step the
 * loop, so a test sees the state after the frames have run.
 */
#include "activity/testing/SeasonEntryFixture.h"

#include <string>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

void SeasonEntryFixture::PrepareSeason(std::string_view entryRowsCsv) {
  RegisterEntryHandlers();
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n501,1\n");
  player::LoadCsvText(config::SystemUnlockTable::Instance(),
                      "Name,Param,PlatformTags,Desc\nstring,List<int32>,List<PlatformFlag>,string\n"
                      "name,param,platformtags,desc\n,,,\nActivityTemplate1,100,All,\n");
  // The cost cell is quoted because its list holds a comma: "501,10" is one cell with two numbers.
  // The nested tables below hang on season 11, so its row is loaded first.
  bed_.Seasons("ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\nid,activityid,turn,cost\n,,,\n11,100,1,\"501,10\"\n");
  bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable, entryRowsCsv);
  bed_.Nested(11, &config::ActivitySeason::ActivityLoopTable, "ID,RankType\nint32,RankType\na,b\n,\n100,21\n");
  // The callback captures the fixture, so it must not be called once the fixture is gone; TearDown
  // resets the services.
  ActivityServices::Get().rank.reqList = [this](pbproto::RankType, std::int32_t activityId, std::int32_t) {
    rankAsks_.push_back(activityId);
  };
}

void SeasonEntryFixture::StartHome() {
  // A failed ASSERT leaves only this helper, not the test that called it, and the frame watcher is
  // then not installed.
  ASSERT_TRUE(bed_.LogIn());
  bed_.Home().WatchFrames([] {
    // Iterates over its own copy of the list, so an Update that registers or drops handlers does
    // not disturb the loop.
    const auto handlers = unlock::SysFuncHelper::List();
    for (const auto& h : handlers) h->Update();
  });
}

void SeasonEntryFixture::TearDown() {
  unlock::SysFuncHelper::ClearALL();
  unlock::SysFuncImplAttribute::Clear();
  config::SystemUnlockTable::Instance().Unload();
  config::ItemTable::Instance().Unload();
  ActivityServices::Reset();
  ActivityTemplateData::ActivitySeasonId = -1;
}

void SeasonEntryFixture::Hold(std::int64_t n) {
  ASSERT_TRUE(bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": )" +
                                          std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  bed_.Loop().StepFrames(2);
}

std::shared_ptr<ActBaseSysFunc> SeasonEntryFixture::SeasonRow(const std::string& name) {
  const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(11);
  const config::ActivitySystemUnlock* row = season ? season->ActivitySystemUnlockTable()->Get(name) : nullptr;
  if (!row) return nullptr;
  // A handler of another class becomes null here, but the frames below still run; a missing row
  // returns earlier, without stepping.
  auto h = std::dynamic_pointer_cast<ActBaseSysFunc>(unlock::SysFuncHelper::GetFuncImplt(*row, 11));
  if (h) h->LoadConfig(true);
  bed_.Loop().StepFrames(3);
  return h;
}

std::shared_ptr<ActEnterSysFunc> SeasonEntryFixture::EntryHandler() const {
  return std::dynamic_pointer_cast<ActEnterSysFunc>(
      unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::ActivityTemplate1, 0));
}

}  // namespace activity
