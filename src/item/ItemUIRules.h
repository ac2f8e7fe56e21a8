// The item rules handed to the dialog framework (ui::IUIItemRules): cost checks,
// cost texts, owned counts and the item source box, on the default game agent.
// Start-up installs it with the item data node:
//
//   item::RegisterItemModule();   // the bag node joins the game agent, the rules the dialog services
#pragma once

#include "ui/UIServiceDialogs.h"

namespace item {

class ItemUIRules : public ui::IUIItemRules {
 public:
  bool CalCanUp(const std::vector<int>& cfgNeedItems, NeedItems& needItems) override;
  std::string CalCostItemRictText(const NeedItems& needItems) override;
  std::int64_t OwnedCount(int itemId) override;
  void OpenItemSourceDialog(int itemId, std::int64_t target) override;
};

// Adds ItemData and ItemShowData to the game's agent module and installs ItemUIRules.
void RegisterItemModule();

}  // namespace item
