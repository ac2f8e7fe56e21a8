// The tour's smelting: the equipment smelting screen (the awakening's smelting button opens it)
// starts with no recipe; its choose button opens the recipe choice, whose first recipe (forge 4:
// forge stones into gold, in tiers of cost) is tapped and taken; the screen then shows the recipe's
// current tier and smelts once from its smelt button, and the server's count of the recipe's smelts
// moves the screen on.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "gear/equipment/ui/EquipSmeltingDialog.h"
#include "home/wall/ItemSelectDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "player/PlayerValueData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace client {

namespace detail_DemoScriptSmelting {

using detail_DemoScript::Click;
using detail_DemoScript::TapControl;
using detail_DemoScript::WaitUntil;

constexpr std::int32_t kRecipe = 4;  // the smelting's one recipe (the client parameter EquipAwakeRefactorId)

std::int64_t Smelted() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueItemForge, kRecipe) : -1;
}

std::string Text(const platform::GTextField* field) { return field ? field->Text() : std::string("(none)"); }

}  // namespace detail_DemoScriptSmelting

platform::Task<bool> DemoScript::SmeltForgeStones() {
  using namespace detail_DemoScriptSmelting;
  const std::int64_t before = Smelted();
  if (before != 0) {
    core::Log::Error("[Demo] recipe 4 was smelted before the smelting loop: " + std::to_string(before));
    co_return false;
  }
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("EquipSmeltingDialog")).Forget();
  std::shared_ptr<gear::EquipSmeltingDialog> screen;
  const auto shown = [&] {
    screen = Visible<gear::EquipSmeltingDialog>("EquipSmeltingDialog");
    return screen && screen->btnChoose && screen->getBtn && screen->getBtn->Content() && screen->itemForgeId == 0;
  };
  if (!co_await WaitUntil(shown, "the smelting screen without a recipe")) co_return false;
  if (!Click(screen->btnChoose, "the smelting's choose button")) co_return false;
  std::shared_ptr<home::ItemSelectDialog> choice;
  const auto listed = [&] {
    choice = Visible<home::ItemSelectDialog>("ItemSelectDialog");
    return choice && choice->_list && choice->_list->NumChildren() > 0 && choice->_getBtn;
  };
  if (!co_await WaitUntil(listed, "the smelting's recipe choice")) co_return false;
  if (!TapControl(choice->_list->GetChildAt(0), "the recipe choice's first recipe")) co_return false;
  if (choice->_itemForgeId != kRecipe) {
    core::Log::Error("[Demo] the recipe choice took " + std::to_string(choice->_itemForgeId) + ", not recipe 4");
    co_return false;
  }
  if (!Click(choice->_getBtn, "the recipe choice's OK button")) co_return false;
  choice.reset();
  const auto chosen = [&] { return screen->itemForgeId == kRecipe && screen->itemForge; };
  if (!co_await WaitUntil(chosen, "the smelting screen with recipe 4")) co_return false;
  const std::string need = Text(screen->needNum);
  if (!Click(screen->getBtn->Content(), "the smelting's smelt button")) co_return false;
  const auto counted = [] { return Smelted() == 1; };
  if (!co_await WaitUntil(counted, "the server's count of recipe 4's smelts")) co_return false;
  core::Log::Info("[Demo] reach: forge stones smelted from the smelting screen: recipe 4 chosen, " + need +
                  " forge stones for its first tier, smelted once");
  screen->Close();
  screen.reset();
  std::vector<std::string> gone{"EquipSmeltingDialog", "ItemSelectDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the smelting screen", {}, {});
}

}  // namespace client
