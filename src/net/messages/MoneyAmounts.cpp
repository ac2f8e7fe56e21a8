/*
 * Keeps the latest amount per money id; when an id occurs twice in one push, the later record
 * wins, since amounts are assigned, not added.
 */
#include "net/messages/MoneyAmounts.h"

#include "net/messages/money.pb.h"

namespace pbproto {

void MoneyAmounts::Apply(const MoneyNotify& notify) {
  if (notify.isInit) amounts_.clear();
  for (const MoneyInfo& info : notify.infoList) {
    if (info.MoneyID < 0) continue;
    amounts_[info.MoneyID] = info.Amount;
  }
}

std::uint64_t MoneyAmounts::Get(std::int32_t moneyId) const {
  auto it = amounts_.find(moneyId);
  return it == amounts_.end() ? 0 : it->second;
}

}  // namespace pbproto
