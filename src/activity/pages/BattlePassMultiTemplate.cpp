/*
 * Draws a season's pass with a free and two paid reward lines, and sells the paid lines singly or
 * together. Assign stores the season's rows as keys, and rendering, claim checks and buying look
 * rows up again from those keys, so they work on the table as currently loaded. InitBtn ties the
 * buy buttons to store goods; Refresh then redraws list, prices and bought page, and does so again
 * when the pass record is dirty. The buttons come from the background item and must be handed over
 * before OnOpen, which adds their click handlers.
 */
#include "activity/pages/BattlePassMultiTemplate.h"

#include <array>
#include <charconv>

#include "activity/pages/BattlePassTemplate.h"
#include "activity/pages/PageParts.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBpTemplateDialog.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_BattlePassMultiTemplate {

constexpr std::int32_t kCanGet = 1;
constexpr std::int32_t kLock = 3;

bool Bought(std::int32_t id, BattlePassRewardType line) {
  core::GameAgent* agent = page_parts::Agent();
  return agent && commerce::BattlePassHelper::HadMultiBuy(*agent, id, static_cast<std::int32_t>(line));
}

// A float in its shortest exact decimal form ("0.8", "8").
std::string FloatText(float value) {
  // Without a precision argument to_chars picks the fewest digits that read back as the same
  // float, so 0.8f gives 0.8 where std::to_string would give 0.800000. It writes no terminating
  // zero, hence the string is built from the range up to end.
  std::array<char, 32> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return ec == std::errc() ? std::string(buf.data(), end) : std::string();
}

}  // namespace detail_BattlePassMultiTemplate

namespace dbpm = detail_BattlePassMultiTemplate;

// ---- TemplateBattlePassMultiItem ----

void TemplateBattlePassMultiItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TemplateBattlePassMultiItem>(); });
}

// The row is kept by address, not copied, so it must stay loaded while the cell uses it. The
// fields are set before Init and Show because both read the row's state, and Show also draws with
// the index and color.
void TemplateBattlePassMultiItem::Assign(const config::ActivityBattlePass& row, std::int32_t index, std::int32_t colorState) {
  _pass = &row;
  _index = index;
  _colorState = colorState;
  Init();
  Show();
}

std::int32_t TemplateBattlePassMultiItem::State(BattlePassRewardType line) const {
  return _pass ? ActivityTemplateHelper::GetMultiRewardState(_pass->ID, _pass->Index, _pass->Value, line, _pass->Type, false)
               : dbpm::kLock;
}

// A list cell can be handed another row later, so its taps are wired anew at each Assign. A
// claimable reward sends its line's claim when tapped, and SetEnableClick gets the opposite value.
void TemplateBattlePassMultiItem::Init() {
  InitPros();
  const std::pair<std::shared_ptr<commerce::BpUnitItem>*, BattlePassRewardType> cells[] = {
      {&_item1, BattlePassRewardType::Free}, {&_item2, BattlePassRewardType::Unlock2}, {&_item3, BattlePassRewardType::Unlock3}};
  for (const auto& [cell, line] : cells) {
    if (!*cell) continue;
    const bool claimable = State(line) == dbpm::kCanGet;
    if (platform::GComponent* content = (*cell)->Content()) {
      // Removes the handler of an earlier Assign; otherwise one tap could send several claims,
      // possibly for a line that is no longer claimable.
      content->OnClick().Clear();
      if (claimable) {
        content->OnClick().Add([this, line](platform::EventContext&) {
          if (line == BattlePassRewardType::Free) ClickFree();
          if (line == BattlePassRewardType::Unlock2) ClickAward1();
          if (line == BattlePassRewardType::Unlock3) ClickAward2();
        });
      }
    }
    (*cell)->SetEnableClick(!claimable);
  }
}

void TemplateBattlePassMultiItem::Show() {
  if (!_pass) return;
  ShowCell(_item1, _pass->Award1, BattlePassRewardType::Free, 0);
  ShowCell(_item2, _pass->Award2, BattlePassRewardType::Unlock2, 1);
  ShowCell(_item3, _pass->Award3, BattlePassRewardType::Unlock3, 2);
  ShowPro2();
  ShowProList();
}

// The award list holds an item id and a second number for ItemWrapInfo. A shorter list returns
// before anything is drawn, so 503 alone leaves the cell as it was. paidLine counts here just as
// zero or not: zero is the free line, which shows no lock.
void TemplateBattlePassMultiItem::ShowCell(const std::shared_ptr<commerce::BpUnitItem>& cell,
                                           const std::vector<std::int32_t>& award, BattlePassRewardType line,
                                           std::int32_t paidLine) {
  if (award.size() < 2) return;
  const std::int32_t state = State(line);
  if (cell) {
    cell->SetItem(item::ItemWrapInfo(award[0], award[1]));
    cell->ShowState(state);
    cell->ShowLock(paidLine != 0 && !dbpm::Bought(_pass->ID, line));
  }
  if (paidLine == 0) platform::uitk::SelectPage(_state, state == dbpm::kLock ? 1 : 0);
}

// The segments follow GeneralFreeState, which asks a different helper than State does, and the two
// can differ for one level: a claimable free reward can still draw page 0 while a claimed one
// draws _colorState.
void TemplateBattlePassMultiItem::ShowProList() {
  const std::int32_t free = GeneralFreeState();
  for (const auto& pro : _pros) {
    if (pro) pro->ShowState(free == dbpm::kLock ? 0 : _colorState);
  }
  // The leading segment is hidden on row 0. Visibility is written for other rows too, since a
  // reused cell may have been hidden as row 0 before.
  if (_pro1 && _pro1->Content()) _pro1->Content()->SetVisible(_index != 0);
}

// The request carries the line, the pass id and the pass type but no level, so a claim is not
// limited to the tapped row.
void TemplateBattlePassMultiItem::ClickFree() { Claim(pbproto::BattlePassReqType::BattlePassLevel1); }

void TemplateBattlePassMultiItem::ClickAward1() { Claim(pbproto::BattlePassReqType::BattlePassLevel2); }

void TemplateBattlePassMultiItem::ClickAward2() { Claim(pbproto::BattlePassReqType::BattlePassLevel3); }

// ---- BattlePassMultiTemplate ----

void BattlePassMultiTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_closeBtn", _closeBtn);
  f.Control("_list", _list, "GList");
  f.Control("_price", _price, "GTextField");
  f.Control("_discount", _discount, "GTextField");
  TemplateDialog::DescribeFields(f);
}

platform::Task<bool> BattlePassMultiTemplate::WaitReady() {
  platform::Task<bool> host = TemplateDialog::WaitReady();
  co_await std::move(host);
  if (!config::PayStoreTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  co_return true;
}

void BattlePassMultiTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  // Runs the field list a second time with _widget as the root, which reaches the controls nested
  // inside it; _widget must be bound by then.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderPassItem(index, cell); });
  if (_closeBtn) _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  OnBgItemInit = [this](TemplateBgItem& bgItem) {
    _modelLoader = pass_parts::ShowModel(bgItem);
    InitBuyBtn(bgItem);
  };
}

// The buttons are shared pointers, so the page keeps them alive for the raw pointers used as
// _BuyBtnDic keys and in click handlers. _buyState is a plain pointer to a controller that the
// page does not own.
void BattlePassMultiTemplate::InitBuyBtn(TemplateBgItem& bgItem) {
  _buyBtn1 = bgItem._buyBtn1;
  _buyBtn2 = bgItem._buyBtn2;
  _buyAllBtn = bgItem._buyAllBtn;
  _buyState = bgItem._buyState;
}

void BattlePassMultiTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  const std::pair<widget::CommonCashBuyBtn*, BattlePassRewardType> buttons[] = {
      {_buyBtn1.get(), BattlePassRewardType::Unlock2},
      {_buyBtn2.get(), BattlePassRewardType::Unlock3},
      {_buyAllBtn.get(), BattlePassRewardType::UnlockAll}};
  for (const auto& [button, line] : buttons) {
    if (button && button->Content()) {
      button->Content()->OnClick().Add([this, button, line](platform::EventContext&) { OnClickBuy(button, line); });
    }
  }
  Assign();
}

void BattlePassMultiTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = page_parts::Agent();
  if (agent && agent->Get<commerce::BattlePassData>().IsDirty()) Refresh();
  if (_modelLoader && _modelLoader->Animation() && core::GameTime::UnixTimeSeconds() >= _nextRelax) {
    _nextRelax = pass_parts::PlayRelax(*_modelLoader);
  }
  if (agent && agent->Get<commerce::PayInfoData>().IsDirty()) pass_parts::CheckVipLevelUp();
}

void BattlePassMultiTemplate::Assign() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
  const config::ActivityBattlePassTable* table = season ? season->ActivityBattlePassTable() : nullptr;
  if (!table || !table->IsLoaded() || table->RawData().empty()) return;
  _passKeys.clear();
  for (const config::ActivityBattlePass& row : table->RawData()) _passKeys.push_back({row.ID, row.Index});
  // The first row speaks for the whole pass: its id decides what counts as bought, and its type
  // goes into the list's claim checks and the purchase dialog.
  _id = table->RawData().front().ID;
  _type = table->RawData().front().Type;
  InitBtn();
  Refresh();
}

void BattlePassMultiTemplate::SetGoods(widget::CommonCashBuyBtn* button, const std::string& goods) {
  if (!button) return;
  // Keeps one entry per button: a second matching store row replaces the goods of the first, so
  // the last row in table order wins.
  for (auto& entry : _BuyBtnDic) {
    if (entry.first == button) {
      entry.second = goods;
      return;
    }
  }
  _BuyBtnDic.emplace_back(button, goods);
}

void BattlePassMultiTemplate::InitBtn() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
  const config::PayStoreTable& store = config::PayStoreTable::Instance();
  if (!season || !store.IsLoaded()) return;
  for (const config::PayStore& row : store.RawData()) {
    // Param1 ties goods to an activity: for activity 100 a row with Param1 200 is skipped even
    // when its StoreType matches.
    if (row.Param1 != season->ActivityID) continue;
    switch (row.StoreType) {
      case pbproto::PayStoreType::PayStoreBattlePassActivity:
        SetGoods(_buyBtn1.get(), row.GoodsID);
        break;
      case pbproto::PayStoreType::PayStoreBattlePassActivity2:
        SetGoods(_buyBtn2.get(), row.GoodsID);
        break;
      case pbproto::PayStoreType::PayStoreBattlePassActivityMix:
        SetGoods(_buyAllBtn.get(), row.GoodsID);
        break;
      default:
        break;
    }
  }
}

std::string BattlePassMultiTemplate::GoodsOf(const widget::CommonCashBuyBtn* button) const {
  for (const auto& [b, goods] : _BuyBtnDic) {
    if (b == button) return goods;
  }
  return std::string();
}

void BattlePassMultiTemplate::Refresh() {
  ShowList();
  ShowBuyBtn();
  ShowState();
}

// Item i of the list is key i, including keys whose row is gone, so positions stay aligned.
// Scrolls to the first level claimable on at least one line, or to the top when there is none.
// With the first three levels claimed and the fourth claimable, it scrolls to item 3.
void BattlePassMultiTemplate::ShowList() {
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_passKeys.size()));
  int first = 0;
  for (std::size_t i = 0; i < _passKeys.size(); ++i) {
    const config::ActivityBattlePass* found = pass_parts::PassRow(SeasonID(), _passKeys[i]);
    if (!found) continue;
    const config::ActivityBattlePass& row = *found;
    bool claimable = false;
    for (BattlePassRewardType line : {BattlePassRewardType::Free, BattlePassRewardType::Unlock2, BattlePassRewardType::Unlock3}) {
      claimable = claimable ||
                  ActivityTemplateHelper::GetMultiRewardState(row.ID, row.Index, row.Value, line, _type, false) == dbpm::kCanGet;
    }
    if (claimable) {
      first = static_cast<int>(i);
      break;
    }
  }
  if (!_passKeys.empty()) _list->ScrollToView(first, false, true);
}

void BattlePassMultiTemplate::ShowBuyBtn() {
  const config::PayStoreTable& store = config::PayStoreTable::Instance();
  if (!store.IsLoaded()) return;
  for (const auto& [button, goods] : _BuyBtnDic) {
    const config::PayStore* row = goods.empty() ? nullptr : store.Get(goods);
    if (!row) continue;
    if (button != _buyAllBtn.get()) {
      button->Show(row->Price);
      continue;
    }
    // Integer division drops the remainder: a Price of 1299 shows as 12, while the single-line
    // buttons get the undivided number.
    if (_price) _price->SetText(std::to_string(row->Price / 100));
    if (_discount) _discount->SetText(dbpm::FloatText(row->Discount));
  }
}

void BattlePassMultiTemplate::ShowState() {
  const bool a = dbpm::Bought(_id, BattlePassRewardType::Unlock2);
  const bool b = dbpm::Bought(_id, BattlePassRewardType::Unlock3);
  // Page 0 is neither line bought, 1 both, 2 the second alone, 3 the third alone.
  const int page = a && b ? 1 : a ? 2 : b ? 3 : 0;
  // A controller with too few pages keeps its page.
  platform::uitk::SelectPage(_buyState, page);
}

void BattlePassMultiTemplate::RenderPassItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<TemplateBattlePassMultiItem*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _passKeys.size()) return;
  // A level a reload took away since the list was counted leaves its cell as it is.
  const config::ActivityBattlePass* row = pass_parts::PassRow(SeasonID(), _passKeys[static_cast<std::size_t>(index)]);
  if (!row) return;
  const config::ActivitySystemUnlock* unlock = GetSystemUnlockConfig();
  // The first number of Money in the entry row is the segments' look, for example 2; without a row
  // or with an empty list it is 1.
  const std::int32_t colorState = unlock && !unlock->Money.empty() ? unlock->Money.front() : 1;
  cell->Assign(*row, index, colorState);
}

void BattlePassMultiTemplate::OnClickBuy(widget::CommonCashBuyBtn* button, BattlePassRewardType line) {
  const bool a = dbpm::Bought(_id, BattlePassRewardType::Unlock2);
  const bool b = dbpm::Bought(_id, BattlePassRewardType::Unlock3);
  if (line == BattlePassRewardType::UnlockAll || a || b) {
    OpenBuyDialog(button, line).Forget();
    return;
  }
  // One line while neither is bought: the combined goods may be the better buy.
  std::weak_ptr<ui::UIDialog> self = shared_from_this();
  // The box may be answered after the page is gone. The weak pointer is locked before the page is
  // used, and OpenBuyDialog then holds the page itself.
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                              player::UITextHelper::GetStr("BattlePassOnlyBuyOneTip"),
                              [self, this, button, line] {
                                if (self.lock()) OpenBuyDialog(button, line).Forget();
                              })
      .Forget();
}

platform::Task<> BattlePassMultiTemplate::OpenBuyDialog(widget::CommonCashBuyBtn* button, BattlePassRewardType line) {
  // Holds the page through the co_await, since its members are read afterwards. The season, goods
  // and rows are fetched after the wait, so they match the tables at that moment rather than at
  // the tap.
  std::shared_ptr<ui::UIDialog> self = shared_from_this();
  auto opening = ui::UIHelper::OpenDialog<commerce::BuyBpTemplateDialog>();
  std::shared_ptr<commerce::BuyBpTemplateDialog> dialog = co_await opening;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
  const std::string goods = GoodsOf(button);
  if (!dialog || !season || goods.empty()) co_return;
  dialog->AssignMulti(static_cast<std::int32_t>(_type), season->ActivityID, GetSystemUnlockConfig(),
                      pass_parts::PassRows(SeasonID(), _passKeys), goods, static_cast<std::int32_t>(line));
}

// ---- MultiBattlePassDialog ----

void MultiBattlePassDialog::OnClickMask() {
  // Closing on a mask tap is what this form adds to the page; the base handler runs first.
  BattlePassMultiTemplate::OnClickMask();
  Close();
}

}  // namespace activity
