// The message dispatcher: maps each message id to the channel of its class and
// hands every received body, or every local event, to the handlers registered
// for its class. One per agent (ProtoDispatcherNode owns it). Channels are made
// on demand and never removed; a body whose id has no channel is dropped
// without being read.
//
//   net::ProtoDispatcher dispatcher;
//   dispatcher.Add(&heroData, &HeroData::OnHeroNotify);   // channel of HeroNotify made here
//   dispatcher.Dispatch(packet.pktType, packet.Body());   // decoded and handed to OnHeroNotify
//   dispatcher.Dispatch(netDisconnect);                   // a local event, by its class's id
//   dispatcher.RemoveByTarget(&heroData);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <type_traits>
#include <typeindex>

#include "net/ProtoChannel.h"

namespace net {

class ProtoDispatcher {
 public:
  ProtoDispatcher() = default;
  ProtoDispatcher(const ProtoDispatcher&) = delete;
  ProtoDispatcher& operator=(const ProtoDispatcher&) = delete;

  // The channel of the class, made on first request; null (logged) when the
  // class has no valid id or its id already belongs to another class.
  ProtoChannel* MakeChannel(const ProtoTypeInfo& protoType);
  template <class M>
  ProtoChannel* MakeChannel() {
    return MakeChannel(ProtoTypeInfo::Of<M>());
  }

  // Registers a handler method with its target (or a static handler function);
  // its message class is the type of its one parameter. Attaching one object
  // twice makes its handlers run twice: nothing checks for duplicates.
  template <class T, class M>
  void Add(T* target, void (T::*method)(M&)) {
    if (method == nullptr) return;
    if (auto* channel = MakeChannel<std::remove_const_t<M>>()) channel->Add(target, method);
  }
  template <class T, class M>
  void Add(T* target, void (T::*method)(const M&)) {
    if (method == nullptr) return;
    if (auto* channel = MakeChannel<M>()) channel->Add(target, method);
  }
  template <class M>
  void Add(void (*function)(M&)) {
    if (function == nullptr) return;
    if (auto* channel = MakeChannel<std::remove_const_t<M>>()) channel->Add(function);
  }
  template <class M>
  void Add(void (*function)(const M&)) {
    if (function == nullptr) return;
    if (auto* channel = MakeChannel<M>()) channel->Add(function);
  }

  // Removes every handler bound to this very object from every channel; the channels stay.
  template <class T>
  void RemoveByTarget(const T* target) {
    RemoveByTargetIdentity(ProtoTargetOf(target));
  }
  // The same for an identity given by ProtoTargetOf.
  void RemoveByTargetIdentity(const void* target);

  // Reads a body of the class of `pktType` and calls its handlers. Nothing for
  // id 0 or an id without a channel; a body that does not decode is logged and
  // reaches no handler.
  void Dispatch(std::int32_t pktType, std::span<const std::uint8_t> stream);

  // Calls the handlers of a message object of its runtime class.
  void Dispatch(pbproto::Message& msg);
  // Calls the handlers of a local event (a class with TypeName(), such as NetDisconnect).
  template <class T>
  requires(!std::is_base_of_v<pbproto::Message, T>) void Dispatch(T& msg) { DispatchObject(&msg, ProtoTypeInfo::Of<T>()); }

  // The channel under an id, or null.
  ProtoChannel* FindChannel(std::uint16_t pktType) const;
  std::size_t ChannelCount() const { return channels_.size(); }

 private:
  void DispatchObject(void* msg, const ProtoTypeInfo& type);

  std::map<std::int32_t, std::unique_ptr<ProtoChannel>> channels_;
};

}  // namespace net
