// A predicate over entities of one kind that decides membership of a matcher
// group. Groups are keyed by the matcher object, never by what it tests: a
// world keeps one matcher object per predicate so that its systems share one
// group. A matcher made with MakeReading names the component classes its
// predicate reads: its group tests an entity again only when the entity itself
// or one of those components turns dirty, not at every other component's dirt.
//
//   static const auto kEmptyTiles = replay::Matcher<TileEntity>::Make([](const TileEntity& t) { return t.Units.List.empty(); });
//   static const auto kDead = replay::Matcher<IUnit>::MakeReading<Life>([](const IUnit& u) { return u.Dead(); });
//   auto& empty = context.GetGroup(kEmptyTiles);
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace replay {

class IMatcherBase {
 public:
  virtual ~IMatcherBase() = default;
};

template <class T>
class IMatcher : public IMatcherBase {
 public:
  virtual bool Matches(const T& entity) const = 0;
  // Whether the answer may change when a component of this dynamic class turns dirty; every
  // class may unless the matcher says otherwise.
  virtual bool Reads(const std::type_info& /*component*/) const { return true; }
};

template <class T>
class Matcher final : public IMatcher<T> {
 public:
  using Predicate = std::function<bool(const T&)>;
  explicit Matcher(Predicate matcher) : _matcher(std::move(matcher)) {}
  // Reading only the components of the classes in `reads` (none: every class).
  Matcher(Predicate matcher, std::vector<const std::type_info*> reads) : _matcher(std::move(matcher)), _reads(std::move(reads)) {}
  static std::shared_ptr<const Matcher> Make(Predicate matcher) { return std::make_shared<const Matcher>(std::move(matcher)); }
  // A matcher whose predicate reads only components of the classes given.
  template <class... Components>
  static std::shared_ptr<const Matcher> MakeReading(Predicate matcher) {
    static_assert(sizeof...(Components) > 0, "name the component classes the predicate reads");
    std::vector<const std::type_info*> reads{&typeid(Components)...};
    return std::make_shared<const Matcher>(std::move(matcher), std::move(reads));
  }
  // A matcher that accepts every entity.
  static const std::shared_ptr<const Matcher>& Empty() {
    static const std::shared_ptr<const Matcher> empty = Make([](const T&) { return true; });
    return empty;
  }
  bool Matches(const T& entity) const override { return _matcher && _matcher(entity); }
  bool Reads(const std::type_info& component) const override {
    if (_reads.empty()) return true;
    for (const std::type_info* r : _reads) {
      if (*r == component) return true;
    }
    return false;
  }

 private:
  const Predicate _matcher;
  const std::vector<const std::type_info*> _reads;
};

}  // namespace replay
