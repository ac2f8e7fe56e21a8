/*
 * Reads the devserver's flags into options and starts the peers those options ask for. Parse fills
 * a LocalPeersOptions through the flags Describe declares. Start then loads the scripts, makes the
 * certificates if asked, and brings up the game server, front server, asset host and log endpoint
 * in that order, each given its TLS files before it listens. The first failure returns null, and
 * the peers made so far go with the LocalPeers object that owns them. The report lines are
 * collected in the same order.
 */
#include "devserver/LocalPeers.h"

#include <chrono>

#include "core/CommandLine.h"
#include "devserver/AssetHost.h"
#include "devserver/FrontServer.h"
#include "devserver/GameServer.h"
#include "devserver/LogEndpoint.h"
#include "devserver/WorldMapFeed.h"
#include "platform/net/NetCertificates.h"
#include "platform/net/NetService.h"

namespace devserver {

namespace detail_LocalPeers {

// A new authority and a server certificate for the loopback names in `dir`.
std::optional<platform::NetTlsServerFiles> MakeTls(const std::string& dir, std::string* error) {
  // Each step runs only if the one before it succeeded. When the authority's certificate cannot be
  // written the issued files are dropped too, so a result means that ca.pem is there for a client
  // to name.
  auto ca = platform::NetCertificateAuthority::Create("devserver local authority", error);
  std::optional<platform::NetTlsServerFiles> files;
  if (ca) files = ca->IssueFiles(dir, "server", {"127.0.0.1", "localhost"}, {}, error);
  if (files && !ca->WriteCertificate(dir + "/ca.pem", error)) files.reset();
  return files;
}

// A null `error` means the caller does not want the reason.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace detail_LocalPeers

void LocalPeersOptions::Describe(core::CommandLine& flags, LocalPeersOptions& o) {
  using core::CommandLine;
  // The script option's handler keeps a reference to `o`, so the options must outlive the parse.
  // The default texts of the game, front and asset ports repeat the initialisers in
  // LocalPeersOptions; change the two together.
  flags
      .Option("--port", "N", "the game server's port, ws://127.0.0.1:N/game (0: a free one, printed)", "9100",
              CommandLine::Number(o.port, 0, 65535))
      .Option("--script", "FILE", "a script of the game server's answers; repeatable, later files after earlier ones", "none",
              [&o](std::string_view value) {
                o.scripts.emplace_back(value);
                return std::string();
              })
      .Option("--world-map", "FILE", "the world-map fixture the game server answers the map's requests from", "none",
              CommandLine::Text(o.worldMapFile))
      .Option("--front", "FILE", "the front server's fixture (server list and states); no front server without it", "none",
              CommandLine::Text(o.frontFile))
      .Option("--front-port", "M", "the front server's port (0: a free one)", "9101", CommandLine::Number(o.frontPort, 0, 65535))
      .Option("--asset-root", "DIR", "serve this folder as the asset host; no asset host without it", "none",
              CommandLine::Text(o.assetRoot))
      .Option("--asset-port", "N", "the asset host's port (0: a free one)", "9200", CommandLine::Number(o.assetPort, 0, 65535))
      .Option("--log-port", "N", "serve the remote log's endpoint on this port (0: a free one)", "none",
              CommandLine::Number(o.logPort, 0, 65535))
      .Option("--tls", "DIR", "serve https:// and wss:// with a certificate made into DIR (its authority DIR/ca.pem)",
              "plain http:// and ws://", CommandLine::Text(o.tlsDir))
      .Option("--start-hour", "H", "the server clock runs from hour H (0 to 23) of today in the server zone (UTC+8)",
              "the clock as it is", CommandLine::Number(o.startHour, 0, 23));
}

std::optional<LocalPeersOptions> LocalPeersOptions::Parse(const std::vector<std::string_view>& args, std::string* error) {
  // Declared before `flags`, whose script handler refers to it.
  LocalPeersOptions o;
  core::CommandLine flags("devserver", "the local peers");
  Describe(flags, o);
  switch (flags.Parse(args)) {
    case core::CommandLine::Outcome::Run:
      return o;
    case core::CommandLine::Outcome::Help:
      detail_LocalPeers::SetError(error, "--help: the local server's flags are listed by devserver --help");
      return std::nullopt;
    case core::CommandLine::Outcome::Refused:
      break;
  }
  detail_LocalPeers::SetError(error, flags.Error());
  return std::nullopt;
}

// Members are destroyed in reverse order, so the front server, whose address callback holds a raw
// pointer to the game server, goes before `game`. Keep `game` ahead of `front`.
struct LocalPeers::Impl {
  std::unique_ptr<GameServer> game;
  std::unique_ptr<FrontServer> front;
  std::unique_ptr<AssetHost> assets;
  std::unique_ptr<LogEndpoint> logs;
  std::string tlsAuthority;
  std::vector<std::string> lines;
};

LocalPeers::LocalPeers() : impl_(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
LocalPeers::~LocalPeers() = default;

std::unique_ptr<LocalPeers> LocalPeers::Start(platform::NetService& net, const LocalPeersOptions& options, std::string* error) {
  using detail_LocalPeers::SetError;
  GameScript script;
  // All scripts are loaded before a peer is made, so an unreadable file ends the start with
  // nothing to take down.
  for (const std::string& path : options.scripts) {
    auto loaded = GameScript::LoadFile(path, error);
    if (!loaded) return nullptr;
    script.Append(*loaded);
  }

  std::optional<platform::NetTlsServerFiles> tls;
  if (!options.tlsDir.empty()) {
    tls = detail_LocalPeers::MakeTls(options.tlsDir, error);
    if (!tls) return nullptr;
  }
  // Every peer serves TLS with the one certificate, or none does.
  const auto useTls = [&tls, error](auto& peer) { return !tls || peer.UseTls(*tls, error); };
  // Returns nullptr so that a failed Listen can set its reason and leave Start in one statement.
  const auto cannotListen = [error](int port) {
    SetError(error, "cannot listen on port " + std::to_string(port));
    return nullptr;
  };

  std::unique_ptr<LocalPeers> peers(new LocalPeers());
  Impl& p = *peers->impl_;
  p.game = std::make_unique<GameServer>(net);
  p.game->SetScript(std::move(script));
  // The given clock goes in before the start hour, which is laid over it, and both before Now() is
  // read for the date.
  if (options.clock) p.game->SetClock(options.clock);
  // Hour 0 is midnight, a real choice, so "not asked for" is -1 and the test is for zero or more.
  if (options.startHour >= 0) {
    p.game->StartAtHour(options.startHour);
    // The day too, in the server zone: what a run meets hangs on it (the weekday's activities).
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(
        std::chrono::sys_seconds{std::chrono::seconds{p.game->Now() / 1000000000 + 8 * 3600}});
    // Now() is in nanoseconds: whole seconds plus 8 hours, floored to days, give the date in the
    // server zone. 12:00 UTC on 2024-01-01 is 20:00 of the same day there, while 17:00 UTC would
    // already be 01:00 of 2024-01-02.
    const std::chrono::year_month_day date{day};
    char line[128];
    std::snprintf(line, sizeof line, "devserver: the server clock runs from %04d-%02u-%02u %02d:00 of the server zone (UTC+8)",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  options.startHour);
    p.lines.emplace_back(line);
  }
  // Attached before the game server listens, so that the map's answers are in place when the first
  // client connects.
  if (!options.worldMapFile.empty()) {
    auto feed = WorldMapFeed::LoadFile(options.worldMapFile, error);
    if (!feed) return nullptr;
    WorldMapFeed::Attach(*p.game, std::move(feed));
  }
  if (!useTls(*p.game)) return nullptr;
  // The flag's range of 0 to 65535 fits the 16-bit port, so the cast keeps the value.
  if (!p.game->Listen(static_cast<std::uint16_t>(options.port))) return cannotListen(options.port);
  if (tls) {
    p.tlsAuthority = options.tlsDir + "/ca.pem";
    p.lines.push_back("devserver: TLS authority " + p.tlsAuthority);
  }
  // The address is read after Listen because with port 0 the real port is not settled before it.
  p.lines.push_back("devserver: game server on " + p.game->Address());

  if (!options.frontFile.empty()) {
    auto fixture = FrontFixture::LoadFile(options.frontFile, error);
    if (!fixture) return nullptr;
    p.front = std::make_unique<FrontServer>(net);
    p.front->SetFixture(std::move(*fixture));
    // The raw pointer stays good because both servers belong to the same Impl. The callback
    // ignores its number, since there is one game server to point to, and asks for the address
    // anew with the token of each call.
    GameServer* game = p.game.get();
    p.front->SetGameAddress([game](std::int32_t, std::string_view token) { return game->Address(token); });
    if (!useTls(*p.front)) return nullptr;
    if (!p.front->Listen(static_cast<std::uint16_t>(options.frontPort))) return cannotListen(options.frontPort);
    p.lines.push_back("devserver: front server on " + p.front->BaseUrl());
  }
  if (!options.assetRoot.empty()) {
    p.assets = std::make_unique<AssetHost>(net, options.assetRoot);
    if (!useTls(*p.assets)) return nullptr;
    if (!p.assets->Listen(static_cast<std::uint16_t>(options.assetPort))) return cannotListen(options.assetPort);
    p.lines.push_back("devserver: asset host on " + p.assets->Address() + " serving " + options.assetRoot);
  }
  // Port 0 asks for a free port, so the endpoint is left out by a negative value and not by zero.
  if (options.logPort >= 0) {
    p.logs = std::make_unique<LogEndpoint>(net);
    if (!useTls(*p.logs)) return nullptr;
    if (!p.logs->Listen(static_cast<std::uint16_t>(options.logPort))) return cannotListen(options.logPort);
    p.lines.push_back("devserver: log endpoint on " + p.logs->Address());
  }
  return peers;
}

// Start sets `game` before it returns an object, and the private constructor leaves callers no
// other way to get one, so the pointer is set here.
GameServer& LocalPeers::Game() { return *impl_->game; }
FrontServer* LocalPeers::Front() { return impl_->front.get(); }
AssetHost* LocalPeers::Assets() { return impl_->assets.get(); }
LogEndpoint* LocalPeers::Logs() { return impl_->logs.get(); }
const std::string& LocalPeers::TlsAuthority() const { return impl_->tlsAuthority; }
const std::vector<std::string>& LocalPeers::StartLines() const { return impl_->lines; }

}  // namespace devserver
