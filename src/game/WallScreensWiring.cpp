/*
 * Registers the wall dialogs and cells, then puts two handlers into service tables that other
 * features call: one opens the skill selection for a line-up, the other shows the detail of a wall
 * skin. Both handlers start a coroutine and return at once, so the dialog is filled later, when
 * its opening completes. The selection's candidates sit in one static list, which is refilled at
 * each opening and handed to the dialog by pointer.
 */
#include "game/WallScreensWiring.h"

#include <memory>
#include <vector>

#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallScreens.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "item/ItemServices.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupOperateData.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_WallScreensWiring {

// The candidates the line-up's selection dialog shows: the player's active wall skills, each
// in the line-up's own slot of its skin (0 when the line-up has it in none).
std::vector<home::WallSkillWarp>& LineUpCandidates() {
  static std::vector<home::WallSkillWarp> list;
  return list;
}

// A null line-up, or one without wall slots, leaves the indexes as WallHelper delivered them.
void FillCandidates(core::GameAgentBase& agent, const modes::IGroupOperateData* lineUp) {
  std::vector<home::WallSkillWarp>& list = LineUpCandidates();
  list = home::WallHelper::GetAllActiveSkillWarp(agent);
  const auto* walls = dynamic_cast<const modes::IWallSkillGroupOperateData*>(lineUp);
  if (!walls) return;
  const std::vector<std::int32_t> slots = walls->GetWallSkills();
  for (home::WallSkillWarp& c : list) {
    // Clears the index that came with the candidate, which may be the player's own slot rather
    // than the line-up's.
    c.Index = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // Slots count from 1: with slots {0, 8, 0}, skin 8 gets index 2 and skin 7 stays at 0. If a
      // skin occurs twice, the last slot wins.
      if (slots[i] == c.WallId) c.Index = static_cast<std::int32_t>(i) + 1;
    }
  }
}

// The parameters are taken by value because the coroutine outlives the caller's arguments while it
// waits for the dialog.
platform::Task<> OpenLineUpSelect(std::int32_t slot, std::map<std::int32_t, std::int32_t> otherSkills, bool isPvp,
                                  std::function<void(std::int32_t)> unload, std::function<void(std::int32_t, std::int32_t)> equip,
                                  std::shared_ptr<modes::IGroupOperateData> lineUp) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) co_return;
  std::shared_ptr<home::WallSkillSelectDialog> dialog =
      co_await ui::UIHelper::OpenDialog<home::WallSkillSelectDialog>("WallSkillSelectDialog");
  if (!dialog) co_return;
  FillCandidates(*agent, lineUp.get());
  dialog->SetData(lineUp);
  dialog->Assign(&LineUpCandidates(), slot, &otherSkills, isPvp);
  dialog->SetUnloadAction(std::move(unload));
  dialog->SetGetAction(std::move(equip));
}

// The item tip of a wall skin item (its id is the skin's) is the skin detail.
platform::Task<> OpenWallDetail(std::int32_t wallId) {
  std::shared_ptr<home::WallDetailDialog> detail = co_await ui::UIHelper::OpenDialog<home::WallDetailDialog>("WallDetailDialog");
  if (detail) detail->Assign(wallId);
}

}  // namespace detail_WallScreensWiring

void WallScreensWiring::Install() {
  for (const ui::DialogType& type : home::WallDialogTypes()) DialogRegistry::Add(type);
  home::RegisterWallCells();
  modes::ModeServices::Get().openWallSkillSelect = [](std::int32_t slot, const std::map<std::int32_t, std::int32_t>& otherSkills,
                                                      bool isPvp, std::function<void(std::int32_t)> unload,
                                                      std::function<void(std::int32_t, std::int32_t)> equip,
                                                      std::shared_ptr<modes::IGroupOperateData> lineUp) {
    detail_WallScreensWiring::OpenLineUpSelect(slot, otherSkills, isPvp, std::move(unload), std::move(equip), std::move(lineUp))
        .Forget();
  };
  item::ItemServices& items = item::ItemServices::Get();
  // The capture copies the earlier handler before the assignment replaces it, so other item kinds
  // still reach it.
  items.openTip = [previous = items.openTip](item::ItemTipKind kind, std::int32_t id) {
    if (kind != item::ItemTipKind::WallSkin) {
      if (previous) previous(kind, id);
      return;
    }
    detail_WallScreensWiring::OpenWallDetail(id).Forget();
  };
}

}  // namespace game
