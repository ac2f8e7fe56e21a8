/*
 * Checks the part rules against a small Accessory table and part lists pushed as server notices.
 * Each test replaces the player's parts with a handful of short uids, calls the static rules and
 * compares uids, sums or yes/no answers. The fixture starts in season 4, so a test of the season
 * gate has to raise the season itself. Order matters in many cases, because ties and repeated
 * slots are settled by the position of a part in the pushed list.
 */
#include <gtest/gtest.h>

#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/AccessoryTable.h"
#include "core/GameAgent.h"
#include "net/messages/AccessoryInfoExt.h"
#include "net/messages/accessory.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

// Builds one part as JSON. An owner of 0 makes it unworn. The uid is inserted without escaping, so
// keep it to plain characters.
std::string Part(const std::string& uid, std::int32_t id, std::int32_t owner) {
  return "{\"AccessoryUid\": \"" + uid + "\", \"AccessoryID\": " + std::to_string(id) + ", \"Owner\": " + std::to_string(owner) +
         "}";
}

// Keeps the order, so comparisons with the result also check the order in which a rule returns its
// parts.
std::vector<std::string> Uids(const H::PartList& parts) {
  std::vector<std::string> out;
  for (const auto* p : parts) out.push_back(p->AccessoryUid);
  return out;
}

// Kinds: 11 (cannon, score 50), 12 (cannon 60), 13 (cannon 70), 14 (cannon 90), 21 (shield 50),
// 31 (core 10, quality 3); kinds 11 and 21 compose into 100 and 200, 31 into 300, 14 into nothing.
class PartRulesTest : public ::testing::Test {
 protected:
  // Fills the table before installing the lookup and logging in, so rows are there when the first
  // parts arrive. The first four CSV lines are header lines; the data starts with row 11.
  void SetUp() override {
    player::LoadCsvText(config::AccessoryTable::Instance(),
                        "ID,Type,Quality,NextID,Score,BaseShowDesc,AdvanceShowDesc\n"
                        "int32,AccessoryType,int32,int32,int32,list<double>,list<float>\na,b,c,d,e,f,g\n,,,,,,\n"
                        "11,1,1,100,50,\"1,10\",\"2,1\"\n12,1,2,100,60,\"1,20\",\n13,1,2,100,70,,\n14,1,2,0,90,,\n"
                        "21,3,1,200,50,\"1,5,3,1\",\n31,5,3,300,10,,\n");
    pbproto::SetAccessoryLookup(
        [](std::int32_t id) -> const config::Accessory* { return config::AccessoryTable::Instance().Get(id); });
    bed_.LogIn("t-ann");  // season 4
  }
  // The table and the lookup outlive the fixture, so both are reset to keep these rows out of
  // other tests.
  void TearDown() override {
    pbproto::SetAccessoryLookup(nullptr);
    config::AccessoryTable::Instance().Unload();
  }
  // With isInit true the notice replaces the whole list, so parts from an earlier call in the same
  // test no longer count.
  void Parts(const std::string& list) { bed_.Push("AccessoryNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  void Season(std::int32_t season) {
    bed_.Push("PlayerInfoNotify", "{\"playerInfo\": {\"playerUid\": \"1001\", \"seasonID\": " + std::to_string(season) + "}}");
  }

  CampTestBed bed_;
};

TEST_F(PartRulesTest, ABetterPartCountsFromSeasonFiveAndNeverOnAnEqualScore) {
  // The cannon slot of 10901 is taken and the shield slot is empty, so the unworn shield would
  // count as better. Only the season holds the first answer at false.
  Parts(Part("w", 11, 10901) + "," + Part("u", 21, 0));
  EXPECT_FALSE(H::HasPartUnitIsBetterByID(10901));  // season 4
  Season(5);
  EXPECT_TRUE(H::HasPartUnitIsBetterByID(10901));  // the shield slot is empty
  // Both slots are now filled with scores of 50 and both unworn parts also score 50, so neither is
  // strictly higher. For 10902, which wears nothing, either one fills an empty slot.
  Parts(Part("w", 11, 10901) + "," + Part("w2", 21, 10901) + "," + Part("u", 21, 0) + "," + Part("u2", 11, 0));
  EXPECT_FALSE(H::HasPartUnitIsBetterByID(10901));  // equal scores
  EXPECT_TRUE(H::HasPartUnitIsBetterByID(10902));   // a wearer with no parts
  // The town gate wears 50 and the spare cannon scores 60, so it would gain. The other team wears
  // 50 and then 60; the later one counts, and 60 against 60 is no gain.
  Parts(Part("w", 11, 10801) + "," + Part("u", 12, 0) + "," + Part("x", 11, 10901) + "," + Part("y", 12, 10901));
  bed_.Push("CampCoachListNotify", R"({"isInit": true, "info": [
      {"CampId": 10801, "Index": 0, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1, "SoldierLimit": 1,
       "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1},
      {"CampId": 10901, "Index": 1, "Power": 1, "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1, "SoldierLimit": 1,
       "StaminaLimit": 1, "LastStaminaRecoverTime": 0, "CollectEfficient": 1}]})");
  EXPECT_TRUE(H::HasPartUnitIsBetterByID(10801));
  EXPECT_FALSE(H::HasPartUnitIsBetterByID(10901));             // its later cannon (60) is the slot's entry
  EXPECT_FALSE(H::CoachWithOutTownGateHasPartUnitIsBetter());  // only the town gate would gain
  // This part is not in the pushed list. Only its AccessoryID is set, which is all the rule needs:
  // 70 beats the worn 50, and 50 does not.
  pbproto::AccessoryInfo chosen;
  chosen.AccessoryID = 13;
  EXPECT_TRUE(H::CheckPartUnitIsBetter(10801, chosen));
  chosen.AccessoryID = 11;
  EXPECT_FALSE(H::CheckPartUnitIsBetter(10801, chosen));
  chosen.AccessoryID = 31;
  EXPECT_TRUE(H::CheckPartUnitIsBetter(10801, chosen));  // an empty core slot
}

TEST_F(PartRulesTest, OneKeyWearTakesTheBestUnwornPartOfEachSlot) {
  // The cannon slot goes from the worn 60 to 70 and then to 90, so only "b" is returned for it.
  // Part "e" is worn but has no row 99, and it must neither take a slot nor appear in the result.
  Parts(Part("w", 12, 10901) + "," + Part("a", 13, 0) + "," + Part("b", 14, 0) + "," + Part("c", 21, 0) + "," + Part("d", 21, 0) +
        "," + Part("e", 99, 10901));
  EXPECT_EQ(H::OnKeyWearLst(10901), (std::vector<std::string>{"b", "c"}));  // the first of equal shields
  Parts(Part("w", 11, 10901) + "," + Part("a", 11, 0));
  EXPECT_TRUE(H::OnKeyWearLst(10901).empty());  // an equal score leaves the worn part
  // The same spare part is wanted as soon as the wearer's slot is empty.
  EXPECT_EQ(H::OnKeyWearLst(10902), (std::vector<std::string>{"a"}));
}

TEST_F(PartRulesTest, ComposePlansKeepGroupsOfThreeOrMoreByQuality) {
  // The four unworn cannons of kinds 11, 12 and 13 form group 100, and the three cores form group
  // 300. The single shield is too few for group 200, kind 14 has nothing to become, and "w" is
  // worn.
  Parts(Part("a", 11, 0) + "," + Part("b", 12, 0) + "," + Part("c", 13, 0) + "," + Part("d", 12, 0) + "," + Part("e", 21, 0) +
        "," + Part("f", 31, 0) + "," + Part("g", 31, 0) + "," + Part("h", 31, 0) + "," + Part("i", 14, 0) + "," +
        Part("j", 14, 0) + "," + Part("k", 14, 0) + "," + Part("w", 11, 10901));
  auto plan = H::GetOnKeyCanComposeMap(-1);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].first, 100);
  EXPECT_EQ(Uids(plan[0].second), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(plan[1].first, 300);
  plan = H::GetOnKeyCanComposeMap(2);  // quality 3 drops out
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].first, 100);
  // At quality 1 only "a" and "e" pass. They belong to different groups of one part each, so both
  // groups are removed.
  plan = H::GetOnKeyCanComposeMap(1);
  EXPECT_TRUE(plan.empty());
  // Partners must share the exact kind. For "b" that leaves "d", although "a" and "c" compose into
  // the same result.
  pbproto::AccessoryInfo one;
  one.AccessoryUid = "b";
  one.AccessoryID = 12;
  EXPECT_EQ(Uids(H::GetAccessoryInfoCanLvUp(one)), (std::vector<std::string>{"d"}));
  one.AccessoryUid = "f";
  one.AccessoryID = 31;
  EXPECT_EQ(Uids(H::GetAccessoryInfoCanLvUp(one)), (std::vector<std::string>{"g", "h"}));
}

TEST_F(PartRulesTest, LookupsSumsAndRequests) {
  // Covers the three states the lookups tell apart: worn with a row, unworn with a row, and unworn
  // without one ("z").
  Parts(Part("w", 11, 10901) + "," + Part("v", 21, 10901) + "," + Part("u", 12, 0) + "," + Part("z", 99, 0));
  ASSERT_NE(H::GetAccessoryInfoByUid("v"), nullptr);
  EXPECT_EQ(H::GetAccessoryInfoByUid("nope"), nullptr);
  EXPECT_EQ(Uids(H::GetNoWearAccessoryInfo(0)), (std::vector<std::string>{"u", "z"}));
  EXPECT_EQ(Uids(H::GetNoWearAccessoryInfo(1)), (std::vector<std::string>{"u"}));  // a part without its row is left out
  // These pointers come from the current list, which the exclusion by address needs. The parts
  // must not be pushed again before the next line uses them.
  const H::PartList exclude = H::GetNoWearAccessoryInfo(1);
  EXPECT_TRUE(H::GetNoWearAccessoryInfoByID(12, &exclude).empty());
  EXPECT_EQ(H::GetNoWearAccessoryInfoByID(12, nullptr).size(), 1u);
  EXPECT_EQ(H::GetAccessoryInfoByOnwerAndType(10901, 3)->AccessoryUid, "v");
  EXPECT_EQ(H::GetAccessoryInfoByOnwerAndType(10901, 5), nullptr);
  EXPECT_FALSE(H::CheckPartIsAllWear(10901));
  // Attribute 1 is 10 from the cannon plus 5 from the shield; attribute 3 comes from the shield
  // alone. In the advanced sum the shield has an empty column and adds nothing.
  EXPECT_EQ(H::GetAccessoryInfoAllAttrByID(10901, 0), (config::Accessory::AttrPairs{{1, 15}, {3, 1}}));
  EXPECT_EQ(H::GetAccessoryInfoAllAttrByID(10901, 1), (config::Accessory::AttrPairs{{2, 1}}));
  H::RequestCellWearPart(10901, {"u"});
  pbproto::AccessoryCompoundParam param;
  param.targetUid = "u";
  param.uidList = {"a", "b"};
  H::RequestCellComposePart({param});
  // Waits until both requests have arrived, since the checks below read index 0 and index 1 in
  // sending order.
  ASSERT_TRUE(bed_.WaitFor("AccessoryRequest", 2));
  const auto sent = bed_.Sent<pbproto::AccessoryRequest>("AccessoryRequest");
  EXPECT_EQ(sent[0].targetCampId(), 10901);
  EXPECT_EQ(sent[0].uidList, (std::vector<std::string>{"u"}));
  // A compose request must not carry a target camp at all, which is different from sending 0.
  EXPECT_FALSE(sent[1].ShouldSerializetargetCampId());
  ASSERT_EQ(sent[1].compoundParams.size(), 1u);
}

}  // namespace
}  // namespace camp
