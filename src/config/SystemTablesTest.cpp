// Named texts, unlock rows and pop-up windows: a tip without a row shows its name, unlock rows
// resolve their id and platforms, button groups sort by LayoutSort, and a pop-up's window
// is read in the server's zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SystemPopup.h"
#include "config/SystemPopupTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "config/TableServices.h"
#include "config/testing/PackedTables.h"

namespace {

using config::PlatformFlag;
using config::SystemTipID;
using config::SystemUnlockID;

// Both lookups, by id and by key, fall back to the name itself, with or without arguments.
TEST(SystemTablesTest, TipsAnswerTheirTextOrTheirName) {
  config::PackedTables packed;
  packed.Load(typeid(config::SystemTipTable));
  const auto& tips = config::SystemTipTable::Instance();
  ASSERT_TRUE(tips.IsLoaded());
  EXPECT_EQ(tips.Get(SystemTipID::ThousandNoAward), "Nothing to claim");
  EXPECT_EQ(tips.Get(SystemTipID::GameFixTip), "GameFixTip");
  // Without a row the arguments are ignored, and the bare name comes back unformatted.
  EXPECT_EQ(tips.Get(SystemTipID::GameFixTip, std::vector<int>{1}), "GameFixTip");
  EXPECT_EQ(tips.Get("A"), "Alpha");
  EXPECT_EQ(tips.Get("NoSuchKey", std::vector<int>{1}), "NoSuchKey");
  EXPECT_TRUE(tips.Has("A"));
  EXPECT_FALSE(tips.Has("GameFixTip"));
  EXPECT_EQ(tips.GetCacheName(SystemTipID::UnknownError), "UnknownError");
  // Equal addresses show that the name is made once and then handed out by reference from the
  // table's own array.
  EXPECT_EQ(&tips.GetCacheName(SystemTipID::MailEmpty), &tips.GetCacheName(SystemTipID::MailEmpty));
  // Pins the size of the enumeration; the out-of-range test uses the same 347 as its first id past
  // the end.
  EXPECT_EQ(static_cast<int>(SystemTipID::MAX), 347);
}

// Loads a table object of its own from CSV text, so the expected strings depend on the two rows
// written here and not on the packed data.
TEST(SystemTablesTest, TipArgumentsFillTheNumberedPlaceholders) {
  config::SystemTipTable tips;
  const std::string csv = "Name,Content\n\n\n\nLevelText,Lv.{0} of {1}\nGameFixTip,{0:N2}% {1:0.#} {2:d2} {x}\n";
  tips.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  EXPECT_EQ(tips.Get(SystemTipID::LevelText, std::vector<int>{3, 10}), "Lv.3 of 10");
  // Format specifiers are the composite formatter's; a bad placeholder stays as it is.
  EXPECT_EQ(tips.Get("GameFixTip", std::vector<double>{12.345, 2.0, 7}), "12.35% 2 {2:d2} {x}");
  // One value for two placeholders: {0} is filled, and {1} stays in the text because it has no
  // value.
  EXPECT_EQ(tips.Get("LevelText", std::vector<std::string>{"x"}), "Lv.x of {1}");
  // The overload without arguments returns Content as stored and does not run the formatter.
  EXPECT_EQ(tips.Get(SystemTipID::LevelText), "Lv.{0} of {1}");
}

// Get by id goes through GetCacheName first, so the range is checked before a row is looked up.
// That is why tables that were never loaded are enough here.
TEST(SystemTablesTest, IdsOutsideTheEnumerationAreProgrammingErrors) {
  const config::SystemTipTable tips;
  const config::SystemUnlockTable unlocks;
  for (const std::int32_t bad : {-1, 347, 1000}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(tips.Get(static_cast<SystemTipID>(bad)), std::out_of_range);
    EXPECT_THROW(tips.GetCacheName(static_cast<SystemTipID>(bad)), std::out_of_range);
  }
  for (const std::int32_t bad : {-1, 343}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(unlocks.Get(static_cast<SystemUnlockID>(bad)), std::out_of_range);
  }
  EXPECT_NO_THROW(tips.Get(SystemTipID::GameFixTip));  // MAX - 1
  EXPECT_NO_THROW(unlocks.Get(SystemUnlockID::TemplateFlipCardEnter));
}

// Checks the values a row derives on first use (id, platforms, iOS switches) and how they differ
// from the exact-key lookup of the table.
TEST(SystemTablesTest, UnlockRowsByIdWithTheirPlatforms) {
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  const auto& unlocks = config::SystemUnlockTable::Instance();
  ASSERT_TRUE(unlocks.IsLoaded());

  const config::SystemUnlock* mail = unlocks.Get(SystemUnlockID::Mail);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->ID(), SystemUnlockID::Mail);
  // The row named "quest" differs from Quest in letter case only.
  const config::SystemUnlock* quest = unlocks.Get("quest");
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->ID(), SystemUnlockID::Quest);
  // ParseUnlockID ignores case when a row names its id, but this lookup uses the enumeration's own
  // spelling as the key, and the row's key is "quest".
  EXPECT_EQ(unlocks.Get(SystemUnlockID::Quest), nullptr);  // the key itself is exact
  // A Name that matches no member gives None, and None in turn has no row of its own.
  EXPECT_EQ(unlocks.Get("NotAFeature")->ID(), SystemUnlockID::None);
  EXPECT_EQ(unlocks.Get(SystemUnlockID::None), nullptr);

  const struct {
    const char* name;
    std::int32_t tag;
  } tags[] = {
      {"Mail", ~static_cast<std::int32_t>(PlatformFlag::IOS)},  // [All, IOS]: all but iOS
      {"quest", -1},                                            // [All]
      {"Shop", 1 | 8},                                          // [Wechat, App]
      {"NotAFeature", 0},                                       // no list
  };
  // A lone [All] is not complemented but gives the entry's own value, -1. This loop has to run
  // before SetPlatformFlag below, which replaces the value expected for Mail.
  for (const auto& c : tags) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<std::int32_t>(unlocks.Get(c.name)->Tag()), c.tag);
  }
  EXPECT_EQ(static_cast<std::int32_t>(quest->IosCheck()), 128 | 64);
  EXPECT_EQ(static_cast<std::int32_t>(mail->IosCheck()), 0);
  // The row is const, yet its tag can be set because the field is mutable; Tag then answers the
  // set value and no longer the one from PlatformTags.
  mail->SetPlatformFlag(PlatformFlag::App);
  EXPECT_EQ(mail->Tag(), PlatformFlag::App);
  EXPECT_EQ(mail->SubID, 0);
  EXPECT_TRUE(mail->Desc1.empty());
}

// Follows the group lists through first use, repeated use, unload and reload. Mail appears in both
// groups because LayoutGroup is a list, and a row joins each group it names.
TEST(SystemTablesTest, ButtonGroupsSortByLayoutSortAndKeepTheirList) {
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  const auto& unlocks = config::SystemUnlockTable::Instance();
  const auto& one = unlocks.GetGroupsSorted(1);
  // Names are copied because Unload clears the cached lists and frees the rows; the reference
  // `one` must not be used after that, while `left` still can be.
  std::vector<std::string> left;
  for (const config::SystemUnlock* row : one) left.push_back(row->Name);
  // LayoutSort 10, 30, then 40 to 66 by twos; QuickGroup's 50 and Glacier's 50 keep the table's order.
  EXPECT_EQ(left,
            (std::vector<std::string>{"quest", "Mail", "StarHRise", "Training", "BabelTower", "Chat", "QuickGroup", "Glacier",
                                      "Relic", "Halidom", "Lode", "Travel", "Student", "Beauty", "Pet", "SkinQuest"}));
  // The same address means that the second call was answered from the kept list without a new scan
  // or sort.
  EXPECT_EQ(&unlocks.GetGroupsSorted(1), &one);
  std::vector<std::string> two;
  for (const config::SystemUnlock* row : unlocks.GetGroupsSorted(2)) two.push_back(row->Name);
  // LayoutSort 1 (two rows, kept in the table's order), 12, 13, 19, 20 to 25, 30.
  EXPECT_EQ(two, (std::vector<std::string>{"HeroAltar", "WallLevelUp", "FriendInvite", "Friends", "Draw", "Shop", "TrainingQuick",
                                           "GameClub", "VIPService", "HouseKeeperSkin", "Rank", "Mail"}));
  const auto& none = unlocks.GetGroupsSorted(99);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(&unlocks.GetGroupsSorted(98), &none);  // the shared empty list

  // A reload frees the rows; the group lists are made again from the new rows.
  config::SystemUnlockTable::Instance().Unload();
  // This empty answer is not kept, so the same group is found again once the rows are back.
  EXPECT_TRUE(unlocks.GetGroupsSorted(1).empty());
  packed.Load(typeid(config::SystemUnlockTable));
  ASSERT_EQ(unlocks.GetGroupsSorted(1).size(), left.size());
  EXPECT_EQ(unlocks.GetGroupsSorted(1)[0]->Name, "quest");
  // The list holds pointers to the table's current rows, so an entry and a lookup by key give the
  // same address.
  EXPECT_EQ(unlocks.GetGroupsSorted(1)[0], unlocks.Get("quest"));
}

// Tests both edges of a window, whose start is inside and whose end is outside, and rows whose
// Times gives no usable window.
TEST(SystemTablesTest, PopupWindowsInTheServersZone) {
  config::PackedTables packed;
  packed.Load(typeid(config::SystemPopupTable));
  const auto& popups = config::SystemPopupTable::Instance();
  ASSERT_TRUE(popups.IsLoaded());
  // Must be set before the first CheckInTime of a row, because the row keeps its converted window
  // and does not ask for the zone again.
  config::TableServices::Get().serverZoneOffset = [] { return 8 * 3600; };
  // 1706745600 is midnight UTC; taking off 28800 seconds gives 1706716800, the moment when clocks
  // at UTC+8 show midnight.
  const std::int64_t start = 1706745600 - 8 * 3600;  // 2024-02-01 00:00 at UTC+8
  const std::int64_t end = start + 7 * 86400;
  const struct {
    const char* name;
    std::int64_t at;
    bool in;
  } cases[] = {
      {"Always", 0, true},    {"Spring", start - 1, false},       {"Spring", start, true}, {"Spring", end - 1, true},
      {"Spring", end, false}, {"Backwards", start + 3600, false}, {"Broken", 0, true},     {"Broken", end, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.at));
    // Backwards answers false, so its window was parsed and excludes the moment; a row without a
    // usable window, like Broken, answers true at any time.
    EXPECT_EQ(popups.Get(c.name)->CheckInTime(c.at), c.in);
  }
  // These fields hold their values only because the loop above has already made the first check of
  // each row.
  EXPECT_EQ(popups.Get("Spring")->startTime, start);
  EXPECT_EQ(popups.Get("Spring")->endTime, end);
  EXPECT_EQ(popups.Get("Broken")->startTime, 0);
  // The services object is shared by the whole process, so the hook is taken out again for later
  // tests.
  config::TableServices::Get().serverZoneOffset = nullptr;
}

// Covers the accepted forms and the rejected ones. 1:02 adds 3720 seconds to midnight, and
// 2024-02-29 lies 28 days after 2024-02-01. An hour without minutes is refused, as is text left
// over after the seconds.
TEST(SystemTablesTest, PopupDateTimeTexts) {
  const struct {
    const char* text;
    std::int64_t seconds;  // -1: no date-time
  } cases[] = {
      {"1970-01-01 00:00:00", 0},
      {"2024-02-01 00:00:00", 1706745600},
      {"2024/2/1 1:02", 1706749320},
      {"2024-02-29", 1709164800},
      {" 2024-02-01T00:00:05 ", 1706745605},
      {"2023-02-29 00:00:00", -1},
      {"2024-13-01", -1},
      {"2024-02-01 24:00:00", -1},
      {"2024-02-01 10", -1},
      {"", -1},
      {"next week", -1},
      {"2024-02-01 00:00:00 extra", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = config::SystemPopup::ParseDateTime(c.text);
    // -1 can serve as the marker because no valid text in the list lies before 1970.
    if (c.seconds < 0) {
      EXPECT_FALSE(parsed.has_value());
    } else {
      ASSERT_TRUE(parsed.has_value());
      EXPECT_EQ(*parsed, c.seconds);
    }
  }
}

}  // namespace
