#include "PushStorm.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "DemoScript.h"
#include "PushStormGenerator.h"
#include "config/Tables.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/Table.h"
#include "data/TableManager.h"
#include "game/DialogRegistry.h"
#include "home/DialogByName.h"
#include "net/NetNode.h"
#include "net/ProtoDispatcher.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/MessageRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/LogStream.h"
#include "platform/tasks/Delay.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define CLIENT_STORM_DEATH_CALLBACK 1
#endif

namespace client {

namespace detail_PushStorm {

// What the storm is doing, for the fault lines (and the sanitizer's last words).
struct Context {
  std::uint64_t seed = 0;
  std::int64_t index = -1;
  const char* className = "";
  const char* phase = "start-up";
};
Context gContext;

void PrintContext(const char* what, std::string_view line) {
  std::fprintf(stderr, "[Storm] fault seed %llu message %lld %s (%s): %.*s\n",
               static_cast<unsigned long long>(gContext.seed), static_cast<long long>(gContext.index),
               gContext.className, gContext.phase, static_cast<int>(line.size()), line.data());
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
  // The text up to its first number, so that one refusal of many ids is one entry.
  std::size_t cut = first.find_first_of("-0123456789");
  std::string key(first.substr(0, std::min<std::size_t>(cut == std::string_view::npos ? first.size() : cut, 90)));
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
  }(outcome).Forget();
  while (!outcome->ended) {
    Unpaced();
    co_await platform::Yield();
  }
  co_return outcome->home;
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
    return static_cast<std::size_t>(std::lower_bound(all.begin(), all.end(), m,
                                                     [](const auto* a, const auto* b) {
                                                       return std::string_view(a->name) < std::string_view(b->name);
                                                     }) -
                                    all.begin());
  };
  const std::vector<std::string> screens = Screens();
  std::size_t screenAt = Mix(seed, 1) % (screens.empty() ? 1 : screens.size());
  std::string openScreen;
  std::uint64_t tame = 0, reloads = 0, relogins = 0, resets = 0, skipped = 0, opened = 0;
  std::size_t tableAt = Mix(seed, 2);
  std::size_t everHandled = 0;
  bool droppedOnce = false, resetOnce = false;
  double flowSeconds = 0;  // in the relogins and the login resets

  auto send = [&](std::uint64_t index, const pbproto::MessageDescriptor& m) {
    const bool isTame = index % 4 == 3;
    PushStormGenerator gen(Mix(seed, index));
    const std::vector<std::uint8_t> body = gen.Make(m, isTame);
    gContext.index = static_cast<std::int64_t>(index);
    gContext.className = m.name;
    gContext.phase = isTame ? "tame push" : "hostile push";
    if (net::ProtoDispatcher* dispatcher = Dispatcher()) dispatcher->Dispatch(m.id, body);
    ++sent;
    // A progress line now and then: a run that a sanitizer ends still tells how far it came.
    if (sent % 10000 == 0) std::fprintf(stderr, "[Storm] sent %llu\n", static_cast<unsigned long long>(sent));
    if (isTame) ++tame;
    ++reached[slotOf(&m)];
  };

  if (settings.replayIndex >= 0) {
    // One body of the seed, to each handled class named on the command line's class (or all).
    for (const pbproto::MessageDescriptor* m : handled) send(static_cast<std::uint64_t>(settings.replayIndex), *m);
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
    if (!roundsDone) return false;
    if (settings.messages && sent >= settings.messages) return true;
    if (settings.seconds > 0 && elapsed() >= settings.seconds) return true;
    return !settings.messages && settings.seconds <= 0;
  };
  while (!done()) {
    if (handled.empty()) break;
    everHandled = std::max(everHandled, handled.size());
    const pbproto::MessageDescriptor* m = handled[classAt++ % handled.size()];
    if (SessionControl(*m)) {
      ++skipped;
      continue;
    }
    send(index++, *m);

    if (index % static_cast<std::uint64_t>(settings.perFrame) == 0) {
      gContext.phase = "frame";
      Unpaced();
      co_await platform::Yield();
    }
    // The next screen of the rotation.
    if (!screens.empty() && settings.screenEvery && index % settings.screenEvery == 0) {
      gContext.phase = "screen";
      if (!openScreen.empty()) ui::UIHelper::CloseDialog(openScreen, true);
      openScreen = screens[screenAt++ % screens.size()];
      home::DialogByName::Open(openScreen).Forget();
      ++opened;
    }
    if (settings.reloadEvery && index % settings.reloadEvery == 0) {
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
    if (firstDrop || (settings.dropEvery && index % settings.dropEvery == 0)) {
      // The silent relogin, as after a dropped connection.
      gContext.phase = "relogin";
      if (core::GameAgent* agent = core::GameAgent::Default()) {
        const double from = elapsed();
        agent->Get<net::NetNode>().TriggerSilentRelogin("storm");
        ++relogins;
        co_await WaitUntil([] {
          core::GameAgent* a = core::GameAgent::Default();
          return a && !a->Get<net::NetNode>().IsRetrying() && net::NetNode::IsMainConnected2();
        }, 20);
        flowSeconds += elapsed() - from;
      }
    }
    if (firstReset || (settings.resetEvery && index % settings.resetEvery == 0)) {
      // Back to the login screens and in again: the login reset of every node.
      gContext.phase = "login reset";
      if (!openScreen.empty()) ui::UIHelper::CloseDialog(openScreen, true);
      openScreen.clear();
      const double from = elapsed();
      if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<net::NetNode>().BackToLoginScene();
      ++resets;
      if (!co_await detail_PushStorm::LogIn()) {
        core::Log::Error("[Storm] the login after the reset did not reach home");
        break;
      }
      flowSeconds += elapsed() - from;
    }
    if (index % 512 == 0) {
      handled = HandledClasses();
      roundsDone = false;
    }
  }

  // The end: the relogin still reaches home.
  core::Log::SetLevel(core::LogLevel::Info);
  platform::LogStream::Instance().SetConsoleOutput(true);
  gContext.phase = "final login";
  gContext.index = -1;
  gContext.className = "";
  if (!openScreen.empty()) ui::UIHelper::CloseDialog(openScreen, true);
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<net::NetNode>().BackToLoginScene();
  const bool home = co_await detail_PushStorm::LogIn();
  if (!home) core::Log::Error("[Storm] the final login did not reach home");

  std::uint64_t refusals = 0;
  for (const auto& [text, count] : gRefusals) {
    refusals += count;
    std::fprintf(stderr, "[Storm] logged error x%llu: %s\n", static_cast<unsigned long long>(count), text.c_str());
  }
  std::size_t classes = 0;
  for (std::uint64_t r : reached) classes += r > 0 ? 1 : 0;
  char line[800];
  std::snprintf(line, sizeof line,
                "[Storm] seed %llu: %llu messages (%llu tame) over %zu of %zu handled classes in %.1f s; %llu table "
                "reloads, %llu relogins, %llu login resets (%.1f s in them), %llu openings of %zu screens in rotation; %llu session pushes left to the "
                "login flows; %llu refused server numbers, %llu logged errors of bad input; %llu faults; home %s",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(sent),
                static_cast<unsigned long long>(tame), classes, everHandled, elapsed(),
                static_cast<unsigned long long>(reloads), static_cast<unsigned long long>(relogins),
                static_cast<unsigned long long>(resets), flowSeconds, static_cast<unsigned long long>(opened), screens.size(), static_cast<unsigned long long>(skipped),
                static_cast<unsigned long long>(core::ServerNumber::Refusals()), static_cast<unsigned long long>(refusals),
                static_cast<unsigned long long>(faults), home ? "reached" : "not reached");
  std::fprintf(stderr, "%s\n", line);
  std::fflush(stderr);
  Finished = home;
  platform::Application::Quit();
}

}  // namespace client
