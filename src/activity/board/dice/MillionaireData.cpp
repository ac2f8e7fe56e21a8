/*
 * Keeps the server's view of the dice board and sends the throws. Pushes overwrite or merge the
 * stored state, and the summary, roll and slot pushes also raise a dirty flag that the dialog
 * polls each frame; a trigger push raises none and is looked up when the hero arrives. The three
 * requests share one Send, which starts the pending state that a roll, a hint, a lost connection
 * or a reset ends. The static helper reads the node through the default agent and answers with
 * fallbacks while there is no agent or summary.
 */
#include "activity/board/dice/MillionaireData.h"

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityMillionaireTable.h"
#include "config/ActivitySeason.h"
#include "config/rules/Activity.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "item/BuyHelper.h"
#include "net/NetDisconnect.h"
#include "net/ProtoEvent.h"
#include "player/UserLocalStorageHelper.h"

namespace activity {

// ---- the node ----

void MillionaireData::HandleDisconnect(const net::NetDisconnect&) {
  // The summary, the cells and the triggers stay, so the board can still be drawn; with RollInfo
  // gone, GetLastDiceNum falls back to 1.
  RollInfo.reset();
  LastReqDiceID = 0;
  RollPending = false;
}

void MillionaireData::OnMillionaireNotify(const pbproto::MillionaireNotify& n) {
  SumInfo = n;
  SetDirty(MillionaireFlag::Sum);
}

void MillionaireData::OnRollNotify(const pbproto::MillionaireRollNotify& n) {
  RollInfo = n;
  RollPending = false;
  SetDirty(MillionaireFlag::Roll);
}

void MillionaireData::OnSlotNotify(const pbproto::MillionaireSlotNotify& n) {
  // An isInit push replaces the list; otherwise entries are matched by Id, so cells 1 and 2 merged
  // with 2 and 3 give three entries. Pointers handed out by GetGridInfo do not outlive this
  // change.
  core::GameDataNodeHelper::AddOrUpdate(Infos, n.infoLit, n.isInit, [](const auto& a, const auto& b) { return a.Id == b.Id; });
  SetDirty(MillionaireFlag::Slot);
}

void MillionaireData::OnTriggerNotify(const pbproto::MillionaireTriggerNotify& n) { TriggerInfos.push_back(n); }

void MillionaireData::OnSystemTipNotify(const pbproto::SystemTipNotify& n) {
  // Tips of another type, and hints that come with no throw in flight, leave the state alone.
  if (!RollPending || n.type != pbproto::SystemTipType::SystemTipHint) return;
  RollPending = false;
  core::Log::Info("[Millionaire] the throw was refused: " + n.content);
}

void MillionaireData::OnReset() {
  GameDataNode::OnReset();
  SumInfo.reset();
  RollInfo.reset();
  Infos.clear();
  TriggerInfos.clear();
  LastReqDiceID = 0;
  RollPending = false;
}

// Sends without looking at RollPending, so the caller has to check it first, as the dialog's dice
// tap does.
void MillionaireData::Send(const pbproto::MillionaireRequest& req, std::int32_t diceId) {
  SendOnMain(req);
  // Events of the previous throw must be gone before the new ones come in, or GetTrigger could
  // match an old event on a cell reached again.
  TriggerInfos.clear();
  LastReqDiceID = diceId;
  RollPending = true;
}

void MillionaireData::SendReqNormal() {
  pbproto::MillionaireRequest req;
  req.channel = pbproto::MillionaireRequestType::MillionaireRequestNormal;
  Send(req, config::ParameterTable::MillionaireDice1);
}

void MillionaireData::SendReqIgnore(const std::vector<std::int32_t>& bans) {
  pbproto::MillionaireRequest req;
  req.channel = pbproto::MillionaireRequestType::MillionaireRequestIgnore;
  req.points = bans;
  Send(req, config::ParameterTable::MillionaireDice2);
}

void MillionaireData::SendReqSelect(std::int32_t point) {
  pbproto::MillionaireRequest req;
  req.channel = pbproto::MillionaireRequestType::MillionaireRequestSelect;
  // The chosen number travels in its own field; points stays empty for this kind of throw.
  req.SetselectPoint(point);
  Send(req, config::ParameterTable::MillionaireDice3);
}

// ---- the helper ----

MillionaireData* MillionaireHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<MillionaireData>() : nullptr;
}

std::int32_t MillionaireHelper::SeasonID() { return ActivityTemplateData::ActivitySeasonId; }

const config::ActivitySeason* MillionaireHelper::SeasonConfig() { return ActivityTemplateHelper::GetSeasonConfig(SeasonID()); }

const config::ActivityMillionaireTable* MillionaireHelper::Table() {
  const config::ActivitySeason* season = SeasonConfig();
  return season ? season->ActivityMillionaireTable() : nullptr;
}

// Null means the server has sent no state for this cell, or there is no agent. The pointer leads
// into Infos, so use it at once and do not keep it across a push or reset.
const pbproto::MillionaireInfo* MillionaireHelper::GetGridInfo(std::int32_t gridID) {
  const MillionaireData* data = Data();
  if (!data) return nullptr;
  for (const pbproto::MillionaireInfo& info : data->Infos) {
    if (info.Id == gridID) return &info;
  }
  return nullptr;
}

const pbproto::MillionaireTriggerNotify* MillionaireHelper::GetTrigger(std::int32_t id) {
  const MillionaireData* data = Data();
  if (!data) return nullptr;
  for (const pbproto::MillionaireTriggerNotify& trigger : data->TriggerInfos) {
    // The first trigger with the id wins if several were pushed for one cell.
    if (trigger.ID == id) return &trigger;
  }
  return nullptr;
}

std::int32_t MillionaireHelper::GetFreeTimes() {
  const MillionaireData* data = Data();
  return data && data->SumInfo ? data->SumInfo->FreeTimes : 0;
}

std::int32_t MillionaireHelper::GetGameTurn() {
  const MillionaireData* data = Data();
  return data && data->SumInfo ? data->SumInfo->GameTurn : 0;
}

std::int32_t MillionaireHelper::GetCurGridID() {
  const MillionaireData* data = Data();
  return data && data->SumInfo ? data->SumInfo->ID : 1;
}

std::int32_t MillionaireHelper::GetLastDiceID() {
  const MillionaireData* data = Data();
  return data ? data->LastReqDiceID : 0;
}

std::int32_t MillionaireHelper::GetLastDiceNum() {
  const MillionaireData* data = Data();
  return data && data->RollInfo ? data->RollInfo->point : 1;
}

// A key never written reads as 0, so skipping is off by default.
bool MillionaireHelper::GetSettingOnOfSkipUpgrade() { return player::UserLocalStorageHelper::GetInt(SkipUpgradeKey, 0) != 0; }

void MillionaireHelper::SetSettingOnOfSkipUpgrade(bool on) {
  player::UserLocalStorageHelper::SetInt(SkipUpgradeKey, on ? 1 : 0, core::DataValidityType::Temporary);
}

bool MillionaireHelper::GetSettingOnOfSkipAni() { return player::UserLocalStorageHelper::GetInt(SkipAniKey, 0) != 0; }

void MillionaireHelper::SetSettingOnOfSkipAni(bool on) {
  player::UserLocalStorageHelper::SetInt(SkipAniKey, on ? 1 : 0, core::DataValidityType::Temporary);
}

bool MillionaireHelper::CheckRedPoint(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  const MillionaireData* data = Data();
  // Without a summary the free rolls are unknown, so the dot stays off even when dice are held.
  // The id is a season's, not an activity's.
  if (!agent || !data || !data->SumInfo || ActivityTemplateHelper::IsOutTime(id)) return false;
  if (data->SumInfo->FreeTimes > 0) return true;
  for (std::int32_t dice : {config::ParameterTable::MillionaireDice1, config::ParameterTable::MillionaireDice2,
                            config::ParameterTable::MillionaireDice3}) {
    // One die of one kind is enough: no free rolls and two of the second die light the dot.
    if (item::BuyHelper::GetMoneyNum(*agent, dice) >= 1) return true;
  }
  return false;
}

}  // namespace activity

// Ties the node's handlers to the network events; a new handler has to be added to this list as
// well.
NET_PROTO_EVENTS(activity::MillionaireData, &activity::MillionaireData::HandleDisconnect,
                 &activity::MillionaireData::OnMillionaireNotify, &activity::MillionaireData::OnRollNotify,
                 &activity::MillionaireData::OnSlotNotify, &activity::MillionaireData::OnTriggerNotify,
                 &activity::MillionaireData::OnSystemTipNotify)
