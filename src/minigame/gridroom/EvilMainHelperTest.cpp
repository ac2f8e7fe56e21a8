// The grid room's line-up and final battle against the local server: the heroes offered, the
// main test heroes seated, the plan saved at each seat change without test heroes, and the
// battle's start data built from the seated heroes with their race bonuses.
#include "minigame/gridroom/EvilMainHelper.h"

#include <gtest/gtest.h>

#include "battle/core/BattleInitData.h"
#include "battle/modes/BattleSettingServices.h"
#include "config/AttribTable.h"
#include "config/EvilHeroTable.h"
#include "config/EvilTable.h"
#include "config/GroupAdditionTable.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "data/params/HeroFakeStar.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/testing/HeroTestBed.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_evilmain {

using HT = hero::HeroTestBed;

// The battle settings' view of the grid room, as the start-up wiring gives it.
class EvilServices final : public battle::BattleSettingServices {
 public:
  // Gives the address of the static list itself, so heroes set later in a test are seen without
  // installing the service again.
  const std::vector<pbproto::HeroInfo>* GetEvilHeroInfos() override { return &EvilMainHelper::heroInfos; }
};

class EvilMainHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both parameters are static and outlive the fixture, so their old values are kept first and
    // TearDown puts them back. Otherwise later tests would run with 1000 and 3.
    savedHp_ = config::ClientParameterTable::DefaultPlayerHPMax;
    savedFake_ = config::ClientParameterTable::HeroFakeStar;
    config::ClientParameterTable::DefaultPlayerHPMax = 1000;
    config::ClientParameterTable::HeroFakeStar = 3;
    HT::LoadHeroes(
        "101,4,0,3,6,1,,A,ia,,\n102,5,0,3,6,1,,B,ib,,\n103,5,0,3,6,1,,C,ic,,\n201,4,0,3,6,1,,T1,,,\n"
        "202,4,0,3,6,1,,T2,,,\n203,4,0,3,6,1,,T3,,,\n");
    // Group 0 has three main rows (201, 101, 202) and one plain row (203). Row 101 repeats a hero
    // the player owns and 202 comes last, so one table covers both reasons for leaving a row out
    // of the offered list.
    player::LoadCsvText(config::EvilHeroTable::Instance(),
                        "Group,Index,MainHero,HeroId,Name,Force,Level,Star,Skin,Grade,HPMax,Attack,ExtraSkill\n"
                        "int32,int32,int32,int32,string,int32,int32,int32,int32,int32,double,double,list<int32>\n"
                        "g,i,m,h,n,f,l,s,k,r,hp,a,e\n,,,,,,,,,,,,\n"
                        "0,1,1,201,T1,10,30,5,0,1,2000,40,\"9001\"\n"
                        "0,2,1,101,A,10,30,5,0,1,2000,40,\n"
                        "0,3,0,203,T3,10,30,5,0,1,2000,40,\n"
                        "0,4,1,202,T2,10,30,5,0,1,2000,40,\n");
    player::LoadCsvText(config::EvilTable::Instance(),
                        "ID,MapId,Icon,Awards,MapName,BossName,EnemySpineList,HeroGroupLimit\n"
                        "int32,int32,string,list<int32>,string,string,list<string>,int32\n"
                        "i,m,c,a,n,b,e,h\n,,,,,,,\n"
                        "0,7001,icon,\"5,10,6,2,5,1\",Map,Boss,,3\n");
    player::LoadCsvText(config::GroupAdditionTable::Instance(),
                        "ID,Races,RaceNum,Attributes\nint32,list<int32>,int32,list<int32>\ni,r,n,a\n,,,\n"
                        "1,\"4\",2,\"60\"\n");  // two race-4 heroes seated
    // The attribute row that the group addition's "60" points to: 100 extra HPMax for a hero that
    // gets the bonus.
    player::LoadCsvText(config::AttribTable::Instance(),
                        "RefType,RefID,Type1,Value1,Type2,Value2\n"
                        "BattleRefType,int32,AttributeType,double,AttributeType,double\na,b,c,d,e,f\n,,,,,\n"
                        "Buff,60,HPMax,100,Radius,0\n");
    battle::BattleSettingServices::Install(std::make_shared<EvilServices>());
    EvilMainHelper::GameId = 65;
    EvilMainHelper::CurLevel = 0;
    // The nodes the pushes below fill, attached before the login.
    bed_.Agent().Get<hero::HeroData>();
    bed_.Agent().Get<hero::HeroPlanData>();
    bed_.LogIn();
    // Level 99 on "low" is there to be noticed: if a hero without a seat were counted, the level
    // sum would be 129 instead of 30.
    bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" +
                                HT::Hero("a", 101, 5, 1, 900,
                                         "\"Level\": 20, \"Attributes\": [{\"Type\": 1, \"Value\": 500}, "
                                         "{\"Type\": 70, \"Value\": 9}]") +
                                "," + HT::Hero("b", 102, 5, 2, 100, "\"Level\": 10") + "," +
                                HT::Hero("low", 103, 3, 0, 100, "\"Level\": 99") + "]}");
    bed_.Loop().Settle();
  }
  // The game id, the hero list and the loaded rows are static as well, so they are cleared here
  // rather than left for the next fixture.
  void TearDown() override {
    battle::BattleSettingServices::Install(nullptr);
    config::ClientParameterTable::DefaultPlayerHPMax = savedHp_;
    config::ClientParameterTable::HeroFakeStar = savedFake_;
    EvilMainHelper::GameId = 0;
    EvilMainHelper::SetHeroInfo({});
    config::EvilHeroTable::Instance().Unload();
    config::EvilTable::Instance().Unload();
  }
  // Settles the loop before reading, so a save still waiting on it is counted.
  std::vector<pbproto::PlanSaveRequest> Saves() {
    bed_.Loop().Settle();
    return bed_.Sent<pbproto::PlanSaveRequest>("PlanSaveRequest");
  }
  double savedHp_ = 0;
  std::int32_t savedFake_ = 0;
  MiniGameTestBed bed_;
};

TEST_F(EvilMainHelperTest, OfferedHeroesAreOwnedOnesAboveTheFakeStarThenTestRowsButTheLast) {
  std::vector<std::string> uids;
  for (const hero::HeroWrapInfo& h : EvilMainHelper::GetHeroList(bed_.Agent())) uids.push_back(h.UID());
  // "low" has three stars (not above 3); row 101 is owned; row 202 is the group's last.
  EXPECT_EQ(uids, (std::vector<std::string>{"a", "b", "201", "203"}));
  // Seated heroes' levels: 20 + 10, half of it for the power.
  EXPECT_EQ(EvilMainHelper::GetHeroLevel(bed_.Agent()), 30);
  EXPECT_EQ(EvilMainHelper::GetPowerLevel(bed_.Agent()), 15);
  // The test rows are found through the pass level stored for the current game, so without a game
  // id the group is empty rather than group 0.
  EvilMainHelper::GameId = 0;
  EXPECT_TRUE(EvilMainHelper::GetTestHeroGroup().empty());
}

// The seated heroes' levels are the server's: their sum is held at the int's ends.
TEST_F(EvilMainHelperTest, TheSeatedLevelsSumIsHeldAtTheIntsEnds) {
  // 2147483647 + 10 would pass the top and -2147483648 - 1 the bottom, so both stay at the end
  // they reach. The third pair has opposite signs and sums to a plain -1, so nothing may be cut
  // off there.
  const struct {
    const char* a;
    const char* b;
    std::int32_t sum;
  } cases[] = {{"2147483647", "10", 2147483647}, {"-2147483648", "-1", -2147483647 - 1}, {"2147483647", "-2147483648", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" +
                                HT::Hero("a", 101, 5, 1, 900, std::string("\"Level\": ") + c.a) + "," +
                                HT::Hero("b", 102, 5, 2, 100, std::string("\"Level\": ") + c.b) + "]}");
    bed_.Loop().Settle();
    EXPECT_EQ(EvilMainHelper::GetHeroLevel(bed_.Agent()), c.sum);
  }
}

TEST_F(EvilMainHelperTest, MainTestHeroesFillTheEmptySeatsAndTheSavedPlanLeavesThemOut) {
  // The plan must arrive before the line-up is built, because the line-up takes its seats from it:
  // "a" in 1 and "b" in 3, with 2, 4 and 5 free.
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 25, "HeroUidList": ["a", "", "b", "", ""]}]})");
  bed_.Loop().Settle();
  EvilGroupOperateData lineUp(bed_.Agent());
  std::vector<std::string> seats;
  for (std::int32_t s = 1; s <= 5; ++s) {
    const auto h = lineUp.GetHeroBySeatID(&bed_.Agent(), s);
    seats.push_back(h ? h->HeroUid : "-");
  }
  // The main rows 201, 101 and 202 take the empty seats 2, 4 and 5 in row order.
  EXPECT_EQ(seats, (std::vector<std::string>{"a", "201", "b", "101", "202"}));
  // A test hero's seat turns into "" instead of being dropped, so the list keeps five entries and
  // "b" stays third. Seating the main heroes during construction sends no save either.
  EXPECT_EQ(lineUp.GetUIDsNotTest(), (std::vector<std::string>{"a", "", "b", "", ""}));
  EXPECT_TRUE(Saves().empty());

  // Takes out test heroes 101 and 202. Test hero 201 still sits in seat 2, yet the saved plan has
  // "" there.
  lineUp.RemoveSeat(4);
  lineUp.RemoveSeat(5);
  const auto saves = Saves();
  ASSERT_EQ(saves.size(), 2u);  // one a seat change
  EXPECT_EQ(saves[1].PlanID, 25);
  EXPECT_EQ(saves[1].HeroUidList, (std::vector<std::string>{"a", "", "b", "", ""}));
  // The line-up screen polls this flag to learn that it must redraw after a seat change.
  EXPECT_TRUE(lineUp.UpdateIsDirty());
}

TEST_F(EvilMainHelperTest, TheBattleTakesTheSeatedHeroesWithTheirBonusesAndLeavesHoles) {
  const auto& heroes = bed_.Agent().Get<hero::HeroData>().heroList;
  // Three kinds of seat: an owned hero, a default record with hero id 0 for an empty seat, and a
  // test hero made from the group's first row, 201.
  std::vector<pbproto::HeroInfo> seated = {*heroes[0], pbproto::HeroInfo{},
                                           EvilMainHelper::GetTestHeroInfo(*config::EvilHeroTable::Instance().GetRecords(0)[0])};
  EvilMainHelper::SetHeroInfo(seated);
  EvilMainHelper::CurLevel = 4;
  const auto init = EvilBattleHelper::BuildInitData(core::GameAgent::Default(), 0);
  ASSERT_TRUE(init);
  EXPECT_EQ(init->battleUid, "Evil7001");
  EXPECT_EQ(init->param1, 7001);
  EXPECT_EQ(static_cast<int>(init->battleType), 9);
  EXPECT_EQ(init->miniGameLevel, 4);
  // The row's awards "5,10,6,2,5,1" are read as pairs of id and count, and counts of a repeated id
  // are added: 5 gets 10 + 1 = 11 and 6 gets 2.
  EXPECT_EQ(init->Awards, (std::map<std::int32_t, std::int32_t>{{5, 11}, {6, 2}}));
  ASSERT_EQ(init->heroList.size(), 3u);
  EXPECT_EQ(init->heroList[0].uid, "a");
  EXPECT_EQ(init->heroList[1].heroId, 0);  // the empty seat stays a hole
  EXPECT_EQ(init->heroList[2].uid, "201");
  // 500 of its own plus the race bonus's 100; type 70 is no attribute.
  EXPECT_DOUBLE_EQ((*init->heroList[0].attribute)[battle::AttributeType::HPMax], 600);
  // The row's own 2000 plus the same race bonus of 100, since heroes 101 and 201 together make up
  // the two that the bonus asks for.
  const double testHp = (*init->heroList[2].attribute)[battle::AttributeType::HPMax];
  EXPECT_DOUBLE_EQ(testHp, 2100);
  // The default 1000 plus both heroes' HP after their bonuses: 1000 + 600 + 2100 = 3700. The hole
  // adds nothing.
  EXPECT_DOUBLE_EQ(init->playerHPMax, 1000 + 600 + testHp);

  // No Evil row has id 99, so the result is null instead of half-filled start data.
  EXPECT_FALSE(EvilBattleHelper::BuildInitData(core::GameAgent::Default(), 99));
}

}  // namespace test_evilmain
}  // namespace minigame
