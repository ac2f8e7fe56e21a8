// The cells of a gift item's contents: GiftSelectItem (one possible content of a
// select or random gift, with its chance) and GiftDailyItem (one day of a time
// gift). Each wraps a list item component and finds its children by name: "item"
// (a loader, or the item cell itself), "state" (0 not selected, 1 selected; a
// day's cell also 2, claimed), "chance" or "days" (texts).
//
//   item::GiftSelectItem cell(list->GetItemAt(i)->AsCom());
//   cell.SetInfo(gifts[i], false, true, false);
//   cell.SetChance(chances[i]);
#pragma once

#include <string>

#include "item/ItemWrapInfo.h"

namespace platform {
class Controller;
class GComponent;
class GLoader;
class GTextField;
}  // namespace platform

namespace item {

class GiftSelectItem {
 public:
  explicit GiftSelectItem(platform::GComponent* component);
  void SetInfo(const ItemWrapInfo& info, bool isSelect, bool ShowNum, bool canClick);
  void SetChance(const std::string& chance);
  // The uid of the item shown (the loader's user data).
  std::string uid;

  platform::GLoader* item = nullptr;
  platform::Controller* state = nullptr;
  platform::GTextField* _chance = nullptr;
};

class GiftDailyItem {
 public:
  explicit GiftDailyItem(platform::GComponent* component);
  // dayState: 0 waiting, 1 claimable (selected), 2 claimed.
  void SetInfo(const ItemWrapInfo& info, int dayState, const std::string& dayDesc);
  std::string uid;

  platform::GComponent* item = nullptr;
  platform::Controller* state = nullptr;
  platform::GTextField* days = nullptr;
};

}  // namespace item
