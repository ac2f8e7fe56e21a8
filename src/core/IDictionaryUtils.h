// Removal by predicate from a map without changing it while it is walked: the
// matching keys are collected first, then removed. A caller that runs this often
// passes one reused key buffer to avoid allocating.
//
//   core::IDictionaryUtils::RemoveAll(timers, [](const auto& entry) { return entry.second.expired; }, &scratch);
#pragma once

#include <vector>

namespace core::IDictionaryUtils {

// Removes every entry `predicate` accepts (it is given the key-value pair). Keys
// the caller left in a supplied buffer are removed too; the buffer is cleared at
// the end. An empty map returns at once without touching the buffer.
template <class Map, class Predicate>
void RemoveAll(Map& dict, Predicate&& predicate, std::vector<typename Map::key_type>* tempKeyList = nullptr) {
  if (dict.empty()) return;
  std::vector<typename Map::key_type> ownBuffer;
  if (tempKeyList == nullptr) {
    ownBuffer.reserve(dict.size());
    tempKeyList = &ownBuffer;
  }
  for (const auto& entry : dict) {
    if (predicate(entry)) tempKeyList->push_back(entry.first);
  }
  for (const auto& key : *tempKeyList) dict.erase(key);
  tempKeyList->clear();
}

}  // namespace core::IDictionaryUtils
