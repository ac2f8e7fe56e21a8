// The enumerations of the behaviour-graph runtime and the graph event value.
// Their numbers are stored in graph files and must stay as they are.
//
//   battle::graph::GraphEvent e = 201;          // an event from a bare number
//   if (e == battle::graph::GraphEvent(201, 3)) ...   // the type index plays no part
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace battle::graph {

enum class Status : std::int32_t { Failure = 0, Success = 1, Running = 2, Resting = 3, Error = 4, Optional = 5 };

enum class UpdateMode : std::int32_t { NormalUpdate = 0, LateUpdate = 1, FixedUpdate = 2, Manual = 3 };

enum class AutoUpdateMode : std::int32_t { NormalUpdate = 0, LateUpdate = 1, FixedUpdate = 2 };

enum class TransitionCallMode : std::int32_t { Normal = 0, Stacked = 1, Clean = 2 };

enum class TransitionEvaluationMode : std::int32_t { CheckContinuously = 0, CheckAfterStateFinished = 1, CheckManually = 2 };

enum class BlackboardType : std::int32_t { Local = 0, Parent = 1, Camp = 2, Global = 3 };

enum class GraphEventDefault : std::int32_t { START = 0 };

// Why a task stops.
enum class RESET : std::int32_t { STOP = -1, NONE = 0, SELF = 1, LIST = 2, CHANGE_NODE = 3, STACK_JUMP = 4 };

enum class ActionsExecutionMode : std::int32_t {
  ActionsRunInSequence = 0,
  ActionsRunInParallel = 1,
  ParallelDurationBaseOn = 2,
  ParallelAnyForever = 3
};

enum class ConditionsCheckMode : std::int32_t { AllTrueRequired = 0, AnyTrueSuffice = 1 };

enum class CompareMethod : std::int32_t {
  EqualTo = 0,
  GreaterThan = 1,
  LessThan = 2,
  GreaterOrEqualTo = 3,
  LessOrEqualTo = 4,
  NotEqualTo = 5
};

enum class OperationMethod : std::int32_t { Set = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Remainder = 5 };

enum class CompactStatus : std::int32_t { Failure = 0, Success = 1 };

enum class CompareAxis : std::int32_t { Magnitude = 0, X = 1, Y = 2, Z = 3 };

enum class LinkMethod : std::int32_t { And = 0, Or = 1 };

// An event that starts a graph: its number and the index of the enumeration
// that names it (0 for a bare number). Only the number counts for equality.
struct GraphEvent {
  std::int32_t mValue = 0;
  std::int32_t mType = 0;

  constexpr GraphEvent() = default;
  constexpr GraphEvent(std::int32_t value, std::int32_t type = 0) : mValue(value), mType(type) {}  // NOLINT

  friend constexpr bool operator==(GraphEvent a, GraphEvent b) { return a.mValue == b.mValue; }
};

}  // namespace battle::graph

template <>
struct std::hash<battle::graph::GraphEvent> {
  std::size_t operator()(battle::graph::GraphEvent e) const noexcept { return std::hash<std::int32_t>{}(e.mValue); }
};
