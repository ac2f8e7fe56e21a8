/*
 * Joins the player's pet records in PetData with the config tables to answer costs, attributes,
 * refunds and red dots, and turns player actions into server messages. The senders share one path:
 * unlock check, then the checks on the record or type, then the price against what the player
 * holds, then the message through SendOnMain. The red dots apply the same unlock gate and read the
 * same prices, but open no screen. Prices and refunds travel as flat (item, count) lists, so the
 * loops over them step by two. Nothing here writes to PetData; the only state changed is the
 * static training settings at the end.
 */
#include "gear/pets/PetHelper.h"

#include <algorithm>
#include <utility>

#include "config/PetSkillAdditionTable.h"
#include "config/PetSkillLevelTable.h"
#include "config/PetSkillUnlockTable.h"
#include "config/PetTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "gear/GearRequests.h"
#include "gear/GearTextVars.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetDialogs.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

namespace detail_PetHelper {

// An unloaded table answers like a missing row, so callers need a single null check and Get is not
// reached before loading.
template <class Table>
const auto* RowOf(const Table& table, std::int32_t id) {
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

// Whether every whole (item, count) pair is owned; at the first shortage the item's source
// screen opens.
bool Pays(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost) {
  // Testing k + 1 leaves out a trailing id without a count: {101, 5, 102} checks item 101 alone.
  // An empty list passes as paid.
  for (std::size_t k = 0; k + 1 < cost.size(); k += 2) {
    if (item::ItemHelper::GetMoneyNum(agent, cost[k]) < cost[k + 1]) {
      // Returning right after this keeps it to one source screen, even when several items are
      // short.
      item::SystemJumpHelper::OpenItemSourceDialog(agent, cost[k], 0).Forget();
      return false;
    }
  }
  return true;
}

// Whether every whole pair is owned, without opening anything.
bool Owns(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost) {
  // Walks the pairs as Pays does. CheckAwakeRedDot relies on this one because a red dot check must
  // not pop up a screen.
  for (std::size_t k = 0; k + 1 < cost.size(); k += 2) {
    if (item::ItemHelper::GetMoneyNum(agent, cost[k]) < cost[k + 1]) return false;
  }
  return true;
}

// Totals per item in first-seen order.
void Add(std::vector<std::pair<std::int32_t, std::int64_t>>& totals, std::int32_t itemId, std::int64_t count) {
  // A zero count leaves no entry at all, so a level 1 pet, whose upgrade refund is multiplied by
  // 0, does not put an empty item into the refund.
  if (count <= 0) return;
  auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == itemId; });
  if (it == totals.end()) {
    totals.emplace_back(itemId, count);
  } else {
    it->second = core::ServerNumber::HeldSum(it->second, count);
  }
}

}  // namespace detail_PetHelper

// ---- Unlock and look-ups ----

bool PetHelper::IsSystemUnlock(core::GameAgentBase& agent, bool showTip) {
  const auto& table = config::SystemUnlockTable::Instance();
  // An unloaded table also ends as a null row, and the short-circuit below then answers open
  // without calling CheckUnlock, so showTip has no effect in that case.
  const config::SystemUnlock* row = table.IsLoaded() ? table.Get(std::string("Pet")) : nullptr;
  return !row || unlock::SystemUnlockHelper::CheckUnlock(&agent, row, showTip);
}

// Id 0 stands for no pet here and is answered before the table is asked.
const config::Pet* PetHelper::GetPetTable(std::int32_t petId) {
  return petId == 0 ? nullptr : detail_PetHelper::RowOf(config::PetTable::Instance(), petId);
}

const config::PetSkillAddition* PetHelper::GetPetSkillAdditionTable(const pbproto::PetSkillInfo* info) {
  return info ? detail_PetHelper::RowOf(config::PetSkillAdditionTable::Instance(), info->SkillGroupId) : nullptr;
}

// The row id is the skill's level itself, whereas the addition row above is found by SkillGroupId.
const config::PetSkillLevel* PetHelper::GetPetSkillLevelTable(const pbproto::PetSkillInfo* info) {
  return info ? detail_PetHelper::RowOf(config::PetSkillLevelTable::Instance(), info->SkillLevel) : nullptr;
}

const config::PetSkillUnlock* PetHelper::GetPetSkillUnlockTable(const pbproto::PetInfo* info) {
  if (!info) return nullptr;
  // The wrap takes a shared pointer while the caller holds a plain one, so the record is copied;
  // sharing the caller's pointer would make the wrap delete a record it does not own.
  const PetWrapInfo wrap(std::make_shared<const pbproto::PetInfo>(*info));
  if (wrap.IsMaxAwake()) return nullptr;
  // Rows are keyed by the awakening they lead to: a pet at awake level 2 reads row 3.
  return detail_PetHelper::RowOf(config::PetSkillUnlockTable::Instance(), core::ServerNumber::HeldSum(wrap.AwakeLevel(), 1));
}

// The result is borrowed from the smart pointer in the node's list. Use it at once rather than
// storing it, as it is valid only while that record lives.
const pbproto::PetInfo* PetHelper::GetHeroPet(core::GameAgentBase& agent, const std::string& heroUid) {
  for (const auto& pet : agent.Get<PetData>().Pets()) {
    if (pet->HeroUid == heroUid) return pet.get();
  }
  return nullptr;
}

bool PetHelper::HasPetById(core::GameAgentBase& agent, std::int32_t petId) {
  return agent.Get<PetData>().GetPetById(petId) != nullptr;
}

// ---- Costs ----

std::optional<std::vector<std::int32_t>> PetHelper::GetUpgradeCost(const PetWrapInfo& wrapInfo, std::int32_t targetLevel) {
  if (!wrapInfo.Info()) return std::nullopt;
  // The target must lie above the present level and may equal the maximum: at level 10 of 50,
  // targets 11 to 50 are accepted.
  if (wrapInfo.Level() >= targetLevel || wrapInfo.MaxLevel() < targetLevel) {
    DebugLog(core::CompositeFormat::Format("目标等级错误 targetLevel = {0}", targetLevel));
    return std::nullopt;
  }
  const config::Pet* row = wrapInfo.PetTable();
  // A missing row gives an empty list, not nullopt, so callers must test the size as well as the
  // optional.
  std::vector<std::int32_t> cost = row ? row->UpgradeCost : std::vector<std::int32_t>{};
  const std::int32_t levels = targetLevel - wrapInfo.Level();
  if (levels >= 2) {
    // Counts sit at the odd positions, so the loop starts at 1 and leaves the item ids alone. With
    // {101, 20}, going from level 3 to 6 gives {101, 60}. The price per level is flat, and a
    // single level keeps the row's numbers.
    for (std::size_t k = 1; k < cost.size(); k += 2) cost[k] *= levels;
  }
  return cost;
}

std::int64_t PetHelper::GetSkillTrainBaseCostNumber(const pbproto::PetSkillInfo& info) { return info.BaseTrainCostNum; }

// The base price is built from one parameter item and the skill's own count, while the high-level
// price is the same for all skills. Other types, accepting a result included, give an empty list.
std::vector<std::int64_t> PetHelper::GetSkillTrainCost(const pbproto::PetSkillInfo& skillInfo, std::int32_t type) {
  switch (static_cast<pbproto::PetTrainType>(type)) {
    case pbproto::PetTrainType::PetTrainTypeBase:
      return {config::ParameterTable::PetBaseTrainCostItemId, skillInfo.BaseTrainCostNum};
    case pbproto::PetTrainType::PetTrainTypeHighLevel: {
      const auto& cost = config::ParameterTable::PetHighLevelTrainCost;
      // The parameter holds 32-bit numbers, so the range constructor widens them one by one to the
      // 64-bit result.
      return std::vector<std::int64_t>(cost.begin(), cost.end());
    }
    default:
      return {};
  }
}

// ---- Skills and attributes ----

std::int32_t PetHelper::GetSkillCareer(const pbproto::PetSkillInfo& skillInfo) {
  return GetAdditionCarrer(skillInfo.SkillGroupId);
}

std::int32_t PetHelper::GetAdditionCarrer(std::int32_t additionId) {
  const config::PetSkillAddition* row = detail_PetHelper::RowOf(config::PetSkillAdditionTable::Instance(), additionId);
  if (!row) return -1;
  // A first entry of 306 gives 1. An empty Addition gives −305, which differs from the −1 of a
  // missing row. CheckPetSkillRedDot compares this number with the pet's GetCareer.
  return (row->Addition.empty() ? 0 : row->Addition[0]) - 305;
}

bool PetHelper::IsSkillValid(const PetWrapInfo& wrapInfo, std::int32_t skillIndex, const std::string& heroUid) {
  return wrapInfo.IsSkillValid(wrapInfo.GetSkillByIndex(skillIndex), heroUid);
}

std::int32_t PetHelper::GetValidSkillCount(const PetWrapInfo& wrapInfo, const std::string& heroUid) {
  if (!wrapInfo.Info() || wrapInfo.SkillCount() == 0) return 0;
  return wrapInfo.GetValidSkillCount(heroUid);
}

std::optional<std::vector<pbproto::AttributeInfo>> PetHelper::GetPetSkillAttributeInfos(std::int32_t skillAdditionId,
                                                                                        std::int32_t skillLevel) {
  const config::PetSkillAddition* row = detail_PetHelper::RowOf(config::PetSkillAdditionTable::Instance(), skillAdditionId);
  if (!row) return std::nullopt;
  std::vector<pbproto::AttributeInfo> out;
  const std::vector<std::int32_t>& list = row->Addition;
  // Addition is read in whole triples: the first entry is skipped here, the second is the
  // attribute type and the third the value per level. {306, 4, 15} at level 3 gives type 4 with
  // value 45. An incomplete triple at the end is ignored.
  for (std::size_t k = 0; k + 2 < list.size(); k += 3) {
    pbproto::AttributeInfo attr;
    attr.Type = list[k + 1];
    // The cast comes before the multiplication, so the product is formed in double and cannot
    // overflow 32 bits.
    attr.Value = static_cast<double>(skillLevel) * list[k + 2];
    out.push_back(attr);
  }
  return out;
}

std::optional<std::vector<pbproto::AttributeInfo>> PetHelper::GetPetAttributeInfos(const PetWrapInfo& wrapInfo,
                                                                                   const std::string& heroUid) {
  // A given uid asks what the pet would add for that hero; an empty one falls back to the hero the
  // pet is on. With neither there is nobody to judge the skills against, so the answer is none.
  const std::string uid = heroUid.empty() ? wrapInfo.HeroUid() : heroUid;
  if (uid.empty()) return std::nullopt;
  std::vector<pbproto::AttributeInfo> out;
  for (std::int32_t i = 0; i < wrapInfo.SkillCount(); ++i) {
    const pbproto::PetSkillInfo* skill = wrapInfo.GetSkillByIndex(i);
    if (!skill || !wrapInfo.IsSkillValid(skill, uid)) continue;
    // value_or turns a missing row into an empty list, and it returns the vector by value, so the
    // range stays alive after the temporary optional is gone.
    for (const pbproto::AttributeInfo& attr :
         GetPetSkillAttributeInfos(skill->SkillGroupId, skill->SkillLevel).value_or(std::vector<pbproto::AttributeInfo>{})) {
      auto it = std::find_if(out.begin(), out.end(), [&](const pbproto::AttributeInfo& a) { return a.Type == attr.Type; });
      if (it == out.end()) {
        out.push_back(attr);
      } else {
        // Skills sharing a type merge into one entry: 30 and 45 of the same type become 75.
        it->Value += attr.Value;
      }
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::vector<pbproto::AttributeInfo> PetHelper::GetPetDefAttributeInfos() {
  // Two entries match the two lines SetPetAttrText can fill, so both fields are visible when this
  // list is passed.
  std::vector<pbproto::AttributeInfo> out(2);
  out[0].Type = 0;
  out[1].Type = 1;
  return out;
}

void PetHelper::SetPetAttrText(const std::vector<pbproto::AttributeInfo>& attrs, std::int32_t career, platform::GTextField* txt1,
                               platform::GTextField* txt2) {
  if (!txt1 && !txt2) return;
  // Field i is tied to entry i. A null first field does not shift the second, which still shows
  // attrs[1].
  platform::GTextField* fields[] = {txt1, txt2};
  for (std::size_t i = 0; i < 2; ++i) {
    platform::GTextField* txt = fields[i];
    if (!txt) continue;
    // Visibility is set before the size check below, so a field without an entry is hidden instead
    // of showing its earlier text.
    txt->SetVisible(attrs.size() > i);
    if (attrs.size() <= i) continue;
    TextVars::Apply(txt, {{"career", player::UITextHelper::GetStr("CareerName_" + std::to_string(career))},
                          {"attr", player::UITextHelper::GetAttrName(attrs[i].Type, false)},
                          {"value", player::UITextHelper::GetAttrValue(attrs[i].Type, attrs[i].Value)}});
  }
}

// ---- Release ----

std::vector<std::int32_t> PetHelper::GetReleaseReward(core::GameAgentBase& agent, const std::vector<std::string>& ids) {
  using detail_PetHelper::Add;
  // Sums are kept in 64 bits across all the pets and narrowed only when the list is flattened.
  std::vector<std::pair<std::int32_t, std::int64_t>> totals;
  const PetData& node = agent.Get<PetData>();
  const auto& unlocks = config::PetSkillUnlockTable::Instance();
  for (const std::string& id : ids) {
    const PetWrapInfo pet = node.GetPetWrapByStrId(id);
    const config::Pet* row = pet.Info() ? pet.PetTable() : nullptr;
    // An unknown id or a pet without its row is skipped, and the other pets still count.
    if (!row) continue;
    const std::vector<std::int32_t>& up = row->UpgradeCost;
    for (std::size_t k = 0; k + 1 < up.size(); k += 2) {
      // The levels paid for are Level minus 1: a level 5 pet at 20 per level returns 80. Both
      // factors are widened first so the product is not cut to 32 bits.
      Add(totals, up[k], static_cast<std::int64_t>(up[k + 1]) * (static_cast<std::int64_t>(pet.Level()) - 1));
    }
    if (unlocks.IsLoaded()) {
      for (const config::PetSkillUnlock& step : unlocks.RawData()) {
        // Stopping here relies on the rows being in ascending Count order. With counts 1, 2, 3, a
        // pet at awake level 2 gets back the costs of the first two.
        if (step.Count > pet.AwakeLevel()) break;
        for (std::size_t k = 0; k + 1 < step.Cost.size(); k += 2) Add(totals, step.Cost[k], step.Cost[k + 1]);
      }
    }
    const std::vector<std::int32_t>& award = row->FreeAward;
    for (std::size_t k = 0; k + 1 < award.size(); k += 2) {
      std::int64_t count = award[k + 1];
      if (award[k] > 0) {
        // The player's bonus is added as a flat amount on top of the row's count, not as a rate,
        // and it applies again for each released pet with this award.
        count += static_cast<std::int64_t>(
            player::AdditionHelper::GetAdditionValue(agent, pbproto::AdditionType::AdditionPetRecycle, award[k]));
      }
      Add(totals, award[k], count);
    }
  }
  std::vector<std::int32_t> flat;
  for (const auto& [itemId, total] : totals) {
    flat.push_back(itemId);
    // Capping at INT32_MAX keeps a huge total from wrapping to a negative count in the cast.
    flat.push_back(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
  }
  return flat;
}

// ---- Screens ----

void PetHelper::OpenPetTrainDialog(const std::string& petId, const std::vector<std::string>& ids) {
  // The arguments are captured by value, so the callback does not depend on the caller's
  // references if it runs after this call has returned. The openers below do the same.
  hero::OpenDialogAs<IPetTrainDialog>("PetTrainDialog", [petId, ids](IPetTrainDialog& d) { d.Assign(petId, ids); });
}
void PetHelper::OpenPetAwakeDialog(const std::string& petId) {
  hero::OpenDialogAs<IPetIdDialog>("PetAwakeDialog", [petId](IPetIdDialog& d) { d.Assign(petId); });
}
void PetHelper::OpenPetReleaseOverviewDialog(const std::vector<std::string>& ids) {
  hero::OpenDialogAs<IPetIdsDialog>("PetReleaseOverviewDialog", [ids](IPetIdsDialog& d) { d.Assign(ids); });
}
void PetHelper::OpenPetTrainOverviewDialog(std::int64_t baseCostNum, std::int64_t highCostNum) {
  hero::OpenDialogAs<IPetTrainOverviewDialog>("PetTrainOverviewDialog",
                                              [=](IPetTrainOverviewDialog& d) { d.Assign(baseCostNum, highCostNum); });
}
void PetHelper::OpenPetTrainSettingDialog(const std::string& petId, std::int32_t skillIndex) {
  hero::OpenDialogAs<IPetTrainSettingDialog>("PetTrainSettingDialog",
                                             [petId, skillIndex](IPetTrainSettingDialog& d) { d.Assign(petId, skillIndex); });
}
void PetHelper::OpenPetChangeDialog(const std::string& heroUid, const std::string& petId) {
  // This screen and the pet info screen share one view type, so the row name alone decides which
  // of them opens.
  hero::OpenDialogAs<IPetHeroDialog>("PetChangeDialog", [heroUid, petId](IPetHeroDialog& d) { d.Assign(heroUid, petId); });
}
void PetHelper::OpenPetInfoDialog(const std::string& heroUid, const std::string& petId) {
  hero::OpenDialogAs<IPetHeroDialog>("PetInfoDialog", [heroUid, petId](IPetHeroDialog& d) { d.Assign(heroUid, petId); });
}

// ---- Requests ----

void PetHelper::SendPetEquipRequest(core::GameAgentBase& agent, const std::string& heroId, const std::string& petId) {
  if (!IsSystemUnlock(agent, false)) return;
  // Only the hero is looked up; petId goes into the message as given.
  if (!hero::HomeHeroHelper::GetHeroInfo(agent, heroId)) {
    DebugLog("指定英雄数据异常 heroId = " + heroId);
    return;
  }
  pbproto::PetEquipRequest req;
  req.HeroID = heroId;
  req.PetID = petId;
  SendOnMain(agent, req);
}

void PetHelper::SendPetUpgradeRequest(core::GameAgentBase& agent, const std::string& petId, std::int32_t count) {
  if (!IsSystemUnlock(agent, false)) return;
  const PetWrapInfo pet = agent.Get<PetData>().GetPetWrapByStrId(petId);
  if (!pet.Info()) {
    DebugLog("指定珍兽数据异常 petId = " + petId);
    return;
  }
  // count is a number of levels to gain, not a target: a level 7 pet with count 10 is priced for
  // level 17.
  const auto cost = GetUpgradeCost(pet, pet.Level() + count);
  // This check comes last because a shortage opens a screen, which should happen only once the pet
  // is known to exist.
  if (cost && cost->size() >= 2 && !detail_PetHelper::Pays(agent, *cost)) return;
  pbproto::PetUpgradeRequest req;
  req.PetID = petId;
  req.Count = count;
  SendOnMain(agent, req);
}

void PetHelper::SendPetSkillUnlockRequest(core::GameAgentBase& agent, const std::string& petId) {
  if (!IsSystemUnlock(agent, false)) return;
  const pbproto::PetInfo* info = agent.Get<PetData>().GetPetByStrId(petId);
  if (!info) {
    DebugLog("指定珍兽数据异常 petId = " + petId);
    return;
  }
  const PetWrapInfo pet = agent.Get<PetData>().GetPetWrapByStrId(petId);
  // This must precede the price lookup: at the highest awakening GetPetSkillUnlockTable answers
  // null, which below means no price to check, and the request would go out.
  if (pet.IsMaxAwake()) {
    ui::UIHelper::ShowTipWithKey("PetAwakeMax");
    DebugLog("觉醒已满级 petId = " + petId);
    return;
  }
  if (const config::PetSkillUnlock* next = GetPetSkillUnlockTable(info)) {
    if (next->Cost.size() >= 2 && !detail_PetHelper::Pays(agent, next->Cost)) return;
  }
  pbproto::PetSkillUnlockRequest req;
  req.PetID = petId;
  SendOnMain(agent, req);
}

void PetHelper::SendPetPetTrainRequest(core::GameAgentBase& agent, const pbproto::PetInfo& petInfo,
                                       const pbproto::PetSkillInfo& skillInfo, std::int32_t type) {
  if (!IsSystemUnlock(agent, false)) return;
  // The type is settled before a message is built, so an unknown value sends nothing.
  switch (static_cast<pbproto::PetTrainType>(type)) {
    // Accepting spends nothing, so there is no holding to check.
    case pbproto::PetTrainType::PetTrainTypeAccept:
      break;
    case pbproto::PetTrainType::PetTrainTypeHighLevel: {
      const auto& cost = config::ParameterTable::PetHighLevelTrainCost;
      if (cost.size() >= 2 && !detail_PetHelper::Pays(agent, cost)) return;
      break;
    }
    case pbproto::PetTrainType::PetTrainTypeBase: {
      const std::int32_t itemId = config::ParameterTable::PetBaseTrainCostItemId;
      // The count comes from the skill record and the item from a parameter, so there is no pair
      // list to hand to Pays; the comparison and the source screen are done here in the same way.
      if (item::ItemHelper::GetMoneyNum(agent, itemId) < skillInfo.BaseTrainCostNum) {
        item::SystemJumpHelper::OpenItemSourceDialog(agent, itemId, 0).Forget();
        return;
      }
      break;
    }
    default:
      return;
  }
  pbproto::PetTrainRequest req;
  req.PetID = petInfo.ID;
  req.SkillID = skillInfo.ID;
  req.Type = static_cast<pbproto::PetTrainType>(type);
  SendOnMain(agent, req);
}

void PetHelper::SendPetPetFreeRequest(core::GameAgentBase& agent, const std::vector<std::string>& petIds) {
  if (!IsSystemUnlock(agent, false) || petIds.empty()) return;
  const PetData& node = agent.Get<PetData>();
  // Release is all or nothing: the whole list is checked before the message is built, and one
  // unknown pet, or one still on a hero, cancels it for the others too.
  for (const std::string& id : petIds) {
    const pbproto::PetInfo* pet = node.GetPetByStrId(id);
    if (!pet) {
      DebugLog("珍兽放归 指定珍兽数据异常 petId = " + id);
      return;
    }
    if (!pet->HeroUid.empty()) {
      ui::UIHelper::ShowTipWithKey("PetPelease");
      return;
    }
  }
  pbproto::PetFreeRequest req;
  req.PetID = petIds;
  SendOnMain(agent, req);
}

void PetHelper::SendPetMarkReadRequest(core::GameAgentBase& agent, const std::vector<std::string>& petIds) {
  if (!IsSystemUnlock(agent, false)) return;
  pbproto::PetMarkReadRequest req;
  req.PetID = petIds;
  SendOnMain(agent, req);
}

// ---- Red dots ----

bool PetHelper::CheckPetSystemRedDot(core::GameAgentBase& agent) {
  if (!IsSystemUnlock(agent, false)) return false;
  for (const auto& pet : agent.Get<PetData>().Pets()) {
    if (CheckPetRedDot(agent, pet.get())) return true;
  }
  return false;
}

bool PetHelper::CheckPetRedDot(core::GameAgentBase& agent, const pbproto::PetInfo* pet) {
  // The unlock state is tested again although CheckPetSystemRedDot has done so, because this
  // method is public and can be asked about a single pet.
  if (!pet || !IsSystemUnlock(agent, false)) return false;
  if (pet->IsNew) return true;
  // The wrap is fetched from the node by ID, so the skills come from the node's record, while
  // IsNew above is read from the record passed in. Awakening is not part of this dot;
  // CheckAwakeRedDot answers for it.
  const PetWrapInfo wrap = agent.Get<PetData>().GetPetWrapByStrId(pet->ID);
  for (std::int32_t i = 0; i < wrap.SkillCount(); ++i) {
    if (CheckPetSkillRedDot(agent, wrap, i)) return true;
  }
  return false;
}

bool PetHelper::CheckPetSkillRedDot(core::GameAgentBase& agent, const PetWrapInfo& wrap, std::int32_t skillIndex) {
  const pbproto::PetSkillInfo* skill = wrap.GetSkillByIndex(skillIndex);
  // A pet on no hero gets no training dot, whatever the player could afford.
  if (wrap.HeroUid().empty() || !skill) return false;
  // A skill that already fits the pet's career needs no training. Group 0 skips this comparison,
  // so such a slot can still light the dot.
  if (skill->SkillGroupId != 0 && GetAdditionCarrer(skill->SkillGroupId) == wrap.GetCareer()) return false;
  const auto& high = config::ParameterTable::PetHighLevelTrainCost;
  // Either kind of training is enough: if the high-level price is met the base price is not looked
  // at, otherwise the base price decides.
  if (high.size() >= 2 && item::ItemHelper::GetMoneyNum(agent, high[0]) >= high[1]) return true;
  return item::ItemHelper::GetMoneyNum(agent, config::ParameterTable::PetBaseTrainCostItemId) >= skill->BaseTrainCostNum;
}

bool PetHelper::CheckAwakeRedDot(core::GameAgentBase& agent, const pbproto::PetInfo* pet) {
  if (!pet || !IsSystemUnlock(agent, false)) return false;
  const PetWrapInfo wrap = agent.Get<PetData>().GetPetWrapByStrId(pet->ID);
  // Tested first because the lookup below also gives null at the highest awakening, and null there
  // counts as ready, which would light the dot for a finished pet.
  if (wrap.IsMaxAwake()) return false;
  const config::PetSkillUnlock* next = GetPetSkillUnlockTable(pet);
  // Without a whole price pair there is nothing to pay, so the next awakening counts as
  // affordable.
  if (!next || next->Cost.size() < 2) return true;
  return detail_PetHelper::Owns(agent, next->Cost);
}

bool PetHelper::CheckUnlineupPet(core::GameAgentBase& agent) {
  if (!IsSystemUnlock(agent, false)) return false;
  for (const auto& pet : agent.Get<PetData>().Pets()) {
    if (pet->HeroUid.empty()) return true;
  }
  return false;
}

// ---- Training settings ----

void PetHelper::ResetTrainParam() {
  // The settings are static, so this affects every user of them in the process. TrainSkillLevel
  // and UseItemCountLimit start the process at 1 but become 0 here, so a reset does not restore
  // the starting values.
  EnableAutoTrain = false;
  TrainSkillLevel = 0;
  UseHighTrain = false;
  UseItemCountLimit = 0;
  UseBaseItemCount = 0;
  UseHighItemCount = 0;
  InputNum = 0;
  UnitIndex = 0;
  UpgradeAll = false;
  TrainSkillIndex = 0;
  TrainPetId.clear();
}

// Clears the numbers of a training run but keeps the choices: EnableAutoTrain, UseHighTrain,
// UpgradeAll and TrainPetId survive. Use ResetTrainParam to drop those as well.
void PetHelper::ClearTrainParam() {
  TrainSkillLevel = 0;
  UseItemCountLimit = 0;
  UseBaseItemCount = 0;
  UseHighItemCount = 0;
  InputNum = 0;
  UnitIndex = 0;
  TrainSkillIndex = 0;
}

}  // namespace gear
