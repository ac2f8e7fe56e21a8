#include "hero/data/UIDStore.h"

#include <algorithm>

namespace hero {

void UIDStore::Clear() {
  // The current uids become the previous ones without a copy of each.
  olds.swap(uids);
  uids.clear();
  AddOrUpdate = false;
}

void UIDStore::Add(const std::string& uid) {
  // Once the pass has a new uid, the previous pass need not be searched again.
  if (!AddOrUpdate && std::find(olds.begin(), olds.end(), uid) == olds.end()) AddOrUpdate = true;
  uids.push_back(uid);
}

bool UIDStore::EndUpdate() {
  const bool changed = AddOrUpdate || olds.size() != uids.size();
  AddOrUpdate = false;
  return changed;
}

bool UIDStore::Contains(const std::string& uid) const { return std::find(uids.begin(), uids.end(), uid) != uids.end(); }

void UIDStore::RemoveCurrent(const std::string& uid) { std::erase(uids, uid); }

}  // namespace hero
