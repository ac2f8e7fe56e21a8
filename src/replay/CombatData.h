// The server-computed fights the client asked for: replays by combat uid, the
// records of a combat type and a mode's own challenges are answered by the
// result push (one fight's frame and record) and the records push. CombatData
// pairs each push with what waits for it: the one result callback (for any
// result, or for one uid), the batch that lists the result's uid, and the
// record handlers of the list's combat type. CombatHelper sends the requests
// and reads frames and records for the replay's screens.
//
//   modes: replay::CombatHelper::RequestReplay(pbproto::CombatType::BabelTower, uid, [](auto& info, auto& record) { ... });
//   auto batch = std::make_shared<replay::BatchCombatRequester>(uids, [](auto& infos, auto& records) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"

namespace pbproto {
class CombatFrameInfo;
class CombatHero;
class CombatRecordInfo;
class CombatRecordPlayerInfo;
class CombatRecordRequest;
class CombatRecordsNotify;
class CombatResultNotify;
class CombatWall;
enum class CombatType : std::int32_t;
}  // namespace pbproto

namespace replay {

using CombatNotifyEvent = std::function<void(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record)>;
using CombatRecordEvent = std::function<void(const std::vector<pbproto::CombatRecordInfo>& list)>;
using BatchCombatNotifyEvent = std::function<void(const std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>& info,
                                                  const std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>>& record)>;

class BatchCombatRequester : public std::enable_shared_from_this<BatchCombatRequester> {
 public:
  BatchCombatRequester(std::vector<std::string> uidList, BatchCombatNotifyEvent callback);
  // Registers the batch (replacing one still waiting, with a warning) and asks for every uid.
  void Send();
  // Every uid has its result.
  bool IsComplete() const;
  // Stores a result of one of its uids (a repeated one refills its slot); true when this
  // result completed the batch, whose callback then ran.
  bool HandleNotify(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record);
  bool Lists(const std::string& combatUid) const;

 private:
  std::vector<std::string> _uidList;
  BatchCombatNotifyEvent _callback;
  std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>> _infoList;
  std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>> _recordList;
  int _count = 0;
};

class CombatData : public core::GameDataNode, public core::IPreloadNode {
 public:
  CombatData();
  ~CombatData() override;

  // The one result callback, for the next result (or only the result of `combatUid` when given);
  // a callback still waiting is replaced with the warning "[CombatNotifyEvent] There are unhandled
  // events that will be replaced.".
  void RequestCombat(CombatNotifyEvent callBack, std::string combatUid = {});
  void RequestCombat(std::shared_ptr<BatchCombatRequester> requester);
  // A handler of the next record list of that combat type.
  void AddRecordHandler(pbproto::CombatType type, CombatRecordEvent handler);
  // A result was asked for less than CombatRequestTimeout seconds ago and has not come.
  bool IsRequestingCombat() const;

  void HandleRecords(const pbproto::CombatRecordsNotify& notify);
  void HandleResult(const pbproto::CombatResultNotify& notify);
  void FireCombatRecordEvent(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record);

  // The login reset: nothing waits any more.
  void OnReset() override;

 private:
  CombatNotifyEvent _combatNotify;
  std::string _combatNotifyUid;
  std::shared_ptr<BatchCombatRequester> _batchRequester;
  std::map<pbproto::CombatType, std::vector<CombatRecordEvent>> _recordHandlers;
  // Server Unix seconds of the waiting request; none when nothing waits.
  std::optional<std::int64_t> _lastRequestTime;
};

class CombatHelper {
 public:
  static void RequestReplay(pbproto::CombatType type, const std::string& combatUid);
  // The callback gets this uid's result only.
  static void RequestReplay(pbproto::CombatType type, const std::string& combatUid, CombatNotifyEvent callBack);
  static void RequestCombatRecord(const pbproto::CombatRecordRequest& request, CombatRecordEvent callBack);
  static bool IsRequestingCombat();
  // Developer console: the next result (after the console's own command, or after a CombatRequest
  // of that type and map) is replayed as a test fight.
  static void CommandTestCombat();
  static void RequestTestCombat(pbproto::CombatType type, std::int32_t map);

  static std::vector<const pbproto::CombatHero*> GetCombatHeroesByCamp(const pbproto::CombatFrameInfo* notify, std::int32_t camp);
  static std::vector<const pbproto::CombatWall*> GetCombatWall(const pbproto::CombatFrameInfo* notify, std::int32_t camp);
  static const pbproto::CombatRecordPlayerInfo* GetSelfInfoFromRecord(const pbproto::CombatRecordInfo* record);
  static const pbproto::CombatRecordPlayerInfo* GetOpponentInfoFromRecord(const pbproto::CombatRecordInfo* record);
  static const pbproto::CombatRecordPlayerInfo* GetPlayerInfoByCamp(const pbproto::CombatRecordInfo* record, std::int32_t camp);
  static std::int32_t GetCampFromRecord(const pbproto::CombatRecordInfo* record);

  static CombatData* Data();
};

}  // namespace replay
