/*
 * Runs the contract rules against a logged-in bed whose state arrives as pushed messages, so
 * ArtifactContractData's merging is exercised together with the helper. The heroes are chosen to
 * separate uid, kind and seat: a and e share kind 101, the other three share 102, and only a and b
 * are seated. Each test pushes the slots or line-ups it needs, then reads the helper's answers,
 * the node's lists or the requests that were sent.
 */
#include "gear/artifacts/ArtifactContractHelper.h"

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/artifact.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_ArtifactContractTest {

using HT = hero::HeroTestBed;

// Builds one slot record as JSON; an empty captain or follower is written as an empty string,
// which is how the helper recognises a free side.
std::string Slot(std::int32_t no, std::string_view captain, std::string_view follower) {
  return "{\"No\": " + std::to_string(no) + ", \"CaptainHeroUid\": \"" + std::string(captain) + "\", \"FollowerHeroUid\": \"" +
         std::string(follower) + "\"}";
}

class ArtifactContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<ArtifactContractData>();
    A().Get<hero::HeroPlanData>();
    bed_.LogIn();
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n102,2,0,1,5,0,,Bob,bob_icon,,\n");
    // a and b sit in the main line-up; c and d do not; e is another copy of a's kind.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1) + ", " + HT::Hero("b", 102, 5, 2) + ", " +
                    HT::Hero("c", 102, 5) + ", " + HT::Hero("d", 102, 5) + ", " + HT::Hero("e", 101, 5) + "]}");
  }
  void TearDown() override { HT::UnloadTables(); }
  // Goes through the node's merge, so a second call within a test updates the earlier slots
  // instead of starting afresh.
  void Slots(const std::string& list) { bed_.Push("ArtifactContractNotify", "{\"infoList\": [" + list + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }
  ArtifactContractData& Node() { return A().Get<ArtifactContractData>(); }

  HT bed_;
};

TEST_F(ArtifactContractTest, SlotsAreReplacedByNumberAndReadTheirState) {
  Slots(Slot(1, "a", "c") + ", " + Slot(2, "d", ""));
  // Slot 2 is replaced in place and slot 5 is appended, which leaves the order 1, 2, 5 and three
  // records.
  Slots(Slot(2, "", "d") + ", " + Slot(5, "", ""));
  ASSERT_EQ(Node().artiInfoList.size(), 3u);
  EXPECT_EQ(Node().artiInfoList[1].No, 2);
  EXPECT_EQ(Node().artiInfoList[1].FollowerHeroUid, "d");
  EXPECT_EQ(Node().artiInfoList[2].No, 5);
  EXPECT_EQ(ArtifactContractHelper::CheckSlotState(nullptr), ContractSlotState::Lock);
  EXPECT_EQ(ArtifactContractHelper::CheckSlotState(ArtifactContractHelper::GetArtifactContractInfo(A(), 2)),
            ContractSlotState::Unlock);  // member set, captain empty
  // Only slot 2 is sent; slots 1 and 5 must survive, as the later checks rely on them.
  Slots(Slot(2, "d", ""));
  EXPECT_EQ(ArtifactContractHelper::CheckSlotState(ArtifactContractHelper::GetArtifactContractInfo(A(), 2)),
            ContractSlotState::UnLink);
  EXPECT_EQ(ArtifactContractHelper::CheckSlotState(ArtifactContractHelper::GetArtifactContractInfo(A(), 1)),
            ContractSlotState::Link);
  // Captains come in slot order, and the last entry is the empty captain of slot 5.
  EXPECT_EQ(Node().capUidList.uids, (std::vector<std::string>{"a", "d", ""}));
  // Slots 2 and 5 have no follower at this point.
  EXPECT_TRUE(ArtifactContractHelper::CheckAltarRedPoint(A()));
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Node().artiInfoList.empty());
  EXPECT_FALSE(ArtifactContractHelper::CheckAltarRedPoint(A()));
}

TEST_F(ArtifactContractTest, TeammatesBoundUidsAndHeroKinds) {
  Slots(Slot(1, "a", "c") + ", " + Slot(3, "d", "") + ", " + Slot(4, "b", ""));
  EXPECT_EQ(ArtifactContractHelper::GetTeammateUid(A(), "a"), std::optional<std::string>("c"));
  EXPECT_EQ(ArtifactContractHelper::GetTeammateUid(A(), "c"), std::optional<std::string>("a"));
  // d is in slot 3 but alone, so the answer is an empty string; e on the next line is in no slot
  // and gets nullopt.
  EXPECT_EQ(ArtifactContractHelper::GetTeammateUid(A(), "d"), std::optional<std::string>(""));
  EXPECT_EQ(ArtifactContractHelper::GetTeammateUid(A(), "e"), std::nullopt);
  // As a partner to switch to, a captain's empty member counts as none.
  EXPECT_EQ(ArtifactContractHelper::GetPartnerUid(A(), "a"), std::optional<std::string>("c"));
  EXPECT_EQ(ArtifactContractHelper::GetPartnerUid(A(), "d"), std::nullopt);
  EXPECT_EQ(ArtifactContractHelper::GetPartnerUid(A(), "e"), std::nullopt);
  // Skipping slot 3 removes d, and the empty follower of slot 4 adds nothing after b.
  EXPECT_EQ(ArtifactContractHelper::CanAllContractUidLst(A(), 3), (std::vector<std::string>{"a", "c", "b"}));
  const auto* slot3 = ArtifactContractHelper::GetArtifactContractInfo(A(), 3);
  // e itself is in no slot; it is its kind 101, shared with a in slot 1, that makes this true.
  EXPECT_TRUE(ArtifactContractHelper::CheckSameWithOtherContract(A(), "e", slot3));   // a's kind is bound
  EXPECT_FALSE(ArtifactContractHelper::CheckSameWithOtherContract(A(), "d", slot3));  // its own slot
  EXPECT_TRUE(ArtifactContractHelper::CheckSameHero(A(), "a", "e"));
  EXPECT_FALSE(ArtifactContractHelper::CheckSameHero(A(), "a", ""));
}

TEST_F(ArtifactContractTest, SharedLineUpsSkipTheGlacierAndTheMainPairIsRefused) {
  // Both line-ups hold c and d, in opposite order, so the result shows that position does not
  // matter and that 2 is passed over for 5.
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 2, "HeroUidList": ["c", "d"]},
                                                           {"PlanID": 5, "HeroUidList": ["d", "c"]}]})");
  EXPECT_EQ(ArtifactContractHelper::CheckInSameGroup(A(), "a", "b"), 0);  // both seated
  EXPECT_EQ(ArtifactContractHelper::CheckInSameGroup(A(), "c", "d"), 5);  // the glacier line-up 2 is skipped
  EXPECT_EQ(ArtifactContractHelper::CheckInSameGroup(A(), "c", ""), -1);
  // Only a is seated and no pushed line-up holds a, so neither the main check nor the search finds
  // a shared one.
  EXPECT_EQ(ArtifactContractHelper::CheckInSameGroup(A(), "a", "c"), -1);
  // A pair of the main line-up: the refusal, nothing sent; the other change goes.
  pbproto::ArtifactContractInfo mainPair, other;
  mainPair.No = 1;
  mainPair.CaptainHeroUid = "a";
  mainPair.FollowerHeroUid = "b";
  other.No = 2;
  other.CaptainHeroUid = "c";
  other.FollowerHeroUid = "d";
  // The acceptable change stands first on purpose: the main pair behind it must still stop the
  // whole batch.
  ArtifactContractHelper::SendContractRequestChange(A(), {other, mainPair});
  ArtifactContractHelper::SendContractRequestChange(A(), {other});
  ArtifactContractHelper::SetContract(A(), 3, "c", "");
  // Three calls are made but two requests are expected, since the first call is refused.
  bed_.WaitRequests("ArtifactContractRequest", 2);
  auto sent = bed_.Requests<pbproto::ArtifactContractRequest>("ArtifactContractRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactContractRequestType::ArtifactContractReqMultiSetInfo);
  EXPECT_EQ(sent[0].slotNo, 0);
  // A single entry shows this is the second call's request; the refused batch would have carried
  // two.
  ASSERT_EQ(sent[0].multiSetParams.size(), 1u);
  EXPECT_EQ(sent[0].multiSetParams[0].No, 2);
  EXPECT_EQ(sent[1].slotNo, 3);
  EXPECT_EQ(sent[1].captainHeroUid(), "c");
}

}  // namespace detail_ArtifactContractTest
}  // namespace gear
