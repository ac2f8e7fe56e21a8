#include "data/RetiredRows.h"

#include <mutex>
#include <utility>
#include <vector>

namespace data {

namespace detail_RetiredRows {

struct Kept {
  std::mutex mutex;
  std::vector<std::shared_ptr<void>> storages;
};

// Never destroyed: a table unloaded during the process's exit may still hand its rows here.
Kept& Instance() {
  static Kept* kept = new Kept;
  return *kept;
}

}  // namespace detail_RetiredRows

void RetiredRows::Keep(std::shared_ptr<void> storage) {
  if (!storage) return;
  auto& kept = detail_RetiredRows::Instance();
  std::lock_guard<std::mutex> lock(kept.mutex);
  kept.storages.push_back(std::move(storage));
}

std::size_t RetiredRows::Count() {
  auto& kept = detail_RetiredRows::Instance();
  std::lock_guard<std::mutex> lock(kept.mutex);
  return kept.storages.size();
}

void RetiredRows::FreeAll() {
  auto& kept = detail_RetiredRows::Instance();
  // Freed outside the lock, until none is left: freeing a row frees its nested tables, whose
  // unload may hand their own rows here.
  for (;;) {
    std::vector<std::shared_ptr<void>> storages;
    {
      std::lock_guard<std::mutex> lock(kept.mutex);
      if (kept.storages.empty()) return;
      storages.swap(kept.storages);
    }
    storages.clear();
  }
}

}  // namespace data
