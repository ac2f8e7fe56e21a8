// The local game server: speaks the client's frame and message codec over
// WebSocket on loopback, answers requests with the pushes its script names,
// handles login, heartbeat, kicks and tips itself, misbehaves on request, and,
// when its options ask for it (tests do), keeps every frame it receives byte for
// byte. It runs on a NetService and does
// its work inside that service's polls, so a test that polls the service once
// per frame runs client and server in one thread, frame by frame.
//
//   devserver::GameServer server(platform::NetService::Default(), {.keepReceived = true});
//   server.SetScript(*devserver::GameScript::LoadFile("testdata/server/login.json", &error));
//   server.Listen();
//   connection.Connect(server.Address("t-ann"));   // the session is player "t-ann"'s
//   ...
//   server.Received();                             // what the client sent
//
// A session's player is the one whose token the client gave in its address
// ("?token=..."), never a field of a request; requests other than the login are
// answered only once the session has logged in.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/BadFrames.h"
#include "devserver/GameScript.h"
#include "platform/net/NetTls.h"

namespace platform {
class NetService;
}

namespace pbproto {
class Message;
enum class PlayerLoginKickType : std::int32_t;
enum class SystemTipType : std::int32_t;
}  // namespace pbproto

namespace devserver {

using GameSessionId = std::uint64_t;

// One message the server received, byte for byte as it came.
struct ReceivedFrame {
  GameSessionId session = 0;
  bool text = false;
  std::vector<std::uint8_t> bytes;
  std::uint16_t pktType = 0;  // the id in the header; 0 when the header could not be read
  std::string messageName;    // the Request class of that id; empty when there is none
  std::string error;          // why the frame could not be read; empty when it was read
};

// What happens to new connections.
enum class ConnectFault {
  None,
  Refuse,  // the upgrade is refused (503): the connect fails
  Stall,   // the upgrade is never answered: the connect hangs until the handshake time-out
  Cut,     // the connection is reset during the handshake: closed while connecting
};

struct GameServerOptions {
  // How long a connection may take for its handshake; also how long a stalled one hangs.
  std::chrono::milliseconds handshakeTimeout{5000};
  // Whether every received frame is kept for Received() (a test that reads them asks for it). Off,
  // the server keeps none: a long run against it (the demo, the push storm) holds no list that
  // grows with every request.
  bool keepReceived = false;
};

struct ClosedGameSession {
  GameSessionId id = 0;
  int code = 0;  // the close code of a closing handshake; 0 when the connection ended otherwise
  std::string reason;
};

// One push a feed answers with: a message class and its fields (MessageJson, placeholders allowed).
struct FeedPush {
  std::string message;
  nlohmann::json fields;
};

// A computed answer beside the script: called for each request of a logged-in
// session before the script's answers; true when it answered (its pushes, in
// order, may be none), false to leave the request to the script.
using RequestFeed = std::function<bool(GameSessionId session, std::string_view request, const nlohmann::json& fields,
                                       std::vector<FeedPush>& pushes)>;

class GameServer {
 public:
  explicit GameServer(platform::NetService& service, GameServerOptions options = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Serves TLS from now on (wss:// or https://, which the address then gives) with
  // this certificate pair. False, with the reason in *error, when the files cannot be used.
  bool UseTls(const platform::NetTlsServerFiles& files, std::string* error = nullptr);
  // Listens on 127.0.0.1; port 0 picks a free one. False (logged) when it cannot.
  bool Listen(std::uint16_t port = 0);
  void Stop();
  std::uint16_t Port() const;
  // "ws://127.0.0.1:<port>/game" ("wss://" under TLS), with "?token=<token>" when a token is given.
  std::string Address(std::string_view token = {}) const;

  void SetScript(GameScript script);
  void AddScript(const GameScript& script);
  const GameScript& Script() const;
  void AddPlayer(ScriptPlayer player);
  // Feeds are asked in the order they were added.
  void AddFeed(RequestFeed feed);

  // The server clock (Unix nanoseconds) for heartbeats and the "$now" placeholders.
  void SetClock(std::function<std::int64_t()> unixNanoseconds);
  std::int64_t Now() const;
  // Sets the clock to run from hour `hour` (0 to 23) of the current day in the game's server zone
  // (UTC+8) on, from now, on the clock set before (or the system clock): a demo run then meets the same hour of the day whenever
  // it is started (features with daily windows, such as a board that takes new games only before 22:00).
  void StartAtHour(int hour);
  // The seconds to add to the Unix time `unixSeconds` to be at hour `hour` of its server-zone day.
  static std::int64_t StartHourOffset(std::int64_t unixSeconds, int hour);

  // Open sessions, oldest first.
  std::vector<GameSessionId> Sessions() const;
  // The session's player (by its token), or null when its token is unknown.
  const ScriptPlayer* PlayerOf(GameSessionId id) const;
  bool IsLoggedIn(GameSessionId id) const;
  // The logged-in session of a player, 0 when there is none.
  GameSessionId SessionOfPlayer(std::string_view uid) const;
  // Sessions opened since the server started, and those that ended, in order.
  int ConnectionCount() const;
  const std::vector<ClosedGameSession>& Closed() const;

  // Sends one frame with the message; false when the session is not open.
  bool Push(GameSessionId id, const pbproto::Message& msg);
  // The same for a message given by class name and JSON fields (see MessageJson); false
  // (logged) when the message cannot be built.
  bool PushJson(GameSessionId id, std::string_view messageName, std::string_view fieldsJson);
  // Sends the pushes of the script's cue `name` to every logged-in session, as the server sends a
  // change of its own accord; how many sessions it went to (0, logged, for a cue no script has).
  int Cue(std::string_view name);
  // `count` frames of the message back to back; how many went out.
  int Burst(GameSessionId id, const pbproto::Message& msg, int count);
  bool SendRaw(GameSessionId id, std::span<const std::uint8_t> bytes);
  bool SendText(GameSessionId id, std::string_view text);
  bool SendBadFrame(GameSessionId id, BadFrame kind, std::uint16_t pktType = 0x4D55);
  // GameLoginKickNotify with the kind, then a graceful close; the session is logged out.
  void Kick(GameSessionId id, pbproto::PlayerLoginKickType kind);
  bool Tip(GameSessionId id, pbproto::SystemTipType type, std::string_view content);

  void SetConnectFault(ConnectFault fault);
  // Ends the connections still in their opening (those a stall holds) at once, as the handshake's
  // time-out would; returns how many.
  int EndStalledConnects();
  // While on, the answers to requests wait (the requests are still recorded); turning
  // it off sends what waited, in order.
  void StallAnswers(bool on);
  // The next `count` game logins (of any session) are answered GameLoginNotify {isSuccess false,
  // tip}, as a server closed for maintenance answers them; 0 takes the refusal back.
  void RefuseLogins(int count, std::string tip);
  void Drop(GameSessionId id);
  void Close(GameSessionId id, int code = 1000, std::string_view reason = {});

  // The frames received since the start or the last ClearReceived, when the options keep them
  // (keepReceived); else always empty.
  const std::vector<ReceivedFrame>& Received() const;
  // Received frames of one Request class, in order.
  std::vector<const ReceivedFrame*> ReceivedOf(std::string_view messageName) const;
  void ClearReceived();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace devserver
