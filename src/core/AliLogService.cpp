/*
 * Queues log lines from any thread and turns them into HTTP GET records on the main thread. Write
 * and WriteDebug go through Take, which filters repeats and bounds the queue; the frame pump calls
 * Pump, which loads each line into the level and desc fields and calls Report. One mutex guards
 * the queue and the last message, another the providers; the record fields have no lock, so they
 * belong to the main thread.
 */
#include "core/AliLogService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iterator>

#include "core/BootConfig.h"
#include "core/BootConfigHelper.h"
#include "core/HashHelper.h"
#include "core/RealTime.h"
#include "core/WebLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SecretMask.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"

namespace core {

namespace detail_AliLogService {

// Drains the attached services on the main thread, once per frame.
class AliLogPump final : public platform::EngineService {
 public:
  explicit AliLogPump(platform::Engine&) {}
  // The pump holds weak references, so it never keeps a service alive, and adding the same service
  // twice has no effect.
  void Add(const std::shared_ptr<AliLogService>& service) {
    for (const auto& w : services_) {
      if (w.lock() == service) return;
    }
    services_.push_back(service);
  }
  void OnUpdate() override {
    std::erase_if(services_, [](const std::weak_ptr<AliLogService>& w) { return w.expired(); });
    // A copy: a record's send may attach another service.
    const auto services = services_;
    for (const auto& w : services) {
      if (auto s = w.lock()) s->Pump();
    }
  }

 private:
  std::vector<std::weak_ptr<AliLogService>> services_;
};

}  // namespace detail_AliLogService

AliLogSettings& AliLogService::Settings() {
  static AliLogSettings settings;
  return settings;
}

std::shared_ptr<AliLogService> AliLogService::GetInstance() {
  static const std::shared_ptr<AliLogService> instance = std::make_shared<AliLogService>();
  // Checked on every call, so an instance first made before the engine was playing is attached by
  // a later call.
  if (platform::Application::IsPlaying()) instance->AttachToFrameLoop();
  return instance;
}

// The project is copied here, so later changes to Settings().project do not reach this service,
// whereas Report reads the address and endpoint afresh for each record.
AliLogService::AliLogService() : project(Settings().project) {
  codeName = BootConfigHelper::GetCodeName();
  platform = platform::Application::IsPlaying() ? std::string(GamePlatformName(BootConfigHelper::GetPlatform()))
                                                : std::string(GamePlatformName(GamePlatform::Unknown));
}

void AliLogService::AttachToFrameLoop() {
  // shared_from_this requires that a shared_ptr already owns the service; it throws for one made
  // on the stack.
  platform::Engine::Current().GetService<detail_AliLogService::AliLogPump>().Add(shared_from_this());
}

void AliLogService::Init(std::string_view extra) {
  const std::string model = platform::Application::IsPlaying() ? platform::SystemInfo::DeviceModel() : std::string();
  logUID = HashHelper::MD5(std::string(extra) + std::to_string(RealTime::unixTimeMS()) + platform + model);
}

AliLogService& AliLogService::SetAppVersion(std::string_view v) {
  appVersion = std::string(v);
  return *this;
}
AliLogService& AliLogService::SetResVersion(std::string_view v) {
  resVersion = std::string(v);
  return *this;
}
AliLogService& AliLogService::SetUID(std::string_view v) {
  uid = std::string(v);
  return *this;
}
AliLogService& AliLogService::SetSDKOpenUID(std::string_view v) {
  sdkOpenUID = std::string(v);
  return *this;
}
AliLogService& AliLogService::SetNativeOpenUID(std::string_view v) {
  nativeOpenUID = std::string(v);
  return *this;
}
AliLogService& AliLogService::SetChannel(std::string_view v) {
  if (!v.empty()) channel = std::string(v);
  return *this;
}

int AliLogService::AddOnPost(std::function<std::string()> provider) {
  std::lock_guard lock(providersMutex_);
  const int id = nextProviderId_++;
  providers_.emplace_back(id, std::move(provider));
  return id;
}

// Ids are not reused, so removing an unknown or already removed id does nothing.
void AliLogService::RemoveOnPost(int id) {
  std::lock_guard lock(providersMutex_);
  std::erase_if(providers_, [id](const auto& p) { return p.first == id; });
}

// Only consecutive repeats are filtered: A, A, B, A queues A, B, A. The level is not compared, so
// an Info line with the text of the preceding Error line is skipped too.
bool AliLogService::Take(std::string_view levelName, std::string_view message) {
  std::lock_guard lock(mutex_);
  if (message == _lastMsg) return false;
  _lastMsg = std::string(message);
  if (queue_.size() >= kMaxQueued) {
    ++dropped_;
    return false;
  }
  queue_.push_back(Line{std::string(levelName), std::string(message)});
  return true;
}

void AliLogService::Write(LogLevel logLevel, std::string_view message) {
  if (logLevel != LogLevel::Error) return;
  Take(LOG_LEVELS[3], message);
}

void AliLogService::WriteDebug(std::string_view message) { Take(LOG_LEVELS[1], message); }

void AliLogService::Pump() {
  std::deque<Line> lines;
  {
    std::lock_guard lock(mutex_);
    // With 6 records in flight and 5 lines queued, room is 2, so two lines leave and three wait.
    // The clamp at 0 matters because Report can also be called directly and push the count past
    // the limit.
    const int room = std::max(0, kMaxInFlight - inFlight_->load());
    const auto take = std::min(queue_.size(), static_cast<std::size_t>(room));
    lines.assign(std::make_move_iterator(queue_.begin()),
                 std::make_move_iterator(queue_.begin() + static_cast<std::ptrdiff_t>(take)));
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
  }
  // Sending happens after the lock is released: anything logged while a record is built comes back
  // through Write, which takes the same non-recursive mutex.
  for (Line& line : lines) {
    level = std::move(line.level);
    // Lines that came through the engine's log are masked already; WriteDebug's are not.
    desc = platform::MaskSecrets(line.message);
    // Masking has already run on the whole line, so the cut cannot split a secret before it is
    // recognised. If a three-byte character fills bytes 2047 to 2049, the cut moves from 2048 back
    // to 2047 and drops that character whole.
    if (desc.size() > kMaxDescBytes) {
      // Cut at the start of a UTF-8 character, never inside one.
      std::size_t cut = kMaxDescBytes;
      while (cut > 0 && (static_cast<unsigned char>(desc[cut]) & 0xC0u) == 0x80u) --cut;
      desc.resize(cut);
    }
    Report();
  }
}

// The providers are copied under the lock and called outside it, so one may add or remove
// providers without deadlock. All of them run, and each result replaces the one before, even with
// an empty text.
std::string AliLogService::ExtraText() {
  std::vector<std::function<std::string()>> providers;
  {
    std::lock_guard lock(providersMutex_);
    for (const auto& p : providers_) providers.push_back(p.second);
  }
  std::string text;
  for (const auto& p : providers) {
    if (p) text = p();
  }
  return text;
}

std::string AliLogService::GetCurrentTimeMilliseconds() {
  std::int64_t unixMs = 0;
  int offsetSeconds = 0;
  if (platform::Application::IsPlaying()) {
    unixMs = platform::Time::Clock().UnixTimeNs() / 1'000'000;
    offsetSeconds = platform::Time::Clock().UtcOffsetSeconds();
  } else {
    const auto now = std::chrono::system_clock::now();
    unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t t = static_cast<std::time_t>(unixMs / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    offsetSeconds = static_cast<int>(local.tm_gmtoff);
  }
  using namespace std::chrono;
  // The UTC offset is added before the split into date and time, so the calendar fields come out
  // local: 0 ms with an offset of 3600 s prints 1970-01-01 01:00:00:000.
  const sys_time<milliseconds> at{milliseconds(unixMs + static_cast<std::int64_t>(offsetSeconds) * 1000)};
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> time{at - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d:%03d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                static_cast<int>(time.subseconds().count()));
  return text;
}

WebFields AliLogService::BuildFields(std::string extra) {
  // The counter is shared by the whole process and starts at 1; every call uses up a number,
  // whether or not the fields are sent.
  const int seq = ++_seq;
  return WebFields{
      {"logUID", logUID},
      {"channel", channel},
      {"uid", uid},
      {"sdkOpenUID", sdkOpenUID},
      {"nativeOpenUID", nativeOpenUID},
      {"desc", desc},
      {"extra", std::move(extra)},
      {"codeName", codeName},
      {"platform", platform},
      {"app_version", appVersion},
      {"res_version", resVersion},
      {"level", level},
      {"time", GetCurrentTimeMilliseconds()},
      {"timestamp", std::to_string(RealTime::unixTimeMS())},
      {"seq", std::to_string(seq)},
  };
}

void AliLogService::Report() {
  const AliLogSettings& settings = Settings();
  std::string base;
  if (!settings.address.empty()) {
    base = settings.address;
  } else if (!settings.endpoint.empty()) {
    base = "https://" + project + "." + settings.endpoint;
  }
  // No log service configured for this build, or no frame loop to send from: no record.
  if (base.empty() || !platform::Application::IsPlaying()) return;
  const WebFields fields = BuildFields(platform::MaskSecrets(ExtraText()));
  const std::string url = base + "/logstores/" + "client" + "/track" + "?" + WebLoader::BuildQueryString(fields);
  // Raised before the request starts, so that one finishing at once cannot take the count below
  // zero.
  inFlight_->fetch_add(1);
  // The lambda captures nothing on purpose: the coroutine's frame keeps its parameters, while
  // captures would die with the temporary lambda at the end of this statement, before the request
  // completes.
  [](std::string url, std::shared_ptr<std::atomic<int>> inFlight) -> platform::Task<> {
    co_await WebLoaderHelper::Get(std::move(url));
    inFlight->fetch_sub(1);
  }(url, inFlight_)
                                                                         .Forget();
}

}  // namespace core
