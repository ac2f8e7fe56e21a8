// The session and player messages on the wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/hero.pb.h"
#include "net/messages/player.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Upper-case pairs separated by single spaces, with none at the ends, so that expected encodings
// can be written as readable text; no bytes give an empty string.
std::string PlayerHex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    // High half first: 0x1A becomes "1A".
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

TEST(PlayerProtoTest, GameLoginRequestAsTheLoginFillsIt) {
  pbproto::GameLoginRequest login;
  login.regionID = 7;
  // The empty playerUid still appears below as 12 00, field 2 with length 0, because required
  // fields are written whatever they hold.
  login.accountName = "acc";  // playerUid left empty: a first login
  login.devicePlatform = pbproto::DevicePlatformType::DevicePlatformAndroid;
  // Optional fields go through setters, which also mark them present; the plain members around
  // them need no mark.
  login.SetplatformToken("t");
  login.SetdeviceId("d");
  login.Setchannel("c");
  login.Setos("android");
  login.version = "1.2";
  login.isReLogin = true;
  login.SetnativeOpenID("n");
  // Field 12 (timestamp) is never set, so never written.
  EXPECT_EQ(PlayerHex(pbproto::Encode(login)),
            "08 07 12 00 1A 03 61 63 63 20 02 2A 01 74 32 01 64 3A 01 63 42 07 61 6E 64 72 6F 69 64 "
            "4A 03 31 2E 32 50 01 5A 01 6E");
}

TEST(PlayerProtoTest, AbsentOptionalFieldsOfTheLoginAnswer) {
  pbproto::GameLoginNotify notify;
  // The input is field 1 with the value 0, so isSuccess is the only field that arrives.
  ASSERT_TRUE(pbproto::Decode(Bytes{0x08, 0x00}, notify));
  EXPECT_FALSE(notify.isSuccess);
  EXPECT_EQ(notify.tip(), "");
  EXPECT_EQ(notify.offSet(), 0);  // the server zone is then UTC
  EXPECT_EQ(notify.timestamp(), 0);
  // offSet() reads 0 both when absent and when sent as 0; only this call tells the two apart.
  EXPECT_FALSE(notify.ShouldSerializeoffSet());
  EXPECT_FALSE(notify.info);
  // Reading the defaults above must not make those fields present, so the same two bytes come out.
  EXPECT_EQ(PlayerHex(pbproto::Encode(notify)), "08 00");
}

TEST(PlayerProtoTest, ProfileFieldsReadTheirDefaultsWhenAbsent) {
  pbproto::PlayerInfo info;
  info.playerUid = "p1";
  // 1.5 is exact in binary, so the comparison after the round trip can be exact.
  info.BattleRatio = 1.5f;
  pbproto::PlayerInfo read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(info), read));
  EXPECT_FALSE(read.IsHideForce());
  EXPECT_EQ(read.hardSectionID(), 0);
  EXPECT_FALSE(read.isRegister());
  EXPECT_EQ(read.BattleRatio, 1.5f);
  EXPECT_TRUE(pbproto::Equals(info, read));

  // A push without its record reads the record as absent and writes nothing.
  pbproto::PlayerInfoNotify empty;
  EXPECT_TRUE(pbproto::Encode(empty).empty());
  pbproto::PlayerInfoNotify push;
  // Assigning a record makes the embedded message present and stores a copy of it.
  push.playerInfo = read;
  pbproto::PlayerInfoNotify pushRead;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), pushRead));
  // Must stop the test when absent, since the next line dereferences the record.
  ASSERT_TRUE(pushRead.playerInfo);
  EXPECT_EQ(pushRead.playerInfo->playerUid, "p1");
}

TEST(PlayerProtoTest, RequestsCarryOnlyTheirOperationsParameters) {
  pbproto::PlayerInfoChangeRequest rename;  // reqType starts at PlayerInfoChangeName
  // Encodes as 1A 03 and the three letters: field 3, length 3. The unset param1, field 2, leaves
  // no bytes between it and reqType.
  rename.Setparam2("Bob");
  EXPECT_EQ(PlayerHex(pbproto::Encode(rename)), "08 01 1A 03 42 6F 62");

  pbproto::PlayerInfoChangeRequest headBox;
  headBox.reqType = pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeHeadBox;
  // Now field 2 is written as 10 05 and param2 is left out.
  headBox.Setparam1(5);
  EXPECT_EQ(PlayerHex(pbproto::Encode(headBox)), "08 03 10 05");

  pbproto::SystemTipNotify tip;
  EXPECT_EQ(tip.type, pbproto::SystemTipType::SystemTipHint);
  EXPECT_TRUE(pbproto::Encode(pbproto::GameLogoutRequest()).empty());
  EXPECT_EQ(PlayerHex(pbproto::Encode(pbproto::PlayerRegionListRequest())), "08 00");  // Dummy is required

  pbproto::PlayerRegionListNotify regions;
  // Empty input is a valid message here: a repeated field without entries has no bytes, so it
  // reads as an empty list.
  ASSERT_TRUE(pbproto::Decode({}, regions));
  EXPECT_TRUE(regions.RegionList.empty());
}

TEST(PlayerProtoTest, ProfileWithHeroesRoundTrips) {
  pbproto::PlayerDetailInfoNotify push;
  // The reference points into push, so filling detail fills the message that is encoded below.
  pbproto::PlayerDetailInfo& detail = push.playerDetailInfo.emplace();
  detail.PlayerUid = "p2";
  detail.PlanId = pbproto::PlanDefine::PlaneDefineChampRound1;
  // Needs more than 32 bits, so a codec that cut the value down would lose it and fail the
  // comparison.
  detail.popularity = 1ull << 40;
  // Refers to an element of Heroes and would dangle if a further hero made the vector reallocate.
  pbproto::HeroDetailInfo& hero = detail.Heroes.emplace_back();
  hero.HeroUid = "h1";
  hero.Attributes.push_back({});
  hero.Attributes[0].Type = 3;
  hero.Attributes[0].Value = 12.25;
  // Builds two nested lists in one go, as emplace_back returns the new element.
  hero.Equips.emplace_back().WordList.emplace_back().Word = 9;
  hero.Jewelries.emplace_back().SkillIdList = {4, 5};
  hero.Artifact.emplace().Skills.emplace_back().SkillID = 77;
  hero.GemStoneList.emplace_back().Slot = 2;
  hero.SetIsArtifactContract(true);
  // An entry with nothing set must still arrive as an entry, or the lists would differ in length.
  push.info.emplace().range.push_back({});

  pbproto::PlayerDetailInfoNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), read));
  EXPECT_TRUE(pbproto::Equals(push, read));
  // at() throws on a missing entry, where plain indexing would read past the end.
  const pbproto::HeroDetailInfo& h = read.playerDetailInfo->Heroes.at(0);
  EXPECT_EQ(h.Artifact->Skills.at(0).SkillID, 77);
  EXPECT_EQ(h.Jewelries.at(0).SkillIdList, (std::vector<std::int32_t>{4, 5}));
  EXPECT_TRUE(h.IsArtifactContract());
  // Skin was not set on the sending side and must not become present by the round trip.
  EXPECT_FALSE(h.ShouldSerializeSkin());
  EXPECT_EQ(read.playerDetailInfo->PlanId, pbproto::PlanDefine::PlaneDefineChampRound1);
}

}  // namespace
