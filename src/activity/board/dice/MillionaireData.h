// The dice board's player state: the last summary (the cell stood on, free rolls), the last roll,
// the cells' states and the events the last roll triggered. The roll requests are the node's;
// MillionaireHelper answers the board's queries, the two skip settings and the entry's red dot.
//
//   agent.Get<activity::MillionaireData>().SendReqIgnore({1, 6});
//   if (data.IsDirty(activity::MillionaireFlag::Roll)) Walk(activity::MillionaireHelper::GetLastDiceNum());
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/millionaire.pb.h"
#include "net/messages/player.pb.h"

namespace config {
class ActivitySeason;
class ActivityMillionaireTable;
}  // namespace config

namespace net {
class NetDisconnect;
}

namespace activity {

enum class MillionaireFlag : std::int32_t { None = 0, Sum = 1, Slot = 2, Roll = 4 };

class MillionaireData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // A lost connection: no roll in flight, none to show.
  void HandleDisconnect(const net::NetDisconnect& event);
  void OnMillionaireNotify(const pbproto::MillionaireNotify& n);
  void OnRollNotify(const pbproto::MillionaireRollNotify& n);
  void OnSlotNotify(const pbproto::MillionaireSlotNotify& n);
  void OnTriggerNotify(const pbproto::MillionaireTriggerNotify& n);
  // The server answers a throw it refuses with a hint and no roll: the throw is no longer pending.
  void OnSystemTipNotify(const pbproto::SystemTipNotify& n);
  // Before a game login: the account's board goes (a silent relogin runs no reset).
  void OnReset() override;

  // The rolls; each empties the triggers and records its die.
  void SendReqNormal();
  void SendReqIgnore(const std::vector<std::int32_t>& bans);
  void SendReqSelect(std::int32_t point);

  std::optional<pbproto::MillionaireNotify> SumInfo;
  std::optional<pbproto::MillionaireRollNotify> RollInfo;
  std::vector<pbproto::MillionaireInfo> Infos;
  std::vector<pbproto::MillionaireTriggerNotify> TriggerInfos;
  std::int32_t LastReqDiceID = 0;
  // A throw was sent and its roll has not come back: the board takes no other throw until the
  // roll push, a refusal (a hint) or a lost connection (a second tap would spend a second die).
  bool RollPending = false;

  using GameDataNode::SetDirty;

 private:
  void Send(const pbproto::MillionaireRequest& req, std::int32_t diceId);
};

class MillionaireHelper {
 public:
  static constexpr const char* SkipUpgradeKey = "MillionaireSkipUpgrade";
  static constexpr const char* SkipAniKey = "MillionaireSkip";

  static MillionaireData* Data();
  static std::int32_t SeasonID();
  static const config::ActivitySeason* SeasonConfig();
  static const config::ActivityMillionaireTable* Table();

  static const pbproto::MillionaireInfo* GetGridInfo(std::int32_t gridID);
  static const pbproto::MillionaireTriggerNotify* GetTrigger(std::int32_t id);
  static std::int32_t GetFreeTimes();
  static std::int32_t GetGameTurn();
  // The cell stood on; 1 before a summary.
  static std::int32_t GetCurGridID();
  static std::int32_t GetLastDiceID();
  // The number rolled; 1 without a roll.
  static std::int32_t GetLastDiceNum();

  static bool GetSettingOnOfSkipUpgrade();
  static void SetSettingOnOfSkipUpgrade(bool on);
  static bool GetSettingOnOfSkipAni();
  static void SetSettingOnOfSkipAni(bool on);

  // A summary, the season still playing, and a free roll or one of the three dice held.
  static bool CheckRedPoint(std::int32_t id);
};

}  // namespace activity
