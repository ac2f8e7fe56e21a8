// The shop helper's screen half: what it does to the shop's screens, beside them rather than in
// the shop's data node file.
#include "commerce/ShopData.h"
#include "ui/UIHelper.h"

namespace commerce {

void ShopHelper::CloseAllDialog() {
  for (const char* name : {"MoneyGiftComponent", "BattlePassComponent", "MonthCardComponent", "VipComponent", "MoneyComponent",
                           "ShopTabWidget", "Money2Component"}) {
    // Every open one goes, also one hidden under a cover; one not open is left alone.
    ui::UIHelper::CloseDialog(name);
  }
}

}  // namespace commerce
