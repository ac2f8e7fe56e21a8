#include "PushStorm.h"

#include "BattleDigestCheck.h"
#include "PushStormRotation.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "PushStormGenerator.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/StatsData.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattlePanels.h"
#include "battleui/GameOverDialog.h"
#include "battleui/SkillBuildPanel.h"
#include "config/Tables.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "core/Refusal.h"
#include "core/RunObserver.h"
#include "core/ServerNumber.h"
#include "data/Table.h"
#include "data/TableManager.h"
#include "devserver/BadFrames.h"
#include "devserver/GameServer.h"
#include "game/DialogRegistry.h"
#include "game/sweep/ScreenSweep.h"
#include "login/HomeEntry.h"
#include "modes/battle/BattleData.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/LoginHelper.h"
#include "net/NetNode.h"
#include "net/ProtoDispatcher.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ProtoEvent.h"
#include "net/messages/Codec.h"
#include "net/messages/GameOverDamageCodec.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/battle.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogStream.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "replay/CombatProvider.h"
#include "replay/CombatWorld.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "view/scene/SceneHelper.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define CLIENT_STORM_DEATH_CALLBACK 1
#endif
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator statistics (its allocator_interface.h, which GCC 12 does not
// install): the bytes allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define CLIENT_STORM_SANITIZER_HEAP 1
#elif __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace client {

namespace detail_PushStorm {

// What the storm is doing, for the fault lines (and the sanitizer's last words).
struct Context {
  std::uint64_t seed = 0;
  std::int64_t index = -1;
  const char* className = "";
  const char* phase = "start-up";
  std::string screen;  // the rotation's open screen, when one is
  std::string during;  // the stage battle being played, when one is
};
Context gContext;

void PrintContext(const char* what, std::string_view line) {
  std::fprintf(stderr, "[Storm] fault seed %llu message %lld %s (%s%s%s%s%s): %.*s\n",
               static_cast<unsigned long long>(gContext.seed), static_cast<long long>(gContext.index), gContext.className,
               gContext.phase, gContext.screen.empty() ? "" : ", screen ", gContext.screen.c_str(),
               gContext.during.empty() ? "" : ", during ", gContext.during.c_str(), static_cast<int>(line.size()), line.data());
  (void)what;
}

#ifdef CLIENT_STORM_DEATH_CALLBACK
void OnSanitizerDeath() { PrintContext("sanitizer", "a sanitizer report ended the run"); }
#endif

// The faults of the storm: an exception out of a frame or a task, an assert, a handler that threw
// (the dispatcher's "[Proto] Dispatch ... error:" line) and the storm's own Error lines. Other
// Error lines are the code's logged refusals of bad input (an unknown id, a record of another
// kind) or names the sample data lacks: counted by their text's start, and listed at the end.
std::map<std::string, std::uint64_t> gRefusals;
// The phase of a broken body's dispatch, and the codec's refusals of those bodies.
constexpr std::string_view kBrokenPhase = "broken push";
std::uint64_t gBrokenRefused = 0;

bool IsFault(platform::LogType type, std::string_view message) {
  if (type == platform::LogType::Exception || type == platform::LogType::Assert) return true;
  if (type != platform::LogType::Error) return false;
  return (message.find("[Proto] Dispatch") != std::string_view::npos && message.find(" error:") != std::string_view::npos) ||
         message.rfind("[Storm]", 0) == 0;
}

void OnLogLine(const std::string& message, const std::string&, platform::LogType type) {
  const std::string_view first = std::string_view(message).substr(0, message.find('\n'));
  if (IsFault(type, message)) {
    ++PushStorm::faults;
    if (PushStorm::faults <= 200) PrintContext("fault", first);
    return;
  }
  if (type != platform::LogType::Error) return;
  // The codec's refusal of a broken body: counted apart (one line a class and kind would crowd
  // the list of the code's other refusals).
  if (std::string_view(gContext.phase) == kBrokenPhase && first.rfind("[Proto] Deserialize ", 0) == 0) {
    ++gBrokenRefused;
    return;
  }
  // The first of the demo's given-up waits in full: what it waited for and what stood instead.
  static bool gaveUpPrinted = false;
  if (!gaveUpPrinted && message.rfind("[Demo] gave up waiting", 0) == 0) {
    gaveUpPrinted = true;
    std::fprintf(stderr, "[Storm] %s\n", message.c_str());
  }
  // A guard's refusal is counted at its place (core::Refusal) and reported by place at the end.
  if (first.rfind("[Refused] ", 0) == 0) return;
  // The text up to its first number (at most 90 characters, ended at a word), so that one refusal
  // of many ids is one entry; "..." marks where the rest (the numbers and the echoed body) was left off.
  const std::size_t number = first.find_first_of("0123456789");
  std::size_t cut = std::min<std::size_t>(number == std::string_view::npos ? first.size() : number, 90);
  if (cut < first.size() && cut > 0 && first[cut - 1] != ' ') {
    const std::size_t space = first.rfind(' ', cut);
    if (space != std::string_view::npos && space > 0) cut = space;
  }
  std::string key(first.substr(0, cut));
  while (!key.empty() && (key.back() == ' ' || key.back() == '-')) key.pop_back();
  if (cut < first.size()) key += " ...";
  if (gRefusals.size() < 400 || gRefusals.count(key)) ++gRefusals[key];
}

std::uint64_t Mix(std::uint64_t seed, std::uint64_t index) {
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + index + 0x632BE59BD9B4E019ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

net::ProtoDispatcher* Dispatcher() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<net::ProtoDispatcherNode>().dispatcher.get() : nullptr;
}

// The server's message classes with at least one handler now, in name order.
std::vector<const pbproto::MessageDescriptor*> HandledClasses() {
  std::vector<const pbproto::MessageDescriptor*> out;
  net::ProtoDispatcher* dispatcher = Dispatcher();
  if (!dispatcher) return out;
  for (const pbproto::MessageDescriptor* m : pbproto::MessageRegistry::Schema().Messages()) {
    if (m->role != pbproto::MessageRole::kNotify) continue;
    const net::ProtoChannel* channel = dispatcher->FindChannel(m->id);
    if (!channel || channel->ListenerCount() == 0 || channel->protoType().descriptor != m) continue;
    out.push_back(m);
  }
  return out;
}

// The session's own answers: a hostile login answer or kick ends the session on purpose (the
// login flows below run those paths with the server's own bodies).
bool SessionControl(const pbproto::MessageDescriptor& m) {
  const std::string_view name = m.name;
  return name == "GameLoginNotify" || name == "GameLoginKickNotify";
}

// The registered screens the storm opens in turn: those with a template row, but the login
// and home screens the flows themselves drive.
std::vector<std::string> Screens() {
  std::vector<std::string> out;
  for (const ui::DialogType& type : game::DialogRegistry::Types()) {
    const std::string& name = type.name;
    if (name.find("Login") != std::string::npos || name == "MainDialog" || name == "HomeTabWidget" ||
        name.find("Loading") != std::string::npos || name.find("Server") != std::string::npos) {
      continue;
    }
    if (ui::UITemplateSource::Find(name)) out.push_back(name);
  }
  return out;
}

bool AtHome() {
  auto main = ui::UIDialogManager::Instance().GetDialog("MainDialog");
  return main && main->state == ui::State::Visible;
}

// Frames as fast as they step: the start-up's frame rate (the refresh rate, vertical sync on) is
// set again by every scene that loads, so the storm lifts it before each of its frames.
void Unpaced() {
  platform::QualitySettings::SetVSyncCount(0);
  platform::Application::SetTargetFrameRate(0);
}

// Frames until `done` holds or `seconds` of real time have passed.
platform::Task<bool> WaitUntil(const std::function<bool()>& done, double seconds) {
  const double start = platform::Time::RealtimeSinceStartupAsDouble();
  while (!done()) {
    if (platform::Time::RealtimeSinceStartupAsDouble() - start > seconds) co_return false;
    Unpaced();
    co_await platform::Yield();
  }
  co_return true;
}

// The login screens to home, on unpaced frames.
platform::Task<bool> LogIn() {
  struct Outcome {
    bool ended = false;
    bool home = false;
  };
  auto outcome = std::make_shared<Outcome>();
  [](std::shared_ptr<Outcome> out) -> platform::Task<> {
    out->home = co_await DemoScript::LogIn();
    out->ended = true;
  }(outcome)
                                          .Forget();
  while (!outcome->ended) {
    Unpaced();
    co_await platform::Yield();
  }
  co_return outcome->home;
}

// The tip of the server's refusal of a silent relogin.
constexpr const char* kMaintenanceTip = "Server maintenance";

// The silent relogin the server refuses, as a server closed for maintenance does: the server
// drops the client's session and refuses its next game login; the client's relogin meets the
// refusal, and its box shows the server's tip over the game, whose OK leads back to the login
// screens (the final login starts there). False, with an Error line, when the box does not come
// or does not show the tip.
platform::Task<bool> RefusedRelogin() {
  devserver::GameServer* server = DemoScript::Server;
  devserver::GameSessionId session = 0;
  if (server) {
    for (const devserver::GameSessionId id : server->Sessions()) {
      if (server->IsLoggedIn(id)) session = id;
    }
  }
  if (session == 0) {
    core::Log::Error("[Storm] no logged-in session for the refused relogin");
    co_return false;
  }
  gContext.phase = "refused relogin";
  server->RefuseLogins(1, kMaintenanceTip);
  server->Drop(session);
  // The box's wait and tap are the tour's; the storm steps its frames unpaced meanwhile.
  auto tip = std::make_shared<std::optional<std::string>>();
  auto confirmed = std::make_shared<bool>(false);
  [](std::shared_ptr<std::optional<std::string>> shown, std::shared_ptr<bool> done) -> platform::Task<> {
    // A box a stormed push opened before the drop (a card's expiry, a notice) may stand first: each
    // is confirmed in turn until the refusal's comes, a few at most.
    constexpr int kBoxes = 4;
    for (int i = 0; i < kBoxes; ++i) {
      *shown = co_await detail_DemoScript::ConfirmBox("MsgDialog", "the refused relogin's box");
      if (!*shown || **shown == kMaintenanceTip) break;
      core::Log::Info("[Storm] a box of the pushes (\"" + **shown + "\") confirmed before the refused relogin's");
    }
    *done = true;
  }(tip, confirmed)
                                                                                           .Forget();
  // Named, not a temporary of the awaited call: a temporary that holds a capture is not kept
  // safely across the suspension.
  const std::function<bool()> boxDone = [confirmed] { return *confirmed; };
  co_await WaitUntil(boxDone, 120);
  server->RefuseLogins(0, "");
  if (!*tip || **tip != kMaintenanceTip) {
    core::Log::Error("[Storm] the refused relogin's box shows \"" + tip->value_or("") + "\", not the server's tip");
    co_return false;
  }
  co_return true;
}

// The platform's play-time limit ends the game: the desktop module reports the allowed play time
// used up, the health facade asks for the limit's pop-up, whose answer says the player must stop,
// and the player is logged out through the platform SDK back to the login screens, where the storm
// logs in again (the time left is reported first). False, with an Error line, when the logout does
// not come or the login fails.
platform::Task<bool> PlayTimeLogout() {
  auto* peer = dynamic_cast<platform::DesktopNativeSdk*>(platform::QZSDKBridge::Current().get());
  if (!peer) {
    core::Log::Error("[Storm] the platform SDK is not the desktop module: no play-time limit to end the game");
    co_return false;
  }
  gContext.phase = "play-time logout";
  const std::size_t logoutsBefore = peer->CallsTo("QZCombine", "doLogout").size();
  const std::string popUp = peer->settings.antiAddictionStatus;
  peer->settings.antiAddictionStatus = "1";  // the pop-up's answer: the player may not go on
  // First the time left, then the time used up.
  platform::DesktopNativeSdk::Post("QZAntiAddictionBridgeCallback", "QZANTimeOutCallback",
                                   platform::DesktopNativeSdk::Reply("1", "", {{"total_time", "5400"}, {"remain_time", "60"}}));
  platform::DesktopNativeSdk::Post("QZAntiAddictionBridgeCallback", "QZANTimeOutCallback",
                                   platform::DesktopNativeSdk::Reply("0", "", {{"total_time", "5400"}, {"remain_time", "0"}}));
  const std::function<bool()> loggedOut = [peer, logoutsBefore] {
    return peer->CallsTo("QZCombine", "doLogout").size() > logoutsBefore;
  };
  const bool out = co_await WaitUntil(loggedOut, 20);
  // The login screen's own check before the start is answered as before.
  peer->settings.antiAddictionStatus = popUp;
  if (!out) {
    core::Log::Error("[Storm] the play time used up did not log the player out");
    co_return false;
  }
  if (!co_await LogIn()) {
    core::Log::Error("[Storm] the login after the play-time logout did not reach home");
    co_return false;
  }
  co_return true;
}

// The bytes the program holds allocated now: the address sanitizer's count of live allocations
// (its quarantine of freed blocks aside) or glibc's in-use bytes (the heap's and mapped blocks).
std::uint64_t LiveHeapBytes() {
#if defined(CLIENT_STORM_SANITIZER_HEAP)
  return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#else
  return 0;
#endif
}

// The live heap of each minute of the storm, for the soak's reading of growth: what the client
// keeps under pushes grows only to its bounds, so the last minute's stays near the second's (the
// first holds the start-up and the first screens' packages). A single reading swings with the
// frame's passing garbage (a push's decoded body, a screen being built), so each minute takes a
// reading every kReadingSeconds and keeps the least of them: the heap's floor, which is what
// growth shows in. The mean of the readings goes to the minute's line beside it.
struct HeapMinutes {
  static constexpr double kReadingSeconds = 5.0;
  std::vector<std::uint64_t> bytes;  // [m]: the least reading within minute m + 1
  std::uint64_t least = 0;
  double sum = 0;
  int readings = 0;
  std::uint64_t taken = 0;  // readings taken so far, over the whole storm
  void Sample(double seconds) {
    while (seconds >= kReadingSeconds * static_cast<double>(taken + 1)) {
      ++taken;
      const std::uint64_t now = LiveHeapBytes();
      least = readings == 0 ? now : std::min(least, now);
      sum += static_cast<double>(now);
      ++readings;
      if (static_cast<double>(taken) * kReadingSeconds < 60.0 * static_cast<double>(bytes.size() + 1)) continue;
      bytes.push_back(least);
#ifdef CLIENT_STORM_DEATH_CALLBACK
      if (const char* profile = std::getenv("STORM_HEAP_PROFILE")) {
        // "1": the 25 largest contexts of 90 % of the live heap; a larger number: that many
        // contexts of all of it, so that growth spread over many small contexts shows too.
        const long contexts = std::strtol(profile, nullptr, 10);
        if (contexts > 1) {
          __sanitizer_print_memory_profile(100, static_cast<std::size_t>(std::min(contexts, 100000L)));
        } else {
          __sanitizer_print_memory_profile(90, 25);
        }
      }
#endif
      std::fprintf(stderr, "[Storm] live heap at minute %zu: %.1f MB least, %.1f MB mean of %d readings\n", bytes.size(),
                   static_cast<double>(least) / 1e6, sum / readings / 1e6, readings);
      readings = 0;
      sum = 0;
    }
  }
  std::string Line() const {
    char line[200];
    if (bytes.size() < 2) {
      std::snprintf(line, sizeof line, "[Storm] live heap: %zu minutes, fewer than two", bytes.size());
    } else {
      const double second = static_cast<double>(bytes[1]), last = static_cast<double>(bytes.back());
      std::snprintf(line, sizeof line, "[Storm] live heap: minute 2 %.1f MB, minute %zu %.1f MB (%+.1f %%)", second / 1e6,
                    bytes.size(), last / 1e6, second > 0 ? (last - second) * 100.0 / second : 0.0);
    }
    return line;
  }
};

std::string Names(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "(none)" : out;
}

// Frames of the node watch on an opened screen or a started battle (their Update steps poll the
// nodes they read), the closes' bound back to home, and the bound after a left scene.
constexpr int kWatchFrames = 3;
constexpr int kCloseFrames = 60;
constexpr int kLeaveFrames = 600;
// The battle's bounds in game time: its screen after the tap (the battle scene loads), the result
// screen after its end (the answer's way), home after the result's OK (the awards fly to the bag
// one after another first, then the home scene loads).
constexpr double kBattleStartSeconds = 60;
constexpr double kResultSeconds = 60;
constexpr double kHomeSeconds = 30;

// Whether `seconds` of game time have passed since `from` (unscaled: the battle's speed aside).
bool Past(double from, double seconds) { return platform::Time::UnscaledTimeAsDouble() - from > seconds; }
// A stage battle's result screens: the plain one, and the one with the heroes' damage that the
// battle opens in its place when the server's client parameters ask for it (GameOverHasDamage).
constexpr const char* kResultScreens[] = {"GameOverDialog", "GameOverDamageDialog"};
// The result screen shown, of either kind, or none.
std::shared_ptr<battle::GameOverDialog> VisibleResult() {
  for (const char* name : kResultScreens) {
    if (auto result = DemoScript::Visible<battle::GameOverDialog>(name)) return result;
  }
  return nullptr;
}
// Draws the favoured-or-not choice of a body apart from its content.
constexpr std::uint64_t kFavourSalt = 0x5A17F00Dull;
// The draws of the broken bodies (PushStormGenerator::MakeBroken), apart from the well-formed ones.
constexpr std::uint64_t kBrokenSalt = 0xB20CE4B0D1E5ull;
// The draws of the clan boss's damage tables (DamageTableBody).
constexpr std::uint64_t kDamageTableSalt = 0xDA3A6E7AB1Eull;

// The clan boss's fight details carry their damage table as a stream of its own in a bytes field
// (RankClanBossDetailNotify.ExtraData, GameOverDamageCodec.h), where a generated body has random
// bytes that the table's reader refuses at the stream's header. These bodies carry a table as the
// server writes it, of hostile entries (marked-up and long names, none, NaN and infinite damage,
// extreme figures): whole (one in six), cut short, or with one byte changed, so that the reader
// reads its records and refuses a broken stream where it breaks.
std::vector<std::uint8_t> DamageTableBody(std::uint64_t draw) {
  std::mt19937_64 rng(draw);
  auto below = [&](std::uint64_t n) { return static_cast<std::size_t>(rng() % n); };
  static constexpr std::string_view kNames[] = {"Ann",      "",        "[color=#FF0000]red[/color]", "{0}{1:N2}", "\xe5\x90\x8d",
                                                "\xff\xfe", "a\tb\r\n"};
  static constexpr double kDamage[] = {
      0.0, 1.5, -1.0, 1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 123456.0};
  std::vector<pbproto::GameOverDamageEntry> entries(below(7));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    pbproto::GameOverDamageEntry& e = entries[i];
    e.key.heroId = static_cast<std::int32_t>(i) + (below(4) == 0 ? std::numeric_limits<std::int32_t>::min() : 1);
    if (below(5) == 0) {
      e.key.name = std::string(200 + below(800), 'n');
    } else if (below(5) != 0) {
      e.key.name = std::string(kNames[below(std::size(kNames))]);
    }
    e.key.level = static_cast<std::int32_t>(below(200)) - 1;
    e.key.star = static_cast<std::int32_t>(below(20));
    e.key.grade = static_cast<std::int32_t>(below(20));
    e.key.force = below(3) == 0 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(below(100000));
    e.key.isHero = below(2) == 0;
    e.key.wallSkillId = e.key.isHero ? 0 : static_cast<std::int32_t>(2000 + below(10));
    e.damage = kDamage[below(std::size(kDamage))];
  }
  std::string table;
  if (!pbproto::EncodeGameOverDamage(entries, table)) table.clear();
  switch (below(6)) {
    case 0:
      break;
    case 1:
    case 2:
    case 3:
      if (!table.empty()) table.resize(below(table.size()));
      break;
    default:
      if (!table.empty()) table[below(table.size())] ^= static_cast<char>(1 + below(255));
      break;
  }
  pbproto::RankClanBossDetailNotify msg;
  msg.rankType = pbproto::RankType::RankClanBossPerson;
  msg.PlayerUid = "p2001";
  msg.SetExtraData(std::move(table));
  return pbproto::Encode(msg);
}

// The classes the storm favours now, in turn.
struct Favoured {
  std::vector<const pbproto::MessageDescriptor*> classes;
  std::size_t at = 0;
};

struct ScreenFigures {
  struct Of {
    int opened = 0;
    int shown = 0;
    int withArgument = 0;
    int content = 0;
  };
  std::map<std::string, Of> screens;
  std::uint64_t openings = 0;
  std::uint64_t notBackHome = 0;

  std::string Line(std::size_t inRotation) const {
    int shown = 0, withArgument = 0, content = 0, contentWithArgument = 0;
    for (const auto& [name, of] : screens) {
      shown += of.shown > 0;
      withArgument += of.withArgument > 0;
      content += of.content > 0;
      contentWithArgument += of.withArgument > 0 && of.content > 0;
    }
    return "[Storm] screens: " + std::to_string(openings) + " openings of " + std::to_string(inRotation) +
           " registered screens in rotation; " + std::to_string(screens.size()) + " opened, " + std::to_string(shown) +
           " shown, " + std::to_string(withArgument) + " opened with their argument, " + std::to_string(content) +
           " showed content (" + std::to_string(contentWithArgument) + " of them under their argument); " +
           std::to_string(notBackHome) + " closes left the stack away from home's";
  }
};

// One stage battle of the storm and how it ended.
struct Battle {
  enum class End { RefusedAtStart, Won, Lost, Gone, PastItsTime };
  // The storm's answer to its end request before the server's.
  enum class Answer { None, RefusedEnd, WrongCombatId, AwardsOutOfRange };
  int number = 0;
  std::int32_t map = 0;
  End end = End::RefusedAtStart;
  Answer answer = Answer::None;
  bool resultShown = false;
  // A push entered another battle: before the asked one started, or on the way home after its
  // scene was left.
  bool pushBattle = false;
  int cards = 0;
  int revives = 0;
  // The result screen's OK: taken, and the taps before it that the stage did not take.
  bool okTaken = false;
  int okNotTaken = 0;
  // The result screen opened again by the battle after a screen over it closed it before its OK.
  int resultReopened = 0;
  // The connection was dropped while the battle ran, and the client logged in again under it.
  bool droppedDuring = false;
};

struct BattleFigures {
  int played = 0, refusedAtStart = 0, won = 0, lost = 0, gone = 0, pastTime = 0, resultShown = 0;
  int refusedEnds = 0, wrongIds = 0, awardLists = 0, notBackHome = 0, pushBattles = 0, droppedDuring = 0;
  std::set<std::int32_t> maps;

  void Count(const Battle& b) {
    pushBattles += b.pushBattle;
    droppedDuring += b.droppedDuring;
    if (b.end == Battle::End::RefusedAtStart) {
      ++refusedAtStart;
      return;
    }
    ++played;
    maps.insert(b.map);
    won += b.end == Battle::End::Won;
    lost += b.end == Battle::End::Lost;
    gone += b.end == Battle::End::Gone;
    pastTime += b.end == Battle::End::PastItsTime;
    resultShown += b.resultShown;
    refusedEnds += b.answer == Battle::Answer::RefusedEnd;
    wrongIds += b.answer == Battle::Answer::WrongCombatId;
    awardLists += b.answer == Battle::Answer::AwardsOutOfRange;
  }
  std::string Line() const {
    std::string mapList;
    for (std::int32_t m : maps) mapList += (mapList.empty() ? "" : ",") + std::to_string(m);
    return "[Storm] battles: " + std::to_string(played) + " played (maps " + (mapList.empty() ? "none" : mapList) +
           "): " + std::to_string(won) + " won and " + std::to_string(lost) + " lost by their own rules, " +
           std::to_string(gone) + " ended otherwise, " + std::to_string(pastTime) + " past their time; " +
           std::to_string(refusedAtStart) + " refused at their start; answers: " + std::to_string(refusedEnds) +
           " refused ends, " + std::to_string(wrongIds) + " wrong combat ids, " + std::to_string(awardLists) +
           " award lists out of range; " + std::to_string(resultShown) + " result screens shown, " + std::to_string(pushBattles) +
           " left for another battle a push entered, " + std::to_string(notBackHome) + " without the main screen after them, " +
           std::to_string(droppedDuring) + " with the connection dropped under them";
  }
};

// The node types read while a watch runs.
std::set<std::type_index> gNodesRead;
struct NodeReads final : core::RunObserver {
  void NodeRead(const core::GameAgentNode& node) override { gNodesRead.insert(std::type_index(typeid(node))); }
  bool WatchesNodeReads() const override { return true; }
};

// For `frames` frames, every node type the code reads through the agent, heard through the
// agent's read seam (each read hands out the node it always would).
// The dialog's own classes (and its widgets') count as read: their handlers take classes too.
platform::Task<std::set<std::type_index>> WatchNodeReads(std::shared_ptr<ui::UIDialog> dialog, int frames) {
  gNodesRead.clear();
  {
    // Stopped however the frames end (a login reset may destroy the waiting task).
    NodeReads reads;
    const core::RunObserver::Scope listening(reads);
    for (int i = 0; i < frames; ++i) {
      Unpaced();
      co_await platform::Yield();
    }
  }
  std::set<std::type_index> read = std::move(gNodesRead);
  gNodesRead.clear();
  if (dialog) {
    read.insert(std::type_index(typeid(*dialog)));
    for (const auto& w : dialog->widgets()) {
      if (w) read.insert(std::type_index(typeid(*w)));
    }
  }
  co_return read;
}

// The handled classes that handlers of these types take.
std::vector<const pbproto::MessageDescriptor*> ClassesTaken(const std::set<std::type_index>& types,
                                                            const std::vector<const pbproto::MessageDescriptor*>& handled) {
  std::set<std::type_index> messages;
  for (const std::type_index& type : types) {
    for (const net::ProtoEventRegistry::Handler& h : net::ProtoEventRegistry::HandlersOf(type)) messages.insert(h.message);
  }
  std::vector<const pbproto::MessageDescriptor*> out;
  net::ProtoDispatcher* dispatcher = Dispatcher();
  if (!dispatcher) return out;
  for (const pbproto::MessageDescriptor* m : handled) {
    const net::ProtoChannel* channel = dispatcher->FindChannel(m->id);
    if (channel && !SessionControl(*m) && messages.count(channel->protoType().type)) out.push_back(m);
  }
  return out;
}

// A message as the server sends it: its body through the dispatcher.
void Answer(const pbproto::Message& msg) {
  if (net::ProtoDispatcher* dispatcher = Dispatcher()) {
    const std::vector<std::uint8_t> body = pbproto::Encode(msg);
    dispatcher->Dispatch(msg.GetDescriptor().id, body);
  }
}

// The storm's answer to a battle's end request, ahead of the server's: a refused end, an answer of
// another combat, or an award list of ids and counts out of every range.
void HostileEndAnswer(Battle::Answer kind) {
  constexpr std::int64_t kEnds[] = {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), -1, 0,
                                    std::numeric_limits<std::int32_t>::max() + 1ll};
  pbproto::BattleEndNotify end;
  switch (kind) {
    case Battle::Answer::RefusedEnd:
      end.IsSuccess = false;
      end.Setparam1(-1);
      Answer(end);
      break;
    case Battle::Answer::WrongCombatId:
      end.IsSuccess = true;
      end.Setparam1(kEnds[0]);
      end.Setparam2(kEnds[1]);
      Answer(end);
      break;
    case Battle::Answer::AwardsOutOfRange: {
      pbproto::ItemShowNotify awards;
      awards.showType = pbproto::ItemShowType::ItemShowBattleEnd;
      constexpr std::int32_t kIds[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -1, 0,
                                       99999999};
      for (std::size_t i = 0; i < 200; ++i) {
        pbproto::ItemShowInfo info;
        info.ItemID = kIds[i % std::size(kIds)];
        info.Num = kEnds[(i / std::size(kIds)) % std::size(kEnds)];
        awards.infoList.push_back(info);
      }
      Answer(awards);
      end.IsSuccess = true;
      Answer(end);
      break;
    }
    case Battle::Answer::None:
      break;
  }
}

// A check run at the end of every frame, after the components' steps: the battle's end request is
// sent in a component's Update and, with the local server inside the client, answered in the next
// frame's network poll, before the storm's own task runs again; only the frame's end sees it pending.
struct EndOfFrameCheck : platform::EngineService {
  explicit EndOfFrameCheck(platform::Engine&) {}
  std::function<void()> check;
  void OnEndOfFrame() override {
    if (check) check();
  }
};

// The end-of-frame check for as long as the holder lives.
struct EndOfFrameCheckScope {
  explicit EndOfFrameCheckScope(std::function<void()> check) {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull())
      engine->GetService<EndOfFrameCheck>().check = std::move(check);
  }
  ~EndOfFrameCheckScope() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) {
      if (EndOfFrameCheck* c = engine->FindService<EndOfFrameCheck>()) c->check = nullptr;
    }
  }
  EndOfFrameCheckScope(const EndOfFrameCheckScope&) = delete;
  EndOfFrameCheckScope& operator=(const EndOfFrameCheckScope&) = delete;
};

// The control of that name under `root`, at any depth.
platform::GObject* FindNamed(platform::GComponent* root, std::string_view name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->NumChildren(); ++i) {
    platform::GObject* child = root->GetChildAt(i);
    if (!child) continue;
    if (child->Name() == name) return child;
    if (platform::GObject* found = FindNamed(child->AsCom(), name)) return found;
  }
  return nullptr;
}

// The box the result's way out opens when the end answer flags the battle (the cheat warning):
// its OK is the only way out of the battle's scene, so the player answers it, and the storm does
// too instead of closing it with the pop-ups. True while the box is open.
bool AnswerBattleWarning(bool& answered) {
  auto box = ui::UIDialogManager::Instance().GetDialog("MsgDialog");
  if (!box || !box->Content) return false;
  auto* text = dynamic_cast<platform::GTextField*>(FindNamed(box->Content.get(), "text"));
  if (!text || text->Text() != player::UITextHelper::GetStr("CheatWarningContent")) return false;
  if (!answered && box->state == ui::State::Visible) {
    answered = DemoScript::TapButton(FindNamed(box->Content.get(), "okBtn"), "OK on the battle's warning");
  }
  return true;
}

// One frame of a battle under the storm: this frame's bodies, then the next frame.
platform::Task<> BattleFrame(const std::function<void()>& pushFrame) {
  pushFrame();
  Unpaced();
  co_await platform::Yield();
}

// The storm's choices beyond the tour's player part, once a battle: the wall offer's cards drawn
// again by its advert button; and in every second battle, auto battle switched on from the battle
// screen's auto button and its dialog's start button, after which the offers are left to the auto
// battle's own pick. While a choice waits for its answer (the advert's reward comes a few frames
// later, the auto pick once its seconds have run) the player part waits too, so that the card it
// takes is one of the new draw, or the auto battle's.
struct StormChoices {
  enum class Step { Untried, Waiting, Done };
  Step redraw = Step::Untried;
  Step autoBattle = Step::Untried;
  std::int32_t drawsBefore = 0;
  int waited = 0;
  // Frames the offer on show has waited for the auto pick.
  int offerFrames = 0;
  bool redrawn = false;
  bool autoOn = false;
};

// True while the choice waits for its answer.
bool TakeStormChoices(battle::BattleDialog& dialog, StormChoices& c, bool wantAuto) {
  using Step = StormChoices::Step;
  constexpr int kWaitFrames = 300;
  battle::BattleWorld* world = dialog.World();
  if (!world) return false;
  battle::SkillBuildPanel* offer = dialog._skillBuildPanel.get();
  if (c.redraw == Step::Untried && offer && offer->visible() && offer->_adBtn && offer->_adBtn->IsOnStageVisible()) {
    c.drawsBefore = world->ADRefreshCardCount;
    c.waited = 0;
    c.redraw = DemoScript::TapButton(offer->_adBtn, "the wall offer's advert button") ? Step::Waiting : Step::Done;
    return c.redraw == Step::Waiting;
  }
  if (c.redraw == Step::Waiting) {
    c.redrawn = world->ADRefreshCardCount > c.drawsBefore;
    if (c.redrawn || ++c.waited > kWaitFrames) c.redraw = Step::Done;
    return c.redraw == Step::Waiting;
  }
  if (c.autoBattle == Step::Untried && wantAuto && !battle::AutoBattleData::IsOn && world->autoBattleData && dialog._auto &&
      dialog._auto->IsOnStageVisible()) {
    c.waited = 0;
    c.autoBattle = DemoScript::TapButton(dialog._auto, "the battle screen's auto button") ? Step::Waiting : Step::Done;
    return c.autoBattle == Step::Waiting;
  }
  if (c.autoBattle == Step::Waiting) {
    auto choose = DemoScript::Visible<battle::AutoBattleDialog>("AutoBattleDialog");
    if (choose && choose->_btnStart) {
      DemoScript::TapButton(choose->_btnStart, "the auto battle dialog's start button");
      c.autoBattle = Step::Done;
      c.autoOn = battle::AutoBattleData::IsOn;
      return true;
    }
    if (++c.waited > kWaitFrames) c.autoBattle = Step::Done;
    return true;
  }
  // With auto battle on, an offer waits for the auto pick; one still open after its bound is the
  // player part's to take.
  const bool offerOpen = offer && offer->visible();
  if (!offerOpen) c.offerFrames = 0;
  return battle::AutoBattleData::IsOn && offerOpen && ++c.offerFrames <= 4 * kWaitFrames;
}

// The storm's third stage battle is given up: a second in, the player opens the pause panel from
// the battle screen's pause button and taps its abandon button, which ends the battle as lost.
constexpr int kAbandonedBattle = 2;

// True while the give-up waits for the pause panel its tap opens. `step`: 0 before, 1 once the
// pause button was tapped, 2 after.
bool AbandonFromPause(battle::BattleDialog& dialog, int& step, int number) {
  battle::BattleWorld* world = dialog.World();
  battle::GamePausePanel* pause = dialog._gamePausePanel.get();
  if (step >= 2 || !world || world->result != 0) return false;
  if (step == 0) {
    if (world->time < 1.0f || world->IsPause() || !pause || !dialog._pauseBtn || !dialog._pauseBtn->IsOnStageVisible())
      return false;
    step = DemoScript::TapButton(dialog._pauseBtn, "the battle's pause button") ? 1 : 2;
    return step == 1;
  }
  step = 2;
  if (!pause->visible() || !DemoScript::TapButton(pause->_abandonBtn, "abandon on the pause panel")) {
    std::fprintf(stderr, "[Storm] battle %d: the pause panel offered no abandon\n", number);
    return false;
  }
  std::fprintf(stderr, "[Storm] battle %d: given up from the pause panel\n", number);
  return false;
}

// A stage battle from the main screen's battle button, as the tour plays it (its taps), with the
// storm's bodies in every frame: home's classes while the battle screen comes, the battle's and
// home's while it plays and until home is back. Its end request is answered by the storm first,
// with one of the hostile answers in turn; the result screen's OK is tapped when it shows.
platform::Task<> PlayStageBattle(Battle& b, const std::set<std::string>& home, const std::set<std::type_index>& homeNodes,
                                 const std::vector<const pbproto::MessageDescriptor*>& handled, Favoured& favoured,
                                 std::function<void()> pushFrame) {
  b.map = modes::ChapterHelper::CurSection();
  if (!AtHome() || !DemoScript::TapMainBattle()) {
    std::fprintf(stderr, "[Storm] battle %d refused at its start on map %d; the stack is %s\n", b.number, b.map,
                 Names(game::ScreenSweep::StackNames()).c_str());
    co_return;
  }
  favoured.classes = ClassesTaken(homeNodes, handled);
  std::shared_ptr<battle::BattleDialog> dialog;
  for (const double from = platform::Time::UnscaledTimeAsDouble(); !Past(from, kBattleStartSeconds);) {
    dialog = DemoScript::Visible<battle::BattleDialog>("BattleDialog");
    if (dialog && dialog->World()) break;
    dialog.reset();
    co_await BattleFrame(pushFrame);
  }
  if (!dialog) {
    std::fprintf(stderr, "[Storm] battle %d: no battle screen after the tap on map %d\n", b.number, b.map);
    co_return;
  }
  battle::BattleWorld* world = dialog->World();
  // The battle button asks for the current section (of the main or the hard track); a start push
  // taken at home before its answer (as every start push there) entered another battle.
  if (world->battleType != pbproto::BattleType::BattleSection && world->battleType != pbproto::BattleType::BattleHardSection) {
    b.pushBattle = true;
    std::fprintf(stderr, "[Storm] battle %d: a push entered a battle of type %d before the asked section\n", b.number,
                 static_cast<int>(world->battleType));
    co_return;
  }
  // The first two battles' simulation is the same from one seed: their start data run twice more,
  // headless; two runs that part are a fault of the storm.
  if (b.number < 2) {
    const BattleDigestRun twice = RunBattleTwice(*world, world->map.mapId, 900);
    if (twice.started && twice.firstDifference != 0) {
      core::Log::Error("[Storm] battle " + std::to_string(b.number) + " on map " + std::to_string(world->map.mapId) +
                       ": two runs of its start data part at frame " + std::to_string(twice.firstDifference));
    }
  }
  const std::weak_ptr<const void> alive = world->LifeToken();
  // The battle's own screens: pop-ups a push opens over them are closed before the result's OK,
  // as the player closes them.
  std::set<std::string> battleScreens = game::ScreenSweep::StackNames();
  battleScreens.insert(std::begin(kResultScreens), std::end(kResultScreens));
  // A combat a push started plays over the battle on its own screen, a Root screen that the
  // player cannot close as a pop-up (it ends with its replay, its skip or its result): it stays.
  battleScreens.insert("CombatDialog");
  // Home's own screens are never closed as pop-ups: the main screen the way home opens (over
  // frames, its package loading) is the end of the way, as the player sees it.
  battleScreens.insert(home.begin(), home.end());
  // The storm answers the end request the first frame it is pending: the battle's update sends it
  // and the server's answer is delivered at the start of the next frame, before this task resumes,
  // so the answer is given at the end of the frame of the send.
  auto answer = [&b] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (b.answer != Battle::Answer::None || !agent || !agent->Get<modes::BattleEndAwardData>().IsRequesting()) return;
    b.answer = static_cast<Battle::Answer>(1 + b.number % 3);
    const char* phase = gContext.phase;
    gContext.phase = "battle end answer";
    HostileEndAnswer(b.answer);
    gContext.phase = phase;
  };
  const EndOfFrameCheckScope answering(answer);
  b.map = world->map.mapId;
  b.end = Battle::End::Gone;
  gContext.during = "the stage battle of map " + std::to_string(b.map);
  DemoScript::TapFastestSpeed(*dialog);
  {
    platform::Task<std::set<std::type_index>> watching = WatchNodeReads(dialog, kWatchFrames);
    std::set<std::type_index> nodes = co_await std::move(watching);
    nodes.insert(homeNodes.begin(), homeNodes.end());
    favoured.classes = ClassesTaken(nodes, handled);
  }
  // The first battle loses its connection while it runs: the local server drops the socket and
  // the battle plays on while the client logs in again silently, so its end request goes out on
  // the new session.
  if (b.number == 0 && DemoScript::Server && !alive.expired()) {
    const devserver::GameSessionId lost = DemoScript::Server->SessionOfPlayer(net::LoginHelper::GetPlayerUID());
    if (lost != 0) {
      const char* phase = gContext.phase;
      gContext.phase = "drop during a battle";
      DemoScript::Server->Drop(lost);
      for (const double from = platform::Time::UnscaledTimeAsDouble(); !Past(from, 20.0);) {
        const devserver::GameSessionId now = DemoScript::Server->SessionOfPlayer(net::LoginHelper::GetPlayerUID());
        core::GameAgent* agent = core::GameAgent::Default();
        if (now != 0 && now != lost && agent && !agent->Get<net::NetNode>().IsRetrying() && net::NetNode::IsMainConnected2()) {
          b.droppedDuring = true;
          break;
        }
        co_await BattleFrame(pushFrame);
      }
      if (!b.droppedDuring) std::fprintf(stderr, "[Storm] battle %d: no silent relogin after the drop under it\n", b.number);
      gContext.phase = phase;
    }
  }
  // Its bound in game time: its own longest time at its speed, and two minutes beyond.
  const double limit = alive.expired() ? 0
                                       : platform::Time::UnscaledTimeAsDouble() +
                                             std::min<double>(world->timeMax, 600.0) / std::max(world->speed, 1.0f) + 120.0;
  bool offerTapped = false;
  int skillList = 0;
  StormChoices choices;
  int abandonStep = b.number == kAbandonedBattle ? 0 : 2;
  while (!alive.expired() && world->result == 0) {
    if (platform::Time::UnscaledTimeAsDouble() > limit) {
      b.end = Battle::End::PastItsTime;
      core::Log::Error("[Storm] battle " + std::to_string(b.number) + " on map " + std::to_string(b.map) +
                       " did not end by its own rules: " + world->stats->Line(*world));
      co_return;
    }
    if (dialog->state == ui::State::Visible && !AbandonFromPause(*dialog, abandonStep, b.number) &&
        !TakeStormChoices(*dialog, choices, b.number % 2 == 1))
      DemoScript::PlayerPart(*dialog, offerTapped, b.cards, b.revives, skillList);
    co_await BattleFrame(pushFrame);
  }
  if (choices.redrawn) std::fprintf(stderr, "[Storm] battle %d: the wall offer's cards drawn again by its advert\n", b.number);
  if (choices.autoOn) std::fprintf(stderr, "[Storm] battle %d: auto battle switched on from its dialog\n", b.number);
  if (alive.expired()) {
    std::fprintf(stderr, "[Storm] battle %d on map %d: its world went before its result\n", b.number, b.map);
    co_return;
  }
  const bool decided =
      world->stats->decided != battle::StatsData::Decided::None && world->stats->decided != battle::StatsData::Decided::Abandon;
  b.end = !decided ? Battle::End::Gone : world->result > 0 ? Battle::End::Won : Battle::End::Lost;
  std::fprintf(stderr, "[Storm] battle %d on map %d figures: %s\n", b.number, b.map, world->stats->Line(*world).c_str());
  dialog.reset();
  // The end request is answered at the end of its frame (above); then the result screen.
  std::shared_ptr<battle::GameOverDialog> result;
  for (const double from = platform::Time::UnscaledTimeAsDouble(); !Past(from, kResultSeconds);) {
    result = VisibleResult();
    if (result) break;
    // Pop-ups over the battle's screens closed, as the player closes them to reach the result.
    game::ScreenSweep::CloseAllBut(battleScreens);
    co_await BattleFrame(pushFrame);
  }
  if (!result) {
    std::fprintf(stderr, "[Storm] battle %d on map %d: no result screen after its end\n", b.number, b.map);
    co_return;
  }
  b.resultShown = true;
  for (int i = 0; i < kWatchFrames; ++i) {
    co_await BattleFrame(pushFrame);
  }
  game::ScreenSweep::CloseAllBut(battleScreens);
  // The stage takes no tap while a scene loads (a combat a push started adding its scene over the
  // battle's): a tap not taken is made again each frame while the result screen is shown, as the
  // player taps again, instead of waiting for a way home that was never asked.
  auto tapOk = [&] {
    if (b.okTaken || ui::UIDialogManager::Instance().GetDialog(result->dialogName) != result ||
        result->state != ui::State::Visible) {
      return;
    }
    b.okTaken = DemoScript::TapButton(result->_okBtn, "OK on the result screen");
    if (!b.okTaken) {
      ++b.okNotTaken;
    } else if (b.okNotTaken > 0) {
      std::fprintf(stderr, "[Storm] battle %d on map %d: the result's OK taken after %d taps the stage did not take\n", b.number,
                   b.map, b.okNotTaken);
    }
  };
  // A screen of the root layer opened over the battle (a combat a push started) closes every
  // pop-up, the result screen among them; the battle opens its result screen again once no such
  // screen stands over it, and that screen's OK is the one to tap.
  auto followResult = [&] {
    if (b.okTaken || alive.expired() || result->state != ui::State::Close) return;
    auto again = VisibleResult();
    if (!again || again == result) return;
    result = again;
    ++b.resultReopened;
    std::fprintf(stderr,
                 "[Storm] battle %d on map %d: its result screen, closed by a screen over it before its OK, "
                 "opened again\n",
                 b.number, b.map);
  };
  tapOk();
  // Once this battle's scene is gone, home is on its way: a result screen opened after this one
  // (a skipped battle's) is a push's pop-up, and another battle entered (a start push taken on the
  // way home) takes the game away from home as a push does at home.
  auto startData = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? std::shared_ptr<const void>(agent->Get<modes::BattleData>().initData) : nullptr;
  };
  const std::shared_ptr<const void> ours = startData();
  auto anotherBattle = [&] {
    return alive.expired() && startData() != ours && DemoScript::Visible<battle::BattleDialog>("BattleDialog");
  };
  bool warningAnswered = false;
  for (const double from = platform::Time::UnscaledTimeAsDouble();
       !Past(from, kHomeSeconds) && !(AtHome() && !DemoScript::Visible<battle::BattleDialog>("BattleDialog"));) {
    if (anotherBattle()) {
      b.pushBattle = true;
      std::fprintf(stderr, "[Storm] battle %d on map %d: its scene left, a push entered another battle on the way home\n",
                   b.number, b.map);
      co_return;
    }
    // Pop-ups a push opens over the result are closed as the player closes them; the battle's
    // own warning is answered.
    std::set<std::string> keep = battleScreens;
    if (AnswerBattleWarning(warningAnswered)) keep.insert("MsgDialog");
    followResult();
    // While the battle's scene stands a result screen is the battle's own (opened again, maybe
    // still opening); after it, one that is not this battle's is a push's pop-up.
    for (const char* name : kResultScreens) {
      if (alive.expired() && ui::UIDialogManager::Instance().GetDialog(name) != result) keep.erase(name);
    }
    game::ScreenSweep::CloseAllBut(keep);
    tapOk();
    co_await BattleFrame(pushFrame);
  }
  // A replay a push entered over the battle (a tower's rounds fetched one by one) that still waits
  // for the server's frame of a round: the replay stays on its round until the answer comes, as
  // the game does, and the battle's result stands closed under its screen. The local server answers
  // no replay of a uid the storm made up, so the push took the game away from home.
  if (!AtHome()) {
    replay::CombatWorld* waiting = platform::Object::FindObjectOfType<replay::CombatWorld>(true);
    if (waiting && waiting->State().Value() == replay::CombatState::Preparing &&
        view::SceneHelper::HasScene(core::SceneType::Combat, true)) {
      b.pushBattle = true;
      std::fprintf(stderr,
                   "[Storm] battle %d on map %d: a replay a push entered over it waits for the server's frame of its "
                   "round; the result stands under it\n",
                   b.number, b.map);
      co_return;
    }
  }
  if (!AtHome()) {
    // The result screen that stays after its OK: what it had, for the fault's reading.
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const modes::BattleEndAwardData* award = agent ? &agent->Get<modes::BattleEndAwardData>() : nullptr;
    std::string scenes;
    for (int i = 0; i < platform::SceneManager::SceneCount(); ++i) {
      scenes += (scenes.empty() ? "" : ", ") + platform::SceneManager::GetSceneAt(i).Name();
    }
    const std::string loading(core::SceneTypeName(view::SceneHelper::LoadingType()));
    scenes += "; loading " + (loading.empty() ? std::string("none") : loading);
    auto main = ui::UIDialogManager::Instance().GetDialog("MainDialog");
    scenes += "; main screen " + (main ? std::to_string(static_cast<int>(main->state)) : std::string("none"));
    scenes += "; home entry " + std::string(platform::Object::FindObjectOfType<login::HomeEntry>(true) ? "yes" : "no");
    auto combatScreen = ui::UIDialogManager::Instance().GetDialog("CombatDialog");
    scenes += "; combat screen " + (combatScreen ? std::to_string(static_cast<int>(combatScreen->state)) : std::string("none"));
    scenes += "; combats waiting " + std::to_string(replay::CombatTransition::Count());
    if (replay::CombatWorld* cw = platform::Object::FindObjectOfType<replay::CombatWorld>(true)) {
      scenes += "; combat world state " + std::to_string(static_cast<int>(cw->State().Value()));
    }
    char line[1200];
    std::snprintf(line, sizeof line,
                  "[Storm] battle %d on map %d: no main screen %.0f s after the result's OK (OK %s after %d taps "
                  "not taken, the result screen opened again %d times, end request %s, end answer %s, %d awards, "
                  "result screen %s, battle scene %s, "
                  "scene %s (of %s); the stack: %s)",
                  b.number, b.map, kHomeSeconds, b.okTaken ? "taken" : "not taken", b.okNotTaken, b.resultReopened,
                  award && award->IsRequesting() ? "pending" : "answered", award && award->BattleEndNotify() ? "held" : "none",
                  award && award->itemList ? static_cast<int>(award->itemList->size()) : 0,
                  VisibleResult() ? "still shown" : "gone", alive.expired() ? "gone" : "still there",
                  platform::SceneManager::GetActiveScene().Name().c_str(), scenes.c_str(),
                  Names(game::ScreenSweep::StackNames()).c_str());
    core::Log::Error(line);
  }
}

}  // namespace detail_PushStorm

void PushStorm::Start() {
  detail_PushStorm::gContext.seed = settings.seed;
#ifdef CLIENT_STORM_DEATH_CALLBACK
  __sanitizer_set_death_callback(&detail_PushStorm::OnSanitizerDeath);
#endif
  platform::LogStream::Instance().Subscribe(&detail_PushStorm::OnLogLine);
  DemoScript::RegisterStandInArt();
  Run().Forget();
}

platform::Task<> PushStorm::Run() {
  using namespace detail_PushStorm;
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  gContext.phase = "login";
  if (!co_await detail_PushStorm::LogIn()) {
    platform::Application::Quit();
    co_return;
  }

  const std::uint64_t seed = settings.seed;
  // Every body logs its refusals: the storm prints its faults itself, the rest is counted.
  core::Log::SetLevel(core::LogLevel::Error);
  platform::LogStream::Instance().SetConsoleOutput(false);
  std::vector<const pbproto::MessageDescriptor*> handled = HandledClasses();
  std::vector<std::uint64_t> reached(pbproto::MessageRegistry::Schema().Messages().size(), 0);
  auto slotOf = [](const pbproto::MessageDescriptor* m) {
    const auto all = pbproto::MessageRegistry::Schema().Messages();
    return static_cast<std::size_t>(
        std::lower_bound(all.begin(), all.end(), m,
                         [](const auto* a, const auto* b) { return std::string_view(a->name) < std::string_view(b->name); }) -
        all.begin());
  };
  const std::vector<std::string> screens = Screens();
  std::size_t screenAt = Mix(seed, 1) % (screens.empty() ? 1 : screens.size());
  if (settings.screenParts > 0 && !screens.empty()) {
    screenAt = static_cast<std::size_t>(
        RotationShareStart(settings.screenPart, settings.screenParts, settings.screenSkip, screens.size()));
  }
  std::uint64_t brokenSent = 0, damageTables = 0, badFrames = 0;
  std::uint64_t tame = 0, reloads = 0, relogins = 0, resets = 0, skipped = 0, favouredSent = 0;
  // The openings a rotation bound by rounds makes before the storm may end: its share of the
  // screens (the last share takes what the division leaves), that many times.
  const std::uint64_t shareOpenings =
      settings.screenRounds * RotationShareSize(settings.screenPart, settings.screenParts, screens.size());
  std::size_t tableAt = Mix(seed, 2);
  std::size_t everHandled = 0;
  bool droppedOnce = false, resetOnce = false, battledOnce = false;
  double flowSeconds = 0;  // in the relogins and the login resets
  std::set<std::string> home = game::ScreenSweep::StackNames();
  // The nodes home reads in its own frames: a screen's favoured classes are those of the nodes it
  // reads beyond them, a battle's those of its nodes and home's.
  platform::Task<std::set<std::type_index>> watchingHome = WatchNodeReads(nullptr, kWatchFrames);
  const std::set<std::type_index> homeNodes = co_await std::move(watchingHome);
  std::optional<game::ScreenSweepOpening> screen;
  Favoured favoured;
  ScreenFigures screenFigures;
  BattleFigures battles;
  HeapMinutes heap;

  auto send = [&](std::uint64_t index, const pbproto::MessageDescriptor& m) {
    const bool isTame = index % 4 == 3;
    PushStormGenerator gen(Mix(seed, index));
    const std::vector<std::uint8_t> body = gen.Make(m, isTame);
    gContext.index = static_cast<std::int64_t>(index);
    gContext.className = m.name;
    gContext.phase = isTame ? "tame push" : "hostile push";
    net::ProtoDispatcher* dispatcher = Dispatcher();
    if (dispatcher) dispatcher->Dispatch(m.id, body);
    ++sent;
    // Every eighth body is followed by a broken one of its class (cut, or with a field that breaks
    // the wire format), as a faulty peer sends it: the codec refuses it and no handler sees it.
    if (index % 8 == 5) {
      PushStormGenerator brokenGen(Mix(seed ^ kBrokenSalt, index));
      const std::vector<std::uint8_t> broken = brokenGen.MakeBroken(m);
      gContext.phase = kBrokenPhase.data();
      if (dispatcher) dispatcher->Dispatch(m.id, broken);
      ++brokenSent;
    }
    if (&m == &pbproto::RankClanBossDetailNotify::kDescriptor) {
      const std::vector<std::uint8_t> details = DamageTableBody(Mix(seed ^ kDamageTableSalt, index));
      gContext.phase = "damage table push";
      if (dispatcher) dispatcher->Dispatch(m.id, details);
      ++damageTables;
    }
    // A progress line now and then: a run that a sanitizer ends still tells how far it came.
    if (sent % 10000 == 0) {
      std::fprintf(stderr, "[Storm] sent %llu, %llu screen openings\n", static_cast<unsigned long long>(sent),
                   static_cast<unsigned long long>(screenFigures.openings));
    }
    if (isTame) ++tame;
    ++reached[slotOf(&m)];
  };

  if (settings.replayIndex >= 0) {
    // The screen the fault was found under, opened with its argument, when one is named.
    if (!settings.replayScreen.empty()) {
      gContext.screen = settings.replayScreen;
      platform::Task<game::ScreenSweepOpening> opening = game::ScreenSweep::OpenWithArgument(settings.replayScreen);
      screen = co_await std::move(opening);
      if (!screen->dialog) std::fprintf(stderr, "[Storm] replay: %s did not open\n", settings.replayScreen.c_str());
    }
    // One body of the seed, to each handled class.
    for (const pbproto::MessageDescriptor* m : handled) {
      if (!SessionControl(*m)) send(static_cast<std::uint64_t>(settings.replayIndex), *m);
    }
    for (int i = 0; i < 10; ++i) co_await platform::Yield();
    Finished = true;
    platform::Application::Quit();
    co_return;
  }

  std::uint64_t index = 0;
  std::size_t classAt = 0;
  bool roundsDone = false;  // counts only grow: once every class has its rounds, it stays so
  auto done = [&] {
    if (!roundsDone) {
      roundsDone = true;
      for (const auto* m : handled) {
        if (!SessionControl(*m) && reached[slotOf(m)] < static_cast<std::uint64_t>(settings.rounds)) roundsDone = false;
      }
    }
    if (!roundsDone || (settings.battles && !battledOnce)) return false;
    if (screenFigures.openings < shareOpenings) return false;
    if (settings.messages && sent >= settings.messages) return true;
    if (settings.seconds > 0 && elapsed() >= settings.seconds) return true;
    return !settings.messages && settings.seconds <= 0;
  };
  // The bodies of one frame: the favoured classes (those the open screen's or the battle's nodes
  // take) get every other body, the rest go round the handled classes.
  auto pushFrame = [&] {
    heap.Sample(elapsed());
    for (int i = 0; i < settings.perFrame && !handled.empty(); ++i) {
      const pbproto::MessageDescriptor* m = nullptr;
      if (!favoured.classes.empty() && Mix(seed ^ kFavourSalt, index) % 2 == 0) {
        m = favoured.classes[favoured.at++ % favoured.classes.size()];
        ++favouredSent;
      } else {
        m = handled[classAt++ % handled.size()];
        if (SessionControl(*m)) {
          ++skipped;
          continue;
        }
      }
      send(index++, *m);
    }
  };
  // Home again through the login screens when a push took the game away from it (a battle or
  // another scene a push started, the main screen closed): as the player who restarts.
  std::uint64_t homeRecoveries = 0;
  auto recoverHome = [&](const char* after) -> platform::Task<bool> {
    if (AtHome() && !DemoScript::Visible<battle::BattleDialog>("BattleDialog")) co_return true;
    ++homeRecoveries;
    if (homeRecoveries <= 5) {
      std::fprintf(stderr, "[Storm] away from home after %s (the stack: %s): back through the login screens\n", after,
                   Names(game::ScreenSweep::StackNames()).c_str());
    }
    const char* phase = gContext.phase;
    gContext.phase = "login after a push left home";
    if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<net::NetNode>().BackToLoginScene();
    const bool in = co_await detail_PushStorm::LogIn();
    gContext.phase = phase;
    if (!in) {
      core::Log::Error(std::string("[Storm] the login after leaving home (after ") + after + ") did not reach home");
      co_return false;
    }
    home = game::ScreenSweep::StackNames();
    co_return true;
  };
  auto closeScreen = [&]() -> platform::Task<> {
    if (!screen) co_return;
    gContext.phase = "screen close";
    screen->dialog.reset();
    platform::Task<bool> leaving = game::ScreenSweep::LeaveScene(*screen);
    const bool left = co_await std::move(leaving);
    const int bound = left ? kLeaveFrames : kCloseFrames;
    for (int i = 0; i < bound && !game::ScreenSweep::AtHome(home); ++i) {
      game::ScreenSweep::CloseAllBut(home);
      Unpaced();
      co_await platform::Yield();
    }
    if (!game::ScreenSweep::AtHome(home)) {
      // A push may have ended one of home's overlays (the tutorial's) or left a screen of its own:
      // home is taken as it stands once its main screen shows.
      ++screenFigures.notBackHome;
      if (AtHome()) {
        home = game::ScreenSweep::StackNames();
      } else {
        const std::string after = "closing " + screen->name;
        platform::Task<bool> recovering = recoverHome(after.c_str());
        co_await std::move(recovering);
      }
    }
    screen.reset();
    gContext.screen.clear();
    favoured = {};
  };
  auto openScreen = [&](const std::string& name) -> platform::Task<> {
    gContext.phase = "screen open";
    gContext.screen = name;
    platform::Task<game::ScreenSweepOpening> opening = game::ScreenSweep::OpenWithArgument(name);
    screen = co_await std::move(opening);
    ScreenFigures::Of& of = screenFigures.screens[name];
    ++of.opened;
    ++screenFigures.openings;
    if (!screen->dialog) co_return;
    gContext.phase = "screen frames";
    platform::Task<std::set<std::type_index>> watching = WatchNodeReads(screen->dialog, kWatchFrames);
    std::set<std::type_index> nodes = co_await std::move(watching);
    if (!screen->dialog || screen->dialog->state != ui::State::Visible) co_return;
    ++of.shown;
    if (screen->sample) ++of.withArgument;
    if (game::ScreenSweep::ShowsContent(*screen->dialog)) ++of.content;
    std::set<std::type_index> own;
    std::set_difference(nodes.begin(), nodes.end(), homeNodes.begin(), homeNodes.end(), std::inserter(own, own.end()));
    favoured.classes = ClassesTaken(own.empty() ? nodes : own, handled);
  };
  std::uint64_t battleLogins = 0;
  auto playBattle = [&]() -> platform::Task<> {
    gContext.phase = "stage battle";
    platform::Task<> closing = closeScreen();
    co_await std::move(closing);
    {
      platform::Task<bool> recovering = recoverHome("the rotation's last screen");
      if (!co_await std::move(recovering)) co_return;
    }
    Battle battle;
    battle.number = battles.played + battles.refusedAtStart;
    if (battle.number > 0) {
      // The pushes since the last battle have set the chapter's section to anything (a hostile
      // section is refused at the tap by the game's own rules): the login takes the server's own
      // state back first, as a player who restarts, so that later battles play as well.
      gContext.phase = "login before a battle";
      if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<net::NetNode>().BackToLoginScene();
      ++battleLogins;
      if (!co_await detail_PushStorm::LogIn()) {
        core::Log::Error("[Storm] the login before battle " + std::to_string(battle.number) + " did not reach home");
        co_return;
      }
      home = game::ScreenSweep::StackNames();
      gContext.phase = "stage battle";
    }
    // Named before the await: GCC 12 destroys a temporary with captures made inside one twice.
    std::function<void()> pushing = pushFrame;
    platform::Task<> playing = PlayStageBattle(battle, home, homeNodes, handled, favoured, std::move(pushing));
    co_await std::move(playing);
    gContext.during.clear();
    favoured = {};
    battles.Count(battle);
    // A battle that did not bring the main screen back (a push that ended it otherwise, a result
    // screen that never came): home again through the login screens, counted.
    if (!battle.pushBattle && (!AtHome() || DemoScript::Visible<battle::BattleDialog>("BattleDialog"))) {
      ++battles.notBackHome;
    }
    const std::string after = "battle " + std::to_string(battle.number);
    platform::Task<bool> recovering = recoverHome(after.c_str());
    co_await std::move(recovering);
    home = game::ScreenSweep::StackNames();
  };

  std::uint64_t nextScreen = settings.screenEvery;
  std::uint64_t nextBattle = settings.battleEvery;
  std::uint64_t nextReload = settings.reloadEvery;
  std::uint64_t nextDrop = settings.dropEvery;
  std::uint64_t nextReset = settings.resetEvery;
  auto due = [&](std::uint64_t every, std::uint64_t& next) {
    if (!every || index < next) return false;
    next = index + every;
    return true;
  };
  while (!done()) {
    if (handled.empty()) break;
    everHandled = std::max(everHandled, handled.size());
    pushFrame();
    gContext.phase = "frame";
    Unpaced();
    co_await platform::Yield();

    // The next screen of the rotation, opened with its argument as the screen sweep opens it.
    if (!screens.empty() && due(settings.screenEvery, nextScreen)) {
      co_await closeScreen();
      platform::Task<> opening = openScreen(screens[screenAt++ % screens.size()]);
      co_await std::move(opening);
    }
    // The stage battles: the chapter battle, the losing map and a battle given up from its pause
    // panel after the first round of the classes, then one every so many bodies.
    const bool firstBattle = settings.battles && !battledOnce && index >= handled.size();
    if (firstBattle || (settings.battles && due(settings.battleEvery, nextBattle))) {
      for (int i = 0; i < (firstBattle ? kAbandonedBattle + 1 : 1); ++i) {
        platform::Task<> playing = playBattle();
        co_await std::move(playing);
      }
      battledOnce = true;
    }
    if (due(settings.reloadEvery, nextReload)) {
      // A table loaded again under home, the idle battle and the open screen.
      const auto& tables = config::Tables::Get().AllTables;
      for (std::size_t tries = 0; tries < tables.size(); ++tries) {
        data::Table<>* t = tables[tableAt++ % tables.size()];
        if (!t || !t->IsLoaded()) continue;
        gContext.phase = "table reload";
        gContext.className = "";
        t->Unload();
        data::TableManager::Instance().TryLoadTable(std::type_index(typeid(*t)));
        ++reloads;
        break;
      }
    }
    // Each run has its relogin after the first round of the classes and its login reset after the
    // second, however short it is.
    const bool firstDrop = !droppedOnce && index >= handled.size();
    const bool firstReset = !resetOnce && index >= 2 * handled.size();
    droppedOnce |= firstDrop;
    resetOnce |= firstReset;
    if (firstDrop || due(settings.dropEvery, nextDrop)) {
      // The silent relogin, as after a dropped connection: the first as the client's own check
      // starts it, each later one after a broken frame of the server (the kinds in turn, from the
      // seed on), which the connection refuses by dropping its socket; the two well-formed kinds
      // of the list (a frame of id 0, a body that is no message) are dropped by the dispatch and
      // keep it.
      gContext.phase = "relogin";
      if (core::GameAgent* agent = core::GameAgent::Default()) {
        const double from = elapsed();
        // The client's session: the server's newest logged-in one (the storm's client is its only
        // player; a hostile push may have changed the player id the client holds).
        devserver::GameSessionId session = 0;
        if (!firstDrop && DemoScript::Server) {
          for (const devserver::GameSessionId id : DemoScript::Server->Sessions()) {
            if (DemoScript::Server->IsLoggedIn(id)) session = id;
          }
        }
        if (session != 0) {
          const std::span<const devserver::BadFrame> kinds = devserver::AllBadFrames();
          const devserver::BadFrame kind = kinds[(seed + badFrames++) % kinds.size()];
          gContext.phase = "broken frame";
          DemoScript::Server->SendBadFrame(session, kind);
          if (kind != devserver::BadFrame::ZeroId && kind != devserver::BadFrame::UndecodableBody) {
            co_await WaitUntil([] { return !net::NetNode::IsMainConnected(); }, 5);
          }
          gContext.phase = "relogin";
        } else {
          agent->Get<net::NetNode>().TriggerSilentRelogin("storm");
        }
        ++relogins;
        co_await WaitUntil(
            [] {
              core::GameAgent* a = core::GameAgent::Default();
              return a && !a->Get<net::NetNode>().IsRetrying() && net::NetNode::IsMainConnected2();
            },
            20);
        flowSeconds += elapsed() - from;
      }
    }
    if (firstReset || due(settings.resetEvery, nextReset)) {
      // Back to the login screens and in again: the login reset of every node.
      co_await closeScreen();
      gContext.phase = "login reset";
      const double from = elapsed();
      if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<net::NetNode>().BackToLoginScene();
      ++resets;
      if (!co_await detail_PushStorm::LogIn()) {
        core::Log::Error("[Storm] the login after the reset did not reach home");
        break;
      }
      home = game::ScreenSweep::StackNames();
      flowSeconds += elapsed() - from;
    }
    if (index / 512 != (index - std::min<std::uint64_t>(index, settings.perFrame)) / 512) {
      handled = HandledClasses();
      roundsDone = false;
    }
  }

  // The end: the relogin still reaches home.
  co_await closeScreen();
  core::Log::SetLevel(core::LogLevel::Info);
  platform::LogStream::Instance().SetConsoleOutput(true);
  gContext.index = -1;
  gContext.className = "";
  const bool playTimeLogout = co_await detail_PushStorm::PlayTimeLogout();
  const bool refusedRelogin = co_await detail_PushStorm::RefusedRelogin();
  gContext.phase = "final login";
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<net::NetNode>().BackToLoginScene();
  const bool reachedHome = co_await detail_PushStorm::LogIn();
  if (!reachedHome) core::Log::Error("[Storm] the final login did not reach home");

  std::uint64_t refusals = 0;
  for (const auto& [text, count] : gRefusals) {
    refusals += count;
    std::fprintf(stderr, "[Storm] logged error x%llu: %s\n", static_cast<unsigned long long>(count), text.c_str());
  }
  // The guards' refusals by place, in the order of their first refusal.
  std::size_t refusalPlaces = 0;
  core::Refusal::ForEachSite([&](const core::RefusalSite& site) {
    ++refusalPlaces;
    std::fprintf(stderr, "[Storm] refused x%llu at %s:%d: %s\n", static_cast<unsigned long long>(site.Hits()),
                 core::Refusal::ShortPath(site.file), site.line, site.what);
  });
  for (const auto& [name, of] : screenFigures.screens) {
    std::fprintf(stderr, "[Storm] screen %s: opened %d, shown %d, with its argument %d, with content %d\n", name.c_str(),
                 of.opened, of.shown, of.withArgument, of.content);
  }
  std::size_t classes = 0;
  for (std::uint64_t r : reached) classes += r > 0 ? 1 : 0;
  char line[1000];
  std::snprintf(
      line, sizeof line,
      "[Storm] seed %llu: %llu messages (%llu tame, %llu to the open screen's or battle's classes) over %zu "
      "of %zu handled classes in %.1f s; %llu table reloads, %llu relogins, %llu login resets (%.1f s in them), %llu logins "
      "after a push left home, %llu before a battle; "
      "%llu session pushes left to the login flows; %llu refused server numbers, %llu guard refusals at %zu "
      "places, %llu other logged errors of bad input; %llu faults; home %s",
      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(sent), static_cast<unsigned long long>(tame),
      static_cast<unsigned long long>(favouredSent), classes, everHandled, elapsed(), static_cast<unsigned long long>(reloads),
      static_cast<unsigned long long>(relogins), static_cast<unsigned long long>(resets), flowSeconds,
      static_cast<unsigned long long>(homeRecoveries), static_cast<unsigned long long>(battleLogins),
      static_cast<unsigned long long>(skipped), static_cast<unsigned long long>(core::ServerNumber::Refusals()),
      static_cast<unsigned long long>(core::Refusal::Total()), refusalPlaces, static_cast<unsigned long long>(refusals),
      static_cast<unsigned long long>(faults), reachedHome ? "reached" : "not reached");
  std::fprintf(stderr, "%s\n", line);
  std::fprintf(stderr,
               "[Storm] broken bodies: %llu sent, each after a well-formed one of its class, %llu refused by the codec; "
               "%llu clan boss damage tables; %llu broken frames from the server before a relogin\n",
               static_cast<unsigned long long>(brokenSent), static_cast<unsigned long long>(gBrokenRefused),
               static_cast<unsigned long long>(damageTables), static_cast<unsigned long long>(badFrames));
  std::fprintf(stderr, "%s\n", screenFigures.Line(screens.size()).c_str());
  std::fprintf(stderr, "%s\n", battles.Line().c_str());
  std::fprintf(stderr, "%s\n", heap.Line().c_str());
  std::fprintf(stderr, "[Storm] the relogin refused by the server: %s\n",
               refusedRelogin ? "its tip shown, the box's OK back to the login screens" : "not shown");
  std::fprintf(stderr, "[Storm] the play time used up: %s\n",
               playTimeLogout ? "the limit's pop-up logged the player out, back in through the login screens" : "not ended");
  std::fflush(stderr);
  Finished = reachedHome && refusedRelogin && playTimeLogout;
  platform::Application::Quit();
}

}  // namespace client
