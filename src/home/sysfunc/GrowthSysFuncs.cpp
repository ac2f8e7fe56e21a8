/*
 * Runs the taps, red dots, pop-up condition and unlock condition of a group of home entries. The
 * handlers read their state from nodes of the game agent and from optional callbacks in
 * HomeServices, so a missing agent or callback is dealt with where it is used. Red dots are
 * polled: UpdateRedPoint looks at change flags first and recomputes a dot after a change or when
 * force is set. Little is kept between calls, chiefly the mini-game's effects with its stored mark
 * and the bag's one-time flag.
 */
#include "home/sysfunc/GrowthSysFuncs.h"

#include <vector>

#include "config/SystemPopup.h"
#include "config/SystemUnlock.h"
#include "config/rules/Home.h"
#include "core/GameAgent.h"
#include "home/DialogByName.h"
#include "home/HomeServices.h"
#include "home/idle/TrainingHelper.h"
#include "home/sysfunc/EntryCommon.h"
#include "home/sysfunc/EntryViews.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"
#include "net/LoginHelper.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SysFuncButton.h"

namespace home {

using entry::Slot;

namespace detail_GrowthSysFuncs {
// Gives false while there is no agent, so callers that do not test the agent themselves can still
// ask.
bool ItemsChanged() {
  core::GameAgent* agent = entry::Agent();
  return agent && agent->Get<item::ItemData>().IsDirty();
}
bool RedPacketsChanged() { return Slot(HomeServices::Get().panels.redPacketsChanged); }
}  // namespace detail_GrowthSysFuncs

// ---- Line-up ----

bool GroupSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  entry::OpenThen("GroupDialog", {}, [](ui::UIDialog& dialog) {
    if (auto* view = dynamic_cast<IGroupDialogView*>(&dialog)) view->Assign(BattleSection);
  });
  return true;
}

// The two dots have separate triggers. The ordinary dot copies isNewRed only while the NewHero
// flag is dirty, and force does not refresh it; the special dot is cleared on force or on an item
// or red-packet change.
void GroupSysFunc::UpdateRedPoint(bool force) {
  core::GameAgent* agent = entry::Agent();
  if (!agent) return;
  auto& shown = agent->Get<item::ItemShowData>();
  if (shown.IsDirty(item::ItemShowDataFlag::NewHero)) SetRedDot(shown.isNewRed, false);
  if (force || detail_GrowthSysFuncs::ItemsChanged() || detail_GrowthSysFuncs::RedPacketsChanged()) SetSpcRedDot(false);
}

// ---- Mini-game ----

MiniGameSysFunc::MiniGameSysFunc() : Key(net::LoginHelper::GetPlayerUID() + "_MiniGameSysFunc") {}

// Adds the two effects and lights the dot once per handler. The early returns leave isInit false,
// so each UpdateRedPoint tries again until a SysFuncButton is bound. A stored mark other than 0
// means the entry was tapped before, and nothing is added.
void MiniGameSysFunc::TryInit() {
  if (isInit) return;
  auto* button = dynamic_cast<widget::SysFuncButton*>(GetBtn().get());
  if (!button || player::UserLocalStorageHelper::GetInt(Key, 0) != 0) return;
  isInit = true;
  auto make = [button](int index, const char* effect) {
    auto loader = std::make_shared<platform::GLoader3D>();
    loader->SetXY(60, 62);
    loader->SetSize(50, 50);
    loader->GObject::SetScale(0.6f, 0.6f);  // the object's scale, not the 3D content's
    button->AddChild(loader);
    // The child index sets the drawing order: 0 puts the back effect beneath the button's other
    // children, and 2 puts the front effect above the two lowest.
    button->SetChildIndex(loader.get(), index);
    ui::UIHelper::StartLoadVFX(loader.get(), effect);
    return loader;
  };
  vfxback = make(0, BackEffect);
  vfxfront = make(2, FrontEffect);
  SetRedDot(true, false);
}

void MiniGameSysFunc::UpdateRedPoint(bool force) {
  TryInit();
  if (force || detail_GrowthSysFuncs::ItemsChanged() || detail_GrowthSysFuncs::RedPacketsChanged()) SetSpcRedDot(false);
}

bool MiniGameSysFunc::OnClicked(ui::UIDialog::Args arg) {
  DefaultSysFunc::OnClicked(std::move(arg));
  // Key starts with the player's UID, so the mark belongs to one player and a second account on
  // the same device still sees the effects.
  player::UserLocalStorageHelper::SetInt(Key, 1, core::DataValidityType::Permanent);
  SetRedDot(false, false);
  // Both loaders are null when TryInit never got as far as making them, for example after a
  // restart with the mark already stored.
  if (vfxback && vfxfront) {
    vfxback->SetVisible(false);
    vfxfront->SetVisible(false);
  }
  return true;
}

// ---- Bag ----

void BagSysFunc::UpdateRedPoint(bool force) {
  core::GameAgent* agent = entry::Agent();
  if (!agent) return;
  const bool items = detail_GrowthSysFuncs::ItemsChanged();
  if (force || items) SetRedDot(item::ItemHelper::CheckBagRedPoint(*agent, 0), false);
  // True from the first update inside the red-packet hours until firstInTime is set below. The
  // start of the hours changes no item, so without this test the special dot would wait for some
  // unrelated change.
  const bool window = item::ItemServices::Get().RegionRedPacketInTime() && !firstInTime;
  if (window || force || items || detail_GrowthSysFuncs::RedPacketsChanged()) {
    if (window) firstInTime = true;
    constexpr std::int32_t kItemRegionRedPacket = 22;
    SetSpcRedDot(item::ItemHelper::CheckSpcRedPacketBagRedPoint(*agent, kItemRegionRedPacket));
  }
}

// ---- Ranks ----

namespace detail_GrowthSysFuncs {
// The request goes out after the screen has opened. The sixth rank type is today's temple rank
// from its callback, or 0 when no callback is set; the list keeps eight entries either way.
platform::Task<> OpenRanks() {
  co_await DialogByName::Open("RankEntryDialog");
  const auto& temple = HomeServices::Get().growth.todayTempleRank;
  using pbproto::RankType;
  pbproto::RankTopRequest req;
  req.rankTypeList = {RankType::RankForce,       RankType::RankSection,
                      RankType::RankHardSection, RankType::RankTrial,
                      RankType::RankBabelTower,  temple ? static_cast<RankType>(temple()) : static_cast<RankType>(0),
                      RankType::RankStudent,     RankType::RankPet};
  entry::Send(req);
}
}  // namespace detail_GrowthSysFuncs

bool RankSysFunc::OnClicked(ui::UIDialog::Args) {
  if (!CheckUnlock()) {
    entry::LockTip(*this);
    return false;
  }
  detail_GrowthSysFuncs::OpenRanks().Forget();
  return true;
}

void RankSysFunc::UpdateRedPoint(bool force) {
  if (!force && !entry::CountersChanged()) return;
  SetRedDot(Slot(HomeServices::Get().growth.rankHasAward), false);
}

// ---- Idle rewards ----

std::int32_t TrainingQuickSysFunc::GetQuickMaxFreeCount() {
  core::GameAgent* agent = entry::Agent();
  // Without an agent there is no addition to apply, so the plain daily count is the answer.
  return agent ? TrainingHelper::GetQuickMaxFreeCount(*agent) : config::ParameterTable::TrainingQuickDailyFreeCount;
}

void TrainingQuickSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Growth& growth = HomeServices::Get().growth;
  core::GameAgent* agent = entry::Agent();
  const bool additions = agent && agent->Get<player::AdditionData>().IsDirty();
  // The ordinary dot depends on the used count and on the maximum, and additions can move the
  // maximum, so either change leads to a new comparison. With 3 free and 2 used the dot shows; at
  // 3 used it goes out.
  if (force || Slot(growth.trainingChanged) || additions) {
    const std::int32_t used = growth.trainingFreeQuickTimes ? growth.trainingFreeQuickTimes() : 0;
    SetRedDot(used < GetQuickMaxFreeCount(), false);
    // A forced update has now set both dots, so the change tests below have nothing to add.
    if (force) {
      SetSpcRedDot(false);
      return;
    }
  }
  if (detail_GrowthSysFuncs::ItemsChanged() || detail_GrowthSysFuncs::RedPacketsChanged()) SetSpcRedDot(false);
}

bool TrainingSysFunc::CanPop(const config::SystemPopup& cfg) {
  const auto& startOf = HomeServices::Get().growth.trainingStartTime;
  const std::int64_t start = startOf ? startOf() : 0;
  // A start below 1 means idle rewards are not running. Without this test the time since 0 would
  // exceed nearly any limit and the pop-up would show.
  if (start < 1) return false;
  // CValue1 is in minutes and the comparison is strict: with 30 the limit is 1800 seconds, so 1800
  // does not pop and 1801 does.
  return static_cast<double>(entry::Now() - start) > static_cast<double>(cfg.CValue1) * 60.0;
}

// ---- Skin quests ----

platform::Task<bool> SkinQuestSysFunc::WaitReady() { return entry::LoadReady({"Quest", "MiniGameModelAward"}); }

// CheckUnlock reads player counters, so a counter change is what calls for a new check.
bool SkinQuestSysFunc::TriggerUnlockCheck() { return entry::CountersChanged(); }

bool SkinQuestSysFunc::CheckUnlock() {
  core::GameAgent* agent = entry::Agent();
  if (!agent) return false;
  const auto& values = agent->Get<player::PlayerValueData>();
  // The current model's number is the key into the award counters. With model 3, only award
  // counter 3 at 1 or more locks the entry; an award for model 4 leaves it to the default check.
  const std::int32_t model = values.GetIntValue(pbproto::PlayerValueType::PlayerValuePlayerModel, 0);
  if (values.GetIntValue(pbproto::PlayerValueType::PlayerValuePlayerModelAward, model) >= 1) return false;
  return DefaultSysFunc::CheckUnlock();
}

void SkinQuestSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().panels.questsChanged)) return;
  SetRedDot(Slot(HomeServices::Get().growth.skinQuestFinish), false);
}

}  // namespace home
