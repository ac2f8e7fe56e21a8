// The static rules of artifact contracts over ArtifactContractData: the two requests (a
// multi-slot change that would pair two heroes of the main line-up is refused with the
// main line-up dialog), teammates, the uids bound elsewhere, slot states, line-up checks, the
// hero-kind check of the hero picker and the altar red dot.
//
//   gear::ContractSlotState state = gear::ArtifactContractHelper::CheckSlotState(slot);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {
class GameAgentBase;
}
namespace hero {
class HeroWrapInfo;
}
namespace config {
class ArtifactContract;
}
namespace pbproto {
class ArtifactContractInfo;
class ArtifactInfo;
enum class ArtifactContractRequestType : std::int32_t;
}  // namespace pbproto

namespace gear {

enum class ContractSlotState : std::int32_t { Lock = 0, Unlock = 1, UnLink = 2, Link = 3 };

class ArtifactContractHelper {
 public:
  // PayHelper.MakePay: starts a cash purchase of the goods (type 1, PayDefault), offering
  // money 35 in its place when it covers the price. The purchases live above the gear rules:
  // filled at start-up; while empty, a slot purchase starts nothing.
  static std::function<void(core::GameAgentBase& agent, const std::string& goodsId, std::int32_t type,
                            const std::string& notifyExt)>
      MakePay;
  // Buys a contract slot: the PayStore row named by the row's PayUnlock (none: nothing); with
  // money 35 × MoneyReplaceItem covering Price ÷ 100 the purchase starts at once, else after the
  // "ContractBuyConfirm" box.
  static void ShowBuySlotConfirm(core::GameAgentBase& agent, const config::ArtifactContract& tableInfo);
  // The contract slot's row of that number as the table holds it now; none when gone. The contract
  // screens keep slot numbers and look their rows up here on each use.
  static const config::ArtifactContract* ContractRow(std::int32_t slotNo);

  static void SetContract(core::GameAgentBase& agent, std::int32_t slotNo, const std::string& captainUid,
                          const std::string& followerUid);
  static void SendContractRequest(core::GameAgentBase& agent, pbproto::ArtifactContractRequestType type, std::int32_t slotNo,
                                  const std::string& captainUid, const std::string& followerUid);
  static void SendContractRequestChange(core::GameAgentBase& agent, const std::vector<pbproto::ArtifactContractInfo>& infos);

  static bool IsFollowerHero(core::GameAgentBase& agent, const std::string& heroUid);
  // The other hero of the first slot holding the uid; none when in no slot.
  static std::optional<std::string> GetTeammateUid(core::GameAgentBase& agent, const std::string& heroUid);
  // The teammate a hero's screens switch to: none when the hero is in no slot or the slot's
  // other position is still empty (a captain without a member).
  static std::optional<std::string> GetPartnerUid(core::GameAgentBase& agent, const std::string& heroUid);
  static std::vector<std::string> CanAllContractUidLst(core::GameAgentBase& agent, std::int32_t skipSlotNo);
  static const pbproto::ArtifactContractInfo* GetArtifactContractInfo(core::GameAgentBase& agent, std::int32_t slotNo);
  static const pbproto::ArtifactInfo* GetArtifactInfo(core::GameAgentBase& agent, const std::string& heroUid);
  static ContractSlotState CheckSlotState(const pbproto::ArtifactContractInfo* info);
  static bool IsInMainGroup(core::GameAgentBase& agent, const std::string& heroUid, const std::string& otherUid);
  static void JumpMainGroupDialog(core::GameAgentBase& agent);
  // The line-up both heroes stand in: 0 the main one, −1 none; the glacier line-up never counts.
  static std::int32_t CheckInSameGroup(core::GameAgentBase& agent, const std::string& heroUid, const std::string& selectUid);
  static bool CheckHeroInPlan(core::GameAgentBase&, const std::string&) { return false; }
  static bool CheckHeroLstScreenFunc(core::GameAgentBase& agent, const hero::HeroWrapInfo& hero,
                                     const pbproto::ArtifactContractInfo* curContractInfo);
  static bool CheckSameWithOtherContract(core::GameAgentBase& agent, const std::string& heroUid,
                                         const pbproto::ArtifactContractInfo* curContractInfo);
  static bool CheckSameHero(core::GameAgentBase& agent, const std::string& uid, const std::string& otherUid);
  static bool CheckArtifactContractFormationOpen(core::GameAgentBase& agent);
  static bool CheckAltarRedPoint(core::GameAgentBase& agent);
};

}  // namespace gear
