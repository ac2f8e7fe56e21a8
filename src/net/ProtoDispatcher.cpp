/*
 * Routes messages to handlers through one map from id to channel. MakeChannel alone inserts
 * entries; both the raw and the object paths of Dispatch only look channels up, so traffic for an
 * unregistered id leaves the map as it was. A raw body is first decoded by its channel, while a
 * ready object goes straight to the listeners.
 */
#include "net/ProtoDispatcher.h"

#include <string>

#include "core/Log.h"
#include "net/ProtoHelper.h"

namespace net {

ProtoChannel* ProtoDispatcher::MakeChannel(const ProtoTypeInfo& protoType) {
  const std::uint16_t id = ProtoHelper::GetPacketType(protoType.type, protoType.simpleName);
  if (id == 0) {
    core::Log::Error("[Proto] " + std::string(protoType.fullName) + " has invalid pktType");
    return nullptr;
  }
  // A new id gets a null entry here, filled at once below, because the lookups and
  // RemoveByTargetIdentity dereference entries without a null test.
  auto& slot = channels_[id];
  if (!slot) {
    slot = std::make_unique<ProtoChannel>(protoType);
    return slot.get();
  }
  // Two class names can hash to one id. The class registered first keeps it.
  if (slot->protoType().type == protoType.type) return slot.get();
  core::Log::Error("[Proto] pktType=" + std::to_string(id) + " conflict " + std::string(protoType.fullName) + " with " +
                   std::string(slot->protoType().fullName));
  return nullptr;
}

void ProtoDispatcher::RemoveByTargetIdentity(const void* target) {
  for (auto& [id, channel] : channels_) channel->RemoveByTarget(target);
}

void ProtoDispatcher::Dispatch(std::int32_t pktType, std::span<const std::uint8_t> stream) {
  if (pktType == 0) return;
  // The key is 32 bits wide, so an oversized pktType is not narrowed: 65541 finds nothing rather
  // than channel 5.
  const auto it = channels_.find(pktType);
  if (it == channels_.end()) return;
  // Held by pointer: a handler may add channels (the map node stays put) but never removes one.
  ProtoChannel* channel = it->second.get();
  // A body that does not decode was logged by Deserialize, once, and reaches no listener.
  std::unique_ptr<pbproto::Message> msg = channel->Deserialize(stream);
  if (!msg) return;
  channel->Dispatch(dynamic_cast<void*>(msg.get()), typeid(*msg), stream.size());
}

void ProtoDispatcher::Dispatch(pbproto::Message& msg) {
  const std::uint16_t id = ProtoHelper::GetPacketType(&msg);
  if (id == 0) return;
  if (ProtoChannel* channel = FindChannel(id)) channel->Dispatch(dynamic_cast<void*>(&msg), typeid(msg));
}

void ProtoDispatcher::DispatchObject(void* msg, const ProtoTypeInfo& type) {
  const std::uint16_t id = ProtoHelper::GetPacketType(type.type, type.simpleName);
  if (id == 0) return;
  if (ProtoChannel* channel = FindChannel(id)) channel->Dispatch(msg, type.type);
}

ProtoChannel* ProtoDispatcher::FindChannel(std::uint16_t pktType) const {
  const auto it = channels_.find(pktType);
  return it == channels_.end() ? nullptr : it->second.get();
}

}  // namespace net
