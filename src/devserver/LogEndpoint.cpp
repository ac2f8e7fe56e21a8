/*
 * Runs an HTTP server whose handler turns each accepted tracking request into a LogRecord and
 * keeps the newest ones in a bounded deque. The handler is set in the constructor, ahead of
 * Listen, and captures `this`, which stays valid because the endpoint cannot be copied. Setup,
 * port and stop calls go straight to the server.
 */
#include "devserver/LogEndpoint.h"

#include <optional>

#include "core/Log.h"
#include "devserver/HttpRequestReader.h"
#include "platform/net/HttpServer.h"
#include "platform/net/NetService.h"

namespace devserver {

std::string LogRecord::Field(std::string_view name) const { return HttpRequestReader::FieldOf(fields, name); }

int LogRecord::FieldCount(std::string_view name) const { return HttpRequestReader::CountOf(fields, name); }

LogEndpoint::LogEndpoint(platform::NetService& service) : server_(std::make_unique<platform::HttpServer>(service)) {
  server_->SetHandler([this](const platform::HttpServerRequest& request) {
    const HttpRequestReader reader(request);
    std::optional<std::string> store = reader.PathBetween("/logstores/", "/track");
    if (!reader.IsGet() || !store) return TextAnswer(404, "not found");
    LogRecord record;
    record.store = std::move(*store);
    record.query = request.query;
    record.fields = reader.Fields();
    // Room is made before the push, so the deque does not grow past 2048: the 2049th record drops
    // the first. Clear leaves dropped_ as it is, so the message is not logged again after it.
    if (records_.size() >= kKeptRecords) {
      if (dropped_ == 0)
        core::Log::Info("[LogEndpoint] keeps the last " + std::to_string(kKeptRecords) + " records; older ones are dropped");
      records_.pop_front();
      ++dropped_;
    }
    records_.push_back(std::move(record));
    return TextAnswer(200, "ok");
  });
}

LogEndpoint::~LogEndpoint() = default;

bool LogEndpoint::UseTls(const platform::NetTlsServerFiles& files, std::string* error) { return server_->UseTls(files, error); }

bool LogEndpoint::Listen(std::uint16_t port) { return server_->Listen(port); }

void LogEndpoint::Stop() { server_->Stop(); }

std::uint16_t LogEndpoint::Port() const { return server_->Port(); }

std::string LogEndpoint::Address() const {
  return (server_->IsTls() ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port());
}

}  // namespace devserver
