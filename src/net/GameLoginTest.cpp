#include "net/LoginGameNode.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "core/BootConfig.h"
#include "core/GameAgent.h"
#include "core/GameConfig.h"
#include "core/GameTime.h"
#include "core/NodeIns.h"
#include "core/RealTime.h"
#include "core/testing/LogCapture.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"
#include "data/params/Net.h"
#include "data/testing/TestRecords.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/NetClientNode.h"
#include "net/OnEnterGameNode.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "net/SessionSettings.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "net/testing/SessionTestBed.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

namespace net {
namespace {

constexpr std::int64_t kGameLoginServerNs = 1'800'000'000LL * 1'000'000'000LL + 250'000'000;

class GameLoginTest : public ::testing::Test {
 protected:
  explicit GameLoginTest(devserver::GameServerOptions options = {std::chrono::milliseconds(200)}, bool tls = false)
      : bed_({"testdata/server/session.json"}, "testdata/server/front.json", options, tls) {
    bed_.Game().SetClock([] { return kGameLoginServerNs; });
    bed_.Ui().openDialogs.push_back("LoginDialog");
  }
  ~GameLoginTest() override {
    LoginNode::SelectedServerID = 0;
    ServerTimeHelper::SerTzong = 0;
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    core::GameTime::SetTimeZone(core::TimeSpan());
  }

  // The login chain for the account, then what the login screen does when it accepts the server.
  void FrontLogin(const std::string& account) {
    platform::PlayerPrefs::SetString("LastAccountName", account);
    LoginNode& login = bed_.Agent().Get<LoginNode>();
    auto chain = login.Begin();
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return chain.IsCompleted(); }));
    ASSERT_EQ(login.error, "");
    ASSERT_TRUE(login.playerData);
    login.gameAddress = login.playerData->addr;
    login.playerUid = login.playerData->playerUid;
  }

  std::string GameLogin() {
    auto run = bed_.Agent().Get<LoginGameNode>().Begin();
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return run.IsCompleted(); }, std::chrono::milliseconds(10000)));
    return run.IsCompleted() ? run.Result() : "<running>";
  }

  SessionTestBed bed_;
};

TEST_F(GameLoginTest, TheWholeRoadFromFrontServerToHome) {
  core::LogCapture log;
  FrontLogin("ann");
  bed_.Agent().Get<ServerTime>().SetServerTime(1'000'000'000LL * 1'000'000'000LL);
  EXPECT_EQ(GameLogin(), "");
  EXPECT_EQ(bed_.Scenes().journal, (std::vector<std::string>{"loginNotify:ok", "home"}));
  EXPECT_TRUE(bed_.Ui().boxes.empty());

  // The request as the server got it.
  auto requests = bed_.Game().ReceivedOf("GameLoginRequest");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(bed_.Game().PlayerOf(bed_.Loop().LastSession())->uid, "1001");
  EXPECT_TRUE(bed_.Game().IsLoggedIn(bed_.Loop().LastSession()));

  // Clocks and zone from the answer.
  EXPECT_EQ(ServerTimeHelper::SerTzong, 28800);
  EXPECT_NEAR(static_cast<double>(bed_.Agent().Get<ServerTime>().unixTime), 1'800'000'000.0, 2.0);
  EXPECT_NEAR(static_cast<double>(core::GameTime::UnixTimeSeconds()), 1'800'000'000.0, 2.0);
  EXPECT_EQ(core::GameTime::TimeZone().TotalSeconds(), 28800.0);

  // The session token in the address never reaches the log.
  EXPECT_FALSE(log.Contains(platform::LogType::Log, "t-ann"));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "Begin GameLoginReq - isRelogin: False addr:ws://127.0.0.1:"));
}

// The front server over https and the game server over wss, each verified against the test authority.
class GameLoginOverTlsTest : public GameLoginTest {
 protected:
  GameLoginOverTlsTest() : GameLoginTest({std::chrono::milliseconds(200)}, true) {}
};

TEST_F(GameLoginOverTlsTest, TheWholeRoadOverHttpsAndWssReachesHome) {
  core::LogCapture log;
  ASSERT_EQ(bed_.Front().BaseUrl().rfind("https://127.0.0.1:", 0), 0u);
  FrontLogin("ann");
  ASSERT_EQ(bed_.Front().Received().size(), 1u);
  EXPECT_TRUE(bed_.Front().Received()[0].signatureOk);
  EXPECT_EQ(bed_.Agent().Get<LoginNode>().gameAddress.rfind("wss://127.0.0.1:", 0), 0u);
  bed_.Agent().Get<ServerTime>().SetServerTime(1'000'000'000LL * 1'000'000'000LL);
  EXPECT_EQ(GameLogin(), "");
  EXPECT_EQ(bed_.Scenes().journal, (std::vector<std::string>{"loginNotify:ok", "home"}));
  EXPECT_TRUE(bed_.Game().IsLoggedIn(bed_.Loop().LastSession()));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "Begin GameLoginReq - isRelogin: False addr:wss://127.0.0.1:"));

  // Another front query goes over the kept connection of the first.
  FrontLogin("ann");
  EXPECT_EQ(bed_.Front().Received().size(), 2u);
  EXPECT_EQ(bed_.Front().ConnectionCount(), 1u);
}

TEST_F(GameLoginTest, TheTablesNeededBeforeHomeLoadBeforeTheRequest) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("gamelogin_tables_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  { std::ofstream(dir / "Tip.csv") << "Name,Text\nstring,string\nkey,text\n,\nHello,World\n"; }
  data::BundleFilesManager::Instance().Init(dir.string(), false);
  data::testing_records::TipTable tips;
  data::TableManager::Instance().Init({&tips});
  data::ClientParameterFields::ToHomeTables = {"Tip", "Nope"};

  core::LogCapture log;
  FrontLogin("ann");
  EXPECT_EQ(GameLogin(), "");
  EXPECT_TRUE(tips.IsLoaded());
  // A name that is no table is reported and skipped; the login goes on.
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[LoginGameNode] ToHomeTables names no table: Nope"));
  EXPECT_EQ(bed_.Ui().Count("commons"), 1);
  EXPECT_EQ(bed_.Scenes().journal, (std::vector<std::string>{"loginNotify:ok", "home"}));

  data::TableManager::Instance().Clear();
  fs::remove_all(dir);
}

TEST_F(GameLoginTest, PreloadsAreKeptAndAFailedOneIsSkipped) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(bed_.Loop().Player().DataPath()) / "StreamingAssets";
  const std::string bytes = "preloaded bytes";
  platform::PackageManifest manifest;
  manifest.packageName = "main";
  manifest.packageVersion = "v1";
  manifest.files.push_back(platform::PackageManifest::Describe(
      "Models_Home", "Models_Home", {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
  fs::create_directories(root / "main");
  std::ofstream(root / "main" / "Models_Home", std::ios::binary) << bytes;
  std::ofstream(root / "main" / platform::PackageManifest::ManifestFileName("main", "v1")) << manifest.ToJson();
  std::ofstream(root / "main" / "main.version") << "v1\n";
  auto& assets = platform::AssetPackageSystem::Current();
  assets.Initialize();
  auto package = assets.CreatePackage("main");
  ASSERT_NE(package, nullptr);
  assets.SetDefaultPackage(package);
  auto init = package->InitializeAsync(platform::OfflinePlayModeParameters{root.string()});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return init->IsFinished(); }));
  ASSERT_EQ(init->Status(), platform::EOperationStatus::Succeed) << init->Error();
  data::ClientParameterFields::ToHomeABBundles = {"Missing_Asset", "Models_Home"};

  core::LogCapture log;
  FrontLogin("ann");
  EXPECT_EQ(GameLogin(), "");
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Preload] Bundle loaded: Models_Home"));
  EXPECT_FALSE(log.Contains(platform::LogType::Log, "[Preload] Bundle loaded: Missing_Asset"));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Preload] All preload bundles processed."));
  // The loaded one stays in use; the failed one holds nothing.
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("Models_Home"), 1);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("Missing_Asset"), 0);
}

// The version the front and game servers receive is the boot configuration's build version, not
// the engine's application version.
TEST_F(GameLoginTest, BothServersReceiveTheBuildVersionOfTheBootConfiguration) {
  const std::string engineVersion = platform::Application::Settings().version;
  platform::Application::Settings().version = "1.0.0";
  core::BootConfig::instance = core::BootConfig::FromJson(R"({"CodeName": "Dev", "appVersion": {"buildVersion": "1.4.0"}})");
  core::GameConfig::ResetAppVersion();
  FrontLogin("ann");
  EXPECT_EQ(GameLogin(), "");
  core::BootConfig::instance.reset();
  core::GameConfig::ResetAppVersion();
  platform::Application::Settings().version = engineVersion;
  ASSERT_EQ(bed_.Front().Received().size(), 1u);
  EXPECT_EQ(bed_.Front().Received()[0].params.at("ver"), "1.4.0");
  const auto sent = SentOf<pbproto::GameLoginRequest>(bed_.Game(), "GameLoginRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].version, "1.4.0");
}

TEST_F(GameLoginTest, TheRequestCarriesTheLoginFacts) {
  FrontLogin("ann");
  pbproto::GameLoginRequest req;
  bed_.Agent().Get<LoginNode>().token = "tok";
  LoginHelper::AssignGameLogin(req, false, LoginHelper::GetWechatOpenIdOrAccount());
  EXPECT_EQ(req.playerUid, "1001");
  EXPECT_EQ(req.regionID, 1);
  EXPECT_EQ(req.accountName, "ann");
  EXPECT_EQ(req.os(), "android");
  EXPECT_EQ(req.devicePlatform, pbproto::DevicePlatformType::DevicePlatformPC);
  EXPECT_EQ(req.platformToken(), "tok");
  EXPECT_EQ(req.nativeOpenID(), "ann");
  EXPECT_FALSE(req.isReLogin);
  EXPECT_FALSE(req.ShouldSerializetimestamp());

  // Without the platform SDK the channel is the name of the build's platform, not the engine's.
  const platform::RuntimePlatform was = platform::Application::Settings().platform;
  const struct {
    platform::RuntimePlatform runtime;
    const char* channel;
  } channels[] = {{platform::RuntimePlatform::Android, "Android"},
                  {platform::RuntimePlatform::IPhonePlayer, "iOS"},
                  {platform::RuntimePlatform::WindowsPlayer, "PC"}};
  for (const auto& c : channels) {
    platform::Application::Settings().platform = c.runtime;
    pbproto::GameLoginRequest other;
    LoginHelper::AssignGameLogin(other, false, LoginHelper::GetWechatOpenIdOrAccount());
    EXPECT_EQ(other.channel(), c.channel);
  }
  platform::Application::Settings().platform = was;
}

TEST_F(GameLoginTest, ARefusedLoginShowsTheServerTipAloneAndFails) {
  LoginNode::SelectedServerID = 2;
  FrontLogin("ann");
  std::string confirmed;
  bed_.Agent().Get<LoginGameNode>().SetOnLoginTipRespOnce([&](const std::string& tip) { confirmed = tip; });
  EXPECT_EQ(GameLogin(), LoginGameNode::RefusedError);
  ASSERT_EQ(bed_.Ui().boxes.size(), 1u);
  EXPECT_EQ(bed_.Ui().boxes[0].text, "Server full");
  // The zone and clocks are set even so.
  EXPECT_EQ(ServerTimeHelper::SerTzong, 28800);
  EXPECT_NEAR(static_cast<double>(bed_.Agent().Get<ServerTime>().unixTime), 1'800'000'000.0, 2.0);
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Ui().boxes.size(), 1u);
  EXPECT_TRUE(bed_.Scenes().bootScene);
  bed_.Ui().boxes[0].onOk();
  EXPECT_EQ(confirmed, "Server full");
}

TEST_F(GameLoginTest, ARefusalWithoutTheLoginScreenOpensIt) {
  bed_.Ui().openDialogs.clear();
  LoginNode::SelectedServerID = 2;
  FrontLogin("ann");
  EXPECT_EQ(GameLogin(), LoginGameNode::RefusedError);
  EXPECT_TRUE(bed_.Ui().boxes.empty());
  EXPECT_EQ(bed_.Ui().Count("open:LoginDialog"), 1);
}

TEST_F(GameLoginTest, ASilentServerTimesOutAfterTheMaximumDelay) {
  SessionSettings::Current().gameLoginMaxDelay = 0.5;
  FrontLogin("ann");
  bed_.Game().StallAnswers(true);
  const double started = platform::Time::RealtimeSinceStartupAsDouble();
  EXPECT_EQ(GameLogin(), LoginGameNode::TimeoutError);
  EXPECT_GE(platform::Time::RealtimeSinceStartupAsDouble() - started, 0.5);
  EXPECT_EQ(bed_.Game().ReceivedOf("GameLoginRequest").size(), 1u);
}

TEST_F(GameLoginTest, AnUnreachableGameServerFailsTheConnectStep) {
  FrontLogin("ann");
  bed_.Game().SetConnectFault(devserver::ConnectFault::Refuse);
  EXPECT_EQ(GameLogin(), "[Login] Connect Main(Game) failed");
  EXPECT_TRUE(bed_.Game().ReceivedOf("GameLoginRequest").empty());
}

TEST_F(GameLoginTest, WithoutAGameAddressNothingIsSentAndTheWaitTimesOut) {
  SessionSettings::Current().gameLoginMaxDelay = 0.2;
  EXPECT_EQ(GameLogin(), LoginGameNode::TimeoutError);
  EXPECT_EQ(bed_.Game().ConnectionCount(), 0);
}

// What the game login tells the platform side (analytics, reports, attribution).
class GameLoginPlatform : public ISessionPlatform {
 public:
  std::vector<std::string> journal;
  void OnPlayerLogined(std::string_view uid, std::string_view name, bool isRegister) override {
    journal.push_back("player:" + std::string(uid) + ":" + std::string(name) + (isRegister ? ":new" : ""));
  }
  void OnGameLogined() override { journal.push_back("gameLogined"); }
  void BindThirdPlatform(std::string_view uid, std::string_view way) override {
    journal.push_back("bind:" + std::string(uid) + ":" + std::string(way));
  }
};

TEST_F(GameLoginTest, TheLoginAnswerFillsThePlayerRecordAndTheBindingFollowsLater) {
  auto sdk = std::make_shared<GameLoginPlatform>();
  SessionHooks::SetPlatform(sdk);
  SessionSettings::Current().iosReBindTATime = 1000;
  auto info = std::make_shared<pbproto::PlayerInfo>();
  info->playerUid = "1001";
  info->playerName = "Ann";
  info->SetisRegister(true);
  bed_.Player().info = info;
  FrontLogin("ann");
  EXPECT_EQ(GameLogin(), "");
  EXPECT_EQ(sdk->journal, (std::vector<std::string>{"player:1001:Ann:new", "gameLogined"}));
  // The entered game's node clears the user's leftovers at the next login's data reset.
  ASSERT_NE(core::NodeIns<OnEnterGameNode>::node.Get(), nullptr);
  {
    core::LogCapture log;
    core::GameAgentBase::ResetDatas();
    EXPECT_TRUE(log.Contains(platform::LogType::Log, "OnEnterGameNode-Reset"));
  }
  EXPECT_EQ(bed_.Ui().Count("packages:clear"), 1);
  EXPECT_EQ(bed_.Scenes().journal.back(), "userStorage:clear");
  // The login answer's facts went to the record.
  EXPECT_EQ(bed_.Player().serverOpenTime, 1700000000u);
  ASSERT_NE(LoginHelper::GetRegionInfo(), nullptr);
  EXPECT_EQ(LoginHelper::GetRegionInfo()->mergeID, 7);
  // The attribution binding waits IOSReBindTATime ms of game time.
  const double loggedIn = platform::Time::RealtimeSinceStartupAsDouble();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return sdk->journal.size() == 3; }));
  EXPECT_NEAR(platform::Time::RealtimeSinceStartupAsDouble() - loggedIn, 1.0, 0.1);
  EXPECT_EQ(sdk->journal.back(), "bind:1001:delayBind");
}

TEST_F(GameLoginTest, NoBindingOnceTheBootSceneIsBack) {
  auto sdk = std::make_shared<GameLoginPlatform>();
  SessionHooks::SetPlatform(sdk);
  SessionSettings::Current().iosReBindTATime = 300;
  FrontLogin("ann");
  EXPECT_EQ(GameLogin(), "");
  // Without a player record nothing is reported for the player.
  EXPECT_EQ(sdk->journal, std::vector<std::string>{"gameLogined"});
  EXPECT_EQ(core::NodeIns<OnEnterGameNode>::node.Get(), nullptr);
  bed_.Scenes().bootScene = true;
  bed_.Loop().StepFrames(40);  // 0.67 s of game time
  EXPECT_EQ(sdk->journal, std::vector<std::string>{"gameLogined"});
}

class GameLoginSlowConnectTest : public GameLoginTest {
 protected:
  GameLoginSlowConnectTest() : GameLoginTest({std::chrono::milliseconds(8000)}) {}
};

TEST_F(GameLoginSlowConnectTest, AConnectThatLosesTheSixSecondRaceIsClosed) {
  SessionSettings::Current().socketTimeOut = true;
  FrontLogin("ann");
  bed_.Game().SetConnectFault(devserver::ConnectFault::Stall);
  auto run = LoginHelper::GameLoginReq(false);
  const double started = platform::Time::UnscaledTimeAsDouble();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return run.IsCompleted(); }, std::chrono::milliseconds(7000)));
  EXPECT_EQ(run.Result(), "[Login] Connect Main(Game) failed");
  EXPECT_GE(platform::Time::UnscaledTimeAsDouble() - started, 5.9);
  NetConnection& main = bed_.Agent().Get<NetClientNode>().mainConn;
  EXPECT_FALSE(main.IsConnecting());
  EXPECT_FALSE(main.IsConnected());
  bed_.Game().SetConnectFault(devserver::ConnectFault::None);
  bed_.Loop().Settle(std::chrono::milliseconds(100));
  EXPECT_TRUE(bed_.Game().ReceivedOf("GameLoginRequest").empty());
}

}  // namespace
}  // namespace net
