// Activity messages on the wire: the start values of the new activity classes,
// optional fields kept present when they hold 0, tag gaps, and the activity
// base, accessory, board, farm, cooking, diamond and pawn-shop messages as
// their requests and pushes carry them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "net/messages/AccessoryInfoExt.h"
#include "net/messages/Codec.h"
#include "net/messages/IDirtyInfo.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/activity.pb.h"
#include "net/messages/chicken.pb.h"
#include "net/messages/cooking.pb.h"
#include "net/messages/diamond.pb.h"
#include "net/messages/game2048.pb.h"
#include "net/messages/pawnshop.pb.h"
#include "net/messages/testing/RandomWire.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

// One message class by its registry name, with the body expected for it as upper-case hex bytes
// parted by spaces. ToHex output is compared as text, so the spacing and letter case of a new
// entry matter.
struct ActivityHexCase {
  const char* name;
  const char* hex;
};

// Encodes a freshly created message of each class and compares the bytes. A required field is
// written even when it holds its start value, so the table fixes both the set of required fields
// and the values they start with.
TEST(ActivityProtoTest, StartValuesOfNewMessagesOnTheWire) {
  const ActivityHexCase cases[] = {
      // Selectors that start at their first value (1), required fields as 0.
      {"SevenDayRequest", "08 01"},
      {"ActivityRequest", "08 01 10 00"},
      {"ActivityLoopRequest", "08 01 10 00"},
      {"TreasureRequest", "08 01"},
      {"ActivityRandomShopRequest", "08 01 10 00 18 00 20 00"},
      {"ActivityLoopDrawRequest", "08 00 10 00 18 00 20 00"},
      {"AccessoryRequest", "08 01"},
      {"Game2048DecorationRequest", "08 01 10 00 18 00"},
      {"Game2048OperationRequest", "08 01 10 00"},
      {"ActivityButterflyDrawRequest", "08 01 10 00 18 00"},
      {"ChickenRequest", "08 01 10 00"},
      {"ChickenInfo", "08 00 10 00 18 00 20 00"},
      {"CookingRequest", "08 01 10 00 18 00"},
      {"DiamondShipRequest", "08 01 18 00 20 00"},
      {"PawnShopRequest", "08 00 10 01"},
      {"PawnShopItem", "08 00 10 01 18 00 20 00 28 00 32 00 38 00"},
      {"PawnShopInventoryItem", "08 00 10 01 18 00 20 00 28 00 30 00 38 00 42 00 48 00"},
      {"PawnShopMerchantInteraction", "08 00 10 00 18 00 20 01 28 00 30 00 38 00 40 00"},
      {"PawnShopMerchant", ""},
      {"SaveAQiuSwitchInfo", "08 01 10 00"},
      {"ActivitySaveAQiuNodeRequest", "08 00 10 00 18 00 20 00"},
      {"ActivityAQiuEliteMonsterRequest", "08 01 10 00"},
      {"ActivityGoldenCarrotRequest", "08 00 18 00"},
      {"ActivitySpringPainterDrawRequest", "08 01 10 00 18 00"},
      {"TeamAdvEventNotify", "08 00"},
      {"TeamAdvTeamApplyHandleRequest", "08 00 10 01"},
      {"TotemRequest", "08 01 10 00 18 00"},
      {"TurntableRequest", "08 01 10 00 18 00"},
      {"ActivityDayAwardRequest", "08 01 10 00 18 00"},
      {"ActivityTreasurePotRequest", "08 00 18 00"},
      {"ActivityTreasurePotEndNotify", ""},
      {"WealthRequest", "08 01 10 00 18 00"},
      // Required embedded messages start absent and are not written.
      {"Game2048Notify", "10 00"},
      {"DiamondShipNotify", "10 00"},
      {"PawnShopMainNotify", "20 00"},
      {"ActivityBossNotify", "08 00 10 00 20 00 28 00 30 00"},
      {"TeamAdvTeamListShowInfo", "08 00 12 00 20 00 28 00 30 00"},
      // The painter board's required fields, the last at tag 11.
      {"ActivitySpringPainterInfoNotify", "08 00 10 00 58 00"},
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  for (const ActivityHexCase& c : cases) {
    const auto msg = schema.Create(c.name);
    // ASSERT, not EXPECT: a name the registry does not know gives null, and the next line would
    // dereference it.
    ASSERT_NE(msg, nullptr) << c.name;
    const auto bytes = pbproto::Encode(*msg);
    // The check that catches a wrong or missing start value. Equals below could not: a selector
    // left off the wire would be read back into a new message that starts with the same value, and
    // the two would still be equal.
    EXPECT_EQ(ToHex(bytes), c.hex) << c.name;
    const auto read = schema.Create(c.name);
    ASSERT_TRUE(pbproto::Decode(bytes, *read)) << c.name;
    EXPECT_TRUE(pbproto::Equals(*msg, *read)) << c.name;
  }
}

// Decodes a body and encodes it again. A codec that treated 0 as absent would drop those fields,
// and the second text would be shorter than the first.
TEST(ActivityProtoTest, OptionalFieldsHoldingZeroStayPresent) {
  // Each body carries optional fields written as 0 (or false, or empty); read
  // and written again, they are still there.
  const ActivityHexCase cases[] = {
      {"ActivityInfo", "08 00 10 00 18 00 20 00 28 00 30 00 38 00"},
      {"ActivityLoopInfo", "08 00 10 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00 60 00"},
      {"SevenDayRequest", "08 01 10 00"},
      {"ActivityRandomShopRequest", "08 02 10 05 18 01 20 00 28 00"},
      {"ChickenRequest", "08 01 10 01 18 00 20 00"},
      {"ActivityExchangeCharRequest", "08 01 10 01 18 02 20 00"},
      {"CookPlayerInfo", "0A 00 12 00 1A 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 5A 00 60 00 68 00"},
      {"DiamondShipRequest", "08 03 10 00 18 05 20 01"},
      {"PawnShopRequest", "08 07 10 02 18 00 22 00"},
      {"PawnShopMerchant", "08 00 10 00 18 00 20 00"},
      {"ActivitySaveAQiuNodeRequest", "08 03 10 01 18 02 20 01 28 00"},
      {"ActivityAQiuShopBuyRequest", "08 03 10 00 18 00"},
      {"ActivitySaveAQiuNotify", "08 00 10 00 18 00 20 00 28 00 30 00 40 00"},
      {"ActivityBossNotify", "08 00 10 00 20 00 28 00 30 00 38 00"},
      {"ActivityGoldenCarrotRequest", "08 00 10 00 18 01"},
      {"ActivitySpringPainterInfoNotify", "08 00 10 00 20 00 28 00 30 00 50 00 58 00"},
      {"TeamAdvAttackRequest", "08 05 12 00"},
      {"TeamAdvEventResultNotify", "08 00 12 00 18 00 20 00 28 00 30 00 40 00 48 00"},
      {"TeamAdvPlayerFightInfoNotify", "08 00 10 00 20 00"},
      {"TeamAdvTeamApplyHandleRequest", "08 05 10 03 1A 00"},
      {"TotemRequest", "08 02 10 05 18 01 20 00 28 00"},
      {"ActivityTreasurePotRequest", "08 04 10 00 18 02"},
      {"TurntableNotify", "08 00 10 00 28 00 30 00 38 00 40 00"},
      {"TurntablePayNotify", "08 00 10 00 18 00 20 00 28 00 30 00 38 00 40 00"},
      {"WealthRequest", "08 04 10 05 18 01 20 00 28 00 30 00"},
      {"WealthNotify", "08 00 10 00 18 00 20 00 30 00 38 00 40 00"},
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  for (const ActivityHexCase& c : cases) {
    const auto msg = schema.Create(c.name);
    ASSERT_NE(msg, nullptr) << c.name;
    ASSERT_TRUE(pbproto::Decode(FromHex(c.hex), *msg)) << c.name;
    // Needed for the next check to mean anything. Unknown fields are kept and written back, so a
    // tag the class does not declare would also survive the round trip and look like a present
    // field.
    EXPECT_TRUE(msg->UnknownFields().empty()) << c.name;
    EXPECT_EQ(ToHex(pbproto::Encode(*msg)), c.hex) << c.name;
  }

  // The same through the accessors: present, and 0.
  pbproto::ActivityInfo info;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 00 10 00 18 00 20 00 28 00 30 00 38 00"), info));
  // Value() returns 0 for an absent field as well, so only ShouldSerializeValue tells the two
  // apart. The closing 38 00 is what makes it present; the season test below reads a body without
  // it.
  EXPECT_TRUE(info.ShouldSerializeValue());
  EXPECT_EQ(info.Value(), 0);
}

// Each entry is a field whose tag the class does not use, such as 10 07, which is tag 2 holding
// the number 7. Such a field must be kept as unknown and sent back unchanged.
TEST(ActivityProtoTest, TagGapsStayUnknownAndTravelBack) {
  const ActivityHexCase cases[] = {
      {"AQiuBuffSelectInfo", "10 07"},
      {"ActivitySpringPainterDrawRequest", "20 07"},
      {"ActivityTreasurePotEndNotify", "08 07"},
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  for (const ActivityHexCase& c : cases) {
    const auto fresh = schema.Create(c.name);
    ASSERT_NE(fresh, nullptr) << c.name;
    // The required fields come first and the unknown field is appended, because the encoder puts
    // unknown fields after the known ones. Placed in front, the text would not compare equal after
    // the round trip.
    std::string hex = ToHex(pbproto::Encode(*fresh));
    // A message without required fields encodes to nothing, as ActivityTreasurePotEndNotify does,
    // and then no separating space may be added.
    hex += (hex.empty() ? "" : " ") + std::string(c.hex);
    const auto read = schema.Create(c.name);
    ASSERT_TRUE(pbproto::Decode(FromHex(hex), *read)) << c.name;
    EXPECT_FALSE(read->UnknownFields().empty()) << c.name;
    EXPECT_EQ(ToHex(pbproto::Encode(*read)), hex) << c.name;
  }
}

// The change-marked records of these protocol files: the mark is a plain stored
// value that OnUpdate and ClearDirty leave alone, and the record stays as it was.
TEST(ActivityProtoTest, ChangeMarksOfActivityRecordsDoNothingElse) {
  // Each class named here must derive from IDirtyInfo. The reference casts below throw
  // std::bad_cast for one that does not, which fails the test.
  const char* const names[] = {
      "AccessoryInfo",
      "SaveAQiuBuffInfo",
      "SaveAQiuHeroInfo",
      "AQiuChestSlotInfo",
      "AQiuBuffSelectInfo",
      "TeamAdvBox",
      "TeamAdvMarkInfo",
      "TeamAdvHistory",
      "TeamAdvApplyInfo",
      "TeamAdvTeamListShowInfo",
      "TeamAdvTeamListMemberInfo",
      "TreasurePotInfo",
      "TreasurePotHistoryInfo",
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  // A fixed seed gives the same sequence of random numbers in each run, so a failure can be
  // repeated. Adding or moving a name changes the bodies drawn for the names after it.
  std::mt19937_64 rng(15);
  for (const char* name : names) {
    const auto held = schema.Create(name);
    const auto received = schema.Create(name);
    ASSERT_NE(received, nullptr) << name;
    // Random fields, so that "unchanged" means something.
    ASSERT_TRUE(pbproto::Decode(pbproto::testing::RandomEncoding(received->GetDescriptor(), rng), *received)) << name;
    const auto before = pbproto::Encode(*received);
    auto& mark = dynamic_cast<pbproto::IDirtyInfo&>(*received);
    // `held` is still fresh while `received` has random fields, so an OnUpdate that merged
    // anything from it would be likely to show in the encoding compared below. The null call after
    // it must be accepted too.
    mark.OnUpdate(&dynamic_cast<pbproto::IDirtyInfo&>(*held));
    mark.OnUpdate(nullptr);
    mark.SetIsDirty(true);
    mark.ClearDirty();
    EXPECT_TRUE(mark.IsDirty()) << name;  // ClearDirty leaves the mark as it is
    // The mark was set to true in between, so equal bytes also show that it is not written to the
    // wire.
    EXPECT_EQ(pbproto::Encode(*received), before) << name;
  }
}

TEST(ActivityProtoTest, SeasonsKeepTheirTagOrderAndReadAbsentFieldsAsEmpty) {
  // ClosedTime (tag 4) goes before EndTime (tag 5).
  pbproto::ActivityLoopInfo season;
  // The values differ from one another, so two exchanged fields would show in the bytes.
  // ClosedTime holds 5 and appears as 20 05 ahead of EndTime's 28 04, although it is assigned
  // after it. The fields written as 0 are required ones left unset.
  season.ActivityID = 1;
  season.Turn = 2;
  season.StartTime = 3;
  season.EndTime = 4;
  season.ClosedTime = 5;
  season.ID = 7;
  EXPECT_EQ(ToHex(pbproto::Encode(season)), "08 01 10 02 18 03 20 05 28 04 30 00 38 07 40 00 48 00");

  pbproto::ActivityLoopInfo read;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 01 10 02 18 03 20 05 28 04 30 00 38 07 40 00 48 00"), read));
  EXPECT_EQ(read.ClosedTime, 5u);
  EXPECT_EQ(read.EndTime, 4u);
  // An absent optional field reads as its default, and the accessor pair is needed to see that it
  // was absent.
  EXPECT_FALSE(read.IsClanPay());
  EXPECT_FALSE(read.ShouldSerializeIsClanPay());
  EXPECT_TRUE(read.DrawList.empty());  // no rank award claimed

  pbproto::ActivityInfo event;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 04 10 00 18 00 20 00 28 01 30 00"), event));
  EXPECT_EQ(event.Value(), 0);
  EXPECT_FALSE(event.ShouldSerializeValue());
  EXPECT_TRUE(event.IsJoin);

  pbproto::LinkGiftInfo chain;
  ASSERT_TRUE(pbproto::Decode(FromHex("10 09 18 01"), chain));
  EXPECT_TRUE(chain.ID.empty());  // no step claimed
  // A list has no presence flag: no entry on the wire is an empty vector, and each repeat of the
  // tag adds one element, so 08 01 08 02 gives 1 and 2.
  ASSERT_TRUE(pbproto::Decode(FromHex("08 01 08 02 10 09 18 01"), chain));
  EXPECT_EQ(chain.ID, (std::vector<std::int32_t>{1, 2}));

  // The servers of a season with their merge groups.
  pbproto::ActivityLoopServerListNotify servers;
  // Nested messages carry their length: 12 06 opens a group of six bytes, in which 08 01 is the
  // merge id and 12 02 opens a range of two bytes, 08 03, the start region.
  ASSERT_TRUE(pbproto::Decode(FromHex("08 03 08 04 12 06 08 01 12 02 08 03"), servers));
  EXPECT_EQ(servers.ServerList, (std::vector<std::int32_t>{3, 4}));
  // ASSERT guards the indexing that follows; with an empty list it would read past the end.
  ASSERT_EQ(servers.infoList.size(), 1u);
  EXPECT_EQ(servers.infoList[0].mergeID, 1);
  ASSERT_EQ(servers.infoList[0].range.size(), 1u);
  EXPECT_EQ(servers.infoList[0].range[0].startRegionId, 3);
}

TEST(ActivityProtoTest, ActivityRequestsCarryWhatTheirOperationNames) {
  // Point awards: prama1 written as 0, the award ids one entry each.
  pbproto::SevenDayRequest award;
  award.reqType = pbproto::SevenDayType::SevenDayAward;
  // Optional fields are set through a Set function, which also marks them present, so 0 is written
  // as 10 00. Required fields and lists are plain members.
  award.Setprama1(0);
  award.pramaList = {3, 5};
  EXPECT_EQ(ToHex(pbproto::Encode(award)), "08 01 10 00 18 03 18 05");

  // A refresh sends the required ID as 0 and IsFree; a purchase no IsFree.
  pbproto::ActivityRandomShopRequest refresh;
  refresh.reqType = pbproto::AcRandomShopReqType::AcRandomShopReqRefresh;
  refresh.ActivityID = 5;
  refresh.Turn = 1;
  refresh.SetIsFree(true);
  EXPECT_EQ(ToHex(pbproto::Encode(refresh)), "08 02 10 05 18 01 20 00 28 01");
  // reqType is left alone on purpose of the case: it starts at 1, which gives the leading 08 01.
  // IsFree was not set, so no tag 5 follows the ID.
  pbproto::ActivityRandomShopRequest buy;
  buy.ActivityID = 5;
  buy.Turn = 1;
  buy.ID = 3;
  EXPECT_EQ(ToHex(pbproto::Encode(buy)), "08 01 10 05 18 01 20 03");

  // A server list asks with the activity alone.
  pbproto::ActivityLoopRequest list;
  list.reqType = pbproto::ActivityLoopRequestType::ActivityLoopRequestServerList;
  list.ActivityID = 300;
  // 300 needs two varint bytes, low seven bits first: AC is 44 with the continuation bit set, 02
  // adds 2 * 128, and 44 + 256 is 300.
  EXPECT_EQ(ToHex(pbproto::Encode(list)), "08 04 10 AC 02");
}

struct AccessoryRowCase {
  std::int32_t accessoryId;
  bool found;
};

// Rows of the stand-in table, compared by address only.
const char accessoryRowTwelve = 0;
// Stands in for the table layer. config::Accessory is only declared in the accessory header, so
// the address of a char serves as the row; it may be compared with null but must not be
// dereferenced as a row.
const config::Accessory* AccessoryTestLookup(std::int32_t id) {
  return id == 12 ? reinterpret_cast<const config::Accessory*>(&accessoryRowTwelve) : nullptr;
}

TEST(ActivityProtoTest, AccessoryRowsCompoundsAndChangeMark) {
  pbproto::AccessoryInfo part;
  part.AccessoryUid = "a1";
  part.AccessoryID = 12;
  // Holds only while nothing earlier in the same process has installed a lookup, since the pointer
  // is shared by all parts.
  EXPECT_EQ(part.GetAccessoryCfg(), nullptr);  // no table installed yet
  pbproto::SetAccessoryLookup(&AccessoryTestLookup);
  // Besides the known id, the cases take its neighbour, 0 and the negated id, so a lookup that
  // lost the sign would be noticed.
  const AccessoryRowCase cases[] = {{12, true}, {13, false}, {0, false}, {-12, false}};
  for (const AccessoryRowCase& c : cases) {
    part.AccessoryID = c.accessoryId;
    // EXPECT lets the loop go on after a failure. An ASSERT here would leave the function before
    // the default lookup is put back, and later tests would see this one.
    EXPECT_EQ(part.GetAccessoryCfg() != nullptr, c.found) << c.accessoryId;
  }
  // Null restores the default instead of being stored, so the call through the pointer below still
  // works and finds no row.
  pbproto::SetAccessoryLookup(nullptr);
  part.AccessoryID = 12;
  EXPECT_EQ(part.GetAccessoryCfg(), nullptr);

  // ClearDirty leaves a dirty part dirty.
  part.SetIsDirty(true);
  part.ClearDirty();
  EXPECT_TRUE(part.IsDirty());

  // A compound names no unit.
  pbproto::AccessoryRequest compound;
  compound.reqType = pbproto::AccessoryRequestType::AccessoryReqCompound;
  pbproto::AccessoryCompoundParam& feed = compound.compoundParams.emplace_back();
  feed.targetUid = "a";
  feed.uidList = {"b", "c"};
  // 1A 09 opens one compound of nine bytes: the target "a" takes three, and "b" and "c" take three
  // each under a repeated tag. The unset camp id leaves no bytes.
  EXPECT_EQ(ToHex(pbproto::Encode(compound)), "08 03 1A 09 0A 01 61 12 01 62 12 01 63");
  // Keeps the starting reqType of 1. The camp id is optional and appears only because it is set
  // here.
  pbproto::AccessoryRequest wear;
  wear.SettargetCampId(4);
  wear.uidList = {"b"};
  EXPECT_EQ(ToHex(pbproto::Encode(wear)), "08 01 10 04 22 01 62");
}

TEST(ActivityProtoTest, BoardFarmAndCookingMessages) {
  // A removed tile at row 2, column 3 of stake 4: one entry per number.
  pbproto::Game2048OperationRequest remove;
  remove.Operation = pbproto::Game2048Operation::Game2048OperationRemoveTile;
  remove.TplId = 9;
  remove.Int32List = {4, 2, 3, 7};
  // The list is written unpacked, with tag 18 before each number. A packed list would have one tag
  // and a length, which is a different body.
  EXPECT_EQ(ToHex(pbproto::Encode(remove)), "08 03 10 09 18 04 18 02 18 03 18 07");

  // Both chicken parameters travel, prama2 as 0.
  pbproto::ChickenRequest breed;
  breed.reqType = pbproto::ChickenReqType::ChickenReqBreed;
  breed.activityID = 8;
  breed.Setprama1(3);
  // Without this call the trailing 20 00 would be missing, although prama2() would read the same.
  breed.Setprama2(0);
  EXPECT_EQ(ToHex(pbproto::Encode(breed)), "08 02 10 08 18 03 20 00");

  // A finished cut without a dish still carries the power and the score.
  pbproto::DishFinishNotify finish;
  ASSERT_TRUE(pbproto::Decode(FromHex("20 05 28 00 30 02"), finish));
  // An embedded message that did not arrive tests as false. It has to be checked before use, since
  // the numbers beside it can be present without it.
  EXPECT_FALSE(finish.Dish);
  EXPECT_EQ(finish.Cost, 5);
  EXPECT_EQ(finish.AddScore, 2);
  EXPECT_TRUE(finish.SideDishList.empty());

  // An entrant without its optional values reads them as 0.
  pbproto::CookPlayerInfo cook;
  // The strings are length-prefixed: 0A 01 70 is the one byte "p" and 12 00 is an empty string
  // that is present. 60 0A gives the score of 10.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 01 70 12 00 1A 00 20 03 5A 01 75 60 0A 68 00"), cook));
  EXPECT_EQ(cook.Pid, "p");
  EXPECT_EQ(cook.Uid, "u");
  EXPECT_EQ(cook.Score, 10);
  // Reading an absent value is allowed and gives 0; the two checks after the loop show that the
  // message still knows the fields were not sent.
  for (const std::int32_t absent : {cook.Quality(), cook.InitHp(), cook.CurHp(), cook.Pos(), cook.Rank(), cook.RegionID()}) {
    EXPECT_EQ(absent, 0);
  }
  EXPECT_FALSE(cook.ShouldSerializeInitHp());
  EXPECT_FALSE(cook.ShouldSerializeRegionID());

  // An empty kitchen board is an empty list.
  pbproto::SideDishNotify board;
  ASSERT_TRUE(pbproto::Decode(FromHex("10 03 18 00"), board));
  EXPECT_TRUE(board.InfoList.empty());
}

// withValue says whether the test sets Value before encoding, and hex is the body expected for
// that choice.
struct DiamondShipCase {
  pbproto::DiamondShipReqType reqType;
  bool withValue;
  const char* hex;
};

TEST(ActivityProtoTest, DiamondShipSendsValueOnlyToStartAndSell) {
  const DiamondShipCase cases[] = {
      {pbproto::DiamondShipReqType::DiamondShipReqInit, true, "08 01 10 1E 18 05 20 01"},
      {pbproto::DiamondShipReqType::DiamondShipReqMove, false, "08 02 18 05 20 01"},
      {pbproto::DiamondShipReqType::DiamondShipReqReceive, true, "08 03 10 1E 18 05 20 01"},
      {pbproto::DiamondShipReqType::DiamondShipReqCheckView, false, "08 04 18 05 20 01"},
      {pbproto::DiamondShipReqType::DiamondShipReqReceivePayAward, false, "08 05 18 05 20 01"},
  };
  for (const DiamondShipCase& c : cases) {
    pbproto::DiamondShipRequest request;
    request.ReqType = c.reqType;
    request.ActivityId = 5;
    request.Turn = 1;
    // The choice is made by the caller. This shows that an unset Value leaves no bytes and that 30
    // is written as 10 1E between ReqType and ActivityId; it does not show the request dropping a
    // Value set for another operation.
    if (c.withValue) request.SetValue(30);
    EXPECT_EQ(ToHex(pbproto::Encode(request)), c.hex);
  }

  // A draw's rate travels as a 32-bit float.
  pbproto::ActivityDiamondDoublingHistoryItem item;
  item.Timestamp = 1;
  item.ID = 2;
  // 1.5 has an exact binary form, so the bytes are fixed: 3FC00000 is sent low byte first as 00 00
  // C0 3F, after 1D for tag 3 with a four-byte value.
  item.Rate = 1.5f;
  item.Num = 3;
  EXPECT_EQ(ToHex(pbproto::Encode(item)), "08 01 10 02 1D 00 00 C0 3F 20 03");
}

TEST(ActivityProtoTest, PawnShopDefaultsAndTradeRequests) {
  pbproto::PawnShopMerchant merchant;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 04 18 09"), merchant));
  // An absent enum reads as its declared default, here None, and is reported as not present.
  EXPECT_EQ(merchant.Type(), pbproto::PawnShopMerchantType::PawnShopMerchant_None);
  EXPECT_FALSE(merchant.ShouldSerializeType());
  EXPECT_EQ(merchant.CurrentPatience(), 9);

  // Without OriginItemType a deal reads as trinkets, never a blind box.
  pbproto::PawnShopItemNotify deal;
  ASSERT_TRUE(pbproto::Decode(FromHex("10 05 20 64"), deal));
  // Code that reads the origin must cope with this default: a deal that names no origin looks like
  // trinkets, and only ShouldSerializeOriginItemType tells it from one that does.
  EXPECT_EQ(deal.OriginItemType(), pbproto::PawnShopItemType::PawnShopItemType_Trinkets);
  EXPECT_FALSE(deal.ShouldSerializeOriginItemType());
  EXPECT_FALSE(deal.Item);
  EXPECT_FALSE(deal.Merchant);
  EXPECT_EQ(deal.Price(), 100);
  // Resetting a field that was not set must leave the same default in place.
  deal.ResetOriginItemType();
  EXPECT_EQ(deal.OriginItemType(), pbproto::PawnShopItemType::PawnShopItemType_Trinkets);

  // A haggle without goods writes UID empty; a box without a uid writes none.
  pbproto::PawnShopRequest haggle;
  haggle.TplId = 7;
  haggle.ReqType = pbproto::PawnShopRequestType::PawnShopTradeOptionType_TradeOption;
  haggle.SetReqID(3);
  // Setting an empty string still marks the field present and writes 22 00.
  haggle.SetUID("");
  EXPECT_EQ(ToHex(pbproto::Encode(haggle)), "08 07 10 02 18 03 22 00");
  pbproto::PawnShopRequest box;
  box.TplId = 7;
  box.ReqType = pbproto::PawnShopRequestType::PawnShopTradeOptionType_TradeOption;
  box.SetReqID(0);
  EXPECT_EQ(ToHex(pbproto::Encode(box)), "08 07 10 02 18 00");
  // Reads the same as the haggle's UID, which was set to empty; the difference between the two
  // requests is visible only in the bytes or through the presence check.
  EXPECT_EQ(box.UID(), "");

  // Goods and inventory pieces share tags 1 to 5 only.
  pbproto::PawnShopInventoryItem piece;
  // From tag 6 on the layouts part: an inventory piece has a number there (30 2A, weight 42),
  // while PawnShopItem has a length-prefixed field (32 00 in the first table). A body must
  // therefore be decoded as the class it was written from.
  ASSERT_TRUE(pbproto::Decode(FromHex("08 01 10 03 18 00 20 00 28 0A 30 2A 38 05 42 01 78 48 02"), piece));
  EXPECT_EQ(piece.Type, pbproto::PawnShopItemType::PawnShopItemType_BlindBoxes);
  EXPECT_EQ(piece.Weight, 42);
  EXPECT_EQ(piece.UID, "x");
  EXPECT_EQ(piece.CreateTime, 2);
}

}  // namespace
