#include "core/LocalStorage.h"

#include <gtest/gtest.h>

#include "core/GameTime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

using platform::PlayerPrefs;

// The test clock starts at 2024-01-01 00:00:00 UTC; the game zone is set per test.
class LocalStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { GameTime::SetTimeZone(TimeSpan()); }
  void TearDown() override { GameTime::SetTimeZone(TimeSpan()); }
  void Advance(double seconds) { player.Clock().Advance(seconds); }
  platform::TestPlayer player;
};

TEST_F(LocalStorageTest, PermanentValuesAreWrittenWhenTheyChange) {
  LocalStorage storage("u1");
  PlayerPrefs::SetFloat("u1Tipint_expire_time_", 99.0f);
  storage.SetInt("Tip", 5, DataValidityType::Permanent);
  EXPECT_EQ(PlayerPrefs::GetInt("u1Tipint", 0), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("u1Tipint_expire_time_"));
  PlayerPrefs::SetInt("u1Tipint", 6);  // behind the element's back
  storage.SetInt("Tip", 5, DataValidityType::Permanent);
  EXPECT_EQ(PlayerPrefs::GetInt("u1Tipint", 0), 6);  // unchanged: nothing written
  EXPECT_EQ(storage.GetInt("Tip", 0), 5);

  storage.SetInt("Zero", 0, DataValidityType::Permanent);  // the default is always written
  EXPECT_TRUE(PlayerPrefs::HasKey("u1Zeroint"));

  // A new store reads what the device holds.
  LocalStorage again("u1");
  EXPECT_EQ(again.GetInt("Tip", 0), 6);
  EXPECT_TRUE(again.HasKey("Zero"));
  EXPECT_FALSE(again.HasKey("Other"));
  LocalStorage otherPlayer("u2");
  EXPECT_EQ(otherPlayer.GetInt("Tip", -1), -1);
}

TEST_F(LocalStorageTest, TodayValuesExpireAtTheNextMidnightOfTheGameZone) {
  GameTime::SetTimeZone(TimeSpan::FromHours(8));
  Advance(15 * 3600.0);  // 23:00 in the game zone
  LocalStorage storage("u1");
  storage.SetString("Name", std::string("Ann"), DataValidityType::Today);
  EXPECT_EQ(storage.GetString("Name", std::nullopt), std::optional<std::string>("Ann"));
  EXPECT_TRUE(storage.HasKey("Name"));
  const float expiry = PlayerPrefs::GetFloat("u1Namestring_expire_time_", 0.0f);
  EXPECT_NEAR(expiry, 1704124800.0f, 128.0f);  // 2024-01-02 00:00 +08:00

  Advance(3599.0);
  EXPECT_TRUE(storage.HasKey("Name"));
  Advance(2.0);
  EXPECT_FALSE(storage.HasKey("Name"));
  EXPECT_EQ(storage.GetString("Name", std::string("none")), std::optional<std::string>("none"));
  EXPECT_TRUE(PlayerPrefs::HasKey("u1Namestring"));  // both entries stay
  EXPECT_TRUE(PlayerPrefs::HasKey("u1Namestring_expire_time_"));

  // Setting it Permanent keeps the value entry and drops the expiry, also for the same value.
  LocalStorage fresh("u1");
  fresh.SetString("Name", std::string("Ann"), DataValidityType::Permanent);
  EXPECT_FALSE(PlayerPrefs::HasKey("u1Namestring_expire_time_"));
  EXPECT_TRUE(fresh.HasKey("Name"));
}

TEST_F(LocalStorageTest, TemporaryValuesLiveInThisStoreOnly) {
  LocalStorage storage("u1");
  storage.SetFloat("V", 2.0f, DataValidityType::Permanent);
  storage.SetFloat("V", 1.5f, DataValidityType::Temporary);
  EXPECT_FALSE(PlayerPrefs::HasKey("u1Vfloat"));
  EXPECT_FALSE(PlayerPrefs::HasKey("u1Vfloat_expire_time_"));
  EXPECT_EQ(storage.GetFloat("V", 0.0f), 1.5f);
  LocalStorage restarted("u1");
  EXPECT_EQ(restarted.GetFloat("V", 7.0f), 7.0f);
}

TEST_F(LocalStorageTest, AnExpiryInThePastReadsAsAbsentAtOnce) {
  LocalStorage storage("u1");
  storage.SetInt("Gift", 3, GameTime::Now() - TimeSpan::FromSeconds(1));
  EXPECT_TRUE(PlayerPrefs::HasKey("u1Giftint"));
  EXPECT_TRUE(PlayerPrefs::HasKey("u1Giftint_expire_time_"));
  EXPECT_FALSE(storage.HasKey("Gift"));
  EXPECT_EQ(storage.GetInt("Gift", -1), -1);
}

TEST_F(LocalStorageTest, KeysOfEachTypeAreIndependentAndDeletedTogether) {
  LocalStorage storage("u1");
  storage.SetString("K", std::string(""), DataValidityType::Permanent);
  EXPECT_TRUE(storage.HasKey("K"));  // an empty text counts as present
  storage.SetInt("K", 4, GameTime::Now() + TimeSpan::FromDays(2));
  EXPECT_EQ(storage.GetString("K", std::string("x")), std::optional<std::string>(""));
  storage.DeleteKey("K");
  EXPECT_FALSE(storage.HasKey("K"));
  for (const char* key : {"u1Kint", "u1Kint_expire_time_", "u1Kstring", "u1Kfloat"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  LocalStorage restarted("u1");
  EXPECT_EQ(restarted.GetString("K", std::string("gone")), std::optional<std::string>("gone"));
}

// After a delete or a Temporary set the held value is no longer in the store,
// so the next lasting set of that same value writes it again.
TEST_F(LocalStorageTest, ALastingSetAfterADeleteWritesTheValueAgain) {
  LocalStorage storage("u1");
  storage.SetInt("Tip", 5, DataValidityType::Permanent);
  storage.DeleteKey("Tip");
  storage.SetInt("Tip", 5, DataValidityType::Permanent);
  EXPECT_EQ(PlayerPrefs::GetInt("u1Tipint", 0), 5);

  storage.SetInt("Tip", 5, DataValidityType::Temporary);
  EXPECT_FALSE(PlayerPrefs::HasKey("u1Tipint"));
  storage.SetInt("Tip", 5, DataValidityType::Today);
  EXPECT_EQ(PlayerPrefs::GetInt("u1Tipint", 0), 5);
  EXPECT_TRUE(PlayerPrefs::HasKey("u1Tipint_expire_time_"));
  LocalStorage restarted("u1");
  EXPECT_EQ(restarted.GetInt("Tip", 0), 5);
}

}  // namespace
}  // namespace core
