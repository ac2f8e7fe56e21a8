// TLS for the network layer: what the clients of a NetService trust (the system's
// trust store, plus an extra CA file for private servers), and the certificate pair
// a local server serves https:// and wss:// with. An address's scheme chooses TLS:
// "https://" and "wss://" always verify the peer's chain, its name (SNI is sent)
// and TLS 1.2 or newer; a failure is an error that names the cause and the host,
// never a fall back to plain text.
//
//   platform::NetTlsSettings tls;
//   tls.extraCaFile = "/etc/qeb/private-ca.pem";
//   platform::NetService::Default().SetTls(tls);   // applies to connections opened from now on
//
//   platform::HttpServer server(net);
//   std::string error;
//   if (!server.UseTls({"server.pem", "server.key"}, &error)) Log(error);
#pragma once

#include <string>

namespace platform {

struct NetTlsSettings {
  // A PEM file of certificate authorities trusted besides the system's trust store;
  // empty: the system's alone.
  std::string extraCaFile;
  // False turns every check of the peer off (chain, name, dates). Only the dev build
  // may ask for it, and its start-up warns when it does.
  bool verifyPeer = true;
};

// The PEM files a local TLS server presents: its certificate (chain) and its private key.
struct NetTlsServerFiles {
  std::string certificateFile;
  std::string privateKeyFile;
};

}  // namespace platform
