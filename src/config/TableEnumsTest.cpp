// The generated table enumerations: numbers and names as declared, bit sets combining with the
// operators, and the sequential enumerations of texts and unlocks counted by their MAX.
#include <gtest/gtest.h>

#include <string_view>

#include "config/AimMode.h"
#include "config/AttributeType.h"
#include "config/BulletTag.h"
#include "config/DialogLayer.h"
#include "config/PlatformFlag.h"
#include "config/StatusTag.h"
#include "config/SysFuncGroupID.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "core/StringConvert.h"

namespace {

template <class E>
constexpr std::size_t TeCount() {
  return std::size(core::EnumTraits<E>::Members);
}

TEST(TableEnumsTest, NumbersAndNamesAreAsDeclared) {
  EXPECT_EQ((config::BulletTag::Air | config::BulletTag::Stat), static_cast<config::BulletTag>(257));
  EXPECT_LT(static_cast<std::int32_t>(config::BulletTag::EditorNoWarning), 0);
  EXPECT_EQ(static_cast<std::uint32_t>(config::BulletTag::EditorNoWarning), 0x80000000u);
  EXPECT_EQ((config::PlatformFlag::All & config::PlatformFlag::IOS), config::PlatformFlag::IOS);
  EXPECT_EQ((config::PlatformFlag::None & config::PlatformFlag::IOS), config::PlatformFlag::None);
  EXPECT_EQ(~config::PlatformFlag::None, config::PlatformFlag::All);
  EXPECT_EQ(static_cast<int>(config::StatusTag::None), -1);
  EXPECT_EQ(static_cast<int>(config::StatusTag::Max), 23);
  EXPECT_EQ(core::EnumName(config::DialogLayer::Popop), "Popop");
  EXPECT_EQ(core::EnumName(config::AimMode::Farest), "Farest");
  EXPECT_EQ(core::StringConvert::To<config::AimMode>("MinY_RangeAsAbsMaxY"), config::AimMode::MinY_RangeAsAbsMaxY);

  EXPECT_EQ(TeCount<config::AttributeType>(), 128u);
  EXPECT_EQ(static_cast<int>(config::AttributeType::DogeFinal), 30);
  EXPECT_EQ(static_cast<int>(config::AttributeType::DamageLimitValue), 63);
  EXPECT_EQ(static_cast<int>(config::AttributeType::CombatDogeFinal), 126);
  EXPECT_EQ(static_cast<int>(config::AttributeType::Max), 306);

  EXPECT_EQ(TeCount<config::SystemTipID>(), 348u);
  EXPECT_EQ(static_cast<int>(config::SystemTipID::MAX), 347);
  EXPECT_EQ(core::EnumName(config::SystemTipID::GameFixTip), "GameFixTip");
  EXPECT_EQ(static_cast<int>(config::SystemTipID::ThousandNoAward), 50);
  EXPECT_EQ(TeCount<config::SystemUnlockID>(), 344u);
  EXPECT_EQ(static_cast<int>(config::SystemUnlockID::None), 0);
  EXPECT_EQ(static_cast<int>(config::SystemUnlockID::MAX), 343);
  EXPECT_EQ(core::EnumTraits<config::SysFuncGroupID>::Members[TeCount<config::SysFuncGroupID>() - 1].name, "ActYingCaiSheng");
  EXPECT_EQ(static_cast<int>(config::SysFuncGroupID::ActYingCaiSheng), 101);
}

}  // namespace
