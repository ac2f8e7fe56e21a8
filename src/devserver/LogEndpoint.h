// The local log endpoint: stands in for the cloud log service's web-tracking
// interface ("GET /logstores/<store>/track?field=value&...") and records every
// record it receives, with its query fields percent-decoded once, so that tests
// see exactly which fields the client sent and with which values.
//
//   devserver::LogEndpoint endpoint(platform::NetService::Default());
//   endpoint.Listen();
//   core::AliLogService::Settings().address = endpoint.Address();
//   ... core::Log::Error("[Net] boom") and a frame ...
//   endpoint.Records()[0].Field("desc");   // "[Net] boom"
//
// Other paths are answered 404 and not recorded. The query is read by HttpRequestReader.
// It keeps the last kKeptRecords records (the oldest dropped first, the first drop logged once):
// a client that errs for hours in one process with it (the push storm) sends it millions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/NetTls.h"
namespace platform {
class HttpServer;
class NetService;
}  // namespace platform

namespace devserver {

struct LogRecord {
  std::string store;  // "client"
  std::string query;  // as received, still escaped
  // The fields in their order, names and values percent-decoded once.
  std::vector<std::pair<std::string, std::string>> fields;

  // The value of the first field of that name ("" when there is none).
  std::string Field(std::string_view name) const;
  int FieldCount(std::string_view name) const;
};

class LogEndpoint {
 public:
  static constexpr std::size_t kKeptRecords = 2048;

  explicit LogEndpoint(platform::NetService& service);
  ~LogEndpoint();
  LogEndpoint(const LogEndpoint&) = delete;
  LogEndpoint& operator=(const LogEndpoint&) = delete;

  // Serves TLS from now on (wss:// or https://, which the address then gives) with
  // this certificate pair. False, with the reason in *error, when the files cannot be used.
  bool UseTls(const platform::NetTlsServerFiles& files, std::string* error = nullptr);
  bool Listen(std::uint16_t port = 0);
  void Stop();
  std::uint16_t Port() const;
  // "http://127.0.0.1:<port>" ("https://" under TLS).
  std::string Address() const;

  // The last kKeptRecords records, oldest first; Dropped() counts those let go before them.
  const std::deque<LogRecord>& Records() const { return records_; }
  std::uint64_t Dropped() const { return dropped_; }
  void Clear() { records_.clear(); }

 private:
  std::unique_ptr<platform::HttpServer> server_;
  std::deque<LogRecord> records_;
  std::uint64_t dropped_ = 0;
};

}  // namespace devserver
