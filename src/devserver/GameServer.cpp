/*
 * Turns each WebSocket message into a recorded frame and a decoded request, then into a list of
 * outgoing frames for one or more sessions. A connection creates a Session whose player comes from
 * the address token; OnMessage decodes and records, and Handle picks the reply: a built-in one, a
 * feed's or the script's. Replies pass through Answer, which sends them or queues them in held
 * while answers are stalled. Push, Burst, Kick and the raw senders write to the socket directly,
 * so they overtake that queue. Nothing is locked, so socket callbacks and public calls must not
 * overlap.
 */
#include "devserver/GameServer.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "core/Log.h"
#include "devserver/BattleEndCheck.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/battle.pb.h"
#include "net/messages/chat.pb.h"
#include "net/messages/player.pb.h"
#include "platform/net/NetService.h"
#include "platform/net/WebSocketServer.h"

namespace devserver {

namespace detail_GameServer {

// The value of `key` in a query ("a=1&token=x"), as sent (not unescaped).
std::string QueryValue(std::string_view query, std::string_view key) {
  // For "a=1&token=x" and key "token", the first pass reads "a=1" and cuts four characters, and
  // the second matches and returns "x". The first of two equal keys wins; a missing key and a key
  // without a value both give "".
  while (!query.empty()) {
    const auto amp = query.find('&');
    // Without a further '&', amp is npos and substr takes the whole rest, so the last pair needs
    // no case of its own.
    const std::string_view pair = query.substr(0, amp);
    const auto eq = pair.find('=');
    if (pair.substr(0, eq) == key) return eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return {};
}

// The body is appended rather than assigned, so whatever AllocPacketStream already put in the
// stream stays in front of it.
std::vector<std::uint8_t> Frame(std::uint16_t id, std::span<const std::uint8_t> body) {
  net::ByteBuffer stream = net::PacketHelper::AllocPacketStream();
  stream.insert(stream.end(), body.begin(), body.end());
  return net::PacketHelper::Encode(id, std::move(stream));
}

// The id comes from the message's own descriptor, so id and body cannot disagree; the overload
// above leaves that match to its caller.
std::vector<std::uint8_t> Frame(const pbproto::Message& msg) {
  net::ByteBuffer stream = net::PacketHelper::AllocPacketStream();
  pbproto::Encode(msg, stream);
  return net::PacketHelper::Encode(msg.GetDescriptor().id, std::move(stream));
}

std::int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace detail_GameServer

struct GameServer::Impl {
  // One step of an answer: a frame, a closing action, or both. Send carries them out in that
  // order.
  struct Outgoing {
    std::vector<std::uint8_t> frame;
    ScriptThen then = ScriptThen::None;  // done after the frame (or alone, when the frame is empty)
    // False marks a step that just closes or drops; WithAlso tests it to keep such a step last.
    bool hasFrame = true;
  };

  // Lives from connect to close, so the counts and last fields below start afresh when a client
  // reconnects.
  struct Session {
    // A copy taken at connect time: a script or player set later does not change who an open
    // session belongs to.
    std::optional<ScriptPlayer> player;
    // Set by a login that is let through and cleared by Kick, which happens before the socket has
    // finished closing.
    bool loggedIn = false;
    // The answers of a "times" limit this session was given, by count.
    std::map<const ScriptAnswer*, int> used;
    // The script fields of the last push of each class this session was sent, which a push
    // marked "overLast" changes rather than replaces (the profile a clan join changes one field of).
    std::map<std::string, nlohmann::json, std::less<>> lastFields;
  };

  Impl(platform::NetService& service, GameServerOptions options)
      : ws(service, platform::WebSocketServerOptions{16u * 1024u * 1024u + 65536u, options.handshakeTimeout}),
        keepReceived(options.keepReceived) {
    ws.OnConnected([this](platform::WebSocketSessionId id) { OnConnected(id); });
    ws.OnMessage([this](platform::WebSocketSessionId id, platform::WebSocketMessage m) { OnMessage(id, std::move(m)); });
    // Kick and Drop leave the map entry alone; it goes when the socket reports the close, so a
    // kicked session can still be found here, logged out, for a while.
    ws.OnClosed([this](platform::WebSocketSessionId id, int code, const std::string& reason) {
      sessions.erase(id);
      closed.push_back({id, code, reason});
    });
  }

  // Added players are searched before the script's, so on equal tokens the added one wins. An
  // empty token never matches, not even a player whose own token is empty. The result points into
  // the list or the script, so OnConnected copies it at once.
  const ScriptPlayer* FindPlayer(std::string_view token) const {
    if (token.empty()) return nullptr;
    for (const ScriptPlayer& p : extraPlayers) {
      if (p.token == token) return &p;
    }
    return script.FindPlayer(token);
  }

  void OnConnected(GameSessionId id) {
    ++connections;
    Session session;
    // A session is stored even when no player is found. The connection then stays open, and the
    // refusal comes at its login.
    if (const auto* info = ws.Session(id)) {
      const auto [path, query] = platform::SplitNetTarget(info->target);
      if (const ScriptPlayer* p = FindPlayer(detail_GameServer::QueryValue(query, "token"))) session.player = *p;
    }
    core::Log::Info("[GameServer] session " + std::to_string(id) + " connected" +
                    (session.player ? " as player " + session.player->uid : " without a known player"));
    sessions[id] = std::move(session);
  }

  void Record(ReceivedFrame frame) {
    if (keepReceived) received.push_back(std::move(frame));
  }

  // The first error found stays in frame.error and switches off the later steps, so a bad frame is
  // still recorded, with its earliest cause, but never reaches Handle.
  void OnMessage(GameSessionId id, platform::WebSocketMessage message) {
    ReceivedFrame frame;
    frame.session = id;
    frame.text = message.text;
    frame.bytes = std::move(message.data);
    if (frame.text) {
      frame.error = "a text message";
      Record(std::move(frame));
      return;
    }
    // Decode is given a shared buffer, so the bytes are copied for it and frame.bytes is left as
    // received for the record.
    const auto buffer = std::make_shared<const net::ByteBuffer>(frame.bytes);
    net::Packet packet;
    try {
      packet = net::PacketHelper::Decode(buffer);
    } catch (const std::exception& e) {
      frame.error = std::string("broken frame: ") + e.what();
    }
    if (frame.error.empty() && !packet.IsValid()) frame.error = "broken frame";
    // After a throw, packet is still in its default state, so this line is valid for broken frames
    // too.
    frame.pktType = packet.pktType;
    const pbproto::MessageDescriptor* d = nullptr;
    std::span<const std::uint8_t> body;
    if (frame.error.empty()) {
      d = pbproto::MessageRegistry::Schema().FindFrameMessage(packet.pktType);
      if (d == nullptr) {
        frame.error = "unknown message id " + std::to_string(packet.pktType);
      } else {
        frame.messageName = d->name;
        // Reading the body can fail even though the header was good. The name is already set by
        // then, so the record shows which request was broken.
        try {
          body = packet.Body();
        } catch (const std::exception& e) {
          frame.error = std::string("broken frame: ") + e.what();
        }
      }
    }
    std::optional<nlohmann::json> fields;
    if (frame.error.empty()) {
      std::string why;
      fields = MessageJson::Decode(*d, body, &why);
      if (!fields) frame.error = "body does not decode: " + why;
    }
    // Must be read before Record, because frame, with its error text, is moved away there.
    const bool readable = frame.error.empty();
    if (!readable) {
      core::Log::Warn("[GameServer] session " + std::to_string(id) + " sent a frame that was dropped: " + frame.error);
    }
    // Recording comes before handling, so requests that get no reply, such as those sent before
    // login, are still listed.
    Record(std::move(frame));
    if (readable) Handle(id, *d, *fields);
  }

  // The order of the branches decides who replies: login first, then the logged-in check, the
  // battle end check, the built-in replies, the feeds, and last the script's answer.
  void Handle(GameSessionId id, const pbproto::MessageDescriptor& d, const nlohmann::json& fields) {
    const auto it = sessions.find(id);
    if (it == sessions.end()) return;
    Session& session = it->second;
    const ScriptAnswer* answer = script.FindAnswer(d, fields, &session.used);
    // Counted before the branches below, so a limited answer is spent even when the login is
    // refused or a feed replies instead.
    if (answer && answer->times > 0) ++session.used[answer];

    // Descriptors are compared by address here and below, which relies on the registry handing out
    // the same kDescriptor objects that the message classes own.
    if (&d == &pbproto::GameLoginRequest::kDescriptor) {
      // Tested before the player is, so a login with an unknown token uses up a refusal too. With
      // a count of 2, two logins from any sessions are refused and the third goes on. The refused
      // session stays open and may try again.
      if (refusedLogins > 0) {
        --refusedLogins;
        core::Log::Info("[GameServer] session " + std::to_string(id) + " is refused its login: " + refusalTip);
        pbproto::GameLoginNotify refused;
        refused.isSuccess = false;
        refused.Settip(refusalTip);
        Answer(id, {{detail_GameServer::Frame(refused)}});
        return;
      }
      if (!session.player) {
        core::Log::Warn("[GameServer] session " + std::to_string(id) + " logs in without a known player");
        pbproto::GameLoginNotify refused;
        refused.isSuccess = false;
        refused.Settip("Unknown session");
        Answer(id, {{detail_GameServer::Frame(refused)}});
        return;
      }
      // A player is on one session at a time: the older one is replaced.
      for (auto& [otherId, other] : sessions) {
        // The id test keeps a session that logs in twice from kicking itself.
        if (otherId != id && other.loggedIn && other.player && other.player->uid == session.player->uid) {
          Kick(otherId, pbproto::PlayerLoginKickType::PlayerLoginKickReplace);
        }
      }
      // Set before the reply is chosen, so a login answered by the script counts as logged in
      // whatever fields that answer carries.
      session.loggedIn = true;
      if (answer == nullptr) {
        pbproto::GameLoginNotify ok;
        ok.isSuccess = true;
        Answer(id, WithAlso({{detail_GameServer::Frame(ok)}}, d, session, fields));
        return;
      }
    } else if (!session.loggedIn) {
      core::Log::Warn("[GameServer] session " + std::to_string(id) + " sent " + d.name + " before logging in");
      return;
    } else if (&d == &pbproto::BattleEndRequest::kDescriptor && script.checkBattleEnd &&
               !BattleEndCheck::Holds(fields, session.player ? session.player->createTime : 0)) {
      // This branch runs whether or not the script has an answer, so a scripted answer cannot
      // override a wrong code.
      core::Log::Warn("[GameServer] session " + std::to_string(id) + ": BattleEndRequest with a wrong check code");
      pbproto::BattleEndNotify refused;
      refused.IsSuccess = false;
      refused.SetendType(pbproto::BattleEndNotifyType::BattleEndTimeCheck);
      Answer(id, {{detail_GameServer::Frame(refused)}});
      return;
    } else if (&d == &pbproto::BattleEndRequest::kDescriptor && script.checkBattleEnd && answer == nullptr) {
      // A checked end that no answer of the script covers is accepted as it was sent, with nothing awarded.
      pbproto::BattleEndNotify accepted;
      accepted.IsSuccess = true;
      // An integer param1 is echoed, so 7 comes back as 7; if it is absent or of another type, the
      // reply leaves the field unset.
      if (const auto p1 = fields.find("param1"); p1 != fields.end() && p1->is_number_integer()) {
        accepted.Setparam1(p1->get<std::int64_t>());
      }
      Answer(id, WithAlso({{detail_GameServer::Frame(accepted)}}, d, session, fields));
      return;
    } else if (&d == &pbproto::HeartbeatRequest::kDescriptor && answer == nullptr && script.heartbeat) {
      pbproto::HeartbeatNotify beat;
      // In nanoseconds and from the server clock, so SetClock and StartAtHour show in heartbeats.
      beat.timestamp = Now();
      Answer(id, WithAlso({{detail_GameServer::Frame(beat)}}, d, session, fields));
      return;
    } else if (&d == &pbproto::ChatRequest::kDescriptor && answer == nullptr) {
      // The chat line is answered first, to all who should get it; the "also" pushes then go to
      // the sender's session alone.
      RelayChat(session, fields);
      Answer(id, WithAlso({}, d, session, fields));
      return;
    }
    // A feed that replies takes the place of the script's main answer, but the "also" pushes still
    // follow. Logins are never offered to feeds.
    if (session.loggedIn && &d != &pbproto::GameLoginRequest::kDescriptor && AnswerFromFeed(id, d, fields, session)) {
      Answer(id, WithAlso({}, d, session, fields));
      return;
    }
    // With neither an answer nor "also" pushes the list is empty and the client hears nothing.
    Answer(id, WithAlso(answer ? Build(*answer, session, fields) : std::vector<Outgoing>{}, d, session, fields));
  }

  // `out` with the pushes of the script's "also" answers to this request added, ahead of a
  // closing or dropping step that ends it.
  std::vector<Outgoing> WithAlso(std::vector<Outgoing> out, const pbproto::MessageDescriptor& d, Session& session,
                                 const nlohmann::json& fields) {
    std::vector<Outgoing> also;
    for (const ScriptAnswer* extra : script.FindAlso(d, fields)) {
      // The main answer was built before this call, so an "also" push marked overLast changes the
      // fields that answer has just stored.
      std::vector<Outgoing> more = Build(*extra, session, fields);
      also.insert(also.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    if (also.empty()) return out;
    auto at = out.end();
    // With out {A, close} and also {B} the result is {A, B, close}; appended at the end, B would
    // come after the close.
    if (!out.empty() && !out.back().hasFrame) at = std::prev(out.end());
    out.insert(at, std::make_move_iterator(also.begin()), std::make_move_iterator(also.end()));
    return out;
  }

  // A chat line goes to every logged-in session as ChatNotify from the sending session's player;
  // a private one only to the two partners, each with the other as target.
  void RelayChat(const Session& from, const nlohmann::json& fields) {
    if (!from.player) return;
    std::string why;
    // Encoding the JSON fields and decoding the bytes again gives a typed ChatRequest, so the code
    // below need not check field types itself.
    auto body = MessageJson::Encode(pbproto::ChatRequest::kDescriptor, fields, {}, &why);
    pbproto::ChatRequest request;
    if (!body || pbproto::Decode(*body, request).status != pbproto::DecodeStatus::kOk) {
      core::Log::Warn("[GameServer] ChatRequest cannot be read: " + why);
      return;
    }
    pbproto::ChatNotify line;
    auto& info = line.info.mutable_value();
    info.channel = request.channel;
    info.data = request.data;
    // The clock is in nanoseconds and this field in seconds: 1700000000500000000 becomes
    // 1700000000.
    info.time = Now() / 1000000000;
    auto& sender = line.sender.mutable_value();
    sender.playerUid = from.player->uid;
    sender.playerName = from.player->name;
    const bool isPrivate = request.channel == pbproto::ChatChannelType::ChatChannelPrivate;
    // One message object serves all receivers. In a private chat the target is overwritten before
    // each send: when player 1 writes to player 2, player 1's copy has target 2 and player 2's has
    // target 1. If the partner is not logged in, the sender still gets a copy.
    for (auto& [otherId, other] : sessions) {
      if (!other.loggedIn || !other.player) continue;
      if (isPrivate) {
        const bool isSender = other.player->uid == from.player->uid;
        if (!isSender && other.player->uid != request.target()) continue;
        line.Settarget(isSender ? request.target() : from.player->uid);
      }
      Answer(otherId, {{detail_GameServer::Frame(line)}});
    }
  }

  // The first feed that returns true ends the search. Each feed fills a fresh list, so pushes left
  // by one that declined are discarded.
  bool AnswerFromFeed(GameSessionId id, const pbproto::MessageDescriptor& d, const nlohmann::json& fields,
                      const Session& session) {
    for (const RequestFeed& feed : feeds) {
      std::vector<FeedPush> pushes;
      // An empty std::function is skipped, since calling it would throw.
      if (!feed || !feed(id, d.name, fields, pushes)) continue;
      const auto resolve = ScriptPlaceholders(session.player ? &*session.player : nullptr, Now());
      std::vector<Outgoing> out;
      for (const FeedPush& push : pushes) {
        std::string why;
        auto body = MessageJson::Encode(push.message, push.fields, resolve, &why);
        const pbproto::MessageDescriptor* m = body ? pbproto::MessageRegistry::Schema().FindByName(push.message) : nullptr;
        // A push that cannot be built is left out and the rest still go. The request counts as
        // answered even if none is left, so the script does not step in.
        if (!body || !m) {
          core::Log::Error("[GameServer] feed push " + push.message + " cannot be built: " + why);
          continue;
        }
        out.push_back({detail_GameServer::Frame(m->id, *body)});
      }
      Answer(id, std::move(out));
      return true;
    }
    return false;
  }

  // The closing or dropping step is added as a last item without a frame, the form WithAlso looks
  // for.
  std::vector<Outgoing> Build(const ScriptAnswer& answer, Session& session, const nlohmann::json& request) {
    std::vector<Outgoing> out = Build(answer.pushes, session, request);
    if (answer.then != ScriptThen::None) out.push_back({{}, answer.then, false});
    return out;
  }

  std::vector<Outgoing> Build(const std::vector<ScriptPush>& pushes, Session& session, const nlohmann::json& request) {
    std::vector<Outgoing> out;
    // The clock is read once for the whole list, so all its pushes resolve their placeholders
    // against the same time.
    const auto resolve = ScriptPlaceholders(session.player ? &*session.player : nullptr, Now(), &request);
    for (const ScriptPush& push : pushes) {
      std::vector<std::uint8_t> frame;
      // Only a bad frame may come without a message; the other branch dereferences it. Bad frames
      // leave lastFields untouched.
      if (push.badFrame) {
        frame = push.message ? MakeBadFrame(*push.badFrame, push.message->id) : MakeBadFrame(*push.badFrame);
      } else {
        const std::string_view name = push.message->name;
        const auto last = session.lastFields.find(name);
        nlohmann::json fields = push.fields;
        // The stored fields are the base and the push's own fields go over them. Without a stored
        // base the push is sent as written, after a warning.
        if (push.overLast && last != session.lastFields.end()) {
          fields = OverlayFields(last->second, push.fields);
        } else if (push.overLast) {
          core::Log::Warn("[GameServer] push " + std::string(name) +
                          " changes the last one sent, and none was: sent as it stands");
        }
        std::string why;
        auto body = MessageJson::Encode(*push.message, fields, resolve, &why);
        if (!body) {
          core::Log::Error("[GameServer] push " + std::string(name) + " cannot be built: " + why);
          continue;
        }
        frame = detail_GameServer::Frame(push.message->id, *body);
        // Stored only after a successful build, so a failed push does not become the base of the
        // next. The merged fields are kept, so changes add up from push to push, and their
        // placeholders are unresolved and take new values next time. This happens on building, not
        // sending: an answer held by a stall already counts.
        if (last != session.lastFields.end()) {
          last->second = std::move(fields);
        } else {
          session.lastFields.emplace(std::string(name), std::move(fields));
        }
      }
      // A repeat of 3 gives three identical frames from one build; 0 or less sends none, though
      // the fields above are stored all the same.
      for (int i = 0; i < push.repeat; ++i) out.push_back({frame});
    }
    return out;
  }

  // Replies must go through here for StallAnswers to hold them. The queue is shared by all
  // sessions, which keeps the order between them as well.
  void Answer(GameSessionId id, std::vector<Outgoing> items) {
    if (stalled) {
      for (auto& item : items) held.emplace_back(id, std::move(item));
      return;
    }
    for (auto& item : items) Send(id, item);
  }

  // The frame goes out before the close or drop, which would otherwise end the session ahead of
  // it. Code 1000 is WebSocket's normal closure.
  void Send(GameSessionId id, const Outgoing& item) {
    if (item.hasFrame) ws.SendBinary(id, item.frame);
    if (item.then == ScriptThen::Close) ws.Close(id, 1000, "Closed by the script");
    if (item.then == ScriptThen::Drop) ws.Drop(id);
  }

  void Kick(GameSessionId id, pbproto::PlayerLoginKickType kind) {
    const auto it = sessions.find(id);
    if (it == sessions.end()) return;
    // Cleared before the close, so requests that still arrive while the socket shuts down are
    // ignored and SessionOfPlayer no longer finds this session.
    it->second.loggedIn = false;
    pbproto::GameLoginKickNotify kick;
    kick.kickType = kind;
    ws.SendBinary(id, detail_GameServer::Frame(kick));
    ws.Close(id, 1000, "Kicked");
  }

  std::int64_t Now() const { return clock ? clock() : detail_GameServer::SystemNow(); }

  platform::WebSocketServer ws;
  const bool keepReceived;
  GameScript script;
  std::vector<ScriptPlayer> extraPlayers;
  std::vector<RequestFeed> feeds;
  std::map<GameSessionId, Session> sessions;
  std::vector<ReceivedFrame> received;
  std::vector<ClosedGameSession> closed;
  // Frames here are already built, so their times and fields are those of the request, not of the
  // moment they are released.
  std::deque<std::pair<GameSessionId, Outgoing>> held;
  std::function<std::int64_t()> clock;
  bool stalled = false;
  int connections = 0;
  // RefuseLogins: how many game logins are still refused, and the tip they are refused with.
  int refusedLogins = 0;
  std::string refusalTip;
};

GameServer::GameServer(platform::NetService& service, GameServerOptions options)
    : impl_(std::make_shared<Impl>(service, options)) {}

// Members are destroyed in reverse order, the session map before ws, so the socket is stopped
// first, while what its callbacks use still exists.
GameServer::~GameServer() { impl_->ws.Stop(); }

bool GameServer::UseTls(const platform::NetTlsServerFiles& files, std::string* error) { return impl_->ws.UseTls(files, error); }

bool GameServer::Listen(std::uint16_t port) { return impl_->ws.Listen(port); }

// Held answers are thrown away, not sent. The received frames, the closed list and the connection
// count stay readable afterwards.
void GameServer::Stop() {
  impl_->ws.Stop();
  impl_->sessions.clear();
  impl_->held.clear();
}

std::uint16_t GameServer::Port() const { return impl_->ws.Port(); }

std::string GameServer::Address(std::string_view token) const {
  std::string address = (impl_->ws.IsTls() ? "wss://127.0.0.1:" : "ws://127.0.0.1:") + std::to_string(Port()) + "/game";
  // Added unescaped, to match QueryValue, which does not unescape. A token must therefore hold no
  // '&', while an '=' in it is kept, as the value starts after the first one.
  if (!token.empty()) address += "?token=" + std::string(token);
  return address;
}

void GameServer::SetScript(GameScript script) { impl_->script = std::move(script); }
void GameServer::AddScript(const GameScript& script) { impl_->script.Append(script); }
const GameScript& GameServer::Script() const { return impl_->script; }
void GameServer::AddPlayer(ScriptPlayer player) { impl_->extraPlayers.push_back(std::move(player)); }
void GameServer::AddFeed(RequestFeed feed) { impl_->feeds.push_back(std::move(feed)); }

void GameServer::SetClock(std::function<std::int64_t()> unixNanoseconds) { impl_->clock = std::move(unixNanoseconds); }

// For 100000 and hour 9: local time is 128800, which is day 1, so midnight is 86400 - 28800 =
// 57600; nine hours later is 90000, and the result is -10000. It is negative whenever the hour has
// already passed that day.
std::int64_t GameServer::StartHourOffset(std::int64_t unixSeconds, int hour) {
  constexpr std::int64_t kDay = 86400;
  constexpr std::int64_t kZone = 8 * 3600;  // the server zone, UTC+8
  const std::int64_t local = unixSeconds + kZone;
  // Division rounds toward zero, so times before 1970 need the second form: a local time of -1
  // gives day -1, where plain division would give day 0.
  const std::int64_t midnight = (local >= 0 ? local / kDay : (local - kDay + 1) / kDay) * kDay - kZone;
  return midnight + std::int64_t{hour} * 3600 - unixSeconds;
}

void GameServer::StartAtHour(int hour) {
  // On the clock set before (a client's simulated clock), or the system clock.
  std::function<std::int64_t()> base = impl_->clock;
  if (!base) base = [] { return detail_GameServer::SystemNow(); };
  // The offset is in whole seconds, so the fraction is kept: at 11:46:40.5, hour 9 makes the clock
  // read 9:00:00.5. It must be worked out before base is moved into the lambda below.
  const std::int64_t offset = StartHourOffset(base() / 1000000000, hour) * 1000000000;
  // The new clock wraps the old one, which keeps running underneath, so a second call shifts the
  // already shifted time.
  SetClock([base = std::move(base), offset] { return base() + offset; });
}
std::int64_t GameServer::Now() const { return impl_->Now(); }

std::vector<GameSessionId> GameServer::Sessions() const { return impl_->ws.Sessions(); }

// The pointer leads into the session's entry and ends with it, on close or Stop. The player is
// known from the connect on, before any login.
const ScriptPlayer* GameServer::PlayerOf(GameSessionId id) const {
  const auto it = impl_->sessions.find(id);
  return it != impl_->sessions.end() && it->second.player ? &*it->second.player : nullptr;
}

bool GameServer::IsLoggedIn(GameSessionId id) const {
  const auto it = impl_->sessions.find(id);
  return it != impl_->sessions.end() && it->second.loggedIn;
}

// A login kicks the player's other sessions, so at most one can match.
GameSessionId GameServer::SessionOfPlayer(std::string_view uid) const {
  for (const auto& [id, session] : impl_->sessions) {
    if (session.loggedIn && session.player && session.player->uid == uid) return id;
  }
  return 0;
}

int GameServer::Cue(std::string_view name) {
  const ScriptCue* cue = impl_->script.FindCue(name);
  if (!cue) {
    core::Log::Error("[GameServer] no script has the cue \"" + std::string(name) + "\"");
    return 0;
  }
  int reached = 0;
  for (auto& [id, session] : impl_->sessions) {
    if (!session.loggedIn) continue;
    // Built anew for each session, because placeholders and overLast depend on its player and on
    // what it was last sent. There is no request here, so an empty object stands in. While answers
    // are stalled the pushes are held but still counted as reached.
    impl_->Answer(id, impl_->Build(cue->pushes, session, nlohmann::json::object()));
    ++reached;
  }
  return reached;
}

int GameServer::ConnectionCount() const { return impl_->connections; }
const std::vector<ClosedGameSession>& GameServer::Closed() const { return impl_->closed; }

bool GameServer::Push(GameSessionId id, const pbproto::Message& msg) {
  return impl_->ws.SendBinary(id, detail_GameServer::Frame(msg));
}

bool GameServer::PushJson(GameSessionId id, std::string_view messageName, std::string_view fieldsJson) {
  // With exceptions switched off, bad JSON comes back as a discarded value. The first reason found
  // stays in why, and d is dereferenced only while why is empty, when it cannot be null.
  const auto fields = nlohmann::json::parse(fieldsJson, nullptr, false);
  std::string why = fields.is_discarded() ? "the fields are not valid JSON" : "";
  const auto* d = pbproto::MessageRegistry::Schema().FindByName(messageName);
  if (why.empty() && d == nullptr) why = "unknown message";
  std::optional<std::vector<std::uint8_t>> body;
  if (why.empty()) {
    const auto it = impl_->sessions.find(id);
    const ScriptPlayer* player = it != impl_->sessions.end() && it->second.player ? &*it->second.player : nullptr;
    // The fields are not stored in lastFields, so a later overLast push does not build on them.
    body = MessageJson::Encode(*d, fields, ScriptPlaceholders(player, Now()), &why);
  }
  if (!body) {
    core::Log::Error("[GameServer] push " + std::string(messageName) + " cannot be built: " + why);
    return false;
  }
  return impl_->ws.SendBinary(id, detail_GameServer::Frame(d->id, *body));
}

int GameServer::Burst(GameSessionId id, const pbproto::Message& msg, int count) {
  const auto frame = detail_GameServer::Frame(msg);
  int sent = 0;
  // The frame is encoded once and reused; sends that fail are not counted, and a count of 0 or
  // less sends nothing.
  for (int i = 0; i < count; ++i) sent += impl_->ws.SendBinary(id, frame) ? 1 : 0;
  return sent;
}

bool GameServer::SendRaw(GameSessionId id, std::span<const std::uint8_t> bytes) { return impl_->ws.SendBinary(id, bytes); }

bool GameServer::SendText(GameSessionId id, std::string_view text) { return impl_->ws.SendText(id, text); }

bool GameServer::SendBadFrame(GameSessionId id, BadFrame kind, std::uint16_t pktType) {
  return impl_->ws.SendBinary(id, MakeBadFrame(kind, pktType));
}

void GameServer::Kick(GameSessionId id, pbproto::PlayerLoginKickType kind) { impl_->Kick(id, kind); }

bool GameServer::Tip(GameSessionId id, pbproto::SystemTipType type, std::string_view content) {
  pbproto::SystemTipNotify tip;
  tip.type = type;
  tip.content = std::string(content);
  return Push(id, tip);
}

void GameServer::SetConnectFault(ConnectFault fault) {
  switch (fault) {
    case ConnectFault::None:
      impl_->ws.SetAcceptMode(platform::WebSocketAcceptMode::Accept);
      break;
    case ConnectFault::Refuse:
      impl_->ws.SetAcceptMode(platform::WebSocketAcceptMode::Refuse);
      break;
    case ConnectFault::Stall:
      impl_->ws.SetAcceptMode(platform::WebSocketAcceptMode::Stall);
      break;
    case ConnectFault::Cut:
      impl_->ws.SetAcceptMode(platform::WebSocketAcceptMode::Cut);
      break;
  }
}

int GameServer::EndStalledConnects() { return impl_->ws.CutPendingHandshakes(); }

void GameServer::RefuseLogins(int count, std::string tip) {
  // The new count replaces the old one: a call with 3 followed by one with 1 leaves 1. Negative
  // counts become 0.
  impl_->refusedLogins = std::max(count, 0);
  impl_->refusalTip = std::move(tip);
}

void GameServer::StallAnswers(bool on) {
  impl_->stalled = on;
  if (on) return;
  // The queue is moved to a local first, so the loop does not walk a container that a callback
  // could change. A moved-from deque has unspecified contents, hence the clear.
  auto held = std::move(impl_->held);
  impl_->held.clear();
  for (auto& [id, item] : held) impl_->Send(id, item);
}

void GameServer::Drop(GameSessionId id) { impl_->ws.Drop(id); }
void GameServer::Close(GameSessionId id, int code, std::string_view reason) { impl_->ws.Close(id, code, reason); }

const std::vector<ReceivedFrame>& GameServer::Received() const { return impl_->received; }

// The pointers lead into the received list, so they hold only until the next frame is recorded or
// ClearReceived is called. Frames whose id was known but whose body failed to decode are included;
// check error to tell them apart.
std::vector<const ReceivedFrame*> GameServer::ReceivedOf(std::string_view messageName) const {
  std::vector<const ReceivedFrame*> out;
  for (const auto& frame : impl_->received) {
    if (frame.messageName == messageName) out.push_back(&frame);
  }
  return out;
}

void GameServer::ClearReceived() { impl_->received.clear(); }

}  // namespace devserver
