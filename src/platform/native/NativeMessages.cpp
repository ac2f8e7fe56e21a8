#include "platform/native/NativeMessages.h"

#include <exception>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace platform {

void NativeMessageQueue::Post(std::string objectName, std::string handler, std::string json) {
  std::lock_guard lock(mutex_);
  pending_.push_back({std::move(objectName), std::move(handler), std::move(json)});
}

std::size_t NativeMessageQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void NativeMessageQueue::DeliverPending() {
  std::vector<Message> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (const Message& m : batch) {
    // The text is never logged: login replies carry the platform token.
    GameObject* target = GameObject::Find(m.objectName);
    NativeMessageReceiver* receiver = target ? target->GetComponent<NativeMessageReceiver>() : nullptr;
    if (receiver == nullptr) {
      Debug::LogWarning("[Native] message " + m.handler + " for " + m.objectName + " dropped: no such callback object");
      continue;
    }
    try {
      if (!receiver->ReceiveNativeMessage(m.handler, m.json)) {
        Debug::LogWarning("[Native] message " + m.handler + " for " + m.objectName + " dropped: no such handler");
      }
    } catch (...) {
      Debug::LogException(std::current_exception(), m.objectName + "." + m.handler);
    }
  }
}

void NativeMessageQueue::OnShutdown() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

bool NativeMessageQueue::Send(std::string_view objectName, std::string_view handler, std::string_view json) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr || engine->IsShutDown()) {
    Debug::LogWarning("[Native] message " + std::string(handler) + " for " + std::string(objectName) +
                      " dropped: no engine is running");
    return false;
  }
  engine->GetService<NativeMessageQueue>().Post(std::string(objectName), std::string(handler), std::string(json));
  return true;
}

}  // namespace platform
