/*
 * Pins the bit layout of the packed identifier, the reading of the null value, the comparison of
 * units and the wrap of instance numbers. Expected values are written as literals, so a changed
 * shift or mask fails here.
 */
#include "battle/core/UID.h"

#include <gtest/gtest.h>

#include "battle/core/ActorHelper.h"
#include "battle/core/INSGenerator.h"

namespace battle {
namespace {

struct UidPackCase {
  IDType type;
  int sub;
  int ins;
  int idx;
  std::int32_t value;
  int index;    // Index()
  int realUid;  // RealUid()
};

// The Collection case adds up as 3 << 28 = 0x30000000, 2 << 23 = 0x01000000, 3 << 11 = 0x1800 and
// slot 2049 & 0x7FF = 1, together 0x31001801. RealUid then drops the slot bit and leaves
// 0x31001800.
TEST(UIDTest, PacksAndUnpacksEveryField) {
  const UidPackCase cases[] = {
      {IDType::Player, 0, 0, 0, 0x70000000, 0, 0x70000000},
      {IDType::Hero, 0, 1, 0, 0x10000800, 0, 0x10000800},
      {IDType::Enemy, 0, 4095, 2047, 0x207FFFFF, 2047, 0x207FF800},
      {IDType::HeroBullet, 31, 0, 0, 0x5F800000, 0, 0x5F800000},
      {IDType::EnemyBullet, 31, 4095, 2047, 0x6FFFFFFF, 2047, 0x6FFFF800},
      {IDType::None, 0, 0, 0, 0, 0, 0},
      // Only the slot is masked: slot 2048 wraps to 0, 2049 to 1.
      {IDType::Pet, 0, 7, 2048, 0x40003800, 0, 0x40003800},
      {IDType::Collection, 2, 3, 2049, 0x31001801, 1, 0x31001800},
  };
  for (const auto& c : cases) {
    const UID uid(c.type, c.sub, c.ins, c.idx);
    SCOPED_TRACE(testing::Message() << std::hex << c.value);
    EXPECT_EQ(uid.value, c.value);
    EXPECT_EQ(uid.GetIDType(), c.type);
    EXPECT_EQ(uid.Sub(), c.sub);
    EXPECT_EQ(uid.Ins(), c.ins);
    EXPECT_EQ(uid.Index(), c.index);
    EXPECT_EQ(uid.RealUid(), c.realUid);
    // An int in both directions without change.
    const std::int32_t asInt = uid;
    EXPECT_EQ(UID(asInt).value, c.value);
  }
}

// All bits of -1 are set, so the masked fields read as their maximum and the kind as 7, Player.
// Code must therefore test IsNull before trusting the kind. Index checks the sign first and gives
// -1, not 2047.
TEST(UIDTest, NullReadsEveryFieldAsSetAndSlotMinusOne) {
  const UID null = UID::NULL_UID;
  EXPECT_EQ(null.value, -1);
  EXPECT_TRUE(null.IsNull());
  EXPECT_EQ(null.GetIDType(), IDType::Player);
  EXPECT_EQ(null.Sub(), 31);
  EXPECT_EQ(null.Ins(), 4095);
  EXPECT_EQ(null.Index(), -1);
}

// Units compare equal here when kind and instance agree, whatever their sub-index or slot.
TEST(UIDTest, SkillIdsShareTheirOwnersKindAndInstance) {
  const UID hero(IDType::Hero, 0, 12, 3);
  const UID skill = hero.WithSub(5);
  EXPECT_EQ(skill.Sub(), 5);
  EXPECT_EQ(skill.Index(), 3);
  EXPECT_TRUE(ActorHelper::IsActorEqual(hero, skill));
  EXPECT_TRUE(ActorHelper::IsActorEqual(hero, hero.WithIndex(9)));
  EXPECT_FALSE(ActorHelper::IsActorEqual(hero, UID(IDType::Hero, 0, 13, 3)));
  EXPECT_FALSE(ActorHelper::IsActorEqual(hero, UID(IDType::Enemy, 0, 12, 3)));
}

TEST(UIDTest, InstanceNumbersWrapAfter4095PerKind) {
  INSGenerator ins;
  EXPECT_EQ(ins.GetIns(IDType::Enemy), 1);
  // Makes the calls that return 2 to 4094, so the next one returns the last number before the
  // wrap.
  for (int i = 2; i < 4095; ++i) ins.GetIns(IDType::Enemy);
  EXPECT_EQ(ins.GetIns(IDType::Enemy), 4095);
  EXPECT_EQ(ins.GetIns(IDType::Enemy), 0);
  EXPECT_EQ(ins.GetIns(IDType::Enemy), 1);
  // Each kind counts on its own.
  EXPECT_EQ(ins.GetIns(IDType::Hero), 1);
  EXPECT_EQ(ins.GetIns(IDType::Max), 0);
  EXPECT_EQ(ins.Current(IDType::Hero), 1);
}

}  // namespace
}  // namespace battle
