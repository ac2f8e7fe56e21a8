/*
 * Holds the parts of the variables that are not templates. One hands out the generation numbers by
 * which a bound variable notices that its store has let its variables go; the other makes a
 * variable whose kind is known only at run time.
 */
#include "battle/graph/Variable.h"

#include <atomic>

namespace battle::graph {

std::uint64_t IPropertyMapping::NextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  // fetch_add returns the old count, so the first result is 1 and 0 stays free to mean "nothing
  // looked up". Relaxed order is enough, as only uniqueness matters.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::shared_ptr<VariableBase> MakeVariable(ValueType type, std::string name) {
  switch (type) {
    case ValueType::Bool:
      return std::make_shared<Variable<bool>>(std::move(name));
    case ValueType::Int:
      return std::make_shared<Variable<std::int32_t>>(std::move(name));
    case ValueType::Float:
      return std::make_shared<Variable<float>>(std::move(name));
    case ValueType::Double:
      return std::make_shared<Variable<double>>(std::move(name));
    case ValueType::String:
      return std::make_shared<Variable<std::string>>(std::move(name));
    case ValueType::Vector2:
      return std::make_shared<Variable<platform::Vector2>>(std::move(name));
    case ValueType::Vector3:
      return std::make_shared<Variable<platform::Vector3>>(std::move(name));
    case ValueType::Object:
      return std::make_shared<Variable<Object>>(std::move(name));
    case ValueType::IntList:
      return std::make_shared<Variable<IntList>>(std::move(name));
    case ValueType::FloatList:
      return std::make_shared<Variable<FloatList>>(std::move(name));
    case ValueType::DoubleList:
      return std::make_shared<Variable<DoubleList>>(std::move(name));
    case ValueType::StringList:
      return std::make_shared<Variable<StringList>>(std::move(name));
    case ValueType::Vector3List:
      return std::make_shared<Variable<Vector3List>>(std::move(name));
    case ValueType::ObjectList:
      return std::make_shared<Variable<ObjectList>>(std::move(name));
  }
  // Reached only by a value outside the listed kinds. Without a default case, compilers can warn
  // when a new kind is left out.
  return nullptr;
}

}  // namespace battle::graph
