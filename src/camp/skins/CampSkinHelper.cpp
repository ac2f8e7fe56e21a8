/*
 * Answers questions about skins by joining the config tables with the player's live data, and
 * sends the skin requests. InActive is the basic test that the activation checks and several
 * counts build on. Camp records come through the default or a passed agent, home records through
 * hooks in CampSkinServices; when either source is absent, the queries answer with false, null,
 * zero or an empty result. The request methods only send and return no outcome, so callers must
 * read the data again later to see a change.
 */
#include "camp/skins/CampSkinHelper.h"

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgCampSkinData.h"
#include "camp/skins/CampSkinServices.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampSkin.h"
#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "config/CampTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campskin.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Delay.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"

namespace camp {

std::vector<std::int32_t> CampSkinHelper::_noAllList;

// One shared instance, created on first use. Its hooks can be empty, so code here tests each one
// before calling it.
CampSkinServices& CampSkinServices::Get() {
  static CampSkinServices services;
  return services;
}

// Returns a pointer into the map the hook supplies, so use it at once and don't store it. Null
// means either no hook, no map or no record for this id.
const pbproto::BuildingInfo* CampSkinServices::HomeRecord(std::int32_t id) {
  const auto& source = Get().homeBuildings;
  const auto* buildings = source ? source() : nullptr;
  if (!buildings) return nullptr;
  auto it = buildings->find(id);
  return it == buildings->end() ? nullptr : &it->second;
}

namespace {

const config::CampSkin* SkinRow(std::int32_t skinId) { return config::CampSkinTable::Instance().Get(skinId); }

// Borrowed from the agent's data and null when there is no agent. Callers fetch it anew for each
// query and don't keep it.
const std::map<std::int32_t, bool>* ActiveDict() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgCampSkinData>().SlgCampSkinActiveDict : nullptr;
}

const std::map<std::int32_t, pbproto::BuildingInfo>* HomeBuildings() {
  const auto& source = CampSkinServices::Get().homeBuildings;
  return source ? source() : nullptr;
}

const pbproto::CampInfo* CampRecord(std::int32_t id) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? SlgBuildingHelper::GetCampInfo(*agent, id) : nullptr;
}

// Without an agent there is no connection to use, and the request is dropped silently.
void Send(const pbproto::CampSkinRequest& request) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, request);
}

}  // namespace

bool CampSkinHelper::InActive(std::int32_t skinId) {
  const auto* dict = ActiveDict();
  if (!dict) return false;
  auto it = dict->find(skinId);
  // A skin missing from the dictionary and one stored as false both count as inactive.
  return it != dict->end() && it->second;
}

// True only for a skin that is not a default one, names an unlock item the player holds, and is
// not active yet. With Request starting at item 7 and one of item 7 held, an inactive skin passes;
// with none held it fails. An id without a row is logged as an error.
bool CampSkinHelper::CanActive(std::int32_t skinId) {
  const config::CampSkin* skin = SkinRow(skinId);
  if (!skin) {
    core::Log::Error("No Find Camp Skin Id " + std::to_string(skinId));
    return false;
  }
  if (skin->IsDefault == 1) return false;
  // Guards the Request[0] access below; only that first entry is looked up.
  if (skin->Request.empty()) return false;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  const pbproto::ItemInfo* item = item::ItemHelper::GetInfo(*agent, skin->Request[0]);
  if (!item || item->Num < 1) return false;
  return !InActive(skinId);
}

bool CampSkinHelper::CanSkinActiveInGroup(std::int32_t id) {
  const std::vector<std::int32_t>* skins = config::CampSkinTable::Instance().GetSkinsBySkinGroup(id);
  if (!skins) return false;
  bool any = false;
  // CanActive stands on the left of the operator so that an earlier success cannot skip it.
  // Swapping the operands would end the tests, and their error logs for missing rows, at the first
  // match.
  for (std::int32_t skin : *skins) any = CanActive(skin) || any;  // every skin is tested
  return any;
}

// Unlike the group check, this stops at the first skin that qualifies.
bool CampSkinHelper::CanSomeSkinActive() {
  for (std::int32_t skin : config::CampSkinTable::Instance().GetAllSkins()) {
    if (CanActive(skin)) return true;
  }
  return false;
}

// Looks through camps first, then home buildings. The match is plain equality, so pass a real skin
// id: 0 would match a record whose Skin is 0.
bool CampSkinHelper::InSkinWear(std::int32_t skinId) { return InCampSkinWear(skinId) || InBuildingSkinWear(skinId); }

bool CampSkinHelper::InCampSkinWear(std::int32_t skinId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  for (const pbproto::CampInfo* info : agent->Get<SlgBLevelData>().CampInfosList()) {
    if (info && info->Skin == skinId) return true;
  }
  return false;
}

bool CampSkinHelper::InBuildingSkinWear(std::int32_t skinId) {
  const auto* buildings = HomeBuildings();
  if (!buildings) return false;
  for (const auto& [id, info] : *buildings) {
    if (info.Skin() == skinId) return true;
  }
  return false;
}

bool CampSkinHelper::IsAllActive(std::int32_t skinCollectId) {
  const std::vector<std::int32_t> skins = config::CampSkinTable::Instance().GetSkinsByCollectId(skinCollectId);
  // Without this test a set with no skins would fall through the loop and be reported as complete.
  if (skins.empty()) return false;
  for (std::int32_t skin : skins) {
    if (!InActive(skin)) return false;
  }
  return true;
}

// The result is the skin's CampSkinGroup. For a camp that is a group number, which
// GetCampSkinConfig can turn into a row; 0 means the skin has no row.
std::int32_t CampSkinHelper::GetCampIdBySkinId(std::int32_t skinId) {
  const config::CampSkin* skin = SkinRow(skinId);
  if (!skin) {
    core::Log::Error("Wrong skinId can no find cfg " + std::to_string(skinId));
    return 0;
  }
  return skin->CampSkinGroup;
}

std::int32_t CampSkinHelper::GetCampSkinId(Agent& agent, std::int32_t campID) {
  return campID > 99 ? CampSkinId(agent, campID) : BuildingSkinId(agent, campID);
}

// Reads the home record through the services hook, not the agent. Zero and negative skin values
// both come back as 0, meaning nothing worn.
std::int32_t CampSkinHelper::BuildingSkinId(Agent&, std::int32_t campID) {
  const pbproto::BuildingInfo* info = CampSkinServices::HomeRecord(campID);
  return info && info->Skin() > 0 ? info->Skin() : 0;
}

std::int32_t CampSkinHelper::CampSkinId(Agent& agent, std::int32_t campID) {
  const pbproto::CampInfo* info = SlgBuildingHelper::GetCampInfo(agent, campID);
  return info && info->Skin > 0 ? info->Skin : 0;
}

// Goes from building to worn skin id to the skin's Model. An empty string is returned when no skin
// is worn and also when the worn id has no row.
std::string CampSkinHelper::GetCampSkin(Agent& agent, std::int32_t campID) {
  const std::int32_t skinId = GetCampSkinId(agent, campID);
  if (skinId <= 0) return {};
  const config::CampSkin* skin = SkinRow(skinId);
  return skin ? skin->Model : std::string();
}

// Returns the record's Skin value as stored, without folding negative values to 0 as GetCampSkinId
// does.
std::int32_t CampSkinHelper::GetCampOrBuildSelectSkin(std::int32_t id) {
  if (id > 100) {
    const pbproto::CampInfo* info = CampRecord(id);
    return info ? info->Skin : 0;
  }
  const pbproto::BuildingInfo* info = CampSkinServices::HomeRecord(id);
  return info ? info->Skin() : 0;
}

// The answer runs opposite to the name: true means no record exists, and the decorate cell stores
// it directly as its lock flag.
bool CampSkinHelper::CheckCampUnlock(std::int32_t campId) {
  return campId > 100 ? CampRecord(campId) == nullptr : CampSkinServices::HomeRecord(campId) == nullptr;
}

// Walks the active dictionary and matches each skin's CollectID. If 11 and 12 are active, 13 is
// inactive, and 11 and 13 belong to set 2, the count for set 2 is 1. Active ids without a row are
// left out.
std::int32_t CampSkinHelper::CollestActiveNum(std::int32_t skinSetId) {
  const auto* dict = ActiveDict();
  if (!dict) return 0;
  std::int32_t n = 0;
  for (const auto& [id, active] : *dict) {
    if (!active) continue;
    const config::CampSkin* skin = SkinRow(id);
    if (skin && skin->CollectID == skinSetId) ++n;
  }
  return n;
}

// Counts within the given list instead of scanning the dictionary. A null list gives 0, and an id
// listed twice counts twice.
std::int32_t CampSkinHelper::CollestActiveNum(const std::vector<std::int32_t>* campSkins) {
  if (!campSkins || !ActiveDict()) return 0;
  std::int32_t n = 0;
  for (std::int32_t skin : *campSkins) n += InActive(skin) ? 1 : 0;
  return n;
}

// First translates the id to a skin group, then counts active skins of that group. A home
// building's row ID is its group, while a camp's group comes from its CampSkinGroup column. An id
// with no row gives 0.
std::int32_t CampSkinHelper::CampActiveNum(std::int32_t campId) {
  std::int32_t group = 0;
  if (campId < 100) {
    const config::Building* row = config::BuildingTable::Instance().Get(campId);
    if (!row) return 0;
    group = row->ID;
  } else {
    const config::Camp* row = config::CampTable::Instance().Get(campId);
    if (!row) return 0;
    group = row->CampSkinGroup;
  }
  const auto* dict = ActiveDict();
  if (!dict) return 0;
  std::int32_t n = 0;
  for (const auto& [id, active] : *dict) {
    if (!active) continue;
    const config::CampSkin* skin = SkinRow(id);
    if (skin && skin->CampSkinGroup == group) ++n;
  }
  return n;
}

std::vector<std::int32_t> CampSkinHelper::GetAllSkinsInSet(std::int32_t setId) {
  return config::CampSkinTable::Instance().GetSkinsByCollectId(setId);
}

std::vector<std::int32_t> CampSkinHelper::GetActiveSkinsInSet(std::int32_t setId) {
  std::vector<std::int32_t> out;
  for (std::int32_t skin : GetAllSkinsInSet(setId)) {
    if (InActive(skin)) out.push_back(skin);
  }
  return out;
}

// The narrowed form keeps the table's order and holds sets with at least one active skin. Both
// forms return a reference, so copy the result if it must outlast another narrowed call.
const std::vector<std::int32_t>& CampSkinHelper::GetCollects(bool showAll) {
  const std::vector<std::int32_t>& sets = config::CampSkinCollectTable::Instance().GetAllSetIndex();
  if (showAll) return sets;
  _noAllList.clear();
  for (std::int32_t set : sets) {
    if (CollestActiveNum(set) > 0) _noAllList.push_back(set);
  }
  return _noAllList;
}

std::int32_t CampSkinHelper::SuitAmount() {
  return static_cast<std::int32_t>(config::CampSkinCollectTable::Instance().GetAllSetIndex().size());
}

// Returns a copy the caller may keep. The set page yields an empty list here, since its ids come
// from GetCollects.
std::vector<std::int32_t> CampSkinHelper::GetSkinGroups(CampDecoratePageType page, bool showAll) {
  switch (page) {
    case CampDecoratePageType::CampBuilding:
      return showAll ? config::CampTable::Instance().SkinGroups : GetActiveCamp();
    case CampDecoratePageType::NormalBuilding:
      return showAll ? config::BuildingTable::Instance().SkinGroups : GetActiveBuilding();
    default:
      return {};
  }
}

std::vector<std::int32_t> CampSkinHelper::GetActiveBuilding() {
  std::vector<std::int32_t> out;
  const auto& unlock = CampSkinServices::Get().homeBuildingUnlock;
  // With no unlock hook nothing can be shown as built, so the narrowed list is empty.
  if (!unlock) return out;
  for (std::int32_t id : config::BuildingTable::Instance().SkinGroups) {
    if (unlock(id)) out.push_back(id);
  }
  return out;
}

std::vector<std::int32_t> CampSkinHelper::GetActiveCamp() {
  std::vector<std::int32_t> out;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return out;
  // The group number itself is tested as a camp id.
  for (std::int32_t group : config::CampTable::Instance().SkinGroups) {
    if (SlgBuildingHelper::IsUnlock(*agent, group)) out.push_back(group);
  }
  return out;
}

const std::vector<std::int32_t>& CampSkinHelper::GetCampList() { return config::CampTable::Instance().CampskinList; }

// Below 100 the group number is used directly as the building id; from 100 up it is first mapped
// to a camp id. The result can be null, and callers check for that.
const config::ISLBConfig* CampSkinHelper::GetCampSkinConfig(std::int32_t skinGroup) {
  if (skinGroup < 100) return config::BuildingTable::Instance().Get(skinGroup);
  return config::CampTable::Instance().Get(config::CampTable::Instance().GetCampIDBySkinGroup(skinGroup));
}

// Finds the current entry in its list and returns the one a step away, wrapping at both ends. The
// first match is used if a value occurs twice.
CampSkinParam CampSkinHelper::Neighbour(CampSkinParam current, int step) {
  const std::vector<std::int32_t>* list = nullptr;
  std::int32_t value = 0;
  // A suit of 1 or more takes priority, and campId then plays no part in the search.
  if (current.suit >= 1) {
    // Taking the address works because GetCollects(true) returns the table's own list, not a
    // temporary.
    list = &GetCollects(true);
    value = current.suit;
  } else if (current.campId < 101) {
    list = &config::BuildingTable::Instance().SkinGroups;
    value = current.campId;
  } else {
    // Camps are searched in CampskinList, not SkinGroups, so campId must be a value from that
    // list.
    list = &config::CampTable::Instance().CampskinList;
    value = current.campId;
  }
  const auto n = static_cast<std::int64_t>(list->size());
  for (std::int64_t i = 0; i < n; ++i) {
    if ((*list)[static_cast<std::size_t>(i)] != value) continue;
    // Adding n keeps the left operand from going negative. With three entries, step -1 from index
    // 0 gives (0 - 1 + 3) % 3 = 2, and step 1 from index 2 gives (2 + 1 + 3) % 3 = 0. A single
    // entry is its own neighbour.
    const std::int32_t next = (*list)[static_cast<std::size_t>((i + step + n) % n)];
    return current.suit >= 1 ? CampSkinParam{0, next} : CampSkinParam{next, 0};
  }
  // Reached when the value is not in the list, or the list is empty; the caller gets a default
  // parameter.
  core::Log::Error("No find LeftSkinParam " + std::to_string(current.campId));
  return {};
}

CampSkinParam CampSkinHelper::GetLeftSkinParam(CampSkinParam current) { return Neighbour(current, -1); }
CampSkinParam CampSkinHelper::GetRightSkinParam(CampSkinParam current) { return Neighbour(current, 1); }

// Relies on the dialog names, which must stay equal to those the two screens are opened under.
bool CampSkinHelper::InSkinEditor() {
  return ui::UIHelper::IsDialogVisible("CampSkinSelectDialog") || ui::UIHelper::IsDialogVisible("CampDecorateDialog");
}

void CampSkinHelper::SetSkin(std::int32_t campId, std::int32_t skinId) {
  pbproto::CampSkinRequest req;
  req.reqType = pbproto::CampSkinRequestType::SelectCampSkin;
  req.SetCampSkinId(skinId);
  req.SetCampId(campId);
  Send(req);
}

// Goes through SlgCampSkinData::SendReq, unlike the other two requests, which use the local Send.
void CampSkinHelper::ActiveCampSkin(std::int32_t skinId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::CampSkinRequest req;
  req.reqType = pbproto::CampSkinRequestType::ActiveCampSkin;
  req.SetCampSkinId(skinId);
  agent->Get<SlgCampSkinData>().SendReq(req);
}

void CampSkinHelper::SetSkinCollect(std::int32_t collectId) {
  pbproto::CampSkinRequest req;
  req.reqType = pbproto::CampSkinRequestType::SelectCampSkinCollect;
  // The set id travels in the skin id field; reqType tells the receiver how to read it.
  req.SetCampSkinId(collectId);
  Send(req);
}

// Takes the parameter by value because callers don't wait, and their own copy may be gone when
// this resumes.
platform::Task<> CampSkinHelper::OpenCampSkinSelectDialog(CampSkinParam skinParam) {
  // The shared pointer keeps the dialog object alive across the wait, so its state can still be
  // read after it has closed.
  std::shared_ptr<ui::UIDialog> dialog = co_await CampDialogs::Open("CampSkinSelectDialog");
  if (!dialog) co_return;
  co_await platform::Yield();
  // Closed in the frame waited (a tap on its close, a close of every screen): its controls are gone.
  if (dialog->state == ui::State::Close || !dialog->Content) co_return;
  // The cast reaches the screen through its interface; a dialog that does not implement it is left
  // open without a parameter.
  if (auto* select = dynamic_cast<ICampSkinSelectDialog*>(dialog.get())) select->Assign(skinParam);
}

}  // namespace camp
