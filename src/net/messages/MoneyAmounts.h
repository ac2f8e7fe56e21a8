// The player's currency amounts by money id, as the money pushes set them:
// a map, so that an id the server sends (whatever its size) costs one entry;
// an id never sent reads 0.
//
//   pbproto::MoneyAmounts money;
//   money.Apply(notify);                 // isInit: the push is the whole state
//   std::uint64_t gold = money.Get(2);   // 0 while never sent
#pragma once

#include <cstdint>
#include <map>

namespace pbproto {

class MoneyNotify;

class MoneyAmounts {
 public:
  // With isInit the held amounts are dropped first; then each record sets the
  // amount of its id. A record with a negative id is skipped.
  void Apply(const MoneyNotify& notify);

  std::uint64_t Get(std::int32_t moneyId) const;
  const std::map<std::int32_t, std::uint64_t>& All() const { return amounts_; }
  void Clear() { amounts_.clear(); }

 private:
  std::map<std::int32_t, std::uint64_t> amounts_;
};

}  // namespace pbproto
