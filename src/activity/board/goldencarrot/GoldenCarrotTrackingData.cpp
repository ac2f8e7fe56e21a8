/*
 * Keeps the golden-carrot search in step with the server and answers the screens' questions about
 * it. A push enters through OnGoldCarrotNotify, which updates the node's fields first and then
 * hands newly opened cells to the screens awaiting them. Requests go the other way, from the
 * static helper through the node to the server, and their effect is seen when a later push
 * arrives. The helper looks the node up at each call and copes with there being no agent.
 */
#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"

#include <string>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityGoldenCarrotFloorTable.h"
#include "config/ActivityGoldenCarrotTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/ProtoEvent.h"

namespace activity {

namespace detail_GoldenCarrotTrackingData {

// Used for the log line of an extra award.
std::string AwardText(const pbproto::ItemShowInfo& award) {
  return "ItemID=" + std::to_string(award.ItemID) + ", Num=" + std::to_string(award.Num) +
         ", Param1=" + std::to_string(award.Param1());
}

}  // namespace detail_GoldenCarrotTrackingData

// ---- the node ----

void GoldenCarrotTrackingData::OnGoldCarrotNotify(const pbproto::ActivityGoldenCarrotNotify& n) {
  // An initial push replaces the cells held so far, while a later one adds to them or updates
  // them.
  core::GameDataNodeHelper::AddOrUpdate(Infos, n.InfoList, n.IsInit);
  curFloor = n.Floor;
  // Integer division drops an unfinished round: 8 finished floors give 0, 9 give 1, 17 still give
  // 1 and 18 give 2.
  passRound = n.FinishFloor / 9;
  IsInit = n.IsInit;
  if (n.ExtraAward.has_value()) {
    core::Log::Info("[Golden Carrot] Received ExtraGainInfo: " + detail_GoldenCarrotTrackingData::AwardText(*n.ExtraAward));
    ExtraGainInfo = *n.ExtraAward;
    SetDirty(GoldenCarrotFlag::ExtraGain);
  } else {
    // A push without an award clears the last one but raises no flag, so a value seen here belongs
    // to the latest push.
    ExtraGainInfo.reset();
  }
  core::Log::Info("[Golden Carrot] Received GoldenCarrotNotify, curFloor: " + std::to_string(curFloor) +
                  ", passRound: " + std::to_string(passRound) + ", IsInit: " + (IsInit ? "True" : "False"));
  // An initial push starts the floor afresh, so requests still awaited on the old state are
  // cancelled, not answered.
  if (IsInit) {
    SetDirty(GoldenCarrotFlag::Force);
    CancelSources();
    RestInfos.clear();
  }
  // With no awaited cell the push ends here and its cells are held in Infos alone. That is also
  // the usual end of an initial push, as the cancel above has just emptied the map.
  if (DigResponseCompletionSources.empty()) return;
  for (const pbproto::GoldenCarrotInfo& info : n.InfoList) {
    auto it = DigResponseCompletionSources.find(info.Index);
    if (it != DigResponseCompletionSources.end()) {
      core::Log::Info("[Golden Carrot] Open " + std::to_string(info.Index) + " with " + std::to_string(info.CarrotID));
      // The completed source stays in the map, so a later push still finds it under this index and
      // the cell does not fall through to RestInfos. The Try form lets a repeated report pass
      // without effect.
      it->second.TrySetResult(info);
    } else {
      core::Log::Info("[Golden Carrot] Open " + std::to_string(info.Index) + " with " + std::to_string(info.CarrotID) +
                      " By Open Golden Carrot");
      // Keyed by index, so a second report of the same cell overwrites the first.
      RestInfos[info.Index] = info;
    }
  }
}

void GoldenCarrotTrackingData::CancelSources() {
  // Moved out first: a resumed screen may register a new source at once.
  auto sources = std::move(DigResponseCompletionSources);
  // A moved-from map is valid but its content is unspecified; clearing it makes it surely empty
  // before any screen resumes.
  DigResponseCompletionSources.clear();
  for (auto& [index, source] : sources) source.TrySetCanceled();
}

// The cells, floor and extra reward are cleared before the cancel, so a screen that resumes from
// it does not read the previous account's values.
void GoldenCarrotTrackingData::OnReset() {
  GameDataNode::OnReset();
  Infos.clear();
  curFloor = 0;
  passRound = 0;
  IsInit = false;
  ExtraGainInfo.reset();
  CancelSources();
  RestInfos.clear();
}

void GoldenCarrotTrackingData::SendReq(const pbproto::ActivityGoldenCarrotRequest& message) { SendOnMain(message); }

// ---- the helper ----

GoldenCarrotTrackingData* GoldenCarrotTrackingHelper::Data() {
  // Null without a default agent, which is why the callers test the pointer.
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<GoldenCarrotTrackingData>() : nullptr;
}

const std::vector<pbproto::GoldenCarrotInfo>& GoldenCarrotTrackingHelper::GetGoldCarrotInfos() {
  // Static, so that the returned reference outlives the call when there is no node. Otherwise the
  // reference is to the live list, which later pushes change.
  static const std::vector<pbproto::GoldenCarrotInfo> kNone;
  const GoldenCarrotTrackingData* data = Data();
  return data ? data->Infos : kNone;
}

// Registers no completion source itself. A caller that wants to await the cell does so first,
// because the push is routed by the sources present when it arrives.
void GoldenCarrotTrackingHelper::SendOpenReq(std::int32_t seasonId, std::int32_t index) {
  core::Log::Info("[Golden Carrot] SendOpenReq: seasonId=" + std::to_string(seasonId) + ", index=" + std::to_string(index));
  GoldenCarrotTrackingData* data = Data();
  if (!data) return;
  pbproto::ActivityGoldenCarrotRequest req;
  req.ReqType = pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen;
  req.SetIndex(index);
  req.TplID = seasonId;
  data->SendReq(req);
}

void GoldenCarrotTrackingHelper::SendNextFloor(std::int32_t seasonId) {
  core::Log::Info("[Golden Carrot] Send Next Floor: seasonId=" + std::to_string(seasonId));
  GoldenCarrotTrackingData* data = Data();
  if (!data) return;
  pbproto::ActivityGoldenCarrotRequest req;
  // The index is left unset, as this request concerns no cell, and so it is not serialized.
  req.ReqType = pbproto::GoldenCarrotReqType::GoldenCarrotReqNext;
  req.TplID = seasonId;
  data->SendReq(req);
}

bool GoldenCarrotTrackingHelper::IsGoldenCarrotOpen(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityGoldenCarrotTable* table = season ? season->ActivityGoldenCarrotTable() : nullptr;
  if (!table) return false;
  for (const pbproto::GoldenCarrotInfo& info : GetGoldCarrotInfos()) {
    const config::ActivityGoldenCarrot* row = table->Get(info.CarrotID);
    // A carrot ID without a row in the season's table counts as not golden.
    if (row && row->IsGold == 1) return true;
  }
  return false;
}

bool GoldenCarrotTrackingHelper::CheckCostEnough(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityGoldenCarrotFloorTable* table = season ? season->ActivityGoldenCarrotFloorTable() : nullptr;
  const GoldenCarrotTrackingData* data = Data();
  // The floor comes from the last push, so the price follows the player's progress, not an
  // argument.
  const config::ActivityGoldenCarrotFloor* row = table && data ? table->Get(data->curFloor) : nullptr;
  // Cost is read as item ID, then amount. A list shorter than two is refused here, before the
  // indexing below, and no source dialog opens.
  if (!row || row->Cost.size() < 2) {
    core::Log::Error("[Golden Carrot] no cost for the floor of season " + std::to_string(seasonId));
    return false;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t owned = agent ? item::ItemHelper::GetItemNumByID(*agent, row->Cost[0]) : 0;
  // For a cost of 3001,5 an owned count of 5 is enough, while 4 opens the dialog and gives false.
  if (owned >= row->Cost[1]) return true;
  // Forget leaves the dialog's task running by itself; the answer is returned without waiting for
  // the player to close it.
  item::ItemUIHelper::ShowItemSourceDialog(item::ItemWrapInfo(row->Cost[0], owned)).Forget();
  return false;
}

}  // namespace activity

// Ties the push to its handler. It stands outside the namespace, hence the qualified names.
NET_PROTO_EVENTS(activity::GoldenCarrotTrackingData, &activity::GoldenCarrotTrackingData::OnGoldCarrotNotify)
