/*
 * Shows the quick-claim screen for idle rewards and sends its claims. Opening forces a full
 * redraw. After that each update redraws only when one of the data stores it reads is dirty, so a
 * claim's result reaches the screen through changed data and not through the tap handler. A tap
 * picks a free claim before a paid one, while the video claim comes back through the award
 * callback handed to the shared assignAd hook. Controls are bound first, then wired in
 * InitComponent, and the redraw relies on both.
 */
#include "home/idle/TrainingQuickDialog.h"
#include "core/ServerNumber.h"

#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/SectionTable.h"
#include "config/SystemTipID.h"
#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "data/params/BattleUi.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingHelper.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "modes/chapter/ChapterData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"
#include "widget/UnitConsumeAsset.h"

namespace home {

namespace detail_TrainingQuickDialog {

template <class T>
bool QuickDirty(core::GameAgentBase& agent) {
  return agent.Get<T>().IsDirty();
}

}  // namespace detail_TrainingQuickDialog

using namespace detail_TrainingQuickDialog;

// The instance is built on the first call and shared by every caller. Reset assigns an empty value
// into this same object, so references taken earlier stay valid but then see no assignAd.
TrainingQuickServices& TrainingQuickServices::Get() {
  static TrainingQuickServices services;
  return services;
}

// The sign is tested before the cast, so a negative count goes to the last entry. With {10, 0, 50}
// and one paid claim, the entry at index 1 is below 1 and the result is 50.
std::int32_t TrainingQuickDialog::PaidPrice(const std::vector<std::int32_t>& prices, std::int32_t paidCount) {
  if (prices.empty()) return 0;
  if (paidCount >= 0 && static_cast<std::size_t>(paidCount) < prices.size() && prices[static_cast<std::size_t>(paidCount)] >= 1) {
    return prices[static_cast<std::size_t>(paidCount)];
  }
  return prices.back();
}

void TrainingQuickDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnBattleVip", _btnBattleVip, "SysFuncButton");
  f.Control("_list", _list, "GList");
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Wrap("_getBtn", _getBtn);
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_cost", _cost);
  f.Control("_adComp", _adComp, "GComponent");
  UIDialog::DescribeFields(f);
}

// Needs the fields bound already, because the three controllers are looked up inside _widget. They
// stay null when _widget is missing.
void TrainingQuickDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) {
    _free = _widget->GetController("free");
    _adNum = _widget->GetController("adNum");
    _tips = _widget->GetController("tips");
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_getBtn && _getBtn->onClick()) _getBtn->onClick()->Add([this](platform::EventContext&) { OnGetAward(); });
  if (_btnBattleVip) _btnBattleVip->Assign(config::SystemUnlockID::BattleVipCard);
  if (_list) {
    if (!_list->IsVirtual()) _list->SetVirtual(100);
    // The renderer takes its ids from the cache at the time a cell is drawn. An index beyond the
    // cached list leaves the cell untouched.
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (!_cacheAwardItemList || !cell || index < 0 || static_cast<std::size_t>(index) >= _cacheAwardItemList->size()) return;
      item::IItemCell* unit = item::ItemCells::Get().CellOf(cell->AsCom());
      if (!unit) return;
      // The drop list holds item ids without amounts, so each cell is given a count of 1.
      unit->SetInfo(item::ItemWrapInfo((*_cacheAwardItemList)[static_cast<std::size_t>(index)], 1));
      unit->SetClickDefault(true);
    });
  }
}

void TrainingQuickDialog::OnOpen() {
  UIDialog::OnOpen();
  Refresh(true);
}

// The battle card button is updated on every call, even when Refresh returns early because nothing
// is dirty.
void TrainingQuickDialog::OnUpdate() {
  UIDialog::OnUpdate();
  Refresh(false);
  if (_btnBattleVip) _btnBattleVip->UpdateFromDialog();
}

// With force the dirty check is skipped, which OnOpen needs because the data may have been
// unchanged for a while before the screen appears.
void TrainingQuickDialog::Refresh(bool force) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (!force && !QuickDirty<TrainingData>(*agent) && !QuickDirty<modes::ChapterData>(*agent) &&
      !QuickDirty<player::AdditionData>(*agent) && !QuickDirty<commerce::PayInfoData>(*agent) &&
      !QuickDirty<commerce::MonthCardData>(*agent)) {
    return;
  }
  const auto& data = agent->Get<TrainingData>();
  const auto& chapters = agent->Get<modes::ChapterData>();
  const auto& sections = config::SectionTable::Instance();
  // The last section wins and the current one is the fallback. If neither id has a row, the cached
  // list and the number of cells stay as they were.
  const config::Section* section = sections.Get(chapters.lastSectionId);
  if (!section) section = sections.Get(chapters.currentSectionId);
  if (section) {
    // Set before the cell count, since the renderer checks its index against this list.
    _cacheAwardItemList = section->QuickTraingToDrop;
    if (_list) _list->SetNumItems(static_cast<int>(section->QuickTraingToDrop.size()));
  }

  // The server's used counts may be anything: the differences hold at the int ends instead of wrapping.
  const std::int32_t freeLeft =
      std::max(0, core::ServerNumber::HeldDifference(TrainingHelper::GetQuickMaxFreeCount(*agent), data.curFreeQuickTimes));
  // A used count above the limit gives a negative difference, which is shown as 0: limit 2 with 3
  // used is -1, raised to 0.
  const std::int32_t paidLeft =
      std::max(0, core::ServerNumber::HeldDifference(TrainingHelper::GetQuickMaxPaidCount(*agent), data.curPaidQuickTimes));
  if (_num1) _num1->SetText(std::to_string(freeLeft));
  if (_num2) _num2->SetText(std::to_string(paidLeft));
  if (freeLeft >= 1) {
    platform::uitk::SelectPage(_free, 0);
    if (_getBtn) {
      _getBtn->SetMode(widget::ButtonWithRedDot::RedDotType::Notice);
      _getBtn->SetGrayed(false);
    }
  } else {
    // Page 1 is selected only if the controller has a second page.
    if (_free && _free->PageCount() >= 2) platform::uitk::SelectPage(_free, 1);
    if (_getBtn) _getBtn->SetMode(widget::ButtonWithRedDot::RedDotType::None);
    if (paidLeft > 0) {
      const std::int32_t itemId = config::ParameterTable::TrainingQuickCostItemID;
      // The number of paid claims already made is the index of the next price: with {10, 20, 50}
      // and one made, the next costs 20.
      const std::int32_t price = PaidPrice(config::ParameterTable::TrainingQuickCostItemNum, data.curPaidQuickTimes);
      if (_cost) {
        _cost->SetVisible(true);
        _cost->SetItem(item::ItemHelper::GetIcon(itemId).value_or(""), price, item::BuyHelper::GetMoneyNum(*agent, itemId), false,
                       false);
      }
      if (_getBtn) _getBtn->SetGrayed(false);
    } else {
      if (_cost) _cost->SetVisible(false);
      if (_getBtn) _getBtn->SetGrayed(true);
    }
  }
  platform::uitk::SelectPage(_adNum, data.quickAdCount >= data::ClientParameterFields::AdMaxCount ? 1 : 0);
  const auto& assignAd = TrainingQuickServices::Get().assignAd;
  if (_adComp && assignAd) {
    // The award captures this, so a kept copy may run only while the dialog exists. Each redraw
    // hands over a new offer with the current count.
    assignAd(*_adComp,
             TrainingAdOffer(data.quickAdCount, config::ParameterTable::TrainingAdCount, AdPlacementId, [this] { OnAdAward(); }));
  }
  int tips = 0;
  // Page 1 needs all of these: no free claim left, no paid claim left, no active battle card, and
  // the card's unlock check passing.
  if (freeLeft <= 0 && paidLeft <= 0 && !commerce::MonthCardHelper::InActiveBattleCard(*agent)) {
    tips = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::BattleVipCard, false) ? 1 : 0;
  }
  platform::uitk::SelectPage(_tips, tips);
}

// Graying the button does not replace the count check here, as a tap on a grayed button can still
// arrive. With limits 2 and 2 and counts 2 and 1, the sum 3 is below 4 and the free claims are
// used up, so a paid claim is sent.
void TrainingQuickDialog::OnGetAward() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto& data = agent->Get<TrainingData>();
  const std::int32_t maxFree = TrainingHelper::GetQuickMaxFreeCount(*agent);
  const std::int32_t maxPaid = TrainingHelper::GetQuickMaxPaidCount(*agent);
  // Summed as 64-bit: the server's counts and additions may each be near the int ends.
  if (std::int64_t{data.curFreeQuickTimes} + data.curPaidQuickTimes >= std::int64_t{maxFree} + maxPaid) {
    player::SystemTipHelper::Show(config::SystemTipID::TrainingQuickCountNotEnough);
    return;
  }
  TrainingHelper::ReqGetQuickAward(*agent, data.curFreeQuickTimes < maxFree
                                               ? pbproto::TrainingRequestType::TrainingRequestFreeQuickDraw
                                               : pbproto::TrainingRequestType::TrainingRequestPaidQuickDraw);
}

// Runs as the offer's award and compares no counts itself; the request type alone marks the claim
// as a video one.
void TrainingQuickDialog::OnAdAward() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) TrainingHelper::ReqGetQuickAward(*agent, pbproto::TrainingRequestType::TrainingRequestAdQuickDraw);
}

void TrainingQuickDialog::OnBattleVipClick() { ui::UIHelper::OpenDialog<ui::UIDialog>("BattleVIPBuyDialog").Forget(); }

}  // namespace home
