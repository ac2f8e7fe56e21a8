/*
 * Matches fight results and record lists pushed by the server to the callbacks waiting for them.
 * CombatHelper registers a callback with the CombatData node, then sends the request; the pushes
 * later arrive in HandleResult and HandleRecords, which fire what matches. The single callback and
 * the record handlers are taken out before they are called, so they may register the next request
 * themselves. The readers at the end pick one side or camp out of a frame or record, with camp 1
 * as the attacker.
 */
#include "replay/CombatData.h"

#include <algorithm>
#include <utility>

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/Replay.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/combat.pb.h"
#include "player/PlayerData.h"
#include "replay/CombatProviders.h"

namespace replay {

namespace detail_CombatData {

void Send(const auto& req) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

std::string LocalUid() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerData>().info.playerUid : std::string();
}

// False also when the record has no attacker, so the self reader then falls to the defending side.
bool AttackerIsMe(const pbproto::CombatRecordInfo& record) {
  const auto& attacker = record.AttackPlayerInfo;
  return attacker && attacker->PlayerUid == LocalUid();
}

const pbproto::CombatRecordPlayerInfo* Side(const pbproto::CombatRecordInfo& record, bool attacker) {
  const auto& side = attacker ? record.AttackPlayerInfo : record.DefensePlayerInfo;
  return side ? &*side : nullptr;
}

}  // namespace detail_CombatData

using namespace detail_CombatData;

// ---- the batch ----

BatchCombatRequester::BatchCombatRequester(std::vector<std::string> uidList, BatchCombatNotifyEvent callback)
    : _uidList(std::move(uidList)), _callback(std::move(callback)), _infoList(_uidList.size()), _recordList(_uidList.size()) {}

// The batch must already be owned by a shared_ptr, as shared_from_this throws std::bad_weak_ptr
// otherwise. It registers before asking, so it is in place when the results come.
void BatchCombatRequester::Send() {
  if (CombatData* data = CombatHelper::Data()) data->RequestCombat(shared_from_this());
  for (const std::string& uid : _uidList) CombatHelper::RequestReplay(pbproto::CombatType::ChampQualify, uid);
}

bool BatchCombatRequester::IsComplete() const { return _count >= static_cast<int>(_uidList.size()); }

bool BatchCombatRequester::Lists(const std::string& combatUid) const {
  return std::find(_uidList.begin(), _uidList.end(), combatUid) != _uidList.end();
}

// Results may come in any order but are stored by the uid's position in the list. For uids a, b, c
// and results c, a, c, b the count runs 1, 2, 2, 3, and the callback gets them as a, b, c.
bool BatchCombatRequester::HandleNotify(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
  auto it = std::find(_uidList.begin(), _uidList.end(), record.CombatUid);
  if (it == _uidList.end()) return false;
  const auto slot = static_cast<std::size_t>(it - _uidList.begin());
  // A repeated result refills its slot: the batch completes only with every uid's result.
  if (!_recordList[slot]) ++_count;
  _infoList[slot] = std::make_shared<const pbproto::CombatFrameInfo>(info);
  _recordList[slot] = std::make_shared<const pbproto::CombatRecordInfo>(record);
  if (!IsComplete()) return false;
  if (_callback) _callback(_infoList, _recordList);
  return true;
}

// ---- the node ----

CombatData::CombatData() = default;
CombatData::~CombatData() = default;

// The time is what IsRequestingCombat measures from; the batch overload does not set it. An empty
// uid accepts any result.
void CombatData::RequestCombat(CombatNotifyEvent callBack, std::string combatUid) {
  _lastRequestTime = net::ServerTimeHelper::unixTime();
  if (_combatNotify) core::Log::Warn("[CombatNotifyEvent] There are unhandled events that will be replaced.");
  _combatNotify = std::move(callBack);
  _combatNotifyUid = std::move(combatUid);
}

void CombatData::RequestCombat(std::shared_ptr<BatchCombatRequester> requester) {
  if (_batchRequester) core::Log::Warn("[BatchCombatRequester] There are unhandled events that will be replaced.");
  _batchRequester = std::move(requester);
}

void CombatData::AddRecordHandler(pbproto::CombatType type, CombatRecordEvent handler) {
  if (handler) _recordHandlers[type].push_back(std::move(handler));
}

bool CombatData::IsRequestingCombat() const {
  if (!_lastRequestTime) return false;
  // Subtracting before the cast keeps the seconds exact: a float near 1.7 billion moves in steps
  // of 128.
  const auto elapsed = static_cast<float>(net::ServerTimeHelper::unixTime() - *_lastRequestTime);
  return config::ClientParameterTable::CombatRequestTimeout > elapsed;
}

void CombatData::HandleRecords(const pbproto::CombatRecordsNotify& notify) {
  auto it = _recordHandlers.find(notify.CombatType);
  if (it == _recordHandlers.end()) return;
  // Taken out of the map before the calls, so a handler that asks again for this type waits for
  // the next list instead of changing the vector being walked.
  std::vector<CombatRecordEvent> handlers = std::move(it->second);
  _recordHandlers.erase(it);
  for (const CombatRecordEvent& handler : handlers) handler(notify.RecordList);
}

void CombatData::HandleResult(const pbproto::CombatResultNotify& notify) {
  // Reset before the callbacks run: one of them may send a new request, whose time must survive.
  _lastRequestTime.reset();
  static const pbproto::CombatFrameInfo kNoFrame;
  static const pbproto::CombatRecordInfo kNoRecord;
  FireCombatRecordEvent(notify.FrameInfo ? *notify.FrameInfo : kNoFrame, notify.RecordInfo ? *notify.RecordInfo : kNoRecord);
}

void CombatData::FireCombatRecordEvent(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
  if (_combatNotify && (_combatNotifyUid.empty() || _combatNotifyUid == record.CombatUid)) {
    CombatNotifyEvent callback = std::move(_combatNotify);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; the
    // callback may then register its successor without the replacement warning.
    _combatNotify = nullptr;
    _combatNotifyUid.clear();
    callback(info, record);
  }
  if (_batchRequester && _batchRequester->Lists(record.CombatUid)) {
    // The local pointer keeps the batch alive if its callback registers another. The comparison
    // then leaves that new batch in place instead of dropping it.
    std::shared_ptr<BatchCombatRequester> batch = _batchRequester;
    if (batch->HandleNotify(info, record) && _batchRequester == batch) _batchRequester.reset();
  }
}

void CombatData::OnReset() {
  GameDataNode::OnReset();
  _combatNotify = nullptr;
  _combatNotifyUid.clear();
  _batchRequester.reset();
  _recordHandlers.clear();
  _lastRequestTime.reset();
}

// ---- requests and readers ----

CombatData* CombatHelper::Data() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<CombatData>() : nullptr;
}

void CombatHelper::RequestReplay(pbproto::CombatType type, const std::string& combatUid) {
  pbproto::CombatRePlayRequest req;
  req.SetCombatType(type);
  req.CombatUid = combatUid;
  Send(req);
}

void CombatHelper::RequestReplay(pbproto::CombatType type, const std::string& combatUid, CombatNotifyEvent callBack) {
  if (CombatData* data = Data()) data->RequestCombat(std::move(callBack), combatUid);
  RequestReplay(type, combatUid);
}

void CombatHelper::RequestCombatRecord(const pbproto::CombatRecordRequest& request, CombatRecordEvent callBack) {
  // Filed under the request's type, as HandleRecords looks handlers up by the type of the list.
  if (CombatData* data = Data()) data->AddRecordHandler(request.CombatType, std::move(callBack));
  Send(request);
}

bool CombatHelper::IsRequestingCombat() { return Data() && Data()->IsRequestingCombat(); }

namespace detail_CombatData {

void PlayTestCombat(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
  core::Log::Info("[Combat] test combat arrived: " + info.CombatUid);
  std::make_shared<TestPvpCombatProvider>(info, record)->Enter().Forget();
}

}  // namespace detail_CombatData

void CombatHelper::CommandTestCombat() {
  // No uid is given, so the next result of any fight is played, and a callback already waiting is
  // replaced.
  if (CombatData* data = Data()) data->RequestCombat(&detail_CombatData::PlayTestCombat);
}

void CombatHelper::RequestTestCombat(pbproto::CombatType type, std::int32_t map) {
  CommandTestCombat();
  pbproto::CombatRequest req;
  req.CombatType = type;
  req.map = map;
  Send(req);
}

// The pointers point into the frame's own list, so they hold only while the frame lives unchanged.
// A null frame gives an empty list.
std::vector<const pbproto::CombatHero*> CombatHelper::GetCombatHeroesByCamp(const pbproto::CombatFrameInfo* notify,
                                                                            std::int32_t camp) {
  std::vector<const pbproto::CombatHero*> out;
  if (!notify) return out;
  for (const auto& hero : notify->Heroes) {
    if (hero.Camp == camp) out.push_back(&hero);
  }
  return out;
}

std::vector<const pbproto::CombatWall*> CombatHelper::GetCombatWall(const pbproto::CombatFrameInfo* notify, std::int32_t camp) {
  std::vector<const pbproto::CombatWall*> out;
  if (!notify) return out;
  for (const auto& wall : notify->Walls) {
    if (wall.Camp == camp) out.push_back(&wall);
  }
  return out;
}

const pbproto::CombatRecordPlayerInfo* CombatHelper::GetSelfInfoFromRecord(const pbproto::CombatRecordInfo* record) {
  return record ? Side(*record, AttackerIsMe(*record)) : nullptr;
}

const pbproto::CombatRecordPlayerInfo* CombatHelper::GetOpponentInfoFromRecord(const pbproto::CombatRecordInfo* record) {
  return record ? Side(*record, !AttackerIsMe(*record)) : nullptr;
}

// Any camp other than 1 gives the defender; the result is null when that side is absent.
const pbproto::CombatRecordPlayerInfo* CombatHelper::GetPlayerInfoByCamp(const pbproto::CombatRecordInfo* record,
                                                                         std::int32_t camp) {
  return record ? Side(*record, camp == 1) : nullptr;
}

// The condition covers the null check too: no record gives 2, the same as a record where the local
// player is not the attacker.
std::int32_t CombatHelper::GetCampFromRecord(const pbproto::CombatRecordInfo* record) {
  return record && AttackerIsMe(*record) ? 1 : 2;
}

}  // namespace replay

NET_PROTO_EVENTS(replay::CombatData, &replay::CombatData::HandleRecords, &replay::CombatData::HandleResult)
