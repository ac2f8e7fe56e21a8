// A predicate over entities of one kind that decides membership of a matcher
// group. Groups are keyed by the matcher object, never by what it tests: a
// world keeps one matcher object per predicate so that its systems share one
// group.
//
//   static const auto kEmptyTiles = replay::Matcher<TileEntity>::Make([](const TileEntity& t) { return t.Units.List.empty(); });
//   auto& empty = context.GetGroup(kEmptyTiles);
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace replay {

class IMatcherBase {
 public:
  virtual ~IMatcherBase() = default;
};

template <class T>
class IMatcher : public IMatcherBase {
 public:
  virtual bool Matches(const T& entity) const = 0;
};

template <class T>
class Matcher final : public IMatcher<T> {
 public:
  using Predicate = std::function<bool(const T&)>;
  explicit Matcher(Predicate matcher) : _matcher(std::move(matcher)) {}
  static std::shared_ptr<const Matcher> Make(Predicate matcher) {
    return std::make_shared<const Matcher>(std::move(matcher));
  }
  // A matcher that accepts every entity.
  static const std::shared_ptr<const Matcher>& Empty() {
    static const std::shared_ptr<const Matcher> empty = Make([](const T&) { return true; });
    return empty;
  }
  bool Matches(const T& entity) const override { return _matcher && _matcher(entity); }

 private:
  const Predicate _matcher;
};

}  // namespace replay
