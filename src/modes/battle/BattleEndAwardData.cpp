/*
 * Carries a battle's end from the request to the result screen. SendBattleEndReq caches the
 * request, OnLoginoutNotify and SendCacheEndRequest send that same object again, and
 * OnBattleEndNotify clears it before telling the subscribers. Award lists take their own path
 * through HandleItemShowNotify, which for a skipped battle goes straight on to OpenResult. The
 * agent and the ModeServices hooks are looked up at each use, and a missing one is passed over.
 */
#include "modes/battle/BattleEndAwardData.h"

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/enums.pb.h"
#include "net/messages/player.pb.h"

namespace modes {

std::int32_t BattleEndNotifyEvent::Add(Handler handler) {
  // Ids count up from 1 and are not handed out again, so a late Remove with an old id cannot hit a
  // newer subscriber.
  const std::int32_t id = _next++;
  _handlers.emplace_back(id, std::move(handler));
  return id;
}

void BattleEndNotifyEvent::Remove(std::int32_t id) {
  std::erase_if(_handlers, [id](const auto& h) { return h.first == id; });
}

void BattleEndNotifyEvent::Raise(const pbproto::BattleEndNotify& notify) const {
  // A handler may remove itself: walk a copy.
  const auto handlers = _handlers;
  // Because of the copy, a handler removed during this round is still called in it, and one added
  // waits for the next notify. A std::exception is logged and the next handler runs.
  for (const auto& [id, handler] : handlers) {
    if (!handler) continue;
    try {
      handler(notify);
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[Battle] end notify handler failed: ") + e.what());
    }
  }
}

void BattleEndAwardData::SendBattleEndReq(const pbproto::BattleEndRequest& req) {
  // A re-send passes the cached object itself, and the address check then skips a needless copy.
  // Without an agent the request stays cached for a later login.
  if (_cacheReq.get() != &req) _cacheReq = std::make_shared<const pbproto::BattleEndRequest>(req);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, *_cacheReq);
  core::Log::Info("[Battle] SendBattleEndReq");
}

void BattleEndAwardData::SendCacheEndRequest() {
  if (_cacheReq) SendBattleEndReq(*_cacheReq);
}

void BattleEndAwardData::OnLoginoutNotify(const pbproto::GameLoginNotify& msg) {
  if (msg.isSuccess && _cacheReq) SendBattleEndReq(*_cacheReq);
}

void BattleEndAwardData::OnBattleEndNotify(const pbproto::BattleEndNotify& msg) {
  _battleEndNotify = msg;
  // Cleared before Raise, so a handler sees IsRequesting() as false and a new request it sends is
  // not wiped.
  _cacheReq.reset();
  core::Log::Info("[Battle] OnBattleEndNotify");
  SetDirty();
  OnBattleEndNotifyEvent.Raise(msg);
}

void BattleEndAwardData::HandleItemShowNotify(const pbproto::ItemShowNotify& msg) {
  if (msg.showType != pbproto::ItemShowType::ItemShowBattleEnd && msg.showType != pbproto::ItemShowType::ItemShowBattleSkip) {
    return;
  }
  // A BattleAwardNotify has to come after the list to count, as each list puts the factor back to
  // 1.
  multiple = 1;
  core::Log::Info(std::string("[Net] HandleItemShowNotify() ") +
                  (msg.showType == pbproto::ItemShowType::ItemShowBattleEnd ? "ItemShowBattleEnd" : "ItemShowBattleSkip"));
  itemList = msg.infoList;
  if (msg.showType == pbproto::ItemShowType::ItemShowBattleSkip) OpenResult();
  SetDirty();
}

void BattleEndAwardData::HandleBattleAwardNotify(const pbproto::BattleAwardNotify& msg) {
  multiple = msg.multiple;
  SetDirty();
}

void BattleEndAwardData::OnReset() {
  GameDataNode::OnReset();
  multiple = 0;
  itemList.reset();
  _cacheReq.reset();
  _battleEndNotify.reset();
}

void BattleEndAwardData::OpenResult() {
  const auto& open = ModeServices::Get().openSkipResult;
  if (!open) return;
  const std::int32_t battleType = static_cast<std::int32_t>(BattleHelper::SkipBattleType());
  // The type is captured by value, so a later skip offer does not change what is refreshed on
  // leaving. LastSection is read only when this callback runs.
  open(battleType, [battleType](bool) {
    if (const auto& refresh = ModeServices::Get().refreshIdle) refresh(battleType);
    if (battleType == static_cast<std::int32_t>(pbproto::BattleType::BattleSection) &&
        ChapterHelper::IsEndSectionInChapter(ChapterHelper::LastSection())) {
      if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<BattleEndAwardData>().OpenNextChapter();
    }
  });
}

void BattleEndAwardData::OpenNextChapter() {
  if (const auto& open = ModeServices::Get().openNextChapter) {
    if (!open(nullptr)) core::Log::Warn("[Battle] NextChapterDialog cannot open");
  }
}

}  // namespace modes

NET_PROTO_EVENTS(modes::BattleEndAwardData, &modes::BattleEndAwardData::OnLoginoutNotify,
                 &modes::BattleEndAwardData::OnBattleEndNotify, &modes::BattleEndAwardData::HandleItemShowNotify,
                 &modes::BattleEndAwardData::HandleBattleAwardNotify)
