/*
 * Decides when the expiry notice appears and builds it. LateUpdate waits for a frame in which the
 * card node is marked and the main screen is up, then calls CheckActiveOutTime, which picks one
 * group of expired cards, its text and its OK action. A push merged while the main screen is
 * hidden shows nothing, and the seen-active marks stay for a later check.
 */
#include "commerce/MonthCardNoticePresenter.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "commerce/MonthCardData.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/NodeIns.h"
#include "data/params/Commerce.h"
#include "data/params/Commerce2.h"
#include "data/params/HomeHousekeeper.h"
#include "item/SystemJumpHelper.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace commerce {

namespace detail_MonthCardNoticePresenter {

// Opens the housekeeper dialog's row on the goods it sells.
platform::Task<> OpenHouseKeeper(std::string goodsId) {
  ui::UIConfig config = ui::UIHelper::GetConfig("HouseKeeperDialog");
  if (config.DialogName.empty()) co_return;
  co_await ui::UIHelper::OpenDialog<ui::UIDialog>(std::move(config), ui::UIDialog::Args{std::move(goodsId)});
}

}  // namespace detail_MonthCardNoticePresenter

void MonthCardNoticePresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  const MonthCardData* cards = core::NodeIns<MonthCardData>::node.Get();
  if (!cards || !cards->IsDirty() || !agent) return;
  if (ui::UIHelper::IsDialogVisible("MainDialog")) MonthCardHelper::CheckActiveOutTime(*agent);
}

void MonthCardHelper::CheckActiveOutTime(core::GameAgentBase& agent) {
  namespace ClientParameterTable = config::ClientParameterTable;
  std::int32_t cardId = 0;
  // GetCardStr resets the marks of the cards it names, so the second list is read only when the
  // first gave none; reading both would lose cards without announcing them.
  std::string names = GetCardStr(agent, ClientParameterTable::HouseCard, cardId);
  if (names.empty()) names = GetCardStr(agent, ClientParameterTable::PopUpCardList, cardId);
  if (names.empty()) return;
  const std::string title = player::UITextHelper::GetStr(config::SystemTipID::CardOutTimeTip);
  const auto& house = ClientParameterTable::HouseCard;
  std::string content;
  std::function<void()> onOk;
  // cardId is the last card named, and the names come from one list, so this one id tells which
  // text and action fit the group.
  if (std::find(house.begin(), house.end(), cardId) != house.end()) {
    content = core::CompositeFormat::Format(player::UITextHelper::GetStr(config::SystemTipID::HomeKeeperOutTime), names);
    onOk = [] { detail_MonthCardNoticePresenter::OpenHouseKeeper(ClientParameterTable::HouseKeeperPayStoreGoodId1).Forget(); };
  } else {
    content = core::CompositeFormat::Format(player::UITextHelper::GetStr(config::SystemTipID::CardOutTimeContent), names);
    // The agent is held by address until OK is pressed, so it must outlive the box.
    core::GameAgentBase* held = &agent;
    onOk = [held] { item::SystemJumpHelper::Jump(*held, ClientParameterTable::PopUpCardJumpId).Forget(); };
  }
  ui::UIHelper::ShowMsgDialog(
      title, content, std::move(onOk), [] {}, 0)
      .Forget();
}

}  // namespace commerce
