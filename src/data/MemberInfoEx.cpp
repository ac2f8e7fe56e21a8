/*
 * Turns cell text into member values and resolves header names to members. GetMember picks a
 * descriptor from a class's member list, and SetValue then takes the member's address in the
 * object and hands the text, whole or split into list parts, to ConvertText. ConvertText parses
 * straight into the destination, or into a temporary of the origin type whose number is then
 * carried over. Nothing here keeps state between calls.
 */
#include "data/MemberInfoEx.h"

#include <cmath>
#include <memory>

#include "data/ClassDesc.h"
#include "data/TableConfig.h"

namespace data {

namespace detail_MemberInfoEx {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, whatever the locale; other bytes compare as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `field` (one leading '_' dropped) begins with `name`, ignoring case.
bool FieldNameMatches(std::string_view field, std::string_view name) {
  // Only the field loses its underscore: "_itemId" matches "item", but a name written "_item" does
  // not match it.
  if (!field.empty() && field.front() == '_') field.remove_prefix(1);
  if (field.size() < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (Lower(field[i]) != Lower(name[i])) return false;
  }
  return true;
}

// Bool and Enum count as integral, so they too pass through a 64-bit integer in ConvertText.
bool IsIntegral(TypeKind k) {
  switch (k) {
    case TypeKind::Bool:
    case TypeKind::Char:
    case TypeKind::Byte:
    case TypeKind::SByte:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Enum:
      return true;
    default:
      return false;
  }
}

bool IsFloating(TypeKind k) { return k == TypeKind::Single || k == TypeKind::Double; }

// Owns one value of a type known only at run time, so that a conversion that throws still destroys
// it. When creation fails the constructor throws, and the destructor never runs on a null value.
struct Temp {
  const TypeDesc& type;
  void* value;
  explicit Temp(const TypeDesc& t) : type(t), value(t.Ops().create ? t.Ops().create() : nullptr) {
    if (!value) throw std::logic_error("MemberInfoEx: cannot create a value of " + t.Name());
  }
  ~Temp() { type.Ops().destroy(value); }
  Temp(const Temp&) = delete;
  Temp& operator=(const Temp&) = delete;
};

}  // namespace detail_MemberInfoEx

// The type, and the origin in the options, are held by pointer, so both descriptors must outlive
// the member.
MemberInfoEx::MemberInfoEx(std::string name, MemberKind kind, bool isStatic, const TypeDesc& type, AddressFunc address,
                           MemberOptions options)
    : name_(std::move(name)), kind_(kind), isStatic_(isStatic), type_(&type), address_(address), options_(options) {}

void MemberInfoEx::ConvertText(const TypeDesc& type, const TypeDesc* origin, std::string_view text, void* dst) {
  using namespace detail_MemberInfoEx;
  // Descriptors are compared by address, so an origin equal to the target type costs no temporary.
  if (origin == nullptr || origin == &type) {
    if (type.Ops().fromText == nullptr) {
      throw std::logic_error("StringConvert: no conversion of text to " + type.Name());
    }
    type.Ops().fromText(text, dst);
    return;
  }
  Temp tmp(*origin);
  // The null origin sends this call down the direct branch, so the recursion is one level deep.
  ConvertText(*origin, nullptr, text, tmp.value);
  const TypeKind from = origin->Kind();
  const TypeKind to = type.Kind();
  if (IsIntegral(from) && (IsIntegral(to) || IsFloating(to))) {
    type.Ops().fromInt64(dst, origin->Ops().toInt64(tmp.value));
  } else if (IsFloating(from) && IsFloating(to)) {
    type.Ops().fromDouble(dst, origin->Ops().toDouble(tmp.value));
  } else if (IsFloating(from) && IsIntegral(to)) {
    // A NaN, an infinity or a value past the 64-bit range has no whole number:
    // the member gets 0, as it does from a text that does not parse.
    const double rounded = std::nearbyint(origin->Ops().toDouble(tmp.value));
    // The upper bound is exclusive because 2^63 itself does not fit, while -2^63 does. NaN fails
    // both comparisons, and the test must precede the cast, which is undefined out of range. Under
    // the default rounding mode ties go to even: 2.5 gives 2 and 3.5 gives 4.
    const bool fits = rounded >= -0x1p63 && rounded < 0x1p63;
    type.Ops().fromInt64(dst, fits ? static_cast<std::int64_t>(rounded) : 0);
  } else {
    throw std::logic_error("StringConvert: no conversion of " + origin->Name() + " to " + type.Name());
  }
}

void MemberInfoEx::SetValue(void* root, std::string_view text, bool stringPooling) const {
  // Records keep their texts by value, so pooling has nothing to share here.
  (void)stringPooling;
  void* dst = Address(root);
  if (!isList()) {
    ConvertText(*type_, options_.origin, text, dst);
    return;
  }
  const TypeOps& ops = type_->Ops();
  const TypeDesc& element = *type_->Element();
  // Cleared before the text is looked at, so an empty cell leaves an empty list rather than the
  // former elements.
  ops.clear(dst);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    // "1|2" gives "1" and "2"; a trailing separator, as in "1|", adds an empty last part.
    const std::size_t end = text.find_first_of(TableConfig::ListSeparatorText, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Only a lone part can mean an empty list. A blank one still counts as an element for strings,
  // whereas in "1||2" the empty middle part is converted like the others.
  if (parts.size() == 1) {
    if (parts[0].empty()) return;
    if (element.Kind() != TypeKind::String && detail_MemberInfoEx::Trim(parts[0]).empty()) return;
  }
  ops.reserve(dst, parts.size());
  // Each part is converted in place in the element just appended; the origin applies to elements,
  // not to the list.
  for (std::string_view part : parts) ConvertText(element, options_.origin, part, ops.append(dst));
}

const MemberInfoEx* MemberInfoEx::GetMember(const ClassDesc* objType, std::string_view name) {
  using namespace detail_MemberInfoEx;
  if (objType == nullptr || name.empty()) return nullptr;
  // At most one prefix goes, and before the trim: "# ID" becomes "ID", but " #ID" keeps its '#'.
  if (name.front() == '#' || name.front() == '$' || name.front() == '@') name.remove_prefix(1);
  name = Trim(name);
  // A cell that is only a prefix or blanks names nothing (it would otherwise
  // match the first non-public field by its empty beginning).
  if (name.empty()) return nullptr;
  const auto& members = objType->Members();
  // Three passes set the precedence: an exact property name beats an exact public field, and
  // either beats a loose match on a non-public field.
  for (const MemberInfoEx* m : members) {
    if (m->IsProperty() && !m->IsStatic() && m->IsPublic() && m->CanWrite() && m->Name() == name) return m;
  }
  for (const MemberInfoEx* m : members) {
    if (m->IsField() && !m->IsStatic() && m->IsPublic() && m->Name() == name) return m;
  }
  // Member order decides between fields with the same beginning.
  for (const MemberInfoEx* m : members) {
    if (m->IsField() && !m->IsStatic() && !m->IsPublic() && FieldNameMatches(m->Name(), name)) return m;
  }
  return nullptr;
}

// The result has one slot per name, null where nothing matched, so indices line up with the names;
// a null type gives an empty vector instead.
std::vector<const MemberInfoEx*> MemberInfoEx::GetMembers(const ClassDesc* objType, const std::vector<std::string>& names) {
  std::vector<const MemberInfoEx*> result;
  if (objType == nullptr) return result;
  result.reserve(names.size());
  for (const std::string& n : names) result.push_back(GetMember(objType, n));
  return result;
}

std::vector<const MemberInfoEx*> MemberInfoEx::GetSerializeFields(const ClassDesc* objType) {
  if (objType == nullptr) return {};
  return objType->SerializeFields();
}

}  // namespace data
