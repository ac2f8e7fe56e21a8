#include "net/FrontHelper.h"

#include <gtest/gtest.h>

#include "core/HashHelper.h"
#include "net/LoginHelper.h"
#include "net/SessionSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/testing/TestPlayer.h"

namespace net {
namespace {

std::int64_t FrontHelperTestClock() { return 1234; }

class FrontHelperTest : public ::testing::Test {
 protected:
  FrontHelperTest() {
    SessionSettings::Reset();
    LoginHelper::USE_SDK = true;
    FrontHelper::clock = &FrontHelperTestClock;
    platform::Application::Settings().version = "1.2.3.45";
  }
  ~FrontHelperTest() override {
    FrontHelper::clock = nullptr;
    SessionSettings::Reset();
  }
  platform::TestPlayer player_;
};

TEST_F(FrontHelperTest, ServerInfoAddressIsTheSortedEscapedQuerySignedOverItsSignedForm) {
  const std::string url = FrontHelper::GenServerInfoRequest("http://front", "a+b c", 7);
  const std::string query = "accountName=a%2Bb%20c&devicePlatform=2&id=7&ts=1234&ver=1.2.3";
  const std::string signedText = "accountName%3Da%20b%20c%26devicePlatform%3D2%26id%3D7%26ts%3D1234%26ver%3D1.2.3";
  EXPECT_EQ(FrontHelper::SignedText(query), signedText);
  const std::string sign = core::HashHelper::MD5(signedText + "&" + SessionSettings::DefaultFrontSignKey);
  EXPECT_EQ(url, "http://front/svrinfo?" + query + "&sign=" + sign);
  EXPECT_EQ(sign.size(), 32u);
  EXPECT_EQ(sign.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(FrontHelperTest, ServerListHasNoIdAndTsIsItsFourthPair) {
  LoginHelper::USE_SDK = false;
  const std::string url = FrontHelper::GenServerListRequest("http://front", "");
  const std::string query = "accountName=&devicePlatform=3&ts=1234&ver=1.2.3";
  EXPECT_EQ(url, "http://front/svrlist?" + query + "&sign=" + FrontHelper::GetSign(query));
  LoginHelper::USE_SDK = true;
}

TEST_F(FrontHelperTest, SignatureDependsOnTheConfiguredKey) {
  const std::string query = "accountName=ann&devicePlatform=2&id=0&ts=1&ver=1.0.0";
  const std::string withDefault = FrontHelper::GetSign(query);
  SessionSettings::Current().frontSignKey = "AnotherKey0000000000000000000000";
  EXPECT_NE(FrontHelper::GetSign(query), withDefault);
  EXPECT_EQ(FrontHelper::GetSign(query), FrontHelper::GetSign(query, "AnotherKey0000000000000000000000"));
}

TEST_F(FrontHelperTest, EscapingKeepsOnlyUnreservedCharacters) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"AZaz09-._~", "AZaz09-._~"}, {"a b", "a%20b"},     {"+", "%2B"}, {"&=%", "%26%3D%25"},
               {"\xC3\xA9", "%C3%A9"},       {"/?#", "%2F%3F%23"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(FrontHelper::EscapeDataString(c.in), c.out) << c.in;
  EXPECT_EQ(FrontHelper::BuildQuery({}), "");
  EXPECT_EQ(FrontHelper::BuildQuery({{"ver", "1"}, {"accountName", "x"}}), "accountName=x&ver=1");
}

}  // namespace
}  // namespace net
