/*
 * Matches the numeric public fields of a config class to attribute types by field name, then turns
 * records of that class into values and rows. GenAttrFieldsMatrix does the matching once per class
 * descriptor and caches it; the other methods take their fields from that matrix and the numbers
 * from a raw record pointer. From there the values go into a dictionary keyed by type number or
 * into AttrCell rows. The record pointer must lead to an object of the class that cls describes,
 * because field addresses are worked out from it.
 */
#include "player/AttrConfigHelper.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "core/EnumTraits.h"

namespace player {

namespace detail_AttrConfigHelper {
// Folds only the letters A to Z; other bytes must be equal, so the result does not depend on the
// locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
// Each search starts again from the front, so text joined by an erase is checked too. The removed
// text must not be empty: it would be found at 0 every time and the loop would not end.
std::string RemoveAll(std::string s, std::string_view what) {
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what)) s.erase(p, what.size());
  return s;
}
bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
std::unordered_map<std::string, config::AttributeType>& NameToType() {
  static std::unordered_map<std::string, config::AttributeType> cache;
  return cache;
}
std::unordered_map<const data::ClassDesc*, std::unique_ptr<AttrConfigHelper::FieldMatrix>>& TypeFields() {
  static std::unordered_map<const data::ClassDesc*, std::unique_ptr<AttrConfigHelper::FieldMatrix>> cache;
  return cache;
}
// Indexed by matrix row, so the order must follow the values of AttrSuffix.
const char* const kSuffixText[] = {"", "Factor", "FactorShow"};
}  // namespace detail_AttrConfigHelper

AttrCell AttrCell::CreateNoAttr(std::string name, AttrValue before, AttrValue after) {
  AttrCell c;
  c.notAttr = true;
  c.name = std::move(name);
  c.before = before;
  c.after = after;
  return c;
}

// The cache is keyed by the spelling asked for, so two spellings of one name take an entry each.
// Only hits are stored: an unknown name scans all members on every call and leaves type untouched.
bool AttrConfigHelper::TryGetAttrType(std::string_view attrname, config::AttributeType& type) {
  auto& cache = detail_AttrConfigHelper::NameToType();
  if (auto it = cache.find(std::string(attrname)); it != cache.end()) {
    type = it->second;
    return true;
  }
  for (const auto& member : core::EnumTraits<config::AttributeType>::Members) {
    if (detail_AttrConfigHelper::EqualsNoCase(member.name, attrname)) {
      cache.emplace(std::string(attrname), member.value);
      type = member.value;
      return true;
    }
  }
  return false;
}

config::AttributeType AttrConfigHelper::GetAttrType(std::string_view attrname) {
  config::AttributeType type{};
  if (!TryGetAttrType(attrname, type)) {
    throw std::invalid_argument("[AttrConfigHelper] no attribute type is named " + std::string(attrname));
  }
  return type;
}

// A number without an enum member comes back as its digits.
std::string AttrConfigHelper::AttrName(std::int32_t type) {
  auto name = core::EnumName(static_cast<config::AttributeType>(type));
  return name ? std::string(*name) : std::to_string(type);
}

// Rows are suffixes and columns are attribute types. If Hp is a type, a field HpFactor loses its
// suffix and lands in row 1 under Hp. When two fields reach the same cell, the later one in
// Members() wins.
const AttrConfigHelper::FieldMatrix& AttrConfigHelper::GenAttrFieldsMatrix(const data::ClassDesc& cls) {
  using namespace detail_AttrConfigHelper;
  auto& cache = TypeFields();
  if (auto it = cache.find(&cls); it != cache.end()) return *it->second;
  auto matrix = std::make_unique<FieldMatrix>();
  for (auto& row : *matrix) row.fill(nullptr);
  for (int s = 0; s < 3; ++s) {
    for (const data::MemberInfoEx* member : cls.Members()) {
      if (!member->IsPublic() || member->IsStatic() || !member->memberType().Ops().toDouble) continue;
      std::string name = member->Name();
      // Row 0 must skip this step, as its empty suffix would keep RemoveAll looping. A name ending
      // in FactorShow does not end in Factor, so it stays out of row 1.
      if (s != 0) {
        if (!EndsWith(name, kSuffixText[s])) continue;
        name = RemoveAll(name, kSuffixText[s]);
      }
      config::AttributeType type{};
      if (!TryGetAttrType(name, type)) continue;
      const int t = static_cast<int>(type);
      // Keeps the column inside the row; types beyond it are left out.
      if (t < 0 || t >= AttrTypeMax) continue;
      (*matrix)[s][t] = member;
    }
  }
  // Entries are not erased here, so the returned reference stays valid while other classes are
  // added.
  return *cache.emplace(&cls, std::move(matrix)).first->second;
}

const data::MemberInfoEx* AttrConfigHelper::Cell(const FieldMatrix& m, AttrSuffix suffix, config::AttributeType type) {
  const int s = static_cast<int>(suffix);
  const int t = static_cast<int>(type);
  if (s < 0 || s >= 3 || t < 0 || t >= AttrTypeMax) return nullptr;
  return m[s][t];
}

// A missing field or record gives None rather than a 0 that could pass for a real value.
AttrValue AttrConfigHelper::ReadValue(const data::MemberInfoEx* field, const void* root) {
  if (!field || !root) return AttrValue::None();
  return AttrValue::Double(field->memberType().Ops().toDouble(field->Address(root)));
}

std::vector<AttrConfigHelper::AttrField> AttrConfigHelper::GenAttrFields(const data::ClassDesc& cls, AttrSuffix suffix) {
  const FieldMatrix& m = GenAttrFieldsMatrix(cls);
  std::vector<AttrField> out;
  const int s = static_cast<int>(suffix);
  if (s < 0 || s >= 3) return out;
  for (int t = 0; t < AttrTypeMax; ++t) {
    if (m[s][t]) out.push_back({static_cast<config::AttributeType>(t), m[s][t]});
  }
  return out;
}

// Types with a plain field come first, then those seen only with a suffix; a type found in several
// rows is listed once.
std::vector<config::AttributeType> AttrConfigHelper::GetAttrTypes(const data::ClassDesc& cls) {
  std::vector<config::AttributeType> out;
  for (AttrSuffix s : {AttrSuffix::None, AttrSuffix::Factor, AttrSuffix::FactorShow}) {
    for (const AttrField& f : GenAttrFields(cls, s)) {
      if (std::find(out.begin(), out.end(), f.AttrType) == out.end()) out.push_back(f.AttrType);
    }
  }
  return out;
}

std::vector<AttrConfigHelper::AttrRecordLine> AttrConfigHelper::IterCfgAttrs(const data::ClassDesc& cls, const void* root,
                                                                             bool skipZero, AttrSuffix suffix) {
  std::vector<AttrRecordLine> out;
  if (!root) return out;
  for (const AttrField& f : GenAttrFields(cls, suffix)) {
    const double v = ReadValue(f.Field, root).value;
    // Written as "not above 0" so that negative values and NaN are dropped along with zero.
    if (skipZero && !(v > 0)) continue;
    out.push_back({f.AttrType, f.Field, v});
  }
  return out;
}

// Adds to the dictionary instead of replacing, so calls for several records build a sum: an entry
// of 10 and a field of 5 give 15. A missing key starts at 0.
void AttrConfigHelper::CombinAttrs(const data::ClassDesc& cls, const void* root, AttrDict* dict, AttrSuffix suffix,
                                   bool skipZero) {
  if (!root || !dict) return;
  for (const AttrRecordLine& line : IterCfgAttrs(cls, root, false, suffix)) {
    if (skipZero && !(line.Value > 0)) continue;
    (*dict)[static_cast<std::int32_t>(line.AttrType)] += line.Value;
  }
}

// FactorShow fields come before the plain ones, and Factor fields are not included. A type with
// both gives two cells, told apart by the field name.
std::vector<AttrCell> AttrConfigHelper::GetAttrs(const data::ClassDesc& cls, const void* root, bool skipZero) {
  std::vector<AttrCell> out;
  for (AttrSuffix s : {AttrSuffix::FactorShow, AttrSuffix::None}) {
    for (const AttrRecordLine& line : IterCfgAttrs(cls, root, skipZero, s)) {
      AttrCell c;
      c.name = line.Field->Name();
      c.before = AttrValue::Double(line.Value);
      c.after = AttrValue::Int(0);
      out.push_back(std::move(c));
    }
  }
  return out;
}

std::vector<AttrCell> AttrConfigHelper::GetAttrs(const AttrDict& combineAttrs) {
  std::vector<AttrCell> out;
  for (const auto& [type, value] : combineAttrs) {
    if (!(value > 0)) continue;
    AttrCell c;
    c.name = AttrName(type);
    c.before = AttrValue::Double(value);
    c.after = AttrValue::Int(0);
    out.push_back(std::move(c));
  }
  return out;
}

namespace detail_AttrConfigHelper {
// A negative result from Sort puts the first cell ahead; ties keep the order they were added in.
void SortCells(std::vector<AttrCell>& cells) {
  std::stable_sort(cells.begin(), cells.end(),
                   [](const AttrCell& a, const AttrCell& b) { return AttrConfigHelper::Sort(a, b) < 0; });
}
// Uses find because operator[] would add the key; None tells an absent type from a stored 0.
AttrValue Lookup(const AttrConfigHelper::AttrDict& d, std::int32_t key) {
  auto it = d.find(key);
  return it == d.end() ? AttrValue::None() : AttrValue::Double(it->second);
}
}  // namespace detail_AttrConfigHelper

std::vector<AttrCell> AttrConfigHelper::GenDiffAttrs(const AttrDict& dict1, const AttrDict& dict2, bool skipZero) {
  std::vector<AttrCell> out;
  for (const auto& [type, value] : dict1) {
    AttrCell c;
    c.type = type;
    c.name = AttrName(type);
    c.before = AttrValue::Double(value);
    c.after = detail_AttrConfigHelper::Lookup(dict2, type);
    out.push_back(std::move(c));
  }
  detail_AttrConfigHelper::SortCells(out);
  return out;
}

// The rows come from the attribute types of cls, not from the dictionaries. With skipZero the test
// is whether dict1 has the type, so a stored 0 still gets its row. diffShow is None when nextCfg
// is null or the type has no FactorShow field.
std::vector<AttrCell> AttrConfigHelper::GenDiffAttrs(const data::ClassDesc& cls, const AttrDict& dict1, const AttrDict& dict2,
                                                     const void* nextCfg, bool skipZero) {
  std::vector<AttrCell> out;
  const FieldMatrix& m = GenAttrFieldsMatrix(cls);
  for (config::AttributeType t : GetAttrTypes(cls)) {
    const auto key = static_cast<std::int32_t>(t);
    if (skipZero && dict1.find(key) == dict1.end()) continue;
    AttrCell c;
    c.type = key;
    c.name = AttrName(key);
    c.before = detail_AttrConfigHelper::Lookup(dict1, key);
    c.after = detail_AttrConfigHelper::Lookup(dict2, key);
    c.diffShow = ReadValue(Cell(m, AttrSuffix::FactorShow, t), nextCfg);
    out.push_back(std::move(c));
  }
  detail_AttrConfigHelper::SortCells(out);
  return out;
}

std::vector<AttrCell> AttrConfigHelper::GenDiffAttrs(const data::ClassDesc& cls, const void* before, const void* after,
                                                     const std::vector<std::string>* filter, bool needEquals, bool skipZero) {
  std::vector<AttrCell> out;
  for (const AttrField& f : GenAttrFields(cls, AttrSuffix::None)) {
    // A null record counts as all zeros, so null against a field of 5 reads as 0 to 5.
    const AttrValue x = before ? ReadValue(f.Field, before) : AttrValue::Int(0);
    const AttrValue y = after ? ReadValue(f.Field, after) : AttrValue::Int(0);
    if (needEquals && x == y) continue;
    // Drops a row only when both sides are equal and not above 0: 0 to 0 goes, 0 to 5 stays.
    if (skipZero && x == y && !(x.value > 0)) continue;
    // The filter lists field names to leave out, matched exactly.
    if (filter && std::find(filter->begin(), filter->end(), f.Field->Name()) != filter->end()) continue;
    AttrCell c;
    c.name = f.Field->Name();
    c.before = x;
    c.after = y;
    out.push_back(std::move(c));
  }
  return out;
}

// Cells are matched by field name. With 10 in source and 5 in the record, before becomes 15 and
// after keeps its value; a name not yet in source is appended as a new cell.
void AttrConfigHelper::CumulationAttr(const data::ClassDesc& cls, std::vector<AttrCell>& source, const void* root,
                                      bool skipZero) {
  for (AttrCell& cell : GetAttrs(cls, root, skipZero)) {
    auto it = std::find_if(source.begin(), source.end(), [&](const AttrCell& s) { return s.name == cell.name; });
    if (it == source.end()) {
      source.push_back(std::move(cell));
    } else {
      it->before = AttrValue::Double(it->before.value + cell.before.value);
    }
  }
}

}  // namespace player
