/*
 * Checks script loading and lookup without a server or a session: scripts come from fixture files
 * or from JSON written in the tests, and the results are read straight from the parsed script or
 * from the placeholder resolver. Covered are the choice of an answer by request and fields,
 * request values and defaults in pushes, clock offsets, the per-session limit and the errors of
 * broken scripts. Requests are given as JSON objects, with their message class named by its
 * generated descriptor.
 */
#include "devserver/GameScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"

namespace devserver {
namespace {

TEST(GameScriptTest, FixturesLoadAndAnswerByRequestAndFields) {
  std::string error;
  auto script = GameScript::LoadFile("testdata/server/login.json", &error);
  ASSERT_TRUE(script) << error;
  auto faults = GameScript::LoadFile("testdata/server/gm-faults.json", &error);
  ASSERT_TRUE(faults) << error;
  // The answers come from both files, so the lookups wait for the join; a pointer taken before it
  // could dangle once the vector grows.
  script->Append(*faults);

  ASSERT_NE(script->FindPlayer("t-ann"), nullptr);
  EXPECT_EQ(script->FindPlayer("t-ann")->uid, "1001");
  EXPECT_EQ(script->FindPlayer("t-nobody"), nullptr);
  EXPECT_TRUE(script->heartbeat);

  const auto* login = script->FindAnswer(pbproto::GameLoginRequest::kDescriptor, nlohmann::json::object());
  ASSERT_NE(login, nullptr);
  ASSERT_EQ(login->pushes.size(), 2u);
  // Comparing addresses, not names, confirms that the registry's lookup by name ends at the
  // generated class's own descriptor, which FindAnswer depends on.
  EXPECT_EQ(login->pushes[0].message, &pbproto::GameLoginNotify::kDescriptor);

  const auto& gm = pbproto::GmCommandRequest::kDescriptor;
  const auto* burst = script->FindAnswer(gm, {{"param", "burst"}});
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->pushes[0].repeat, 5);
  const auto* bad = script->FindAnswer(gm, {{"param", "bad-body"}});
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->pushes[0].badFrame, BadFrame::UndecodableBody);
  EXPECT_EQ(script->FindAnswer(gm, {{"param", "drop"}})->then, ScriptThen::Drop);
  EXPECT_EQ(script->FindAnswer(gm, {{"param", "close"}})->then, ScriptThen::Close);
  EXPECT_EQ(script->FindAnswer(gm, {{"param", "other"}}), nullptr);

  const auto& change = pbproto::PlayerInfoChangeRequest::kDescriptor;
  EXPECT_NE(script->FindAnswer(change, {{"reqType", "PlayerInfoChangeName"}}), nullptr);
  EXPECT_EQ(script->FindAnswer(change, {{"reqType", "PlayerInfoChangeTitle"}}), nullptr);
}

TEST(GameScriptTest, RequestFieldsStandInForPushValues) {
  std::string error;
  // Each push is checked by itself, so one may need a text and the other a number: the first
  // passes on the text try of CheckFields, the second on the number try.
  ASSERT_TRUE(GameScript::Parse(R"({"answers": [{"request": "GmCommandRequest", "pushes": [
      {"message": "SystemTipNotify", "fields": {"content": "$request.param"}},
      {"message": "GamePingNotify", "fields": {"regionID": "$request.regionID"}}]}]})",
                                &error))
      << error;
  const nlohmann::json request = {{"param", "hi"}, {"regionID", 7}};
  const auto resolve = ScriptPlaceholders(nullptr, 0, &request);
  EXPECT_EQ(resolve("request.param"), nlohmann::json("hi"));
  EXPECT_EQ(resolve("request.regionID"), nlohmann::json(7));
  EXPECT_FALSE(resolve("request.other"));  // a field the request lacks: the push is not built
  EXPECT_FALSE(ScriptPlaceholders(nullptr, 0)("request.param"));
  // A default after a bar stands for a field the request leaves out, and only then.
  EXPECT_EQ(resolve("request.other|0"), nlohmann::json(0));
  // The word "none" is not valid JSON, so the default is kept as a text, where "0" above was
  // parsed to a number.
  EXPECT_EQ(resolve("request.other|none"), nlohmann::json("none"));
  EXPECT_EQ(resolve("request.regionID|0"), nlohmann::json(7));
  // A push that takes request fields of several kinds loads when each names its default, and
  // takes the request's own values when it comes.
  const char* mixed = R"({"answers": [{"request": "AddSlgMarkRequest", "pushes": [
      {"message": "SlgMarkNotify", "fields": {"isInit": false, "infoList": [{"TileIndex": "$request.TileIndex%s",
       "IsTop": "$request.IsTop%s", "Tag": 0, "Desc": "$request.Desc%s", "UpdateTime": 1}]}}]}]})";
  char text[600];
  std::snprintf(text, sizeof text, mixed, "", "", "");
  // One try gives the three fields the same value, and no one value suits a number, a flag and a
  // text; the last try, with no request fields, finds no default either.
  EXPECT_FALSE(GameScript::Parse(text, &error)) << "a number, a flag and a text with no default";
  // Now the last try succeeds, with 0 and false parsed from their defaults and a bare bar giving
  // an empty text.
  std::snprintf(text, sizeof text, mixed, "|0", "|false", "|");
  EXPECT_TRUE(GameScript::Parse(text, &error)) << error;
  const nlohmann::json mark = {{"TileIndex", 4242}, {"IsTop", true}, {"Desc", "Iron ridge"}};
  const auto marked = ScriptPlaceholders(nullptr, 0, &mark);
  EXPECT_EQ(marked("request.TileIndex|0"), nlohmann::json(4242));
  EXPECT_EQ(marked("request.IsTop|false"), nlohmann::json(true));
  EXPECT_EQ(marked("request.Desc|"), nlohmann::json("Iron ridge"));
}

// A time before the server clock fits an unsigned field: the load check runs on a clock of today's order.
TEST(GameScriptTest, ClockOffsetsIntoThePastLoadIntoUnsignedFields) {
  std::string error;
  // On a clock at 0 the value would be -100000, which an unsigned field cannot hold; with the
  // sample clock it is 1'699'900'000.
  EXPECT_TRUE(GameScript::Parse(R"({"answers": [{"request": "ActivityLoopRequest", "pushes": [
      {"message": "ActivityLoopNotify", "fields": {"infoList": [{"StartTime": "$now.s-100000"}]}}]}]})",
                                &error))
      << error;
  const auto resolve = ScriptPlaceholders(nullptr, 1'700'000'000'000'000'000);
  EXPECT_EQ(resolve("now.s-100000"), nlohmann::json(1'700'000'000 - 100000));
}

// An answer limited to `times` per session is passed over once given that often: the next
// matching answer (a refusal) takes the request.
TEST(GameScriptTest, AnAnswerPastItsTimesGivesWayToTheNext) {
  std::string error;
  auto script = GameScript::Parse(R"({"answers": [
      {"request": "GmCommandRequest", "times": 2, "pushes": [{"message": "SystemTipNotify", "fields": {"content": "granted"}}]},
      {"request": "GmCommandRequest", "pushes": [{"message": "SystemTipNotify", "fields": {"content": "refused"}}]}]})",
                                  &error);
  ASSERT_TRUE(script) << error;
  const auto& gm = pbproto::GmCommandRequest::kDescriptor;
  // Keyed by the address of the answer inside the script, so the script must stay unchanged while
  // the counts are in use.
  std::map<const ScriptAnswer*, int> used;
  const ScriptAnswer* first = script->FindAnswer(gm, nlohmann::json::object(), &used);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->times, 2);
  // FindAnswer does not raise the count, so the test does it, as whoever gives the answer must.
  used[first] = 1;
  EXPECT_EQ(script->FindAnswer(gm, nlohmann::json::object(), &used), first);
  used[first] = 2;
  // Two uses spend the limit (2 >= 2), so the search goes on to the answer after it, which has
  // none.
  EXPECT_EQ(script->FindAnswer(gm, nlohmann::json::object(), &used), &script->answers[1]);
  EXPECT_EQ(script->FindAnswer(gm, nlohmann::json::object()), first) << "without counts the limit does not apply";
}

// Each text is broken in one place, and the expected string is only a piece of the message, so the
// wording around it may change. Some pieces carry the place as well, to show that index and path
// reach the error: "answers[0].pushes[0]" comes from ParseAnswer adding to what Parse passed down.
TEST(GameScriptTest, BrokenScriptsAreRefusedWithTheirPlace) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"answers": [)", "not valid JSON"},
      {R"([])", "the script is an object"},
      {R"({"answer": []})", "unknown key \"answer\""},
      {R"({"heartbeat": "yes"})", "\"heartbeat\" is true or false"},
      {R"({"players": [{"uid": "1"}]})", "players[0]: needs the text \"token\""},
      {R"({"players": [{"token": "a", "uid": "1"}, {"token": "a", "uid": "2"}]})", "players[1]: each player needs a token"},
      {R"({"answers": [{"request": "NoSuchRequest"}]})", "answers[0]: unknown message \"NoSuchRequest\""},
      {R"({"answers": [{"request": "GmCommandRequest", "when": {"parm": "x"}}]})", "answers[0].when"},
      {R"({"answers": [{"request": "GmCommandRequest", "then": "explode"}]})", "\"then\" is \"close\" or \"drop\""},
      {R"({"answers": [{"request": "GmCommandRequest", "pushes": [{"message": "GamePingNotify", "fields": {"regionID": "x"}}]}]})",
       "answers[0].pushes[0]: GamePingNotify: regionID: expected an integer"},
      {R"({"answers": [{"request": "GmCommandRequest", "pushes": [{"message": "SystemTipNotify", "fields": {"content": "$player.token"}}]}]})",
       "unknown placeholder"},
      {R"({"answers": [{"request": "GmCommandRequest", "pushes": [{"badFrame": "nice-frame"}]}]})", "unknown bad frame"},
      {R"({"answers": [{"request": "GmCommandRequest", "pushes": [{"message": "SystemTipNotify", "repeat": 0}]}]})",
       "\"repeat\""},
      {R"({"answers": [{"request": "GmCommandRequest", "times": 0}]})", "\"times\" is a whole number from 1"},
      {R"({"answers": [{"request": "GmCommandRequest", "also": 1}]})", "\"also\" is true or false"},
      {R"({"answers": [{"request": "GmCommandRequest", "also": true, "then": "close"}]})", "takes no \"then\" or \"times\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(GameScript::Parse(c.text, &error)) << c.text;
    // A refusal alone would not be enough: this makes sure that it came from the rule meant and
    // not from an earlier one.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
  std::string error;
  EXPECT_FALSE(GameScript::LoadFile("testdata/server/no-such-file.json", &error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace devserver
