// A list of providers that hear of every object their owner creates or
// destroys. The game agent owns one and announces each node it creates; the
// message-dispatch node is its provider and attaches or detaches the node's
// message handlers there.
//
//   core::AutoDelegate delegates;
//   delegates.AddProvider(&dispatcherNode);   // once only, however often added
//   delegates.OnCreate(node);                 // every provider, in the order added
//
// A provider that is an engine object and has been destroyed is skipped, never
// called; such entries are dropped at the next AddProvider.
#pragma once

#include <typeindex>
#include <vector>

#include "platform/engine/Object.h"

namespace core {

class IAutoDelegateProvider {
 public:
  // An object of the owner was created, or is being destroyed.
  virtual void OnCreate(platform::Object* obj) = 0;
  virtual void OnDestroy(platform::Object* obj) = 0;
  // For the static members of a type; AutoDelegate itself never calls it.
  virtual void ProcessStatic(std::type_index objType) = 0;

 protected:
  ~IAutoDelegateProvider() = default;
};

class AutoDelegate {
 public:
  // Null is ignored; a provider already in the list is not added again.
  void AddProvider(IAutoDelegateProvider* provider);
  // Null is ignored; removes the first occurrence.
  void RemoveProvider(IAutoDelegateProvider* provider);
  // Null is ignored; calls every provider in list order. The count is read
  // afresh on every turn, so a provider added during the walk is called too.
  void OnCreate(platform::Object* obj);
  void OnDestroy(platform::Object* obj);

  // The live providers, in list order.
  std::vector<IAutoDelegateProvider*> Providers() const;
  bool Contains(const IAutoDelegateProvider* provider) const;

 private:
  struct Entry {
    IAutoDelegateProvider* provider;
    // Set for a provider that is an engine object: tells when it is gone.
    platform::Ref<platform::Object> engineObject;
    bool isEngineObject;
    bool Alive() const { return !isEngineObject || engineObject.Get() != nullptr; }
  };

  std::vector<Entry> _providers;
};

}  // namespace core
