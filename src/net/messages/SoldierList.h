// The soldier-list views: one screen shows the players, heroes and soldier
// groups of battle reports, castle line-ups, scout reports and attack warnings
// through them, and the soldier totals (SoldierListExtension.h) add them up.
//
//   void ShowTeam(const pbproto::ISlgSoldierListPlayerInfo& player) {
//     for (const pbproto::ISlgSoldierListHeroInfo& hero : player.GetHeroes())
//       for (const pbproto::ISlgSoldierListSoldierInfo& group : hero.GetSoldiers()) Row(group.Level(), group.Num());
//   }
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/IHeroInfo.h"
#include "net/messages/ListView.h"

namespace pbproto {

// One group of soldiers: their level and count.
class ISlgSoldierListSoldierInfo {
 public:
  virtual std::int32_t Level() const = 0;
  virtual std::int64_t Num() const = 0;

 protected:
  ISlgSoldierListSoldierInfo() = default;
  ISlgSoldierListSoldierInfo(const ISlgSoldierListSoldierInfo&) = default;
  ISlgSoldierListSoldierInfo& operator=(const ISlgSoldierListSoldierInfo&) = default;
  ~ISlgSoldierListSoldierInfo() = default;
};

// One hero with its soldiers.
class ISlgSoldierListHeroInfo : public IHeroInfo {
 public:
  virtual ListView<ISlgSoldierListSoldierInfo> GetSoldiers() const = 0;

 protected:
  ISlgSoldierListHeroInfo() = default;
  ISlgSoldierListHeroInfo(const ISlgSoldierListHeroInfo&) = default;
  ISlgSoldierListHeroInfo& operator=(const ISlgSoldierListHeroInfo&) = default;
  ~ISlgSoldierListHeroInfo() = default;
};

// One player of a soldier list with the heroes of the team.
class ISlgSoldierListPlayerInfo {
 public:
  virtual const std::string& PlayerName() const = 0;
  virtual ListView<ISlgSoldierListHeroInfo> GetHeroes() const = 0;

 protected:
  ISlgSoldierListPlayerInfo() = default;
  ISlgSoldierListPlayerInfo(const ISlgSoldierListPlayerInfo&) = default;
  ISlgSoldierListPlayerInfo& operator=(const ISlgSoldierListPlayerInfo&) = default;
  ~ISlgSoldierListPlayerInfo() = default;
};

}  // namespace pbproto
