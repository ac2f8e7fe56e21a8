/*
 * Draws one board cell from two inputs: a config row, kept by pointer, and the server's state,
 * kept as a copy. SetConfig has to come before Assign for the experience share to be worked out,
 * since the need is read from the row. Both end in Refresh, which redraws from the stored fields
 * and so can be called again at will. The arrival, leaving and effect calls act on the loaders
 * directly and leave that state alone.
 */
#include "activity/board/dice/MillionaireGrid.h"

#include <memory>

#include "config/ActivityMillionaire.h"
#include "item/ItemHelper.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "view/audio/AudioHelper.h"

namespace activity {

void MillionaireGrid::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MillionaireGrid>(); });
}

void MillionaireGrid::ConstructFromResource() {
  // Binding fills bar, so the lookup of its rank controller has to follow it.
  ui::UIControlBinding::BindFields(this, this);
  rank = bar ? bar->GetController("rank") : nullptr;
}

void MillionaireGrid::DescribeFields(ui::BindFieldList& f) {
  f.Control("icon", icon, "GLoader");
  f.Control("bar", bar, "GProgressBar");
  f.Control("loader", loader, "GLoader3D");
  f.Controller("type", type);
  f.Control("num", num, "GTextField");
  f.Control("npcName", npcName, "GTextField");
  f.Controller("step", step);
  f.Controller("iconType", iconType);
  f.Control("vfx1", vfx1, "GLoader3D");
  f.Control("vfx2", vfx2, "GLoader3D");
}

std::int32_t MillionaireGrid::ID() const { return config ? config->ID : 0; }

std::int32_t MillionaireGrid::Kind() const { return config ? static_cast<std::int32_t>(config->Type) : 0; }

void MillionaireGrid::SetConfig(const config::ActivityMillionaire& row) {
  // Only the address is kept, so the row must outlive the cell.
  config = &row;
  percent = 0;
  initQuality = row.InitQuality;
  if (loader) {
    // Clearing first keeps a repeated SetConfig from stacking handlers, which would fire several
    // clicks per tap.
    loader->OnClick().Clear();
    // A weak pointer, because the cell's own child holds the handler: a strong one would form a
    // cycle and keep the cell alive.
    std::weak_ptr<platform::GObject> weak = weak_from_this();
    loader->OnClick().Add([weak](platform::EventContext&) {
      if (auto self = std::dynamic_pointer_cast<MillionaireGrid>(weak.lock()); self && !self->IsDisposed()) self->FireClick();
    });
  }
  Refresh();
}

void MillionaireGrid::Assign(const pbproto::MillionaireInfo* next) {
  if (next == nullptr) return;
  info = *next;
  // Set before the need is looked up, because Quality() adds it to initQuality. Initial quality 1
  // with 1 extra looks up quality 3; if that needs 200, 70 Exp gives 0.35. A need below 1 gives 0
  // and avoids the division.
  extraQuality = next->ExtraQuality;
  const std::int32_t need = config ? config->GetUpgradeExp(core::ServerNumber::HeldSum(Quality(), 1)) : 0;
  percent = need >= 1 ? static_cast<float>(next->Exp) / static_cast<float>(need) : 0.0f;
  Refresh();
}

void MillionaireGrid::Refresh() {
  if (bar) bar->SetValue(percent);
  if (config) {
    switch (config->Type) {
      case pbproto::MillionaireGridType::MillionaireGridNpc:
        platform::uitk::SelectPage(type, 1);
        if (loader) ui::UIHelper::LoadSpineModel(loader, config->Icon, 1).Forget();
        if (npcName) npcName->SetText(config->Name);
        break;
      case pbproto::MillionaireGridType::MillionaireGridAward: {
        std::int32_t count = 0;
        const std::int32_t itemID = config->GetShowItemID(Quality(), count);
        platform::uitk::SelectPage(type, 0);
        if (config->Icon.empty()) {
          if (icon) icon->SetUrl(item::ItemHelper::GetIcon(itemID).value_or(std::string()));
        } else {
          // True only when the prefix stands at the very start; any other non-empty name is loaded
          // as a model. PlayArrive and OnLevelGrid read the flag too.
          uiIcon = config->Icon.rfind("ui://", 0) == 0;
          platform::uitk::SelectPage(iconType, uiIcon ? 0 : 1);
          if (uiIcon) {
            if (icon) icon->SetUrl(config->Icon);
          } else if (loader) {
            ui::UIHelper::LoadSpineModel(loader, config->Icon, 1).Forget();
          }
        }
        if (num) num->SetText(player::UITextHelper::GetAwardShowItemNum(count));
        break;
      }
      default:
        break;
    }
  }
  // Pages count from 0, so quality 1 selects page 0.
  platform::uitk::SelectPage(rank, core::ServerNumber::HeldDifference(Quality(), 1));
}

void MillionaireGrid::SetStep(std::int32_t value) { platform::uitk::SelectPage(step, value); }

void MillionaireGrid::PlayArrive() {
  if (uiIcon) return;
  if (platform::SkeletonAnimation* model = loader ? loader->Animation() : nullptr) {
    model->state().SetAnimation(0, "die", false);
  }
  if (config && !config->Audio.empty()) view::AudioHelper::PlaySound(config->Audio, view::AudioType::Sound, 0);
}

void MillionaireGrid::OnLevelGrid() {
  if (uiIcon || !goalArrived || loader == nullptr) return;
  platform::SkeletonAnimation* model = loader->Animation();
  if (model == nullptr) return;
  // No blending, so the model doesn't mix out of its "die" pose.
  if (platform::TrackEntry* appear = model->state().SetAnimation(0, "appear", false)) appear->mixDuration = 0;
  // Queued behind "appear" on the same track, then loops.
  model->state().AddAnimation(0, "idle", true, 0);
}

void MillionaireGrid::PlayVFX() {
  ++vfxPlays;
  ShowFor(vfx1);
}

void MillionaireGrid::PlayVFX2() {
  ++vfx2Plays;
  ShowFor(vfx2);
}

void MillionaireGrid::ShowFor(platform::GLoader3D* vfx) { ui::PlayVFXOneShot(vfx, static_cast<float>(kVfxSeconds)); }

}  // namespace activity
