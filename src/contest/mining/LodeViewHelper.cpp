/*
 * Looks up which pit a player holds according to LodeData and fills shared record rows from it:
 * the mine's name, a tap leading to LodeHelper::GoFight, and the protection page with its
 * countdown. The lookup starts from the record's opponent but reads the agent's contest data, so a
 * row shows the pit held there at render time, not one stored in the record. Both record renderers
 * accept an empty result; the score renderer needs just the player's Force.
 */
#include "contest/mining/LodeViewHelper.h"

#include "config/MiningTable.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeHelper.h"
#include "core/GameAgentBase.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace contest {

std::optional<LodeOpponentPit> LodeViewHelper::FindPit(const std::string& playerUid) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || playerUid.empty()) return std::nullopt;
  std::optional<LodeOpponentPit> found;
  for (const MiningSlot& slot : agent->Get<LodeData>().Infos) {
    for (const auto& [index, pit] : slot.infoList) {
      if (pit.playerID != playerUid) continue;
      found = LodeOpponentPit{slot.Id, slot.Slot, pit.Index, static_cast<std::int64_t>(pit.ProtectTime())};
      // Leaves the pit loop but not the slot loop, so a later slot overwrites the result. A player
      // holding pits 4 and 7 in one slot and pit 2 in the next yields pit 2.
      break;
    }
  }
  return found;
}

namespace detail_LodeViewHelper {

std::optional<LodeOpponentPit> OpponentPit(const pbproto::CombatRecordInfo& record) {
  const pbproto::CombatRecordPlayerInfo* opponent = replay::CombatHelper::GetOpponentInfoFromRecord(&record);
  return opponent ? LodeViewHelper::FindPit(opponent->PlayerUid) : std::nullopt;
}

}  // namespace detail_LodeViewHelper

void LodeViewHelper::OnRecordValueRender(const pbproto::CombatRecordInfo& record, platform::GComponent& view) {
  const std::optional<LodeOpponentPit> found = detail_LodeViewHelper::OpponentPit(record);
  auto* num3 = dynamic_cast<platform::GTextField*>(view.GetChild("num3"));
  if (!num3) return;
  const config::Mining* row = found ? config::MiningTable::Instance().GetIdBySeason(found->id) : nullptr;
  num3->SetText(row ? row->Name : player::UITextHelper::GetStr("NULLValue"));
  // Rendering the same view again would otherwise stack handlers, and one tap would act several
  // times. The new handler keeps its own copy of the pit but compares its protection with the time
  // of the tap.
  num3->OnClick().Clear();
  num3->OnClick().Add([found](platform::EventContext&) {
    if (!found) return;
    if (net::ServerTimeHelper::unixTime() < found->protectTime) {
      ui::UIHelper::ShowTipWithKey("LodeInProtect");
      return;
    }
    LodeHelper::GoFight(found->id, found->slot, found->index);
  });
}

void LodeViewHelper::OnTimeRenderRender(const pbproto::CombatRecordInfo& record, widget::TimeFieldCountDown* time,
                                        platform::Controller* protect) {
  const std::optional<LodeOpponentPit> found = detail_LodeViewHelper::OpponentPit(record);
  // Without a pit the end is 0, which lies in the past, so the page is 0 and the countdown has
  // nothing to run.
  const std::int64_t end = found ? found->protectTime : 0;
  platform::uitk::SelectPage(protect, net::ServerTimeHelper::unixTime() < end ? 1 : 0);
  if (time) time->SetEndTime(end, [protect] { platform::uitk::SelectPage(protect, 0); });
}

void LodeViewHelper::OnScoreValueRender(const pbproto::CombatRecordPlayerInfo& playerInfo, platform::GComponent& view) {
  if (auto* num3 = dynamic_cast<platform::GTextField*>(view.GetChild("num3")))
    num3->SetText(player::UITextHelper::GetFight(playerInfo.Force));
}

}  // namespace contest
