/*
 * Feeds the home building labels from HomeBuildingRules and adds the production bubble, the help
 * button and the research display. The inherited Update asks CheckRefreshDirty, Refresh then calls
 * the checks defined here, and OnRefresh adds what is special to each kind. Production depends on
 * the clock and not only on changed records, so SLBHudBuidlingRes also recalculates it in OnTick,
 * where it looks for newly granted awards too. Taps on the prompt or finish buttons only send
 * requests through the rules; the labels change later, when the data does.
 */
#include "camp/base/SLBHudBuilding.h"

#include <algorithm>

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/HomeBuildingWidgets.h"
#include "camp/buildings/CampScreenControls.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "data/params/CampBuildings.h"
#include "data/params/SubMessageKey_1.h"
#include "item/ItemHelper.h"
#include "item/ItemShowData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/building.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace camp {

namespace detail_SLBHudBuilding {

// The rules object is looked up on every use and not kept, so the labels follow whichever one is
// current.
HomeBuildingRules& HudRules() { return HomeBuildingRules::Current(); }

std::int32_t HudProduceTimes() { return config::ParameterTable::BuildProduceTimes; }

}  // namespace detail_SLBHudBuilding

using namespace detail_SLBHudBuilding;

// ---- SLBHudBuilding ----

const config::Building* SLBHudBuilding::BuildingConfig() const { return dynamic_cast<const config::Building*>(Config); }

const pbproto::BuildingInfo* SLBHudBuilding::BuildingInfo() const { return HudRules().Info(ID()); }

std::int32_t SLBHudBuilding::GetLevel() {
  const pbproto::BuildingInfo* info = BuildingInfo();
  // A building without a record has level 0; CheckIsLock treats the same absence as locked.
  return info ? info->Level : 0;
}

bool SLBHudBuilding::CheckRefreshDirty(core::GameAgentBase&) { return HudRules().InfoDirty(ID()); }

void SLBHudBuilding::OnInit() {}

bool SLBHudBuilding::CheckRedpoint() {
  // An empty slot settles the answer at once. Otherwise only a BuildingShow row with a system id
  // can light the dot, and a system with no handler counts as no red dot.
  if (HudRules().HasEmptySlot(ID())) return true;
  const config::Building* row = BuildingConfig();
  if (row && row->Type == pbproto::BuildingType::BuildingShow && row->SystemID != config::SystemUnlockID{}) {
    auto handler = unlock::SysFuncHelper::GetFuncImplt(row->SystemID, 0);
    return handler && handler->RedPointValue();
  }
  return false;
}

bool SLBHudBuilding::CheckCanUpgrade() { return HudRules().CanLevelUpAndPay(ID()); }

bool SLBHudBuilding::CheckIsLock() { return BuildingInfo() == nullptr; }

bool SLBHudBuilding::CheckCanUnlock() { return HudRules().CanUnlock(ID()); }

// ---- SLBHudBuidlingRes ----

void SLBHudBuidlingRes::DescribeFields(ui::BindFieldList& f) {
  SLBHudBuilding::DescribeFields(f);
  f.Control("_rewardTip", _rewardTip);
  f.Control("_promptBubble", _promptBubble, "GButton");
  f.Controller("_hasPrompt", _hasPrompt);
  f.Controller("_fireTip", _fireTip);
  f.Control("_bubbleNum", _bubbleNum, "GTextField");
  f.Transition("_showTip", _showTip);
  f.Control("_bar", _bar, "GProgressBar");
}

void SLBHudBuidlingRes::ConstructFromResource() {
  SLBHudBuilding::ConstructFromResource();
  if (_promptBubble) _promptBubble->OnClick().Add([this](platform::EventContext&) { OnClickPrompt(); });
  if (_rewardTip) _rewardTip->SetVisible(false);
  const std::int32_t times = HudProduceTimes();
  // Production steps per minute, in whole numbers: a step of 10 seconds gives 6. A step longer
  // than 60 seconds gives 0, as does a zero setting, and ShowProduction checks for 0 before
  // dividing.
  _produceCoef = times != 0 ? 60 / times : 0;
  if (_bar) {
    // These parts are looked up by name inside the bar, so they are found only after the base call
    // has bound _bar.
    _icon = dynamic_cast<platform::GLoader*>(_bar->GetChild("bubbleIcon"));
    _isMax = _bar->GetController("isMax");
  }
  if (_promptBubble) {
    _num = _promptBubble->GetController("num");
    if (_num && _num->PageCount() > 1) _num->SetSelectedIndex(1);
  }
}

// The base ConstructFromResource reaches this through a virtual call, before _icon, _isMax and
// _num have been looked up. Only controllers bound by DescribeFields can be reset here.
void SLBHudBuidlingRes::ResetAllControllers() {
  SLBHudBuilding::ResetAllControllers();
  platform::uitk::SelectPage(_hasPrompt, 0);
  platform::uitk::SelectPage(_fireTip, 0);
}

std::int32_t SLBHudBuidlingRes::ProducedTime() const {
  const pbproto::BuildingInfo* info = BuildingInfo();
  const std::uint32_t start = info ? info->StartTime : 0;
  // The unsigned difference is read back as signed, so a start slightly ahead of the clock gives a
  // small negative number: 100 minus 103 is -3. Without a record the start is 0 and the result is
  // the whole Unix time.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(net::ServerTimeHelper::unixTime()) - start);
}

void SLBHudBuidlingRes::ShowProduction() {
  const config::Building* row = BuildingConfig();
  const std::int32_t itemId = row ? row->ProduceItemID : 0;
  const std::int32_t times = HudProduceTimes();
  // Only finished steps count: 125 seconds at 10 seconds a step make 12.
  const std::int32_t steps = times != 0 ? ProducedTime() / times : 0;
  // MaxProduceTime is scaled by steps per minute, so 60 with a coefficient of 6 caps production at
  // 360 steps.
  const std::int32_t maxSteps = (row ? row->MaxProduceTime : 0) * _produceCoef;
  platform::uitk::SelectPage(_hasPrompt, itemId > 0 && steps > 0 ? 1 : 0);
  if (_bar) {
    _bar->SetMax(maxSteps);
    _bar->SetValue(steps);
  }
  // From here on the amount stops growing, because the sum below uses the smaller of steps and
  // maxSteps.
  platform::uitk::SelectPage(_isMax, steps >= maxSteps ? 1 : 0);
  if (_bubbleNum) {
    const std::int64_t perMinute = HudRules().ProduceNum(ID());
    // Multiplying in 64 bits before dividing keeps fractions of a minute: 5 per minute over 7
    // steps at 6 steps a minute gives 35 / 6 = 5, whereas dividing first would give 0.
    const std::int64_t amount =
        _produceCoef != 0 ? perMinute * static_cast<std::int64_t>(std::min(steps, maxSteps)) / _produceCoef : 0;
    _bubbleNum->SetText(player::UITextHelper::GetMoney(amount));
  }
}

void SLBHudBuidlingRes::OnRefresh() {
  // A locked building must not offer a harvest, so the prompt is hidden and the rest is skipped.
  // OnTick does not run while locked, so nothing turns it back on.
  if (isLock) {
    platform::uitk::SelectPage(_hasPrompt, 0);
    return;
  }
  if (_touch) _touch->SetVisible(true);
  const config::Building* row = BuildingConfig();
  if (_icon && row) _icon->SetUrl(item::ItemHelper::GetIcon(row->ProduceItemID).value_or(std::string()));
  ShowProduction();
}

void SLBHudBuidlingRes::OnTick() {
  const config::Building* row = BuildingConfig();
  // Time alone moves production forward, without any dirty data, hence the update on every tick.
  if (row && row->ProduceItemID > 0) ShowProduction();
  CheckAward();
}

const pbproto::ItemShowInfo* FindProductAward(std::int32_t itemId, const std::int32_t* campId) {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return nullptr;
  const auto& shown = agent->Get<item::ItemShowData>();
  // Awards are reported only while the data is marked dirty, so an old one is not shown again on
  // later ticks.
  if (!shown.IsDirty()) return nullptr;
  if (shown.ShowType != pbproto::ItemShowType::ItemShowBuilding &&
      shown.ShowType != pbproto::ItemShowType::ItemShowCampFactoryChild) {
    return nullptr;
  }
  auto entry = std::find_if(shown.ShowInfosCaches.begin(), shown.ShowInfosCaches.end(), [&](const pbproto::ItemShowInfo& info) {
    // A null campId accepts an entry from any camp. If several entries match, the first one wins
    // and their amounts are not added up.
    return info.ItemID == itemId && (!campId || info.Param1() == *campId);
  });
  // The pointer refers to an entry in the shared cache; use it at once, as CheckAward does, and
  // don't store it.
  return entry == shown.ShowInfosCaches.end() ? nullptr : &*entry;
}

void ShowAwardTip(platform::GComponent* tip, std::int32_t itemId, std::int64_t num) {
  if (!tip) return;
  if (auto* icon = dynamic_cast<platform::GLoader*>(tip->GetChild("icon"))) {
    icon->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(std::string()));
  }
  if (auto* text = dynamic_cast<platform::GTextField*>(tip->GetChild("num"))) {
    text->SetText(player::UITextHelper::GetItemNum(itemId, num));
  }
  // Shown last, once icon and number are in place, so the tip doesn't appear with the previous
  // award's content.
  tip->SetVisible(true);
}

void SLBHudBuidlingRes::CheckAward() {
  const std::int32_t itemId = ProduceItemID();
  const pbproto::ItemShowInfo* entry = FindProductAward(itemId, nullptr);
  if (!entry) return;
  ShowAwardTip(_rewardTip, itemId, entry->Num);
  if (_showTip) _showTip->Play();
  if (_onGetAward) _onGetAward(this);
}

void SLBHudBuidlingRes::OnClickPrompt() {
  if (isLock) return;
  // The subscription request comes first, and success is remembered with Today validity. The
  // product is requested whatever the answer.
  if (sdk::SubMsgSDKHelper::RequestSubscribeMessage(config::ClientParameterTable::SubMessageTmpIds_1, true)) {
    player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::SubMessageKey_1, 1, core::DataValidityType::Today);
  }
  HudRules().ReqGetProduct(ID());
}

// ---- SLBHudBuildingFriend ----

void SLBHudBuildingFriend::DescribeFields(ui::BindFieldList& f) {
  SLBHudBuilding::DescribeFields(f);
  f.Control("_fin", _fin, "GButton");
  f.Controller("_showhelp", _showhelp);
}

void SLBHudBuildingFriend::ConstructFromResource() {
  SLBHudBuilding::ConstructFromResource();
  if (_fin) _fin->OnClick().Add([this](platform::EventContext&) { Finish(); });
}

// Replaces the base check instead of extending it, so this label refreshes only on what this one
// rule reports.
bool SLBHudBuildingFriend::CheckRefreshDirty(core::GameAgentBase&) { return HudRules().BuildingTalentOrHelpChanged(); }

void SLBHudBuildingFriend::OnRefresh() {
  const config::Building* row = BuildingConfig();
  if (isLock || !row || row->SystemID != config::SystemUnlockID::HeroFriend || !_redDot) return;
  // Mirrors the red dot page, which is already up to date because Refresh sets it before calling
  // OnRefresh.
  platform::uitk::SelectPage(_showhelp, _redDot->SelectedIndex());
}

void SLBHudBuildingFriend::Finish() { HudRules().ReqTalentHelp(); }

// ---- SLBHUDBuildingTech ----

void SLBHUDBuildingTech::DescribeFields(ui::BindFieldList& f) {
  SLBHudBuilding::DescribeFields(f);
  f.Wrap("_working", _working);
  f.Control("_fin", _fin, "GButton");
  f.Controller("_work", _work);
}

void SLBHUDBuildingTech::ConstructFromResource() {
  SLBHudBuilding::ConstructFromResource();
  if (_fin) _fin->OnClick().Add([this](platform::EventContext&) { Finish(); });
}

void SLBHUDBuildingTech::ResetAllControllers() {
  SLBHudBuilding::ResetAllControllers();
  platform::uitk::SelectPage(_work, 0);
}

// The usual building reasons come first; research is asked about only when they give none.
bool SLBHUDBuildingTech::CheckRedpoint() { return SLBHudBuilding::CheckRedpoint() || HudRules().HasResearch(); }

bool SLBHUDBuildingTech::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudBuilding::CheckRefreshDirty(agent) || HudRules().TalentChanged();
}

void SLBHUDBuildingTech::OnRefresh() {
  if (isLock) {
    platform::uitk::SelectPage(_work, 0);
    return;
  }
  const pbproto::BuildingInfo* info = BuildingInfo();
  const bool isTech = info && info->ID == config::BuildingTable::Instance().TechBuildingId;
  // Page 0 is kept for buildings other than the tech building, which is recognised by its id in
  // the building table.
  platform::uitk::SelectPage(_work, isTech ? 1 : 0);
  if (!isTech) return;
  const std::int32_t state = HudRules().ResearchState();
  // Shifted by one to leave page 0 free: state 0 selects page 1 and state 1 selects page 2. Only
  // state 1 refreshes the _working part.
  platform::uitk::SelectPage(_work, state + 1);
  if (state == 1 && _working) _working->Refresh();
}

void SLBHUDBuildingTech::OnTick() {
  // Runs on every tick while unlocked, whatever the research state.
  if (_working) _working->Update();
}

void SLBHUDBuildingTech::Finish() { HudRules().ClickBuffSelect(); }

// ---- SLBHudVisit ----

void SLBHudVisit::Refresh() {
  // Overrides the whole refresh, so only the name is handled here: no lock, red dot or upgrade
  // check is made.
  if (!_buildName || !Config) return;
  const config::SlbNameOption option = Config->GetNameOption();
  if (platform::GComponent* parent = _buildName->Parent()) parent->SetVisible(option != config::SlbNameOption::None);
  if (option == config::SlbNameOption::Name) _buildName->SetText(Config->GetName());
}

void RegisterHomeHud() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud_Building",
                                           [] { return std::make_shared<SLBHudBuidlingRes>(); });
  UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud_Main", [] { return std::make_shared<SLBHUDItemMain>(); });
  UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud_Friend",
                                           [] { return std::make_shared<SLBHudBuildingFriend>(); });
  UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud_Tech",
                                           [] { return std::make_shared<SLBHUDBuildingTech>(); });
  UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud_Big", [] { return std::make_shared<SLBHUDItemBig>(); });
  // These five components differ in layout only as far as this code is concerned; they all share
  // one class.
  for (const char* url :
       {"ui://Slb_Entrance/Unit_Hud2", "ui://Slb_Entrance/Unit_Hud_MainCity2", "ui://Slb_Entrance/Unit_Hud_Main2",
        "ui://Slb_Entrance/Unit_Hud_TownGate2", "ui://Slb_Entrance/Unit_Hud_CivilianResidencei2"}) {
    UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SLBHudVisit>(); });
  }
}

}  // namespace camp
