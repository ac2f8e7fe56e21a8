/*
 * Handles taps, table loading and red dots for the home features. A tap handler tests CheckUnlock
 * first and, when refused, shows a lock tip and returns false before any screen opens. Facts owned
 * by other modules arrive through optional std::function slots in HomeServices, while bag, money
 * and player data come from the default GameAgent. Unless forced, the UpdateRedPoint methods
 * return early when their sources report no change, which leaves the previous dot standing.
 * RegisterHomeSysFuncs ties the classes to the ids under which the registry hands them out.
 */
#include "home/HomeSysFuncs.h"

#include <string>
#include <vector>

#include "clan/ClanHelper.h"
#include "clan/ClanRedPacketData.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableManager.h"
#include "home/DialogByName.h"
#include "home/HomeServices.h"
#include "home/MainDialog.h"
#include "home/building/BuildingHelper.h"
#include "home/building/HelpHelper.h"
#include "item/ItemData.h"
#include "item/ItemShowData.h"
#include "login/HomeTabHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/building.pb.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace home {

namespace detail_HomeSysFuncs {

using config::SystemUnlockID;

// An empty slot counts as false; calling an empty std::function directly would throw
// std::bad_function_call.
bool Slot(const std::function<bool()>& f) { return f && f(); }

// The text comes from the handler's config row, so a handler without a row refuses the tap with no
// tip.
void LockTip(const unlock::DefaultSysFunc& handler) {
  if (handler.Config()) unlock::SystemUnlockHelper::ShowLockMessage(handler.Config()->Desc);
}

// The list is taken by value so that the coroutine frame owns it while the load is suspended,
// whatever happens to the caller's vector.
platform::Task<> LoadGroup(std::vector<std::string> names) { co_await data::TableManager::Instance().LoadTables(names); }

// The bag or a balance changed this frame.
bool BagOrMoneyChanged() {
  // Without an agent nothing counts as changed, so BuildingSysFunc::UpdateRedPoint can call this
  // with no null check of its own.
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty());
}

// The outer order is the load order used by HeroSysFunc::WaitReady. Being a function-local static,
// the list also outlives the references which that coroutine keeps across its suspensions.
const std::vector<std::vector<std::string>>& HeroTableGroups() {
  static const std::vector<std::vector<std::string>> groups = {
      {"Hero", "HeroLevel", "HeroGrade", "HeroStar", "HeroQuality"},
      {"HeroAwake", "HeroBond"},
      {"Equip", "EquipWord", "EquipWordPriority", "EquipWordCost", "HeroRecommend"},
      {"EquipAwake", "EquipAwakeRefine", "EquipAwakeRefineCost", "EquipAwakeRefineAttr"},
      {"AttributeText"},
      {"ArtifactStar", "ArtifactLevel", "ArtifactAwake", "Master"},
      {"Skin", "SkinStar"},
      {"DrawPool", "Relic", "RelicStar", "RelicLevel", "RelicSuit"},
      {"Gemstone", "GemstoneLevel"}};
  return groups;
}

const std::vector<std::string>& BuildingTables() {
  static const std::vector<std::string> names = {"Building", "Talent"};
  return names;
}

const std::vector<std::string>& TribeTables() {
  static const std::vector<std::string> names = {"ClanRedPacket", "ClanRedPacketSkin", "ClanLevel"};
  return names;
}

}  // namespace detail_HomeSysFuncs

bool MainSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    detail_HomeSysFuncs::LockTip(*this);
    return false;
  }
  // Forget drops the task, so the tap is answered with true without waiting for the dialog to
  // finish opening.
  ui::UIHelper::OpenDialog<MainDialog>().Forget();
  return true;
}

platform::Task<bool> HeroSysFunc::WaitReady() {
  // One group after the other, each group's tables together.
  for (const std::vector<std::string>& group : detail_HomeSysFuncs::HeroTableGroups()) {
    co_await detail_HomeSysFuncs::LoadGroup(group);
  }
  // LoadGroup hands back no result, so true says that the loads have run to their end, not that a
  // particular table has rows.
  co_return true;
}

void HeroSysFunc::UpdateRedPoint(bool force) {
  using detail_HomeSysFuncs::Slot;
  const HomeServices::Heroes& heroes = HomeServices::Get().heroes;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  item::ItemShowData& shown = agent->Get<item::ItemShowData>();
  // The dirty flags and the changed slot are the only triggers for an unforced update. A new
  // reason for the dot needs its trigger added here too, or the dot stays stale until the next
  // forced call.
  if (!force && !Slot(heroes.changed) && !detail_HomeSysFuncs::BagOrMoneyChanged() &&
      !shown.IsDirty(item::ItemShowDataFlag::NewHero))
    return;
  // The first true reason settles the dot and spares the remaining slots. With mainHeroRedPoint
  // false and isNewRed true, masterCanUpgrade and seatHeroArtifact are not called.
  if (Slot(heroes.mainHeroRedPoint) || shown.isNewRed || Slot(heroes.masterCanUpgrade)) {
    SetRedDot(true, false);
    return;
  }
  SetRedDot(Slot(heroes.seatHeroArtifact), false);
}

// The base gets the arguments by move, so they must not be read after that call; the tab is
// recorded once the base has handled the opening.
void HeroSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  DefaultSysFunc::OnOpenDialog(std::move(args));
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Hero);
}

void AssistNavSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  DefaultSysFunc::OnOpenDialog(std::move(args));
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::AssistNav);
}

// The base method is deliberately not called, as it would go on to treat this entry like one with
// a screen.
void AssistNavMoreSysFunc::OnOpenDialog(ui::UIDialog::Args) {
  if (Config()) ui::UIHelper::ShowTip(Config()->Desc).Forget();
}

platform::Task<bool> BuildingSysFunc::WaitReady() {
  co_await detail_HomeSysFuncs::LoadGroup(detail_HomeSysFuncs::BuildingTables());
  co_return true;
}

bool BuildingSysFunc::OnClicked(ui::UIDialog::Args arg) {
  if (!CheckUnlock()) {
    detail_HomeSysFuncs::LockTip(*this);
    return false;
  }
  // A reference to the slot, not a copy. An empty slot leaves the ownership of building 1 unknown,
  // and then no unlock request is made.
  const auto& hasRecord = HomeServices::Get().buildings.hasRecord;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && hasRecord && !hasRecord(1)) {
    // The first building is unlocked on the server before its screen opens.
    BuildingHelper::ReqUnlock(*agent, 1);
  }
  // The call is virtual and lands in the override below, which is how a tap also records the
  // Building tab. No reply to the unlock request is awaited in this method.
  OnOpenDialog(std::move(arg));
  return true;
}

void BuildingSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  DefaultSysFunc::OnOpenDialog(std::move(args));
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Building);
}

// No agent is needed here: a forced call or a true changed slot is enough to evaluate redPoint,
// and an empty redPoint turns the dot off.
void BuildingSysFunc::UpdateRedPoint(bool force) {
  using detail_HomeSysFuncs::Slot;
  const HomeServices::Buildings& buildings = HomeServices::Get().buildings;
  if (!force && !Slot(buildings.changed) && !detail_HomeSysFuncs::BagOrMoneyChanged()) return;
  SetRedDot(Slot(buildings.redPoint), false);
}

void WorldSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  DefaultSysFunc::OnOpenDialog(std::move(args));
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::World);
}

platform::Task<bool> TribeSysFunc::WaitReady() {
  co_await detail_HomeSysFuncs::LoadGroup(detail_HomeSysFuncs::TribeTables());
  // The world-map tables load after the clan tables; their own answer is not needed.
  if (const auto& load = HomeServices::Get().clan.loadSlgTables) co_await load();
  co_return true;
}

namespace detail_HomeSysFuncs {
// The hadClan slot has priority when it is filled. Otherwise a non-empty clan UID in the player
// data means membership, and a missing agent means no clan.
bool HadClan() {
  const HomeServices::Clan& clan = HomeServices::Get().clan;
  if (clan.hadClan) return clan.hadClan();
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !agent->Get<player::PlayerData>().GetClanUID().empty();
}
}  // namespace detail_HomeSysFuncs

bool TribeSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    detail_HomeSysFuncs::LockTip(*this);
    return false;
  }
  const char* screen = detail_HomeSysFuncs::HadClan() ? "ClanMainV2Dialog" : "ClanListDialog";
  DialogByName::Open(screen).Forget();
  return true;
}

void TribeSysFunc::UpdateRedPoint(bool force) {
  using detail_HomeSysFuncs::Slot;
  const HomeServices::Clan& clan = HomeServices::Get().clan;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Joining or leaving a clan can show up in the player data alone, so that is watched next to the
  // clan's own slot.
  const bool changed = Slot(clan.changed) || agent->Get<clan::ClanRedPacketData>().IsDirty() ||
                       agent->Get<player::PlayerData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty() ||
                       agent->Get<player::MoneyData>().IsDirty();
  if (!force && !changed) return;
  // This veto comes before the other reasons, so a player barred from joining sees no dot even
  // when redPoint is true. An empty slot does not veto.
  if (clan.canJoinClan && !clan.canJoinClan()) {
    SetRedDot(false, false);
    return;
  }
  // A clan sign-in left today, a packet left to take and a clan mate's request the player can
  // still help come from here; the clan's other dots come through the slot.
  SetRedDot(!detail_HomeSysFuncs::HadClan() || clan::ClanHelper::CanSign(*agent) || clan::ClanHelper::RedPacketRed() ||
                HelpHelper::HadRewardHelp(*agent) || Slot(clan.redPoint),
            false);
}

// The checks run in order, and a refusing one shows its own tip and returns false. The base click
// handling is reached only when none has refused, so a new condition belongs above that last call.
bool SlgWorldSysFunc::OnClicked(ui::UIDialog::Args arg) {
  using detail_HomeSysFuncs::Slot;
  const HomeServices::WorldMap& map = HomeServices::Get().worldMap;
  if (!CheckUnlock()) {
    detail_HomeSysFuncs::LockTip(*this);
    return false;
  }
  if (!Slot(map.isSlgOpened)) {
    if (net::LoginHelper::GetSeasonID() >= config::ParameterTable::SlgSystemOpenSeason) {
      ui::UIHelper::ShowTipWithKey("SLGWillComeTip");
      return false;
    }
  } else if (!Slot(map.isSlgWorldOpened)) {
    ui::UIHelper::ShowTipWithKey("SLGWorldTmpClose");
    return false;
  }
  // An empty campUnlocked slot reads as locked, so the tap is refused until another module has
  // filled the slot.
  if (!Slot(map.campUnlocked)) {
    ui::UIHelper::ShowTipWithKey("SlgWorldLockTips");
    return false;
  }
  return DefaultSysFunc::OnClicked(std::move(arg));
}

void SlgWorldSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  DefaultSysFunc::OnOpenDialog(std::move(args));
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::SlgWorld);
}

// A handler class takes effect for its id only through its entry here; overriding the methods is
// not enough.
void RegisterHomeSysFuncs() {
  using config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<MainSysFunc>({SystemUnlockID::Main});
  SysFuncImplAttribute::Register<HeroSysFunc>({SystemUnlockID::Hero});
  SysFuncImplAttribute::Register<AssistNavSysFunc>({SystemUnlockID::AssistNav});
  SysFuncImplAttribute::Register<AssistNavMoreSysFunc>({SystemUnlockID::AssistNavMore});
  SysFuncImplAttribute::Register<BuildingSysFunc>({SystemUnlockID::Building});
  SysFuncImplAttribute::Register<WorldSysFunc>({SystemUnlockID::World});
  SysFuncImplAttribute::Register<TribeSysFunc>({SystemUnlockID::Tribe});
  SysFuncImplAttribute::Register<SlgWorldSysFunc>({SystemUnlockID::SlgWorld});
}

}  // namespace home
