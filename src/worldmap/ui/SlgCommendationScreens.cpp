// The commendation helper's screen half: the award screen it opens and the tip of a refused seat,
// beside the screens rather than in the commendation's data node file.
#include <string>

#include "core/GameAgentBase.h"
#include "player/PlayerData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/UnionPolicyData.h"

namespace worldmap {

namespace detail_SlgCommendationScreens {

// Null when there is no default agent, which DropOnSeat turns into a refusal without a tip.
const SlgCommendationData* Commendations() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgCommendationData>() : nullptr;
}

}  // namespace detail_SlgCommendationScreens

void SlgCommendationHelper::OpenCommendationRewardDialog() {
  // The requests here are not waited for, so the dialog can open on the data already held, before
  // the answers land.
  RequestCommendationInfo();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) {
    if (!SlgSeasonStageHelper::UseUnion()) {
      // Without the union stage the clan's members are the candidates, and anyone may ask for the
      // list. With it the union's list is requested only for a king, and being king in either data
      // node is enough.
      RequestClanMemberList(agent->Get<player::PlayerData>().info.ClanUid);
    } else if (agent->Get<UnionPolicyData>().IamKing() || agent->Get<SlgCommendationData>().IamKing()) {
      RequestUnionMemberList();
    }
  }
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgCommendationAwardDialog"), ui::UIDialog::Args{}).Forget();
}

// True means the request was handed on, not that the server granted the seat.
bool SlgCommendationHelper::DropOnSeat(const std::string& playerId, std::int32_t nobility, std::int32_t index) {
  const auto* data = detail_SlgCommendationScreens::Commendations();
  if (!data) return false;
  // A player who already holds nobility 1 cannot be dropped on another seat: the tip is shown and
  // nothing is sent.
  if (data->GetNobilityByPlayerID(playerId).first == 1) {
    ui::UIHelper::ShowTipWithKey("CommendationOperateTips12");
    return false;
  }
  pbproto::EnnobleTargetSeat seat;
  seat.PlayerId = playerId;
  seat.Nobility = nobility;
  seat.Index = index;
  RequestCommendation(seat);
  return true;
}

}  // namespace worldmap
