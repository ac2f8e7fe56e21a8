/*
 * Checks the static pet helper against a logged-in test player: costs, refunds, skill careers,
 * hero attributes, requests, red dots and training settings. The fixture fills small config tables
 * from text, and the tests push pets and items as JSON notifies before they call the helper. The
 * expected numbers follow from those table rows, so a changed row in the fixture changes sums in
 * several tests. Tables, cost parameters and recorded tips are shared beyond one fixture object,
 * so they are put back or emptied after a test.
 */
#include "gear/pets/PetHelper.h"

#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/PetSkillAdditionTable.h"
#include "config/PetSkillUnlockTable.h"
#include "config/PetTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "gear/pets/PetData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "player/AdditionData.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_PetHelperTest {

using HT = hero::HeroTestBed;

// SkillLevel is fixed at 2, and the attribute test multiplies by it. The base training cost
// defaults to 5, the same count of item 8001 that the tests put in the bag.
std::string Skill(std::int32_t id, std::int32_t group, std::int64_t baseCost = 5) {
  return "{\"ID\": " + std::to_string(id) + ", \"SkillGroupId\": " + std::to_string(group) +
         ", \"SkillLevel\": 2, \"TrainedSkillGroupId\": 0, \"TrainedSkillLevel\": 0, \"BaseTrainCostNum\": " +
         std::to_string(baseCost) + "}";
}
// The two skill arguments are ready-made JSON objects, joined with commas by the caller, and go in
// unescaped. An empty hero string means a pet on no hero, and the number of extra skills is the
// pet's awakening level.
std::string Pet(std::string_view id, std::int32_t petId, std::int32_t level, std::string_view hero, std::string_view base = {},
                std::string_view extra = {}, bool isNew = false) {
  return "{\"ID\": \"" + std::string(id) + "\", \"PetId\": " + std::to_string(petId) + ", \"Level\": " + std::to_string(level) +
         ", \"BaseSkills\": [" + std::string(base) + "], \"ExtraSkills\": [" + std::string(extra) + "], \"HeroUid\": \"" +
         std::string(hero) + "\", \"CreateTime\": 1, \"IsNew\": " + (isNew ? "true" : "false") + "}";
}
std::string Item(std::string_view uid, std::int32_t id, std::int64_t num) {
  return "{\"ItemUid\": \"" + std::string(uid) + "\", \"ItemID\": " + std::to_string(id) + ", \"Num\": " + std::to_string(num) +
         ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
}

class PetHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The results are dropped: these calls are made for their effect on the agent, ahead of the
    // login and the pushes.
    A().Get<PetData>();
    A().Get<player::AdditionData>();
    bed_.AddGrowthScreens();
    bed_.LogIn();
    // The data rows start on the fifth line: names, types and two filler lines come first. Ann has
    // career 1 and Bob career 2, the pair that the skill tests play against each other.
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name\nint32,int32,int32,string\na,b,c,d\n,,,\n101,1,1,Ann\n102,1,2,Bob\n");
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("ann", 101, 5) + ", " + HT::Hero("bob", 102, 5) + "]}");
    // Quotes keep a list with commas in one cell. Both pets stop at level 10 with two extra
    // skills, but pet 1 pays two items per level and pet 2 only one, which keeps the refund sums
    // short.
    player::LoadCsvText(config::PetTable::Instance(),
                        "ID,Quality,MaxLevel,ExtraSkillCount,UpgradeCost,FreeAward\n"
                        "int32,int32,int32,int32,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "1,3,10,2,\"5001,10,5002,2\",\"7001,5\"\n2,3,10,2,\"5001,10\",\"7001,5\"\n");
    // The key is the number of the awakening being paid for: the first takes one of 6001, the
    // second takes two.
    player::LoadCsvText(config::PetSkillUnlockTable::Instance(),
                        "Count,Cost\nint32,list<int32>\na,b\n,\n1,\"6001,1\"\n2,\"6001,2\"\n");
    // Group 10 adds attack for rangers (306), 11 for warriors (307), 12 attack and hp for rangers.
    player::LoadCsvText(config::PetSkillAdditionTable::Instance(),
                        "ID,Addition\nint32,list<int32>\na,b\n,\n10,\"306,0,7\"\n11,\"307,0,3\"\n"
                        "12,\"306,0,1,306,1,4,306\"\n13,\n");
    // Plain bag items: their stock is the bag count.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type\nint32,int32\na,b\n,\n5001,0\n5002,0\n6001,0\n"
                        "7001,0\n8001,0\n8002,0\n");
    // The old values must be read before the two lines below overwrite them, or the restore in
    // TearDown would write back the test's own numbers.
    saved_ = {config::ParameterTable::PetBaseTrainCostItemId, config::ParameterTable::PetHighLevelTrainCost};
    config::ParameterTable::PetBaseTrainCostItemId = 8001;
    config::ParameterTable::PetHighLevelTrainCost = {8002, 3};
  }
  void TearDown() override {
    config::ParameterTable::PetBaseTrainCostItemId = saved_.first;
    config::ParameterTable::PetHighLevelTrainCost = saved_.second;
    // Pointers to the common base let tables with different row types be unloaded in one loop.
    for (auto* t : std::initializer_list<data::Table<>*>{
             &config::PetTable::Instance(), &config::PetSkillUnlockTable::Instance(), &config::PetSkillAdditionTable::Instance(),
             &config::SystemUnlockTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
    // The list is static and compared as a whole, so a tip left over from one test would fail the
    // next comparison.
    hero::CollectionTestTips::texts.clear();
  }
  void Pets(const std::string& list) { bed_.Push("PetNotify", "{\"Init\": true, \"Pets\": [" + list + "]}"); }
  void Items(const std::string& list) { bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }
  // The pet is looked up again on each call, so a check made after a push works on the record held
  // by then.
  PetWrapInfo Wrap(const std::string& id) { return A().Get<PetData>().GetPetWrapByStrId(id); }
  // Message type and name are passed separately and the compiler does not compare them, so a
  // caller must keep the two in step.
  template <class M>
  std::vector<M> Sent(const char* name) {
    return bed_.Hero().Requests<M>(name);
  }

  hero::HeroCollectionScreenBed bed_;
  std::pair<std::int32_t, std::vector<std::int32_t>> saved_;
};

// Pet 1 starts at level 3, so target 6 is three levels: 3 x 10 of 5001 and 3 x 2 of 5002. The
// present level and a target above the maximum of 10 have no cost, which is an empty optional and
// not an empty list.
TEST_F(PetHelperTest, UpgradeCostsScaleByTheLevelsGained) {
  Pets(Pet("p", 1, 3, "ann"));
  struct Case {
    std::int32_t target;
    std::optional<std::vector<std::int32_t>> cost;
  };
  for (const Case& c : std::vector<Case>{{6, std::vector<std::int32_t>{5001, 30, 5002, 6}},
                                         {4, std::vector<std::int32_t>{5001, 10, 5002, 2}},
                                         {3, std::nullopt},
                                         {11, std::nullopt}}) {
    EXPECT_EQ(PetHelper::GetUpgradeCost(Wrap("p"), c.target), c.cost) << c.target;
  }
  EXPECT_EQ(PetHelper::GetUpgradeCost(PetWrapInfo(1), 4), std::nullopt);  // no record
  pbproto::PetSkillInfo skill;
  skill.BaseTrainCostNum = 9;
  // Type 1 pairs the item id from the parameters with the skill's own cost, type 2 returns the
  // fixed parameter pair, and other types give an empty list.
  EXPECT_EQ(PetHelper::GetSkillTrainCost(skill, 1), (std::vector<std::int64_t>{8001, 9}));
  EXPECT_EQ(PetHelper::GetSkillTrainCost(skill, 2), (std::vector<std::int64_t>{8002, 3}));
  EXPECT_TRUE(PetHelper::GetSkillTrainCost(skill, 3).empty());
}

TEST_F(PetHelperTest, ReleaseRefundsLevelsAwakeningsAndTheAward) {
  // This addition raises the award of item 7001: 5 from the pet's row plus 2.5 is 7.5, and the
  // fraction is dropped to give 7.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 502, "additionID": 7001, "value": 2.5}]})");
  // Level 4 means three paid levels, so 3 x 10 of 5001 come back, and one extra skill means one
  // awakening, so one of 6001.
  Pets(Pet("p", 2, 4, "", {}, Skill(7, 10)) + ", " + Pet("young", 2, 1, ""));
  EXPECT_EQ(PetHelper::GetReleaseReward(A(), {"p"}), (std::vector<std::int32_t>{5001, 30, 6001, 1, 7001, 7}));
  // Level 1 refunds no upgrade cost; unknown ids add nothing.
  EXPECT_EQ(PetHelper::GetReleaseReward(A(), {"young", "none"}), (std::vector<std::int32_t>{7001, 7}));
}

TEST_F(PetHelperTest, SkillCareersAndThePetsAttributes) {
  // Ann's pet carries two skills for her career and one, group 11, for Bob's. The same pet
  // therefore yields attributes for Ann and one valid skill for Bob.
  Pets(Pet("p", 1, 1, "ann", Skill(1, 10) + ", " + Skill(2, 12) + ", " + Skill(3, 11)) + ", " +
       Pet("free", 1, 1, "", Skill(1, 10)));
  pbproto::PetSkillInfo skill;
  skill.SkillGroupId = 11;
  // The career is the first addition entry less 305: group 11 starts with 307, which gives 2. A
  // group without a row gives -1 instead.
  EXPECT_EQ(PetHelper::GetSkillCareer(skill), 2);
  skill.SkillGroupId = 99;
  EXPECT_EQ(PetHelper::GetSkillCareer(skill), -1);
  EXPECT_EQ(PetHelper::GetAdditionCarrer(13), -305);  // an empty list reads entry 0 as 0
  // Two ranger skills add attack, summed; the trailing incomplete triplet is ignored.
  const auto attrs = PetHelper::GetPetAttributeInfos(Wrap("p"), "");
  // Stops the test here when there is no value, since the lines below dereference the optional.
  ASSERT_TRUE(attrs);
  ASSERT_EQ(attrs->size(), 2u);
  EXPECT_EQ((*attrs)[0].Type, 0);
  // Skill level times the value in the triplet: groups 10 and 12 give 14 + 2 = 16 for type 0, and
  // the second triplet of group 12 gives 2 x 4 = 8 for type 1.
  EXPECT_DOUBLE_EQ((*attrs)[0].Value, 2 * 7 + 2 * 1);
  EXPECT_EQ((*attrs)[1].Type, 1);
  EXPECT_DOUBLE_EQ((*attrs)[1].Value, 8);
  EXPECT_EQ(PetHelper::GetPetAttributeInfos(Wrap("free"), ""), std::nullopt);  // on no hero
  EXPECT_EQ(PetHelper::GetValidSkillCount(Wrap("p"), "bob"), 1);
  EXPECT_EQ(PetHelper::GetPetDefAttributeInfos().size(), 2u);
}

// Refused calls come first and payable ones after, all in one session, so the counts at the end
// prove both that the good requests went out and that the bad ones did not.
TEST_F(PetHelperTest, SendersPayFirstAndRefuseWhatCannotGo) {
  core::LogCapture log;
  // "max" has two extra skills, the limit of its row, and "free" is on no hero, so it can be
  // released.
  Pets(Pet("p", 1, 3, "ann", Skill(1, 11, 5)) + ", " + Pet("max", 1, 3, "", {}, Skill(7, 10) + ", " + Skill(8, 10)) + ", " +
       Pet("free", 2, 1, ""));
  Items(Item("a", 5001, 100) + ", " + Item("b", 5002, 1) + ", " + Item("c", 8001, 5));
  // Level 3 to 4 costs 5002 x 2 with 1 held: the item's source screen, nothing sent.
  PetHelper::SendPetUpgradeRequest(A(), "p", 1);
  // Gives the loop a few frames to try opening the dialog; the attempt is recognised by its name
  // in the error log.
  bed_.StepFrames(3);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "ItemSourceDialog"));
  // Awakening at the highest: the tip, nothing sent. A pet on a hero among those to release: the tip.
  PetHelper::SendPetSkillUnlockRequest(A(), "max");
  // One pet on a hero blocks the whole batch: "free" is not released here, and the single release
  // request found later comes from the separate call.
  PetHelper::SendPetPetFreeRequest(A(), {"free", "p", "max"});
  bed_.StepFrames(3);
  EXPECT_EQ(hero::CollectionTestTips::texts, (std::vector<std::string>{"PetAwakeMax", "PetPelease"}));
  // What can be paid goes: base training with 5 of 8001 held, awakening p, release, equip, read marks.
  const pbproto::PetInfo& p = *A().Get<PetData>().GetPetByStrId("p");
  PetHelper::SendPetPetTrainRequest(A(), p, p.BaseSkills[0], 1);
  PetHelper::SendPetPetTrainRequest(A(), p, p.BaseSkills[0], 2);  // 8002 not held: not sent
  PetHelper::SendPetPetTrainRequest(A(), p, p.BaseSkills[0], 9);  // no such type
  // Brings in the 6001 needed for the first awakening of "p", which has no extra skills yet.
  Items(Item("a", 5001, 100) + ", " + Item("d", 6001, 1));
  PetHelper::SendPetSkillUnlockRequest(A(), "p");
  PetHelper::SendPetPetFreeRequest(A(), {"free"});
  PetHelper::SendPetEquipRequest(A(), "bob", "free");
  PetHelper::SendPetEquipRequest(A(), "ghost", "free");  // no such hero
  PetHelper::SendPetMarkReadRequest(A(), {"p", "free"});
  // The read mark is the last request sent, so once it has arrived the earlier ones can be
  // counted, and a missing upgrade request means it was not sent.
  bed_.Hero().WaitRequests("PetMarkReadRequest", 1);
  EXPECT_TRUE(Sent<pbproto::PetUpgradeRequest>("PetUpgradeRequest").empty());
  auto train = Sent<pbproto::PetTrainRequest>("PetTrainRequest");
  ASSERT_EQ(train.size(), 1u);
  EXPECT_EQ(train[0].SkillID, 1);
  EXPECT_EQ(train[0].Type, pbproto::PetTrainType::PetTrainTypeBase);
  auto awake = Sent<pbproto::PetSkillUnlockRequest>("PetSkillUnlockRequest");
  ASSERT_EQ(awake.size(), 1u);
  EXPECT_EQ(awake[0].PetID, "p");
  auto release = Sent<pbproto::PetFreeRequest>("PetFreeRequest");
  ASSERT_EQ(release.size(), 1u);
  // Holds "free" alone, which shows that the refused batch left nothing behind for this request.
  EXPECT_EQ(release[0].PetID, std::vector<std::string>{"free"});
  auto equip = Sent<pbproto::PetEquipRequest>("PetEquipRequest");
  ASSERT_EQ(equip.size(), 1u);
  EXPECT_EQ(equip[0].HeroID, "bob");
  auto& server = bed_.Hero().Player().Loop().Server();
  // The packet numbers are checked as literals, so a change to the message numbering shows up
  // here.
  EXPECT_EQ(server.ReceivedOf("PetEquipRequest").front()->pktType, 12954);
  EXPECT_EQ(server.ReceivedOf("PetFreeRequest").front()->pktType, 40906);
}

// Each kind of dot is tried with its condition met and unmet by changing the bag, and the system
// lock comes last because it switches the dots off.
TEST_F(PetHelperTest, RedDotsAndTheLock) {
  Pets(Pet("new", 1, 1, "", {}, {}, true) + ", " + Pet("p", 1, 1, "ann", Skill(1, 11, 5)) + ", " +
       Pet("suits", 1, 1, "ann", Skill(1, 10, 5)));
  EXPECT_TRUE(PetHelper::CheckPetRedDot(A(), A().Get<PetData>().GetPetByStrId("new")));
  // A warrior skill on a ranger can be trained once the base item is held.
  EXPECT_FALSE(PetHelper::CheckPetSkillRedDot(A(), Wrap("p"), 0));
  Items(Item("c", 8001, 5));
  EXPECT_TRUE(PetHelper::CheckPetSkillRedDot(A(), Wrap("p"), 0));
  EXPECT_FALSE(PetHelper::CheckPetSkillRedDot(A(), Wrap("suits"), 0));  // already suits the hero
  EXPECT_FALSE(PetHelper::CheckPetSkillRedDot(A(), Wrap("new"), 0));    // on no hero
  // Awakening: payable, unpaid, no row for the next one.
  EXPECT_FALSE(PetHelper::CheckAwakeRedDot(A(), A().Get<PetData>().GetPetByStrId("p")));
  Items(Item("d", 6001, 1));
  EXPECT_TRUE(PetHelper::CheckAwakeRedDot(A(), A().Get<PetData>().GetPetByStrId("p")));
  // Without the table no row is found for the next awakening, and the dot is still expected to be
  // on.
  config::PetSkillUnlockTable::Instance().Unload();
  EXPECT_TRUE(PetHelper::CheckAwakeRedDot(A(), A().Get<PetData>().GetPetByStrId("p")));
  EXPECT_TRUE(PetHelper::CheckUnlineupPet(A()));
  EXPECT_TRUE(PetHelper::CheckPetSystemRedDot(A()));
  // Locked: no dots.
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nname,section\n,\nPet,999\n");
  EXPECT_FALSE(PetHelper::IsSystemUnlock(A(), false));
  EXPECT_FALSE(PetHelper::CheckPetSystemRedDot(A()));
  EXPECT_FALSE(PetHelper::CheckUnlineupPet(A()));
}

// The settings are static members and outlive a screen. Clearing drops the typed number but keeps
// the chosen pet and the auto-train switch, while the data reset returns all of those checked to
// their defaults.
TEST_F(PetHelperTest, TrainingSettingsResetAtLoginAndClearInPart) {
  PetHelper::EnableAutoTrain = true;
  PetHelper::UpgradeAll = true;
  PetHelper::TrainPetId = "p";
  PetHelper::InputNum = 7;
  PetHelper::ClearTrainParam();
  EXPECT_TRUE(PetHelper::EnableAutoTrain);
  EXPECT_EQ(PetHelper::TrainPetId, "p");
  EXPECT_EQ(PetHelper::InputNum, 0);
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(PetHelper::EnableAutoTrain);
  EXPECT_FALSE(PetHelper::UpgradeAll);
  EXPECT_EQ(PetHelper::TrainPetId, "");
}

}  // namespace detail_PetHelperTest
}  // namespace gear
