/*
 * Connects the rank and building screens to the rest of the client at start-up. Dialog classes are
 * registered under the names they are opened by, widget classes are tied to package URLs, and
 * function slots of shared services are filled with lambdas. Screens call those slots later to
 * reach quests, temples, pets or another dialog. The lambdas capture nothing, so they look up
 * their data when called, not when Install runs.
 */
#include "game/RankBuildingWiring.h"

#include <memory>
#include <vector>

#include "camp/base/HomeBuildingWidgets.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "gear/pets/PetWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "home/HomeServices.h"
#include "home/building/BuffDetailDialog.h"
#include "home/building/BuffSelectDialog.h"
#include "home/building/BuildConfirmDialog.h"
#include "home/building/BuildingDetailDialog.h"
#include "home/building/BuildingHelpDialog.h"
#include "home/building/BuildingHeroExchangeDialog.h"
#include "home/building/BuildingVIPBuyDialog.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeServices.h"
#include "modes/temple/TempleData.h"
#include "platform/uitk/UIObjectFactory.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestServices.h"
#include "quest/model/RegionQuestData.h"
#include "social/rank/ClanBossRankDialog.h"
#include "social/rank/RankAwardDialog.h"
#include "social/rank/RankData.h"
#include "social/rank/RankScreenServices.h"
#include "social/rank/RankScreens.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/SysFuncButton.h"

namespace game {

namespace detail_RankBuildingWiring {

// A new T is made for each object built from url, so T needs a default constructor.
template <class T>
void ComponentClass(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

// Waits for the dialog to open and only then assigns the ranking. type is taken by value, so it
// stays valid while the coroutine is suspended; if the open yields null, nothing is assigned.
platform::Task<> OpenRankList(pbproto::RankType type) {
  auto dialog = co_await ui::UIHelper::OpenDialog<social::RankListDialog>("RankListDialog");
  if (dialog) dialog->Assign(type);
}

}  // namespace detail_RankBuildingWiring

using namespace detail_RankBuildingWiring;

void RankBuildingWiring::Install() {
  // ---- the rank screens ----
  DialogRegistry::Add(ui::MakeDialogType<social::RankEntryDialog>("RankEntryDialog"));
  // OpenRankList opens the dialog by this same string, so the two must change together.
  DialogRegistry::Add(ui::MakeDialogType<social::RankListDialog>("RankListDialog"));
  DialogRegistry::Add(ui::MakeDialogType<social::RankAwardDialog>("RankAwardDialog"));
  DialogRegistry::Add(ui::MakeDialogType<social::RankAwardMorePlayerDialog>("RankAwardMorePlayerDialog"));
  social::RegisterRankWidgets();
  // The clan-style ranking and ranking-reward screens that take their pages from the caller.
  DialogRegistry::Add(ui::MakeDialogType<social::ClanBossRankDialog>("ClanBossRankDialog"));
  DialogRegistry::Add(ui::MakeDialogType<social::ClanRankRewardListDialog>("ClanRankRewardListDialog"));
  social::RegisterClanRankWidgets();

  auto& rank = social::RankScreenServices::Get();
  // Null while the quest data holds no entry for the id, so callers must check the pointer.
  rank.regionQuestInfo = [](std::int32_t questId) { return quest::QuestHelper::GetRegionQuestInfo(questId); };
  rank.claimRegionQuest = [](std::int32_t questId, pbproto::RankType type) {
    quest::QuestHelper::SendRegionQuestAwardRequest(questId, type);
  };
  rank.regionQuestsChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // Without a default agent the answer is false; the check must come before Get, which needs an
    // agent.
    return agent && agent->Get<quest::RegionQuestData>().IsDirty();
  };
  rank.todayTempleRank = [] { return modes::TempleHelper::GetTodayOpenRank(); };
  rank.petShowModel = [](std::int32_t petId) { return gear::PetWrapInfo(petId).ShowModel(); };
  rank.showPetInCell = [](platform::GObject* cell, std::int32_t petId) {
    const gear::PetWrapInfo pet(petId);
    // For a cell of another class, or a null one, the cast gives null: nothing is drawn, but the
    // caller still gets the pet's name.
    if (auto* role = dynamic_cast<hero::UnitRole*>(cell)) {
      role->SetIcon(pet.HeadIcon());
      role->ShowLevel(false);
      role->SetHasStar(0);
    }
    return pet.Name();
  };
  // The rank entry's feature entry asks for today's temple ranking among the first places.
  home::HomeServices::Get().growth.todayTempleRank = [] {
    return static_cast<std::int32_t>(modes::TempleHelper::GetTodayOpenRank());
  };
  // The tower strip opens the tower's ranking.
  modes::ModeServices::Get().openRankList = [](std::int32_t rankType) {
    // Forget lets the task finish on its own, so the slot does not wait for the dialog. The cast
    // does not check rankType, so callers must pass a pbproto::RankType number.
    OpenRankList(static_cast<pbproto::RankType>(rankType)).Forget();
  };
  // The quest top bar's reward bubble.
  quest::QuestServices::Get().showGiftItems = [](platform::GComponent& gift, const std::vector<item::ItemWrapInfo>& items) {
    // The strip keeps its own copy of the caller's list, which lives for this call only.
    auto strip = ui::UIObjectWrap<platform::GComponent>::Create<social::GiftBtn>(&gift);
    // A later call on the same bubble replaces the cells: two items and then one leave one cell.
    // The strip is released on return while the bubble's list goes on drawing, so the list must
    // not refer back to it.
    strip->Init(items);
  };

  // ---- the building screens ----
  DialogRegistry::Add(ui::MakeDialogType<home::BuildConfirmDialog>("BuildConfirmDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::BuildingDetailDialog>("BuildingDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::BuffDetailDialog>("BuffDetailDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::BuffSelectDialog>("BuffSelectDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::BuildingHeroExchangeDialog>("BuildingHeroExchangeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::BuildingHelpDialog>("BuildingHelpDialog"));
  DialogRegistry::Add(ui::MakeDialogType<home::BuildingVIPBuyDialog>("BuildingVIPBuyDialog"));
  home::Condition::Register();
  home::BuildingExchangeRole::Register();
  camp::UnitBuildingRole::Register("ui://Slb_Building/Unit_RoleSlot");
  home::HelpListItem::Register();
  home::BuildingHelpItem::Register();
  home::BuffItem::Register();
  widget::SysFuncButton::Register(home::BuildingDetailDialog::VipCardBtnUrl);
  // These three classes are bound through their own Url constants, with ComponentClass supplying
  // the factory.
  ComponentClass<home::BuffListItem>(home::BuffListItem::Url);
  ComponentClass<home::BuffLineItem>(home::BuffLineItem::Url);
  ComponentClass<home::BuffSelectItem>(home::BuffSelectItem::Url);
}

}  // namespace game
