// The arithmetic and comparison helpers of graph tasks: `Operate` (set, add,
// subtract, multiply, divide, remainder; float forms scale b by a delta) and
// `Compare` (float forms with a tolerance for equality). An integer division
// by 0 gives 0 and a remainder by 0 gives the value itself; INT_MIN / -1 wraps
// to INT_MIN and INT_MIN % -1 gives 0 (each would trap in C++).
//
//   std::int32_t v = battle::graph::OperationTools::Operate(7, 2, battle::graph::OperationMethod::Remainder);   // 1
//   bool eq = battle::graph::OperationTools::Compare(1.0f, 1.04f, battle::graph::CompareMethod::EqualTo, 0.05f);
#pragma once

#include <cstdint>
#include <string>

#include "battle/graph/GraphEnums.h"
#include "platform/engine/Vector.h"

namespace battle::graph {

class OperationTools {
 public:
  static std::string GetOperationString(OperationMethod method);

  static std::int32_t Operate(std::int32_t a, std::int32_t b, OperationMethod method);
  static float Operate(float a, float b, OperationMethod method, float delta = 1.0f);
  static double Operate(double a, double b, OperationMethod method, double delta = 1.0);
  static platform::Vector3 Operate(platform::Vector3 a, platform::Vector3 b, OperationMethod method, float delta = 1.0f);

  static bool Compare(std::int32_t a, std::int32_t b, CompareMethod method);
  static bool Compare(float a, float b, CompareMethod method, float floatingPoint);
  static bool Compare(double a, double b, CompareMethod method, double floatingPoint);
  static float GetAxisValue(CompareAxis axis, platform::Vector3 v);
  static bool Compare(platform::Vector3 a, platform::Vector3 b, CompareMethod method, CompareAxis axis);
};

}  // namespace battle::graph
