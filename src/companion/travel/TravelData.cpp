/*
 * Turns travel pushes into stored state and raises TravelTag flags that tell the screens what
 * changed. A walk push is compared with the old state before it replaces it, since the end of a
 * moon-elder event shows only in the step from one to the other. StepID is kept apart from the
 * stored walk, so clearing it on a dropped connection makes the next push report the position
 * again. House entries also carry change marks of their own, which are cleared through
 * OnClearDirty.
 */
#include "companion/travel/TravelData.h"

#include <string>

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/NetClientNode.h"
#include "net/NetDisconnect.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace companion {

namespace detail_TravelData {

std::string InfoText(const pbproto::TravelInfo& info) {
  return "CurID:" + std::to_string(info.CurID) + " CurEvent:" + std::to_string(info.CurEvent) +
         " Kannon:" + std::to_string(info.Kannon) + " MoonElder:" + std::to_string(info.MoonElder.size()) +
         " IsPassByEvent:" + (info.IsPassByEvent ? "true" : "false") +
         " TriggerByPassByEvent:" + (info.TriggerByPassByEvent ? "true" : "false");
}

std::string HousesText(const std::map<std::int32_t, pbproto::TravelHouseInfo>& houses) {
  std::string out = "{";
  for (const auto& [id, house] : houses) {
    // The text starts with the opening brace, so a length above 1 means a house is already in it
    // and a comma is due.
    if (out.size() > 1) out += ",";
    out += std::to_string(id) + ":{Lv:" + std::to_string(house.Lv) + ",PopupTime:" + std::to_string(house.PopupTime()) + "}";
  }
  return out + "}";
}

std::string EventTypeName(pbproto::TravelType type) { return std::string(pbproto::EnumName(type)); }

}  // namespace detail_TravelData

using namespace detail_TravelData;

const pbproto::TravelAddition* TravelData::GetAddition(std::int32_t id) const {
  if (!info) return nullptr;
  for (const pbproto::TravelAddition& addition : info->Additions) {
    if (addition.Id == id) return &addition;
  }
  return nullptr;
}

// The reference stays valid while other houses are added, because map entries do not move; OnReset
// ends it.
pbproto::TravelHouseInfo& TravelData::GetHouseInfo(std::int32_t id) {
  auto it = HouseInfos.find(id);
  if (it != HouseInfos.end()) return it->second;
  pbproto::TravelHouseInfo house;
  house.ID = id;
  // A house the server has not reported yet counts as level 1, so callers need no special case.
  house.Lv = 1;
  return HouseInfos.emplace(id, std::move(house)).first->second;
}

bool TravelData::IsHouseDirty(std::int32_t houerID) {
  // The flag is tested first because GetHouseInfo adds an unknown house; without a house push,
  // asking changes nothing.
  if (!IsDirty(TravelTag::HouseInfos)) return false;
  return GetHouseInfo(houerID).IsDirty();
}

void TravelData::SendReq(const pbproto::TravelRequest& request) {
  core::GameAgentBase* owner = agent.Get();
  // Without an owning agent there is no connection to use, and the request is dropped without a
  // log line.
  if (!owner) return;
  net::NetProtoBridge::Send(owner->Get<net::NetClientNode>().mainConn, request);
}

void TravelData::DebugLog() const {
  if (info) {
    core::Log::Info("[TravelData]  CurEventType:" + EventTypeName(info->CurEventType) + " DicePoint:" +
                    std::to_string(info->LastDicePoint) + " " + (info->Done ? "True" : "False") + " \n " + InfoText(*info));
  }
  if (choiceNotify) {
    core::Log::Info("[TravelData] TravelChoiceResultNotify  Id:" + std::to_string(choiceNotify->Id) +
                    " DicePoint:" + std::to_string(choiceNotify->DicePoint));
  }
  core::Log::Info("[TravelData] HouseNotify  " + HousesText(HouseInfos));
}

void TravelData::OnTravelNotify(const pbproto::TravelNotify& notify) {
  if (!notify.info) {
    core::Log::Error("[TravelData] a TravelNotify without its travel state is ignored");
    return;
  }
  const pbproto::TravelInfo& next = *notify.info;
  // StepID is 0 after a reset or a dropped connection, so the next push with another grid marks a
  // move even if the figure stands where it stood.
  if (next.CurID != StepID) {
    StepID = next.CurID;
    SetDirty(TravelTag::DiceID);
  }
  // 0 means no throw. The value is not compared with the last one, so throwing the same number
  // twice marks both throws.
  if (next.LastDicePoint != 0) SetDirty(TravelTag::Roll);
  const auto moonElder = pbproto::TravelType::TravelMoonElder;
  // This must run before info is replaced. Only a moon-elder event going from open to done counts;
  // a repeated done state, or a first push that is already done, raises nothing.
  if (info && !info->Done && info->CurEventType == moonElder && next.Done && next.CurEventType == moonElder) {
    SetDirty(TravelTag::EndChoiceRoll);
  }
  info = next;
  SetDirty(TravelTag::Info);
  // The flag goes up with each push that carries the mark, not just when the mark changes.
  if (info->TriggerByPassByEvent) SetDirty(TravelTag::PassingEventEnding);
  core::Log::Info("[TravelData] notify CurEventType:" + EventTypeName(info->CurEventType) +
                  " DicePoint:" + std::to_string(info->LastDicePoint) + " " + (info->Done ? "True" : "False") +
                  " Buff:" + std::to_string(info->Additions.size()) + " \n " + InfoText(*info));
}

void TravelData::OnChoiceNotify(const pbproto::TravelChoiceResultNotify& notify) {
  // The result is kept even without a throw; only the roll flag depends on the points.
  choiceNotify = notify;
  if (notify.DicePoint != 0) SetDirty(TravelTag::ChoiceRoll);
  core::Log::Info("[TravelData] TravelChoiceResultNotify  Id:" + std::to_string(notify.Id) +
                  " DicePoint:" + std::to_string(notify.DicePoint));
}

void TravelData::OnHouseNotify(const pbproto::TravelHouseNotify& notify) {
  // isInit is passed on so that a full list can be told from an update; houses are matched by ID.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(HouseInfos, notify.houseList, notify.isInit,
                                                 [](const pbproto::TravelHouseInfo& house) { return house.ID; });
  SetDirty(TravelTag::HouseInfos);
  core::Log::Info("[TravelData] HouseNotify  " + HousesText(HouseInfos));
}

void TravelData::OnItemShow(const pbproto::ItemShowNotify& notify) {
  if (notify.showType != pbproto::ItemShowType::ItemShowTravel) return;
  if (!LastShowInfos) LastShowInfos.emplace();
  // Rewards are appended, since a second push may come before the screens have taken the first;
  // replacing the list would lose those.
  LastShowInfos->insert(LastShowInfos->end(), notify.infoList.begin(), notify.infoList.end());
  SetDirty(TravelTag::ItemShow);
  core::Log::Info("[TravelData] OnItemShow  " + std::to_string(notify.infoList.size()) + " items");
}

void TravelData::OnSystemTip(const pbproto::SystemTipNotify& notify) {
  if (notify.type != pbproto::SystemTipType::SystemTipTravelDelay) return;
  lastTip = notify.content;
}

void TravelData::OnBeautyUnlockNotify(const pbproto::BeautyUnlockNotify& notify) {
  // Unlocks from elsewhere are left out, so the board announces only its own.
  if (!notify.ByTravel) return;
  unlockBeautyID = notify.unlockedBeautyId;
  SetDirty(TravelTag::BeautyUnlock);
}

// Only the position is cleared; the walk state, the houses and the waiting rewards outlive the
// dropped connection.
void TravelData::HandleDisconnect(const net::NetDisconnect&) { StepID = 0; }

void TravelData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(HouseInfos); }

void TravelData::OnReset() {
  GameDataNode::OnReset();
  // An absent state makes the readers answer neutrally again: no throw, no event, and isDone true.
  info.reset();
  HouseInfos.clear();
  StepID = 0;
  LastShowInfos.reset();
  lastTip.reset();
  unlockBeautyID = 0;
  // The choice belongs to the account that leaves.
  choiceNotify.reset();
  lastChoice = false;
}

}  // namespace companion

// The disconnect is listed with the pushes, as its handler takes part in the same registration.
NET_PROTO_EVENTS(companion::TravelData, &companion::TravelData::OnTravelNotify, &companion::TravelData::OnChoiceNotify,
                 &companion::TravelData::OnHouseNotify, &companion::TravelData::OnItemShow, &companion::TravelData::OnSystemTip,
                 &companion::TravelData::OnBeautyUnlockNotify, &companion::TravelData::HandleDisconnect)
