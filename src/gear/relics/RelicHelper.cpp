/*
 * Shows relic completion tips in one shared dialog and sends relic requests. Each tip task waits a
 * frame, takes the open tip dialog or opens one, and hands its data over through
 * IRelicCompleteTip, so suit and multiplier tips from one push can meet in the same dialog.
 */
#include "gear/relics/RelicHelper.h"

#include "core/GameAgentBase.h"
#include "gear/GearRequests.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "net/messages/relic.pb.h"
#include "platform/tasks/Delay.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace gear {

namespace detail_RelicHelper {
// The open tip, or a newly opened one.
platform::Task<std::shared_ptr<ui::UIDialog>> TipDialog() {
  if (auto open = ui::UIDialogManager::Instance().GetDialog("RelicCompleteTip")) co_return open;
  co_return co_await hero::OpenDialogByName("RelicCompleteTip");
}
}  // namespace detail_RelicHelper

void RelicHelper::ShowSuitTip(const std::map<std::int32_t, std::int32_t>& suits) {
  for (const auto& [suit, star] : suits) ShowRelicSuitCompleteTip(suit, star).Forget();
}

platform::Task<std::shared_ptr<ui::UIDialog>> RelicHelper::ShowRelicSuitCompleteTip(std::int32_t suitId, std::int32_t level) {
  // RelicData starts this before it has merged the push. Yielding lets that handler finish, so the
  // tip opens over the updated records.
  co_await platform::Yield();
  auto dialog = co_await detail_RelicHelper::TipDialog();
  // A dialog that did not open, or is of another type, gives a null cast and is returned without
  // data.
  if (auto* tip = dynamic_cast<IRelicCompleteTip*>(dialog.get())) tip->SetSuit(suitId, level);
  co_return dialog;
}

platform::Task<std::shared_ptr<ui::UIDialog>> RelicHelper::ShowRelicMulCompleteTip(std::map<std::int32_t, std::int32_t> mul) {
  // Checked before the yield, so pushes without multiplier growth cost no frame and open nothing.
  if (mul.empty()) co_return nullptr;
  co_await platform::Yield();
  auto dialog = co_await detail_RelicHelper::TipDialog();
  if (auto* tip = dynamic_cast<IRelicCompleteTip*>(dialog.get())) tip->SetMul(mul);
  co_return dialog;
}

void RelicHelper::RelicCallSer(core::GameAgentBase& agent, std::int32_t relicId, pbproto::RelicRequestType type,
                               const std::string& param) {
  pbproto::RelicRequest req;
  req.reqType = type;
  req.relicID = relicId;
  req.Setparam1(param);
  SendOnMain(agent, req);
}

}  // namespace gear
