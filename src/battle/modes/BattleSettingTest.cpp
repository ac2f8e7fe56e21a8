#include "battle/modes/BattleSetting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"

namespace battle {
namespace {

// Answers hero queries from `heroes` and records tab, scene and seat calls, so a test can compare
// them with what it expects. The agent argument is ignored, which is why the tests can pass
// nullptr.
class HeroesForSettingTest final : public BattleSettingServices {
 public:
  std::vector<const pbproto::HeroInfo*> GetHeroList(core::GameAgent*) override {
    std::vector<const pbproto::HeroInfo*> list;
    // The loop variable must stay a reference: the pointers handed out point into `heroes` and
    // hold until that vector is changed.
    for (const auto& h : heroes) list.push_back(&h);
    return list;
  }
  std::vector<std::int32_t> GetArtifactSkill(core::GameAgent*, const std::string& heroUid) override {
    // Only "h2" has artifact skills, so a lookup that mixed up heroes would give an empty list.
    return heroUid == "h2" ? std::vector<std::int32_t>{901, 902} : std::vector<std::int32_t>{};
  }
  void SetHomeTab(std::int32_t id) override { tabs.push_back(id); }
  void EnterHomeScene() override { ++homeScenes; }
  void SendHeroRequest(const pbproto::HeroSeatSetRequest& r) override { sent.push_back(r); }

  std::vector<pbproto::HeroInfo> heroes;
  std::vector<std::int32_t> tabs;
  int homeScenes = 0;
  std::vector<pbproto::HeroSeatSetRequest> sent;
};

pbproto::HeroInfo HeroForSettingTest(const char* uid, int heroId, int seat) {
  pbproto::HeroInfo h;
  h.HeroUid = uid;
  h.HeroID = heroId;
  h.Seat = seat;
  return h;
}

// Keeps its own shared pointer to the installed services so that tests can fill and read them;
// TearDown uninstalls them so that nothing carries over into the next test.
class BattleSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_ = std::make_shared<HeroesForSettingTest>();
    BattleSettingServices::Install(services_);
  }
  void TearDown() override { BattleSettingServices::Install(nullptr); }
  std::shared_ptr<HeroesForSettingTest> services_;
};

// Comparing addresses proves that a repeated lookup gives the same object and that two types do
// not share one. The value 1234 is cast in to show that a number without a known setting is served
// too.
TEST_F(BattleSettingTest, TypesWithoutAClassGetOneSharedDefaultSettingEach) {
  for (pbproto::BattleType type :
       {pbproto::BattleType::BattleIdle, pbproto::BattleType::BattleGuide, static_cast<pbproto::BattleType>(1234)}) {
    BattleSetting& first = BattleSetting::GetSetting(type);
    EXPECT_NE(dynamic_cast<DefBattleSetting*>(&first), nullptr);
    EXPECT_EQ(first.GetBattleType(), type);
    EXPECT_EQ(&BattleSetting::GetSetting(type), &first);
  }
  EXPECT_NE(&BattleSetting::GetSetting(pbproto::BattleType::BattleIdle),
            &BattleSetting::GetSetting(pbproto::BattleType::BattleGuide));
}

TEST_F(BattleSettingTest, TheDefaultsOfferNoOpeningCardsAndThreeCardsAnOffer) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Type(pbproto::BattleType::BattleGuide).Build();
  BattleSetting& s = BattleSetting::GetSetting(pbproto::BattleType::BattleGuide);
  BattleWorld& w = *h.world;
  EXPECT_EQ(s.GetInitBuildCount(w), 0);
  EXPECT_FALSE(s.IsChoose2From4(w));
  EXPECT_FALSE(s.IsUIShowExtraBuildCount(w));
  EXPECT_EQ(s.GetChoose2From4BubbleState(w), 0);
  EXPECT_EQ(s.GetBuildSkillCardsCount(w), 3);
  EXPECT_FALSE(s.HasAdReward(w));
  EXPECT_FALSE(s.IsAutoNext(w));
  w.map.initBuildCount = 2;  // the base count is the map's
  EXPECT_EQ(s.GetInitBuildCount(w), 2);
}

TEST_F(BattleSettingTest, SeatedHeroesComeSortedBySeatWithoutTheUnseated) {
  BattleSetting& s = BattleSetting::GetSetting(pbproto::BattleType::BattleIdle);
  EXPECT_TRUE(s.GetSeatedHeroes(nullptr, 0).empty());
  // The list is out of seat order on purpose. "hx" has the same hero id as "h1" but seat 0, so
  // looking up id 101 must pass over it, and the sorted seats come out as 1, 2, 3.
  services_->heroes = {HeroForSettingTest("h3", 103, 3), HeroForSettingTest("h0", 100, 0), HeroForSettingTest("h1", 101, 1),
                       HeroForSettingTest("h2", 102, 2), HeroForSettingTest("hx", 101, 0)};
  std::vector<int> seats;
  for (const pbproto::HeroInfo* h : s.GetSeatedHeroes(nullptr, 0)) seats.push_back(h->Seat);
  EXPECT_EQ(seats, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.GetSeatedHero(nullptr, 100), nullptr) << "seat 0 does not count even with the id";
  ASSERT_NE(s.GetSeatedHero(nullptr, 101), nullptr);
  EXPECT_EQ(s.GetSeatedHero(nullptr, 101)->HeroUid, "h1");
  EXPECT_EQ(s.GetHeroBySeatID(nullptr, 2)->HeroUid, "h2");
  EXPECT_EQ(s.GetHeroBySeatID(nullptr, 7), nullptr);
  EXPECT_EQ(s.GetExtraSkillList(nullptr, "h2"), (std::vector<std::int32_t>{901, 902}));
}

TEST_F(BattleSettingTest, LeavingGoesHomeOnTheMainTabAndSeatChangesAreSent) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleSetting& s = BattleSetting::GetSetting(pbproto::BattleType::BattleIdle);
  s.OnExit(*h.world);
  EXPECT_EQ(services_->tabs, (std::vector<std::int32_t>{28}));
  EXPECT_EQ(services_->homeScenes, 1);

  // The hero sits on seat 0 and asks for seat 4; the request must carry the target seat, and the
  // last argument leaves no trace in the fields checked.
  s.SendReqSeat(HeroForSettingTest("h9", 109, 0), 4, {"ignored"});
  ASSERT_EQ(services_->sent.size(), 1u);
  EXPECT_EQ(services_->sent[0].heroUid, "h9");
  EXPECT_EQ(services_->sent[0].targetSeat, 4);
  EXPECT_EQ(services_->sent[0].seatSetType, pbproto::HeroSeatSetType::HeroSeatSetOnlyChangeSeat);
}

}  // namespace
}  // namespace battle
