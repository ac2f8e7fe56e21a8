/*
 * Holds the listeners of one message class and calls them in turn, even when they add or remove
 * listeners during the call. A body becomes a message in Deserialize; Dispatch checks the class of
 * a message before DispatchOnlisteners walks the list. RemoveByTarget and the walk share walking_
 * and hasRemoved_: an entry removed during a walk is only set to null, and the outermost walk
 * erases it at the end. There is no locking, so calls must not overlap between threads.
 */
#include "net/ProtoChannel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/Log.h"
#include "core/Refusal.h"
#include "core/TypeName.h"
#include "net/messages/Codec.h"
#include "net/messages/Descriptor.h"

namespace net {

namespace detail_ProtoChannel {

std::string DescribeTarget(const std::type_info& type) { return "  at a handler of " + core::TypeFullName(type); }

}  // namespace detail_ProtoChannel

// Only the address is kept, so the type info must outlive the channel. The static object returned
// by ProtoTypeInfo::Of does.
ProtoChannel::ProtoChannel(const ProtoTypeInfo& protoType) : protoType_(&protoType) {}

void ProtoChannel::CheckHandlerType(std::type_index handlerType) const {
  // The delegates cast the void* message to their own class without a check, so a mismatch has to
  // be stopped here, at registration.
  if (handlerType != protoType_->type) {
    throw std::invalid_argument("a handler of " + core::TypeFullName(handlerType) + " does not fit the channel of " +
                                std::string(protoType_->fullName));
  }
}

void ProtoChannel::AddListener(std::shared_ptr<IProtoDelegate> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void ProtoChannel::RemoveByTarget(const void* target) {
  for (auto& listener : listeners_) {
    // Static handlers report a null target, so passing null removes all of them.
    if (listener && listener->Target() == target) {
      listener.reset();
      hasRemoved_ = true;
    }
  }
  // During a walk the entries stay in place, so that no other listener moves
  // under the walk's index and misses the message.
  if (walking_ == 0 && hasRemoved_) {
    std::erase(listeners_, nullptr);
    hasRemoved_ = false;
  }
}

std::unique_ptr<pbproto::Message> ProtoChannel::Deserialize(std::span<const std::uint8_t> stream) const {
  const pbproto::MessageDescriptor* d = protoType_->descriptor;
  // Local event classes have no descriptor and so cannot be made from bytes.
  if (CORE_REFUSED(d == nullptr, "a body of a class without its descriptor")) return nullptr;
  std::unique_ptr<pbproto::Message> msg = d->create();
  if (const pbproto::DecodeResult result = pbproto::Decode(stream, *msg); !result) {
    core::Log::Error("[Proto] Deserialize " + std::string(protoType_->fullName) + " failed: " + result.Describe());
    return nullptr;
  }
  return msg;
}

void ProtoChannel::Dispatch(void* msg, std::type_index msgType, std::size_t) {
  // The class must match exactly; even a derived class is refused, because listeners cast straight
  // from void*.
  if (msg == nullptr || msgType != protoType_->type) {
    core::Log::Error("[Proto] Dispatch " + std::string(protoType_->fullName) + " invalid msg type");
    return;
  }
  DispatchOnlisteners(msg);
}

void ProtoChannel::DispatchOnlisteners(void* msg) {
  // A count and not a flag, since a listener may dispatch on this channel again. The inner walk
  // then goes from 2 back to 1 and leaves the list alone, so the outer index stays right.
  ++walking_;
  // The length is read afresh on every step: a listener added during the walk is called too.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // Held for the call, so that a listener removed from inside itself stays alive until it returns.
    const std::shared_ptr<IProtoDelegate> listener = listeners_[i];
    // Removed earlier in this walk, so it no longer gets the message.
    if (!listener) continue;
    // No exception leaves the loop, so the remaining listeners are called and the count below is
    // brought back down.
    try {
      listener->Invoke(msg);
    } catch (const std::exception& e) {
      core::Log::Error("[Proto] Dispatch " + std::string(protoType_->fullName) + " error: " + e.what() + "\n" +
                       listener->Describe());
    } catch (...) {
      core::Log::Error("[Proto] Dispatch " + std::string(protoType_->fullName) + " error: unknown exception\n" +
                       listener->Describe());
    }
  }
  if (--walking_ == 0 && hasRemoved_) {
    std::erase(listeners_, nullptr);
    hasRemoved_ = false;
  }
}

std::size_t ProtoChannel::ListenerCount() const {
  // Counts only live entries, as removed ones stay in the list as nulls until the walk ends.
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l != nullptr; }));
}

}  // namespace net
