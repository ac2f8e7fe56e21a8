/*
 * Keeps a table of channels and rewrites resource strings with the from/to pairs of the channel
 * asked for. The static SkinHelper calls find the channel and hand the work to its SkinChanel,
 * which tries its cache first and then its pairs in order. Registering creates a channel on
 * demand, while the other calls leave a missing one missing. Changes to the pairs clear the cache,
 * because its answers depend on them.
 */
#include "view/model/SkinHelper.h"

#include <cctype>

namespace view {

namespace detail_SkinHelper {
// The map is built on first use, and its nodes do not move, so a pointer from FindChanel stays
// good when other channels are added.
std::map<std::uint32_t, SkinChanel>& Chanels() {
  static std::map<std::uint32_t, SkinChanel> chanels;
  return chanels;
}
bool UsablePattern(const std::optional<std::vector<std::string>>& pattern) {
  return pattern && !pattern->empty() && pattern->size() % 2 == 0;
}
// The search goes on behind each hit in the source text, not in the output, so a replacement that
// contains `from` is not expanded again: "SP:h" to "SP:h_one" ends after one step. An empty `from`
// would match at each position without advancing, hence the early return.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}
}  // namespace detail_SkinHelper

std::string SkinChanel::GetSkin(const std::string& rawRes) {
  if (auto it = cacheDict_.find(rawRes); it != cacheDict_.end()) return it->second;
  std::optional<std::string> result = GetPattern(rawRes);
  // Strings without a matching pair are cached as themselves, which saves the scan over the pairs
  // next time.
  if (!result || result->empty()) result = rawRes;
  cacheDict_.emplace(rawRes, *result);
  return *result;
}

std::optional<std::string> SkinChanel::GetPattern(const std::string& rawRes) const {
  for (const auto& [from, to] : patternDict_) {
    if (from.empty() || rawRes.compare(0, from.size(), from) != 0) continue;
    if (rawRes.size() > from.size()) {
      // The cast matters because isalnum is undefined for negative char values, which bytes of
      // non-ASCII text can be.
      const unsigned char next = static_cast<unsigned char>(rawRes[from.size()]);
      // A longer name (hero01_1, hero012) is another model, not this one.
      if (next == '_' || std::isalnum(next)) continue;
    }
    return detail_SkinHelper::ReplaceAll(rawRes, from, to);
  }
  return std::nullopt;
}

void SkinChanel::ReplacePattern(std::int32_t heroID, std::optional<std::vector<std::string>> pattern) {
  // This has to come before the new list is stored, since the old list tells which pairs to erase.
  // It also empties the cache for the new pairs.
  UnsetReplacePattern(heroID);
  heroPattern_[heroID] = pattern;
  if (!detail_SkinHelper::UsablePattern(pattern)) return;
  for (std::size_t i = 0; i + 1 < pattern->size(); i += 2) {
    const std::string& from = (*pattern)[i];
    bool known = false;
    for (const auto& pair : patternDict_) known = known || pair.first == from;
    // A pair another hero registered earlier wins.
    if (!known) patternDict_.emplace_back(from, (*pattern)[i + 1]);
  }
}

void SkinChanel::UnsetReplacePattern(std::int32_t heroID) {
  cacheDict_.clear();
  auto it = heroPattern_.find(heroID);
  // An unusable list never added pairs, so there is nothing to erase. The hero's entry itself
  // stays, and GetHeroPattern still returns it.
  if (it == heroPattern_.end() || !detail_SkinHelper::UsablePattern(it->second)) return;
  const std::vector<std::string>& pattern = *it->second;
  for (std::size_t i = 0; i + 1 < pattern.size(); i += 2) {
    std::erase_if(patternDict_, [&](const auto& pair) { return pair.first == pattern[i]; });
  }
}

void SkinChanel::Clear() {
  patternDict_.clear();
  cacheDict_.clear();
  heroPattern_.clear();
}

const std::optional<std::vector<std::string>>* SkinChanel::GetHeroPattern(std::int32_t heroID) const {
  auto it = heroPattern_.find(heroID);
  return it == heroPattern_.end() ? nullptr : &it->second;
}

std::string SkinHelper::GetSkin(const std::string& rawRes, std::uint32_t chanelID) {
  SkinChanel* chanel = FindChanel(chanelID);
  return chanel ? chanel->GetSkin(rawRes) : rawRes;
}

void SkinHelper::ReplacePattern(std::int32_t heroID, std::optional<std::vector<std::string>> pattern, std::uint32_t chanelID) {
  if (chanelID == InvalidChanelID) return;
  detail_SkinHelper::Chanels()[chanelID].ReplacePattern(heroID, std::move(pattern));
}

void SkinHelper::UnsetReplacePattern(std::int32_t heroID, std::uint32_t chanelID) {
  if (SkinChanel* chanel = FindChanel(chanelID)) chanel->UnsetReplacePattern(heroID);
}

void SkinHelper::Clear(std::uint32_t chanelID) {
  if (SkinChanel* chanel = FindChanel(chanelID)) chanel->Clear();
}

SkinChanel* SkinHelper::FindChanel(std::uint32_t chanelID) {
  if (chanelID == InvalidChanelID) return nullptr;
  auto& chanels = detail_SkinHelper::Chanels();
  auto it = chanels.find(chanelID);
  return it == chanels.end() ? nullptr : &it->second;
}

}  // namespace view
