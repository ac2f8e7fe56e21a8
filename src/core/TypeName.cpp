/*
 * Gets readable names from C++ type identities by demangling, and cuts a full name down to its
 * last part.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/Object.h"

namespace core {

std::string TypeFullName(const std::type_info& type) { return platform::detail::TypeName(type); }

std::string TypeFullName(std::type_index type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // If demangling fails, the raw mangled name is returned instead.
  std::string out = status == 0 && name ? name : type.name();
  // The demangler allocates with malloc; free also accepts the null of a failure.
  std::free(name);
  return out;
}

std::string TypeShortName(const std::type_info& type) { return TypeShortName(TypeFullName(type)); }

std::string TypeShortName(std::string_view fullName) {
  // The last "::" outside template brackets starts the short name.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    const char c = fullName[i];
    if (c == '<') {
      ++depth;
    } else if (c == '>') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
      // For "core::Pool<core::Item>" start becomes 6, and the inner "::" is passed over at depth
      // 1, leaving "Pool<core::Item>".
      start = i + 2;
      ++i;
    }
  }
  return std::string(fullName.substr(start));
}

}  // namespace core
