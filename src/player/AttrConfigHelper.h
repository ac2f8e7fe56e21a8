// Attribute columns of table rows as attribute values: a column whose name is
// an attribute type's value name ("Attack"), or that name followed by "Factor"
// or "FactorShow", carries that attribute. Rows are summed into dictionaries
// by attribute type and turned into display lines (AttrCell: before, after,
// the value to show beside an upgrade). The column-to-attribute matrix of a
// record class is built once, from its descriptor in declaration order.
//
//   std::map<std::int32_t, double> sum;
//   player::AttrConfigHelper::CombinAttrs(levelRow, &sum, player::AttrConfigHelper::AttrSuffix::None, true);
//   auto lines = player::AttrConfigHelper::GenDiffAttrs(&levelRow, &nextRow, nullptr, true, false);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/AttributeType.h"
#include "data/ClassDesc.h"
#include "data/MemberInfoEx.h"

namespace player {

// A boxed attribute value: none, an integer (0 where a row is absent) or a double.
struct AttrValue {
  enum class Kind { Null, Int, Double };
  Kind kind = Kind::Null;
  double value = 0;

  static AttrValue None() { return {}; }
  static AttrValue Int(std::int64_t v) { return {Kind::Int, static_cast<double>(v)}; }
  static AttrValue Double(double v) { return {Kind::Double, v}; }
  bool IsNull() const { return kind == Kind::Null; }
  // Kind and number alike.
  bool operator==(const AttrValue& o) const { return kind == o.kind && value == o.value; }
};

// One display line of an attribute list or upgrade preview.
class AttrCell {
 public:
  bool notAttr = false;
  std::int32_t type = 0;  // set only by the operations that sort
  std::string name;
  AttrValue before;
  AttrValue after;
  AttrValue diffShow;

  static AttrCell CreateNoAttr(std::string name, AttrValue before, AttrValue after);
};

class AttrConfigHelper {
 public:
  enum class AttrSuffix { None = 0, Factor = 1, FactorShow = 2, Max = 3 };
  static constexpr int AttrTypeMax = 306;  // Attribute type Max: the bound, names no column

  struct AttrField {
    config::AttributeType AttrType;
    const data::MemberInfoEx* Field;
  };
  struct AttrRecordLine {
    config::AttributeType AttrType;
    const data::MemberInfoEx* Field;
    double Value;
  };
  using FieldMatrix = std::array<std::array<const data::MemberInfoEx*, AttrTypeMax>, 3>;
  using AttrDict = std::map<std::int32_t, double>;

  // The attribute type of a value name, letter case ignored; a text that is no
  // value name is a programming error (std::invalid_argument).
  static config::AttributeType GetAttrType(std::string_view attrname);
  // As GetAttrType, none for a text that is no value name (or names the bound).
  static bool TryGetAttrType(std::string_view attrname, config::AttributeType& type);
  static std::string AttrName(std::int32_t type);

  // ---- By record class descriptor; the templates below pass T::StaticClass() ----
  static const FieldMatrix& GenAttrFieldsMatrix(const data::ClassDesc& cls);
  static std::vector<AttrField> GenAttrFields(const data::ClassDesc& cls, AttrSuffix suffix);
  static std::vector<config::AttributeType> GetAttrTypes(const data::ClassDesc& cls);
  static std::vector<AttrRecordLine> IterCfgAttrs(const data::ClassDesc& cls, const void* root, bool skipZero, AttrSuffix suffix);
  static void CombinAttrs(const data::ClassDesc& cls, const void* root, AttrDict* dict, AttrSuffix suffix, bool skipZero);
  static std::vector<AttrCell> GetAttrs(const data::ClassDesc& cls, const void* root, bool skipZero);
  static std::vector<AttrCell> GenDiffAttrs(const data::ClassDesc& cls, const AttrDict& dict1, const AttrDict& dict2,
                                            const void* nextCfg, bool skipZero);
  static std::vector<AttrCell> GenDiffAttrs(const data::ClassDesc& cls, const void* before, const void* after,
                                            const std::vector<std::string>* filter, bool needEquals, bool skipZero);
  static void CumulationAttr(const data::ClassDesc& cls, std::vector<AttrCell>& source, const void* root, bool skipZero);

  // ---- Typed forms ----
  template <class T>
  static const FieldMatrix& GenAttrFieldsMatrix() {
    return GenAttrFieldsMatrix(T::StaticClass());
  }
  template <class T>
  static std::vector<AttrField> GenAttrFields(AttrSuffix suffix) {
    return GenAttrFields(T::StaticClass(), suffix);
  }
  template <class T>
  static const data::MemberInfoEx* GetAttrField(AttrSuffix suffix, config::AttributeType type) {
    return Cell(GenAttrFieldsMatrix(T::StaticClass()), suffix, type);
  }
  // The column's value in the record; none when the class has no such column.
  template <class T>
  static AttrValue GetAttrValue(AttrSuffix suffix, config::AttributeType type, const T& record) {
    return ReadValue(GetAttrField<T>(suffix, type), data::RootOf(record));
  }
  template <class T>
  static std::vector<config::AttributeType> GetAttrTypes() {
    return GetAttrTypes(T::StaticClass());
  }
  template <class T>
  static std::vector<AttrRecordLine> IterCfgAttrs(const T& record, bool skipZero, AttrSuffix suffix) {
    return IterCfgAttrs(T::StaticClass(), data::RootOf(record), skipZero, suffix);
  }
  template <class T>
  static void CombinAttrs(const T* record, AttrDict* dict, AttrSuffix suffix, bool skipZero) {
    if (record) CombinAttrs(T::StaticClass(), data::RootOf(*record), dict, suffix, skipZero);
  }
  template <class T>
  static std::vector<AttrCell> GetAttrs(const T& record, bool skipZero) {
    return GetAttrs(T::StaticClass(), data::RootOf(record), skipZero);
  }
  static std::vector<AttrCell> GetAttrs(const AttrDict& combineAttrs);
  static std::vector<AttrCell> GenDiffAttrs(const AttrDict& dict1, const AttrDict& dict2, bool skipZero);
  template <class T>
  static std::vector<AttrCell> GenDiffAttrs(const AttrDict& dict1, const AttrDict& dict2, const T* nextCfg, bool skipZero) {
    return GenDiffAttrs(T::StaticClass(), dict1, dict2, nextCfg ? data::RootOf(*nextCfg) : nullptr, skipZero);
  }
  template <class T>
  static std::vector<AttrCell> GenDiffAttrs(const T* before, const T* after, const std::vector<std::string>* filter,
                                            bool needEquals, bool skipZero) {
    return GenDiffAttrs(T::StaticClass(), before ? data::RootOf(*before) : nullptr, after ? data::RootOf(*after) : nullptr,
                        filter, needEquals, skipZero);
  }
  template <class T>
  static void CumulationAttr(std::vector<AttrCell>& source, const T& record, bool skipZero) {
    CumulationAttr(T::StaticClass(), source, data::RootOf(record), skipZero);
  }

  // Ascending attribute type.
  static int Sort(const AttrCell& x, const AttrCell& y) { return x.type < y.type ? -1 : (x.type > y.type ? 1 : 0); }

 private:
  static const data::MemberInfoEx* Cell(const FieldMatrix& m, AttrSuffix suffix, config::AttributeType type);
  static AttrValue ReadValue(const data::MemberInfoEx* field, const void* root);
};

}  // namespace player
