/*
 * Converts graph values between three forms: document JSON, the C++ types that variables hold, and
 * display text. A value comes in through ValueFromJson and leaves through ValueToText or
 * ValueToJson, each with one specialisation per kind. The list specialisations hand over to
 * ReadList, ListText and WriteList, which call back into the specialisation of the element type,
 * so a change to how an int reads also changes List<int>. Kinds are matched to their file names by
 * a separate table. Nothing here keeps state between calls.
 */
#include "battle/graph/GraphValue.h"

#include <array>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace battle::graph {

namespace detail_GraphValue {

// These names repeat the ones in ValueTraits, so both places must change together. The fixed size
// matters too: a count larger than the rows would leave a zeroed pair (Bool, empty name), which
// ParseValueType would then match for an empty name.
constexpr std::array<std::pair<ValueType, std::string_view>, 14> kNames{{
    {ValueType::Bool, "bool"},
    {ValueType::Int, "int"},
    {ValueType::Float, "float"},
    {ValueType::Double, "double"},
    {ValueType::String, "string"},
    {ValueType::Vector2, "Vector2"},
    {ValueType::Vector3, "Vector3"},
    {ValueType::Object, "object"},
    {ValueType::IntList, "List<int>"},
    {ValueType::FloatList, "List<float>"},
    {ValueType::DoubleList, "List<double>"},
    {ValueType::StringList, "List<string>"},
    {ValueType::Vector3List, "List<Vector3>"},
    {ValueType::ObjectList, "List<object>"},
}};

// Reads one coordinate by position from an array or by key from an object. A missing one counts as
// 0, so [1, 2] read as a Vector3 gives (1, 2, 0), while a coordinate that holds text throws from
// get<float>.
float Component(const nlohmann::json& j, const char* key, std::size_t index) {
  if (j.is_array()) return j.size() > index ? j.at(index).get<float>() : 0.0f;
  auto it = j.find(key);
  return it == j.end() ? 0.0f : it->get<float>();
}

template <class T>
List<T> ReadList(const nlohmann::json& j) {
  // Null and [] stay distinct: null gives no list at all, [] gives an empty list that tasks can
  // append to.
  if (j.is_null()) return nullptr;
  // Thrown as the library's own type error, so a caller that catches nlohmann::json::exception
  // handles it like a failed get. A bad element throws as well, and the partly filled list is
  // dropped.
  if (!j.is_array()) throw nlohmann::json::type_error::create(302, "a list must be an array", &j);
  auto list = NewList<T>();
  list->reserve(j.size());
  for (const auto& e : j) list->push_back(ValueFromJson<T>(e));
  return list;
}

// Gives the shortest digits that read back to the same number, whatever the locale. Floats arrive
// widened to double and must be narrowed again first: 0.1f prints as "0.1", but as a double it
// would print as 0.10000000149011612.
std::string FloatText(double v, bool single) {
  char buf[64];
  auto res = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v)) : std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, so the text is bounded by res.ptr.
  return std::string(buf, res.ptr);
}

// Rounds to two decimals, so unlike FloatText the text can't restore the value: (1, 2.5, 0) gives
// "(1.00, 2.50, 0.00)".
std::string VectorText(const platform::Vector3& v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buf;
}

// A list of 5, 9, 4 gives "[5, 9, 4]", an empty one "[]". Texts inside a list are not quoted.
template <class T>
std::string ListText(const List<T>& l) {
  if (!l) return "NULL";
  std::string out = "[";
  for (std::size_t i = 0; i < l->size(); ++i) {
    if (i) out += ", ";
    out += ValueToText<T>((*l)[i]);
  }
  return out + "]";
}

template <class T>
nlohmann::json WriteList(const List<T>& l) {
  if (!l) return nullptr;
  // Made an array explicitly, because a default json is null and an empty list would then read
  // back as absent.
  nlohmann::json out = nlohmann::json::array();
  for (const T& e : *l) out.push_back(ValueToJson<T>(e));
  return out;
}

}  // namespace detail_GraphValue

std::string_view ValueTypeName(ValueType type) {
  for (const auto& [k, n] : detail_GraphValue::kNames)
    if (k == type) return n;
  // A kind without a row in the table yields an empty view.
  return {};
}

// The match is exact, including case and the List<...> spelling. On failure, out keeps its earlier
// value.
bool ParseValueType(std::string_view name, ValueType& out) {
  for (const auto& [k, n] : detail_GraphValue::kNames) {
    if (n == name) {
      out = k;
      return true;
    }
  }
  return false;
}

template <>
bool ValueFromJson<bool>(const nlohmann::json& j) {
  return j.get<bool>();
}
// A fractional number is accepted and cut toward zero, so 2.7 reads as 2.
template <>
std::int32_t ValueFromJson<std::int32_t>(const nlohmann::json& j) {
  return j.get<std::int32_t>();
}
template <>
float ValueFromJson<float>(const nlohmann::json& j) {
  return j.get<float>();
}
template <>
double ValueFromJson<double>(const nlohmann::json& j) {
  return j.get<double>();
}
// Null reads as an empty text, but a number is not turned into text: it throws.
template <>
std::string ValueFromJson<std::string>(const nlohmann::json& j) {
  return j.is_null() ? std::string() : j.get<std::string>();
}
template <>
platform::Vector2 ValueFromJson<platform::Vector2>(const nlohmann::json& j) {
  using detail_GraphValue::Component;
  return {Component(j, "x", 0), Component(j, "y", 1)};
}
template <>
platform::Vector3 ValueFromJson<platform::Vector3>(const nlohmann::json& j) {
  using detail_GraphValue::Component;
  return {Component(j, "x", 0), Component(j, "y", 1), Component(j, "z", 2)};
}
// The document's own type picks the alternative: 3 is boxed as an integer, 3.0 as a float. A
// fractional number is never boxed as a double here. Whatever is left, an array or an object, is
// read as a vector.
template <>
Object ValueFromJson<Object>(const nlohmann::json& j) {
  Object o;
  if (j.is_null()) return o;
  if (j.is_boolean())
    o.v = j.get<bool>();
  else if (j.is_number_integer())
    o.v = j.get<std::int32_t>();
  else if (j.is_number_float())
    o.v = j.get<float>();
  else if (j.is_string())
    o.v = j.get<std::string>();
  else
    o.v = ValueFromJson<platform::Vector3>(j);
  return o;
}
template <>
IntList ValueFromJson<IntList>(const nlohmann::json& j) {
  return detail_GraphValue::ReadList<std::int32_t>(j);
}
template <>
FloatList ValueFromJson<FloatList>(const nlohmann::json& j) {
  return detail_GraphValue::ReadList<float>(j);
}
template <>
DoubleList ValueFromJson<DoubleList>(const nlohmann::json& j) {
  return detail_GraphValue::ReadList<double>(j);
}
template <>
StringList ValueFromJson<StringList>(const nlohmann::json& j) {
  return detail_GraphValue::ReadList<std::string>(j);
}
template <>
Vector3List ValueFromJson<Vector3List>(const nlohmann::json& j) {
  return detail_GraphValue::ReadList<platform::Vector3>(j);
}
// An array nested inside the list is not a list of its own: each element goes through the Object
// reader, so [[1, 2, 3]] gives one boxed vector.
template <>
ObjectList ValueFromJson<ObjectList>(const nlohmann::json& j) {
  return detail_GraphValue::ReadList<Object>(j);
}

// Capitalised, unlike the true and false of JSON.
template <>
std::string ValueToText<bool>(const bool& v) {
  return v ? "True" : "False";
}
template <>
std::string ValueToText<std::int32_t>(const std::int32_t& v) {
  return std::to_string(v);
}
template <>
std::string ValueToText<float>(const float& v) {
  return detail_GraphValue::FloatText(v, true);
}
template <>
std::string ValueToText<double>(const double& v) {
  return detail_GraphValue::FloatText(v, false);
}
template <>
std::string ValueToText<std::string>(const std::string& v) {
  return v;
}
template <>
std::string ValueToText<platform::Vector2>(const platform::Vector2& v) {
  return detail_GraphValue::VectorText(platform::Vector3(v));
}
template <>
std::string ValueToText<platform::Vector3>(const platform::Vector3& v) {
  return detail_GraphValue::VectorText(v);
}
// Dispatches on the boxed alternative. An absent value and a null record both give "NULL", and a
// record supplies its own text.
template <>
std::string ValueToText<Object>(const Object& o) {
  return std::visit(
      [](const auto& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        // Resolved at compile time, since ValueToText has no specialisation for the monostate or
        // for a record pointer.
        if constexpr (std::is_same_v<X, std::monostate>)
          return "NULL";
        else if constexpr (std::is_same_v<X, std::shared_ptr<ObjectRef>>)
          return x ? x->Text() : "NULL";
        else
          return ValueToText<X>(x);
      },
      o.v);
}
template <>
std::string ValueToText<IntList>(const IntList& v) {
  return detail_GraphValue::ListText(v);
}
template <>
std::string ValueToText<FloatList>(const FloatList& v) {
  return detail_GraphValue::ListText(v);
}
template <>
std::string ValueToText<DoubleList>(const DoubleList& v) {
  return detail_GraphValue::ListText(v);
}
template <>
std::string ValueToText<StringList>(const StringList& v) {
  return detail_GraphValue::ListText(v);
}
template <>
std::string ValueToText<Vector3List>(const Vector3List& v) {
  return detail_GraphValue::ListText(v);
}
template <>
std::string ValueToText<ObjectList>(const ObjectList& v) {
  return detail_GraphValue::ListText(v);
}

template <>
nlohmann::json ValueToJson<bool>(const bool& v) {
  return v;
}
template <>
nlohmann::json ValueToJson<std::int32_t>(const std::int32_t& v) {
  return v;
}
// The library stores the float as a double, which is exact, so reading it back gives the same
// float.
template <>
nlohmann::json ValueToJson<float>(const float& v) {
  return v;
}
template <>
nlohmann::json ValueToJson<double>(const double& v) {
  return v;
}
template <>
nlohmann::json ValueToJson<std::string>(const std::string& v) {
  return v;
}
template <>
nlohmann::json ValueToJson<platform::Vector2>(const platform::Vector2& v) {
  return {{"x", v.x}, {"y", v.y}};
}
template <>
nlohmann::json ValueToJson<platform::Vector3>(const platform::Vector3& v) {
  return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
// A record is written as null, so it reads back as an absent object.
template <>
nlohmann::json ValueToJson<Object>(const Object& o) {
  return std::visit(
      [](const auto& x) -> nlohmann::json {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate> || std::is_same_v<X, std::shared_ptr<ObjectRef>>) {
          return nullptr;
        } else {
          return ValueToJson<X>(x);
        }
      },
      o.v);
}
template <>
nlohmann::json ValueToJson<IntList>(const IntList& v) {
  return detail_GraphValue::WriteList(v);
}
template <>
nlohmann::json ValueToJson<FloatList>(const FloatList& v) {
  return detail_GraphValue::WriteList(v);
}
template <>
nlohmann::json ValueToJson<DoubleList>(const DoubleList& v) {
  return detail_GraphValue::WriteList(v);
}
template <>
nlohmann::json ValueToJson<StringList>(const StringList& v) {
  return detail_GraphValue::WriteList(v);
}
template <>
nlohmann::json ValueToJson<Vector3List>(const Vector3List& v) {
  return detail_GraphValue::WriteList(v);
}
template <>
nlohmann::json ValueToJson<ObjectList>(const ObjectList& v) {
  return detail_GraphValue::WriteList(v);
}

}  // namespace battle::graph
