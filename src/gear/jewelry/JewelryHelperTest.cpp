/*
 * Exercises the jewelry node and helper through a hero test bed, where pushes are written as JSON
 * and requests are read back from the test server. The fixture logs in and pushes one hero, "h";
 * each test then pushes its own pieces or loads small CSV tables before asking the helper. Tables
 * are shared singletons, so whatever a test loads has to be unloaded again.
 */
#include "gear/jewelry/JewelryHelper.h"

#include <gtest/gtest.h>

#include "config/JewelryQualityTable.h"
#include "config/JewelrySkillProbabilityTable.h"
#include "config/JewelrySkillQualityTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "gear/jewelry/JewelryData.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/jewelry.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace {

using HT = hero::HeroTestBed;

// Builds one piece as JSON. Without a hero it is a bag piece; extra is pasted in as further raw
// members, so it must be valid JSON without a leading comma.
std::string Jewel(std::string_view uid, std::int32_t id, std::string_view hero = {}, std::int32_t index = 0,
                  std::string_view extra = {}) {
  std::string s = "{\"JewelryUid\": \"" + std::string(uid) + "\", \"ItemID\": " + std::to_string(id) + ", \"HeroUid\": \"" +
                  std::string(hero) + "\", \"Index\": " + std::to_string(index) + ", \"Locked\": false, \"RemakeCount\": 0";
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}

class JewelryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<JewelryData>();
    bed_.LogIn();
    hero::HeroTestBed::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    // The red-dot tests need this hero to be known, since HadEquipRed answers false for a hero it
    // cannot find.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h", 101, 5) + "]}");
  }
  void TearDown() override {
    config::JewelryQualityTable::Instance().Unload();
    config::JewelrySkillProbabilityTable::Instance().Unload();
    config::JewelrySkillQualityTable::Instance().Unload();
  }
  // isInit replaces the whole list, so no piece of an earlier case is left over in the next one.
  void Jewels(const std::string& list) { bed_.Push("JewelryNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }
  JewelryData& Node() { return A().Get<JewelryData>(); }

  hero::HeroTestBed bed_;
};

TEST_F(JewelryTest, PushesMergeRemoveAndCarryTheLuck) {
  bed_.Push("JewelryNotify",
            "{\"isInit\": true, \"isSpecialRemake\": true, \"infoList\": [" + Jewel("a", 1) + "," + Jewel("b", 2) + "]}");
  EXPECT_TRUE(Node().IsLuckey);
  // The merge first turns b into item 3, then delList removes it; zz matches nothing. That leaves
  // a and c, with c at index 1.
  bed_.Push("JewelryNotify",
            "{\"isInit\": false, \"delList\": [\"b\", \"zz\"], \"infoList\": [" + Jewel("b", 3) + "," + Jewel("c", 4) + "]}");
  ASSERT_EQ(Node().InfoList.size(), 2u);
  EXPECT_EQ(Node().InfoList[1].JewelryUid, "c");
  EXPECT_FALSE(Node().IsLuckey);  // absent: no luck
  bed_.Push("JewelryNotify", R"({"isInit": true, "infoList": []})");
  EXPECT_TRUE(Node().InfoList.empty());
}

TEST_F(JewelryTest, ALoginEmptiesTheLastAccountsPieces) {
  Jewels(Jewel("a", 1));
  Node().IsLuckey = true;
  // The address is compared after the reset because screens read the list in place: it must be
  // emptied, not replaced by another vector.
  const auto* list = &Node().InfoList;
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Node().InfoList.empty());
  EXPECT_EQ(list, &Node().InfoList);
  EXPECT_FALSE(Node().IsLuckey);
}

TEST_F(JewelryTest, RequestsReachTheServer) {
  JewelryHelper::Wear(A(), "h", "j1", 2);
  JewelryHelper::Compose(A(), {"x", "y", "z"});
  JewelryHelper::Save(A(), "j2");
  // Save is sent last and is the only request waited for; the checks on the two earlier ones rely
  // on requests arriving in the order they were sent.
  bed_.WaitRequests("JewelryRemakeSaveRequest", 1);
  auto wear = bed_.Requests<pbproto::JewelryPutOnRequest>("JewelryPutOnRequest");
  ASSERT_EQ(wear.size(), 1u);
  EXPECT_EQ(wear[0].index, 2);
  EXPECT_EQ(wear[0].JewelryUid, "j1");
  auto compose = bed_.Requests<pbproto::JewelryComposeRequest>("JewelryComposeRequest");
  ASSERT_EQ(compose.size(), 1u);
  EXPECT_EQ(compose[0].JewelryUidList, (std::vector<std::string>{"x", "y", "z"}));
  // The ids in the frame headers, and the push's id.
  auto& server = bed_.Player().Loop().Server();
  EXPECT_EQ(server.ReceivedOf("JewelryPutOnRequest").front()->pktType, 47707);
  EXPECT_EQ(server.ReceivedOf("JewelryComposeRequest").front()->pktType, 6691);
  EXPECT_EQ(server.ReceivedOf("JewelryRemakeSaveRequest").front()->pktType, 23343);
  EXPECT_EQ(pbproto::JewelryNotify::kDescriptor.id, 57769);
}

TEST_F(JewelryTest, SlotRedDotTable) {
  struct Case {
    std::string pieces;
    std::int32_t slot;
    bool red;
  };
  for (const Case& c : std::vector<Case>{
           {Jewel("bag", 5), 1, true},                                 // empty slot, a bag piece
           {Jewel("other", 5, "h", 2), 1, false},                      // empty slot, no bag piece
           {Jewel("w", 5, "h", 1) + "," + Jewel("bag", 5), 1, false},  // equal item id
           {Jewel("w", 5, "h", 1) + "," + Jewel("bag", 6), 1, true},   // a better one
           {Jewel("w", 5, "h", 1), 1, false},                          // nothing in the bag
       }) {
    Jewels(c.pieces);
    EXPECT_EQ(JewelryHelper::HadEquipRed(A(), "h", c.slot), c.red) << c.pieces;
  }
  // Slot 1 wears 6, which the bag's 5 does not beat, so the hero's dot can come only from the
  // empty slot 2.
  Jewels(Jewel("w", 6, "h", 1) + "," + Jewel("bag", 5));
  EXPECT_TRUE(JewelryHelper::HadEquipRed(A(), "h"));  // slot 2 alone qualifies
  EXPECT_FALSE(JewelryHelper::HadEquipRed(A(), "nobody"));
  // A slot whose unlock row is not reached never shows the dot.
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nname,section\n,\nClanBoss_2,999\n");
  // Slot 2 is still empty and the bag still holds a piece, so the unlock row alone turns the dot
  // off.
  EXPECT_FALSE(JewelryHelper::HadEquipRed(A(), "h", 2));
  // TearDown does not cover this table. A row left behind would keep slot 2 locked for later
  // tests, whereas a missing row counts as open.
  config::SystemUnlockTable::Instance().Unload();
}

TEST_F(JewelryTest, RanksBestTestAndAttributeRows) {
  player::LoadCsvText(config::JewelrySkillQualityTable::Instance(),
                      "ID,SkillList\nint32,list<int32>\na,b\n,\n4,\"7,8\"\n3,\"8,9\"\n");
  // Skill 8 is listed in both rows; the row with ID 4 comes first in the table and decides.
  EXPECT_EQ(JewelryHelper::GetSkillRank(8), 4);
  EXPECT_EQ(JewelryHelper::GetSkillRank(9), 3);
  EXPECT_EQ(JewelryHelper::GetSkillRank(1), 0);
  player::LoadCsvText(config::JewelryQualityTable::Instance(),
                      "ID,MustSkillPools,AttrList\nint32,list<int32>,list<double>\na,b,c\n,,\n"
                      "50,\"1,2,99\",\"101,5,101,7.5,102,3,104\"\n");
  player::LoadCsvText(config::JewelrySkillProbabilityTable::Instance(),
                      "ID,SkillCombinations\nint32,list<int32>\na,b\n,\n1,\"7,10,8,20\"\n2,\"9,5\"\n");
  struct Case {
    std::string pending;
    bool best;
  };
  // Item 50 has two checked positions: pool 1 offers 7 or 8, and pool 2 offers 9. [10, 9] fails
  // because 10 is the number paired with skill 7, not a skill of the pool.
  for (const Case& c :
       std::vector<Case>{{"[7, 9]", true}, {"[8, 9, 1]", true}, {"[7]", false}, {"[10, 9]", false}, {"[]", false}}) {
    Jewels(Jewel("j", 50, "", 0, "\"RemakingSkillIdList\": " + c.pending));
    EXPECT_EQ(JewelryHelper::IsBestRemake(A(), "j"), c.best) << c.pending;
  }
  EXPECT_FALSE(JewelryHelper::IsBestRemake(A(), "missing"));
  const auto rows = JewelryHelper::GetAttrRows(50);
  // Seven numbers make three pairs, and the two for type 101 are summed, so two rows remain.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].AdditionId, 101);
  EXPECT_FLOAT_EQ(rows[0].AddititonVlaue, 12.5f);
  EXPECT_EQ(rows[1].AdditionId, 102);
  EXPECT_FLOAT_EQ(rows[1].AddititonVlaue, 3.0f);
}

}  // namespace
}  // namespace gear
