#include "devserver/LogEndpoint.h"

#include "platform/net/HttpServer.h"
#include "platform/net/NetService.h"

namespace devserver {

namespace detail_LogEndpoint {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace detail_LogEndpoint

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
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start <= query.size() && !query.empty()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view part = query.substr(start, end - start);
    if (!part.empty()) {
      const std::size_t eq = part.find('=');
      const std::string_view key = eq == std::string_view::npos ? part : part.substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
      fields.emplace_back(detail_LogEndpoint::PercentDecode(key), detail_LogEndpoint::PercentDecode(value));
    }
    start = end + 1;
  }
  return fields;
}

LogEndpoint::LogEndpoint(platform::NetService& service) : server_(std::make_unique<platform::HttpServer>(service)) {
  server_->SetHandler([this](const platform::HttpServerRequest& request) {
    platform::HttpServerResponse response;
    constexpr std::string_view prefix = "/logstores/";
    constexpr std::string_view suffix = "/track";
    const std::string_view path = request.path;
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
