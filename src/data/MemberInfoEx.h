// One member of a record, table or settings class, as its class descriptor
// lists it: name, kind (field or property), access, whether it is serialised,
// value type and the accessor that finds it in an object. Generated record
// classes build one per member with data::Field / data::Property; the CSV
// loader maps header cells to members with GetMember and converts cell text
// with SetValue.
//
//   const data::MemberInfoEx* m = data::MemberInfoEx::GetMember(&Item::StaticClass(), "@Name");
//   m->SetValue(data::RootOf(item), "Sword", /*stringPooling=*/true);
//
// Objects are passed as their root: a record as Record*, a table as Table<>*,
// any other class as a pointer to itself (data::RootOf gives it). Static
// members ignore the object.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/TableFwd.h"
#include "data/TypeDesc.h"

namespace data {

class ClassDesc;
class Record;

enum class MemberKind : std::uint8_t { Field, Property };
enum class Access : std::uint8_t { Public, NonPublic, Private };

struct MemberOptions {
  Access access = Access::Public;
  bool serialized = true;            // marked SerializeField
  bool writable = true;              // properties: has a public setter
  const TypeDesc* origin = nullptr;  // text is converted to this type first, then to the member's
  bool l10n = false;                 // localised text; no effect here
};

// The root of an object, as member accessors take it.
template <class C>
using RootType =
    std::conditional_t<std::is_base_of_v<Record, C>, Record, std::conditional_t<std::is_base_of_v<Table<>, C>, Table<>, C>>;
template <class C>
void* RootOf(C& object) {
  return static_cast<void*>(static_cast<RootType<C>*>(&object));
}
template <class C>
const void* RootOf(const C& object) {
  return static_cast<const void*>(static_cast<const RootType<C>*>(&object));
}

class MemberInfoEx {
 public:
  using AddressFunc = void* (*)(void* root);

  MemberInfoEx(std::string name, MemberKind kind, bool isStatic, const TypeDesc& type, AddressFunc address,
               MemberOptions options);

  const std::string& Name() const { return name_; }
  bool IsProperty() const { return kind_ == MemberKind::Property; }
  bool IsField() const { return kind_ == MemberKind::Field; }
  Access GetAccess() const { return options_.access; }
  bool IsPublic() const { return options_.access == Access::Public; }
  bool IsSerialized() const { return options_.serialized; }
  bool CanWrite() const { return options_.writable; }
  bool IsStatic() const { return isStatic_; }
  bool IsL10n() const { return options_.l10n; }

  const TypeDesc& memberType() const { return *type_; }
  const TypeDesc* originType() const { return options_.origin; }
  const TypeDesc* elementType() const { return type_->IsList() ? type_->Element() : nullptr; }
  bool isList() const { return type_->IsList(); }

  // The member's storage in `root` (value pointer convention of TypeDesc).
  void* Address(void* root) const { return address_(root); }
  const void* Address(const void* root) const { return address_(const_cast<void*>(root)); }

  // Typed access; throws std::logic_error when V is not the member's type.
  template <class V>
  V& Ref(void* root) const {
    if (&TypeOf<V>() != type_) throw std::logic_error("MemberInfoEx " + name_ + " is not of type " + TypeOf<V>().Name());
    if constexpr (std::is_base_of_v<Record, V>) {
      return *static_cast<V*>(static_cast<Record*>(Address(root)));
    } else {
      return *static_cast<V*>(Address(root));
    }
  }
  template <class V>
  const V& GetValue(const void* root) const {
    return Ref<V>(const_cast<void*>(root));
  }
  template <class V>
  void SetValue(void* root, V value) const {
    Ref<V>(root) = std::move(value);
  }

  // Converts cell text to the member's type and stores it: a list member is
  // cleared and filled from the parts of the text split at the list separators.
  void SetValue(void* root, std::string_view text, bool stringPooling) const;

  // The member a CSV header cell names (prefix '#', '$' or '@' dropped, then
  // trimmed): a public read-write property, a public field, or the first
  // non-public field whose name without one leading '_' begins with the name,
  // ignoring case. Null when none, or for an empty name or a null type.
  static const MemberInfoEx* GetMember(const ClassDesc* objType, std::string_view name);
  static std::vector<const MemberInfoEx*> GetMembers(const ClassDesc* objType, const std::vector<std::string>& names);
  // The serialised members in member order.
  static std::vector<const MemberInfoEx*> GetSerializeFields(const ClassDesc* objType);

  // Text to a value of `type` (through `origin` first when given), into `dst`.
  static void ConvertText(const TypeDesc& type, const TypeDesc* origin, std::string_view text, void* dst);

 private:
  std::string name_;
  MemberKind kind_;
  bool isStatic_;
  const TypeDesc* type_;
  AddressFunc address_;
  MemberOptions options_;
};

namespace detail_MemberInfoEx {
template <class>
struct MemberPointer;
template <class C, class V>
struct MemberPointer<V C::*> {
  using Class = C;
  using Value = V;
};
template <auto M>
void* AddressOf(void* root) {
  using MP = MemberPointer<decltype(M)>;
  using C = typename MP::Class;
  C* object = static_cast<C*>(static_cast<RootType<C>*>(root));
  return detail_TypeDesc::ValuePtr(object->*M);
}
template <auto P>
void* StaticAddressOf(void*) {
  return detail_TypeDesc::ValuePtr(*P);
}
}  // namespace detail_MemberInfoEx

// An instance field of a class: data::Field<&Item::ID>("ID").
template <auto M>
MemberInfoEx Field(std::string name, MemberOptions options = {}) {
  using V = typename detail_MemberInfoEx::MemberPointer<decltype(M)>::Value;
  return MemberInfoEx(std::move(name), MemberKind::Field, false, TypeOf<V>(), &detail_MemberInfoEx::AddressOf<M>, options);
}

// A property: listed before the fields of its class in member order.
template <auto M>
MemberInfoEx Property(std::string name, MemberOptions options = {}) {
  using V = typename detail_MemberInfoEx::MemberPointer<decltype(M)>::Value;
  return MemberInfoEx(std::move(name), MemberKind::Property, false, TypeOf<V>(), &detail_MemberInfoEx::AddressOf<M>, options);
}

// A static field: data::StaticField<&Settings::FrameBudget>("FrameBudget").
template <auto P>
MemberInfoEx StaticField(std::string name, MemberOptions options = {}) {
  using V = std::remove_pointer_t<decltype(P)>;
  return MemberInfoEx(std::move(name), MemberKind::Field, true, TypeOf<V>(), &detail_MemberInfoEx::StaticAddressOf<P>, options);
}

}  // namespace data
