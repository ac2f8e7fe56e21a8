// The local front server: answers the client's "/svrinfo?" and "/svrlist?" queries
// over HTTP on loopback from a fixture server list, after checking the query's MD5
// signature with the shared key (by default the client's own default test key).
// The game server address it hands out carries the account's token, which is how
// the local game server knows the player.
//
//   devserver::FrontServer front(platform::NetService::Default());
//   front.SetFixture(*devserver::FrontFixture::LoadFile("testdata/server/front.json", &error));
//   front.SetGameAddress([&](int id, std::string_view token) { return game.Address(token); });
//   front.Listen();                       // front.BaseUrl() is "http://127.0.0.1:<port>"
//   front.SetFault(devserver::FrontFault::Status500);
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/SessionSettings.h"
#include "platform/net/NetTls.h"

namespace platform {
class NetService;
}

namespace devserver {

struct FrontCharacter {
  std::int32_t region = 0;
  std::string playerUid;
  std::string playerName;
  std::string decoration;
  std::int64_t force = 0;
  std::uint32_t createTime = 0;
  std::uint32_t lastLoginTime = 0;
};

struct FrontAccount {
  std::string accountName;
  std::string token;  // the game server's session token of this account
  std::vector<FrontCharacter> characters;
};

struct FrontServerLine {
  std::int32_t id = 0;
  std::string name{};
  std::int32_t state = 0;  // 0 New, 1 Hot, 2 Maintain
  std::string notice{};
};

struct FrontFixture {
  std::vector<FrontServerLine> servers;
  std::int32_t defaultServer = 0;  // the answer for id 0 (and for an unknown id)
  std::vector<FrontAccount> accounts;

  // Reads the fixture; nullopt and `error` (with the place) for a broken file.
  static std::optional<FrontFixture> Parse(std::string_view json, std::string* error);
  static std::optional<FrontFixture> LoadFile(const std::string& path, std::string* error);
};

enum class FrontFault {
  None,
  Status500,    // "500 Internal Server Error"
  Stall,        // the request is never answered
  NotJson,      // status 200 with a body that is not JSON
  MissingKeys,  // status 200 with "{}"
};

// One query the server received.
struct FrontRequest {
  std::string path;                           // "/svrinfo" or "/svrlist"
  std::map<std::string, std::string> params;  // decoded, without "sign"
  bool signatureOk = false;
  int status = 0;
};

class FrontServer {
 public:
  // By default the key the client's settings hold by default.
  explicit FrontServer(platform::NetService& service, std::string signKey = net::SessionSettings::DefaultFrontSignKey);
  ~FrontServer();
  FrontServer(const FrontServer&) = delete;
  FrontServer& operator=(const FrontServer&) = delete;

  // Serves TLS from now on (wss:// or https://, which the address then gives) with
  // this certificate pair. False, with the reason in *error, when the files cannot be used.
  bool UseTls(const platform::NetTlsServerFiles& files, std::string* error = nullptr);
  bool Listen(std::uint16_t port = 0);
  void Stop();
  std::uint16_t Port() const;
  // "http://127.0.0.1:<port>" ("https://" under TLS).
  std::string BaseUrl() const;
  // Connections accepted so far (a kept-alive one carries several queries).
  std::size_t ConnectionCount() const;

  void SetFixture(FrontFixture fixture);
  // The game address of a server for an account's token; by default
  // "ws://127.0.0.1:9100/game?token=<token>".
  void SetGameAddress(std::function<std::string(std::int32_t serverId, std::string_view token)> address);
  void SetFault(FrontFault fault);

  // The queries received, when kept (KeepReceived: tests ask for it; the demo's and the storm's
  // server keeps none, so that a long run holds no list that grows with every login).
  const std::vector<FrontRequest>& Received() const;
  void KeepReceived(bool keep);

  // The signature the front server expects for a query text (without "&sign=...").
  static std::string Sign(std::string_view query, std::string_view key);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace devserver
