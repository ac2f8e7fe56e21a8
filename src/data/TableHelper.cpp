/*
 * Splits list texts into table names and stores single name/value rows into fields of a described
 * class. TableHelper::ParseField forwards to TableFieldParse::ParseField and drops the answer. The
 * latter searches the class's members, then converts the text straight into the matching field's
 * address. A std::exception thrown on the way is logged and becomes a null result, so a loop over
 * rows carries on.
 */
#include "data/TableHelper.h"

#include "core/Log.h"
#include "data/TableFieldParse.h"

namespace data {

namespace detail_TableHelper {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `field` equals `name` with every '_' removed, ignoring case.
bool FuzzyEquals(std::string_view field, std::string_view name) {
  // Underscores are skipped in `name` alone: "max_hp" equals the field "MaxHp", but "maxhp" does
  // not equal a field "max_hp".
  std::size_t i = 0;
  for (char c : name) {
    if (c == '_') continue;
    if (i >= field.size() || Lower(field[i]) != Lower(c)) return false;
    ++i;
  }
  // Rejects a name that is just the beginning of the field, such as "Max" for "MaxHp".
  return i == field.size();
}

}  // namespace detail_TableHelper

std::vector<std::string> TableHelper::SplitTableNames(std::string_view text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // For "Item;;IdRow" `start` goes 0, 5, 6, 12: the part at 5 is empty and dropped, and 12 is past
  // the size 11, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) names.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

void TableHelper::ParseField(const ClassDesc& fields, void* target, std::string_view name, std::string_view text,
                             bool fuzzyMatching, bool warnNoutFound) {
  TableFieldParse::ParseField(fields, target, name, text, fuzzyMatching, warnNoutFound);
}

const MemberInfoEx* TableFieldParse::ParseField(const ClassDesc& fields, void* target, std::string_view name,
                                                std::string_view text, bool fuzzyMatching, bool warnNotFound) {
  try {
    const MemberInfoEx* match = nullptr;
    for (const MemberInfoEx* m : fields.Members()) {
      // Without a target object there is no address for an instance field, so static ones alone
      // qualify.
      if (!m->IsField() || !m->IsPublic() || (target == nullptr && !m->IsStatic())) continue;
      // The first fitting member wins, so with fuzzy matching an earlier fuzzy match beats a later
      // exact one.
      if (m->Name() == name || (fuzzyMatching && detail_TableHelper::FuzzyEquals(m->Name(), name))) {
        match = m;
        break;
      }
    }
    if (match == nullptr) {
      if (warnNotFound) core::Log::Warn("[Tables] " + fields.Name() + "." + std::string(name) + " not found");
      return nullptr;
    }
    MemberInfoEx::ConvertText(match->memberType(), match->originType(), text, match->Address(target));
    return match;
  } catch (const std::exception& e) {
    core::Log::Error("[Tables] " + fields.Name() + "." + std::string(name) + " " + e.what());
    return nullptr;
  }
}

}  // namespace data
