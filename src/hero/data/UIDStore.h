// The set of hero uids that another feature holds (mining pits, artifact contracts, artifacts,
// bonds), refilled in passes: the hero system compares a pass with the previous one to set and
// clear the feature's flag on the heroes.
//
//   store.Clear();                       // starts a pass: the current uids become the previous ones
//   for (auto& uid : held) store.Add(uid);
//   if (store.EndUpdate()) SetDirty(Flag::Lode);
#pragma once

#include <string>
#include <vector>

namespace hero {

class UIDStore {
 public:
  std::vector<std::string> olds;
  std::vector<std::string> uids;
  bool AddOrUpdate = false;

  void Clear();
  void Add(const std::string& uid);
  // Whether the pass added a uid or changed the count; resets AddOrUpdate.
  bool EndUpdate();
  bool Contains(const std::string& uid) const;
  // Takes a uid out of the current pass without recording it as previous.
  void RemoveCurrent(const std::string& uid);
};

}  // namespace hero
