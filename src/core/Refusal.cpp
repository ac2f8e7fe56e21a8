#include "core/Refusal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "core/Log.h"
#include "platform/engine/LogStream.h"

namespace core {

namespace detail_Refusal {

// The places in the order of their first refusal; linked under the lock, never unlinked (each
// place is a static of its call site and lives for the process).
struct Sites {
  std::mutex lock;
  RefusalSite* first = nullptr;
  RefusalSite* last = nullptr;
  std::atomic<std::uint64_t> total{0};
};

Sites& AllSites() {
  static Sites sites;
  return sites;
}

}  // namespace detail_Refusal

const char* Refusal::ShortPath(const char* file) {
  if (file == nullptr) return "";
  // The last source root named in the path, so that a build from any folder logs "src/...".
  const char* best = nullptr;
  for (const char* root : {"/src/", "/apps/", "/bench/"}) {
    for (const char* at = std::strstr(file, root); at != nullptr; at = std::strstr(at + 1, root)) {
      if (best == nullptr || at > best) best = at;
    }
  }
  return best != nullptr ? best + 1 : file;
}

bool Refusal::Refuse(RefusalSite& site) {
  auto& sites = detail_Refusal::AllSites();
  if (site.hits.fetch_add(1, std::memory_order_relaxed) == 0) {
    const std::lock_guard hold(sites.lock);
    (sites.last != nullptr ? sites.last->next : sites.first) = &site;
    sites.last = &site;
  }
  sites.total.fetch_add(1, std::memory_order_relaxed);
  Log::Error([&] {
    std::string line = "[Refused] ";
    line += ShortPath(site.file);
    line += ':';
    line += std::to_string(site.line);
    line += ": ";
    line += site.what;
    line += " (";
    line += site.condition;
    line += ')';
    return line;
  });
  return true;
}

void Refusal::ForEachSite(const std::function<void(const RefusalSite&)>& visit) {
  auto& sites = detail_Refusal::AllSites();
  RefusalSite* at = nullptr;
  {
    const std::lock_guard hold(sites.lock);
    at = sites.first;
  }
  // A place linked during the walk is appended after those walked: its `next` is set under the
  // lock before it is reachable, and the walk reads each `next` under the lock too.
  while (at != nullptr) {
    visit(*at);
    const std::lock_guard hold(sites.lock);
    at = at->next;
  }
}

std::uint64_t Refusal::Total() { return detail_Refusal::AllSites().total.load(std::memory_order_relaxed); }

void Refusal::AssertFailed(const char* file, int line, const char* condition) {
  const std::string text =
      std::string("[Assert] ") + ShortPath(file) + ":" + std::to_string(line) + ": " + condition + " does not hold";
  platform::LogStream::Instance().Log(platform::LogType::Assert, text);
  // Straight to the console too: the stream's filter may hold asserts back, and this is the last
  // line the process writes.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::abort();
}

}  // namespace core
