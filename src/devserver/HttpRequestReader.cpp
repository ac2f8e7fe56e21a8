/*
 * Decodes a request's query through core::UrlCodec once, at construction, and answers lookups by
 * name from that ordered list, while Params builds a map from a query of its own. The reader keeps
 * a reference to the request, so the request must outlive it.
 */
#include "devserver/HttpRequestReader.h"

#include "core/UrlCodec.h"

namespace devserver {

HttpRequestReader::HttpRequestReader(const platform::HttpServerRequest& request)
    : request_(request), fields_(DecodeQuery(request.query)) {}

QueryFields HttpRequestReader::DecodeQuery(std::string_view query) { return core::UrlCodec::ParseQuery(query); }

std::string HttpRequestReader::FieldOf(const QueryFields& fields, std::string_view name) {
  for (const auto& [k, v] : fields) {
    if (k == name) return v;
  }
  return {};
}

int HttpRequestReader::CountOf(const QueryFields& fields, std::string_view name) {
  int n = 0;
  for (const auto& field : fields) {
    if (field.first == name) ++n;
  }
  return n;
}

std::map<std::string, std::string> HttpRequestReader::Params(std::string_view query) {
  std::map<std::string, std::string> out;
  for (auto& [key, value] : DecodeQuery(query)) out[std::move(key)] = std::move(value);
  return out;
}

std::optional<std::string> HttpRequestReader::PathBetween(std::string_view prefix, std::string_view suffix) const {
  const std::string_view path = request_.path;
  // The length test refuses both an empty part and a start and end that overlap:
  // "/logstores/track" has 16 characters, fewer than the 11 of "/logstores/" plus the 6 of
  // "/track".
  if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size()) {
    return std::nullopt;
  }
  return std::string(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
}

platform::HttpServerResponse TextAnswer(int status, std::string body) {
  platform::HttpServerResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

}  // namespace devserver
