// The start of the platform SDKs at the game entry's one-time initialisation: the
// graphics settings' device service installed over the device facade, then the
// privacy consent (with the game name of the client parameters); only when the
// user agrees do the others start, in this order: login (with the logout listener),
// health and play-time limits, analytics, payment, adverts, customer service,
// subscription messages, the launch milestone, the channel id into the remote error
// log, the device. A refusal quits the application.
//
//   sdk::SdkStartup::Start();          // once per process, from the game entry
#pragma once

namespace sdk {

class SdkStartup {
 public:
  // Installs the settings' device (DeviceSettingDevice), then goes through the consent flow
  // when PrivacySDKHelper::USE_SDK, otherwise StartSDKs at once.
  static void Start();
  // Every SDK after the consent, in the start order.
  static void StartSDKs();
};

}  // namespace sdk
