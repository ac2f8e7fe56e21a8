/*
 * Carries out what a quest cell's button asks for and sends the reports for quests done through
 * platform actions. JumpTo is the main entry: it sorts out share, friend-invite and skin quests
 * first, and passes what remains through the temple check to the general system jump. Dialog
 * openings and the delayed share report are coroutines started with Forget, so callers do not wait
 * for them. The share report is guarded by the static _isLock, which lets one wait run at a time.
 * Look-ups go through the default agent and loaded tables, and each function has its own answer
 * when either is missing.
 */
#include <chrono>
#include <random>
#include <string>

#include "config/GuideTable.h"
#include "config/MiniGameModelAwardTable.h"
#include "config/MiniGameTable.h"
#include "config/QuestTable.h"
#include "config/SystemJumpTable.h"
#include "config/TempleTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "data/params/Game.h"
#include "data/params/QuestModel.h"
#include "item/SystemJumpHelper.h"
#include "modes/battle/BattleHelper.h"
#include "modes/temple/TempleData.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "player/PlayerValueData.h"
#include "quest/guide/GuideUIHelper.h"
#include "quest/model/MiniGameViews.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestHelperDetail.h"
#include "quest/model/QuestServices.h"
#include "quest/model/SkinQuestHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/UIHelper.h"

namespace quest {

namespace detail_QuestJumps {

// CatchTempleJump relies on both bounds being inclusive and on the ids running in race order
// without gaps.
constexpr std::int32_t kFirstTempleJump = 108;  // HeroRaceWater (1) + 107
constexpr std::int32_t kLastTempleJump = 113;   // HeroRaceNone (6) + 107

const config::Quest* QuestRow(std::int32_t id) {
  const auto& table = config::QuestTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

// The value serves as the row id in the MiniGame and MiniGameModelAward tables; without an agent
// it is 0.
std::int32_t PlayerModel() {
  auto* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValuePlayerModel, 0) : 0;
}

void CloseSkinQuestDialog() { ui::UIHelper::CloseDialog("SkinQuestDialog"); }

void StartGuideBattle() {
  auto* agent = core::GameAgent::Default();
  if (!agent) return;
  sdk::ReportHelper::ReportBeginGuideMap(config::ClientParameterTable::GuideMapId);
  modes::BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleSection, config::ClientParameterTable::GuideSectionID,
                                      0);
}

// uiName is taken by value because the coroutine uses it after its first suspension, when a
// caller's string may be gone. If the dialog is not there or is not an IMiniGameIn, the assignment
// is skipped but the join is still tracked.
platform::Task<> OpenMiniGame(std::string uiName, std::int32_t gameId, std::int32_t level) {
  co_await ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(uiName), ui::UIDialog::Args{});
  if (auto* game = dynamic_cast<IMiniGameIn*>(ui::UIDialogManager::Instance().GetDialog(uiName).get())) {
    game->Assign(gameId, level);
  }
  const auto& track = QuestServices::Get().trackMiniGameJoin;
  if (track) track(gameId, level);
}

}  // namespace detail_QuestJumps

using namespace detail_QuestJumps;

// The order of the cases matters: the check type is tested before SysJump, so a share quest never
// reaches its jump id.
void QuestHelper::JumpTo(std::int32_t id) {
  const config::Quest* row = QuestRow(id);
  if (!row) return;
  namespace P = config::ClientParameterTable;
  if (row->CheckType == pbproto::QuestCheckType::QuestCheckShare) {
    const auto& cards = P::VuzudaSdkShareCardIds;
    if (cards.empty()) {
      // Nothing to share: no share and no report, which the server would count as one.
      core::Log::Warn("[Quest] share quest " + std::to_string(id) + " without share card ids");
      return;
    }
    std::mt19937 random(static_cast<std::uint32_t>(platform::Time::Clock().UnixTimeNs()));
    // The bounds are inclusive, hence size - 1: three cards give indexes 0 to 2. The empty check
    // above also keeps this subtraction from wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, cards.size() - 1);
    sdk::SDKHelper::VuzudaSDKShare(std::to_string(cards[pick(random)]));
    SendQuestRequestShare().Forget();
    return;
  }
  const std::int32_t jump = row->SysJump;
  bool guideBattle = false;
  if (jump == P::FriendInviteShareId) {
    const auto& slot = QuestServices::Get().friendInviteActivityId;
    // An unset slot and an activity id of 0 are treated alike: nothing is shared, and no ordinary
    // jump follows.
    const std::int32_t activity = slot ? slot() : 0;
    core::Log::Info("获取私密消息" + std::to_string(activity));
    if (activity != 0) sdk::SDKHelper::WxInviteShare(activity);
    return;
  }
  // Both skin jumps close the skin dialog, whatever the mode. In the tutorial mode either one
  // starts the guide battle; outside it only SkinQuestShareId goes on to the template choice.
  if (jump == P::SkinQuestShareId || jump == P::SkinQuestMainShareId) {
    guideBattle = GuideHelper::InGuideGameMode();
    CloseSkinQuestDialog();
    if (!guideBattle) {
      if (jump == P::SkinQuestShareId) OpenChooseTemplate().Forget();
      return;
    }
  }
  if (guideBattle) {
    StartGuideBattle();
    return;
  }
  auto* agent = core::GameAgent::Default();
  if (!agent || CatchTempleJump(*agent, jump)) return;
  item::SystemJumpHelper::Jump(*agent, jump).Forget();
}

bool QuestHelper::CatchTempleJump(core::GameAgentBase&, std::int32_t sysJumpID) {
  if (sysJumpID < kFirstTempleJump || sysJumpID > kLastTempleJump) return false;
  const config::Temple* today = modes::TempleHelper::GetTodayTempleConfig();
  // No temple row for today's order: the jump goes ahead and the temple screen shows what is open.
  if (!today) return false;
  // With today's Race at 3 the open temple is jump 110, which goes ahead, while 111 is caught and
  // shows its tip.
  if (static_cast<std::int32_t>(today->Race) + 107 == sysJumpID) return false;
  const auto& jumps = config::SystemJumpTable::Instance();
  const config::SystemJump* jumpRow = jumps.IsLoaded() ? jumps.Get(sysJumpID) : nullptr;
  ui::UIHelper::ShowTip(jumpRow ? std::string(jumpRow->Desc) : std::string()).Forget();
  return true;
}

platform::Task<> QuestHelper::OpenChooseTemplate() {
  const auto& games = config::MiniGameTable::Instance();
  const config::MiniGame* row = games.IsLoaded() ? games.Get(PlayerModel()) : nullptr;
  if (!row) {
    core::Log::Error("[Quest] no MiniGame row for the player's model " + std::to_string(PlayerModel()));
    co_return;
  }
  // Copied before the first co_await, so nothing read from the row is needed once the coroutine
  // has been suspended.
  const std::string uiName = row->UIName;
  const std::int32_t gameId = row->ID, awardId = row->AwardId;
  co_await ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("MiniGameChooseTemplateDialog"), ui::UIDialog::Args{});
  auto dialog = ui::UIDialogManager::Instance().GetDialog("MiniGameChooseTemplateDialog");
  auto* choose = dynamic_cast<IMiniGameChooseTemplate*>(dialog.get());
  // The dialog is looked up again by name after the wait; if it is gone or of another type, there
  // is nothing to fill.
  if (!choose) co_return;
  // The callback can run after this coroutine has ended, so it holds its own copy of uiName.
  choose->SetOnGoPack([uiName](std::int32_t id, std::int32_t level) { OpenMiniGame(uiName, id, level).Forget(); });
  choose->Assign(gameId, awardId);
}

platform::Task<> QuestHelper::SendQuestRequestShare() {
  // No suspension lies between the test and the set, so two calls on the same thread cannot both
  // pass. A share at 0 s reports at 5 s and absorbs one at 2 s; a share at 6 s starts a new wait
  // and reports at 11 s.
  if (_isLock) co_return;
  _isLock = true;
  // Unlocks however the wait ends: a task dropped while it waits (its frame destroyed) must not
  // leave every later share silent.
  struct Unlock {
    ~Unlock() { _isLock = false; }
  } unlock;
  co_await platform::Delay(5.0);
  pbproto::QuestRequest req;
  req.reqType = pbproto::QuestRequestType::QuestRequestShare;
  detail_QuestHelper::SendOnMain(req);
}

void QuestHelper::LoginWithShortCut() {
  const auto subType = static_cast<std::int32_t>(pbproto::QuestSubType::QuestSubTikTokShortLogin);
  core::Log::Info("调用成功 +" + std::to_string(subType));
  pbproto::QuestRequest req;
  req.reqType = pbproto::QuestRequestType::QuestRequestGameClub;
  // LoginWithSideBar uses the same request type, so param1 alone tells the two logins apart.
  req.Setparam1(subType);
  detail_QuestHelper::SendOnMain(req);
}

void QuestHelper::LoginWithSideBar() {
  pbproto::QuestRequest req;
  req.reqType = pbproto::QuestRequestType::QuestRequestGameClub;
  req.Setparam1(static_cast<std::int32_t>(pbproto::QuestSubType::QuestSubTikTokSideBar));
  detail_QuestHelper::SendOnMain(req);
}

bool QuestHelper::StrongGuideQuest(std::int32_t id) {
  const config::Quest* row = QuestRow(id);
  if (!row) return true;
  const auto& guides = config::GuideTable::Instance();
  const std::vector<std::int32_t>* steps = guides.IsLoaded() ? guides.GetIdsByGroup(row->GuideGroup) : nullptr;
  // Only the group's first step decides. An unloaded Guide table or an empty group counts as not
  // strong, whereas a missing Quest row above counts as strong.
  if (!steps || steps->empty()) return false;
  const config::Guide* first = guides.Get((*steps)[0]);
  return first && first->Strong == 1;
}

// Complete and claimed both count as finished. Only the records returned for the model's quest
// list are checked, so an empty result, like a missing award row, gives true.
bool SkinQuestHelper::IsQuestFinish() {
  const auto& awards = config::MiniGameModelAwardTable::Instance();
  const config::MiniGameModelAward* row = awards.IsLoaded() ? awards.Get(PlayerModel()) : nullptr;
  if (!row) return true;
  for (const pbproto::QuestInfo& info : QuestHelper::GetQuestListByIds(&row->QuestList)) {
    if (info.State != pbproto::QuestStateType::QuestStateComplete && info.State != pbproto::QuestStateType::QuestStateAward) {
      return false;
    }
  }
  return true;
}

}  // namespace quest
