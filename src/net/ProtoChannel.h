// One message class's line in the dispatcher: it turns a received body into a
// message of its class and calls every listener registered for that class, in
// the order they were added. A listener that throws is logged and the walk
// goes on. ProtoTypeInfo describes a class the dispatcher can carry: a wire
// message (pbproto) or a local event class with a TypeName().
//
//   net::ProtoChannel channel(net::ProtoTypeInfo::Of<pbproto::HeroNotify>());
//   channel.Add(&heroData, &HeroData::OnHeroNotify);
//   channel.Dispatch(channel.Deserialize(body).get(), typeid(pbproto::HeroNotify));
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "net/messages/Message.h"
#include "platform/engine/Object.h"

namespace net {

// The identity of a handler's target: the address of the whole object, whatever
// base class the pointer is typed as, so that attach and detach agree.
template <class T>
const void* ProtoTargetOf(const T* target) {
  if constexpr (std::is_polymorphic_v<T>) {
    return target ? dynamic_cast<const void*>(target) : nullptr;
  } else {
    return target;
  }
}

// What the dispatcher needs to know of a message class.
struct ProtoTypeInfo {
  std::type_index type;
  std::string_view simpleName;  // hashed into the message id ("HeroNotify")
  std::string_view fullName;    // for log lines ("pbproto.HeroNotify")
  // Set for wire messages: how to make one from a body.
  const pbproto::MessageDescriptor* descriptor = nullptr;

  // A wire message (with kDescriptor) or a class with static TypeName() and,
  // optionally, FullTypeName().
  template <class M>
  static const ProtoTypeInfo& Of();
};

class ProtoChannel {
 public:
  // A listener: a handler bound to its target object (none for a static handler).
  class IProtoDelegate {
   public:
    virtual ~IProtoDelegate() = default;
    virtual const void* Target() const = 0;
    // `msg` is the message object, of the channel's class.
    virtual void Invoke(void* msg) = 0;
    // For the log line of a failing handler: the class of its target.
    virtual std::string Describe() const = 0;
  };

  template <class T, class M>
  class ProtoDelegate;
  template <class M>
  class ProtoStaticDelegate;

  explicit ProtoChannel(const ProtoTypeInfo& protoType);

  const ProtoTypeInfo& protoType() const { return *protoType_; }

  // Appends a listener for the method bound to the target (a null method is ignored).
  template <class T, class M>
  void Add(T* target, void (T::*method)(M&));
  template <class T, class M>
  void Add(T* target, void (T::*method)(const M&));
  template <class M>
  void Add(void (*function)(M&));
  template <class M>
  void Add(void (*function)(const M&));
  void AddListener(std::shared_ptr<IProtoDelegate> listener);

  // Removes every listener bound to this very object (see ProtoTargetOf).
  void RemoveByTarget(const void* target);

  // A message of the channel's class read from the body; null (logged) when the
  // body does not decode, or when the class is not a wire message.
  std::unique_ptr<pbproto::Message> Deserialize(std::span<const std::uint8_t> stream) const;

  // Calls the listeners with `msg`, which must be an object of exactly the
  // channel's class (`msgType`); anything else is logged and dropped.
  void Dispatch(void* msg, std::type_index msgType, std::size_t size = 0);

  std::size_t ListenerCount() const;

 private:
  // Throws std::invalid_argument when a handler takes another class than the channel's.
  void CheckHandlerType(std::type_index handlerType) const;
  void DispatchOnlisteners(void* msg);

  const ProtoTypeInfo* protoType_;
  std::vector<std::shared_ptr<IProtoDelegate>> listeners_;
  int walking_ = 0;          // nested walks in progress
  bool hasRemoved_ = false;  // entries cleared during a walk, compacted after it
};

// ---------------------------------------------------------------------------

namespace detail_ProtoChannel {

template <class M>
concept WireMessage = std::is_base_of_v<pbproto::Message, M> && requires {
  M::kDescriptor;
};
template <class M>
concept HasFullTypeName = requires {
  M::FullTypeName();
};

std::string DescribeTarget(const std::type_info& type);

}  // namespace detail_ProtoChannel

template <class M>
const ProtoTypeInfo& ProtoTypeInfo::Of() {
  static const ProtoTypeInfo info = [] {
    if constexpr (detail_ProtoChannel::WireMessage<M>) {
      return ProtoTypeInfo{typeid(M), M::kDescriptor.name, M::kDescriptor.fullName, &M::kDescriptor};
    } else if constexpr (detail_ProtoChannel::HasFullTypeName<M>) {
      return ProtoTypeInfo{typeid(M), M::TypeName(), M::FullTypeName(), nullptr};
    } else {
      return ProtoTypeInfo{typeid(M), M::TypeName(), M::TypeName(), nullptr};
    }
  }();
  return info;
}

// A handler method bound to its target. When the target is an engine object, a
// checked handle guards the call: a destroyed target is never called.
template <class T, class M>
class ProtoChannel::ProtoDelegate final : public IProtoDelegate {
 public:
  using Method = void (T::*)(M&);
  using ConstMethod = void (T::*)(const M&);

  ProtoDelegate(T* target, Method method) : target_(target), method_(method) { Guard(); }
  ProtoDelegate(T* target, ConstMethod method) : target_(target), constMethod_(method) { Guard(); }

  const void* Target() const override { return ProtoTargetOf(target_); }
  void Invoke(void* msg) override {
    if constexpr (std::is_base_of_v<platform::Object, T>) {
      if (alive_.Get() == nullptr) return;
    }
    M& m = *static_cast<M*>(msg);
    if (method_) {
      (target_->*method_)(m);
    } else {
      (target_->*constMethod_)(m);
    }
  }
  std::string Describe() const override { return detail_ProtoChannel::DescribeTarget(typeid(T)); }

 private:
  void Guard() {
    if constexpr (std::is_base_of_v<platform::Object, T>) alive_ = platform::Ref<T>(target_);
  }

  T* target_;
  Method method_ = nullptr;
  ConstMethod constMethod_ = nullptr;
  [[no_unique_address]] std::conditional_t<std::is_base_of_v<platform::Object, T>, platform::Ref<T>, std::nullptr_t> alive_{};
};

template <class M>
class ProtoChannel::ProtoStaticDelegate final : public IProtoDelegate {
 public:
  explicit ProtoStaticDelegate(void (*function)(M&)) : function_(function) {}
  explicit ProtoStaticDelegate(void (*function)(const M&)) : constFunction_(function) {}

  const void* Target() const override { return nullptr; }
  void Invoke(void* msg) override {
    M& m = *static_cast<M*>(msg);
    if (function_) {
      function_(m);
    } else {
      constFunction_(m);
    }
  }
  std::string Describe() const override { return "a static handler"; }

 private:
  void (*function_)(M&) = nullptr;
  void (*constFunction_)(const M&) = nullptr;
};

template <class T, class M>
void ProtoChannel::Add(T* target, void (T::*method)(M&)) {
  if (method == nullptr) return;
  CheckHandlerType(typeid(M));
  AddListener(std::make_shared<ProtoDelegate<T, M>>(target, method));
}

template <class T, class M>
void ProtoChannel::Add(T* target, void (T::*method)(const M&)) {
  if (method == nullptr) return;
  CheckHandlerType(typeid(M));
  AddListener(std::make_shared<ProtoDelegate<T, M>>(target, method));
}

template <class M>
void ProtoChannel::Add(void (*function)(M&)) {
  if (function == nullptr) return;
  CheckHandlerType(typeid(M));
  AddListener(std::make_shared<ProtoStaticDelegate<M>>(function));
}

template <class M>
void ProtoChannel::Add(void (*function)(const M&)) {
  if (function == nullptr) return;
  CheckHandlerType(typeid(M));
  AddListener(std::make_shared<ProtoStaticDelegate<M>>(function));
}

}  // namespace net
