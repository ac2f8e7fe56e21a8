#include "data/RetiredRows.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"

namespace data {

namespace detail_RetiredRows {

// A storage with the frame count of the engine running when it was kept, or -1 when none ran.
struct Entry {
  std::shared_ptr<void> storage;
  int frame = -1;
};

struct Kept {
  std::mutex mutex;
  std::vector<Entry> entries;  // oldest first
};

// Never destroyed: a table unloaded during the process's exit may still hand its rows here.
Kept& Instance() {
  static Kept* kept = new Kept;
  return *kept;
}

// The running engine's frame count (frames begun), or -1 with none.
int CurrentFrame() {
  const platform::Engine* engine = platform::Engine::CurrentOrNull();
  return engine ? engine->time.frameCount : -1;
}

// Whether the frame after the entry's own has ended: the frame count has grown by two since it
// was kept (it grows by one a frame), or it is below the entry's, which only a later engine's
// count (or none) is, whose frames come after every frame of the one the entry was kept under. An
// entry kept with no engine is freed by FreeAll only.
bool PastItsNextFrame(const Entry& entry, int frame) {
  if (entry.frame < 0) return false;
  return frame < entry.frame || frame >= entry.frame + 2;
}

}  // namespace detail_RetiredRows

void RetiredRows::Keep(std::shared_ptr<void> storage) {
  using detail_RetiredRows::Entry;
  if (!storage) return;
  const int frame = detail_RetiredRows::CurrentFrame();
  auto& kept = detail_RetiredRows::Instance();
  std::vector<Entry> released;
  {
    std::lock_guard<std::mutex> lock(kept.mutex);
    kept.entries.push_back(Entry{std::move(storage), frame});
    std::size_t releasable = 0;
    for (const Entry& entry : kept.entries) {
      if (detail_RetiredRows::PastItsNextFrame(entry, frame)) ++releasable;
    }
    if (releasable > kBound) {
      std::size_t excess = releasable - kBound;
      std::vector<Entry> staying;
      staying.reserve(kept.entries.size() - excess);
      for (Entry& entry : kept.entries) {
        if (excess != 0 && detail_RetiredRows::PastItsNextFrame(entry, frame)) {
          released.push_back(std::move(entry));
          --excess;
        } else {
          staying.push_back(std::move(entry));
        }
      }
      kept.entries.swap(staying);
    }
  }
  // Freed outside the lock: freeing a row frees its nested tables, whose unload hands their own
  // rows here.
  released.clear();
}

std::size_t RetiredRows::Count() {
  auto& kept = detail_RetiredRows::Instance();
  std::lock_guard<std::mutex> lock(kept.mutex);
  return kept.entries.size();
}

void RetiredRows::FreeAll() {
  auto& kept = detail_RetiredRows::Instance();
  // Freed outside the lock, until none is left: freeing a row frees its nested tables, whose
  // unload may hand their own rows here.
  for (;;) {
    std::vector<detail_RetiredRows::Entry> entries;
    {
      std::lock_guard<std::mutex> lock(kept.mutex);
      if (kept.entries.empty()) return;
      entries.swap(kept.entries);
    }
    entries.clear();
  }
}

}  // namespace data
