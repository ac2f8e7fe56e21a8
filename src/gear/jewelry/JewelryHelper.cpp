/*
 * Turns the actions of the jewelry screens into server requests and answers their look-ups from
 * JewelryData and the config tables. The senders fill a request and return without touching the
 * local list, which changes when a JewelryNotify push is merged. The red dot checks the slot's
 * unlock and the hero before it reads the cached slot facts, while the re-roll test goes from the
 * piece to its quality row and on to that row's probability pools.
 */
#include "gear/jewelry/JewelryHelper.h"

#include <algorithm>

#include "config/JewelryQualityTable.h"
#include "config/JewelrySkillProbabilityTable.h"
#include "config/JewelrySkillQualityTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/params/GearJewelry.h"
#include "gear/GearRequests.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/jewelry.pb.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

namespace detail_JewelryHelper {

// M needs a JewelryUid field, the only one filled here. Undress, Lock, Unlock, Remake and Save
// differ in this type alone.
template <class M>
void SendUid(core::GameAgentBase& agent, const std::string& uid) {
  M req;
  req.JewelryUid = uid;
  SendOnMain(agent, req);
}

// A slot whose unlock row is missing counts as open.
bool SlotOpen(core::GameAgentBase& agent, std::int32_t slotId) {
  // The unlock name joins the configured prefix and the slot number: a prefix of ClanBoss and slot
  // 2 give ClanBoss_2.
  const std::string name = core::CompositeFormat::Format("{0}_{1}", config::ClientParameterTable::JewelryCheckLockId, slotId);
  return unlock::SystemUnlockHelper::CheckUnlock(&agent, std::string_view(name), false);
}

}  // namespace detail_JewelryHelper

using namespace detail_JewelryHelper;

void JewelryHelper::Wear(core::GameAgentBase& agent, const std::string& heroUid, const std::string& jewelryUid,
                         std::int32_t index) {
  pbproto::JewelryPutOnRequest req;
  req.HeroUid = heroUid;
  req.JewelryUid = jewelryUid;
  req.index = index;
  SendOnMain(agent, req);
}

void JewelryHelper::Undress(core::GameAgentBase& agent, const std::string& uid) {
  SendUid<pbproto::JewelryPutOffRequest>(agent, uid);
}
void JewelryHelper::Lock(core::GameAgentBase& agent, const std::string& uid) { SendUid<pbproto::JewelryLockRequest>(agent, uid); }
void JewelryHelper::Unlock(core::GameAgentBase& agent, const std::string& uid) {
  SendUid<pbproto::JewelryUnlockRequest>(agent, uid);
}
void JewelryHelper::Remake(core::GameAgentBase& agent, const std::string& uid) {
  SendUid<pbproto::JewelryRemakeRequest>(agent, uid);
}
void JewelryHelper::Save(core::GameAgentBase& agent, const std::string& uid) {
  SendUid<pbproto::JewelryRemakeSaveRequest>(agent, uid);
}

void JewelryHelper::Compose(core::GameAgentBase& agent, const std::vector<std::string>& jewelryUid) {
  pbproto::JewelryComposeRequest req;
  req.JewelryUidList = jewelryUid;
  SendOnMain(agent, req);
}

void JewelryHelper::Decompose(core::GameAgentBase& agent, const std::vector<std::string>& jewelryUid) {
  pbproto::JewelryDecomposeRequest req;
  req.JewelryUidList = jewelryUid;
  SendOnMain(agent, req);
}

// The pointer leads into InfoList itself. A push or reset can move or destroy the record, so use
// the result at once and look it up again later instead of storing it.
const pbproto::JewelryInfo* JewelryHelper::GetInfo(core::GameAgentBase& agent, const std::string& jewelryUid) {
  for (const pbproto::JewelryInfo& info : agent.Get<JewelryData>().InfoList) {
    if (info.JewelryUid == jewelryUid) return &info;
  }
  return nullptr;
}

// The first match in list order wins. Bag pieces have an empty HeroUid, so an empty heroUid here
// would match a bag piece whose Index equals slotId.
const pbproto::JewelryInfo* JewelryHelper::GetInfo(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slotId) {
  for (const pbproto::JewelryInfo& info : agent.Get<JewelryData>().InfoList) {
    if (info.HeroUid == heroUid && info.Index == slotId) return &info;
  }
  return nullptr;
}

const std::vector<pbproto::JewelryInfo>& JewelryHelper::GetAllInfos(core::GameAgentBase& agent) {
  return agent.Get<JewelryData>().InfoList;
}

bool JewelryHelper::HadEquipRed(core::GameAgentBase& agent, const std::string& heroUid) {
  return HadEquipRed(agent, heroUid, 1) || HadEquipRed(agent, heroUid, 2);
}

// Item ids are compared as the measure of a better piece: worn 5 against a best bag id of 6 lights
// the dot, 5 against 5 does not. An empty slot lights it for any bag piece.
bool JewelryHelper::HadEquipRed(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slotId) {
  if (!SlotOpen(agent, slotId)) return false;
  JewelryData& node = agent.Get<JewelryData>();
  if (node.InfoList.empty() || !hero::HomeHeroHelper::GetHeroInfo(agent, heroUid)) return false;
  const JewelryData::SlotFacts& facts = node.CurrentSlotFacts();
  if (!facts.anyBag) return false;
  // The hero's first piece in that slot (an empty uid names bag pieces, never a wearer).
  auto hero = heroUid.empty() ? facts.worn.end() : facts.worn.find(heroUid);
  // No entry means the hero wears nothing in any slot, and the bag is already known to hold a
  // piece.
  if (hero == facts.worn.end()) return true;
  auto worn = hero->second.find(slotId);
  return worn == hero->second.end() || facts.bestBag > worn->second;
}

std::int32_t JewelryHelper::GetSkillRank(std::int32_t tableID) {
  for (const config::JewelrySkillQuality& row : config::JewelrySkillQualityTable::Instance().RawData()) {
    if (std::find(row.SkillList.begin(), row.SkillList.end(), tableID) != row.SkillList.end()) return row.ID;
  }
  return 0;
}

bool JewelryHelper::IsBestRemake(core::GameAgentBase& agent, const std::string& infoJewelryUid) {
  const pbproto::JewelryInfo* info = GetInfo(agent, infoJewelryUid);
  if (!info || info->RemakingSkillIdList.empty()) return false;
  const config::JewelryQuality* row = config::JewelryQualityTable::Instance().Get(info->ItemID);
  if (!row) return false;
  // The last entry of MustSkillPools is not checked: pools 1,2,99 give two positions. The signed
  // type keeps an empty list at -1 instead of wrapping round to a huge count.
  const std::int64_t positions = static_cast<std::int64_t>(row->MustSkillPools.size()) - 1;
  // Too few pending skills fail, while extra ones are ignored: with two positions [7] is rejected
  // and the third skill of [8, 9, 1] is never looked at.
  if (static_cast<std::int64_t>(info->RemakingSkillIdList.size()) < positions) return false;
  for (std::int64_t p = 0; p < positions; ++p) {
    const config::JewelrySkillProbability* pool = config::JewelrySkillProbabilityTable::Instance().Get(row->MustSkillPools[p]);
    if (!pool || pool->SkillCombinations.size() < 2) return false;
    const std::int32_t skill = info->RemakingSkillIdList[p];
    bool found = false;
    // Skills sit at the even places of the flat list. In 7,10,8,20 only 7 and 8 can match, so a
    // pending skill 10 is not found.
    for (std::size_t k = 0; k + 1 < pool->SkillCombinations.size(); k += 2) {
      if (pool->SkillCombinations[k] == skill) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

// An unloaded table and a missing row both give nullptr, so callers have one case to handle.
const config::JewelryQuality* JewelryHelper::QualityRow(std::int32_t itemId) {
  const auto& table = config::JewelryQualityTable::Instance();
  return table.IsLoaded() ? table.Get(itemId) : nullptr;
}

std::vector<player::AttriAdd> JewelryHelper::GetAttrRows(std::int32_t itemId) {
  const config::JewelryQuality* row = QualityRow(itemId);
  return row ? GetAttrRows(row->AttrList) : std::vector<player::AttriAdd>{};
}

// Reads the flat list in pairs and keeps the types in order of first appearance.
// 101,5,101,7.5,102,3,104 becomes (101, 12.5) and (102, 3); the trailing 104 has no value and is
// dropped.
std::vector<player::AttriAdd> JewelryHelper::GetAttrRows(const std::vector<double>& attrList) {
  std::vector<player::AttriAdd> rows;
  for (std::size_t k = 0; k + 1 < attrList.size(); k += 2) {
    const auto type = static_cast<std::int32_t>(attrList[k]);
    const auto value = static_cast<float>(attrList[k + 1]);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const player::AttriAdd& r) { return r.AdditionId == type; });
    if (it != rows.end()) {
      it->AddititonVlaue += value;
    } else {
      rows.push_back({type, value});
    }
  }
  return rows;
}

void JewelryHelper::OpenDetail(std::int32_t itemId, const std::string& uid) {
  // The callback holds its own copies of the id and uid, because the dialog may open after the
  // caller's string is gone.
  hero::OpenDialogByName("JewelryBagDetailTip", [itemId, uid](ui::UIDialog& dialog) {
    if (auto* tip = dynamic_cast<JewelryBagDetailTip*>(&dialog)) tip->Assign(itemId, uid);
  }).Forget();
}

void JewelryHelper::OpenPreviewDialog(std::int32_t itemId) {
  hero::OpenDialogAs<hero::IIdAssignDialog>("JewelryPreviewDetailTip",
                                            [itemId](hero::IIdAssignDialog& tip) { tip.Assign(itemId); });
}

}  // namespace gear
