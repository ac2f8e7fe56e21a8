// Messages from the native side to the game: one JSON text addressed by name to a
// callback object and one of its handlers, delivered on the main thread at the start
// of the next frame (as the engine delivers a message sent from Java). A callback
// object is a game object whose NativeMessageReceiver component knows the handler names.
//
//   class MyCallback : public platform::NativeMessageReceiver {
//     bool ReceiveNativeMessage(std::string_view handler, const std::string& json) override;
//   };
//   platform::NativeMessageQueue::Send("QZCombineBridgeCallback", "QZCombineLoginCallback", json);
//
// Post may be called from any thread; delivery is on the main thread. A handler that
// throws is logged and the next message is delivered.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace platform {

class NativeMessageReceiver : public Component {
 public:
  // One message for this object. Returns false when `handler` is none of this receiver's handlers.
  virtual bool ReceiveNativeMessage(std::string_view handler, const std::string& json) = 0;
};

class NativeMessageQueue : public EngineService {
 public:
  struct Message {
    std::string objectName;
    std::string handler;
    std::string json;
  };

  explicit NativeMessageQueue(Engine& engine) {}

  // Queues one message for the next delivery. Thread-safe.
  void Post(std::string objectName, std::string handler, std::string json);
  // Delivers every message posted before this call, in order; messages posted while
  // delivering wait for the next delivery. A message for an object that does not exist
  // (or has no receiver, or a receiver that does not know the handler) is logged and dropped.
  void DeliverPending();
  std::size_t PendingCount() const;

  // Queues on the running engine's queue; without a running engine the message is
  // logged and dropped (false).
  static bool Send(std::string_view objectName, std::string_view handler, std::string_view json);

  void OnFrameBegin() override { DeliverPending(); }
  void OnShutdown() override;

 private:
  mutable std::mutex mutex_;
  std::vector<Message> pending_;
};

}  // namespace platform
