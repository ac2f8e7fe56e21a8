/*
 * Checks which skin row a unit or building displays, the lookups over owned skins and skills, and
 * the skin requests. Skins are pushed as server notices and resolved through three small tables:
 * default skins, star levels and the display rows they lead to. The order of the pushed skins
 * matters, because the first worn one that can be resolved is shown. The tables are loaded before
 * each test and emptied after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/SlgDefaultSkinTable.h"
#include "config/SlgSkin.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "core/GameAgent.h"
#include "net/messages/slgskin.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;
using Unit = pbproto::SlgSkinUnitID;

// Builds one owned skin as JSON. The isDefault flag decides which table the skin ID belongs to:
// the default skins if true, the star levels if false.
std::string Skin(std::int32_t unit, std::int32_t skin, bool wear, bool isDefault, std::int32_t star, std::int32_t type) {
  return "{\"SlgSkinUnitID\": " + std::to_string(unit) + ", \"Skin\": " + std::to_string(skin) +
         ", \"IsWear\": " + (wear ? "true" : "false") + ", \"IsDefault\": " + (isDefault ? "true" : "false") +
         ", \"Star\": " + std::to_string(star) + ", \"SlgSkinType\": " + std::to_string(type) + "}";
}

class SkinRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    using player::LoadCsvText;
    // Rows 1 and 10 are the built-in looks of the city and the coach, used when no worn skin gives
    // a row. The rows from 100 up can be reached only through the two tables below.
    LoadCsvText(config::SlgSkinTable::Instance(),
                "ID,Name\nint32,string\na,b\n,\n1,City\n10,Coach\n100,Gold city\n200,Red coach\n201,Red coach 2\n");
    // Default skin 5 shows row 100. Default skin 6 exists but shows nothing, which is a different
    // case from a skin ID without a row.
    LoadCsvText(config::SlgDefaultSkinTable::Instance(), "ID,SkinId\nint32,int32\na,b\n,\n5,100\n6,0\n");
    // Both rows have ID 7 and differ by star: star 0 shows 200 and star 1 shows 201.
    LoadCsvText(config::SlgSkinStarTable::Instance(),
                "ID,SlgSkinType,Star,SkinId\nint32,SlgSkinType,int32,int32\na,b,c,d\n,,,\n7,2,0,200\n7,2,1,201\n");
  }
  // The tables are shared instances, so they are emptied to keep these rows out of other tests.
  void TearDown() override {
    config::SlgSkinTable::Instance().Unload();
    config::SlgDefaultSkinTable::Instance().Unload();
    config::SlgSkinStarTable::Instance().Unload();
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // Sends skins and skills together with isInit true. Leaving out the second argument sends an
  // empty skill list.
  void Skins(const std::string& skins, const std::string& skills = "") {
    bed_.Push("SlgSkinNotify", "{\"isInit\": true, \"skins\": [" + skins + "], \"skills\": [" + skills + "]}");
  }
  // Turns a null row into "none", so a failed comparison prints a readable name instead of
  // crashing.
  std::string Name(const config::SlgSkin* row) { return row ? row->Name : "none"; }

  CampTestBed bed_;
};

TEST_F(SkinRulesTest, CampBuildingsShowTheirUnitsWornSkinOrTheBuiltInOne) {
  // Nothing worn: the coach and the city show the built-in rows; other camp types none.
  EXPECT_EQ(Name(H::GetSlgCurUnitSkinResCfgByCampID(A(), 501)), "Coach");  // no skin unit for this camp
  EXPECT_EQ(Name(H::GetSlgCurUnitSkinResCfgByCampID(A(), 10101)), "City");
  // This camp exists but is neither coach nor city. The next check uses an ID with no camp at all;
  // both end in null.
  EXPECT_EQ(H::GetSlgCurUnitSkinResCfgByCampID(A(), 10301), nullptr);
  EXPECT_EQ(H::GetSlgCurUnitSkinResCfgByCampID(A(), 1), nullptr);
  // A worn default skin of the city, a coach skin at star 1, and a second worn city skin after it.
  Skins(Skin(1, 5, true, true, 0, 1) + "," + Skin(21, 7, true, false, 1, 2) + "," + Skin(1, 8, true, false, 0, 1));
  // Default skin 5 leads to row 100 and ends the search, so the second worn city skin is not
  // reached.
  EXPECT_EQ(Name(H::GetSlgCurUnitSkinResCfg(A(), Unit::SlgSkinUnitIDCity)), "Gold city");
  // Skin 7 at star 1 takes the second star entry, row 201, and not the 200 of star 0.
  EXPECT_EQ(Name(H::GetSlgCurUnitSkinResCfg(A(), Unit::SlgSkinUnitIDCoach1)), "Red coach 2");
  EXPECT_EQ(Name(H::GetSlgCurUnitSkinResCfgByCampID(A(), 10101)), "Gold city");
  // A default skin whose row shows nothing: none for the unit, the built-in row for the camp.
  Skins(Skin(1, 6, true, true, 0, 1));
  // The default row is found but its SkinId is 0, so the unit has no display row. The building
  // lookup below turns that null into the built-in city.
  EXPECT_EQ(H::GetSlgCurUnitSkinResCfg(A(), Unit::SlgSkinUnitIDCity), nullptr);
  EXPECT_EQ(Name(H::GetSlgCurUnitSkinResCfgByCampID(A(), 10101)), "City");
  // A worn skin without a configured row is passed over.
  Skins(Skin(1, 9, true, false, 0, 1) + "," + Skin(1, 5, true, true, 0, 1));
  // Skin 9 is worn and comes first but has no star row, so the search moves on to default skin 5
  // and row 100.
  EXPECT_EQ(Name(H::GetSlgCurUnitSkinResCfg(A(), Unit::SlgSkinUnitIDCity)), "Gold city");
}

TEST_F(SkinRulesTest, LookupsAndRequests) {
  // Unit 21 owns skin 7 without wearing it, while unit 22 wears skin 8. This separates the lookups
  // that ask for a worn skin from those that only ask for an owned one.
  Skins(Skin(1, 5, true, true, 0, 1) + "," + Skin(21, 7, false, false, 1, 2) + "," + Skin(22, 8, true, false, 0, 2),
        R"({"SlgSkinUnitID": 21, "BuffId": 40})");
  EXPECT_EQ(H::GetSlgCurUnitSkinInfo(A(), Unit::SlgSkinUnitIDCoach1), nullptr);  // owned, not worn
  ASSERT_NE(H::GetSlgUnitSkinInfoBySkinId(A(), 7), nullptr);
  EXPECT_EQ(H::GetSlgUnitSkinInfoBySkinId(A(), 7)->Star, 1);
  EXPECT_EQ(H::GetAllGetSkinInfoByType(A(), pbproto::SlgSkinType::SlgSkinCoach).size(), 2u);
  // Skill 40 is listed for unit 21 only, so the same skill is not worn by the other coach.
  EXPECT_TRUE(H::IsSkillWear(A(), 40, Unit::SlgSkinUnitIDCoach1));
  EXPECT_FALSE(H::IsSkillWear(A(), 40, Unit::SlgSkinUnitIDCoach2));
  EXPECT_NE(H::GetSkillBySkillID(A(), 40), nullptr);
  EXPECT_EQ(H::GetSkillBySkillID(A(), 41), nullptr);
  // An update with isInit false, after which at least one skin entry has to report itself dirty.
  bed_.Deliver("SlgSkinNotify", "{\"isInit\": false, \"skins\": [" + Skin(23, 9, false, false, 0, 2) + "]}");
  EXPECT_TRUE(H::IsSkinInfoDirty(A()));
  EXPECT_FALSE(H::IsSkillInfoDirty(A()));  // an empty skill list replaced the skills
  H::RequestCellWearSkin(Unit::SlgSkinUnitIDCoach1, 7);
  H::RequestCellEnableSkill(Unit::SlgSkinUnitIDCoach1, 40);
  // Both requests must have arrived before index 1 is read; they are checked in the order they
  // were sent.
  ASSERT_TRUE(bed_.WaitFor("SlgSkinRequest", 2));
  const auto sent = bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::SlgSkinRequestType::SelectSkin);
  EXPECT_EQ(sent[0].SlgSkinUnitID, Unit::SlgSkinUnitIDCoach1);
  EXPECT_EQ(sent[0].Skin, 7);
  EXPECT_EQ(sent[1].reqType, pbproto::SlgSkinRequestType::EnableSkill);
}

}  // namespace
}  // namespace camp
