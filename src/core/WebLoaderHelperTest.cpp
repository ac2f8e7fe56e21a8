/*
 * Runs both web loaders against a local HTTP host whose answers can be made to fail or stall. Each
 * fixture test starts a request, steps frames until it ends, then checks the result and often the
 * number of requests the host saw. Time passes through the stepped frames, which lets long
 * time-outs and a paused game be tested. The loader's try count and the time scale are static
 * state, so a test that changes one puts it back.
 */
#include "core/WebLoaderHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/CoroutineScheduler.h"
#include "core/WebLoader.h"
#include "core/testing/FrameSteps.h"
#include "devserver/AssetHost.h"
#include "platform/engine/Time.h"
#include "platform/net/NetService.h"

// The answer type of the JSON tests (a named namespace: it parameterises a coroutine template).
namespace core::web_loader_test {
// The zero `id` matters: a failed read is expected to leave it at 0.
struct WebInfo {
  int id = 0;
  std::string name;
};
// Found by the JSON library through argument-dependent lookup, so it has to stay in WebInfo's
// namespace. at() throws on a missing key, which makes both fields required; ReadJson turns the
// exception into the error text.
inline void from_json(const nlohmann::json& j, WebInfo& info) {
  j.at("id").get_to(info.id);
  j.at("name").get_to(info.name);
}
}  // namespace core::web_loader_test

namespace core {
namespace {

namespace fs = std::filesystem;
using web_loader_test::WebInfo;

// A loopback HTTP peer (the local asset host) serving a few answers.
class WebLoaderHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("api/info.json", R"({"id":7,"name":"north"})");
    Write("api/notice.txt", "hello");
    Write("api/empty.json", "");
    ASSERT_TRUE(host.Listen());
  }
  void Write(const std::string& path, const std::string& body) {
    const fs::path file = fs::path(root) / path;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // request can ask for it. Binary mode keeps the bytes as given on every platform.
    std::ofstream(file, std::ios::binary) << body;
  }
  std::string Url(const std::string& path) const { return host.Address() + path; }

  // The order of these members matters: `root` is built from the player's data path and `host`
  // from `root`. Destruction runs the other way, so the host goes before the player.
  platform::TestPlayer player;
  std::string root = player.DataPath() + "/web";
  devserver::AssetHost host{platform::NetService::Default(), root};
};

// Two refused tries cost two pauses of 0.3 s, hence at least 0.6 s of game time and three requests
// at the host.
TEST_F(WebLoaderHelperTest, SucceedsAtTheThirdTryAfterTwoPauses) {
  host.FailTimes("/api/info.json", 2);
  const double start = platform::Time::CurrentTimeAsDouble();
  auto task = WebLoaderHelper::Get(Url("/api/info.json"));
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return task.IsCompleted(); }, 0.05, 400));
  WebLoaderHelper::Result result = task.Result();
  ASSERT_FALSE(result.error) << *result.error;
  ASSERT_NE(result.handler(), nullptr);
  EXPECT_EQ(result.handler()->status(), 200);
  EXPECT_EQ(result.handler()->text(), R"({"id":7,"name":"north"})");
  EXPECT_EQ(host.RequestCount("/api/info.json"), 3);
  EXPECT_GE(platform::Time::CurrentTimeAsDouble() - start, 0.6);
  result.Dispose();
  EXPECT_EQ(result.handler(), nullptr);
}

// Five tries of up to TimeOut seconds, each followed by its pause, then the net error.
TEST_F(WebLoaderHelperTest, GivesUpOnASilentPeerAfterFiveTimedOutTries) {
  host.SetStall("/api/info.json", true);
  const std::string url = Url("/api/info.json");
  const double start = platform::Time::RealtimeSinceStartupAsDouble();
  auto task = WebLoaderHelper::Get(url);
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return task.IsCompleted(); }, 1.0, 200));
  const double elapsed = platform::Time::RealtimeSinceStartupAsDouble() - start;
  const WebLoaderHelper::Result result = task.Result();
  ASSERT_TRUE(result.error);
  EXPECT_EQ(*result.error, url + " netError : Request timeout");
  EXPECT_EQ(result.handler(), nullptr);
  EXPECT_EQ(host.RequestCount("/api/info.json"), 5);
  // Each try costs 10 s of waiting and a 0.3 s pause, so five give 51.5 s. Waits end only on a
  // frame, and frames are 1 s long here, so ten waits can each overrun by up to about a frame; the
  // 12 s of slack covers that.
  EXPECT_GE(elapsed, 5 * (10 + 0.3));
  EXPECT_LT(elapsed, 5 * (10 + 0.3) + 12);
}

// The pause between tries counts game time, so at time scale 0 it cannot run out and no second
// request may reach the host.
TEST_F(WebLoaderHelperTest, APauseDoesNotEndWhileTheGameIsPaused) {
  host.FailTimes("/api/notice.txt", 1);
  auto task = WebLoaderHelper::Get(Url("/api/notice.txt"));
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return host.RequestCount("/api/notice.txt") == 1; }, 0.1, 100));
  platform::Time::SetTimeScale(0.0f);
  // The condition never holds, so this simply runs 30 frames of 0.1 s: 3 s, ten times the length
  // of the pause.
  StepFramesUntil(
      player, [] { return false; }, 0.1, 30);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(host.RequestCount("/api/notice.txt"), 1);
  platform::Time::SetTimeScale(1.0f);
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return task.IsCompleted(); }, 0.1, 100));
  EXPECT_FALSE(task.Result().error);
}

TEST_F(WebLoaderHelperTest, GetJsonReadsTheAnswerOrReportsWhyItCannot) {
  auto ok = WebLoaderHelper::GetJson<WebInfo>(Url("/api/info.json"));
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return ok.IsCompleted(); }, 0.05, 200));
  ASSERT_FALSE(ok.Result().error) << *ok.Result().error;
  EXPECT_EQ(ok.Result().value.id, 7);
  EXPECT_EQ(ok.Result().value.name, "north");

  // One text is not JSON and the other is empty; both must fail in the parser and not as a network
  // error.
  for (const char* path : {"/api/notice.txt", "/api/empty.json"}) {
    SCOPED_TRACE(path);
    const std::string url = Url(path);
    auto bad = WebLoaderHelper::GetJson<WebInfo>(url);
    ASSERT_TRUE(StepFramesUntil(
        player, [&] { return bad.IsCompleted(); }, 0.05, 200));
    ASSERT_TRUE(bad.Result().error);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // parser's own wording open.
    EXPECT_EQ(bad.Result().error->rfind(url + " jsonParseError ", 0), 0u) << *bad.Result().error;
    // An error result is built afresh, so its value is the default one.
    EXPECT_EQ(bad.Result().value.id, 0);
  }
  // JSON, but not of the type asked for.
  auto wrongType = WebLoaderHelper::GetJson<std::vector<int>>(Url("/api/info.json"));
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return wrongType.IsCompleted(); }, 0.05, 200));
  ASSERT_TRUE(wrongType.Result().error);
  EXPECT_NE(wrongType.Result().error->find(" jsonParseError "), std::string::npos);

  // A network failure comes through unchanged.
  WebLoaderHelper::TryCount = 1;
  // With a single try the 404 is reported after one request and one pause. The count is restored
  // once the task has ended.
  auto missing = WebLoaderHelper::GetJson<WebInfo>(Url("/api/none.json"));
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return missing.IsCompleted(); }, 0.05, 200));
  WebLoaderHelper::TryCount = 5;
  ASSERT_TRUE(missing.Result().error);
  EXPECT_EQ(*missing.Result().error, Url("/api/none.json") + " netError : HTTP/1.1 404 Not Found");
}

// The same fields go through both builders: the space in "x y" stays in GetParams and becomes %20
// in BuildQueryString.
TEST(WebLoaderQueryTest, ParamsAreJoinedAsTheyAreAndTheQueryBuilderEscapesValues) {
  const WebFields fields = {{"a", "1"}, {"b", "x y"}};
  EXPECT_EQ(WebLoaderHelper::GetParams(fields), "a=1&b=x y");
  EXPECT_EQ(WebLoader::BuildQueryString(fields), "a=1&b=x%20y");
  EXPECT_EQ(WebLoader::BuildQueryString({}), "");
  // Letters, digits and "-", "_", ".", "~" pass unchanged; everything else is escaped byte by
  // byte, so the one three-byte UTF-8 character at the end gives three escapes.
  EXPECT_EQ(WebLoader::EscapeDataString("A-z_0.9~&=%+/?\xE4\xB8\xAD"), "A-z_0.9~%26%3D%25%2B%2F%3F%E4%B8%AD");
}

// The loader gets a scheduler of its own, so its downloads move on only when the test polls it.
TEST_F(WebLoaderHelperTest, TheOlderLoaderRunsItsDownloadAsARoutine) {
  CoroutineScheduler scheduler;
  WebLoader loader(&scheduler);
  auto ok = loader.Get(Url("/api/notice.txt"));
  auto missing = loader.Get(Url("/api/none.txt"));
  EXPECT_FALSE(ok->IsCompleted());
  ASSERT_TRUE(StepFramesUntil(
      player,
      [&] {
        // Polling sits inside the condition because StepFramesUntil evaluates it before each
        // frame, which gives the routines one pass per frame.
        scheduler.Poll();
        return ok->IsCompleted() && missing->IsCompleted();
      },
      0.05, 200));
  EXPECT_FALSE(ok->Error());
  EXPECT_EQ(std::string(ok->Result().begin(), ok->Result().end()), "hello");
  EXPECT_EQ(ok->Progress(), 1.0f);
  ASSERT_TRUE(missing->Error());
  // The older loader reports the bare transport error, without the URL and "netError" prefix that
  // WebLoaderHelper adds.
  EXPECT_EQ(*missing->Error(), "HTTP/1.1 404 Not Found");

  WebLoader::Request r;
  r.SetError("");
  EXPECT_EQ(*r.Error(), "Unknown error");
  EXPECT_TRUE(r.IsCompleted());
}

}  // namespace
}  // namespace core
