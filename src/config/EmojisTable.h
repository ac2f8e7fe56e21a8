// The chat emojis (Emojis rows by ID; registered as Tables::Emojis): the inline image of each
// emoji for rich text, the emoji kinds in order of first appearance and the emojis of a kind.
//
//   const auto& images = config::EmojisTable::Instance().Emojis();
//   const std::vector<std::uint32_t>* faces = config::EmojisTable::Instance().GetEmojisByType(1);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/gen/EmojisTableGen.h"

namespace config {

// How rich text shows an emoji: the image address and, when the row gives both, its size.
struct EmojiImage {
  std::string src;
  std::optional<std::int32_t> width;
  std::optional<std::int32_t> height;

  bool operator==(const EmojiImage&) const = default;
};

class EmojisTable : public EmojisTableGen {
 public:
  const std::unordered_map<std::uint32_t, EmojiImage>& Emojis() const { return _emojis; }
  const std::vector<std::int32_t>& EmojisTypes() const { return _emojisTypes; }
  // The emoji IDs of kind `type`, in table order; null when none.
  const std::vector<std::uint32_t>* GetEmojisByType(std::int32_t type) const;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::uint32_t, EmojiImage> _emojis;
  std::vector<std::int32_t> _emojisTypes;
  std::unordered_map<std::int32_t, std::vector<std::uint32_t>> _type2Emojis;
};

}  // namespace config
