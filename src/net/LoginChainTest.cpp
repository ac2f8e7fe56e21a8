#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "net/FrontLoader.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/SessionSettings.h"
#include "net/testing/SessionTestBed.h"
#include "platform/engine/PlayerPrefs.h"

namespace net {
namespace {

class LoginChainTest : public ::testing::Test {
 protected:
  LoginChainTest() {
    FrontLoader::AttemptSeconds = 0.3;
    FrontLoader::PauseSeconds = 0.05;
  }
  ~LoginChainTest() override {
    FrontLoader::AttemptSeconds = 10.0;
    FrontLoader::PauseSeconds = 0.3;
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

}  // namespace
}  // namespace net
