// The health facade: real-name results, play-time pop-ups and time-outs for minors, on
// the native play-time module. The login screen asks it for a check before the game
// login (ResetTime, then the pop-up's answer reaches the listeners).
//
//   auto id = sdk::HealthSDKHelper::AddMsgDialogCallback([](bool mayGoOn) { ... });
//   sdk::HealthSDKHelper::ResetTime();            // the native side answers "antiAddiction"
//   sdk::HealthSDKHelper::RemoveMsgDialogCallback(id);
#pragma once

#include <functional>
#include <memory>

#include "sdk/ActionList.h"

namespace sdk {

class IHealthSDK {
 public:
  virtual ~IHealthSDK() = default;
  virtual void Init() = 0;
  virtual ListenerId AddMsgDialogCallback(std::function<void(bool)> action) = 0;
  virtual void RemoveMsgDialogCallback(ListenerId id) = 0;
  virtual void IsTimeOut() = 0;
  virtual void ResetTime() = 0;
};

class QZHealthSDK : public IHealthSDK {
 public:
  QZHealthSDK() = default;
  ~QZHealthSDK() override { *alive_ = false; }
  QZHealthSDK(const QZHealthSDK&) = delete;
  QZHealthSDK& operator=(const QZHealthSDK&) = delete;

  // Fills the real-name slot of the login module and the pop-up and time-out slots of
  // the play-time module, then starts the play-time module.
  void Init() override;
  ListenerId AddMsgDialogCallback(std::function<void(bool)> action) override { return msgDialogCallback_.Add(std::move(action)); }
  void RemoveMsgDialogCallback(ListenerId id) override { msgDialogCallback_.Remove(id); }
  // The answer arrives at the time-out slot.
  void IsTimeOut() override;
  // A fresh check ("antiAddiction" with scene "1"); the pop-up's answer goes to the listeners.
  void ResetTime() override;

  const ActionList<bool>& MsgDialogCallback() const { return msgDialogCallback_; }

 private:
  ActionList<bool> msgDialogCallback_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class HealthSDKHelper {
 public:
  static IHealthSDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<IHealthSDK> sdk);
  static void Reset();

  static void Init();
  static ListenerId AddMsgDialogCallback(std::function<void(bool)> action);
  static void RemoveMsgDialogCallback(ListenerId id);
  static void IsTimeOut();
  static void ResetTime();
};

}  // namespace sdk
