#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "core/WebLoaderHelper.h"
#include "core/testing/LogCapture.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/SessionSettings.h"
#include "net/testing/SessionTestBed.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

#include <map>

namespace net {
namespace {

// A platform-login answer with the fields a case sets.
LoginResult LoginChainAnswer(std::string status, int code, std::string error, std::string openId = {}, std::string token = {}) {
  LoginResult r;
  r.status = std::move(status);
  r.code = code;
  r.error = std::move(error);
  r.sdkOpenID = std::move(openId);
  r.token = std::move(token);
  return r;
}

class LoginChainTest : public ::testing::Test {
 protected:
  // The front queries go through the web loader: its tries, short here.
  LoginChainTest() {
    core::WebLoaderHelper::TimeOut = 1;
    core::WebLoaderHelper::TryDelay = 50;
  }
  ~LoginChainTest() override {
    core::WebLoaderHelper::TimeOut = 10;
    core::WebLoaderHelper::TryDelay = 300;
    core::WebLoaderHelper::TryCount = 5;
    LoginNode::SelectedServerID = 0;
  }
  // Runs one chain and counts the completions it signalled.
  int Run(platform::Task<> task) {
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }, std::chrono::milliseconds(8000)));
    task.Result();
    return completions_;
  }

  SessionTestBed bed_;
  LoginNode& login_ = bed_.Agent().Get<LoginNode>();
  int completions_ = 0;
};

TEST_F(LoginChainTest, WithoutSdkTheStoredAccountAsksTheFrontServerAndTheAnswerIsKept) {
  platform::PlayerPrefs::SetString("LastAccountName", "ann");
  login_.SetCompletedAction([&] { ++completions_; });
  EXPECT_EQ(Run(login_.Begin()), 1);
  EXPECT_TRUE(login_.Completed);
  EXPECT_EQ(login_.error, "");
  ASSERT_TRUE(login_.playerData);
  EXPECT_EQ(login_.playerData->id, 1);
  EXPECT_EQ(login_.playerData->state, ServerState::Hot);
  EXPECT_EQ(login_.playerData->playerUid, "1001");
  EXPECT_EQ(login_.playerData->addr, bed_.Game().Address("t-ann"));
  EXPECT_EQ(LoginHelper::GetServerID(), 1);
  EXPECT_EQ(platform::PlayerPrefs::GetString("LastFrontUrl"), bed_.Front().BaseUrl());

  ASSERT_EQ(bed_.Front().Received().size(), 1u);
  const devserver::FrontRequest& request = bed_.Front().Received()[0];
  EXPECT_TRUE(request.signatureOk);
  EXPECT_EQ(request.path, "/svrinfo");
  EXPECT_EQ(request.params.at("accountName"), "ann");
  EXPECT_EQ(request.params.at("devicePlatform"), "3");
  EXPECT_EQ(request.params.at("id"), "0");
  EXPECT_FALSE(login_.AuditServer());
  EXPECT_FALSE(data::ClientParameterFields::IOSCloseFuncEnable);
}

TEST_F(LoginChainTest, AStoreReviewServerTurnsTheReviewedFunctionsOff) {
  platform::PlayerPrefs::SetString("LastAccountName", "reviewer");
  EXPECT_FALSE(data::ClientParameterFields::IOSCloseFuncEnable);
  Run(login_.Begin());
  ASSERT_TRUE(login_.playerData);
  EXPECT_EQ(login_.playerData->playerUid, "audit");
  EXPECT_TRUE(data::ClientParameterFields::IOSCloseFuncEnable);
  EXPECT_TRUE(LoginHelper::IsAuditServer());
  // For the rest of the process: another account's answer leaves it on.
  platform::PlayerPrefs::SetString("LastAccountName", "ann");
  login_.account.clear();
  Run(login_.Begin());
  EXPECT_EQ(login_.playerData->playerUid, "1001");
  EXPECT_TRUE(data::ClientParameterFields::IOSCloseFuncEnable);
}

TEST_F(LoginChainTest, PickedServerAndMaintenanceStateComeBack) {
  login_.account = "ann";
  LoginNode::SelectedServerID = 3;
  Run(login_.BeginReqServerInfo());
  ASSERT_TRUE(login_.playerData);
  EXPECT_EQ(login_.playerData->id, 3);
  EXPECT_EQ(login_.playerData->state, ServerState::Maintain);
  EXPECT_EQ(login_.playerData->notice, "Down for maintenance until 12:00");
}

TEST_F(LoginChainTest, WithoutAnAccountTheRunCompletesAtOnceWithNoAnswer) {
  login_.SetCompletedAction([&] { ++completions_; });
  EXPECT_EQ(Run(login_.Begin()), 1);
  EXPECT_FALSE(login_.playerData);
  EXPECT_EQ(login_.error, "");
  EXPECT_TRUE(bed_.Front().Received().empty());
  // Registered after completion: called at once.
  int late = 0;
  login_.SetCompletedAction([&] { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(LoginChainTest, FrontServerFaultsCompleteTheRunWithAnErrorAndKeepThePreviousAnswer) {
  login_.account = "ann";
  Run(login_.BeginReqServerInfo());
  ASSERT_TRUE(login_.playerData);
  struct Case {
    devserver::FrontFault fault;
    const char* errorPart;
  } cases[] = {{devserver::FrontFault::Status500, " netError : "},
               {devserver::FrontFault::Stall, " netError : "},
               {devserver::FrontFault::NotJson, " jsonParseError "}};
  for (const Case& c : cases) {
    bed_.Front().SetFault(c.fault);
    Run(login_.BeginReqServerInfo());
    EXPECT_TRUE(login_.Completed);
    EXPECT_NE(login_.error.find(c.errorPart), std::string::npos) << login_.error;
    ASSERT_TRUE(login_.playerData);
    EXPECT_EQ(login_.playerData->id, 1);
  }
  // Each failing query was tried five times.
  EXPECT_EQ(bed_.Front().Received().size(), 1u + 5u + 5u + 1u);

  bed_.Front().SetFault(devserver::FrontFault::MissingKeys);
  Run(login_.BeginReqServerInfo());
  EXPECT_EQ(login_.error, "");
  ASSERT_TRUE(login_.playerData);
  EXPECT_EQ(login_.playerData->id, 0);
  EXPECT_EQ(login_.playerData->addr, "");
}

// A front server that keeps failing is asked as the web loader asks, as many times as its tries
// and each failed try followed by its pause of game time; the login logs the failure once, without
// the signed query of the address.
TEST_F(LoginChainTest, AFailingFrontServerIsAskedAsTheWebLoaderAsksAndItsFailureLoggedOnce) {
  login_.account = "ann";
  bed_.Front().SetFault(devserver::FrontFault::Status500);
  for (const int tries : {5, 2}) {
    core::WebLoaderHelper::TryCount = tries;
    const std::size_t before = bed_.Front().Received().size();
    core::LogCapture log;
    const double started = platform::Time::CurrentTimeAsDouble();
    Run(login_.BeginReqServerInfo());
    EXPECT_NE(login_.error.find(" netError : "), std::string::npos) << login_.error;
    EXPECT_EQ(bed_.Front().Received().size() - before, static_cast<std::size_t>(tries));
    EXPECT_GE(platform::Time::CurrentTimeAsDouble() - started, tries * 0.05);
    EXPECT_EQ(log.Count(core::LogLevel::Warn, "[HostLoginNode] ReqServerInfo failed: netError : "), 1u) << tries;
    // Named for the person running it: the address, its boot configuration field and the tries.
    EXPECT_EQ(
        log.Count(core::LogLevel::Error, "[HostLoginNode] cannot reach the front server: GET " + net::LoginHelper::GetFrontUrl() +
                                             " (from the boot configuration's url \"" + SessionSettings::Current().frontUrl +
                                             "\"), " + std::to_string(tries) + " tries: netError : "),
        1u)
        << tries;
    EXPECT_EQ(log.Count("sign="), 0u);
  }
}

TEST_F(LoginChainTest, AQuerySignedWithAnotherKeyIsRefused) {
  login_.account = "ann";
  SessionSettings::Current().frontSignKey = "WrongKey000000000000000000000000";
  Run(login_.BeginReqServerInfo());
  EXPECT_NE(login_.error.find("403"), std::string::npos) << login_.error;
  EXPECT_FALSE(login_.playerData);
  EXPECT_FALSE(bed_.Front().Received().back().signatureOk);
  // The key itself is in no error text.
  EXPECT_EQ(login_.error.find("WrongKey"), std::string::npos);
}

// The login facade as the session sees it: answers Login with the queued results.
class LoginChainPlatform : public ISessionPlatform {
 public:
  bool inited = false;
  bool userCenter = true;
  int logins = 0;
  std::map<std::uint64_t, std::function<void(const LoginResult&)>> listeners;
  std::vector<std::string> tags;
  std::uint64_t next = 1;
  LoginResult answer;

  bool IsInited() override { return inited; }
  void Login() override {
    ++logins;
    Post(answer);
  }
  void Post(const LoginResult& r) {
    auto copy = listeners;
    for (auto& [id, l] : copy) l(r);
  }
  std::uint64_t AddLoginListener(std::function<void(const LoginResult&)> l) override {
    listeners[next] = std::move(l);
    return next++;
  }
  void RemoveLoginListener(std::uint64_t id) override { listeners.erase(id); }
  bool HasUserCenter() override { return userCenter; }
  void TrackNetLog(std::string_view tag, const std::map<std::string, std::string>& props,
                   const std::map<std::string, bool>& flags) override {
    tags.emplace_back(tag);
    for (const auto& [key, value] : props) tracked += key + "=" + value + ";";
    for (const auto& [key, value] : flags) tracked += key + (value ? "=yes;" : "=no;");
  }
  std::string tracked;
};

class LoginChainSdkTest : public LoginChainTest {
 protected:
  LoginChainSdkTest() {
    LoginHelper::USE_SDK = true;
    SessionHooks::SetPlatform(sdk_);
  }
  std::shared_ptr<LoginChainPlatform> sdk_ = std::make_shared<LoginChainPlatform>();
};

TEST_F(LoginChainSdkTest, ARefusedPlatformLoginEndsTheRunWithoutCompletion) {
  sdk_->answer = LoginChainAnswer("fail", 7, "denied");
  login_.SetCompletedAction([&] { ++completions_; });
  auto run = login_.Begin();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(sdk_->logins, 0);  // waits for the facade's start
  sdk_->inited = true;
  EXPECT_EQ(Run(std::move(run)), 0);
  EXPECT_EQ(sdk_->logins, 1);
  EXPECT_FALSE(login_.Completed);
  EXPECT_EQ(login_.error, "[SDKLogin] error code : 7");
  EXPECT_TRUE(bed_.Front().Received().empty());
  EXPECT_EQ(sdk_->tags, std::vector<std::string>{"SDKLoginFail"});
}

TEST_F(LoginChainSdkTest, APlatformLoginAsksTheFrontServerWithTheOpenIdAndFollowsAccountSwitches) {
  core::LogCapture log;
  sdk_->inited = true;
  sdk_->answer = LoginResult{"success", 0, "", "ann", "secret-token", "wx-ann", true};
  login_.SetCompletedAction([&] { ++completions_; });
  EXPECT_EQ(Run(login_.Begin()), 1);
  EXPECT_EQ(login_.sdkOpenId, "ann");
  EXPECT_EQ(login_.token, "secret-token");
  EXPECT_TRUE(login_.isFirstLogin);
  // The first-login fact goes out as a yes/no value, as the game start's event carries it.
  EXPECT_NE(sdk_->tracked.find("isFirstLogin=yes;"), std::string::npos) << sdk_->tracked;
  ASSERT_TRUE(login_.playerData);
  EXPECT_EQ(login_.playerData->playerUid, "1001");
  EXPECT_EQ(bed_.Front().Received().back().params.at("devicePlatform"), "2");
  // Only the account-switch listener stays.
  EXPECT_EQ(sdk_->listeners.size(), 1u);

  // The same open id again does nothing; another one asks again.
  sdk_->Post(LoginChainAnswer("success", 0, "", "ann"));
  bed_.Loop().Settle();
  EXPECT_EQ(completions_, 1);
  sdk_->Post(LoginChainAnswer("success", 0, "", "bob", "t2"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return completions_ == 2; }));
  EXPECT_EQ(login_.playerData->playerUid, "1002");
  EXPECT_EQ(bed_.Front().Received().back().params.at("accountName"), "bob");

  // Once in the game, switches are no longer followed.
  login_.OnGameLogined();
  EXPECT_TRUE(sdk_->listeners.empty());

  // Neither the platform token nor the signing key reached a log line or analytics.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.message.find("secret-token"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find(SessionSettings::DefaultFrontSignKey), std::string::npos) << line.message;
  }
  EXPECT_EQ(sdk_->tracked.find("secret-token"), std::string::npos);
}

TEST_F(LoginChainSdkTest, OverlappingPlatformLoginsEachRemoveTheirListenerAndTheNodeRemovesTheRest) {
  sdk_->answer = LoginResult{"success", 0, "", "ann", "t1", "wx-ann", false};
  login_.SetCompletedAction([&] { ++completions_; });
  auto first = login_.Begin();
  auto second = login_.Begin();
  bed_.Loop().StepFrames(2);
  // Both logins wait for the facade, each with its own listener.
  EXPECT_EQ(sdk_->listeners.size(), 2u);
  sdk_->inited = true;
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, std::chrono::milliseconds(8000)));
  first.Result();
  second.Result();
  // Only the account-switch listener stays.
  EXPECT_EQ(sdk_->listeners.size(), 1u);
  login_.OnGameLogined();
  EXPECT_TRUE(sdk_->listeners.empty());

  // A login still waiting when the node goes leaves nothing registered.
  sdk_->inited = false;
  auto waiting = login_.Begin();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(sdk_->listeners.size(), 1u);
  platform::Object::Destroy(&login_);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(sdk_->listeners.empty());
  // The waiting login ends on its own once its node is gone.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return waiting.IsCompleted(); }));
  sdk_->inited = true;
  sdk_->Post(LoginChainAnswer("success", 0, "", "bob"));
}

}  // namespace
}  // namespace net
