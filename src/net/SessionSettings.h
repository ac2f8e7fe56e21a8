// The deployment settings of the session: the front server's address and the key
// its queries are signed with, the build's code name and boot flags. The start-up
// fills them from the boot configuration; tests set them directly. The signing key
// is a secret shared with the front server: nothing logs it.
//
//   net::SessionSettings::Current().frontUrl = "http://{codename}front.example.com";
//   std::string key = net::SessionSettings::Current().frontSignKey;
#pragma once

#include <string>

namespace net {

struct SessionSettings {
  // The key of the local front server (src/devserver); a deployment sets its own.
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

  // Client parameters of the session (the start-up copies them from the tables).
  double gameLoginMaxDelay = 8.0;  // GameLoginMaxDelay, seconds
  bool socketTimeOut = false;      // SocketTimeOut: race the connect against 6000 ms
  double silentLoopTime = 12.0;    // SilentLoopTime, seconds
  double silentMinInterval = 1.0;  // SilentMinInterval, seconds
  int iosReBindTATime = 3000;      // IOSReBindTATime, milliseconds
  bool fakeFirstLogin = false;     // GE_FakeFirstLogin

  static SessionSettings& Current();
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace net
