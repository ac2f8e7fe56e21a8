/*
 * Drives PetData through JSON pushes on a logged-in test bed and checks what the node and its
 * wraps answer. The fixture loads small hero, pet and skill tables whose numbers the expected
 * aptitudes, skill counts and orders are worked out from. Change marks vanish when a frame ends,
 * so tests that need them call Watch before pushing and read the copies it took.
 */
#include "gear/pets/PetData.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "config/HeroTable.h"
#include "config/PetSkillAdditionTable.h"
#include "config/PetTable.h"
#include "core/GameAgent.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/pet.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_PetDataTest {

using HT = hero::HeroTestBed;

std::string Skill(std::int32_t id, std::int32_t group, std::int32_t trainedLevel = 0) {
  return "{\"ID\": " + std::to_string(id) + ", \"SkillGroupId\": " + std::to_string(group) +
         ", \"SkillLevel\": 1, \"TrainedSkillGroupId\": 0, \"TrainedSkillLevel\": " + std::to_string(trainedLevel) +
         ", \"BaseTrainCostNum\": 1}";
}
// The skill arguments are comma-joined Skill() texts placed as they are between the brackets, so
// empty means no skills. An empty hero means the pet is on none, and created breaks ties in the
// sorts.
std::string Pet(std::string_view id, std::int32_t petId, std::int32_t level, std::string_view hero, std::string_view base = {},
                std::string_view extra = {}, std::uint32_t created = 1) {
  return "{\"ID\": \"" + std::string(id) + "\", \"PetId\": " + std::to_string(petId) + ", \"Level\": " + std::to_string(level) +
         ", \"BaseSkills\": [" + std::string(base) + "], \"ExtraSkills\": [" + std::string(extra) + "], \"HeroUid\": \"" +
         std::string(hero) + "\", \"CreateTime\": " + std::to_string(created) + ", \"IsNew\": false}";
}

class PetDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<PetData>();
    bed_.LogIn();
    // Heroes: Ann a ranger (career 1), Bob a warrior (2).
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name\nint32,int32,int32,string\na,b,c,d\n,,,\n101,1,1,Ann\n102,1,2,Bob\n");
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("ann", 101, 5) + ", " + HT::Hero("bob", 102, 5) + "]}");
    // Fox and Owl share quality 3 and aptitude 100 but grow by 3 and 5 per level; Cat has lower
    // quality and higher aptitude. The sort test relies on these differences.
    player::LoadCsvText(config::PetTable::Instance(),
                        "ID,Quality,Aptitude,AptitudePerLevel,MaxLevel,ExtraSkillCount,Name\n"
                        "int32,int32,int32,int32,int32,int32,string\na,b,c,d,e,f,g\n,,,,,,\n"
                        "1,3,100,3,10,2,Fox\n2,3,100,5,10,2,Owl\n3,2,200,0,10,2,Cat\n");
    // Group 10 is for rangers (306), 11 for warriors (307), 12 is malformed.
    player::LoadCsvText(config::PetSkillAdditionTable::Instance(),
                        "ID,Addition\nint32,list<int32>\na,b\n,\n10,\"306,1,5\"\n11,\"307,2,4\"\n"
                        "12,\"306,1,5,307,2,4\"\n");
  }
  // The tables are shared instances, so they are unloaded to keep these rows out of later tests.
  void TearDown() override {
    config::PetTable::Instance().Unload();
    config::PetSkillAdditionTable::Instance().Unload();
    HT::UnloadTables();
  }
  void Push(const std::string& json) { bed_.Push("PetNotify", json); }
  // What each record carried in the frame of the last push (read before the frame's end clears it).
  struct Seen {
    std::int32_t mask = 0, newSkill = 0;
    bool dirty = false;
  };
  // Frames in which the node is not dirty are skipped, so seen_ keeps the values of the last push
  // instead of being overwritten with cleared ones.
  void Watch() {
    bed_.Player().WatchFrames([this] {
      if (!Node().IsDirty(PetData::PetFlag::Pet)) return;
      nodeDirty_ = true;
      for (const auto& pet : Node().Pets()) seen_[pet->ID] = {pet->DirtyMask(), pet->NewSkillId, pet->IsDirty()};
    });
  }
  std::map<std::string, Seen> seen_;
  bool nodeDirty_ = false;
  core::GameAgent& A() { return bed_.Agent(); }
  PetData& Node() { return A().Get<PetData>(); }

  HT bed_;
};

TEST_F(PetDataTest, PushesMergeRemoveAndMapHeroesToTheirFirstPet) {
  Watch();
  Push("{\"Init\": true, \"Pets\": [" + Pet("p1", 1, 1, "ann") + ", " + Pet("p2", 2, 1, "ann") + "]}");
  EXPECT_TRUE(nodeDirty_);
  ASSERT_EQ(Node().Pets().size(), 2u);
  EXPECT_EQ(Node().HeroPetDict().at("ann"), "p1");  // the duplicate stays unmapped
  ASSERT_TRUE(Node().GetPetByHeroId("ann"));
  EXPECT_EQ(Node().GetPetByHeroId("ann")->ID, "p1");
  EXPECT_EQ(Node().GetPetWrapByHeroId("ann").Id(), "p1");
  EXPECT_EQ(Node().GetPetById(2)->ID, "p2");
  EXPECT_EQ(Node().GetPetByHeroId("bob"), nullptr);
  // An unknown id gives an empty wrap that can still be asked for values, not a null.
  EXPECT_EQ(Node().GetPetWrapByStrId("none").PetId(), 0);
  // Pushed and deleted in one push: removed; the hero falls to its remaining pet.
  Push("{\"Init\": false, \"Del\": [\"p3\", \"p1\"], \"Pets\": [" + Pet("p3", 3, 1, "bob") + "]}");
  EXPECT_EQ(Node().GetPetByStrId("p3"), nullptr);
  EXPECT_EQ(Node().GetPetByStrId("p1"), nullptr);
  // p1 was mapped first; once it is deleted, the rebuilt map finds p2, which had named ann all
  // along.
  EXPECT_EQ(Node().HeroPetDict().at("ann"), "p2");
  EXPECT_FALSE(Node().HeroPetDict().contains("bob"));
  // An initial push with no pets still replaces the whole list, so it empties the node.
  Push(R"({"Init": true, "Pets": []})");
  EXPECT_TRUE(Node().Pets().empty());
  EXPECT_TRUE(Node().HeroPetDict().empty());
  EXPECT_EQ(pbproto::PetNotify::kDescriptor.id, 50538);
}

TEST_F(PetDataTest, ReplacedRecordsCarryWhatChangedUntilTheFrameEnds) {
  // Three base skills, none of them trained; the second push changes one thing at a time against
  // this start.
  const std::string base = Skill(1, 10) + ", " + Skill(2, 10) + ", " + Skill(3, 11);
  Watch();
  Push("{\"Init\": true, \"Pets\": [" + Pet("p1", 1, 1, "ann", base, Skill(7, 10)) + ", " + Pet("p2", 2, 1, "ann", base) + "]}");
  EXPECT_TRUE(seen_["p1"].dirty);  // new: dirty, but no change flag
  EXPECT_EQ(seen_["p1"].mask, 0);
  Push("{\"Init\": false, \"Pets\": [" + Pet("p1", 1, 2, "ann", base, Skill(7, 10) + ", " + Skill(8, 11)) + ", " +
       Pet("p2", 2, 1, "ann", Skill(1, 10) + ", " + Skill(2, 10, 3) + ", " + Skill(3, 11)) + "]}");
  using F = pbproto::PetInfo::PetFlag;
  // p1 goes from level 1 to 2, which sets Upgrade, and gains extra skill 8 beside 7, which sets
  // Awake and names 8 as the new skill.
  EXPECT_EQ(seen_["p1"].mask, static_cast<std::int32_t>(F::Upgrade) | static_cast<std::int32_t>(F::Awake));
  EXPECT_EQ(seen_["p1"].newSkill, 8);
  // Only the trained level of p2's skill 2 moves, from 0 to 3; its level and extra skills stay, so
  // no other flag appears.
  EXPECT_EQ(seen_["p2"].mask, static_cast<std::int32_t>(F::Train));
  // The frame has ended: the records forgot it.
  const pbproto::PetInfo* p1 = Node().GetPetByStrId("p1");
  EXPECT_EQ(p1->DirtyMask(), 0);
  EXPECT_EQ(p1->NewSkillId, 0);
  EXPECT_FALSE(p1->IsDirty());
  // Clearing the marks leaves the pushed values in place.
  EXPECT_EQ(p1->Level, 2);
}

TEST_F(PetDataTest, WrapValuesSkillsAndValidity) {
  // One skill per group, so index 0 suits rangers, index 1 warriors and index 2 nobody.
  const std::string base = Skill(1, 10) + ", " + Skill(2, 11) + ", " + Skill(3, 12);
  Push("{\"Init\": true, \"Pets\": [" + Pet("p1", 1, 5, "ann", base, Skill(7, 10) + ", " + Skill(8, 11)) + ", " +
       Pet("free", 1, 1, "") + ", " + Pet("lost", 99, 1, "ghost") + "]}");
  const PetWrapInfo pet = Node().GetPetWrapByStrId("p1");
  // Fox gains 3 per level above the first: at level 5 that is 3 * 4 = 12, added to the base 100
  // for 112 in total.
  EXPECT_EQ(pet.GetExAptitude(), 12);
  EXPECT_EQ(pet.GetAptitude(), 112);
  EXPECT_EQ(Node().GetPetWrapByStrId("free").GetExAptitude(), 0);
  // Three base skills and two extra ones. The awake level counts the extra ones, and 2 is also the
  // row's ExtraSkillCount, hence the maximum; level 5 is still below the limit of 10.
  EXPECT_EQ(pet.SkillCount(), 5);
  EXPECT_EQ(pet.AwakeLevel(), 2);
  EXPECT_TRUE(pet.IsMaxAwake());
  EXPECT_FALSE(pet.IsMaxLevel());
  ASSERT_TRUE(pet.GetSkillByIndex(3));
  // Indexes run through the base skills first, so 3 is the first extra skill and 5 is one past the
  // end.
  EXPECT_EQ(pet.GetSkillByIndex(3)->ID, 7);
  EXPECT_EQ(pet.GetSkillByIndex(5), nullptr);
  EXPECT_EQ(pet.GetSkillByIndex(-1), nullptr);
  // Rangers count groups 10; the malformed group 12 counts for nobody.
  EXPECT_EQ(pet.GetValidSkillCount(""), 2);     // its own hero, Ann
  // Bob is a warrior, so base skill 2 and extra skill 8 count, both of group 11.
  EXPECT_EQ(pet.GetValidSkillCount("bob"), 2);  // 11 twice
  EXPECT_FALSE(pet.IsSkillValid(pet.GetSkillByIndex(2), "ann"));
  // Skill 1 would suit a ranger, but a hero uid that is not known has no career to match.
  EXPECT_FALSE(pet.IsSkillValid(pet.GetSkillByIndex(0), "nobody"));
  EXPECT_EQ(Node().GetPetWrapByStrId("free").GetValidSkillCount(""), 0);
  EXPECT_EQ(pet.GetCareer(), 1);
  EXPECT_EQ(pet.GetHeroName(), "Ann");
  // A pet on no hero has a dash as its career name.
  EXPECT_EQ(Node().GetPetWrapByStrId("free").GetCareerName(), "-");
  // A missing row: zeros, and nothing to level or awaken.
  const PetWrapInfo lost = Node().GetPetWrapByStrId("lost");
  EXPECT_EQ(lost.Name(), "");
  EXPECT_TRUE(lost.IsMaxLevel());
  EXPECT_TRUE(lost.IsMaxAwake());
  // The hero uid ghost was never pushed, so no career is found and the answer is 0.
  EXPECT_EQ(lost.GetCareer(), 0);
  // The empty wrap of row id 0.
  const PetWrapInfo empty(0);
  EXPECT_EQ(empty.Name(), "");
  EXPECT_EQ(empty.Level(), 0);
  EXPECT_EQ(empty.SkillCount(), 0);
  EXPECT_TRUE(empty.IsMaxLevel());
  EXPECT_TRUE(empty.IsMaxAwake());
  EXPECT_EQ(empty.PetId(), 0);
  // A wrap made from a row id alone has no record, yet still reads its name from the table.
  EXPECT_EQ(PetWrapInfo(2).Name(), "Owl");
  EXPECT_EQ(PetWrapInfo(2).PetId(), 2);
  // Levels at the int's ends (the server's): the aptitudes are held, not overflowed.
  Push("{\"Init\": false, \"Pets\": [" + Pet("top", 1, 2147483647, "ann") + ", " + Pet("bottom", 1, -2147483647 - 1, "ann") +
       "]}");
  // The growth would be 3 * 2147483646 = 6442450938, far above the int maximum of 2147483647, so
  // it is held there. Adding the base 100 must not wrap it round either.
  EXPECT_EQ(Node().GetPetWrapByStrId("top").GetExAptitude(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Node().GetPetWrapByStrId("top").GetAptitude(), std::numeric_limits<std::int32_t>::max());
  // A level below 1 would make the growth negative; it is held at 0.
  EXPECT_EQ(Node().GetPetWrapByStrId("bottom").GetExAptitude(), 0);
}

TEST_F(PetDataTest, IdListsFilterByQualityAndSortHighestFirst) {
  // Aptitudes come to 100 for a, c and d, 103 for e (level 2) and 200 for b, the only pet of
  // quality 2. Creation times rise from a to e, so the newest wins among equals. Only e has a
  // skill, of the warrior group, so sorting by skills valid for Bob puts it ahead of b despite the
  // lower aptitude.
  Push("{\"Init\": true, \"Pets\": [" + Pet("a", 1, 1, "ann", {}, {}, 1) + ", " + Pet("b", 3, 1, "", {}, {}, 2) + ", " +
       Pet("c", 2, 1, "", {}, {}, 3) + ", " + Pet("d", 1, 1, "", {}, {}, 4) + ", " + Pet("e", 1, 2, "bob", Skill(1, 11), {}, 5) +
       "]}");
  EXPECT_EQ(Node().GetPetIds(-1, PetSortType::None, ""), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // Quality 3 only: aptitude (e 103 over c, a, d 100), then newest among equals.
  EXPECT_EQ(Node().GetPetIds(3, PetSortType::DefSort, ""), (std::vector<std::string>{"e", "d", "c", "a"}));
  // Pets on no hero first.
  EXPECT_EQ(Node().GetPetIds(3, PetSortType::ChangeNone, ""), (std::vector<std::string>{"d", "c", "e", "a"}));
  // Most skills valid for Bob first.
  EXPECT_EQ(Node().GetPetIds(-1, PetSortType::SkillCount, "bob").front(), "e");
}

TEST_F(PetDataTest, ALoginEmptiesTheNodeAndAsksAgain) {
  Push("{\"Init\": true, \"Pets\": [" + Pet("p1", 1, 1, "ann") + "]}");
  // Set away from its default, so the check at the end proves that the reset restored it.
  Node().ShowTrainTips = false;
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Node().Pets().empty());
  EXPECT_TRUE(Node().HeroPetDict().empty());
  EXPECT_TRUE(Node().ShowTrainTips);
}

}  // namespace detail_PetDataTest
}  // namespace gear
