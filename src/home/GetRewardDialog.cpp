/*
 * Fills a list with received rewards and plays the way out when the player dismisses it. An assign
 * method stores the rewards and the close callback, sets up how cells are chosen and drawn, then
 * sizes the list. Dismissal runs the close steps, flies the icons to the bag button, fades the
 * content and closes, each stage started by the end of the previous one. Two flags keep this in
 * order: Closeing marks a dismissal under way, and closeStepsRun_ lets the callback and the VIP
 * check happen once, whichever way the dialog ends.
 */
#include "home/GetRewardDialog.h"

#include "home/DialogByName.h"
#include "platform/uitk/ControllerPage.h"

#include <algorithm>
#include <memory>

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/Home.h"
#include "item/ItemCells.h"
#include "item/ItemShowData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "widget/GTweenerTool.h"

namespace home {

namespace detail_GetRewardDialog {

// The toolkit's quadratic in-out easing.
constexpr int kEaseQuadInOut = 6;

// Picks the cell class for ProvideItem. A style not listed here gets the plain item cell.
item::ItemCellKind KindOfStyle(config::ItemStyle style) {
  switch (style) {
    case config::ItemStyle::Piece:
      return item::ItemCellKind::Piece;
    case config::ItemStyle::Hero:
      return item::ItemCellKind::Role;
    case config::ItemStyle::Equip:
      return item::ItemCellKind::Equip;
    case config::ItemStyle::Relic:
      return item::ItemCellKind::TreasureItem;
    case config::ItemStyle::Gem:
      return item::ItemCellKind::GemStone;
    default:
      return item::ItemCellKind::Item;
  }
}

// The levels are passed by value because the caller forgets the task and returns while the dialog
// is still loading. A null dialog passes silently; one of the wrong class is logged.
platform::Task<> OpenVipLevelUp(std::int32_t oldLevel, std::int32_t newLevel) {
  auto dialog = co_await DialogByName::Open("VIPLevelUpDialog");
  if (auto* box = dynamic_cast<IVIPLevelUpDialog*>(dialog.get())) {
    box->Assgin(oldLevel, newLevel);
  } else if (dialog) {
    core::Log::Error("[GetRewardDialog] VIPLevelUpDialog is no VIP level-up dialog");
  }
}

}  // namespace detail_GetRewardDialog

std::array<GetRewardDialog::RewardCheckFn, static_cast<std::size_t>(GetRewardDialog::RewardCheck::Count)>&
GetRewardDialog::RewardChecks() {
  // Created on first use, so start-up code can fill a slot in any order. Unfilled slots hold empty
  // functions, which Assign skips.
  static std::array<RewardCheckFn, static_cast<std::size_t>(RewardCheck::Count)> checks;
  return checks;
}

void GetRewardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Transition("_in", _in);
  f.Controller("showBag", showBag);
  f.Control("_style", _style);
  f.Control("_bagBtn", _bagBtn);
  f.Control("_start", _start);
  UIDialog::DescribeFields(f);
}

void GetRewardDialog::InitComponent() {
  UIDialog::InitComponent();
  // The "in" transition refreshes batching every frame: nothing to do without a renderer.
}

void GetRewardDialog::OnOpen() {
  UIDialog::OnOpen();
  ui::UIHelper::SetDisableInput(false);
  if (_in) _in->Play();
  // Reopens the way for a dismiss tap, which ClickBack ignores while this is true.
  Closeing = false;
  const std::string& sound = data::ClientParameterFields::SoundReward;
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
}

// The renderer and provider go in before FillList, because setting the item count makes the list
// ask them for cells. The feature checks see the complete reward list before any cell is drawn.
void GetRewardDialog::Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onClose) {
  onCloseClick = std::move(onClose);
  _itemInfos.clear();
  _itemInfos.reserve(rewards.size());
  for (const pbproto::ItemShowInfo& reward : rewards) _itemInfos.emplace_back(reward.ItemID, reward.Num, reward.Param1(), 0);
  for (const auto& check : RewardChecks()) {
    if (check) check(_itemInfos);
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { OnRenderItem(index, cell); });
    _list->SetItemProvider([this](int index) { return ProvideItem(index); });
  }
  FillList();
}

// Stores the cell state where Assign stores the item's first parameter, so the carrot cell can
// read it from the item info. The feature checks aren't run for this variant.
void GetRewardDialog::AssignByGoldenCarrot(const std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>>& rewards,
                                           std::function<void()> onClose) {
  onCloseClick = std::move(onClose);
  _itemInfos.clear();
  _itemInfos.reserve(rewards.size());
  for (const auto& [reward, state] : rewards) _itemInfos.emplace_back(reward.ItemID, reward.Num, state, 0);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { OnRenderGoldenCarrot(index, cell); });
    _list->SetItemProvider([](int) { return std::string(kGoldenCarrotItem); });
  }
  FillList();
}

void GetRewardDialog::FillList() {
  const int count = static_cast<int>(_itemInfos.size());
  // With 30 rewards the list holds 30 items but is sized for 12; with 5 it is sized for 5. Set
  // before the list check, so FitCount answers even without a list.
  fitCount_ = std::min(count, kFitItems);
  if (!_list) {
    core::Log::Error("[GetRewardDialog] the dialog has no list: " + std::to_string(count) + " rewards not shown");
    return;
  }
  _list->SetNumItems(count);
  // The list shows twelve cells at most; the rest scroll.
  _list->ResizeToFit(fitCount_);
}

void GetRewardDialog::OnRenderGoldenCarrot(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _itemInfos.size()) return;
  if (auto* carrot = dynamic_cast<IGoldenCarrotItem*>(cell)) {
    carrot->SetItem(_itemInfos[static_cast<std::size_t>(index)], true);
  } else {
    core::Log::Warn("[GetRewardDialog] golden-carrot reward " + std::to_string(index) + " is in no golden-carrot cell");
  }
}

// Works on a copy of the last pushed rewards, so the clearing in ClickBack doesn't touch what this
// dialog shows. Without an agent the list is empty, but the callback is still stored.
void GetRewardDialog::ShowShopRewards(std::function<void()> onClose) {
  core::GameAgent* agent = core::GameAgent::Default();
  std::vector<pbproto::ItemShowInfo> last;
  if (agent) last = agent->Get<item::ItemShowData>().LastShowInfos;
  Assign(last, std::move(onClose));
}

std::string GetRewardDialog::ProvideItem(int index) const {
  // The conditional produces a temporary string, and binding it to the const reference keeps it
  // alive until the method returns.
  const std::string& fallback = _list ? _list->DefaultItem() : std::string();
  if (index < 0 || static_cast<std::size_t>(index) >= _itemInfos.size()) return fallback;
  const config::Item* row = _itemInfos[static_cast<std::size_t>(index)].ItemConfig();
  if (!row) return fallback;
  std::string url = item::ItemCells::Get().Url(detail_GetRewardDialog::KindOfStyle(row->Style));
  return url.empty() ? fallback : url;
}

// The provider chose the cell, but the cell's own kind decides the extra page here. An item
// without a configuration row is still shown, just without that page choice.
void GetRewardDialog::OnRenderItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _itemInfos.size() || !cell) return;
  const item::ItemWrapInfo& info = _itemInfos[static_cast<std::size_t>(index)];
  platform::GComponent* component = cell->AsCom();
  item::IItemCell* unit = item::ItemCells::Get().CellOf(component);
  if (!unit) {
    core::Log::Warn("[GetRewardDialog] reward " + std::to_string(index) + " (item " + std::to_string(info.ID()) +
                    ") is in no item cell");
    return;
  }
  unit->SetInfo(info);
  unit->SetClickDefault(true);
  const config::Item* row = info.ItemConfig();
  if (!row || !component) return;
  if (unit->Kind() == item::ItemCellKind::Role && row->Type == pbproto::ItemType::ItemHero) {
    // Value2 of 5 selects page 1, and 4 selects page 0.
    platform::uitk::SelectPage(component->GetController("isfive"), row->Value2 > 4 ? 1 : 0);
  } else if (unit->Kind() == item::ItemCellKind::TreasureItem && row->Type == pbproto::ItemType::ItemRelic) {
    platform::uitk::SelectPage(component->GetController("state2"), 1);
  }
}

void GetRewardDialog::RunCloseSteps() {
  if (closeStepsRun_) return;
  // Set before anything else runs: the callback may open a reward dialog that replaces this one,
  // and the resulting OnClose would come back here.
  closeStepsRun_ = true;
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    player::PlayerData& me = agent->Get<player::PlayerData>();
    const std::int32_t oldLevel = me._curVipLv;
    const std::int32_t newLevel = me.info.vipLevel;
    // Compares with the level last announced. Going from 3 to 4 opens the dialog with (3, 4) and
    // stores 4, so the next reward dialog stays quiet until the level changes again.
    if (oldLevel != newLevel) detail_GetRewardDialog::OpenVipLevelUp(oldLevel, newLevel).Forget();
    me._curVipLv = newLevel;
  }
  // Moved out first: the callback may open the next reward dialog.
  std::function<void()> callback = std::move(onCloseClick);
  onCloseClick = nullptr;
  if (callback) callback();
}

void GetRewardDialog::ClickBack() {
  if (Closeing) return;
  // The callback may lead to this dialog's removal, so a strong reference holds the object until
  // the method ends.
  auto keep = shared_from_this();
  RunCloseSteps();
  Closeing = true;
  CloseMask();
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<item::ItemShowData>().ClearLastShowInfos();
  // The flight can outlast the dialog, so its final step holds a weak pointer and does nothing if
  // the object is gone.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  FlyItems(data::ClientParameterFields::GetRewardFlyInterval, data::ClientParameterFields::GetRewardFlyTime,
           data::ClientParameterFields::GetRewardFlyAlpha, [weak] {
             if (auto self = std::dynamic_pointer_cast<GetRewardDialog>(weak.lock())) self->DoClose();
           });
}

// Hides the list and starts the flight, while the bag button fades in from alpha 0 to 1. The
// rewards come from _itemInfos rather than from the cells, so hiding the list doesn't stop them
// from flying.
void GetRewardDialog::FlyItems(float interval, float flyTime, float alpha, std::function<void()> finish) {
  if (_bagBtn) _bagBtn->SetAlpha(0);
  platform::uitk::SelectPage(showBag, 1);
  if (_list) {
    _list->SetSize(_list->Width(), 1500);
    _list->SetVisible(false);
  }
  std::weak_ptr<UIDialog> weak = weak_from_this();
  auto arrived = [weak](platform::GObject*) {
    auto self = std::dynamic_pointer_cast<GetRewardDialog>(weak.lock());
    // An icon may land after the content has been torn down, when there is no transition left to
    // play.
    if (!self || !self->Content) return;
    if (platform::Transition* bag = self->Content->GetTransition("bag")) bag->Play();
    if (self->_style) self->_style->SetVisible(true);
  };
  // The target is the bag button's position plus (70, 50).
  widget::GTweenerTool::CreatFlyItem(Content, platform::Vector2{70, 50}, _itemInfos, _start, _bagBtn, interval, flyTime, 85,
                                     alpha, arrived, std::move(finish));
  if (_bagBtn) {
    widget::FlyData fade({0, 0}, {1, 1}, data::ClientParameterFields::GetRewardAlphaTime, 0, _bagBtn->weak_from_this(),
                         widget::TweenPropType::Alpha);
    widget::GTweenerTool::OnceGTweenerMove(fade, {}, detail_GetRewardDialog::kEaseQuadInOut);
  }
}

// Without content there is nothing to fade, so a dismissal closes at once. Otherwise the close
// waits for the fade's end.
void GetRewardDialog::DoClose() {
  if (!Content) {
    if (Closeing) Close();
    return;
  }
  std::weak_ptr<UIDialog> weak = weak_from_this();
  widget::FlyData fade({1, 1}, {0, 0}, data::ClientParameterFields::GetRewardAlphaTime, 0, Content->weak_from_this(),
                       widget::TweenPropType::Alpha);
  widget::GTweenerTool::OnceGTweenerMove(
      fade,
      [weak](platform::GObject*) {
        auto self = std::dynamic_pointer_cast<GetRewardDialog>(weak.lock());
        // The dialog may have been closed by other means during the fade; the state check prevents
        // a second close.
        if (self && self->Closeing && self->state != ui::State::Close) self->Close();
      },
      detail_GetRewardDialog::kEaseQuadInOut);
}

// After a dismiss tap Closeing is already true and the steps have run, so this covers the closes
// that come from elsewhere.
void GetRewardDialog::OnClose() {
  UIDialog::OnClose();
  // Closed before the dismiss tap (a newer reward dialog replaced it): the caller's
  // callback and the VIP announcement still run, once.
  if (!Closeing) RunCloseSteps();
}

}  // namespace home
