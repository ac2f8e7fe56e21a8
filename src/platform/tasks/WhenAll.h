// Waiting for several tasks at once. WhenAll ends when every task has ended,
// with all their values; when some failed, it rethrows the exception of the
// first failed task in argument order (the others count as seen). WhenAny ends
// when the first task ends, with its index (and value); the other tasks run on
// by themselves and their exceptions are dropped.
//
//   auto [hero, bag] = co_await platform::WhenAll(LoadHero(), LoadBag());
//   std::vector<int> sizes = co_await platform::WhenAll(std::move(loads));
//   std::size_t first = co_await platform::WhenAny(Connect(), platform::DelayUnscaled(6.0));
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/tasks/WhenGroup.h"

namespace platform {

namespace detail {

template <class T>
using VoidToMonostate = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class... Ts>
using WhenAllResult = std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<VoidToMonostate<Ts>...>>;

inline void RethrowFirstFailure(const std::vector<PromiseBase*>& tasks) {
  std::exception_ptr first;
  for (PromiseBase* t : tasks) {
    try {
      t->RethrowIfFailed();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

template <class T>
VoidToMonostate<T> TakeResult(Task<T>& task) {
  if constexpr (std::is_void_v<T>) {
    return std::monostate{};
  } else {
    return std::move(task).Result();
  }
}

}  // namespace detail

template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<detail::VoidToMonostate<T>>>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<detail::PromiseBase*> promises;
  for (const auto& t : tasks) promises.push_back(detail::TaskAccess::Of(t));
  co_await detail::AllOf(promises);
  detail::RethrowFirstFailure(promises);
  if constexpr (!std::is_void_v<T>) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& t : tasks) results.push_back(std::move(t).Result());
    co_return results;
  }
}

template <class... Ts>
Task<detail::WhenAllResult<Ts...>> WhenAll(Task<Ts>... tasks) {
  const std::vector<detail::PromiseBase*> promises{detail::TaskAccess::Of(tasks)...};
  co_await detail::AllOf(promises);
  detail::RethrowFirstFailure(promises);
  if constexpr (!std::is_void_v<detail::WhenAllResult<Ts...>>) {
    co_return std::tuple<detail::VoidToMonostate<Ts>...>(detail::TakeResult(tasks)...);
  }
}

// The index of the first task to end and its value.
template <class T>
struct WhenAnyResult {
  std::size_t index;
  T value;
};

template <class T>
Task<std::conditional_t<std::is_void_v<T>, std::size_t, WhenAnyResult<detail::VoidToMonostate<T>>>> WhenAny(
    std::vector<Task<T>> tasks) {
  std::vector<detail::PromiseBase*> promises;
  for (const auto& t : tasks) promises.push_back(detail::TaskAccess::Of(t));
  const std::size_t winner = co_await detail::AnyOf(promises);
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (i != winner) detail::TaskAccess::ForgetQuietly(tasks[i]);
  }
  if constexpr (std::is_void_v<T>) {
    tasks[winner].Result();
    co_return winner;
  } else {
    co_return WhenAnyResult<T>{winner, std::move(tasks[winner]).Result()};
  }
}

// The index of the first task to end; its exception, if it failed, is thrown.
template <class... Ts>
Task<std::size_t> WhenAny(Task<Ts>... tasks) {
  const std::vector<detail::PromiseBase*> promises{detail::TaskAccess::Of(tasks)...};
  const std::size_t winner = co_await detail::AnyOf(promises);
  // The others first: they run on even when the winner's exception is thrown below.
  std::size_t i = 0;
  auto release = [&](auto& task) {
    if (i++ != winner) detail::TaskAccess::ForgetQuietly(task);
  };
  (release(tasks), ...);
  i = 0;
  auto settle = [&](auto& task) {
    if (i++ == winner) task.Result();
  };
  (settle(tasks), ...);
  co_return winner;
}

}  // namespace platform
