/*
 * Holds the dream-tree board, the last draw and the pending reward as the server pushes them, and
 * sends draw requests. Three notify handlers fill separate fields: a draw result does not touch
 * the board, which grows only through its own notify. The first two handlers raise dirty flags,
 * while a reward waits behind _needShowReward.
 */
#include "activity/draws/ButterflyDreamData.h"

#include "activity/ActivitySend.h"
#include "core/GameAgent.h"
#include "net/ProtoEvent.h"

namespace activity {

// Appends without looking for duplicates: after {3: [2]}, a partial push of position 0 gives {3:
// [2, 0]}, while isInit would leave just [0].
void ButterflyDreamData::SetGetItems(const std::vector<pbproto::ActivityButterflyBallInfo>& list, bool isInit) {
  if (isInit) getItems.clear();
  for (const pbproto::ActivityButterflyBallInfo& ball : list) getItems[ball.QualityId].push_back(ball.Pos);
}

void ButterflyDreamData::HandleEvent(const pbproto::ActivityButterflyInfoNotify& notify) {
  SetGetItems(notify.ReceivedBallList, notify.isInit);
  SetDirty(ButterflyDreamFlag::Info);
}

void ButterflyDreamData::OnceGetEvent(const pbproto::ActivityButterflyDrawBallInfoNotify& notify) {
  drawInfos = notify.BallInfo;
  SetDirty(ButterflyDreamFlag::GalaxyDraw);
  SetDirty(ButterflyDreamFlag::DreamTreeDraw);
}

void ButterflyDreamData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify) {
  if (notify.showType != pbproto::ItemShowType::ItemShowButterfly) return;
  std::vector<std::int32_t> ids;
  ids.reserve(notify.infoList.size());
  for (const pbproto::ItemShowInfo& info : notify.infoList) ids.push_back(info.ItemID);
  ShowInfos = std::move(ids);
  _ShowInfos = notify.infoList;
  // Set for an empty list too, so ShowInfos then holds a value with no ids, unlike the unset state
  // after a reset.
  _needShowReward = true;
}

void ButterflyDreamData::OnReset() {
  GameDataNode::OnReset();
  getItems.clear();
  drawInfos.clear();
  ShowInfos.reset();
  _ShowInfos.clear();
  _needShowReward = false;
}

// Num itself is not sent, only the draw type: 3 asks for one single draw, 6 for one five draw.
void ButterflyDreamHelper::ActivityDrawReq(std::int32_t ActId, std::int32_t TurnId, std::int32_t Num) {
  pbproto::ActivityButterflyDrawRequest req;
  req.DrawType =
      Num < 5 ? pbproto::ActivityButterflyDrawType::ButterflySingleDraw : pbproto::ActivityButterflyDrawType::ButterflyFiveDraw;
  req.ActivityID = ActId;
  req.Turn = TurnId;
  SendOnMain(req);
}

// The activity and turn are ignored, as just one board is kept. A missing agent or quality counts
// as not taken.
bool ButterflyDreamHelper::HadItem(std::int32_t, std::int32_t, std::int32_t Qua, std::int32_t Index) {
  const ButterflyDreamData* data = Data();
  if (!data) return false;
  auto it = data->getItems.find(Qua);
  if (it == data->getItems.end()) return false;
  for (std::int32_t pos : it->second) {
    if (pos == Index) return true;
  }
  return false;
}

ButterflyDreamData* ButterflyDreamHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<ButterflyDreamData>() : nullptr;
}

}  // namespace activity

// Stands outside the namespace, hence the full names.
NET_PROTO_EVENTS(activity::ButterflyDreamData, &activity::ButterflyDreamData::HandleEvent,
                 &activity::ButterflyDreamData::OnceGetEvent, &activity::ButterflyDreamData::ItemShowNotifyEvent)
