// Replayed fights: event payloads by type with the skip rule, the fighters as
// hero views and statistics, and the fight records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/CombatEventPayload.h"
#include "net/messages/HeroRules.h"
#include "net/messages/combat.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::CombatEventPayloadStatus;
using pbproto::CombatEventType;
using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

// Wraps a payload as the sender would: its encoding becomes Data. Time keeps its start value, so a
// test that needs one sets it afterwards.
pbproto::CombatEvent CombatMakeEvent(CombatEventType type, const pbproto::Message& payload) {
  pbproto::CombatEvent event;
  event.Type = type;
  const auto bytes = pbproto::Encode(payload);
  event.SetData(std::string(bytes.begin(), bytes.end()));
  return event;
}

TEST(CombatProtoTest, EveryEventTypeNamesItsPayloadClass) {
  const std::pair<CombatEventType, const char*> types[] = {
      {CombatEventType::CombatEventCastSkill, "CombatEventCastSkillData"},
      {CombatEventType::CombatEventSkillCooldown, "CombatEventSkillCooldownData"},
      {CombatEventType::CombatEventCastSkillBegin, "CombatEventCastSkillBeginData"},
      {CombatEventType::CombatEventCastSkillFinish, "CombatEventCastSkillFinishData"},
      {CombatEventType::CombatEventCreateBullet, "CombatEventCreateBulletData"},
      {CombatEventType::CombatEventCreateSwingBullet, "CombatEventCreateSwingBulletData"},
      {CombatEventType::CombatEventCreateLinkBullet, "CombatEventCreateLinkBulletData"},
      {CombatEventType::CombatEventCreateBuff, "CombatEventCreateBuffData"},
      {CombatEventType::CombatEventCreateLinkBuff, "CombatEventCreateLinkBuffData"},
      {CombatEventType::CombatEventCreateNpc, "CombatEventCreateNpcData"},
      {CombatEventType::CombatEventMove, "CombatEventMoveData"},
      {CombatEventType::CombatEventDestroy, "CombatEventDestroyData"},
      {CombatEventType::CombatEventBulletHit, "CombatEventBulletHitData"},
      {CombatEventType::CombatEventBuffHit, "CombatEventBuffHitData"},
      {CombatEventType::CombatEventBulletFinish, "CombatEventBulletFinishData"},
      {CombatEventType::CombatEventDoAction, "CombatEventDoActionData"},
      {CombatEventType::CombatEventBuffCount, "CombatEventBuffCountData"},
      {CombatEventType::CombatEventBuffValue, "CombatEventBuffValueData"},
      {CombatEventType::CombatEventCastLongerSkill, "CombatEventCastLongerSkillData"},
      {CombatEventType::CombatEventUpdateHealth, "CombatEventUpdateHealthData"},
      {CombatEventType::CombatEventWallUpdateEnergy, "CombatEventWallUpdateEnergyData"},
      {CombatEventType::CombatEventBuffWork, "CombatEventBuffWorkData"},
  };
  // Ties this list to the enumeration: a new event type fails here until it gets a line above, and
  // the loop then demands a payload class for it.
  ASSERT_EQ(std::size(types), pbproto::GetEnumDescriptor(CombatEventType{}).valueCount);
  for (const auto& [type, name] : types) {
    const pbproto::MessageDescriptor* cls = pbproto::CombatEventPayloadClass(type);
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_STREQ(cls->name, name);
    // Each payload survives its trip through Data: a uid of 7 in field 1.
    const std::vector<std::uint8_t> body = {0x08, 0x07};
    // The same two bytes go into all 22 classes, so each must have a varint as field 1 (0x08 is 1
    // << 3 with wire type 0). The fields that the body leaves out must not make the read fail.
    const auto sent = cls->create();
    ASSERT_TRUE(pbproto::Decode(body, *sent));
    const pbproto::CombatEventPayload read = pbproto::DecodeCombatEventPayload(CombatMakeEvent(type, *sent));
    ASSERT_EQ(read.status, CombatEventPayloadStatus::kOk) << name;
    EXPECT_TRUE(pbproto::Equals(*read.payload, *sent)) << name;
  }
  // The values just outside the table's range of 1 to 22.
  EXPECT_EQ(pbproto::CombatEventPayloadClass(static_cast<CombatEventType>(0)), nullptr);
  EXPECT_EQ(pbproto::CombatEventPayloadClass(static_cast<CombatEventType>(23)), nullptr);
}

TEST(CombatProtoTest, EventsWithoutPayloadAreSkippedAndEmptyPayloadsApplied) {
  struct Case {
    const char* what;
    const char* eventHex;
    CombatEventPayloadStatus status;
  };
  // Each event is type (08), time (10) and, when present, Data (1A with a length). 0x17 is 23, one
  // past the last type, and the ten-byte varint is -1. In the cut case Data is 08 81: the event
  // itself is whole, but 81 announces another varint byte that never comes. In the wrong wire type
  // case 0A is field 1 with a length, where the move payload has a varint uid.
  const Case cases[] = {
      {"no Data", "08 0B 10 64", CombatEventPayloadStatus::kNoData},
      {"an unknown type", "08 17 10 64 1A 02 08 01", CombatEventPayloadStatus::kUnknownType},
      {"type 0", "08 00 10 64 1A 00", CombatEventPayloadStatus::kUnknownType},
      {"a negative type", "08 FF FF FF FF FF FF FF FF FF 01 10 00 1A 00", CombatEventPayloadStatus::kUnknownType},
      {"empty Data", "08 0D 10 64 1A 00", CombatEventPayloadStatus::kOk},
      {"Data cut short", "08 0B 10 64 1A 02 08 81", CombatEventPayloadStatus::kBadData},
      {"Data of a wrong wire type", "08 0B 10 64 1A 02 0A 00", CombatEventPayloadStatus::kBadData},
  };
  for (const Case& c : cases) {
    pbproto::CombatEvent event;
    ASSERT_TRUE(pbproto::Decode(FromHex(c.eventHex), event)) << c.what;
    const pbproto::CombatEventPayload p = pbproto::DecodeCombatEventPayload(event);
    EXPECT_EQ(p.status, c.status) << c.what;
    // The payload pointer and the status must agree: set for kOk, null for every other outcome.
    EXPECT_EQ(p.payload != nullptr, c.status == CombatEventPayloadStatus::kOk) << c.what;
    if (c.status == CombatEventPayloadStatus::kBadData) {
      EXPECT_FALSE(p.decode) << c.what;
    }
  }

  // Empty Data is a new payload: every field 0, the hit type a damage.
  for (CombatEventType type : {CombatEventType::CombatEventBulletHit, CombatEventType::CombatEventBuffHit}) {
    pbproto::CombatEvent event;
    event.Type = type;
    // Setting an empty string still marks Data as present; without this call the status would be
    // kNoData.
    event.SetData("");
    const pbproto::CombatEventPayload p = pbproto::DecodeCombatEventPayload(event);
    ASSERT_EQ(p.status, CombatEventPayloadStatus::kOk);
    // As compares descriptors, so for the buff hit it returns null here and the else branch runs,
    // which also checks that the wrong class is refused.
    if (const auto* hit = p.As<pbproto::CombatEventBulletHitData>()) {
      EXPECT_EQ(hit->hitType, pbproto::CombatHitType::CombatHitDamage);
      EXPECT_EQ(hit->Value, 0.0);
      EXPECT_EQ(hit->TargetUid, 0);
    } else {
      const auto* buff = p.As<pbproto::CombatEventBuffHitData>();
      ASSERT_NE(buff, nullptr);
      EXPECT_EQ(buff->hitType, pbproto::CombatHitType::CombatHitDamage);
      EXPECT_EQ(p.As<pbproto::CombatEventBulletHitData>(), nullptr);
    }
  }
}

TEST(CombatProtoTest, MovePayloadCarriesItsArrivalTime) {
  // An arrival at the event's own time: the replay jumps the entity there.
  pbproto::CombatEventMoveData move;
  move.Uid = 4;
  move.X = -1.5f;
  move.Y = 2.25f;
  move.Time = 1200;
  // The floats are four bytes, low byte first: -1.5 is BFC00000 and 2.25 is 40100000. The time is
  // a varint: B0 09 is 48 + 9 * 128 = 1200.
  EXPECT_EQ(ToHex(pbproto::Encode(move)), "08 04 15 00 00 C0 BF 1D 00 00 10 40 20 B0 09");
  pbproto::CombatEvent event = CombatMakeEvent(CombatEventType::CombatEventMove, move);
  event.Time = 1200;

  pbproto::CombatFrameInfo frame;
  frame.Events.push_back(event);
  pbproto::CombatFrameInfo read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(frame), read));
  // The move has now passed through three layers, as Data in an event in a frame, and must come
  // out with its time still equal to the event's.
  const pbproto::CombatEventPayload p = pbproto::DecodeCombatEventPayload(read.Events.at(0));
  const auto* got = p.As<pbproto::CombatEventMoveData>();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->Time, read.Events[0].Time);
  EXPECT_EQ(got->X, -1.5f);
}

TEST(CombatProtoTest, NewMessagesStartAtTheirFirstValues) {
  // Type is written as 1 and Time as 0 although nobody set them, while the absent Data leaves no
  // 1A tag.
  EXPECT_EQ(ToHex(pbproto::Encode(pbproto::CombatEvent())), "08 01 10 00");  // no Data: nothing to replay
  // Field 6 starts at 1 and field 3 goes out with length 0; the empty Events list adds no bytes.
  EXPECT_EQ(ToHex(pbproto::Encode(pbproto::CombatFrameInfo())), "08 00 10 00 1A 00 30 01 38 00");
  // The hit type (18 01) starts at 1, not 0, and the double takes eight zero bytes after its tag
  // 21.
  EXPECT_EQ(ToHex(pbproto::Encode(pbproto::CombatEventBulletHitData())), "08 00 10 00 18 01 21 00 00 00 00 00 00 00 00");
  EXPECT_EQ(ToHex(pbproto::Encode(pbproto::CombatWallInfo())), "08 00");  // the camp starts at 0
}

// Rules that hold every hero and give the altar level 90, to show that a
// fight's hero never asks them.
class CombatAltarRules final : public pbproto::IHeroRules {
 public:
  bool IsHoledBy(const pbproto::IHeroInfo&, pbproto::HeroHeldFlag) const override { return true; }
  std::int32_t AltarLevel() const override { return 90; }
  std::int32_t AltarGrade() const override { return 9; }
};

TEST(CombatProtoTest, FightersAsHeroViewsAndStatistics) {
  pbproto::CombatHero hero;
  // Some of the fields worked out: E9 07 is 105 + 7 * 128 = 1001, the hero id; 28 64 is the force,
  // 100; the eight bytes after 49 are the double 100.0, the damage; 3C is level 60.
  ASSERT_TRUE(pbproto::Decode(FromHex("08 01 10 05 18 E9 07 28 64 40 02 49 00 00 00 00 00 00 59 40 "
                                      "50 06 58 3C 60 03"),
                              hero));
  CombatAltarRules rules;
  // Installs a pointer to a local object, so it has to be cleared before this test returns. The
  // checks up to the reset are EXPECTs, which carry on after a failure, so the reset is reached.
  pbproto::SetHeroRules(&rules);
  const pbproto::IHeroInfo& view = hero;
  EXPECT_EQ(view.HeroUid(), "");
  EXPECT_EQ(view.HeroID(), 1001);
  EXPECT_EQ(view.Star(), 6);
  EXPECT_EQ(view.Level(), 60);
  EXPECT_EQ(view.Seat(), 2);
  EXPECT_EQ(view.Force(), 100);
  EXPECT_EQ(view.Skin(), 3);
  EXPECT_EQ(view.SubStar(), 0);
  EXPECT_EQ(view.Awake(), 0);
  EXPECT_EQ(view.CreateTime(), 0u);
  EXPECT_EQ(view.AltarCellID(), 0);
  EXPECT_EQ(view.Grade(), 0);
  // 60 is the hero's own level; 90 here would mean that the altar rules had been asked.
  EXPECT_EQ(view.GetLevel(), 60);
  EXPECT_EQ(view.GetGrade(), 0);
  pbproto::SetHeroRules(nullptr);

  // Unset statistics read 0; set ones their value.
  const pbproto::ICombatFighter& fighter = hero;
  EXPECT_EQ(fighter.Damage(), 100.0);
  EXPECT_EQ(fighter.DamageReceived(), 0.0);
  EXPECT_EQ(fighter.Healing(), 0.0);
  EXPECT_EQ(fighter.ControlTimes(), 0);
  // The setters work on the record while the reads below go through the two views. Both views are
  // bases of the same object, so a change shows at once.
  hero.SetDamageReceived(12.5);
  hero.SetControlTimes(4);
  hero.SetAwake(2);
  EXPECT_EQ(fighter.DamageReceived(), 12.5);
  EXPECT_EQ(fighter.ControlTimes(), 4);
  EXPECT_EQ(view.Awake(), 2);

  pbproto::CombatWall wall;
  const pbproto::ICombatFighter& wallFighter = wall;
  // A wall's damage is optional, unlike the hero's, and must read 0 until it is set.
  EXPECT_EQ(wallFighter.Damage(), 0.0);
  wall.SetDamage(3.0);
  wall.SetHealing(1.5);
  EXPECT_EQ(wallFighter.Damage(), 3.0);
  EXPECT_EQ(wallFighter.Healing(), 1.5);
  EXPECT_EQ(wallFighter.DamageReceived(), 0.0);

  // The views are no wire fields: a copy made through the wire equals the record.
  pbproto::CombatHero copy;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(hero), copy));
  EXPECT_TRUE(pbproto::Equals(hero, copy));
}

TEST(CombatProtoTest, RecordsAndRequests) {
  pbproto::CombatRecordInfo record;
  // Field 1 is the string "c1", field 2 the combat type 2 and field 5 the time: C8 01 is 72 + 128
  // = 200.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 02 63 31 10 02 28 C8 01"), record));
  EXPECT_EQ(record.WinnerPlayerUid(), "");  // no winner: neither side won
  // The empty string above could also be a uid that was sent empty; only this call tells absent
  // from empty.
  EXPECT_FALSE(record.ShouldSerializeWinnerPlayerUid());
  EXPECT_EQ(record.CombatType, pbproto::CombatType::Arena);
  EXPECT_EQ(record.CreatedTime, 200);
  EXPECT_FALSE(record.AttackPlayerInfo);
  EXPECT_FALSE(record.IsNew());

  pbproto::CombatRecordRequest ask;
  ask.CombatType = pbproto::CombatType::Arena;
  ask.SetLen(20);  // Time is never set
  // Only the type (2) and the length (0x14 is 20) are written; the unset Time leaves no bytes at
  // all.
  EXPECT_EQ(ToHex(pbproto::Encode(ask)), "08 02 10 14");

  pbproto::CombatRePlayRequest replay;
  // The type is optional in this request, so it goes through a setter that marks it present, while
  // the uid is a plain member.
  replay.SetCombatType(pbproto::CombatType::Mining);
  replay.CombatUid = "u";
  EXPECT_EQ(ToHex(pbproto::Encode(replay)), "08 03 12 01 75");

  pbproto::CombatRequest test;
  test.CombatType = pbproto::CombatType::CombatTest;
  test.map = 1;
  EXPECT_EQ(ToHex(pbproto::Encode(test)), "08 01 10 01");

  // The answer to a replay: the frame and its record, each absent when not sent.
  pbproto::CombatResultNotify result;
  // Only the record is set, so the read below must leave the frame null and not create an empty
  // one.
  result.RecordInfo = record;
  pbproto::CombatResultNotify resultRead;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(result), resultRead));
  EXPECT_FALSE(resultRead.FrameInfo);
  ASSERT_TRUE(resultRead.RecordInfo);
  EXPECT_EQ(resultRead.RecordInfo->CombatUid, "c1");
}

}  // namespace
