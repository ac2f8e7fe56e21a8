// The tour's shop card of the housekeeper's daily page: its discount box picks the second level,
// and its goods button opens the goods chooser, whose first good is ticked; the chooser's back
// button closes it and hands the chosen goods back to the card.
#include <algorithm>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "home/housekeeper/HouseKeeperShopItem.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptHouseKeeperShop {

using detail_DemoScript::Click;
using detail_DemoScript::WaitUntil;

home::HouseKeeperShopItem* ShopCard(const home::HouseKeeperDialog& keeper) {
  for (int i = 0; keeper._list && i < keeper._list->NumChildren(); ++i) {
    if (auto* shop = dynamic_cast<home::HouseKeeperShopItem*>(keeper._list->GetChildAt(i))) return shop;
  }
  return nullptr;
}

}  // namespace detail_DemoScriptHouseKeeperShop

platform::Task<bool> DemoScript::ChooseShopCardGoods(home::HouseKeeperDialog& keeper) {
  using namespace detail_DemoScriptHouseKeeperShop;
  home::HouseKeeperShopItem* shop = ShopCard(keeper);
  if (!shop || !shop->_discount || !shop->_openCustomBtn) {
    core::Log::Error("[Demo] the housekeeper's daily page shows no shop card with its discount box and goods button");
    co_return false;
  }
  // The discount box: the second level of the parameters' list.
  const auto& levels = data::ClientParameterFields::HouseKeeperShopDiscount;
  const bool picked = levels.size() > 1 && shop->_discount->Pick(1);
  core::Log::Info(std::string("[Demo] pick the shop card's second discount") + (picked ? "" : " (not taken)"));
  if (!picked || shop->_discountNum != levels[1]) co_return false;

  // The goods chooser: its first good ticked, then closed by its back button.
  if (!Click(shop->_openCustomBtn, "the shop card's goods button")) co_return false;
  std::shared_ptr<home::HouseKeeperShopCustomDialog> chooser;
  home::HouseKeeperShopChooseItem* good = nullptr;
  if (!co_await WaitUntil(
          [&] {
            chooser = Visible<home::HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog");
            good = chooser && chooser->_list && chooser->_list->NumChildren() > 0
                       ? dynamic_cast<home::HouseKeeperShopChooseItem*>(chooser->_list->GetChildAt(0))
                       : nullptr;
            return good && good->_selectBtn && chooser->_backBtn;
          },
          "the shop card's goods chooser with its goods"))
    co_return false;
  const std::int32_t goodId = good->itemId;
  const bool wasChosen = good->_selectBtn->Selected();
  if (!Click(good->_selectBtn, "the goods chooser's first good")) co_return false;
  if (!Click(chooser->_backBtn, "the goods chooser's back button")) co_return false;
  chooser.reset();
  const auto chosen = [&] {
    const auto& ids = *shop->_selectItemIds;
    return std::find(ids.begin(), ids.end(), goodId) != ids.end();
  };
  if (!co_await WaitUntil(
          [&] { return !ui::UIDialogManager::Instance().GetDialog("HouseKeeperShopCustomDialog") && chosen() != wasChosen; },
          "the goods chooser's choice handed back to the shop card"))
    co_return false;
  core::Log::Info("[Demo] reach: housekeeper shop card set: discount " + std::to_string(shop->_discountNum) + ", good " +
                  std::to_string(goodId) + (chosen() ? " chosen" : " left out") + " in the goods chooser opened from the card, " +
                  std::to_string(shop->_selectItemIds->size()) + " goods chosen");
  co_return true;
}

}  // namespace client
