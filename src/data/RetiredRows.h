// What a table load replaced and a holder may still read: the rows of the load before, the row
// lists of a table of several rows per key, the rows read from a block file, and what a table
// class handed out from its own caches (attribute blocks). A reload or unload hands them here
// instead of freeing them, so a screen, cell or node that read a row in the frame of the reload
// reads the values of the load it took the row from, never freed memory; it sees the new rows
// when it looks the row up again.
//
//   data::RetiredRows::Keep(std::make_shared<std::vector<Row>>(std::move(rows)));
//
// What is kept is bounded: a storage stays through the end of the frame after the one it was kept
// in, whatever the count; past that frame the store keeps the newest kBound storages and frees the
// oldest first when a new one comes. A storage kept with no frame loop running (a tool, a test
// without a player) stays until FreeAll, which runs only where nothing made before can still hold
// a row (TableManager::Clear, the full reset between test fixtures). The running client reloads
// its tables only when a new bundle arrives, so in play the bound is reached, if at all, at a
// later bundle; the push storm reloads tables under open screens every few hundred bodies.
#pragma once

#include <cstddef>
#include <memory>

namespace data {

class RetiredRows {
 public:
  // Storages kept beyond the frame after their own (the storages of the current and the last
  // frame come on top). The push storm's thousands of reloads stay within a few megabytes.
  static constexpr std::size_t kBound = 512;

  // Keeps `storage` alive through the end of the frame after the current one, and then while it
  // is among the newest kBound; frees the oldest of those past that frame beyond the bound. A null
  // storage is ignored.
  static void Keep(std::shared_ptr<void> storage);
  // How many storages are kept.
  static std::size_t Count();
  // Frees every storage kept.
  static void FreeAll();
};

}  // namespace data
