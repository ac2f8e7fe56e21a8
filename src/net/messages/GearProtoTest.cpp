// Additions, the altar, the arena, artifacts, equipment and gems on the wire:
// the start values of new requests and records, and how pushes read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/addition.pb.h"
#include "net/messages/altar.pb.h"
#include "net/messages/arena.pb.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

// The encoder is stored as a function, so messages of unrelated types can share one table. The hex
// is compared as text, so an expected value has to follow ToHex's form: upper-case byte pairs with
// one space between them.
struct GearEncodeCase {
  const char* what;
  std::function<std::vector<std::uint8_t>()> encode;
  const char* hex;
};

// T can't be deduced from an empty argument list, so each row names its message type. Nothing is
// set before encoding, so the bytes show the start values alone.
template <class T>
std::function<std::vector<std::uint8_t>()> GearNew() {
  return [] { return pbproto::Encode(T()); };
}

// Naming T explicitly is what lets a row pass a generic lambda: it is converted to
// std::function<void(T&)>, and its auto& becomes T&. The returned closure holds its own copy of
// fill, because the parameter is gone by the time the table is run.
template <class T>
std::function<std::vector<std::uint8_t>()> GearBuild(std::function<void(T&)> fill) {
  return [fill] {
    T msg;
    fill(msg);
    return pbproto::Encode(msg);
  };
}

TEST(GearProtoTest, NewMessagesStartAtTheirFirstValues) {
  // Each field opens with a tag, its number times 8 plus its wire type: 08 is field 1 as a varint,
  // 12 is field 2 with a length. Plain fields are written even at zero or empty (10 00, 12 00),
  // while unset optionals, absent sub-messages and empty lists leave no bytes. That is why the
  // altar starts at 10: its Heroes list is field 1 and empty.
  const GearEncodeCase cases[] = {
      {"addition source query", GearNew<pbproto::AdditionFromRequest>(), "08 01 10 00 18 00"},
      {"addition source (its addition absent)", GearNew<pbproto::AdditionFromInfo>(), "10 01"},
      {"altar cell", GearNew<pbproto::AltarCellInfo>(), "08 00 10 01 18 00"},
      {"altar cell request", GearNew<pbproto::AltarCellRequest>(), "08 01 10 00"},
      {"artifact request", GearNew<pbproto::ArtifactRequest>(), "08 01 12 00"},
      {"artifact contract request", GearNew<pbproto::ArtifactContractRequest>(), "08 01 10 00"},
      {"equipment awakening", GearNew<pbproto::EquipAwakeRequest>(), "0A 00 10 00 18 01"},
      {"arena push without its state", GearNew<pbproto::ArenaInfoNotify>(), ""},
      {"altar", GearNew<pbproto::AltarNotify>(), "10 00 1A 00 22 00 2A 00 32 00 38 00"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's text
  // tells which one failed.
  for (const GearEncodeCase& c : cases) EXPECT_EQ(ToHex(c.encode()), c.hex) << c.what;
}

TEST(GearProtoTest, RequestsWriteWhatTheScreensSet) {
  const GearEncodeCase cases[] = {
      // No material gems: both lists empty, nothing but the gem on the wire.
      {"a gem forge without materials", GearBuild<pbproto::GemstoneForgeRequest>([](auto& m) { m.GemstoneUid = "g"; }),
       "0A 01 67"},
      {"a gem forge with both lists", GearBuild<pbproto::GemstoneForgeRequest>([](auto& m) {
         m.GemstoneUid = "g";
         m.ToEatGemstoneList = {"a"};
         // The second line goes back to the same element through back(); another emplace_back
         // would make a second item. The item is framed as 1A 04, four bytes holding ItemID 5 and
         // Num 2.
         m.ToEatItemList.emplace_back().ItemID = 5;
         m.ToEatItemList.back().Num = 2;
       }),
       "0A 01 67 12 01 61 1A 04 08 05 10 02"},
      {"a gem taken out of slot 2", GearBuild<pbproto::GemstoneTakeOffRequest>([](auto& m) {
         m.HeroUid = "h";
         // Slot takes two bytes (08 02) and the uid three (12 01 67), which gives the nested
         // length of 05.
         m.GemstoneUidList.emplace_back().Slot = 2;
         m.GemstoneUidList.back().GemstoneUid = "g";
       }),
       "0A 01 68 12 05 08 02 12 01 67"},
      {"an artifact level-up by 5", GearBuild<pbproto::ArtifactRequest>([](auto& m) {
         m.heroUid = "h";
         // The setter marks the optional as present. reqType keeps its start value 1, and the
         // second parameter is never set, so no tag 20 follows.
         m.Setparam1(5);
       }),
       "08 01 12 01 68 18 05"},
      {"a skill chosen for slot 2", GearBuild<pbproto::ArtifactRequest>([](auto& m) {
         m.reqType = pbproto::ArtifactRequestType::ArtifactReqSelectSkill;
         m.heroUid = "h";
         m.Setparam1(2);
         // 901 needs two varint bytes, low seven bits first: 901 = 7 × 128 + 5, so 5 with the
         // continuation bit is 85, then 07.
         m.Setparam2(901);
       }),
       "08 06 12 01 68 18 02 20 85 07"},
      {"a contract multi-set", GearBuild<pbproto::ArtifactContractRequest>([](auto& m) {
         m.reqType = pbproto::ArtifactContractRequestType::ArtifactContractReqMultiSetInfo;
         // The reference points into the vector and would dangle if another element were added
         // while it is in use. The entry's length of 08 is 2 + 3 + 3 bytes, and the request's
         // untouched field 2 still goes out as 10 00.
         pbproto::ArtifactContractInfo& c = m.multiSetParams.emplace_back();
         c.No = 1;
         c.CaptainHeroUid = "a";
         c.FollowerHeroUid = "b";
       }),
       "08 02 10 00 2A 08 08 01 12 01 61 1A 01 62"},
      {"an opponent list after the first", GearBuild<pbproto::ArenaUpdateCombatPlayerListRequest>([](auto& m) {
         // Strings in a list are not packed: each one repeats the tag 0A with its own length, in
         // list order.
         m.PlayerUidList = {"me", "o1"};
       }),
       "0A 02 6D 65 0A 02 6F 31"},
      {"the daily rewards at once", GearBuild<pbproto::ArenaDailyRewardOneKeyRequest>([](auto& m) { m.tempId = 1; }), "08 01"},
      {"an awakening refinement", GearBuild<pbproto::EquipAwakeRequest>([](auto& m) {
         m.EquipUid = "e";
         m.Step = 2;
         m.Type = pbproto::EquipAwakeType::EquipAwakeRefine;
       }),
       "0A 01 65 10 02 18 02"},
      {"a lock of two pieces", GearBuild<pbproto::EquipSetLockRequest>([](auto& m) {
         m.EquipUidList = {"a", "b"};
         m.Lock = true;
       }),
       "0A 01 61 0A 01 62 10 01"},
      {"an altar cell unlock at once", GearBuild<pbproto::AltarCellRequest>([](auto& m) {
         m.reqType = pbproto::AltarCellRequestType::AltarCellRequestImmediateUnlock;
         m.cellID = 4;
       }),
       "08 03 10 04"},
  };
  for (const GearEncodeCase& c : cases) EXPECT_EQ(ToHex(c.encode()), c.hex) << c.what;
}

TEST(GearProtoTest, PushesReadAbsentFieldsAsNone) {
  // The altar without gem slots: none in any.
  pbproto::AltarNotify altar;
  // Tag 4A is field 9 and fills the second gem slot; nothing is sent for the first. Its getter
  // then gives an empty string, and ShouldSerializeGemstoneSlot1 is what tells absent from sent
  // empty.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 02 68 31 10 05 1A 01 77 38 02 4A 01 67"), altar));
  EXPECT_EQ(altar.Level, 5);
  EXPECT_EQ(altar.Weapon, "w");
  EXPECT_EQ(altar.Clothes, "");
  EXPECT_EQ(altar.GemstoneSlot1(), "");
  EXPECT_FALSE(altar.ShouldSerializeGemstoneSlot1());
  EXPECT_EQ(altar.GemstoneSlot2(), "g");
  EXPECT_EQ(altar.Heroes, std::vector<std::string>{"h1"});

  // Cells with removals; a state this client does not know stays as sent.
  pbproto::AltarCellNotify cells;
  // The first 18 lies inside the six-byte cell and belongs to it; the last two are outside and are
  // the Del entries 1 and 2, each with its own tag.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 06 08 01 10 09 18 00 10 00 18 01 18 02"), cells));
  // ASSERT stops the test here, so the indexing below can't run on an empty list.
  ASSERT_EQ(cells.infoList.size(), 1u);
  EXPECT_EQ(static_cast<int>(cells.infoList[0].State), 9);
  EXPECT_EQ(cells.Del, (std::vector<std::int32_t>{1, 2}));

  // The arena has no tag 3: a value there is kept and written back after the known fields.
  pbproto::ArenaInfo arena;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 02 10 00 18 07 20 03 28 00 30 00 38 00 40 00 50 04"), arena));
  EXPECT_EQ(arena.TodayChallengeNum, 2);
  EXPECT_EQ(arena.Turn, 4);
  EXPECT_TRUE(arena.RegionList.empty());
  // The unknown pair 18 07 moves from the middle to the end, so re-encoding keeps the content but
  // not the byte order.
  EXPECT_EQ(ToHex(pbproto::Encode(arena)), "08 02 10 00 20 03 28 00 30 00 38 00 40 00 50 04 18 07");

  // An artifact skill choice without a list: nothing to choose.
  pbproto::ArtifactToSelectSkillNotify choice;
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 01 68 10 02"), choice));
  EXPECT_TRUE(choice.skillIDList.empty());

  // An artifact not yet unlocked, without its reset values and awakening step.
  pbproto::ArtifactNotify artifacts;
  // A negative int32 is sign-extended to 64 bits, so -1 takes ten varint bytes, nine FF and 01.
  // With its tag and the five bytes before it, that makes the record's length of 10 hex, 16 bytes.
  // The closing 18 01 is outside the record and sets isInit.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 10 0A 01 68 10 00 18 FF FF FF FF FF FF FF FF FF 01 18 01"), artifacts));
  ASSERT_EQ(artifacts.infoList.size(), 1u);
  EXPECT_LT(artifacts.infoList[0].Star, 0);
  EXPECT_EQ(artifacts.infoList[0].OriginalLevel(), 0);
  EXPECT_EQ(artifacts.infoList[0].AwakeStep(), 0);
  EXPECT_TRUE(artifacts.isInit);

  // An addition of a kind without sub-id.
  pbproto::AdditionNotify additions;
  pbproto::AdditionInfo& a = additions.infoList.emplace_back();
  a.additionType = pbproto::AdditionType::AdditionBattleSpeed3;
  a.value = 1;
  additions.isInit = true;
  pbproto::AdditionNotify readAdditions;
  // Decoding into a separate message makes sure the comparison sees only what went over the wire.
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(additions), readAdditions));
  EXPECT_TRUE(pbproto::Equals(additions, readAdditions));
}

TEST(GearProtoTest, EquipmentAndGemRecordsRoundTrip) {
  pbproto::EquipNotify equips;
  // This reference and the one to the awakening step stay valid because neither list grows after
  // they are taken.
  pbproto::EquipInfo& e = equips.infoList.emplace_back();
  e.EquipUid = "e1";
  e.Owner = "";  // worn by nobody
  e.SetLevel(3);
  e.SetLock(false);  // set to false is still on the wire
  e.WordList.push_back({});
  e.WordList.back().Word = 0;  // an empty place
  e.WordList.back().Index = 1;
  pbproto::EquipAwakeAttr& step = e.AwakeAttrList.emplace_back();
  step.Step = 1;
  // 0.125 is a power of two and exact in binary, so the check after the round trip can use plain
  // equality.
  step.Attributes.emplace_back().Value = 0.125;
  // The same uid stands in both lists; the codec carries each as given and doesn't reconcile them.
  equips.delList = {"e1"};

  pbproto::EquipNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(equips), read));
  EXPECT_TRUE(pbproto::Equals(equips, read));
  EXPECT_TRUE(read.infoList[0].ShouldSerializeLock());
  // Step was never set on the piece itself, so it stays absent, unlike Lock, which was set to
  // false. The Step of the awakening entry is a different field.
  EXPECT_FALSE(read.infoList[0].ShouldSerializeStep());
  EXPECT_EQ(read.infoList[0].WordList[0].Word, 0);
  EXPECT_EQ(read.infoList[0].AwakeAttrList[0].Attributes[0].Value, 0.125);

  pbproto::GemstoneNotify gems;
  pbproto::GemstoneInfo& g = gems.infoList.emplace_back();
  g.StoneUid = "g1";
  g.Owner = "h1";
  g.Slot = 4;
  g.GradeQuality = 1;
  g.InitAttrIndex = 2;
  // The record is encoded by itself, without the list's tag and length. Distinct values show which
  // field got which: 20 04 is the slot, 30 01 the grade quality, 38 02 the attribute index. The
  // untouched fields 2, 5, 8 and 9 go out as zeros.
  EXPECT_EQ(ToHex(pbproto::Encode(g)), "0A 02 67 31 10 00 1A 02 68 31 20 04 28 00 30 01 38 02 40 00 48 00");
  pbproto::GemstoneNotify gemsRead;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(gems), gemsRead));
  EXPECT_TRUE(pbproto::Equals(gems, gemsRead));

  pbproto::GemstoneGradeUpNotify up;
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 02 67 31 10 01"), up));
  EXPECT_TRUE(up.isSuccess);
}

}  // namespace
