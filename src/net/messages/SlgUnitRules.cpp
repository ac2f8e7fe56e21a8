/*
 * Supplies the fallback answers of the world-map rules and the one pointer that decides which
 * rules are in use. Callers go through GetSlgUnitRules, which yields the installed object or the
 * neutral one, and virtual calls then reach whatever that object overrides. Labels are built in
 * steps: a tip is looked up by key, then its placeholders are filled.
 */
#include "net/messages/SlgUnitRules.h"

#include <atomic>
#include <chrono>
#include <cstddef>

namespace pbproto {

namespace detail_SlgUnitRules {

constinit const SlgUnitRules kNeutral;
// Installed once at start-up; atomic so that a reader on any thread sees
// either the old rules or the new ones whole.
constinit std::atomic<const SlgUnitRules*> gInstalled{nullptr};

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up count as single characters, so a scan
  // over malformed text still moves forward.
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The first `count` characters of UTF-8 text and how many it has in all.
std::string_view FirstCharacters(std::string_view text, std::size_t count, std::size_t& total) {
  std::size_t cut = text.size();
  total = 0;
  for (std::size_t i = 0; i < text.size(); ++total) {
    // The scan runs on past the cut because the caller needs the total: "ABCD" with count 2 cuts
    // at byte 2 and counts 4. Shorter text keeps the initial cut and is returned whole.
    if (total == count) cut = i;
    i += SequenceLength(static_cast<unsigned char>(text[i]));
  }
  return text.substr(0, cut < text.size() ? cut : text.size());
}

}  // namespace detail_SlgUnitRules

const SlgUnitParameters& SlgUnitRules::Parameters() const {
  static const SlgUnitParameters kDefaults;
  return kDefaults;
}

SlgAlignment SlgUnitRules::GetAlignment(std::string_view playerUid, std::string_view clanUid) const {
  if (playerUid.empty() && clanUid.empty()) return SlgAlignment::Neutral;
  return AlignmentOf(GetSelfPlayerUid(), GetOwnGroupUid(), playerUid, clanUid);
}

SlgAlignment SlgUnitRules::AlignmentOf(std::string_view self, std::string_view group, std::string_view playerUid,
                                       std::string_view clanUid) {
  if (playerUid.empty() && clanUid.empty()) return SlgAlignment::Neutral;
  // The emptiness tests matter: without a profile, a clan's unit with no player uid would
  // otherwise match as Self, and without an own group clanless strangers would match as Ally. Self
  // is tested first, so the player's own unit never reads as Ally.
  if (!self.empty() && playerUid == self) return SlgAlignment::Self;
  if (!group.empty() && clanUid == group) return SlgAlignment::Ally;
  return SlgAlignment::Enemy;
}

std::string SlgUnitRules::GetCastleFullName(std::int32_t) const {
  // Without the castle's configuration its level and name are empty.
  return FormatTip("SlgCastleDetailPanelTitle", {"", ""});
}

std::string SlgUnitRules::GetTip(std::string_view key) const {
  std::optional<std::string> text = FindTip(key);
  return text ? std::move(*text) : std::string(key);
}

std::string SlgUnitRules::FormatTip(std::string_view key, std::initializer_list<std::string_view> args) const {
  std::optional<std::string> text = FindTip(key);
  return text ? FillSlgPlaceholders(*text, args) : std::string(key);
}

std::string SlgUnitRules::FormatClanNameAndPlayerName(std::string_view clanName, std::string_view playerName) const {
  if (clanName.empty()) return std::string(playerName);
  std::size_t characters = 0;
  std::string_view shortName = detail_SlgUnitRules::FirstCharacters(clanName, 2, characters);
  return FormatTip("CampUnitLabel", {characters >= 3 ? shortName : clanName, playerName});
}

std::int64_t SlgUnitRules::UnixTimeSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

const SlgUnitRules& GetSlgUnitRules() {
  const SlgUnitRules* rules = detail_SlgUnitRules::gInstalled.load(std::memory_order_acquire);
  return rules ? *rules : detail_SlgUnitRules::kNeutral;
}

// The release store pairs with the acquire load in GetSlgUnitRules, so a reader sees the rules as
// they were filled in before this call. References handed out earlier still point to the previous
// rules.
void SetSlgUnitRules(const SlgUnitRules* rules) { detail_SlgUnitRules::gInstalled.store(rules, std::memory_order_release); }

std::string FillSlgPlaceholders(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      bool digits = false;
      // Stopping once index reaches the argument count also keeps it from overflowing on long
      // digit runs. With two arguments, "{10}" ends at index 10 and stays as text.
      while (j < text.size() && text[j] >= '0' && text[j] <= '9' && index < args.size()) {
        index = index * 10 + static_cast<std::size_t>(text[j] - '0');
        digits = true;
        ++j;
      }
      if (digits && j < text.size() && text[j] == '}' && index < args.size()) {
        // Inserted text is not scanned again, so an argument containing "{1}" appears literally.
        out.append(args.begin()[index]);
        i = j + 1;
        continue;
      }
    }
    // Only this one character is copied before the scan resumes, so "{{0}" gives a brace followed
    // by the first argument.
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

}  // namespace pbproto
