// Skin channels: per channel, the rewrite pairs (from, to) of the heroes taking
// part in one view of a fight, applied to model resource strings before they
// are parsed, so that a hero's skin also reaches its bullets and effects.
// Channel 0 never rewrites; the real-time battle uses channel 1.
//
//   view::SkinHelper::ReplacePattern(heroId, std::vector<std::string>{"SP:hero01", "SP:hero01_s2"}, 1);
//   std::string res = view::SkinHelper::GetSkin("SP:hero01*2", 1);   // "SP:hero01_s2*2"
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace view {

class SkinChanel {
 public:
  std::string GetSkin(const std::string& rawRes);
  // The rewritten string by the first pair that applies, or none.
  std::optional<std::string> GetPattern(const std::string& rawRes) const;
  void ReplacePattern(std::int32_t heroID, std::optional<std::vector<std::string>> pattern);
  void UnsetReplacePattern(std::int32_t heroID);
  void Clear();
  // The list last registered for the hero; null when it has no entry.
  const std::optional<std::vector<std::string>>* GetHeroPattern(std::int32_t heroID) const;

 private:
  // The active pairs, in registration order.
  std::vector<std::pair<std::string, std::string>> patternDict_;
  std::map<std::string, std::string, std::less<>> cacheDict_;
  std::map<std::int32_t, std::optional<std::vector<std::string>>> heroPattern_;
};

class SkinHelper {
 public:
  static constexpr std::uint32_t InvalidChanelID = 0;
  static constexpr std::uint32_t DefaultChanelID = 1;

  static std::string GetSkin(const std::string& rawRes, std::uint32_t chanelID);
  static void ReplacePattern(std::int32_t heroID, std::optional<std::vector<std::string>> pattern, std::uint32_t chanelID);
  static void UnsetReplacePattern(std::int32_t heroID, std::uint32_t chanelID);
  static void Clear(std::uint32_t chanelID);
  // The channel, or null when it was never registered.
  static SkinChanel* FindChanel(std::uint32_t chanelID);
};

}  // namespace view
