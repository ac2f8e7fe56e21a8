#include "devserver/FrontServer.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/HashHelper.h"
#include "core/Log.h"
#include "devserver/HttpRequestReader.h"
#include "platform/net/HttpServer.h"

namespace devserver {

namespace detail_FrontServer {
using Json = nlohmann::json;

std::int32_t StateOf(const Json& value) {
  if (value.is_number_integer()) return value.get<std::int32_t>();
  const std::string name = value.get<std::string>();
  if (name == "New") return 0;
  if (name == "Hot") return 1;
  if (name == "Maintain") return 2;
  throw std::invalid_argument("unknown state " + name);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
  }
}

platform::HttpServerResponse JsonAnswer(int status, const Json& body) {
  return platform::HttpServerResponse{status, "application/json", body.dump(), {}};
}
}  // namespace detail_FrontServer

std::optional<FrontFixture> FrontFixture::Parse(std::string_view text, std::string* error) {
  using detail_FrontServer::Json;
  std::string place = "front fixture";
  try {
    const Json json = Json::parse(text);
    FrontFixture f;
    f.defaultServer = json.value("defaultServer", 0);
    int i = 0;
    for (const Json& s : json.at("servers")) {
      place = "servers[" + std::to_string(i++) + "]";
      FrontServerLine line;
      line.id = s.at("id").get<std::int32_t>();
      line.name = s.value("name", "");
      line.state = detail_FrontServer::StateOf(s.at("state"));
      line.notice = s.value("notice", "");
      f.servers.push_back(std::move(line));
    }
    i = 0;
    for (const Json& a : json.value("accounts", Json::array())) {
      place = "accounts[" + std::to_string(i++) + "]";
      FrontAccount account;
      account.accountName = a.at("accountName").get<std::string>();
      account.token = a.value("token", "");
      for (const Json& c : a.value("characters", Json::array())) {
        FrontCharacter ch;
        ch.region = c.at("region").get<std::int32_t>();
        ch.playerUid = c.value("playerUid", "");
        ch.playerName = c.value("playerName", "");
        ch.decoration = c.value("decoration", "");
        ch.force = c.value("force", std::int64_t{0});
        ch.createTime = c.value("createTime", std::uint32_t{0});
        ch.lastLoginTime = c.value("lastLoginTime", std::uint32_t{0});
        account.characters.push_back(std::move(ch));
      }
      f.accounts.push_back(std::move(account));
    }
    return f;
  } catch (const std::exception& e) {
    if (error) *error = place + ": " + e.what();
    return std::nullopt;
  }
}

std::optional<FrontFixture> FrontFixture::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

std::string FrontServer::Sign(std::string_view query, std::string_view key) {
  std::string text(query);
  detail_FrontServer::ReplaceAll(text, "%2B", "%20");
  detail_FrontServer::ReplaceAll(text, "=", "%3D");
  detail_FrontServer::ReplaceAll(text, "&", "%26");
  text.push_back('&');
  text += key;
  return core::HashHelper::MD5(text);
}

struct FrontServer::Impl {
  explicit Impl(platform::NetService& service) : http(service) {}

  platform::HttpServer http;
  std::string key;
  FrontFixture fixture;
  FrontFault fault = FrontFault::None;
  std::function<std::string(std::int32_t, std::string_view)> gameAddress = [](std::int32_t, std::string_view token) {
    return "ws://127.0.0.1:9100/game?token=" + std::string(token);
  };
  std::vector<FrontRequest> received;
  bool keepReceived = false;

  const FrontAccount* Account(const std::string& name) const {
    for (const FrontAccount& a : fixture.accounts) {
      if (a.accountName == name) return &a;
    }
    return nullptr;
  }
  const FrontServerLine* Server(std::int32_t id) const {
    for (const FrontServerLine& s : fixture.servers) {
      if (s.id == id) return &s;
    }
    return nullptr;
  }

  platform::HttpServerResponse Handle(const platform::HttpServerRequest& request) {
    using detail_FrontServer::Json;
    FrontRequest record;
    record.path = request.path;
    const platform::HttpServerResponse answer = Answer(request, record);
    record.status = answer.fault == platform::HttpServerFault::None ? answer.status : 0;
    if (keepReceived) received.push_back(std::move(record));
    return answer;
  }

  platform::HttpServerResponse Answer(const platform::HttpServerRequest& request, FrontRequest& record) {
    using detail_FrontServer::Json;
    using detail_FrontServer::JsonAnswer;
    const bool info = request.path == "/svrinfo";
    if (!info && request.path != "/svrlist") return JsonAnswer(404, Json{{"error", "not found"}});
    // The signature covers the query up to "&sign=".
    const std::size_t at = request.query.rfind("&sign=");
    if (at == std::string::npos) return JsonAnswer(403, Json{{"error", "unsigned"}});
    const std::string signedPart = request.query.substr(0, at);
    record.params = HttpRequestReader::Params(signedPart);
    record.signatureOk = request.query.substr(at + 6) == Sign(signedPart, key);
    if (!record.signatureOk) return JsonAnswer(403, Json{{"error", "bad sign"}});
    for (const char* name : {"accountName", "devicePlatform", "ts", "ver"}) {
      if (!record.params.count(name)) return JsonAnswer(400, Json{{"error", std::string("missing ") + name}});
    }
    if (info && !record.params.count("id")) return JsonAnswer(400, Json{{"error", "missing id"}});

    switch (fault) {
      case FrontFault::Status500:
        return JsonAnswer(500, Json{{"error", "internal"}});
      case FrontFault::Stall: {
        platform::HttpServerResponse r;
        r.fault = platform::HttpServerFault::Stall;
        return r;
      }
      case FrontFault::NotJson:
        return platform::HttpServerResponse{200, "text/html", "<html>busy</html>", {}};
      case FrontFault::MissingKeys:
        return JsonAnswer(200, Json::object());
      case FrontFault::None:
        break;
    }

    const FrontAccount* account = Account(record.params["accountName"]);
    if (!info) {
      Json list = Json::array();
      for (const FrontServerLine& s : fixture.servers) list.push_back({{"id", s.id}, {"name", s.name}, {"state", s.state}});
      Json players = Json::array();
      if (account) {
        for (const FrontCharacter& c : account->characters) {
          players.push_back({{"region", c.region},
                             {"playerUid", c.playerUid},
                             {"playerName", c.playerName},
                             {"decoration", c.decoration},
                             {"force", c.force},
                             {"createTime", c.createTime},
                             {"lastLoginTime", c.lastLoginTime}});
        }
      }
      return JsonAnswer(200, Json{{"svrlist", list}, {"playerlist", players}});
    }

    std::int32_t id = 0;
    try {
      id = std::stoi(record.params["id"]);
    } catch (const std::exception&) {
      return JsonAnswer(400, Json{{"error", "bad id"}});
    }
    const FrontServerLine* server = Server(id != 0 ? id : fixture.defaultServer);
    if (!server) server = Server(fixture.defaultServer);
    if (!server) return JsonAnswer(404, Json{{"error", "no server"}});
    Json body{{"id", server->id},
              {"addr", gameAddress(server->id, account ? std::string_view(account->token) : std::string_view())},
              {"state", server->state},
              {"notice", server->notice},
              {"playerUid", ""},
              {"playerName", ""},
              {"decoration", ""}};
    if (account) {
      for (const FrontCharacter& c : account->characters) {
        if (c.region == server->id) {
          body["playerUid"] = c.playerUid;
          body["playerName"] = c.playerName;
          body["decoration"] = c.decoration;
        }
      }
    }
    return JsonAnswer(200, body);
  }
};

FrontServer::FrontServer(platform::NetService& service, std::string signKey) : impl_(std::make_shared<Impl>(service)) {
  impl_->key = std::move(signKey);
  std::weak_ptr<Impl> weak = impl_;
  impl_->http.SetHandler([weak](const platform::HttpServerRequest& request) {
    auto impl = weak.lock();
    return impl ? impl->Handle(request) : platform::HttpServerResponse{503, "text/plain", "gone", {}};
  });
}

FrontServer::~FrontServer() { Stop(); }

bool FrontServer::UseTls(const platform::NetTlsServerFiles& files, std::string* error) {
  return impl_->http.UseTls(files, error);
}
bool FrontServer::Listen(std::uint16_t port) { return impl_->http.Listen(port); }
void FrontServer::Stop() { impl_->http.Stop(); }
std::uint16_t FrontServer::Port() const { return impl_->http.Port(); }
std::string FrontServer::BaseUrl() const {
  return (impl_->http.IsTls() ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port());
}
std::size_t FrontServer::ConnectionCount() const { return impl_->http.ConnectionCount(); }
void FrontServer::SetFixture(FrontFixture fixture) { impl_->fixture = std::move(fixture); }
void FrontServer::SetGameAddress(std::function<std::string(std::int32_t, std::string_view)> address) {
  impl_->gameAddress = std::move(address);
}
void FrontServer::SetFault(FrontFault fault) { impl_->fault = fault; }
const std::vector<FrontRequest>& FrontServer::Received() const { return impl_->received; }

void FrontServer::KeepReceived(bool keep) { impl_->keepReceived = keep; }

}  // namespace devserver
