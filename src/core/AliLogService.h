// The remote error log: a log target that reports every Error line of the
// engine's log (Log::Error, engine errors, asserts and exceptions) to the cloud
// log service's web-tracking interface as one HTTP GET, with the identity of the
// device, the build, the player and the screen. A line equal to the one reported
// just before is not sent again. Other code sends an Info record through WriteDebug.
//
//   auto log = core::AliLogService::GetInstance();
//   log->SetAppVersion(core::BootConfigHelper::GetAppBuildVersion());
//   log->Init(core::BootConfigHelper::GetAssetCDN(config));
//   core::Log::logger().AddTarget(log);
//
// Lines may come from any thread; the HTTP client is the main thread's. Write
// only filters and queues; the queue is drained on the main thread once per frame
// (AttachToFrameLoop), where each record is built and sent, fire and forget. Every
// field value goes into the query percent-encoded exactly once, so no value can
// add or change a field. The service's address comes from AliLogService::Settings().
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ILogTarget.h"
#include "core/WebLoaderHelper.h"

namespace core {

// Where records go. Settings of the build: no key or secret is part of them.
struct AliLogSettings {
  // The log project; the records go to "https://<project>.<endpoint>/logstores/client/track".
  std::string project = "qeb-client";
  // The log service's regional endpoint host; empty: records are built but not sent.
  std::string endpoint;
  // When set ("http://127.0.0.1:9300"), used in place of "https://<project>.<endpoint>".
  std::string address;
};

class AliLogService final : public ILogTarget, public std::enable_shared_from_this<AliLogService> {
 public:
  static constexpr std::array<std::string_view, 4> LOG_LEVELS = {"Trace", "Info", "Warn", "Error"};
  // Lines waiting for the main thread; a line beyond this is dropped.
  static constexpr std::size_t kMaxQueued = 256;
  // Records on their way at once; the other lines wait in the queue for a later frame, so that a
  // burst of errors never crowds out the client's other requests (the front-server queries).
  static constexpr int kMaxInFlight = 8;
  // The longest line a record carries, in bytes (cut at a character's start): the record travels in
  // the query of one GET, and servers refuse request lines past a few kilobytes.
  static constexpr std::size_t kMaxDescBytes = 2048;

  // The process's service, made on first call; attached to the running engine's frame loop.
  static std::shared_ptr<AliLogService> GetInstance();
  static AliLogSettings& Settings();
  // Records built in this process.
  static int Seq() { return _seq.load(); }

  AliLogService();

  // The log id: MD5 of `extra` (the asset host address), the Unix milliseconds,
  // the platform name and the device model.
  void Init(std::string_view extra);
  AliLogService& SetAppVersion(std::string_view appVersion);
  AliLogService& SetResVersion(std::string_view resVersion);
  AliLogService& SetUID(std::string_view uid);
  AliLogService& SetSDKOpenUID(std::string_view uid);
  AliLogService& SetNativeOpenUID(std::string_view uid);
  // Ignores an empty channel.
  AliLogService& SetChannel(std::string_view channel);
  void SetDesc(std::string_view desc) { this->desc = std::string(desc); }
  void SetLevel(std::string_view level) { this->level = std::string(level); }

  // Providers of the `extra` text; with several the one added last decides. Safe from any thread.
  int AddOnPost(std::function<std::string()> provider);
  void RemoveOnPost(int id);

  // Queues an Error line unless it equals the last one taken (any thread).
  void Write(LogLevel level, std::string_view message) override;
  // Queues an Info record, sharing the repeat filter with Write (main thread).
  void WriteDebug(std::string_view message);
  void Close() override {}

  // Drains the queue: one record per line, sent at once while fewer than kMaxInFlight are on their
  // way (main thread).
  void Pump();
  // Records sent and not yet answered or given up.
  int InFlight() const { return inFlight_->load(); }
  // Builds and sends one record from the current fields (main thread); nothing
  // when no log service is configured.
  void Report();
  // Drains this service once per frame in the running engine (main thread; idempotent).
  void AttachToFrameLoop();

  // The record's fields in their order, as Report sends them (for checks).
  WebFields BuildFields(std::string extra);
  // The local time "yyyy-MM-dd HH:mm:ss:fff".
  static std::string GetCurrentTimeMilliseconds();

  std::string desc = "null";
  std::string project;
  std::string codeName;
  std::string platform;
  std::string level = "info";
  std::string logUID = "null";
  std::string appVersion = "Editor";
  std::string resVersion = "null";
  std::string channel = "editor";
  std::string uid = "null";
  std::string sdkOpenUID = "null";
  std::string nativeOpenUID = "null";
  std::map<std::string, std::string> extraDict;  // not used
  std::map<std::string, std::string> baseDict;   // not used

 private:
  struct Line {
    std::string level;
    std::string message;
  };
  bool Take(std::string_view levelName, std::string_view message);
  std::string ExtraText();

  static inline std::atomic<int> _seq{0};

  std::mutex mutex_;
  std::string _lastMsg;
  std::deque<Line> queue_;
  std::size_t dropped_ = 0;
  // Shared with the sends, which may end after the service is gone.
  std::shared_ptr<std::atomic<int>> inFlight_ = std::make_shared<std::atomic<int>>(0);

  std::mutex providersMutex_;
  int nextProviderId_ = 1;
  std::vector<std::pair<int, std::function<std::string()>>> providers_;
};

}  // namespace core
