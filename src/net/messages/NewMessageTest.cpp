// New messages of the home, camp, contest, social and expedition protocol files
// as they go on the wire: the constructor start values of their selectors and
// kinds, the required fields always written, and the tag gaps of the protocol
// kept as unknown fields.
#include <gtest/gtest.h>

#include <string>

#include "net/messages/Codec.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/testing/WireHex.h"

namespace {

struct NewMessageCase {
  const char* name;
  const char* hex;  // the encoding of a new message
};

TEST(NewMessageTest, StartValuesAndRequiredFieldsOnTheWire) {
  const NewMessageCase cases[] = {
      // A new tower request carries None (0), the other selectors start at 1.
      {"BabelTowerRequest", "08 00 10 00"},
      {"BattlePassRequest", "08 01 10 00"},
      {"ChapterAwardRequest", "08 00 10 01"},
      {"BeautyRequest", "08 01"},
      {"BeautyGivingGiftResult", "08 00 10 00 18 01"},
      {"BuildingRequest", "08 01 10 00 18 00"},
      {"TalentRequest", "08 01 10 00"},
      {"TechHelpInfo", "0A 00 12 00 18 00 20 00 28 00 30 01 3A 00"},
      {"CampRequest", "08 01 10 00"},
      {"CampAcademyRequest", "08 01 10 00"},
      {"CampBarrackRequest", "08 01"},
      {"CampCityRequest", "08 01 10 00"},
      {"CampCoachRequest", "08 01 10 00"},
      {"CampFactoryRequest", "08 01 10 00"},
      {"CampFlagRequest", "08 01 10 00 18 00"},
      {"CampHospitalRequest", "08 01"},
      {"CampRampartRequest", "08 01"},
      {"CampRampartNotify", ""},
      {"CampSkinRequest", "08 01"},
      {"CampTrainerRequest", "08 01 10 00 18 00 20 01"},
      {"ChampBetHistoryInfo", "08 01 10 00 1A 00 20 00 38 00"},
      {"ChampScheduleNotify", "10 01"},  // the absent bracket is not written
      {"ChampRoundInfo", ""},
      {"ChatInfo", "08 01 12 00 18 00"},
      {"ChatRequest", "08 01 12 00"},
      {"SlgShareRequest", "08 01 12 00"},
      {"ClanRequest", "08 01"},
      {"ClanInfo", "0A 00 12 00 1A 00 20 00 28 00 32 00 40 00 48 00 52 00 58 01 60 00 68 00 70 00 78 00 80 01 00"},
      {"ClanBreifInfo", "0A 00 12 00 1A 00 20 00 28 00 32 00 40 01"},
      {"ClanMemberInfo", "0A 00 10 00 20 00 28 00"},
      {"ClanLogInfo", "0A 00 12 00 18 01 22 00 2A 00 30 00 3A 00"},
      {"ClanBattleRequest", "08 01"},
      {"DailySectionRequest", "08 00"},
      {"DrawRequest", "08 00 10 00 18 00"},
      {"SelectCellRequest", "08 01 10 00"},
      {"GlacierStateNotify", "08 00 10 01"},
      {"HalidomRequest", "08 01 10 00"},
      {"HelpRequest", "08 01 10 00 18 01"},
      {"HelpInfo", "0A 00 12 00 18 00 20 01 28 00 30 00 38 01 42 00"},
      {"HelpDeleteInfo", "0A 00 10 01 18 00"},
      {"AskHelpData", "08 01 18 00 20 00"},
      {"Help", "08 01 18 00"},
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  for (const NewMessageCase& c : cases) {
    const auto msg = schema.Create(c.name);
    ASSERT_NE(msg, nullptr) << c.name;
    const auto bytes = pbproto::Encode(*msg);
    EXPECT_EQ(pbproto::testing::ToHex(bytes), c.hex) << c.name;
    // Read back, the start values are there again.
    const auto read = schema.Create(c.name);
    ASSERT_TRUE(pbproto::Decode(bytes, *read)) << c.name;
    EXPECT_TRUE(pbproto::Equals(*msg, *read)) << c.name;
  }
}

struct TagGapCase {
  const char* name;
  const char* gapHex;  // fields under tags the class leaves out
};

TEST(NewMessageTest, TagGapsStayUnknownAndTravelBack) {
  const TagGapCase cases[] = {
      {"BeautyInfo", "20 07"},         {"CampBuilderInfo", "18 07"},   {"CampAcademyRequest", "18 01 22 00"},
      {"ClanBattleShowInfo", "20 07"}, {"CampRampartNotify", "08 07"},
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  for (const TagGapCase& c : cases) {
    const auto fresh = schema.Create(c.name);
    ASSERT_NE(fresh, nullptr) << c.name;
    std::string hex = pbproto::testing::ToHex(pbproto::Encode(*fresh));
    hex += (hex.empty() ? "" : " ") + std::string(c.gapHex);
    const auto read = schema.Create(c.name);
    ASSERT_TRUE(pbproto::Decode(pbproto::testing::FromHex(hex), *read)) << c.name;
    EXPECT_FALSE(read->UnknownFields().empty()) << c.name;
    EXPECT_EQ(pbproto::testing::ToHex(pbproto::Encode(*read)), hex) << c.name;
  }
}

}  // namespace
