// The end of a client-simulated battle as the server answers it: the end
// request is kept until its BattleEndNotify arrives and sent again, unchanged,
// after every successful login (the silent relogin after a dropped
// connection) and whenever a result screen asks for the result too early; the
// node also holds the end notify, the battle's award list (ItemShowNotify of
// show types 2 and 8) and the advert award multiplier, and opens the result
// screen itself for a skipped battle.
//
//   auto& award = agent.Get<modes::BattleEndAwardData>();
//   if (award.IsRequesting()) award.SendCacheEndRequest();   // still unanswered
//   auto id = award.OnBattleEndNotifyEvent.Add([](const pbproto::BattleEndNotify& n) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/battle.pb.h"
#include "net/messages/item.pb.h"

namespace pbproto {
class GameLoginNotify;
}

namespace modes {

// Subscribers of the end notify; they outlive OnReset.
class BattleEndNotifyEvent {
 public:
  using Handler = std::function<void(const pbproto::BattleEndNotify&)>;
  std::int32_t Add(Handler handler);
  void Remove(std::int32_t id);
  void Raise(const pbproto::BattleEndNotify& notify) const;

 private:
  std::vector<std::pair<std::int32_t, Handler>> _handlers;
  std::int32_t _next = 1;
};

class BattleEndAwardData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // 1 after an award list, the server's value after BattleAwardNotify, 0 after a reset.
  std::int32_t multiple = 0;
  // The awards of the current battle, or none.
  std::optional<std::vector<pbproto::ItemShowInfo>> itemList;
  BattleEndNotifyEvent OnBattleEndNotifyEvent;

  // The last end notify, or none.
  const std::optional<pbproto::BattleEndNotify>& BattleEndNotify() const { return _battleEndNotify; }
  bool IsRequesting() const { return _cacheReq != nullptr; }
  // The kept request (tests and the re-send).
  const pbproto::BattleEndRequest* CachedRequest() const { return _cacheReq.get(); }

  // Keeps the request and sends it on the main connection.
  void SendBattleEndReq(const pbproto::BattleEndRequest& req);
  void SendCacheEndRequest();

  void OnLoginoutNotify(const pbproto::GameLoginNotify& msg);
  void OnBattleEndNotify(const pbproto::BattleEndNotify& msg);
  void HandleItemShowNotify(const pbproto::ItemShowNotify& msg);
  void HandleBattleAwardNotify(const pbproto::BattleAwardNotify& msg);
  void OnReset() override;

  // The result screen of a skipped battle (a win); on leaving, the idle battle is refreshed
  // and, after the last section of a chapter, the next-chapter dialog opens.
  void OpenResult();
  void OpenNextChapter();

 private:
  std::shared_ptr<const pbproto::BattleEndRequest> _cacheReq;
  std::optional<pbproto::BattleEndNotify> _battleEndNotify;
};

}  // namespace modes
