/*
 * Takes log records over HTTP GET and keeps them in memory in the order they are handled. The
 * handler installed by the constructor checks the path, cuts the store name out of it, decodes the
 * query and appends to records_. It captures this, so the endpoint must not move while the server
 * can call it.
 */
#include "devserver/LogEndpoint.h"

#include "core/UrlCodec.h"
#include "platform/net/HttpServer.h"
#include "platform/net/NetService.h"

namespace devserver {

// The first match wins. A missing name and an empty value both give an empty string; FieldCount
// tells them apart.
std::string LogRecord::Field(std::string_view name) const {
  for (const auto& [k, v] : fields) {
    if (k == name) return v;
  }
  return {};
}

int LogRecord::FieldCount(std::string_view name) const {
  int n = 0;
  for (const auto& field : fields) {
    if (field.first == name) ++n;
  }
  return n;
}

std::vector<std::pair<std::string, std::string>> LogEndpoint::DecodeQuery(std::string_view query) {
  return core::UrlCodec::ParseQuery(query);
}

LogEndpoint::LogEndpoint(platform::NetService& service) : server_(std::make_unique<platform::HttpServer>(service)) {
  server_->SetHandler([this](const platform::HttpServerRequest& request) {
    platform::HttpServerResponse response;
    constexpr std::string_view prefix = "/logstores/";
    constexpr std::string_view suffix = "/track";
    const std::string_view path = request.path;
    // The length check rejects an empty store and "/logstores/track", where prefix and suffix
    // share a slash. "/logstores/app/track" has 20 characters, less 11 and 6 leaves "app".
    if (request.method != "GET" || !path.starts_with(prefix) || !path.ends_with(suffix) ||
        path.size() <= prefix.size() + suffix.size()) {
      response.status = 404;
      response.body = "not found";
      return response;
    }
    LogRecord record;
    record.store = std::string(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
    record.query = request.query;
    record.fields = DecodeQuery(request.query);
    records_.push_back(std::move(record));
    response.body = "ok";
    return response;
  });
}

LogEndpoint::~LogEndpoint() = default;

bool LogEndpoint::Listen(std::uint16_t port) { return server_->Listen(port); }

void LogEndpoint::Stop() { server_->Stop(); }

std::uint16_t LogEndpoint::Port() const { return server_->Port(); }

std::string LogEndpoint::Address() const { return "http://127.0.0.1:" + std::to_string(Port()); }

}  // namespace devserver
