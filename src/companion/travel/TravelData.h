// The travel board as the server reports it: the walk's state (position, last throw,
// current event, moon-elder and Kannon counts, travel buffs), the last choice result, the
// travel houses, and what the board screen consumes once (the delayed tip, the companion
// unlocked by travel, the rewards shown). The screens poll the TravelTag flags in the frame
// of a push. Requests change nothing here; the answers come back as pushes.
//
//   if (travel.IsDirty(companion::TravelTag::DiceID)) MoveFigure(travel.StepID);
//   travel.SendReq(walk);                 // a TravelRequest of kind TravelReqWalk
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/beauty.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/travel.pb.h"

namespace net {
class NetDisconnect;
}

namespace companion {

enum class TravelTag : std::int32_t {
  DiceID = 1,
  HouseInfos = 2,
  Roll = 4,
  ItemShow = 8,
  ChoiceRoll = 16,
  EndChoiceRoll = 32,
  Info = 64,
  BeautyUnlock = 128,
  PassingEventEnding = 256,
};

class TravelData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  std::optional<pbproto::TravelInfo> info;
  std::optional<pbproto::TravelChoiceResultNotify> choiceNotify;
  std::map<std::int32_t, pbproto::TravelHouseInfo> HouseInfos;
  // The last delayed travel tip; the board screen shows it once and empties it.
  std::optional<std::string> lastTip;
  // The companion just unlocked by travel, 0 when none; the board screen sets it back to 0.
  std::int32_t unlockBeautyID = 0;
  // The grid the figure stands on.
  std::int32_t StepID = 0;
  // The player's last yes/no answer to a choice event (true for yes); written by the screens.
  bool lastChoice = false;
  // Rewards shown by travel since the screens last took them.
  std::optional<std::vector<pbproto::ItemShowInfo>> LastShowInfos;

  std::int32_t LastDicePoint() const { return info ? info->LastDicePoint : 0; }
  pbproto::TravelType CurEventType() const { return info ? info->CurEventType : pbproto::TravelType::TravelNone; }
  std::int32_t CurEventID() const { return info ? info->CurEvent : 0; }
  bool IsEventDone() const { return info && info->Done; }
  bool isDone() const { return !info || info->Done; }
  std::int32_t ChoiceDicePoint() const { return choiceNotify ? choiceNotify->DicePoint : 0; }
  bool isPassEvent() const { return info && info->IsPassByEvent; }
  std::int32_t Kannon() const { return info ? info->Kannon : 0; }
  // Null without a travel state.
  const std::vector<pbproto::TravelMoonElderInfo>* MoonElder() const { return info ? &info->MoonElder : nullptr; }
  const std::vector<pbproto::TravelAddition>* Buffs() const { return info ? &info->Additions : nullptr; }
  const std::optional<pbproto::TravelChoiceResultNotify>& ChoiceResult() const { return choiceNotify; }
  // The first buff with the id; null when none.
  const pbproto::TravelAddition* GetAddition(std::int32_t id) const;
  // The house; a house never seen is added at level 1.
  pbproto::TravelHouseInfo& GetHouseInfo(std::int32_t id);
  // False unless a house push came this frame; then the house's change mark.
  bool IsHouseDirty(std::int32_t houerID);

  // Sends the request on the main connection.
  void SendReq(const pbproto::TravelRequest& request);
  void DebugLog() const;

  void OnTravelNotify(const pbproto::TravelNotify& notify);
  void OnChoiceNotify(const pbproto::TravelChoiceResultNotify& notify);
  void OnHouseNotify(const pbproto::TravelHouseNotify& notify);
  void OnItemShow(const pbproto::ItemShowNotify& notify);
  void OnSystemTip(const pbproto::SystemTipNotify& notify);
  void OnBeautyUnlockNotify(const pbproto::BeautyUnlockNotify& notify);
  void HandleDisconnect(const net::NetDisconnect& event);

  // Before a login: the walk, the choice, the houses and what the screens had not taken yet.
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace companion
