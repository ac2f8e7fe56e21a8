#include "game/CampSkinsWiring.h"

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "camp/base/SLBVisitorDialog.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SeasonCardDialog.h"
#include "camp/skins/CampDecorateDialog.h"
#include "camp/skins/CampSkinScreens.h"
#include "camp/skins/SlgCustomization.h"
#include "camp/skins/SlgSkinChange.h"
#include "camp/skins/SlgSkinSkills.h"
#include "camp/skins/SlgSkinStarUp.h"
#include "commerce/MonthCardData.h"
#include "commerce/SeasonData.h"
#include "core/GameAgentBase.h"
#include "data/params/Activity.h"
#include "game/DialogRegistry.h"
#include "item/ItemServices.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

void CampSkinsWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<camp::SLBVisitorDialog>("SLBVisitorDialog"));
  // The skin select screen is opened by the skin rules, which hand it its param once open.
  DialogRegistry::Add(ui::MakeDialogType<camp::CampSkinSelectDialog>("CampSkinSelectDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::CampSkinDetailDialog>("CampSkinDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::CampDecorateDialog>("CampDecorateDialog"));
  camp::RegisterCampSkinScreens();
  camp::RegisterCampDecorate();
  // The town and march-team skins: opened by the world map's own-camp tile.
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingCustomizationDialog>("SlgBuildingCustomizationDialog"));
  camp::RegisterSlgCustomization();
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingCustomizationStarUpDialog>("SlgBuildingCustomizationStarUpDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgSkinUpgradeDialog>("SlgSkinUpgradeDialog"));
  camp::RegisterSlgSkinStarUp();
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingSkinChangeDialog>("SlgBuildingSkinChangeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingSkinNewGetDialog>("SlgBuildingSkinNewGetDialog"));
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgSkinPreviewDialog>("SlgSkinPreviewDialog"));
  camp::RegisterSlgSkinChange();
  // The skin-skill screen is reached by its row name from data.
  DialogRegistry::Add(ui::MakeDialogType<camp::SlgBuildingSkinSkillDialog>("SlgBuildingSkinSkillDialog"));
  camp::RegisterSlgSkinSkills();
  // The season card, opened by the world map's search screen; its month cards are the purchases'.
  DialogRegistry::Add(ui::MakeDialogType<camp::SeasonCardDialog>("SeasonCardDialog"));
  camp::RegisterSeasonCard();
  auto& card = camp::SeasonCardServices::Get();
  card.active = [](std::int32_t id) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr && commerce::MonthCardHelper::InActive(*agent, id);
  };
  card.drawn = [](std::int32_t id) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr && commerce::MonthCardHelper::IsGet(*agent, id);
  };
  card.rewardEnded = [] { return commerce::MonthCardHelper::IsEnd(); };
  card.cardsChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent != nullptr && agent->Get<commerce::MonthCardData>().IsDirty();
  };
  card.buyEndTime = [] { return activity::ActivityTemplateHelper::GetBuyEndTime(data::ClientParameterFields::SeasonActivityId); };
  card.claim = [](std::int32_t id) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) commerce::MonthCardHelper::ReqMonthCard(*agent, {id});
  };
  // A camp skin item's tip is the skin's detail (the item id is the skin id).
  item::ItemServices& items = item::ItemServices::Get();
  items.openTip = [previous = items.openTip](item::ItemTipKind kind, std::int32_t id) {
    if (kind == item::ItemTipKind::CampSkin) {
      camp::CampDialogs::Open("CampSkinDetailDialog", id).Forget();
    } else if (kind == item::ItemTipKind::SlgSkin) {
      // A town or march-team skin item: the skin at its highest star (the item id is the skin id).
      [](std::int32_t skin) -> platform::Task<> {
        auto preview = co_await ui::UIHelper::OpenDialog<camp::SlgSkinPreviewDialog>("SlgSkinPreviewDialog");
        if (preview) preview->Assign(skin);
      }(id)
                                   .Forget();
    } else if (previous) {
      previous(kind, id);
    }
  };
  // The profile's visit button: the board is asked for, then the visit opens (not in a battle).
  social::PlayerInfoPanel::visitPlayer = [](const pbproto::PlayerDetailInfo& info) {
    camp::SLBVisitorDialog::Visit(info).Forget();
  };
  // The visited player's medal is the one his liveness reaches in the current season.
  camp::CampVisitServices::Get().seasonLivenessIcon = [](std::int32_t liveness) {
    return commerce::SeasonHelper::GetSeasonLivenessIconByValue(liveness, activity::ActivityTemplateData::ActivitySeasonId);
  };
}

}  // namespace game
