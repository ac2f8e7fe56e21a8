// How the local HTTP peers (the log endpoint, the front server, the asset host) read a request:
// the path matched against a fixed start and end, the query's fields decoded once and in order,
// and the fields looked up by name; with the plain-text answer they give to what they refuse.
//
//   devserver::HttpRequestReader reader(request);
//   if (!reader.IsGet()) return devserver::TextAnswer(405, "only GET is served");
//   std::optional<std::string> store = reader.PathBetween("/logstores/", "/track");   // "client"
//   reader.Field("desc");                                                              // decoded once
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpServer.h"

namespace devserver {

// A query's fields in their order, names and values percent-decoded once.
using QueryFields = std::vector<std::pair<std::string, std::string>>;

class HttpRequestReader {
 public:
  // Decodes the request's query once.
  explicit HttpRequestReader(const platform::HttpServerRequest& request);

  // Splits a query at "&" and each part at its first "="; "%XX" is decoded once
  // ("+" is kept); a malformed escape is kept as it is.
  static QueryFields DecodeQuery(std::string_view query);
  // The value of the first field of that name ("" when there is none).
  static std::string FieldOf(const QueryFields& fields, std::string_view name);
  static int CountOf(const QueryFields& fields, std::string_view name);
  // A query's fields by name, the last of a repeated name winning.
  static std::map<std::string, std::string> Params(std::string_view query);

  const platform::HttpServerRequest& Request() const { return request_; }
  bool IsGet() const { return request_.method == "GET"; }
  // The part of the path between `prefix` and `suffix`; nullopt when the path has another form
  // or that part is empty.
  std::optional<std::string> PathBetween(std::string_view prefix, std::string_view suffix) const;
  const QueryFields& Fields() const { return fields_; }
  std::string Field(std::string_view name) const { return FieldOf(fields_, name); }

 private:
  const platform::HttpServerRequest& request_;
  QueryFields fields_;
};

// A "text/plain" answer.
platform::HttpServerResponse TextAnswer(int status, std::string body);

}  // namespace devserver
