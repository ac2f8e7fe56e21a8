/*
 * Keeps one MasterModel per master type and decides whether its next grade can be claimed.
 * MasterNotify messages reach MasterData::HandleNotify, which passes each entry to the model of
 * its type; the models then compare the stored Level with the NeedValue in MasterTable. Models are
 * created on first request and live in _masters until OnReset. MasterHelper works on the default
 * agent and does nothing, or answers false, when there is none.
 */
#include "hero/data/MasterData.h"

#include <stdexcept>

#include "config/Master.h"
#include "config/MasterTable.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "player/UITextHelper.h"

namespace hero {

namespace detail_MasterData {

// Callers must handle both a null result, when the table is not loaded, and an empty list.
const std::vector<const config::Master*>* Rows(pbproto::MasterType type) {
  const config::MasterTable& table = config::MasterTable::Instance();
  return table.IsLoaded() ? &table.Get(type) : nullptr;
}

}  // namespace detail_MasterData

// The model object survives, so pointers handed out by GetMaster stay valid across a full push.
void MasterModel::Reset() {
  Grade = 0;
  Level = 0;
  IsDirty = true;
}

void MasterModel::HandleNotify(const pbproto::MasterInfo& info) {
  Grade = info.Grade;
  Level = info.Value;
  IsDirty = true;
}

// With Grade 2 this reads the row of grade 3.
std::int32_t MasterModel::GetCondition() const {
  const config::MasterTable& table = config::MasterTable::Instance();
  const config::Master* row = table.IsLoaded() ? table.Get(Type, Grade + 1) : nullptr;
  return row ? row->NeedValue : -1;
}

// Taking the last row as the maximum relies on the rows being in ascending grade order.
std::int32_t MasterModel::GetMaxGrade() const {
  const auto* rows = detail_MasterData::Rows(Type);
  return rows && !rows->empty() ? rows->back()->Grade : 0;
}

// Grade 0 is tested first, so a type without rows gives None and not Max.
MasterState MasterModel::GetState() const {
  if (Grade < 1) return MasterState::None;
  return Grade < GetMaxGrade() ? MasterState::Upgrade : MasterState::Max;
}

bool MasterModel::IsCanUpgrade() const {
  if (Grade >= GetMaxGrade()) return false;
  const std::int32_t condition = GetCondition();
  // The check for a positive value rules out both the -1 of a missing row and a row that needs 0,
  // which a Level of 0 would otherwise satisfy.
  return condition > 0 && Level >= condition;
}

std::string HeroLevelMasterModel::GetLevelProgressDesc(std::int32_t level) const {
  return player::UITextHelper::GetStr("MasterHeroLevelDesc", level);
}
std::string HeroLevelMasterModel::GetConditionDesc() const {
  return player::UITextHelper::GetStr("MasterHeroLevelCondition", GetLevelProgressDesc(GetCondition()));
}

// The level packs two numbers: 3005 is quality 3 and star 5.
std::string EquipMasterModel::GetLevelProgressDesc(std::int32_t level) const {
  const std::string quality = player::UITextHelper::GetStr("ItemQuality_" + std::to_string(level / 1000));
  return player::UITextHelper::GetStr("MasterEquipStarDesc", quality, level % 1000);
}
std::string EquipMasterModel::GetConditionDesc() const {
  return player::UITextHelper::GetStr("MasterEquipCondition", GetLevelProgressDesc(GetCondition()));
}

std::string ArtifactLevelMasterModel::GetLevelProgressDesc(std::int32_t level) const {
  return player::UITextHelper::GetStr("MasterArtifactLevelDesc", level);
}
std::string ArtifactLevelMasterModel::GetConditionDesc() const {
  return player::UITextHelper::GetStr("MasterArtifactLevelCondition", GetLevelProgressDesc(GetCondition()));
}

std::string SlbMasterModel::GetLevelProgressDesc(std::int32_t level) const {
  return player::UITextHelper::GetStr("MasterSlbDesc", level);
}
std::string SlbMasterModel::GetConditionDesc() const {
  std::string text = player::UITextHelper::GetStr("MasterSlbCondition", GetLevelProgressDesc(GetCondition()));
  // Progress is appended only before the first grade, for example "(40/100)".
  if (Grade <= 0) text += "(" + std::to_string(Level) + "/" + std::to_string(GetCondition()) + ")";
  return text;
}

// The map owns the models through pointers, so adding another type does not move those already
// handed out.
MasterModel* MasterData::GetMaster(pbproto::MasterType type) {
  if (auto it = _masters.find(type); it != _masters.end()) return it->second.get();
  std::unique_ptr<MasterModel> model;
  switch (type) {
    case pbproto::MasterType::MasterHeroLevel:
      model = std::make_unique<HeroLevelMasterModel>();
      break;
    case pbproto::MasterType::MasterEquip:
      model = std::make_unique<EquipMasterModel>();
      break;
    case pbproto::MasterType::MasterArtifactLevel:
      model = std::make_unique<ArtifactLevelMasterModel>();
      break;
    case pbproto::MasterType::MasterSlgCampLevel:
      model = std::make_unique<SlbMasterModel>();
      break;
    default:
      // An unknown type leaves no entry in the map.
      return nullptr;
  }
  return _masters.emplace(type, std::move(model)).first->second.get();
}

void MasterData::HandleNotify(const pbproto::MasterNotify& notify) {
  if (notify.isInit) {
    // A full push may omit types, and those must drop to zero, so the reset comes before the
    // entries are applied.
    for (auto& [type, model] : _masters) model->Reset();
  }
  for (const pbproto::MasterInfo& info : notify.infoList) {
    if (MasterModel* model = GetMaster(info.Type)) model->HandleNotify(info);
  }
  SetDirty();
}

// Looks only at models that already exist; a type that was neither requested nor notified is not
// created here.
bool MasterData::AnyCanUpgrade(pbproto::MasterType butType) const {
  for (const auto& [type, model] : _masters) {
    if (type != butType && model->IsCanUpgrade()) return true;
  }
  return false;
}

bool MasterData::CheckCanUpgrade(pbproto::MasterType type) {
  MasterModel* model = GetMaster(type);
  return model && model->IsCanUpgrade();
}

void MasterData::OnReset() {
  GameDataNode::OnReset();
  // Destroys the models, so pointers from GetMaster must not be kept past a reset.
  _masters.clear();
}

void MasterData::OnClearDirty() {
  for (auto& [type, model] : _masters) model->ClearDirty();
}

// Sends without checking IsCanUpgrade, which is left to the caller, and changes no local state.
void MasterHelper::UpgradeRequest(pbproto::MasterType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::MasterUpgradeRequest req;
  req.masterType = type;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

bool MasterHelper::AnyCanUpgrade() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The camp-level master is excluded from the shared red dot.
  return agent && agent->Get<MasterData>().AnyCanUpgrade(pbproto::MasterType::MasterSlgCampLevel);
}

std::int32_t MasterHelper::GetSystemUnlockIDByType(pbproto::MasterType type) {
  const auto value = static_cast<std::int32_t>(type);
  if (value < 1 || value > 4) throw std::invalid_argument("MasterType out of range: " + std::to_string(value));
  // Types 1 to 4 map to 104 to 107.
  return value + 103;
}

}  // namespace hero

NET_PROTO_EVENTS(hero::MasterData, &hero::MasterData::HandleNotify)
