// The kinds of value that graph variables and task parameters hold, with their
// names in graph files ("int", "float", "List<int>", ...), their defaults and
// their reading from a document value. Lists are shared objects (absent = null),
// so every task that names one list variable sees the same list.
//
//   battle::graph::IntList l = battle::graph::NewList<std::int32_t>();
//   l->push_back(5);
//   std::int32_t v = battle::graph::ValueFromJson<std::int32_t>(nlohmann::json(3));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Vector.h"

namespace battle::graph {

// A record a task keeps in an "object" variable for other tasks of the graph
// (a damage collection, say): shared, compared by identity, never read from a
// document.
struct ObjectRef {
  virtual ~ObjectRef() = default;
  // Its text form (also the world digest's view of it).
  virtual std::string Text() const = 0;
};

// A boxed value of a variable of unknown kind; graphs store enumeration values
// in it as 32-bit integers. The monostate is "absent".
struct Object {
  std::variant<std::monostate, std::int32_t, bool, float, double, std::string, platform::Vector3, std::shared_ptr<ObjectRef>> v;

  Object() = default;
  Object(std::int32_t i) : v(i) {}  // NOLINT(google-explicit-constructor)
  bool IsNull() const { return std::holds_alternative<std::monostate>(v); }
  const std::int32_t* AsInt() const { return std::get_if<std::int32_t>(&v); }
  friend bool operator==(const Object& a, const Object& b) { return a.v == b.v; }
};

template <class T>
using List = std::shared_ptr<std::vector<T>>;
using IntList = List<std::int32_t>;
using FloatList = List<float>;
using DoubleList = List<double>;
using StringList = List<std::string>;
using Vector3List = List<platform::Vector3>;
using ObjectList = List<Object>;

template <class T>
List<T> NewList(std::vector<T> items = {}) {
  return std::make_shared<std::vector<T>>(std::move(items));
}

enum class ValueType : std::int32_t {
  Bool,
  Int,
  Float,
  Double,
  String,
  Vector2,
  Vector3,
  Object,
  IntList,
  FloatList,
  DoubleList,
  StringList,
  Vector3List,
  ObjectList,
};

template <class T>
struct ValueTraits;

#define BATTLE_GRAPH_VALUE(Type, Kind, Name)           \
  template <>                                          \
  struct ValueTraits<Type> {                           \
    static constexpr ValueType kind = ValueType::Kind; \
    static constexpr std::string_view name = Name;     \
  };
BATTLE_GRAPH_VALUE(bool, Bool, "bool")
BATTLE_GRAPH_VALUE(std::int32_t, Int, "int")
BATTLE_GRAPH_VALUE(float, Float, "float")
BATTLE_GRAPH_VALUE(double, Double, "double")
BATTLE_GRAPH_VALUE(std::string, String, "string")
BATTLE_GRAPH_VALUE(platform::Vector2, Vector2, "Vector2")
BATTLE_GRAPH_VALUE(platform::Vector3, Vector3, "Vector3")
BATTLE_GRAPH_VALUE(Object, Object, "object")
BATTLE_GRAPH_VALUE(IntList, IntList, "List<int>")
BATTLE_GRAPH_VALUE(FloatList, FloatList, "List<float>")
BATTLE_GRAPH_VALUE(DoubleList, DoubleList, "List<double>")
BATTLE_GRAPH_VALUE(StringList, StringList, "List<string>")
BATTLE_GRAPH_VALUE(Vector3List, Vector3List, "List<Vector3>")
BATTLE_GRAPH_VALUE(ObjectList, ObjectList, "List<object>")
#undef BATTLE_GRAPH_VALUE

template <class T>
constexpr ValueType KindOf = ValueTraits<T>::kind;

// Every kind with its C++ type, in declaration order: X(Kind, Type) once each, for a switch
// over a variable's kind.
#define BATTLE_GRAPH_FOR_EACH_KIND(X) \
  X(Bool, bool)                       \
  X(Int, std::int32_t)                \
  X(Float, float)                     \
  X(Double, double)                   \
  X(String, std::string)              \
  X(Vector2, platform::Vector2)       \
  X(Vector3, platform::Vector3)       \
  X(Object, Object)                   \
  X(IntList, IntList)                 \
  X(FloatList, FloatList)             \
  X(DoubleList, DoubleList)           \
  X(StringList, StringList)           \
  X(Vector3List, Vector3List)         \
  X(ObjectList, ObjectList)

// The file name of a kind, and the kind of a file name (false when unknown).
std::string_view ValueTypeName(ValueType type);
bool ParseValueType(std::string_view name, ValueType& out);

// Reads a document value as T. Numbers read as any numeric kind; a vector is
// {"x":..,"y":..,"z":..} or [x, y, z]; a list is an array (null: absent); an
// object value is null, a number, a bool, a text or a vector. A value of the
// wrong shape throws nlohmann::json::exception (the graph is refused).
template <class T>
T ValueFromJson(const nlohmann::json& j);

// The text form of a value ("NULL" for an absent object or list).
template <class T>
std::string ValueToText(const T& value);

// The document value ValueFromJson reads back as the same value: vectors as {"x","y"(,"z")},
// lists as arrays (absent: null), objects as their content (a task's record, which documents
// never hold, and an absent object as null).
template <class T>
nlohmann::json ValueToJson(const T& value);

#define BATTLE_GRAPH_VALUE_IO(Type)                  \
  template <>                                        \
  Type ValueFromJson<Type>(const nlohmann::json& j); \
  template <>                                        \
  std::string ValueToText<Type>(const Type& value);  \
  template <>                                        \
  nlohmann::json ValueToJson<Type>(const Type& value);
BATTLE_GRAPH_VALUE_IO(bool)
BATTLE_GRAPH_VALUE_IO(std::int32_t)
BATTLE_GRAPH_VALUE_IO(float)
BATTLE_GRAPH_VALUE_IO(double)
BATTLE_GRAPH_VALUE_IO(std::string)
BATTLE_GRAPH_VALUE_IO(platform::Vector2)
BATTLE_GRAPH_VALUE_IO(platform::Vector3)
BATTLE_GRAPH_VALUE_IO(Object)
BATTLE_GRAPH_VALUE_IO(IntList)
BATTLE_GRAPH_VALUE_IO(FloatList)
BATTLE_GRAPH_VALUE_IO(DoubleList)
BATTLE_GRAPH_VALUE_IO(StringList)
BATTLE_GRAPH_VALUE_IO(Vector3List)
BATTLE_GRAPH_VALUE_IO(ObjectList)
#undef BATTLE_GRAPH_VALUE_IO

// Values are equal as the graphs compare them: lists by identity.
template <class T>
bool ValueEquals(const T& a, const T& b) {
  return a == b;
}

}  // namespace battle::graph
