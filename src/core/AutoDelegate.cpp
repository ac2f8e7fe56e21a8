/*
 * Passes the creation and destruction of objects on to every live provider, in the order added.
 * The list holds plain pointers and owns no provider; for an engine object, a reference kept
 * beside the pointer tells when it is gone.
 */
#include "core/AutoDelegate.h"

#include <algorithm>

namespace core {

void AutoDelegate::AddProvider(IAutoDelegateProvider* provider) {
  if (!provider) return;
  // A destroyed provider's address may come back for a new object: drop the
  // dead entries first so that the new one is not taken for a duplicate.
  std::erase_if(_providers, [](const Entry& e) { return !e.Alive(); });
  if (Contains(provider)) return;
  // The cast gives null for a provider that is no engine object. Its entry counts as alive for
  // good, so RemoveProvider must be called before that provider is destroyed.
  auto* engineObject = dynamic_cast<platform::Object*>(provider);
  _providers.push_back(Entry{provider, platform::Ref<platform::Object>(engineObject), engineObject != nullptr});
}

void AutoDelegate::RemoveProvider(IAutoDelegateProvider* provider) {
  if (!provider) return;
  const auto it =
      std::find_if(_providers.begin(), _providers.end(), [provider](const Entry& e) { return e.provider == provider; });
  if (it != _providers.end()) _providers.erase(it);
}

void AutoDelegate::OnCreate(platform::Object* obj) {
  if (!obj) return;
  for (std::size_t i = 0; i < _providers.size(); ++i) {
    // A copy, because the provider may add others during its call, and a growing vector would move
    // the entry in use.
    const Entry entry = _providers[i];
    if (entry.Alive()) entry.provider->OnCreate(obj);
  }
}

void AutoDelegate::OnDestroy(platform::Object* obj) {
  if (!obj) return;
  for (std::size_t i = 0; i < _providers.size(); ++i) {
    const Entry entry = _providers[i];
    if (entry.Alive()) entry.provider->OnDestroy(obj);
  }
}

std::vector<IAutoDelegateProvider*> AutoDelegate::Providers() const {
  std::vector<IAutoDelegateProvider*> out;
  for (const Entry& e : _providers) {
    if (e.Alive()) out.push_back(e.provider);
  }
  return out;
}

bool AutoDelegate::Contains(const IAutoDelegateProvider* provider) const {
  return std::any_of(_providers.begin(), _providers.end(),
                     [provider](const Entry& e) { return e.provider == provider && e.Alive(); });
}

}  // namespace core
