// The generated table enumerations: numbers and names as declared, bit sets combining with the
// operators, and the sequential enumerations of texts and unlocks counted by their MAX.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/AimMode.h"
#include "config/AttributeType.h"
#include "config/BulletTag.h"
#include "config/DialogLayer.h"
#include "config/PlatformFlag.h"
#include "config/StatusTag.h"
#include "config/SysFuncGroupID.h"
#include "config/SystemGiftTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "core/StringConvert.h"
#include "core/testing/LogCapture.h"
#include "data/ReadStream.h"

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

// A wire enumeration has no names in the client: its cells read by number only. A member's name
// written out is refused with its file, row and column and reads as 0 (before, it read as 0
// unseen, so a row meant as a pay-store gift drew as a gold one); the other cells and rows stand.
TEST(TableEnumsTest, AWireEnumerationsNameInACellIsLoggedWithItsPlaceAndReadsAsZero) {
  const std::string text =
      "ID,SystemType,Name,Type,Cost,Award,Count\n"
      "int32,ZoneSystemType,string,ZoneGiftType,list<int32>,list<int32>,int32\n"
      "id,systemtype,name,type,cost,award,count\n"
      ",,,,,,\n"
      "561,1,Daily pack,ZoneGiftPayStore,,,2\n"
      "562,1,Free crate,1,,,1\n"
      "563,,Gold chest,,,,0\n";
  core::LogCapture log;
  config::SystemGiftTable table;
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(text.begin(), text.end())));

  const config::SystemGift* named = table.Get(561);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(static_cast<int>(named->Type), 0);
  EXPECT_EQ(named->Name, "Daily pack");
  EXPECT_EQ(named->Count, 2);
  ASSERT_NE(table.Get(562), nullptr);
  EXPECT_EQ(static_cast<int>(table.Get(562)->Type), 1);
  ASSERT_NE(table.Get(563), nullptr);
  EXPECT_EQ(static_cast<int>(table.Get(563)->Type), 0);
  EXPECT_EQ(log.ErrorCount(), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "row 5 column 4 (Type): \"ZoneGiftPayStore\" is no number"), 1u)
      << (log.Lines().empty() ? std::string() : log.Lines().back().message);
}
