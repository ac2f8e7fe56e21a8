// The visitor a task's `Fields` walks: it reads each named field from the
// task's object in a graph document (a missing key keeps the default) and
// collects the task's parameters for binding, or, made with a sink, writes
// each field into the task's object as the reading takes it back. Included
// by the files that define tasks; it brings in the JSON reader.
//
//   void SetInt::Fields(TaskFields& f) { f("valueA", valueA); f("Operation", Operation); f("valueB", valueB); }
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/graph/BBParameter.h"
#include "battle/graph/GraphValue.h"

namespace battle::graph {

class TaskFields {
 public:
  // Reads from `source` (an object) and/or collects parameters into `parameters`.
  TaskFields(const nlohmann::json* source, std::vector<BBParameterBase*>* parameters)
      : source_(source), parameters_(parameters) {}
  // Writes every field into `sink` (made an object).
  explicit TaskFields(nlohmann::json* sink) : source_(nullptr), parameters_(nullptr), sink_(sink) {
    if (sink_ && !sink_->is_object()) *sink_ = nlohmann::json::object();
  }

  // A parameter: {"_name": "var"} names a variable ({"_name": ""} none,
  // {"_name": null} or no "_name" a literal), "_value" the literal; any other
  // document value is the literal itself.
  template <class T>
  void operator()(const char* key, BBParameter<T>& p) {
    if (sink_) {
      nlohmann::json out = nlohmann::json::object();
      if (p.name()) out["_name"] = *p.name();
      out["_value"] = ValueToJson<T>(p.literal());
      (*sink_)[key] = std::move(out);
      return;
    }
    if (parameters_) parameters_->push_back(&p);
    const nlohmann::json* j = Find(key);
    if (!j) return;
    if (!j->is_object() || (!j->contains("_name") && !j->contains("_value"))) {
      p.literal() = ValueFromJson<T>(*j);
      return;
    }
    if (auto n = j->find("_name"); n != j->end() && n->is_string()) p.SetName(n->get<std::string>());
    if (auto v = j->find("_value"); v != j->end()) p.literal() = ValueFromJson<T>(*v);
  }

  // A plain field: a number, bool or text, or an enumeration by its number.
  template <class T>
  void operator()(const char* key, T& field) {
    if (sink_) {
      if constexpr (std::is_enum_v<T>)
        (*sink_)[key] = static_cast<std::underlying_type_t<T>>(field);
      else
        (*sink_)[key] = field;
      return;
    }
    const nlohmann::json* j = Find(key);
    if (!j) return;
    if constexpr (std::is_enum_v<T>) {
      field = static_cast<T>(j->get<std::underlying_type_t<T>>());
    } else {
      field = j->get<T>();
    }
  }

  const nlohmann::json* source() const { return source_; }
  // The object being written, or null while reading.
  nlohmann::json* sink() const { return sink_; }
  // While writing: leaves `key` out, for a field whose absence the reading takes as a value.
  void Omit(const char* key) {
    if (sink_) sink_->erase(key);
  }

 private:
  const nlohmann::json* Find(const char* key) const {
    if (!source_ || !source_->is_object()) return nullptr;
    auto it = source_->find(key);
    return it == source_->end() ? nullptr : &*it;
  }

  const nlohmann::json* source_;
  std::vector<BBParameterBase*>* parameters_;
  nlohmann::json* sink_ = nullptr;
};

}  // namespace battle::graph
