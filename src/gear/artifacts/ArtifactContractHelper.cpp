/*
 * Answers questions about contract slots and sends the changes to them. The functions keep no
 * state of their own apart from the MakePay hook: each call reads the slots from
 * ArtifactContractData, and heroes are looked up by uid through ContractHero, which turns an empty
 * side into no hero. Single and multi-slot changes both end in SendOnMain, but only the multi-slot
 * one first checks the main line-up. Nothing here edits the local slots; they change when the
 * server pushes them.
 */
#include "gear/artifacts/ArtifactContractHelper.h"

#include <algorithm>

#include "config/ArtifactContractTable.h"
#include "config/ArtifactTable.h"
#include "config/PayStoreTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgentBase.h"
#include "data/params/GearArtifacts.h"
#include "data/params/ModesLineup.h"
#include "gear/GearRequests.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

namespace detail_ArtifactContractHelper {
// Null for an empty uid without a lookup, so callers can pass a slot's side as it is and need only
// test the pointer.
const pbproto::HeroInfo* ContractHero(core::GameAgentBase& agent, const std::string& uid) {
  return uid.empty() ? nullptr : hero::HomeHeroHelper::GetHeroInfo(agent, uid);
}
}  // namespace detail_ArtifactContractHelper

using detail_ArtifactContractHelper::ContractHero;

// Sends without asking IsInMainGroup; a caller that needs the main line-up refusal has to check it
// beforehand.
void ArtifactContractHelper::SetContract(core::GameAgentBase& agent, std::int32_t slotNo, const std::string& captainUid,
                                         const std::string& followerUid) {
  SendContractRequest(agent, pbproto::ArtifactContractRequestType::ArtifactContractReqSetInfo, slotNo, captainUid, followerUid);
}

void ArtifactContractHelper::SendContractRequest(core::GameAgentBase& agent, pbproto::ArtifactContractRequestType type,
                                                 std::int32_t slotNo, const std::string& captainUid,
                                                 const std::string& followerUid) {
  pbproto::ArtifactContractRequest req;
  req.reqType = type;
  req.slotNo = slotNo;
  req.SetcaptainHeroUid(captainUid);
  req.SetfollowerHeroUid(followerUid);
  SendOnMain(agent, req);
}

void ArtifactContractHelper::SendContractRequestChange(core::GameAgentBase& agent,
                                                       const std::vector<pbproto::ArtifactContractInfo>& infos) {
  // Each pair is checked before the request is built, so one main line-up pair refuses the whole
  // batch. With changes c+d and a+b, where a and b are both seated, the c+d change is not sent
  // either.
  for (const pbproto::ArtifactContractInfo& info : infos) {
    if (IsInMainGroup(agent, info.CaptainHeroUid, info.FollowerHeroUid)) {
      JumpMainGroupDialog(agent);
      return;
    }
  }
  pbproto::ArtifactContractRequest req;
  req.reqType = pbproto::ArtifactContractRequestType::ArtifactContractReqMultiSetInfo;
  // The slot numbers travel inside multiSetParams, so the request's own number stays 0.
  req.slotNo = 0;
  req.multiSetParams = infos;
  SendOnMain(agent, req);
}

bool ArtifactContractHelper::IsFollowerHero(core::GameAgentBase& agent, const std::string& heroUid) {
  const pbproto::HeroInfo* hero = ContractHero(agent, heroUid);
  return hero && hero->IsArtifactFollower;
}

// Tells two cases apart: nullopt means the hero is in no slot, an empty string means its slot has
// no one on the other side. Expects a non-empty heroUid, because an empty one would match the
// first empty side.
std::optional<std::string> ArtifactContractHelper::GetTeammateUid(core::GameAgentBase& agent, const std::string& heroUid) {
  for (const pbproto::ArtifactContractInfo& slot : agent.Get<ArtifactContractData>().artiInfoList) {
    if (slot.CaptainHeroUid == heroUid) return slot.FollowerHeroUid;
    if (slot.FollowerHeroUid == heroUid) return slot.CaptainHeroUid;
  }
  return std::nullopt;
}

std::optional<std::string> ArtifactContractHelper::GetPartnerUid(core::GameAgentBase& agent, const std::string& heroUid) {
  std::optional<std::string> teammate = GetTeammateUid(agent, heroUid);
  if (teammate && teammate->empty()) teammate.reset();
  return teammate;
}

// Lists uids in slot order, captain before follower, leaving out empty sides. Slots 1 (a, c), 3
// (d, empty) and 4 (b, empty) with slot 3 skipped give a, c, b.
std::vector<std::string> ArtifactContractHelper::CanAllContractUidLst(core::GameAgentBase& agent, std::int32_t skipSlotNo) {
  std::vector<std::string> out;
  for (const pbproto::ArtifactContractInfo& slot : agent.Get<ArtifactContractData>().artiInfoList) {
    if (slot.No == skipSlotNo) continue;
    if (!slot.CaptainHeroUid.empty()) out.push_back(slot.CaptainHeroUid);
    if (!slot.FollowerHeroUid.empty()) out.push_back(slot.FollowerHeroUid);
  }
  return out;
}

// The pointer leads into artiInfoList, so it must not be kept across a push or a reset: adding a
// slot can move the records and a reset removes them.
const pbproto::ArtifactContractInfo* ArtifactContractHelper::GetArtifactContractInfo(core::GameAgentBase& agent,
                                                                                     std::int32_t slotNo) {
  for (const pbproto::ArtifactContractInfo& slot : agent.Get<ArtifactContractData>().artiInfoList) {
    if (slot.No == slotNo) return &slot;
  }
  return nullptr;
}

const pbproto::ArtifactInfo* ArtifactContractHelper::GetArtifactInfo(core::GameAgentBase& agent, const std::string& heroUid) {
  return agent.Get<ArtifactData>().Get(heroUid);
}

// The captain is tested first, so a slot holding only a follower still reads as Unlock. A null
// info, as GetArtifactContractInfo returns for a number not in the list, reads as Lock.
ContractSlotState ArtifactContractHelper::CheckSlotState(const pbproto::ArtifactContractInfo* info) {
  if (!info) return ContractSlotState::Lock;
  if (info->CaptainHeroUid.empty()) return ContractSlotState::Unlock;
  return info->FollowerHeroUid.empty() ? ContractSlotState::UnLink : ContractSlotState::Link;
}

// A Seat other than 0 counts as standing in the main line-up. An empty or unknown uid on either
// side gives false, so a half-filled pair does not block a change.
bool ArtifactContractHelper::IsInMainGroup(core::GameAgentBase& agent, const std::string& heroUid, const std::string& otherUid) {
  const pbproto::HeroInfo* a = ContractHero(agent, heroUid);
  const pbproto::HeroInfo* b = ContractHero(agent, otherUid);
  return a && b && a->Seat != 0 && b->Seat != 0;
}

std::function<void(core::GameAgentBase&, const std::string&, std::int32_t, const std::string&)> ArtifactContractHelper::MakePay;

const config::ArtifactContract* ArtifactContractHelper::ContractRow(std::int32_t slotNo) {
  const auto& table = config::ArtifactContractTable::Instance();
  return table.IsLoaded() ? table.Get(slotNo) : nullptr;
}

void ArtifactContractHelper::ShowBuySlotConfirm(core::GameAgentBase& agent, const config::ArtifactContract& tableInfo) {
  const auto& stores = config::PayStoreTable::Instance();
  // PayUnlock is a number while the store is keyed by text, hence the conversion before the
  // lookup.
  const config::PayStore* store = stores.IsLoaded() ? stores.Get(std::to_string(tableInfo.PayUnlock)) : nullptr;
  if (!store) return;
  constexpr std::int32_t kPayDefault = 1;
  constexpr std::int32_t kReplaceMoney = 35;
  // Whole-number division drops the remainder: 3000 gives 30, and 3050 would give 30 as well. The
  // same value is used for the comparison and for the box text.
  const std::int64_t price = store->Price / 100;
  // The lambda can run long after this function returns, when the box is confirmed. It therefore
  // holds its own copy of the goods id instead of the table row, while the agent is held by
  // reference and must outlive the box.
  auto pay = [&agent, goods = store->GoodsID] {
    // Calling an empty std::function throws, so an unfilled hook is skipped here.
    if (MakePay) MakePay(agent, goods, kPayDefault, std::string());
  };
  // With a rate of 10 and a price of 30, a balance of 3 pays at once and 2 opens the box. The
  // balance is read only here; confirming the box runs the same pay without another check.
  if (item::ItemHelper::GetMoneyNum(agent, kReplaceMoney) * config::ParameterTable::MoneyReplaceItem >= price) {
    pay();
    return;
  }
  ui::UIHelper::ShowCostItemsMsgDialog(player::UITextHelper::GetStr("BuyCommonTitle"),
                                       player::UITextHelper::GetStr("ContractBuyConfirm", price), {}, pay);
}

void ArtifactContractHelper::JumpMainGroupDialog(core::GameAgentBase& agent) {
  const auto& names = config::ClientParameterTable::ContractSameTeamDoc;
  // The first configured name fills the text; an empty list leaves it blank rather than reading
  // past the end.
  const std::string main = names.empty() ? std::string() : names[0];
  ui::UIHelper::ShowCostItemsMsgDialog(player::UITextHelper::GetStr("ContractSamePlan"),
                                       player::UITextHelper::GetStr("ContractChangePlan", main), {},
                                       [&agent] { item::SystemJumpHelper::Jump(agent, 2).Forget(); });
}

std::int32_t ArtifactContractHelper::CheckInSameGroup(core::GameAgentBase& agent, const std::string& heroUid,
                                                      const std::string& selectUid) {
  if (selectUid.empty()) return -1;
  // The main line-up is judged by the heroes' seats and wins over the others, which are searched
  // only when this fails.
  if (IsInMainGroup(agent, heroUid, selectUid)) return 0;
  const auto& skipped = config::ClientParameterTable::CanArtifContPlan;
  for (const auto& [id, plan] : agent.Get<hero::HeroPlanData>().otherHeroList) {
    // The skip list holds enum names, not numbers, so the id is turned into its name before the
    // comparison.
    const std::string name(pbproto::GetEnumDescriptor(pbproto::PlanDefine{}).NameOf(id));
    if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
    const auto& uids = plan.HeroUidList;
    if (std::find(uids.begin(), uids.end(), selectUid) == uids.end()) continue;
    // Both uids must be in the same line-up, at whatever positions. If several qualify, the first
    // in the map's order is returned.
    if (std::find(uids.begin(), uids.end(), heroUid) != uids.end() &&
        id != static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineGlacier)) {
      return id;
    }
  }
  return -1;
}

// A hero is offered when its kind has an artifact row and is not yet bound. While the artifact
// table is not loaded, no hero passes.
bool ArtifactContractHelper::CheckHeroLstScreenFunc(core::GameAgentBase& agent, const hero::HeroWrapInfo& hero,
                                                    const pbproto::ArtifactContractInfo* curContractInfo) {
  const auto& table = config::ArtifactTable::Instance();
  if (!table.IsLoaded() || !table.Get(hero.ID())) return false;
  return !CheckSameWithOtherContract(agent, hero.UID(), curContractInfo);
}

bool ArtifactContractHelper::CheckSameWithOtherContract(core::GameAgentBase& agent, const std::string& heroUid,
                                                        const pbproto::ArtifactContractInfo* curContractInfo) {
  if (heroUid.empty()) return false;
  // A hero already in the slot being edited stays selectable, so this test has to come before the
  // comparison by kind, which would find the hero itself.
  if (curContractInfo && (curContractInfo->CaptainHeroUid == heroUid || curContractInfo->FollowerHeroUid == heroUid)) {
    return false;
  }
  const pbproto::HeroInfo* hero = ContractHero(agent, heroUid);
  if (!hero) return false;
  // Binding is judged by HeroID, not uid, so a second copy of a bound hero counts as bound too.
  // The scan also covers the slot being edited: if it holds a of kind 101, another hero of kind
  // 101 gives true.
  const std::int32_t kind = hero->HeroID;
  const auto& slots = agent.Get<ArtifactContractData>().artiInfoList;
  const auto sameKind = [&](const std::string& uid) {
    const pbproto::HeroInfo* other = ContractHero(agent, uid);
    return other && other->HeroID == kind;
  };
  for (const auto& slot : slots) {
    if (sameKind(slot.CaptainHeroUid)) return true;
  }
  for (const auto& slot : slots) {
    if (sameKind(slot.FollowerHeroUid)) return true;
  }
  return false;
}

// Compares kinds, so two different uids match when both heroes have HeroID 101.
bool ArtifactContractHelper::CheckSameHero(core::GameAgentBase& agent, const std::string& uid, const std::string& otherUid) {
  if (uid.empty() || otherUid.empty()) return false;
  const pbproto::HeroInfo* a = ContractHero(agent, uid);
  const pbproto::HeroInfo* b = ContractHero(agent, otherUid);
  return a && b && a->HeroID == b->HeroID;
}

bool ArtifactContractHelper::CheckArtifactContractFormationOpen(core::GameAgentBase& agent) {
  return unlock::SystemUnlockHelper::CheckUnlock(&agent, config::SystemUnlockID::ArtifactContractFormation, false);
}

// One slot without a follower is enough, even if its captain is empty too. With no slots at all
// the result is false.
bool ArtifactContractHelper::CheckAltarRedPoint(core::GameAgentBase& agent) {
  const auto& slots = agent.Get<ArtifactContractData>().artiInfoList;
  return std::any_of(slots.begin(), slots.end(),
                     [](const pbproto::ArtifactContractInfo& s) { return s.FollowerHeroUid.empty(); });
}

}  // namespace gear
