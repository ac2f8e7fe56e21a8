// The player's own heroes as the server last pushed them, the hero altar (its shared level and
// grade, its cells), the one-shot star-return preview listener and the browse list that the
// hero detail screens page through. It merges pushes and forwards hero requests; it computes
// no game state.
//
//   auto& heroes = agent.Get<hero::HeroData>();
//   if (heroes.IsDirty(hero::HeroDataDirtyFlag::Red)) RefreshRedDots();
//   heroes.SendReq(request);                       // on the main connection, without waiting
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "hero/data/HeroWrapInfo.h"
#include "net/messages/altar.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/herolist.pb.h"

namespace hero {

enum class HeroDataDirtyFlag : std::int32_t { Red = 1 };

class HeroData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using HeroPtr = std::shared_ptr<pbproto::HeroInfo>;
  using BrowseList = std::shared_ptr<std::vector<HeroWrapInfo>>;

  // In merge order; the dictionary holds the same record objects.
  std::vector<HeroPtr> heroList;
  std::unordered_map<std::string, HeroPtr> heroDict;
  std::optional<pbproto::AltarNotify> altarInfo;
  // Kept in the altar-cell order (occupied, valid, cooling down, unlocked, unlocking; by id).
  std::vector<pbproto::AltarCellInfo> altarSlots;
  std::function<void(const pbproto::HeroResetReturnNotify&)> OnStarReturnNotify;
  BrowseList ShowDeatilList;
  std::int32_t selectIndex = 0;
  std::int32_t AltarCellIdByAddition = 10000;

  void HandleEvent(const pbproto::HeroNotify& msg);
  void HandleAltar(const pbproto::AltarNotify& msg);
  void HandleAltarSlot(const pbproto::AltarCellNotify& msg);
  void HandleEvent(const pbproto::HeroResetReturnNotify& msg);

  void SendReq(const pbproto::HeroRequest& msg);
  void SendReq(const pbproto::HeroStarUpRequest& msg);
  void SendReq(const pbproto::HeroAwakeRequest& msg);
  void SendReq(const pbproto::HeroSeatSetRequest& msg);
  void SendReq(const pbproto::AltarCellRequest& msg);
  void SendReq(const pbproto::HeroInfoRequest& msg);

  // The owned record of a uid, or null.
  pbproto::HeroInfo* Find(const std::string& uid) const;

  // Browse list of the detail screens (positions in ShowDeatilList).
  void SetUID(BrowseList list, std::int32_t selectindex);
  // Normalises selectIndex modulo the count; nullopt on an empty or absent list.
  std::optional<HeroWrapInfo> GetSelectWrapInfo();
  void SelectIndexAdd();
  void SelectIndexReduce();
  void HeroDetailJumpTo(const std::string& heroUID);
  void JumpTo(const std::string& heroUID);

  void OnReset() override;

 protected:
  void OnClearDirty() override;

 private:
  void SortAltarSlots();
};

}  // namespace hero
