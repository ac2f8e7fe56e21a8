// The privacy facade: the platform's consent flow before any other SDK starts, and the
// agreement texts shown again from the game's text dialogs.
//
//   sdk::PrivacySDKHelper::AddCallback([](const sdk::PrivacyMsg& msg) {
//     if (msg.isAgree) StartSdks(); else platform::Application::Quit();
//   });
//   sdk::PrivacySDKHelper::Start(gameName);
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "sdk/ActionList.h"

namespace sdk {

struct PrivacyMsg {
  bool isAgree = false;
  bool hasUsedChannelPrivacy = false;
};

class IPrivacySDK {
 public:
  virtual ~IPrivacySDK() = default;
  virtual void Start(std::string_view gameName) = 0;
  virtual void OpenText() = 0;
  virtual ListenerId AddCallback(std::function<void(const PrivacyMsg&)> action) = 0;
  virtual void RemoveCallback(ListenerId id) = 0;
};

class QZPrivacySDK : public IPrivacySDK {
 public:
  QZPrivacySDK() = default;
  ~QZPrivacySDK() override { *alive_ = false; }
  QZPrivacySDK(const QZPrivacySDK&) = delete;
  QZPrivacySDK& operator=(const QZPrivacySDK&) = delete;

  // Chains DoCallback to the module's result slot and starts the consent flow with the
  // game's three agreement titles and the phone, storage and location permissions.
  void Start(std::string_view gameName) override;
  // Shows the agreement texts again.
  void OpenText() override;
  ListenerId AddCallback(std::function<void(const PrivacyMsg&)> action) override { return callback_.Add(std::move(action)); }
  void RemoveCallback(ListenerId id) override { callback_.Remove(id); }
  void DoCallback(bool isAgree, bool hasUsedChannelPrivacy);

 private:
  ActionList<const PrivacyMsg&> callback_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class PrivacySDKHelper {
 public:
  // Whether the start-up goes through the consent flow (true).
  static bool USE_SDK;

  static IPrivacySDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<IPrivacySDK> sdk);
  static void Reset();

  static void Start(std::string_view gameName);
  static void OpenText();
  static ListenerId AddCallback(std::function<void(const PrivacyMsg&)> action);
  static void RemoveCallback(ListenerId id);
};

}  // namespace sdk
