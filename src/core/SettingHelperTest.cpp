/*
 * Drives the settings against the test engine: a test sets device facts, a stored text or the
 * resolution list, calls SettingHelper, and reads back the engine's values, the store or the log.
 * The fixture starts from a fast device, so a test changes only the facts it is about. The
 * resolution list, the device service and the adapter are static and outlive a test, so they have
 * to be put back.
 */
#include "core/SettingHelper.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// A device the settings see as fast unless a test says otherwise.
class SettingHelperTest : public ::testing::Test {
 protected:
  // 8000 MB, API level 30 and Adreno 650 each meet their limit in AndroidPlatform, so a new record
  // gets the High rate and keeps its Super levels.
  void SetUp() override {
    auto& device = platform::SystemInfo::Device();
    device.systemMemorySize = 8000;
    device.operatingSystem = "Android OS 11 / API-30 (RKQ1.200826.002)";
    device.graphicsDeviceName = "Adreno 650";
    platform::Screen::Settings().displayWidth = 1080;
    platform::Screen::Settings().displayHeight = 2400;
    savedCfg = DefaultPlatform::resolutionsCfg;
  }
  // An adapter is not cleared here; the test that installs one removes it itself.
  void TearDown() override {
    DefaultPlatform::resolutionsCfg = savedCfg;
    SettingHelper::SetDevice(nullptr);
  }
  platform::TestPlayer player;
  std::vector<std::int32_t> savedCfg;
};

// The rate is 1, though a bare SettingData holds 0, because the platform defaults raise it. Level
// 3 in the record reaches the engine as 2, and the key stays absent until Apply is asked to save.
TEST_F(SettingHelperTest, ANewDeviceGetsTheFastDefaultsAndTheirEngineSettings) {
  SettingData data = SettingHelper::GetSavedData();
  EXPECT_EQ(data.ToJson(), R"({"VERSION_CODE":1,"quality":3,"resolution":3,"rate":1,"ecoMode":0,"sceneQuality":3,)"
                           R"("battleHud":true,"skillTip":true,"code":1})");
  SettingHelper::Apply(data, false);
  EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(platform::QualitySettings::VSyncCount(), 1);
  EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("QD_SETTING"));
  SettingHelper::Apply(data, true);
  EXPECT_EQ(platform::PlayerPrefs::GetString("QD_SETTING", ""), data.ToJson());
}

TEST_F(SettingHelperTest, LowEndDevicesGetTheLowestSettings) {
  struct Case {
    int memory;
    const char* os;
    const char* gpu;
    bool low;
  };
  // Every row after the first changes one fact of the fast device, and one slow fact is enough for
  // the low record. The pairs 5999 and 6000 MB, and Adreno 610 and 611, sit on either side of a
  // limit.
  const Case cases[] = {
      {8000, "Android OS 11 / API-30", "Adreno 650", false},
      {4096, "Android OS 11 / API-30", "Adreno 650", true},
      {5999, "Android OS 11 / API-30", "Adreno 650", true},
      {6000, "Android OS 11 / API-30", "Adreno 650", false},
      {8000, "Android OS 7.0 / API-24", "Adreno 650", true},
      {8000, "Android OS 8.0 / api-26", "Adreno 650", false},
      {8000, "Linux 6.1", "Adreno 650", true},  // no API level: 0
      {8000, "Android OS 11 / API-30", "PowerVR Rogue GE8320", true},
      {8000, "Android OS 11 / API-30", "Imagination powervr", true},
      {8000, "Android OS 11 / API-30", "Adreno 610", true},
      {8000, "Android OS 11 / API-30", "Adreno 611", false},
      {8000, "Android OS 11 / API-30", "adreno640", false},
      {8000, "Android OS 11 / API-30", "Mali-T860", true},
      {8000, "Android OS 11 / API-30", "Mali-G31", true},
      {8000, "Android OS 11 / API-30", "Mali-400 MP", true},
      {8000, "Android OS 11 / API-30", "Mali-G52", false},
      {8000, "Android OS 11 / API-30", "Mali-G76 MC4", false},
      {8000, "Android OS 11 / API-30", "Mali - g49", true},
      {8000, "Android OS 11 / API-30", "Xclipse 920", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.os) + " | " + c.gpu + " | " + std::to_string(c.memory));
    auto& device = platform::SystemInfo::Device();
    device.systemMemorySize = c.memory;
    device.operatingSystem = c.os;
    device.graphicsDeviceName = c.gpu;
    const SettingData data = SettingHelper::GetSavedData();
    EXPECT_EQ(data.quality, c.low ? QualityLevel::Low : QualityLevel::Super);
    EXPECT_EQ(data.resolution, c.low ? Resolution::Low : Resolution::Super);
    EXPECT_EQ(data.rate, c.low ? FrameRate::SD : FrameRate::High);
  }
  EXPECT_EQ(DeviceTool::APILevelOf("API-99999999999"), 0);  // does not fit: no level
  EXPECT_EQ(DeviceTool::APILevelOf("XAPI-30"), 0);          // not at a word start
}

TEST_F(SettingHelperTest, StoredRecordsOfAnOldFormatTakeTheDeviceDefaults) {
  platform::PlayerPrefs::SetString("QD_SETTING",
                                   R"({"quality":1,"resolution":1,"rate":0,"sceneQuality":0,"battleHud":false,"code":0})");
  SettingData fast = SettingHelper::GetSavedData();
  EXPECT_EQ(fast.quality, QualityLevel::Normal);  // a fast device keeps what the record holds
  EXPECT_EQ(fast.rate, FrameRate::High);
  EXPECT_EQ(fast.code, 1);
  EXPECT_EQ(fast.sceneQuality, SceneQuality::Low);
  EXPECT_FALSE(fast.battleHud);
  EXPECT_TRUE(fast.skillTip);  // missing: as a new record

  // The first read wrote nothing back, so the stored text still has code 0 and is upgraded again,
  // this time with the low levels. battleHud is not among the fields the defaults touch and stays
  // false.
  platform::SystemInfo::Device().systemMemorySize = 3000;
  SettingData slow = SettingHelper::GetSavedData();
  EXPECT_EQ(slow.quality, QualityLevel::Low);
  EXPECT_EQ(slow.resolution, Resolution::Low);
  EXPECT_EQ(slow.rate, FrameRate::SD);
  EXPECT_FALSE(slow.battleHud);

  // A current record is taken as it is; text that is no record gives the defaults, quietly.
  platform::PlayerPrefs::SetString("QD_SETTING", R"({"quality":2,"rate":0,"code":1})");
  // Memory is still 3000 MB, yet quality 2 stays: with code 1 the device defaults are not
  // consulted.
  EXPECT_EQ(SettingHelper::GetSavedData().quality, QualityLevel::High);
  EXPECT_EQ(SettingHelper::GetSavedData().rate, FrameRate::SD);
  for (const char* text : {"not json", "[]", R"({"quality":"High"})", "null"}) {
    SCOPED_TRACE(text);
    core::LogCapture log;
    platform::PlayerPrefs::SetString("QD_SETTING", text);
    // The levels are low because memory is still 3000 MB; the fields not listed take a new
    // record's values, such as Super for sceneQuality and 1 for code.
    EXPECT_EQ(SettingHelper::GetSavedData(), (SettingData{QualityLevel::Low, Resolution::Low, FrameRate::SD}));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
  }
}

// Quality 7 becomes 3, while resolution -2 and rate -1 become 0. The engine gets 2 for quality,
// and rate 0 means no vertical sync and 30 frames; the saved text holds the clamped 3, not 7.
TEST_F(SettingHelperTest, ApplyClampsTheLevelsIntoTheRecord) {
  SettingData data;
  data.quality = static_cast<QualityLevel>(7);
  data.resolution = static_cast<Resolution>(-2);
  data.rate = static_cast<FrameRate>(-1);
  int applied = 0;
  const int id = SettingHelper::AddOnApplySetting([&] { ++applied; });
  SettingHelper::Apply(data, true);
  SettingHelper::RemoveOnApplySetting(id);
  SettingHelper::Apply(data, false);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(data.quality, QualityLevel::Super);
  EXPECT_EQ(data.resolution, Resolution::Low);
  EXPECT_EQ(data.rate, FrameRate::SD);
  EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(platform::QualitySettings::VSyncCount(), 0);
  EXPECT_EQ(platform::Application::TargetFrameRate(), 30);
  EXPECT_EQ(SettingData::FromJson(platform::PlayerPrefs::GetString("QD_SETTING", ""))->quality, QualityLevel::Super);
}

TEST_F(SettingHelperTest, ResolutionFollowsTheLongSideOfTheScreen) {
  struct Case {
    int width, height;
    Resolution level;
    int renderWidth, renderHeight;
    const char* line;
  };
  // For a long side of 2400 the scaled width is 1108: Low gives 720 * 1080 / 1108 = 701, and 701 /
  // 1080 * 2400 is cut to 1557. For 1600 it is 738, under Normal's 768, so the full size stays.
  // The expected line may be just a piece of the logged one. Literals are split after \x9A because
  // a hex escape would take in the digits that follow.
  const Case cases[] = {
      {1080, 2400, Resolution::Super, 863, 1917,
       "QualityUtils.SetResolution(Super) 1108 863*1917 sys:1080*2400 landscape:False Ratio\xEF\xBC\x9A"
       "0.79907405"},
      {1080, 2400, Resolution::Low, 701, 1557, "QualityUtils.SetResolution(Low) 1108 701*1557 sys:1080*2400"},
      {1080, 1920, Resolution::Super, 1080, 1920,
       "Ratio\xEF\xBC\x9A"
       "1"},
      {1080, 1920, Resolution::Low, 877, 1559, "QualityUtils.SetResolution(Low) 886 877*1559"},
      {720, 1600, Resolution::Normal, 720, 1600, "QualityUtils.SetResolution(Normal) 738 720*1600"},
      {720, 1600, Resolution::Low, 702, 1560,
       "Ratio\xEF\xBC\x9A"
       "0.975"},
      {2400, 1080, Resolution::Super, 1917, 863, "landscape:True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::Screen::Settings().displayWidth = c.width;
    platform::Screen::Settings().displayHeight = c.height;
    core::LogCapture log;
    SettingHelper::SetResolution(c.level);
    EXPECT_TRUE(log.Contains(platform::LogType::Log, c.line));
    EXPECT_EQ(platform::Screen::Width(), c.renderWidth);
    EXPECT_EQ(platform::Screen::Height(), c.renderHeight);
  }
  // Applying again works from the display, not from the rendering size set before.
  platform::Screen::Settings().displayWidth = 1080;
  platform::Screen::Settings().displayHeight = 2400;
  // If the second call measured the 701*1557 picture left by the first, its scaled width would be
  // 718, below 886, and the width would stay 701.
  SettingHelper::SetResolution(Resolution::Low);
  SettingHelper::SetResolution(Resolution::Super);
  EXPECT_EQ(platform::Screen::Width(), 863);
}

// The widths come from a data row and may be fewer than the levels.
TEST_F(SettingHelperTest, AShortResolutionListFallsBackToTheFullWidthWithALoggedError) {
  // Super has index 3, past the two entries, so the width falls back to 1108 and the ratio is 1.
  // Normal has index 1 and uses 750: 750 * 1080 / 1108 = 731.
  DefaultPlatform::resolutionsCfg = {700, 750};
  core::LogCapture log;
  SettingHelper::SetResolution(Resolution::Super);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "resolution list has 2 widths, none for level 3"));
  EXPECT_EQ(platform::Screen::Width(), 1080);
  SettingHelper::SetResolution(Resolution::Normal);
  EXPECT_EQ(platform::Screen::Width(), 750 * 1080 / 1108);
}

TEST_F(SettingHelperTest, AnInstalledAdapterDecidesTheDefaults) {
  struct Adapter : IRecommendedSettingAdapter {
    bool OnApply(SettingData& data) override {
      data.sceneQuality = SceneQuality::Normal;
      return true;
    }
  };
  SettingHelper::SetSettingAdapter(std::make_shared<Adapter>());
  // With 1000 MB the platform defaults would give the low levels; the Super and SD expected below
  // are a bare record's own values.
  platform::SystemInfo::Device().systemMemorySize = 1000;
  const SettingData data = SettingHelper::GetSavedData();
  // The adapter is static and would go on deciding the defaults in later tests.
  SettingHelper::SetSettingAdapter(nullptr);
  EXPECT_EQ(data.sceneQuality, SceneQuality::Normal);
  EXPECT_EQ(data.quality, QualityLevel::Super);  // the platform defaults did not run
  EXPECT_EQ(data.rate, FrameRate::SD);
}

}  // namespace
}  // namespace core
