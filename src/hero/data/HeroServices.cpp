/*
 * Keeps one shared set of callbacks for the whole process; the static calls use a filled slot and
 * otherwise fall back to a default answer.
 */
#include "hero/data/HeroServices.h"

#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "player/MoneyData.h"
#include "ui/UIHelper.h"

namespace hero {

HeroServices& HeroServices::Get() {
  static HeroServices services;
  return services;
}

// Assigns into the same object, so references from Get() stay valid.
void HeroServices::Reset() { Get() = HeroServices(); }

std::int64_t HeroServices::MoneyNum(std::int32_t id) {
  // A filled slot replaces the whole sum below.
  if (Get().moneyNum) return Get().moneyNum(id);
  std::int64_t total = 0;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) total += agent->Get<player::MoneyData>().Get(id);
  for (const HeroOwnedItem& item : OwnedItems()) {
    // One id can span several records: a balance of 10 with records of 5 and 3 gives 18.
    if (item.id == id) total = core::ServerNumber::HeldSum<std::int64_t>(total, item.num);
  }
  return total;
}

std::vector<HeroOwnedItem> HeroServices::OwnedItems() {
  if (Get().ownedItems) return Get().ownedItems();
  return {};
}

std::optional<HeroOwnedItem> HeroServices::FindItem(const std::string& uid) {
  for (HeroOwnedItem& item : OwnedItems()) {
    // The list is a temporary copy, so moving out of it is harmless.
    if (item.uid == uid) return std::move(item);
  }
  return std::nullopt;
}

void HeroServices::ShowTip(std::string_view key) {
  if (Get().showTip) {
    Get().showTip(key);
  } else {
    ui::UIHelper::ShowTipWithKey(key);
  }
}

}  // namespace hero
