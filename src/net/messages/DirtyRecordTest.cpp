// The change mark of the embedded records that data nodes merge: which classes
// carry it, that it never travels, and the records that work out a change value
// of their own.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "net/messages/Codec.h"
#include "net/messages/IDirtyInfo.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/beauty.pb.h"
#include "net/messages/building.pb.h"

namespace {

// The forty dirty-tracked records of the protocol.
const char* const kDirtyRecordClasses[] = {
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
    "BeautyInfo",
    "BeautySkill",
    "BuildingInfo",
    "CampInfo",
    "CampBuildQueue",
    "CampCityInfo",
    "CampCityHouseInfo",
    "CampBuilderInfo",
    "CampCoachInfo",
    "CampFactoryInfo",
    "CampFactoryChildInfo",
    "CampSkinInfo",
    "CampTrainerSoldier",
    "HeroInfo",
    "ItemInfo",
    "PetInfo",
    "PlanInfo",
    "SlgSkinInfo",
    "SlgSkillInfo",
    "CentralCastleRewardInfo",
    "StudentLearnInfo",
    "StudentLearnSlotInfo",
    "StudentInfo",
    "StudentMarryInfo",
    "StudentMarryAskInfo",
    "StudentAttrSumInfo",
    "TravelHouseInfo",
};

TEST(DirtyRecordTest, ExactlyTheListedRecordsCarryTheMark) {
  const std::set<std::string> listed(std::begin(kDirtyRecordClasses), std::end(kDirtyRecordClasses));
  ASSERT_EQ(listed.size(), 40u);
  std::size_t present = 0;
  for (const pbproto::MessageDescriptor* d : pbproto::MessageRegistry::Schema().Messages()) {
    const auto msg = d->create();
    auto* dirty = dynamic_cast<pbproto::IDirtyInfo*>(msg.get());
    const bool isListed = listed.count(d->name) > 0;
    EXPECT_EQ(dirty != nullptr, isListed) << d->name;
    if (!dirty) continue;
    ++present;
    // New records are clean, and the mark is no wire field.
    EXPECT_FALSE(dirty->IsDirty()) << d->name;
    const auto clean = pbproto::Encode(*msg);
    dirty->SetIsDirty(true);
    EXPECT_EQ(pbproto::Encode(*msg), clean) << d->name;
    const auto read = d->create();
    ASSERT_TRUE(pbproto::Decode(clean, *read));
    EXPECT_FALSE(dynamic_cast<pbproto::IDirtyInfo&>(*read).IsDirty()) << d->name;
  }
  EXPECT_GE(present, 13u);  // those of the home, camp and companion messages at least
}

TEST(DirtyRecordTest, PlainRecordsIgnoreTheRecordTheyReplace) {
  pbproto::BuildingInfo held;
  held.ID = 3;
  held.Level = 4;
  pbproto::BuildingInfo received;
  received.ID = 3;
  received.Level = 5;
  const pbproto::BuildingInfo before = received;
  received.OnUpdate(&held);
  received.OnUpdate(nullptr);
  received.ClearDirty();
  EXPECT_TRUE(pbproto::Equals(received, before));
  EXPECT_FALSE(received.IsDirty());
}

struct BeautyIntimacyCase {
  const char* what;
  std::optional<std::int32_t> heldIntimacy;  // none: a companion not held before
  std::int32_t receivedIntimacy;
  std::int32_t increaseBefore;  // what the received record already holds
  std::int32_t increaseAfter;
};

TEST(DirtyRecordTest, CompanionKeepsTheIntimacyTheUpdateBrought) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const BeautyIntimacyCase cases[] = {
      {"rose by 5", 10, 15, 0, 5},
      {"fell", 15, 10, 0, 0},
      {"unchanged", 10, 10, 0, 0},
      {"new companion", std::nullopt, 20, 0, 0},
      {"a fall leaves an earlier value", 15, 10, 3, 3},
      {"a rise replaces an earlier value", 1, 3, 7, 2},
      {"a rise wider than 32 bits saturates", kMin, kMax, 0, kMax},
  };
  for (const BeautyIntimacyCase& c : cases) {
    pbproto::BeautyInfo held;
    held.ID = 2;
    if (c.heldIntimacy) held.Intimacy = *c.heldIntimacy;
    pbproto::BeautyInfo received;
    received.ID = 2;
    received.Intimacy = c.receivedIntimacy;
    received.SetIncreaseIntimacy(c.increaseBefore);
    received.OnUpdate(c.heldIntimacy ? &held : nullptr);
    EXPECT_EQ(received.IncreaseIntimacy(), c.increaseAfter) << c.what;
    received.SetIsDirty(true);
    received.ClearDirty();
    EXPECT_EQ(received.IncreaseIntimacy(), 0) << c.what;
  }

  // A record of another class in the old place counts as none.
  pbproto::BeautyInfo received;
  received.Intimacy = 9;
  pbproto::BeautySkill other;
  received.OnUpdate(&other);
  EXPECT_EQ(received.IncreaseIntimacy(), 0);

  // The value never travels: a received copy starts at 0.
  received.SetIncreaseIntimacy(4);
  pbproto::BeautyInfo read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(received), read));
  EXPECT_EQ(read.IncreaseIntimacy(), 0);
  EXPECT_EQ(read.Intimacy, 9);
}

}  // namespace
