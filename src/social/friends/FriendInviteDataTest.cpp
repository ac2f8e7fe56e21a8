/*
 * Checks the invite node against a scripted local server: the id arrives after a request, an
 * accepted invitation is sent on as given, a reset empties the id, and malformed ids count as 0.
 */
#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "net/messages/Codec.h"
#include "net/messages/invite.pb.h"
#include "net/testing/SentRequests.h"
#include "player/testing/PlayerTestBed.h"
#include "social/friends/FriendInviteData.h"

namespace social {
namespace friend_invite_test {

// The invite requests against the local server (invite.json: the id request is answered
// with activity "4711"; an accepted invitation is only recorded).
class FriendInviteDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<FriendInviteData>();
    bed_.LogIn("t-ann");
  }
  player::PlayerTestBed bed_{{"testdata/server/invite.json", "testdata/server/player.json"}};
};

TEST_F(FriendInviteDataTest, TheIdArrivesByPushAndAnAcceptedInvitationGoesOnUnchanged) {
  auto& data = bed_.Agent().Get<FriendInviteData>();
  EXPECT_TRUE(data.ActivityID.empty());
  EXPECT_EQ(data.ActivityNumber(), 0);
  FriendInviteHelper::RequestWxInvite(bed_.Agent());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return data.ActivityID == "4711"; }));
  EXPECT_EQ(data.ActivityNumber(), 4711);

  // The space, plus, slash and equals signs would change under trimming or URL coding, so equality
  // on the server's side shows that the texts pass through untouched.
  FriendInviteHelper::RequestWxInviteAuth(bed_.Agent(), " a+b/c= ", "iv==");
  bed_.Loop().Settle();
  const auto frames = bed_.Loop().Server().ReceivedOf("WxAcceptInviteRequest");
  // An ASSERT, because the first frame is read right after it.
  ASSERT_EQ(frames.size(), 1u);
  pbproto::WxAcceptInviteRequest sent;
  ASSERT_TRUE(net::DecodeSent(*frames[0], sent));
  EXPECT_EQ(sent.wxInviteEncryptedData, " a+b/c= ");
  EXPECT_EQ(sent.wxInviteIv, "iv==");

  data.OnReset();
  EXPECT_TRUE(data.ActivityID.empty());
}

TEST_F(FriendInviteDataTest, AnIdThatIsNoNumberSharesNothing) {
  auto& data = bed_.Agent().Get<FriendInviteData>();
  // One case per way to fail: no digits, trailing text, a number beyond 32 bits, and a leading
  // space, which from_chars doesn't skip.
  for (const char* id : {"abc", "12x", "99999999999", " 7"}) {
    data.ActivityID = id;
    EXPECT_EQ(data.ActivityNumber(), 0) << id;
  }
}

}  // namespace friend_invite_test
}  // namespace social
