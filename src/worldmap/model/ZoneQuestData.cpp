/*
 * Stores pushed quest records as models and joins them with their config rows on demand. A
 * notification goes through the store, which creates a model for an unknown id and passes the
 * record to SetData, where the state can only rise. Names, targets and awards are looked up on
 * first use, since the table may load after the quests arrive. The red-dot queries read the same
 * store, either through the group of finished quests or by a stage's list of ids.
 */
#include "worldmap/model/ZoneQuestData.h"

#include "config/SlgSeasonStage.h"
#include "config/SlgVersion.h"
#include "config/SlgZoneQuest.h"
#include "config/SlgZoneQuestTable.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

// Only the state is guarded. Progress takes the newest value even if it is lower, and observers
// are told on each call, changed or not. With state 3 stored, a record of state 2 and progress 10
// leaves the state at 3 and sets the progress to 10. The comparison relies on the enum's numbers
// rising in the order a quest advances.
bool ZoneQuestModel::SetData(const pbproto::ZoneQuestInfo& data) {
  if (!_data) {
    _data = data;
  } else {
    _data->QuestID = data.QuestID;
    _data->Progress = data.Progress;
    // A state never goes back: a collected award stays collected.
    if (static_cast<std::int32_t>(data.State) > static_cast<std::int32_t>(_data->State)) _data->State = data.State;
  }
  OnDataUpdate();
  return true;
}

// A failed lookup is not remembered, so a later call tries again once the table is loaded. A found
// row is kept for the model's life and belongs to the table, which must outlive its use here.
const config::SlgZoneQuest* SlgStageQuestModel::Config() {
  if (!_config) {
    const config::SlgVersion* version = SlgTableHelper::Version();
    const config::SlgZoneQuestTable* table = version ? version->SlgZoneQuestTable() : nullptr;
    if (table && table->IsLoaded()) _config = table->Get(ID);
  }
  return _config;
}

std::string SlgStageQuestModel::GetName() {
  const config::SlgZoneQuest* row = Config();
  return row ? row->Name : std::string();
}

std::string SlgStageQuestModel::GetDesc() {
  const config::SlgZoneQuest* row = Config();
  return row ? row->Desc : std::string();
}

std::string SlgStageQuestModel::GetFeatureDesc() {
  const config::SlgZoneQuest* row = Config();
  return row ? row->FeatureDesc : std::string();
}

std::int64_t SlgStageQuestModel::GetTargetValue() {
  const config::SlgZoneQuest* row = Config();
  return row ? row->CheckTarget : 0;
}

// Being const, it cannot call Config, which writes the cache. It reads 0 hours until another
// getter has found the row.
std::chrono::hours SlgStageQuestModel::GetDuration() const { return std::chrono::hours(_config ? _config->Duration : 0); }

// Returns a reference, so the empty case needs a static vector. That case is not stored in
// _rewards, because a stored empty list would block the later lookup.
const std::vector<config::ItemEntity>& SlgStageQuestModel::GetAwards() {
  static const std::vector<config::ItemEntity> kNone;
  if (_rewards) return *_rewards;
  const config::SlgZoneQuest* row = Config();
  if (!row) return kNone;
  _rewards = config::ParseItemEntityArray(row->Award);
  return *_rewards;
}

// The key parameter goes unused because the record's QuestID is the key, as in GetPrimaryKey. The
// new model has no data yet, so SetData takes this record whole.
SlgStageQuestStore::ElementPtr SlgStageQuestStore::CreateElement(const std::int32_t&, const pbproto::ZoneQuestInfo& data) {
  ElementPtr element = CreateElement(data.QuestID);
  if (element) element->SetData(data);
  return element;
}

// Makes a model without data, which reads as unfinished with progress 0 until a record arrives.
SlgStageQuestStore::ElementPtr SlgStageQuestStore::CreateElement(const std::int32_t& key) {
  return std::make_shared<SlgStageQuestModel>(key);
}

void ZoneQuestData::HandleNotify(const pbproto::SlgStageQuestInfoNotify& notify) {
  // A snapshot removes quests that it does not list. An update leaves them in place.
  if (notify.Init) {
    SlgStageStore.Replace(notify.List);
  } else {
    SlgStageStore.AddRange(notify.List);
  }
  SetDirty();
}

void ZoneQuestData::OnReset() {
  GameDataNode::OnReset();
  // Quest states only rise: kept over a login, the last account's collected awards would stay collected.
  Reset();
}

const std::shared_ptr<const core::IModelMatcher<ZoneQuestModel>>& ZoneQuestMatchers::SlgStageComplete() {
  static const std::shared_ptr<const core::IModelMatcher<ZoneQuestModel>> matcher =
      std::make_shared<core::ModelMatcher<ZoneQuestModel>>(
          [](const ZoneQuestModel& m) { return m.HasData() && m.State() == pbproto::ZoneQuestState::QuestFinished; });
  return matcher;
}

// The request takes a list of ids and is sent with just one. The stored state stays as it is until
// the server reports the quest as collected.
void ZoneQuestHelper::Receive(std::int32_t questId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::SlgStageQuestAwardReceiveRequest request;
  request.QuestId = {questId};
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, request);
}

bool SlgSeasonStageHelper::HasStageQuestAward() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  auto group = agent->Get<ZoneQuestData>().SlgStageStore.GetGroup(ZoneQuestMatchers::SlgStageComplete());
  return group && group->Count() > 0;
}

// A null stage or an empty list is answered before the agent is needed. The walk stops at the
// first finished quest, so listed ids after it are not looked up and get no model.
bool SlgSeasonStageHelper::HasStageQuestAward(const config::SlgSeasonStage* stage) {
  if (!stage || stage->QuestIdList.empty()) return false;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  SlgStageQuestStore& store = agent->Get<ZoneQuestData>().SlgStageStore;
  for (std::int32_t id : stage->QuestIdList) {
    auto model = store.GetElement(id);  // an unknown quest gets an empty model
    if (model && model->State() == pbproto::ZoneQuestState::QuestFinished) return true;
  }
  return false;
}

}  // namespace worldmap

NET_PROTO_EVENTS(worldmap::ZoneQuestData, &worldmap::ZoneQuestData::HandleNotify)
