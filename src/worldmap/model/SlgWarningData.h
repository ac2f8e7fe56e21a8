// Warnings of marches heading for the player's units (attacks, assistance, scouting).
// SlgWarningData keeps the ids of the active warnings for the world-map screen's warning
// button and hands full warning lists to the open warning screen; the login reset empties
// the ids, so no account sees another's warnings. SlgWarningHelper sends the list and
// ignore requests; SlgWarningInfoExtension derives what a warning row shows.
//
//   if (agent.Get<worldmap::SlgWarningData>().HasAnyWarning()) ShowWarningButton();
//   worldmap::SlgWarningHelper::RequestList(pbproto::SlgWarningPageType::SlgPageWarning);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Delegate.h"
#include "core/GameDataNode.h"
#include "core/MulticastDelegate.h"
#include "net/messages/slgwarning.pb.h"

namespace worldmap {

class SlgWarningData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using OnSlgWarningListNotifyHandler = core::Delegate<void(const pbproto::SlgWarningListNotify&)>;

  void HandleNotify(const pbproto::SlgWarningNotify& message);
  void HandleNotify(const pbproto::SlgWarningDeleteNotify& message);
  void HandleNotify(const pbproto::SlgWarningListNotify& message);

  bool HasAnyWarning() const { return !_idList.empty(); }
  const std::vector<std::string>& IdList() const { return _idList; }
  void Reset() { _idList.clear(); }
  void OnReset() override;

  // Raised with each warning list the server sends; nothing is stored.
  core::MulticastDelegate<void(const pbproto::SlgWarningListNotify&)> OnSlgWarningListNotify;

 private:
  std::vector<std::string> _idList;
};

class SlgWarningHelper {
 public:
  static void RequestList(pbproto::SlgWarningPageType type);
  static void Ignore(const std::vector<std::string>& idList, bool ignore);
  static void Ignore(const std::string& id, bool ignore);
};

class SlgWarningInfoExtension {
 public:
  // The first member's name; empty without one.
  static std::string GetLeaderPlayerName(const pbproto::SlgWarningInfo& info);
  static std::vector<pbproto::SlgPlanHeroInfo> GetLeaderHeroes(const pbproto::SlgWarningInfo& info);
  // Every soldier of every hero of every member.
  static std::int64_t GetTotalSoldiersNum(const pbproto::SlgWarningInfo& info);
  // The threatened unit's name: the castle's table name, or the tip text of the unit kind.
  static std::string GetUnitName(const pbproto::SlgWarningInfo& info);
};

}  // namespace worldmap
