/*
 * Exercises MessageJson against the pbproto codec from both sides. The encoding tests build a
 * message object, or the exact wire bytes, and compare them with what Encode makes of a JSON map;
 * the decoding tests start from encoded bytes and look at the map that comes back. Refusals are
 * tested by looking for a fragment of the error text, so rewording a message in MessageJson can
 * fail a test here. The tests share no state: each makes its own messages and error string, so
 * they can run in any order.
 */
#include "devserver/MessageJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/messages/Codec.h"
#include "net/messages/combat.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/quest.pb.h"

namespace devserver {
namespace {

using nlohmann::json;

// Builds the same message twice, once through the generated class and once from JSON, and compares
// the bytes. Field order, nested messages and the negative number must therefore all come out as
// the codec writes them.
TEST(MessageJsonTest, FieldsEncodeToTheCodecsBytes) {
  pbproto::GameLoginNotify expected;
  expected.isSuccess = true;
  expected.SetzoneName("Dev 1");
  expected.SetoffSet(-5);  // a negative int32 takes ten bytes
  auto& info = expected.info.emplace();
  info.mergeID = 7;
  // The two emplace_back calls make two list entries with one field set in each, not one entry
  // with both. The JSON below mirrors that with two objects, so an entry that leaves out a field
  // is covered as well.
  info.range.emplace_back().startRegionId = 1;
  info.range.emplace_back().endRegionId = 9;

  std::string error;
  const auto body = MessageJson::Encode("GameLoginNotify", json::parse(R"({"isSuccess": true, "zoneName": "Dev 1", "offSet": -5,
                      "info": {"mergeID": 7, "range": [{"startRegionId": 1}, {"endRegionId": 9}]}})"),
                                        {}, &error);
  // ASSERT and not EXPECT, because the next line dereferences the optional, which must not happen
  // when Encode gave nothing.
  ASSERT_TRUE(body) << error;
  EXPECT_EQ(*body, pbproto::Encode(expected));

  // Enumerations by name or number give the same bytes; required fields left out are written.
  const auto byName = MessageJson::Encode("GameLoginKickNotify", json{{"kickType", "PlayerLoginKickBan"}}, {}, &error);
  const auto byNumber = MessageJson::Encode("GameLoginKickNotify", json{{"kickType", 2}}, {}, &error);
  ASSERT_TRUE(byName && byNumber);
  EXPECT_EQ(*byName, *byNumber);
  // An empty map still yields two bytes: 0x08 is the tag of field 1 as a varint (1 << 3 | 0), and
  // 0x00 is its default value.
  EXPECT_EQ(*MessageJson::Encode("HeartbeatNotify", json::object(), {}, &error), (std::vector<std::uint8_t>{0x08, 0x00}));
}

TEST(MessageJsonTest, DecodeShowsRequiredFieldsSetOptionalsAndEnumNames) {
  pbproto::GameLoginRequest request;
  request.playerUid = "9";
  request.devicePlatform = pbproto::DevicePlatformType::DevicePlatformAndroid;
  request.Setchannel("dev");
  std::string error;
  const auto fields = MessageJson::Decode(pbproto::GameLoginRequest::kDescriptor, pbproto::Encode(request), &error);
  ASSERT_TRUE(fields) << error;
  EXPECT_EQ((*fields)["playerUid"], "9");
  // The request never sets regionID, yet the map holds it as 0 because the field is required. The
  // unset platformToken, checked below, stays out of the map instead of showing as an empty
  // string.
  EXPECT_EQ((*fields)["regionID"], 0);
  EXPECT_EQ((*fields)["devicePlatform"], "DevicePlatformAndroid");
  EXPECT_EQ((*fields)["channel"], "dev");
  EXPECT_FALSE(fields->contains("platformToken"));

  // A value outside its enumeration shows as its number.
  const auto odd = MessageJson::Decode(pbproto::GameLoginKickNotify::kDescriptor, std::vector<std::uint8_t>{0x08, 0x63}, &error);
  // The body is tag 0x08 (field 1, varint) and 0x63, which is 99. An enumeration number without a
  // name is no decoding error, so such a body can still be shown.
  ASSERT_TRUE(odd);
  EXPECT_EQ((*odd)["kickType"], 99);

  // A body that is not a message of the class.
  EXPECT_FALSE(MessageJson::Decode(pbproto::GameLoginRequest::kDescriptor, std::vector<std::uint8_t>{0x08, 0xFF}, &error));
  // In the refused body the value byte 0xFF has its high bit set, which promises another byte, but
  // the body ends there.
  EXPECT_NE(error.find("truncated varint"), std::string::npos) << error;
}

TEST(MessageJsonTest, PlaceholdersAreResolvedAndADoubleDollarIsLiteral) {
  // The resolver receives the name without its "$". It may return any JSON type: "uid" gives a
  // string for a string field, "now" a number for an integer field, and nullopt marks an unknown
  // name.
  const PlaceholderResolver resolve = [](std::string_view name) -> std::optional<json> {
    if (name == "uid") return "1001";
    if (name == "now") return 1700000000123LL;
    return std::nullopt;
  };
  std::string error;
  const auto body = MessageJson::Encode(
      "PlayerInfoNotify", json::parse(R"({"playerInfo": {"playerUid": "$uid", "playerName": "$$uid"}})"), resolve, &error);
  ASSERT_TRUE(body) << error;
  const auto fields = MessageJson::Decode(pbproto::PlayerInfoNotify::kDescriptor, *body, &error);
  EXPECT_EQ((*fields)["playerInfo"]["playerUid"], "1001");
  // "$$uid" loses one "$" and is not looked up, otherwise this would read "1001".
  EXPECT_EQ((*fields)["playerInfo"]["playerName"], "$uid");
  const auto beat = MessageJson::Encode("HeartbeatNotify", json{{"timestamp", "$now"}}, resolve, &error);
  pbproto::HeartbeatNotify decoded;
  ASSERT_TRUE(beat && pbproto::Decode(*beat, decoded));
  // The value needs more than 32 bits, so this also shows that a resolved number reaches the field
  // without being cut.
  EXPECT_EQ(decoded.timestamp, 1700000000123LL);
}

// Each row holds a class, a field map and a fragment that the error must contain. The fragments
// include the path to the bad value, such as info.range[0].startRegionId, which is how a script's
// author finds it. 2147483648 is one more than the largest int32. The field maps must be valid
// JSON, since json::parse throws on anything else before Encode is reached.
TEST(MessageJsonTest, BadFieldMapsAreRefusedWithTheirPlace) {
  const struct {
    const char* message;
    const char* fields;
    const char* says;
  } cases[] = {
      {"NoSuchNotify", "{}", "unknown message"},
      {"GamePingNotify", R"({"region": 1})", "has no field \"region\""},
      {"GamePingNotify", R"({"regionID": "one"})", "regionID: expected an integer"},
      {"GamePingNotify", R"({"regionID": 2147483648})", "out of range"},
      {"GameLoginNotify", R"({"serverOpenTime": -1})", "out of range"},
      {"GameLoginNotify", R"({"isSuccess": 1})", "expected true or false"},
      {"GameLoginKickNotify", R"({"kickType": "PlayerLoginKickNobody"})", "not a value of PlayerLoginKickType"},
      {"GameLoginNotify", R"({"info": {"range": {"startRegionId": 1}}})", "info.range: expected an array"},
      {"GameLoginNotify", R"({"info": {"range": [{"startRegionId": true}]}})", "info.range[0].startRegionId"},
      {"GameLoginNotify", R"({"zoneName": "$missing"})", "unknown placeholder \"$missing\""},
      {"GameLoginNotify", R"([1, 2])", "expected an object"},
  };
  for (const auto& c : cases) {
    std::string error;
    // The resolver is empty here, so the "$missing" row also shows that a placeholder without a
    // resolver is reported as unknown instead of calling an empty std::function.
    EXPECT_FALSE(MessageJson::Encode(c.message, json::parse(c.fields), {}, &error)) << c.fields;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.fields << " gave: " << error;
  }
}

// Covers what counts as a match: a null expectation accepts any message, a name and its number are
// equal, and one differing field is enough to fail.
TEST(MessageJsonTest, MatchesComparesTheNamedFieldsOnly) {
  pbproto::PlayerInfoChangeRequest request;
  request.reqType = pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeHeadIcon;
  request.Setparam1(5);
  const auto& d = pbproto::PlayerInfoChangeRequest::kDescriptor;
  // Decode is given a null error pointer, which callers may do when they don't need the reason.
  // The result is dereferenced at once, so this body has to decode.
  const auto fields = *MessageJson::Decode(d, pbproto::Encode(request), nullptr);
  EXPECT_TRUE(MessageJson::Matches(d, fields, nullptr));
  EXPECT_TRUE(MessageJson::Matches(d, fields, json{{"reqType", "PlayerInfoChangeHeadIcon"}}));
  EXPECT_TRUE(MessageJson::Matches(d, fields, json{{"reqType", 2}, {"param1", 5}}));
  EXPECT_FALSE(MessageJson::Matches(d, fields, json{{"reqType", "PlayerInfoChangeName"}}));
  // An unset optional differs from one set to an empty string: the field is absent from the
  // decoded map, so even "" does not match it.
  EXPECT_FALSE(MessageJson::Matches(d, fields, json{{"param2", ""}}));  // unset optional
  // A field the class lacks makes the match false; Matches has no error parameter to report it
  // through.
  EXPECT_FALSE(MessageJson::Matches(d, fields, json{{"nothing", 1}}));
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

// A packed run and fields of a newer schema are sent as written, and the client's codec reads
// them: the run's values into the repeated field, the newer fields kept as its unknown bytes.
TEST(MessageJsonTest, PackedRunsAndNewerFieldsAreWrittenAsAnotherServerWritesThem) {
  std::string error;
  const auto body = MessageJson::Encode(
      "QuestNotify", json::parse(R"({"delList": {"packed": [3, 300, -1]}, "isInit": true, "#20": 150, "#21": "hi",
                      "#22": {"fixed32": 7}, "#23": {"fixed64": 9}, "#24": {"group": {"#1": 5}}})"),
      {}, &error);
  ASSERT_TRUE(body) << error;
  // Tag 0x12 is field 2, length-delimited (2 << 3 | 2). The length 0x0d is 13: one byte for 3, two
  // for 300 (0xac 0x02) and ten for -1, which is sign-extended to 64 bits.
  const std::vector<std::uint8_t> packed = {0x12, 0x0d, 0x03, 0xac, 0x02, 0xff, 0xff, 0xff,
                                            0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
  // Tags from field 16 up take two bytes: 20 << 3 is 160, written 0xa0 0x01. The group has no
  // length; it runs from its start tag (wire type 3) to an end tag (wire type 4) with the same
  // number, 24.
  const std::vector<std::uint8_t> newer = {0xa0, 0x01, 0x96, 0x01,                                      // #20: varint 150
                                           0xaa, 0x01, 0x02, 'h',  'i',                                 // #21: "hi"
                                           0xb5, 0x01, 0x07, 0x00, 0x00, 0x00,                          // #22: fixed32 7
                                           0xb9, 0x01, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // #23: fixed64 9
                                           0xc3, 0x01, 0x08, 0x05, 0xc4, 0x01};  // #24: a group holding #1: 5
  // The known fields come first although nlohmann's default object sorts its keys, which puts
  // "#20" ahead of "delList". The order of the bytes is thus not the order of the map.
  std::vector<std::uint8_t> expected = packed;
  expected.insert(expected.end(), {0x18, 0x01});  // isInit
  expected.insert(expected.end(), newer.begin(), newer.end());
  EXPECT_EQ(*body, expected);

  pbproto::QuestNotify read;
  ASSERT_TRUE(pbproto::Decode(*body, read));
  EXPECT_EQ(read.delList, (std::vector<std::int32_t>{3, 300, -1}));
  EXPECT_TRUE(read.isInit);
  // The unknown bytes are kept with their tags and in order, so they equal the tail of the body
  // exactly.
  EXPECT_EQ(read.UnknownFields(), std::string(newer.begin(), newer.end()));

  // Inside an embedded message too; the body then carries only the fields the script gives.
  const auto inner = MessageJson::Encode("QuestNotify", json::parse(R"({"infoList": [{"QuestID": 4, "#9": 1}]})"), {}, &error);
  ASSERT_TRUE(inner) << error;
  // 0x0a 0x04 opens an infoList entry of four bytes: QuestID 4 as 0x08 0x04, then field 9 as 0x48
  // 0x01. The entry's length has to count the newer field too.
  EXPECT_EQ(*inner, (std::vector<std::uint8_t>{0x0a, 0x04, 0x08, 0x04, 0x48, 0x01}));  // no isInit: as written
  pbproto::QuestNotify innerRead;
  ASSERT_TRUE(pbproto::Decode(*inner, innerRead));
  ASSERT_EQ(innerRead.infoList.size(), 1u);
  EXPECT_EQ(innerRead.infoList[0].QuestID, 4);
  EXPECT_EQ(innerRead.infoList[0].UnknownFields(), std::string("\x48\x01", 2));

  // The number limit is 2^29 - 1, since a tag keeps three of its 32 bits for the wire type; 0,
  // 536870912 and the trailing letter in "#2x" fall to the same check. "#3" is refused because
  // isInit already has that number, so a known field must go by its name.
  const struct {
    const char* fields;
    const char* says;
  } bad[] = {
      {R"({"#3": 1})", "QuestNotify has field 3 in its schema"},
      {R"({"#0": 1})", "a field number from 1 to 536870911"},
      {R"({"#536870912": 1})", "a field number from 1 to 536870911"},
      {R"({"#2x": 1})", "a field number from 1 to 536870911"},
      {R"({"#30": true})", "#30: expected an integer, a text"},
      {R"({"#30": {"fixed32": -1}})", "#30.fixed32: value out of range"},
      {R"({"#30": {"group": {"x": 1}}})", "#30.group.x"},
      {R"({"delList": {"packed": 3}})", "expected {\"packed\": [values]}"},
      {R"({"delList": {"packed": ["a"]}})", "delList[0]: expected an integer"},
      {R"({"infoList": {"packed": [{}]}})", "only number, boolean and enumeration fields pack"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(MessageJson::Encode("QuestNotify", json::parse(b.fields), {}, &error)) << b.fields;
    EXPECT_NE(error.find(b.says), std::string::npos) << b.fields << " gave: " << error;
  }
}

// The nested form has to give the same bytes as encoding the inner message first and storing the
// result in Data by hand.
TEST(MessageJsonTest, ABytesFieldMayHoldTheEncodingOfABodyMessage) {
  pbproto::CombatEventMoveData move;
  move.Uid = 7;
  // 1.5 is exact in binary, so the value parsed from JSON and the literal here have the same bits
  // and the bodies can be compared byte for byte.
  move.X = 1.5f;
  move.Y = -2;
  move.Time = 300;
  pbproto::CombatEvent expected;
  expected.Type = pbproto::CombatEventType::CombatEventMove;
  expected.Time = 100;
  const std::vector<std::uint8_t> bytes = pbproto::Encode(move);
  expected.SetData(std::string(bytes.begin(), bytes.end()));

  std::string error;
  const auto body = MessageJson::Encode("CombatEvent", nlohmann::json::parse(R"({"Type": "CombatEventMove", "Time": 100,
                                "Data": {"message": "CombatEventMoveData",
                                         "fields": {"Uid": 7, "X": 1.5, "Y": -2, "Time": 300}}})"),
                                        {}, &error);
  ASSERT_TRUE(body) << error;
  EXPECT_EQ(*body, pbproto::Encode(expected));

  const struct {
    const char* data;
    const char* error;
  } bad[] = {{R"({"fields": {}})", "expected {\"message\""},
             {R"({"message": "NoSuchMessage"})", "unknown message NoSuchMessage"},
             {R"({"message": "CombatEventMoveData", "fields": {"Speed": 1}})", "has no field \"Speed\""},
             {R"({"message": "CombatEventMoveData", "extra": 1})", "unexpected key \"extra\""}};
  for (const auto& b : bad) {
    SCOPED_TRACE(b.data);
    // Type and Time stay the same in every round and only Data changes, so the text looked for
    // below concerns the nested object.
    nlohmann::json fields = nlohmann::json::parse(R"({"Type": 11, "Time": 0})");
    fields["Data"] = nlohmann::json::parse(b.data);
    EXPECT_FALSE(MessageJson::Encode("CombatEvent", fields, {}, &error));
    EXPECT_NE(error.find(b.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace devserver
