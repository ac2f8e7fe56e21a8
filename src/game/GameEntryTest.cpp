#include "game/GameEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/ClientParameterRows.h"
#include "config/TableServices.h"
#include "core/AliLogService.h"
#include "core/AssetPackageHelper.h"
#include "core/Boot.h"
#include "core/DestroyAfterBoot.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/SettingHelper.h"
#include "core/testing/LogCapture.h"
#include "data/BinaryBundle.h"
#include "data/BinaryBundleAsset.h"
#include "data/params/BattleUi2.h"
#include "data/params/Game.h"
#include "devserver/LogEndpoint.h"
#include "game/CommonNode.h"
#include "game/testing/BootTestBed.h"
#include "minigame/framework/MiniGameHelper.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/ServerTimeHelper.h"
#include "net/SessionSettings.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/net/NetService.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIContentScaler.h"
#include "sdk/PrivacySDKHelper.h"
#include "sdk/SdkHooks.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "view/BootBGImage.h"

namespace game {
namespace {

// The engine log's lines in order.
std::vector<std::string> EntryLogLines(const core::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.Lines()) out.push_back(line.message);
  return out;
}

int EntryCount(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// The position of the first line that contains `text`, or -1.
int EntryIndexOf(const std::vector<std::string>& lines, std::string_view text) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// The default data bundle as before its first load (tables already loaded keep their bytes), so
// that the boot asks for it again.
void EmptyDataBundle() { data::BinaryBundle::Default() = data::BinaryBundle("Default", true); }

bool EntryBootEnded(const core::LogCapture& log, int times = 1) { return EntryCount(EntryLogLines(log), "Boot End!") >= times; }

TEST(GameEntryTest, TheFirstEntryRunsEveryStepAndALaterEntryOnlyTheHandOver) {
  core::LogCapture log;
  BootTestBed bed;
  EmptyDataBundle();  // asked for only while it holds nothing
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); })) << ::testing::PrintToString(EntryLogLines(log));
  EXPECT_EQ(BootTestLoginDialog::opened, 1);
  EXPECT_EQ(platform::Application::TargetFrameRate(), 120);
  core::GameAgent* first = core::GameAgent::Default();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->GetGameObject().GetComponentInChildren<net::LoginNode>(), nullptr);
  EXPECT_NE(first->GetGameObject().GetComponentInChildren<CommonNode>(), nullptr);
  EXPECT_TRUE(platform::Object::FindObjectsOfType<core::DestroyAfterBoot>(true).empty());

  auto lines = EntryLogLines(log);
  const std::vector<std::string> order = {
      "[Boot] Start!", "[Boot] PkgName:main mode:WebPlayMode host:" + bed.Host().Address() + "/StreamingAssets",
      "[SDK] PaySDKHelper Init!!", "[Game] Start!", "Boot End!"};
  int previous = -1;
  for (const std::string& step : order) {
    const int at = EntryIndexOf(lines, step);
    EXPECT_GT(at, previous) << step;
    previous = at;
  }
  EXPECT_EQ(bed.Host().RequestCount(BootTestBed::kDataFile), 1);

  // The boot scene again, as after a logout: only the hand-over runs.
  log.Clear();
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));
  lines = EntryLogLines(log);
  EXPECT_EQ(EntryCount(lines, "[Boot] Start!"), 1);
  EXPECT_EQ(EntryCount(lines, "[Boot] PkgName:"), 0);
  EXPECT_EQ(EntryCount(lines, "[SDK] PaySDKHelper Init!!"), 0);
  EXPECT_LT(EntryIndexOf(lines, "[Boot] Start!"), EntryIndexOf(lines, "[Game] Start!"));
  EXPECT_EQ(bed.Host().RequestCount(BootTestBed::kDataFile), 1);
  EXPECT_EQ(BootTestLoginDialog::opened, 2);
  core::GameAgent* second = core::GameAgent::Default();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
}

// The asset host refuses the package's version twice: the package is started again at once each
// time (no pause between tries), each failed try is an Error line naming the address asked, the
// configuration's field, the cause and the try, and a person's client (real time) has no bound.
TEST(GameEntryTest, APackageThatFailsTwiceIsStartedAgainAtOnceWithANamedLineEachTry) {
  core::LogCapture log;
  BootTestBed bed;
  bed.Host().FailTimes(BootTestBed::kVersionFile, 2, 500);
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }, 600));
  EXPECT_EQ(bed.Host().RequestCount(BootTestBed::kVersionFile), 3);
  const std::string asked = "GET " + bed.Host().Address() + BootTestBed::kVersionFile +
                            " (from the boot configuration's assetCDNUri \"" + bed.Host().Address() + "\")";
  for (const char* attempt : {"try 1: ", "try 2: "}) {
    EXPECT_EQ(log.Count(core::LogLevel::Error, std::string("[Boot] package main: ") + attempt +
                                                   "the asset host refused the request: " + asked +
                                                   ": [main] version request failed: HTTP/1.1 500"),
              1u)
        << attempt << ::testing::PrintToString(EntryLogLines(log));
  }
  EXPECT_EQ(log.Count("try 3"), 0u);
  EXPECT_TRUE(core::Boot::StopReason().empty());
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[Boot] PkgName:"), 1);
  // The entry's one-time part ran while the package was still failing, and only once.
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[SDK] PaySDKHelper Init!!"), 1);
  EXPECT_EQ(BootTestLoginDialog::opened, 1);
}

// A person's client keeps trying a host that is down, with the same named line each time, and
// goes on once the host is back.
TEST(GameEntryTest, APersonsClientKeepsTryingAFailingHostAndGoesOnOnceItAnswers) {
  core::LogCapture log;
  BootTestBed bed;
  bed.Host().FailTimes(BootTestBed::kVersionFile, 1000, 503);
  bed.EnterBootScene();
  const auto tries = [&] { return log.Count(core::LogLevel::Error, "[Boot] package main: try "); };
  ASSERT_TRUE(bed.StepUntil([&] { return tries() >= 2 * core::Boot::HeadlessTries; }, 600));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Boot] package main: try " + std::to_string(2 * core::Boot::HeadlessTries) + ": "),
            1u);
  EXPECT_FALSE(platform::Application::IsQuitRequested());
  EXPECT_EQ(BootTestLoginDialog::opened, 0);
  bed.Host().ClearFaults();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }, 600));
  EXPECT_TRUE(core::Boot::StopReason().empty());
  EXPECT_EQ(BootTestLoginDialog::opened, 1);
}

// A headless run (simulated time) against an asset host whose port is closed: HeadlessTries tries,
// each named, then the boot stops the run with that reason; the game entry never starts.
TEST(GameEntryTest, AHeadlessRunAgainstAClosedPortStopsAfterItsTriesWithTheNamedReason) {
  core::LogCapture log;
  BootTestBed bed;
  const std::string address = bed.Host().Address();
  bed.Host().Stop();
  bed.EnterBootScene();
  const int ran = bed.Player().RunSimulated(2000);
  EXPECT_LT(ran, 2000) << "the run did not stop";
  EXPECT_TRUE(platform::Application::IsQuitRequested());
  const std::string asked = "cannot reach the asset host: GET " + address + BootTestBed::kVersionFile +
                            " (from the boot configuration's assetCDNUri \"" + address + "\"): [main] version request failed: ";
  const std::string check = "; check the configuration's asset address and that the asset host runs";
  for (int attempt = 1; attempt <= core::Boot::HeadlessTries; ++attempt) {
    const std::string head =
        "[Boot] package main: try " + std::to_string(attempt) + " of " + std::to_string(core::Boot::HeadlessTries) + ": ";
    const auto lines = log.OfType(platform::LogType::Error);
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const core::LogCapture::Line& l) {
      return l.message.rfind(head + asked, 0) == 0 && l.message.size() > check.size() &&
             l.message.compare(l.message.size() - check.size(), check.size(), check) == 0;
    });
    EXPECT_TRUE(named) << head << ::testing::PrintToString(EntryLogLines(log));
  }
  EXPECT_EQ(log.Count("try " + std::to_string(core::Boot::HeadlessTries + 1)), 0u);
  const std::string& reason = core::Boot::StopReason();
  EXPECT_EQ(reason.rfind("[Boot] the boot stops the run: package main did not start in 5 tries; the last: package "
                         "main: try 5 of 5: cannot reach the asset host: GET " +
                             address,
                         0),
            0u)
      << reason;
  EXPECT_TRUE(log.Contains(platform::LogType::Error, reason));
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[Game] Start!"), 0);
  EXPECT_EQ(BootTestLoginDialog::opened, 0);
}

// The asset host holds no package (the local server answers 404): the line says to publish one.
TEST(GameEntryTest, AHeadlessRunAgainstAHostWithoutThePackageSaysToPublishIt) {
  core::LogCapture log;
  BootTestBed bed;
  bed.Host().FailTimes(BootTestBed::kVersionFile, 1000, 404);
  platform::Player::SetRunsOnSimulatedTime(true);
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([] { return platform::Application::IsQuitRequested(); }, 600));
  EXPECT_EQ(bed.Host().RequestCount(BootTestBed::kVersionFile), core::Boot::HeadlessTries);
  EXPECT_EQ(log.Count(core::LogLevel::Error,
                      "[Boot] package main: try 5 of 5: the asset host has no such file: GET " + bed.Host().Address() +
                          BootTestBed::kVersionFile + " (from the boot configuration's assetCDNUri \"" + bed.Host().Address() +
                          "\"): [main] version request failed: HTTP/1.1 404 Not Found; publish the package there "
                          "(tools/publish-package.py) or check the configuration's asset address"),
            1u)
      << ::testing::PrintToString(EntryLogLines(log));
  EXPECT_NE(core::Boot::StopReason().find("package main did not start in 5 tries"), std::string::npos);
  EXPECT_EQ(BootTestLoginDialog::opened, 0);
}

// The host refuses the data bundle three times: it is asked for again at once after each failed
// request, each failure a named line, until it arrives, and the boot goes on with it.
TEST(GameEntryTest, ADataBundleThatFailsIsAskedForAgainAtOnceWithANamedLineUntilItArrives) {
  core::LogCapture log;
  BootTestBed bed;
  EmptyDataBundle();
  bed.Host().FailTimes(BootTestBed::kDataFile, 3, 503);
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }, 900)) << ::testing::PrintToString(EntryLogLines(log));
  EXPECT_EQ(bed.Host().RequestCount(BootTestBed::kDataFile), 4);  // three refused, then the one answered
  // A request tries the package's main and fallback addresses: the first request meets two
  // refusals and fails, named with the address asked last; the second meets the third refusal at
  // its main address and gets the bundle from its fallback.
  const std::string head = "[Boot] data bundle data_data: try ";
  const std::string rest = ": the asset host refused the request: GET " + bed.Host().Address() + BootTestBed::kDataFile +
                           " (from the boot configuration's assetCDNUri \"" + bed.Host().Address() +
                           "\"): Failed to load data_data.bytes : HTTP/1.1 503";
  EXPECT_EQ(log.Count(core::LogLevel::Error, head + "1" + rest), 1u) << ::testing::PrintToString(EntryLogLines(log));
  EXPECT_EQ(log.Count(core::LogLevel::Error, head + "2"), 0u);
  EXPECT_TRUE(data::BinaryBundle::Default().IsBinLoaded());
  EXPECT_FALSE(data::BinaryBundle::Default().Files().empty());
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[BundleFiles] LoadBundleBin data_data count:"), 1);
  EXPECT_EQ(BootTestLoginDialog::opened, 1);
  // Once it holds data, a load finishes at once: no request, no log line.
  log.Clear();
  auto again = data::LoadBinByAssetPackage(data::BinaryBundle::Default(), "data_data", false);
  EXPECT_TRUE(again.IsCompleted());
  EXPECT_EQ(bed.Host().RequestCount(BootTestBed::kDataFile), 4);
  EXPECT_EQ(EntryCount(EntryLogLines(log), "LoadBundleBin"), 0);
}

// On simulated time a data bundle that never arrives stops the run after its requests.
TEST(GameEntryTest, AHeadlessRunWhoseDataBundleNeverArrivesStopsAfterItsRequests) {
  core::LogCapture log;
  BootTestBed bed;
  EmptyDataBundle();
  bed.Host().FailTimes(BootTestBed::kDataFile, 1000, 404);
  platform::Player::SetRunsOnSimulatedTime(true);
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([] { return platform::Application::IsQuitRequested(); }, 900));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Boot] data bundle data_data: try "),
            static_cast<std::size_t>(core::Boot::HeadlessTries));
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Boot] data bundle data_data: try 5 of 5: the asset host has no such file: "), 1u);
  EXPECT_NE(core::Boot::StopReason().find("data bundle data_data did not arrive in 5 requests"), std::string::npos)
      << core::Boot::StopReason();
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[Game] Start!"), 0);
  EXPECT_EQ(BootTestLoginDialog::opened, 0);
}

// A data bundle that arrives but cannot be read ends the boot, on a person's client too: no table
// could be read, so the game entry does not start.
TEST(GameEntryTest, ADataBundleThatArrivesUnreadableEndsTheBoot) {
  core::LogCapture log;
  BootTestBed bed([](BootTestBed& b) {
    devserver::AssetHost::PublishPackage(b.Player().DataPath() + "/host", "main", BootTestBed::kPackageVersion,
                                         {{"data_data", "data_data.bytes", "not a gzip stream"}});
  });
  EmptyDataBundle();
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([] { return !core::Boot::StopReason().empty(); }, 600))
      << ::testing::PrintToString(EntryLogLines(log));
  EXPECT_EQ(core::Boot::StopReason().rfind("[Boot] the boot ends: data bundle data_data arrived from the asset host at " +
                                               bed.Host().Address() + "/StreamingAssets but holds no readable file index",
                                           0),
            0u)
      << core::Boot::StopReason();
  EXPECT_GT(log.Count(core::LogLevel::Error, "[BinaryBundle] ParseBundleBin error"), 0u);
  EXPECT_FALSE(platform::Application::IsQuitRequested());
  bed.StepUntil([] { return false; }, 30);
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[Game] Start!"), 0);
  EXPECT_EQ(BootTestLoginDialog::opened, 0);
  EmptyDataBundle();
}

// A package in host mode whose asset host offers a newer version: the entry downloads it and
// returns to the boot scene by the game's scene switch, which applies the graphics settings again,
// and the next start finds nothing newer.
TEST(GameEntryTest, AFinishedHotUpdateReturnsToTheBootSceneByTheGamesSceneSwitch) {
  namespace fs = std::filesystem;
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));

  // The version the boot started with ships inside the application; the host then offers a newer one.
  const std::string hostRoot = bed.Player().DataPath() + "/host";
  const std::string shipped = bed.Player().DataPath() + "/app/StreamingAssets";
  fs::create_directories(shipped);
  fs::copy(hostRoot + "/StreamingAssets/main", shipped + "/main",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  struct KeepStreamingAssets {
    std::string path = platform::Application::Settings().streamingAssetsPath;
    ~KeepStreamingAssets() { platform::Application::Settings().streamingAssetsPath = path; }
  } keep;
  platform::Application::Settings().streamingAssetsPath = shipped;
  auto init = core::AssetPackageHelper::InitPackage("main", platform::EPlayMode::HostPlayMode, true,
                                                    bed.Host().Address() + "/StreamingAssets", "");
  ASSERT_NE(init, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return init->IsDone(); }));
  ASSERT_EQ(init->Status(), platform::EOperationStatus::Succeed) << init->Error();
  devserver::AssetHost::PublishPackage(
      hostRoot, "main", "2026-01-02-1",
      {{"data_data", "data_data.bytes", "unchanged name, new bytes"}, {"music", "music.bytes", "music"}});

  log.Clear();
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log, 2); }, 600)) << ::testing::PrintToString(EntryLogLines(log));
  const auto lines = EntryLogLines(log);
  const int finished = EntryIndexOf(lines, "[HotResUpdate] finish !");
  ASSERT_GE(finished, 0) << ::testing::PrintToString(lines);
  EXPECT_EQ(EntryCount(lines, "[HotResUpdate] Start !"), 1);
  const std::vector<std::string> after(lines.begin() + finished, lines.end());
  EXPECT_GE(EntryIndexOf(after, "QualityUtils.SetQualityLevel("), 0) << ::testing::PrintToString(after);
  EXPECT_GE(EntryIndexOf(after, "[Game] Start!"), 0);
  EXPECT_EQ(EntryCount(after, "HotRes Check!"), 1);
  EXPECT_EQ(bed.Host().RequestCount("/StreamingAssets/main/music.bytes"), 1);
}

TEST(GameEntryTest, TheSdksStartOnlyAfterThePrivacyConsentIsAgreed) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));
  const auto lines = EntryLogLines(log);
  EXPECT_LT(EntryIndexOf(lines, "[SDK] PrivacySDKHelper True"), EntryIndexOf(lines, "[SDK] PaySDKHelper Init!!"));
  EXPECT_FALSE(platform::Application::IsQuitRequested());
}

TEST(GameEntryTest, ARefusedConsentQuitsTheApplicationAndStartsNoSdk) {
  core::LogCapture log;
  BootTestBed bed;
  bed.Desktop().settings.privacyStatus = "0";
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return platform::Application::IsQuitRequested(); }));
  const auto lines = EntryLogLines(log);
  EXPECT_GE(EntryIndexOf(lines, "[SDK] PrivacySDKHelper False"), 0);
  EXPECT_EQ(EntryCount(lines, "[SDK] PaySDKHelper Init!!"), 0);
}

TEST(GameEntryTest, WithoutAConsentFlowTheSdksStartInsideTheOneTimeInitialisation) {
  core::LogCapture log;
  BootTestBed bed;
  sdk::PrivacySDKHelper::USE_SDK = false;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));
  const auto lines = EntryLogLines(log);
  EXPECT_EQ(EntryIndexOf(lines, "[SDK] PrivacySDKHelper"), -1);
  EXPECT_GE(EntryIndexOf(lines, "[SDK] PaySDKHelper Init!!"), 0);
  // Init runs from the boot before the package is ready, so before the start-up task.
  EXPECT_LT(EntryIndexOf(lines, "[SDK] PaySDKHelper Init!!"), EntryIndexOf(lines, "[Game] Start!"));
  // A second start of the entry starts nothing again.
  Entry::Start();
  bed.StepUntil([&] { return EntryBootEnded(log, 2); });
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[SDK] PaySDKHelper Init!!"), 1);
}

TEST(GameEntryTest, GameCodeDeliveredAsAnAssetStartsTheEntryOnlyAfterTheDataBundle) {
  core::LogCapture log;
  BootTestBed bed;
  EmptyDataBundle();  // asked for only while it holds nothing
  bed.EnterBootScene([](core::Boot& boot) { boot.dllUseRes = true; });
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));
  const auto lines = EntryLogLines(log);
  EXPECT_GT(EntryIndexOf(lines, "[SDK] PaySDKHelper Init!!"), EntryIndexOf(lines, "[Boot] PkgName:"));
  EXPECT_EQ(bed.Host().RequestCount(BootTestBed::kDataFile), 1);
  EXPECT_EQ(EntryCount(lines, "[SDK] PaySDKHelper Init!!"), 1);
}

TEST(GameEntryTest, ABootEndObjectTakesTheBootTablesInsteadOfTheGameEntry) {
  core::LogCapture log;
  BootTestBed bed;
  platform::GameObject* bootEnd = nullptr;
  bed.EnterBootScene([&](core::Boot& boot) {
    bootEnd = platform::GameObject::Create("BootEnd");
    bootEnd->SetActive(false);
    boot.bootEndPrefab = bootEnd;
  });
  ASSERT_TRUE(bed.StepUntil([&] { return bootEnd && bootEnd->ActiveSelf(); }));
  EXPECT_TRUE(platform::Object::FindObjectsOfType<core::DestroyAfterBoot>(true).empty());
  bed.StepUntil([] { return false; }, 10);
  EXPECT_EQ(EntryCount(EntryLogLines(log), "[Game] Start!"), 0);
  EXPECT_EQ(BootTestLoginDialog::opened, 0);
}

// The boot configuration's TLS entries reach the network service; verification goes
// off only in a Dev build, and never silently.
TEST(GameEntryTest, TheStartUpTakesTheTlsEntriesAndTurnsVerificationOffOnlyInADevBuild) {
  const struct {
    core::GameCodeName codeName;
    bool verifies;
    platform::LogType logged;
    const char* text;
  } cases[] = {
      {core::GameCodeName::Dev, false, platform::LogType::Warning, "[Net] TLS peer verification is OFF"},
      {core::GameCodeName::Release, true, platform::LogType::Error, "[Net] tlsVerifyPeer false is refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.codeName));
    core::LogCapture log;
    {
      BootTestBed bed([&](BootTestBed& b) {
        b.Config().CodeName = c.codeName;
        b.Config().tlsCaFile = "certs/private-ca.pem";
        b.Config().tlsVerifyPeer = false;
      });
      const platform::NetTlsSettings& tls = platform::NetService::Default().Tls();
      EXPECT_EQ(tls.extraCaFile, "certs/private-ca.pem");
      EXPECT_EQ(tls.verifyPeer, c.verifies);
      EXPECT_TRUE(log.Contains(c.logged, c.text));
    }
    platform::NetService::Default().SetTls({});
  }
  // Left alone, the peers are verified and nothing is said.
  core::LogCapture log;
  BootTestBed bed;
  EXPECT_TRUE(platform::NetService::Default().Tls().verifyPeer);
  EXPECT_EQ(platform::NetService::Default().Tls().extraCaFile, "");
  EXPECT_FALSE(log.Contains(platform::LogType::Warning, "TLS"));
}

TEST(GameEntryTest, TheStartUpFillsTheSessionAndTheDialogFrameworkFromTheBootConfiguration) {
  core::LogCapture log;
  BootTestBed bed([](BootTestBed& b) {
    b.Config().url = "http://front.example/{codename}";
    b.Config().flag = core::BootFlag::WechatAndroid;
    b.Config().CodeName = core::GameCodeName::Dev;
  });
  const net::SessionSettings& session = net::SessionSettings::Current();
  EXPECT_EQ(session.frontUrl, "http://front.example/{codename}");
  EXPECT_EQ(session.codeName, "Dev");
  EXPECT_TRUE(session.wechatAndroid);
  EXPECT_TRUE(session.addressTypeFront);
  EXPECT_EQ(sdk::SdkHooks::Settings().appBuildVersion, "1.2.3");
  config::ClientParameterTable::GameLoginMaxDelay = 3.5f;
  config::ClientParameterTable::FailAdCount = 5;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));
  // The boot tables' rows do not name them: the values set before stay, copied at the start.
  EXPECT_DOUBLE_EQ(session.gameLoginMaxDelay, 3.5);
  EXPECT_EQ(sdk::SdkHooks::Settings().failAdCount, 5);
  config::ClientParameterTable::GameLoginMaxDelay = 8.0f;
  config::ClientParameterTable::FailAdCount = 3;
  sdk::SdkHooks::Settings().failAdCount = 3;
  EXPECT_EQ(ui::UIHelper::Params().packageIndex, "testdata/ui/client_fui.json");
  EXPECT_EQ(ui::UIHelper::Params().fontName, "FZCuYuan-Da-M03S.ttf");
  EXPECT_EQ(ui::UIHelper::Font(), "FZCuYuan-Da-M03S");
  // The dialog framework finds rows of the UITemplate table by name.
  const ui::UITemplateRow* main = ui::UITemplateSource::Find("MainDialog");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Package,
            (std::vector<std::string>{"Common", "Main", "Slb_Common", "RegionRedPacket", "Activity1023_SaveAQiu"}));
  EXPECT_EQ(main->Layer, ui::DialogLayer::Root);
  EXPECT_EQ(ui::UITemplateSource::Find("NoSuchDialog"), nullptr);
  // The table queries read the server clock and the player state through the start-up's slots.
  const config::TableServices& tables = config::TableServices::Get();
  net::ServerTimeHelper::SerTzong = 8 * 3600;
  EXPECT_EQ(tables.SerTzong(), 8 * 3600);
  net::ServerTimeHelper::SerTzong = 0;
  EXPECT_EQ(tables.PlayerSeasonId(), std::nullopt);  // no profile has arrived
  EXPECT_TRUE(tables.additionValue);
}

// Boots the client with the remote error log pointed at a local endpoint, waits until `ready`
// holds, logs `line` as an error and returns the endpoint's record of that line.
std::optional<devserver::LogRecord> RemoteLogRecordOf(const std::string& line, bool platformLogin,
                                                      const std::function<bool(const core::LogCapture&)>& ready) {
  core::LogCapture log;
  devserver::LogEndpoint endpoint(platform::NetService::Default());
  if (!endpoint.Listen()) return std::nullopt;
  const core::AliLogSettings saved = core::AliLogService::Settings();
  core::AliLogService::Settings().address = endpoint.Address();
  std::optional<devserver::LogRecord> found;
  {
    BootTestBed bed;
    if (platformLogin) net::LoginHelper::USE_SDK = true;  // a client started without a local test account
    bed.EnterBootScene();
    if (bed.StepUntil([&] { return ready(log); })) {
      core::Log::Error(line);
      bed.StepUntil([&] {
        for (const auto& r : endpoint.Records())
          if (r.Field("desc") == line) found = r;
        return found.has_value();
      });
    }
  }
  core::AliLogService::Settings() = saved;
  return found;
}

TEST(GameEntryTest, RemoteLogRecordsCarryTheTopDialogOnceTheLoginScreenIsOpen) {
  const auto record =
      RemoteLogRecordOf("[Test] after the login screen", false, [](const core::LogCapture& log) { return EntryBootEnded(log); });
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Field("extra"), "TopUI: LoginDialog");
}

// The platform login that the login chain runs at start-up hands its open ids to the remote error
// log: a record written after it carries them (the game's platform facade sets them; before, every
// record said "null").
TEST(GameEntryTest, RemoteLogRecordsCarryThePlatformLoginsOpenIds) {
  const auto record = RemoteLogRecordOf("[Test] after the platform login", true, [](const core::LogCapture& log) {
    return EntryCount(EntryLogLines(log), "[SDK] SDKLogin callback success!!") > 0;
  });
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Field("sdkOpenUID"), "desktop-open-id");
  EXPECT_EQ(record->Field("nativeOpenUID"), "desktop-user");
}

TEST(GameEntryTest, TheBootBackgroundChangesOnlyWhenTheStartsMiniGameIsTheEvilOne) {
  namespace P = config::ClientParameterTable;
  const int savedEvil = P::EvilMiniGameID;
  for (const bool evil : {false, true}) {
    core::LogCapture log;
    BootTestBed bed;
    platform::AssetManager::Current().RegisterAsset("EvilLoading", std::make_shared<platform::Texture>("EvilLoading", 4, 4));
    // The mini-game guide is on and DefaultMiniGameId is 0: the start's mini-game is 0.
    P::EvilMiniGameID = evil ? minigame::MiniGameHelper::MiniGameIdNoSave() : 65;
    bed.EnterBootScene();
    ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));
    auto* bg = platform::Object::FindObjectOfType<view::BootBGImage>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Shown(), evil ? "EvilLoading" : "") << evil;
  }
  P::EvilMiniGameID = savedEvil;
}

// The click sound is the asset the boot tables' SoundClick row names (the sample's "uisnd_button"),
// not the built-in default the dialog framework was started with before the tables were in.
TEST(GameEntryTest, TheClickSoundIsTheOneTheBootTablesSoundClickRowNames) {
  namespace P = config::ClientParameterTable;
  BootTestBed bed;
  // As in a fresh process: the built-in default, the parameter table not loaded yet.
  const std::string builtIn = P::SoundClick;
  P::SoundClick = "uisnd_click";
  config::ClientParameterRows::Instance().Unload();
  platform::Stage::Inst().SetClickSound(nullptr);
  for (const char* clip : {"uisnd_click", "uisnd_button"})
    platform::AssetManager::Current().RegisterAsset(clip, std::make_shared<platform::AudioClip>(clip, 0.2f));
  core::LogCapture log;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log); }));
  ASSERT_EQ(P::SoundClick, "uisnd_button");
  // The commons the login screen loads once it is open (the sound among them).
  auto commons = ui::UIHelper::LoadCommons(false);
  ASSERT_TRUE(bed.StepUntil([&] { return commons.IsCompleted(); }));
  ASSERT_NE(platform::Stage::Inst().ClickSound(), nullptr);
  EXPECT_EQ(platform::Stage::Inst().ClickSound()->name, "uisnd_button");
  EXPECT_TRUE(platform::Stage::Inst().ClickSound()->neverDestroy);
  platform::Stage::Inst().SetClickSound(nullptr);
  P::SoundClick = builtIn;
}

TEST(GameEntryTest, TheStageHasTheScreensLogicalSizeAndFollowsAResolutionChange) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return EntryBootEnded(log) && BootTestLoginDialog::opened == 1; }));
  // A 1080 x 1920 screen holds the 886 x 1920 design at scale 1: the stage is the screen.
  platform::Stage& stage = platform::Stage::Inst();
  EXPECT_FLOAT_EQ(stage.Width(), 1080);
  EXPECT_FLOAT_EQ(stage.Height(), 1920);
  EXPECT_FLOAT_EQ(stage.Root().Width(), 1080);
  EXPECT_FLOAT_EQ(stage.Root().Height(), 1920);
  // The login screen was made full-screen at the stage's size.
  std::shared_ptr<ui::UIDialog> top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  ASSERT_TRUE(top && top->Content);
  EXPECT_FLOAT_EQ(top->Content->Width(), 1080);
  EXPECT_FLOAT_EQ(top->Content->Height(), 1920);

  // The settings' lowest resolution renders 877 x 1559 pixels: the same logical stage at a
  // smaller scale.
  core::SettingHelper::SetResolution(core::Resolution::Low);
  EXPECT_EQ(platform::Screen::Width(), 877);
  EXPECT_EQ(platform::Screen::Height(), 1559);
  EXPECT_NEAR(platform::UIContentScaler::ScaleFactor(), 1559.0f / 1920, 1e-5);
  EXPECT_FLOAT_EQ(stage.Width(), 1080);
  EXPECT_FLOAT_EQ(stage.Height(), 1920);

  // Other shapes: the scale at which the whole design fits, the stage the rest of the screen.
  struct Case {
    int width, height;
    float stageWidth, stageHeight;
  };
  const Case cases[] = {{540, 960, 1080, 1920}, {1080, 2400, 886, 1969}, {1440, 1920, 1440, 1920}, {886, 1920, 886, 1920}};
  for (const Case& c : cases) {
    platform::Screen::SetResolution(c.width, c.height, true);
    EXPECT_FLOAT_EQ(stage.Width(), c.stageWidth) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(stage.Height(), c.stageHeight) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(stage.Root().Height(), c.stageHeight) << c.width << " x " << c.height;
    // The login screen is kept at the root's size.
    EXPECT_FLOAT_EQ(top->Content->Width(), c.stageWidth) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(top->Content->Height(), c.stageHeight) << c.width << " x " << c.height;
  }
  // A size that is not positive changes nothing.
  platform::Screen::SetResolution(0, 1920, true);
  EXPECT_FLOAT_EQ(stage.Width(), 886);
  EXPECT_FLOAT_EQ(stage.Height(), 1920);
}

}  // namespace
}  // namespace game
