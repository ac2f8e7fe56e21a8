// Names of C++ types as the game's objects carry them: the full name as written
// in code and the short name without namespaces or enclosing classes, which
// names the engine objects of singletons and agent nodes.
//
//   core::TypeShortName(typeid(core::CoroutineScheduler::CoroutineRunner));  // "CoroutineRunner"
//   core::TypeFullName(typeid(core::GameAgent));                             // "core::GameAgent"
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace core {

std::string TypeFullName(const std::type_info& type);
std::string TypeFullName(std::type_index type);
// The last name of a full name, without namespaces or enclosing classes; the
// template arguments of a class template are kept ("Pool<int>").
std::string TypeShortName(const std::type_info& type);
std::string TypeShortName(std::string_view fullName);

}  // namespace core
