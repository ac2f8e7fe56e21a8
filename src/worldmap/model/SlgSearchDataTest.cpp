// Monster challenge levels and the map's battle mode.
#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "net/messages/slgcamp.pb.h"
#include "worldmap/model/SlgBattleModData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/testing/WorldMapTestBed.h"

namespace {

TEST(SlgSearchDataTest, ChallengeLevelsFollowTheBestBeatenLevel) {
  worldmap::WorldMapTestBed bed;
  bed.LogIn("t-ann");
  auto& search = bed.Agent().Get<worldmap::SlgSearchData>();
  bed.Push("SlgPassedMonsterTagNotify",
           R"({"IsInit": true, "InfoList": [{"MonsterTag": 1, "MaxLevel": 7}, {"MonsterTag": 2, "MaxLevel": 9}]})");
  struct Case {
    int tag, limit, want, wantMax;
    bool second;
  };
  // Tag 1 has 7 beaten, so its next level is 8: limit 5 cuts the first form's answer but not
  // maxLevel, and the second form rounds 8 up to 10. Tag 2 reaches exactly 10, which still moves
  // on to 15. Tag 3 was never pushed and takes the 1 and 1 branch in both forms.
  for (const Case& c : {Case{1, 10, 8, 8, false}, Case{1, 5, 5, 8, false}, Case{1, 30, 10, 8, true}, Case{2, 30, 15, 10, true},
                        Case{3, 30, 1, 1, false}, Case{3, 30, 1, 1, true}}) {
    int maxLevel = 0;
    const int got = c.second ? search.GetMaxChallengeLevelByMonsterTag2(c.tag, maxLevel, c.limit)
                             : search.GetMaxChallengeLevelByMonsterTag(c.tag, maxLevel, c.limit);
    EXPECT_EQ(got, c.want) << c.tag << "/" << c.limit << "/" << c.second;
    EXPECT_EQ(maxLevel, c.wantMax) << c.tag << "/" << c.limit << "/" << c.second;
  }
  // Without a stored level the tag counts as beaten at 1, so 2 is the highest level allowed.
  EXPECT_TRUE(search.CanChallenge(3, 2));
  EXPECT_FALSE(search.CanChallenge(3, 3));
  EXPECT_TRUE(search.CanChallenge(1, 8));
  EXPECT_FALSE(search.CanChallenge(1, 9));
  // An init push that no longer lists a tag keeps its level.
  bed.Push("SlgPassedMonsterTagNotify", R"({"IsInit": true, "InfoList": [{"MonsterTag": 2, "MaxLevel": 11}]})");
  EXPECT_EQ(search.GetPassedLevel(1), 7);
  EXPECT_EQ(search.GetPassedLevel(2), 11);
  // A best level at the int maximum is held there, never wrapped.
  bed.Push("SlgPassedMonsterTagNotify", R"({"IsInit": false, "InfoList": [{"MonsterTag": 4, "MaxLevel": 2147483647}]})");
  int maxLevel = 0;
  EXPECT_EQ(search.GetMaxChallengeLevelByMonsterTag(4, maxLevel, 30), 30);
  EXPECT_EQ(maxLevel, 2147483647);
  // Rounding down gives 2147483645, and adding 5 would pass the int maximum, so this checks the
  // held sum of the rounding step too.
  EXPECT_EQ(search.GetMaxChallengeLevelByMonsterTag2(4, maxLevel, 2147483647), 2147483647);
  EXPECT_TRUE(search.CanChallenge(4, 2147483647));
}

TEST(SlgSearchDataTest, ModeTypeMarksDirtyOnlyOnAChange) {
  worldmap::SlgBattleModData mode;
  // Setting Normal on a fresh object must leave it clean, which relies on Normal being its
  // starting mode.
  mode.SetModeType(pbproto::SlgGameModeType::SlgGameModeNormal);
  EXPECT_FALSE(mode.isDirty());
  mode.SetModeType(pbproto::SlgGameModeType::SlgGameModePeace);
  EXPECT_TRUE(mode.isDirty());
  EXPECT_TRUE(mode.IsPeace());
  // Cleared first, so a dirty flag seen below could come only from the repeated Peace.
  mode.ClearDirty();
  mode.SetModeType(pbproto::SlgGameModeType::SlgGameModePeace);
  EXPECT_FALSE(mode.isDirty());
}

}  // namespace
