/*
 * Checks how the boot configuration is read, refused and turned into texts, using the real static
 * state of BootConfig and GameConfig. The fixture clears that state around each of its tests,
 * which then set the platform, register an asset or fill `instance` by hand before asking the
 * helpers. The lenient reader is judged by its defaults and its logged errors, the strict one by
 * its exact fault texts and a silent log. The last test needs no fixture, as it calls a pure text
 * function.
 */
#include "core/BootConfig.h"

#include <gtest/gtest.h>

#include "core/BootConfigHelper.h"
#include "core/Exceptions.h"
#include "core/GameConfig.h"
#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// Each test starts without a loaded configuration and leaves none behind.
class BootConfigTest : public ::testing::Test {
 protected:
  // Two caches need clearing: GameConfig keeps the version it made apart from `instance`, so
  // without the second reset a "1.4.0" from one test could answer in the next.
  void SetUp() override {
    BootConfig::instance.reset();
    GameConfig::ResetAppVersion();
  }
  void TearDown() override {
    BootConfig::instance.reset();
    GameConfig::ResetAppVersion();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so it is present during
  // both resets.
  platform::TestPlayer player;
};

// The short name is worked out anew on each call, so changing the setting between rows is enough
// and no configuration has to be loaded again.
TEST_F(BootConfigTest, PlatformShortNamesFollowTheRunningPlatform) {
  using platform::RuntimePlatform;
  struct Case {
    RuntimePlatform running;
    const char* shortName;
    GamePlatform platform;
  };
  // The three desktop names all map to PC. Linux appears twice to show that the server shares the
  // player's name.
  const Case cases[] = {
      {RuntimePlatform::Android, "android_quillomarapp", GamePlatform::Android},
      {RuntimePlatform::IPhonePlayer, "ios", GamePlatform::iOS},
      {RuntimePlatform::WebGLPlayer, "webgl", GamePlatform::WebGL},
      {RuntimePlatform::OSXEditor, "mac", GamePlatform::PC},
      {RuntimePlatform::WindowsPlayer, "win", GamePlatform::PC},
      {RuntimePlatform::LinuxPlayer, "linux", GamePlatform::PC},
      {RuntimePlatform::LinuxServer, "linux", GamePlatform::PC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortName);
    platform::Application::Settings().platform = c.running;
    EXPECT_EQ(BootConfigHelper::GetCurPlatformShort(), c.shortName);
    EXPECT_EQ(BootConfigHelper::GetPlatform(), c.platform);
  }
  // These names do not come from the platforms in the table, so they go straight into the mapping.
  // "android_other" shows that the prefix decides.
  EXPECT_EQ(BootConfigHelper::PlatformOfShortName("android_other"), GamePlatform::Android);
  EXPECT_EQ(BootConfigHelper::PlatformOfShortName("webgl_douyin"), GamePlatform::WebGL_Douyin);
  EXPECT_EQ(BootConfigHelper::PlatformOfShortName("webgl_alipay"), GamePlatform::WebGL_Alipay);
  EXPECT_EQ(BootConfigHelper::PlatformOfShortName("webgl_h5"), GamePlatform::WebGL_H5);
  EXPECT_EQ(BootConfigHelper::PlatformOfShortName("webgl_quillomar_wechat"), GamePlatform::WebGL_Quillomar_Wechat);
  // Case matters: this spelling misses "webgl" and falls to PC.
  EXPECT_EQ(BootConfigHelper::PlatformOfShortName("WebGL"), GamePlatform::PC);

  platform::Application::Settings().platform = RuntimePlatform::Android;
  EXPECT_EQ(BootConfigHelper::GetPathOfPlatform("../qeb-assets-{platform}/"), "../qeb-assets-android_quillomarapp/");
}

TEST_F(BootConfigTest, ReadsItsBuiltInAssetAndReplacesItsPlaceholders) {
  // The asset must be registered before the first GetInstance, which would otherwise keep the
  // defaults. The text mixes the accepted forms: the code name by name, `urlType` by number (1 is
  // ConfigAddr) and the flags as a list.
  platform::AssetManager::Current().RegisterText("BootConfig", R"({
    "CodeName": "Release", "appVersion": {"buildVersion": "1.4.0", "buildNum": 7},
    "url": "http://front.test/{codename}/{platform}?v={version}", "urlType": 1,
    "assetCDNUri": "http://cdn.test/qeb-{platform}", "flag": ["WechatAndroid", "BattleVerify"],
    "bootTable": "ClientParameter"})");
  platform::Application::Settings().platform = platform::RuntimePlatform::WebGLPlayer;
  const BootConfig& config = BootConfig::GetInstance();
  EXPECT_EQ(&BootConfig::GetInstance(), &config);  // loaded once
  EXPECT_EQ(config.CodeName, GameCodeName::Release);
  EXPECT_EQ(config.urlType, URLType::ConfigAddr);
  EXPECT_EQ(config.assetPackageNames, "main");  // not given: the default
  EXPECT_EQ(config.bootTable, "ClientParameter");
  // WechatAndroid is 1 and BattleVerify is 8, so the stored value is 9.
  EXPECT_EQ(config.flag, BootFlag::WechatAndroid | BootFlag::BattleVerify);
  EXPECT_EQ(BootConfigHelper::GetBootFlag(), config.flag);
  EXPECT_EQ(BootConfigHelper::GetAssetCDN(config), "http://cdn.test/qeb-webgl");
  // All three placeholders are replaced in one call, and the code name arrives in lower case
  // although GetCodeName below keeps "Release".
  EXPECT_EQ(BootConfigHelper::ReplaceParameters(config, config.url), "http://front.test/release/webgl?v=1.4.0");
  EXPECT_EQ(BootConfigHelper::ReplaceParameters(config, ""), "");
  EXPECT_EQ(BootConfigHelper::GetCodeName(), "Release");
  EXPECT_EQ(BootConfigHelper::GetAppBuildVersion(), "1.4.0");
  // Asserted rather than expected, because the next line dereferences the pointer.
  ASSERT_NE(GameConfig::AppVersion(), nullptr);
  EXPECT_EQ(GameConfig::AppVersion()->ToShortString(), "1.4.0");
  EXPECT_EQ(GameConfig::CodeName(), GameCodeName::Release);
  // No default asset package: the resources version is empty.
  EXPECT_EQ(BootConfigHelper::GetFullVersion(), "Release-1.4.0-");
}

// Covers two levels of failure: no asset at all, where GetInstance falls back to defaults, and
// texts given to FromJson that are unusable as a whole or in single fields.
TEST_F(BootConfigTest, AMissingOrBrokenAssetGivesTheDefaultsWithALoggedError) {
  core::LogCapture log;
  const BootConfig& config = BootConfig::GetInstance();
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[BootConfig]"));
  EXPECT_EQ(config.CodeName, GameCodeName::Dev);
  EXPECT_EQ(config.fontName, "FZCuYuan-Da-M03S.ttf");
  EXPECT_EQ(config.bootTable, "ClientParameter;Parameter");
  EXPECT_EQ(config.urlType, URLType::Front);
  EXPECT_EQ(BootConfigHelper::GetAppBuildVersion(), "");
  // The default configuration has no `appVersion`, so the build version text is empty and no
  // GameVersion comes of it.
  EXPECT_EQ(GameConfig::AppVersion(), nullptr);
  EXPECT_EQ(BootConfigHelper::GetFullVersion(), "Dev--");

  std::string error;
  // An array is valid JSON but no object, so the whole text is refused.
  EXPECT_EQ(BootConfig::FromJson("[1,2]", &error), nullptr);
  EXPECT_FALSE(error.empty());
  // Drops the error that GetInstance logged, which would otherwise spoil the exact count below.
  log.Clear();
  // Six fields, five of them faulty: 9 is beyond the last code name, `url` and `tlsCaFile` are
  // numbers, the flag name is unknown and `tlsVerifyPeer` is a text. `fontName` is good and must
  // survive its neighbours.
  auto odd = BootConfig::FromJson(
      R"({"CodeName": 9, "url": 5, "flag": ["Nope"], "fontName": "x.ttf", "tlsVerifyPeer": "no", "tlsCaFile": 1})");
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(odd->tlsVerifyPeer);
  EXPECT_EQ(odd->tlsCaFile, "");
  EXPECT_EQ(odd->CodeName, GameCodeName::Dev);
  EXPECT_EQ(odd->url, "");
  EXPECT_EQ(odd->flag, BootFlag::None);
  EXPECT_EQ(odd->fontName, "x.ttf");
  // One error for each faulty field, which shows that the lenient reader goes on after the first.
  EXPECT_EQ(log.Count(platform::LogType::Error), 5u);

  auto tls = BootConfig::FromJson(R"({"tlsCaFile": "ca.pem", "tlsVerifyPeer": false})");
  ASSERT_NE(tls, nullptr);
  EXPECT_EQ(tls->tlsCaFile, "ca.pem");
  EXPECT_FALSE(tls->tlsVerifyPeer);
}

// The check the client runs before it boots: the first fault, naming its field, and no
// configuration; nothing logged. The lenient reader still takes what it can of the same texts.
TEST_F(BootConfigTest, TheStartUpCheckRefusesABrokenConfigurationNamingItsField) {
  // The inside of an object, without its braces, with two acceptable addresses. A row adds a
  // single fault to it, so the message can come from nothing else.
  const std::string ok = R"("url":"http://127.0.0.1:9101","assetCDNUri":"https://cdn.example/qeb-{platform}")";
  struct Case {
    std::string text;
    bool needsAssetHost;
    const char* fault;  // empty: accepted
  };
  // The rows go from texts that fail as a whole, through fields of the wrong kind, to address
  // faults and two accepted texts. Byte positions count from 1: in the row with the stray x, the
  // object takes 18 bytes and a blank the 19th, so x is byte 20. In the row without a colon, the
  // second string is the misplaced token and its closing quote is byte 17.
  const Case cases[] = {
      {"", true, "the boot configuration is not valid JSON: it ends at byte 0 before its value is complete"},
      {"[1,2]", true, "the boot configuration is not a JSON object"},
      {R"({"url":"http://a",)", true,
       "the boot configuration is not valid JSON: it ends at byte 18 before its value is complete"},
      {R"({"url":"http://a"} x)", true, "the boot configuration is not valid JSON: it is no longer JSON at byte 20"},
      {R"({"url" "http://a"})", true, "the boot configuration is not valid JSON: it is no longer JSON at byte 17"},
      {R"({"url":"http://a","n":4444444e4444444444})", true,
       "the boot configuration is not valid JSON: it holds a number out of range"},
      {"{" + ok + R"(,"CodeName":"Beta"})", true, "CodeName is not one of its names"},
      {"{" + ok + R"(,"tlsVerifyPeer":"no"})", true, "tlsVerifyPeer is not true or false"},
      {"{" + ok + R"(,"appVersion":"1.0.0"})", true, "appVersion is not an object"},
      {"{" + ok + R"(,"appVersion":{"buildNum":"7"}})", true, "appVersion.buildNum is not a whole number"},
      {R"({"url":9101,"assetCDNUri":"http://h"})", true, "url is not a text"},
      {R"({"assetCDNUri":"http://h"})", true, "url (the front-server address) is missing"},
      {R"({"url":"127.0.0.1:9101","assetCDNUri":"http://h"})", true,
       "url (the front-server address) is not an http:// or https:// address"},
      {R"({"url":"http://","assetCDNUri":"http://h"})", true, "url (the front-server address) names no host"},
      {R"({"url":"http://f"})", true, "assetCDNUri (the asset-host address) is missing"},
      {R"({"url":"http://f","assetCDNUri":"cdn/{platform}"})", true,
       "assetCDNUri (the asset-host address) is not an http:// or https:// address"},
      {R"({"url":"http://f"})", false, ""},
      {"{" + ok + R"(,"CodeName":"Release","flag":["AndroidApp"],"appVersion":{"buildVersion":"1.4.0"}})", true, ""},
  };
  // Set up before the loop so that the count after it covers every row.
  core::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Fresh for each row, because an accepted text leaves *error as it was and an older message
    // would remain.
    std::string fault;
    auto config = BootConfig::FromJsonChecked(c.text, c.needsAssetHost, &fault);
    EXPECT_EQ(fault, c.fault);
    // A configuration and a fault exclude each other: exactly one of them comes back.
    EXPECT_EQ(config != nullptr, fault.empty());
  }
  EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
  // A null `error` is allowed. The placeholder in the accepted asset address is still unreplaced,
  // since the check does not fill it in.
  auto accepted = BootConfig::FromJsonChecked("{" + ok + "}", true, nullptr);
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(accepted->url, "http://127.0.0.1:9101");
  EXPECT_EQ(accepted->assetCDNUri, "https://cdn.example/qeb-{platform}");
}

TEST_F(BootConfigTest, AnUnreadableVersionGivesNoneAndIsTriedAgain) {
  // Setting `instance` by hand makes GetInstance return it without looking for an asset.
  BootConfig::instance = std::make_shared<BootConfig>();
  BootConfig::instance->appVersion = std::make_shared<BuildVersion>();
  // The build version is still empty, so no version is made and nothing is kept. That is why the
  // text set next takes effect.
  EXPECT_EQ(GameConfig::AppVersion(), nullptr);
  BootConfig::instance->appVersion->buildVersion = "2.1.0";
  ASSERT_NE(GameConfig::AppVersion(), nullptr);
  EXPECT_EQ(GameConfig::AppVersion()->ToShortString(), "2.1.0");
  BootConfig::instance->appVersion->buildVersion = "3.0.0";
  EXPECT_EQ(GameConfig::AppVersion()->ToShortString(), "2.1.0");  // kept once made
}

// Without a dash the text comes back as it is ("v15"), but with one the part before the last dash
// must be a date, so "release-3" throws. Single digits are padded, 6 and 1 becoming 0601, while
// the number after the dash stays unchanged. A time of day is accepted and dropped.
TEST(BootConfigHelperTest, ResourcesVersionShortensTheDatePart) {
  EXPECT_EQ(BootConfigHelper::ResourcesVersionOf("2024-06-01-3"), "240601-3");
  EXPECT_EQ(BootConfigHelper::ResourcesVersionOf("2024/6/1-12"), "240601-12");
  EXPECT_EQ(BootConfigHelper::ResourcesVersionOf("2024-06-01 08:30:00-7"), "240601-7");
  EXPECT_EQ(BootConfigHelper::ResourcesVersionOf("v15"), "v15");
  EXPECT_EQ(BootConfigHelper::ResourcesVersionOf(""), "");
  EXPECT_THROW(BootConfigHelper::ResourcesVersionOf("release-3"), FormatException);
  // Well formed as text, but February has no 30th day, so the calendar check refuses it.
  EXPECT_THROW(BootConfigHelper::ResourcesVersionOf("2024-02-30-1"), FormatException);
}

}  // namespace
}  // namespace core
