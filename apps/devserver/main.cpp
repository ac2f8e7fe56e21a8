// The local peers as a program, for the demo and for trying the client by hand.
//
//   devserver [--port N] [--script FILE]... [--world-map FILE] [--front-port M] [--front FILE]
//            [--asset-root DIR] [--asset-port N] [--log-port N] [--tls DIR] [--start-hour H]
//   devserver --help     one line a flag with what it does and its default
//
// Serves the game server on ws://127.0.0.1:N/game (N 0: a free port, printed on
// start) with the answers of the given script files, and, with a front fixture,
// the front server on http://127.0.0.1:M (default 9101), until interrupted. With
// --asset-root it also serves that folder as the asset host (port 9200 unless
// given), and with --log-port the log endpoint. With --world-map the game server
// answers the world-map enter, area reports and tile details from that map fixture
// (WorldMapFeed.h). With --tls every peer serves TLS instead (wss://, https://)
// with a certificate for 127.0.0.1 and localhost made at start into DIR, signed
// by an authority made with it, whose certificate "DIR/ca.pem" a client names as
// its extra CA. With --start-hour the game server's clock runs from hour H (0 to 23) of the
// current day in the server zone (UTC+8) on, so that a run meets the same hour whenever it starts.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "core/CommandLine.h"
#include "devserver/LocalPeers.h"
#include "platform/net/NetService.h"

namespace {

volatile std::sig_atomic_t devserverStop = 0;

void DevserverOnSignal(int) { devserverStop = 1; }

}  // namespace

int main(int argc, char** argv) {
  devserver::LocalPeersOptions options;
  core::CommandLine flags("devserver", "the local peers: game server, front server, asset host, log endpoint");
  devserver::LocalPeersOptions::Describe(flags, options);
  if (const int exit = flags.ParseOrExit(argc, argv); exit >= 0) return exit;
  std::string error;

  std::signal(SIGINT, DevserverOnSignal);
  std::signal(SIGTERM, DevserverOnSignal);
  platform::NetService& net = platform::NetService::Default();
  auto peers = devserver::LocalPeers::Start(net, options, &error);
  if (!peers) {
    std::fprintf(stderr, "devserver: %s\n", error.c_str());
    return 1;
  }
  for (const std::string& line : peers->StartLines()) std::printf("%s\n", line.c_str());
  std::fflush(stdout);

  while (!devserverStop) net.Wait(std::chrono::milliseconds(100));
  std::printf("devserver: stopped\n");
  return 0;
}
