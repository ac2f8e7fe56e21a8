// Feeds arbitrary bytes to the damage-table reader. Bytes it refuses leave the
// output as it was and name a fault inside the input; a table it reads writes
// back to bytes that read as the same table and write the same again. (Not
// always the input's bytes: the sender's dictionary version, bucket count and
// object ids are read, checked and not kept.)
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/GameOverDamageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<pbproto::GameOverDamageEntry> before = {pbproto::GameOverDamageEntry{{.heroId = 7}, 1.5}};
  std::vector<pbproto::GameOverDamageEntry> read = before;
  const pbproto::GameOverDamageResult r = pbproto::DecodeGameOverDamage(bytes, read);
  if (!r) {
    if (read != before || !r.reading || r.offset > size || r.Describe().empty()) __builtin_trap();
    return 0;
  }
  if (read.size() > pbproto::kMaxGameOverDamageEntries) __builtin_trap();
  std::string written = "unchanged";
  const pbproto::GameOverDamageResult w = pbproto::EncodeGameOverDamage(read, written);
  if (!w) __builtin_trap();
  std::vector<pbproto::GameOverDamageEntry> again;
  if (!pbproto::DecodeGameOverDamage(written, again) || again.size() != read.size()) __builtin_trap();
  for (std::size_t i = 0; i < read.size(); ++i) {
    // Damage compares by its bits: a NaN read must come back as the same NaN.
    if (!(again[i].key == read[i].key) ||
        std::bit_cast<std::uint64_t>(again[i].damage) != std::bit_cast<std::uint64_t>(read[i].damage)) {
      __builtin_trap();
    }
  }
  std::string rewritten;
  if (!pbproto::EncodeGameOverDamage(again, rewritten) || rewritten != written) __builtin_trap();
  return 0;
}
