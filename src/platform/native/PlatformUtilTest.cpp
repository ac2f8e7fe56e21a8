/*
 * Pins down what the native SDK modules rely on: how arguments become JSON text, how reply fields
 * read back as strings, how a module registers its version, and when queued messages reach a
 * receiver. The JSON and reply tests work on plain values; the registration and delivery tests run
 * inside a NativeTestBed, whose desktop records outgoing calls and whose Frame() hands out queued
 * messages. Error paths are checked through LogCapture, so log severity and wording are part of
 * the contract. Outgoing JSON is compared as exact text, which makes key order part of it too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/testing/LogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/native/BuiltinTextAssets.h"
#include "platform/native/NativeMessages.h"
#include "platform/native/PlatformUtil.h"
#include "platform/native/QZCombine.h"
#include "platform/native/testing/NativeTestBed.h"

namespace platform {
namespace {

TEST(PlatformUtilJsonTest, ArgumentsKeepTheirOrderAndNullSendsTheEmptyText) {
  // The keys are deliberately out of alphabetical order: a container that sorts its keys would
  // give alpha, mid, zeta and fail the first check.
  NativeArgs args = NativeArgs::object();
  args["zeta"] = "1";
  args["alpha"] = "2";
  args["mid"] = "三";
  EXPECT_EQ(PlatformUtil::ToJsonText(args), R"({"zeta":"1","alpha":"2","mid":"三"})");
  // A default-constructed NativeArgs is null rather than an empty object, so "no arguments" ("")
  // stays distinct from "an object without fields" ("{}").
  EXPECT_EQ(PlatformUtil::ToJsonText(NativeArgs()), "");
  EXPECT_EQ(PlatformUtil::ToJsonText(NativeArgs::object()), "{}");
  // Text that is not UTF-8 does not make the call fail.
  NativeArgs broken = NativeArgs::object();
  // The literal is split because a hex escape swallows every hex digit after it, and "b" is one.
  // The byte 0xFF can never occur in valid UTF-8.
  broken["name"] = std::string(
      "a\xff"
      "b");
  // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8, while its neighbours a and b survive.
  EXPECT_EQ(PlatformUtil::ToJsonText(broken),
            "{\"name\":\"a\xEF\xBF\xBD"
            "b\"}");
}

TEST(NativeReplyTest, ValuesReadAsText) {
  struct Case {
    const char* json;
    const char* status;
    const char* message;
    const char* dataKey;
    const char* dataValue;
  };
  // Values that are not strings read as their JSON text: 0 gives "0", true gives "true", a nested
  // object gives its compact form. Null, an absent key and a "data" that is not an object all give
  // the empty text.
  const Case cases[] = {
      {R"({"status":"0","message":"ok","data":{"open_id":"o1"}})", "0", "ok", "open_id", "o1"},
      {R"({"status":0,"data":{"amount":6}})", "0", "", "amount", "6"},
      {R"({"status":-10002.5})", "-10002.5", "", "amount", ""},
      {R"({"status":true,"message":null,"data":{"flag":false}})", "true", "", "flag", "false"},
      {R"({"message":"no status"})", "", "no status", "x", ""},
      {R"({"status":"0","data":"not an object"})", "0", "", "data", ""},
      {R"({"status":"0","data":{"nested":{"a":[1,2]}}})", "0", "", "nested", R"({"a":[1,2]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::optional<NativeReply> reply = NativeReply::Parse("Test", c.json);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->Status(), c.status);
    EXPECT_EQ(reply->Message(), c.message);
    EXPECT_EQ(reply->Data(c.dataKey), c.dataValue);
    EXPECT_EQ(reply->Data("absent"), "");
  }
}

TEST(NativeReplyTest, TextThatIsNotAJsonObjectIsLoggedWithoutItsContent) {
  core::LogCapture log;
  // Balanced brackets, so this is well-formed JSON of the wrong kind; at 100000 levels it would
  // also exhaust the stack of a parser that recurses once per level.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The first text breaks off inside the token, so it fails to parse while still holding something
  // that must not reach the log.
  for (const std::string& text : {std::string(R"({"status":"0","data":{"token":"secret-tok")"), std::string("[1,2]"),
                                  std::string("\"0\""), std::string(""), deep}) {
    EXPECT_FALSE(NativeReply::Parse("QZCombine QZCombineLoginCallback", text).has_value());
  }
  EXPECT_EQ(log.Count(LogType::Error), 5u);
  EXPECT_TRUE(log.Contains(LogType::Error, "QZCombine QZCombineLoginCallback: the reply is not a JSON object"));
  EXPECT_FALSE(log.Contains(LogType::Error, "secret-tok"));
}

class RegistModuleTest : public ::testing::Test {
 protected:
  std::string RegisteredJson() {
    auto calls = bed_.Desktop().CallsTo("QZCombine", "registVersion");
    return calls.empty() ? std::string("<none>") : calls.back().json;
  }
  NativeTestBed bed_;
};

TEST_F(RegistModuleTest, VersionAssetFieldsFallBackWhenAbsentOrEmpty) {
  struct Case {
    const char* asset;
    const char* registered;
  };
  // An empty version counts as absent and becomes "Version Error". A missing module falls back to
  // the last argument of RegistModule. The third row lists version before module, yet the output
  // order stays module, version, language.
  const Case cases[] = {
      {R"({"module":"combine2","version":"2.1.0","language":"Kotlin"})",
       R"({"module":"combine2","version":"2.1.0","language":"Kotlin"})"},
      {R"({"module":"combine2","version":"","language":"Kotlin"})",
       R"({"module":"combine2","version":"Version Error","language":"Kotlin"})"},
      {R"({"version":"1.0.0","module":"m"})", R"({"module":"m","version":"1.0.0","language":"QebHeadlessEngine-C++"})"},
      {R"({"version":"1.0.0","language":"L"})", R"({"module":"combine","version":"1.0.0","language":"L"})"},
      {R"({})", R"({"module":"combine","version":"Version Error","language":"QebHeadlessEngine-C++"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    BuiltinTextAssets::Set("QZCombine_Bridge_Version", c.asset);
    PlatformUtil::RegistModule("QZCombine_Bridge_Version", "QZCombine", "registVersion", "combine");
    EXPECT_EQ(RegisteredJson(), c.registered);
  }
}

TEST_F(RegistModuleTest, MissingOrBrokenAssetRegistersNothing) {
  core::LogCapture log;
  // Two separate failures, no asset at all and an asset that is not JSON, each expected to leave
  // one warning and no call.
  BuiltinTextAssets::Remove("QZCombine_Bridge_Version");
  PlatformUtil::RegistModule("QZCombine_Bridge_Version", "QZCombine", "registVersion", "combine");
  BuiltinTextAssets::Set("QZCombine_Bridge_Version", "version 1.0");
  PlatformUtil::RegistModule("QZCombine_Bridge_Version", "QZCombine", "registVersion", "combine");
  EXPECT_EQ(RegisteredJson(), "<none>");
  EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

TEST_F(RegistModuleTest, EveryModuleStartsWithItsStartCallThenItsVersion) {
  QZCombineBridge::Instance().DoInit("1.2.3");
  const auto& calls = bed_.Desktop().Calls();
  // Must be an ASSERT: the lines below index calls[0] and calls[1].
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].init);
  EXPECT_EQ(calls[0].sdkName, "QZCombine");
  EXPECT_EQ(calls[0].funcName, "");  // the function name stays on this side
  EXPECT_EQ(calls[0].json, R"({"gameVersion":"1.2.3"})");
  EXPECT_FALSE(calls[1].init);
  EXPECT_EQ(calls[1].funcName, "registVersion");
  EXPECT_EQ(calls[1].json, R"({"module":"combine","version":"1.0.0","language":"QebHeadlessEngine-C++"})");
}

// ---- Message delivery ----

class MessageProbe : public NativeMessageReceiver {
 public:
  std::vector<std::string> got;
  // One handler name for each outcome the queue has to cope with: an exception, a refusal and a
  // recorded delivery.
  bool ReceiveNativeMessage(std::string_view handler, const std::string& json) override {
    if (handler == "Throw") throw std::runtime_error("handler failed");
    if (handler != "Known") return false;
    got.push_back(json);
    return true;
  }
};

TEST(NativeMessageQueueTest, DeliversAtTheNextFrameInOrderAndDropsWhatHasNoReceiver) {
  NativeTestBed bed;
  auto* probe = GameObject::Create("Probe")->AddComponent<MessageProbe>();
  core::LogCapture log;
  // Three undeliverable messages sit between "1" and "2", so the arrival of "2" proves that
  // neither a throwing handler nor a dropped message stops the rest of the queue.
  ASSERT_TRUE(NativeMessageQueue::Send("Probe", "Known", "1"));
  NativeMessageQueue::Send("Probe", "Throw", "x");
  NativeMessageQueue::Send("Probe", "Unknown", "y");
  NativeMessageQueue::Send("Nobody", "Known", "z");
  NativeMessageQueue::Send("Probe", "Known", "2");
  EXPECT_TRUE(probe->got.empty());  // nothing arrives inside the call
  bed.Frame();
  EXPECT_THAT(probe->got, ::testing::ElementsAre("1", "2"));
  EXPECT_TRUE(log.Contains(LogType::Exception, "handler failed"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Unknown for Probe dropped: no such handler"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Known for Nobody dropped: no such callback object"));
}

}  // namespace
}  // namespace platform
