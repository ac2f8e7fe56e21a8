// The deployment settings of the session: the front server's address and the key
// its queries are signed with, the build's code name and boot flags. The start-up
// fills them from the boot configuration; tests set them directly. The signing key
// is a secret shared with the front server: nothing logs it. The session's client
// parameters (GameLoginMaxDelay, SilentLoopTime, ...) are read from the parameter
// table itself, data::ClientParameterFields.
//
//   net::SessionSettings::Current().frontUrl = "http://{codename}front.example.com";
//   std::string key = net::SessionSettings::Current().frontSignKey;
#pragma once

#include <string>

namespace net {

struct SessionSettings {
  // The key of the local front server (apps/devserver); a deployment sets its own.
  static constexpr const char* DefaultFrontSignKey = "Qz7LocalFrontSignKey0Dev4Test9Ab";

  // The configured front address; "{codename}" is replaced by the build's domain prefix.
  std::string frontUrl = "http://127.0.0.1:9101";
  std::string frontSignKey = DefaultFrontSignKey;
  // The build's code name: "Dev", "Audit", "Sandbox", "Release" or "Tempz".
  std::string codeName = "Dev";
  // The boot flag WechatAndroid.
  bool wechatAndroid = false;
  // The boot configuration's address type is Front: a working front address replaces
  // the configured one for the rest of the process.
  bool addressTypeFront = false;
  // The application's data path, the prefix of the stored last front address key.
  std::string dataPath;

  static SessionSettings& Current();
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace net
