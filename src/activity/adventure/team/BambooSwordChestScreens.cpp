/*
 * Draws the season's chests with their counts and prices, sends the request to open one, and adds
 * the fight buffs up into four attribute lines. The chest dialog's list hands each cell its row
 * through Assign, whose Refresh leaves behind the box id and count that a later tap uses. Both
 * dialogs install their list renderers in InitComponent and fill the lists from OnOpen, so the
 * renderers have to be in place first. After that OnUpdate redraws only when the matching data is
 * flagged dirty. The bonus dialog's renderers read _buffs and the two sums, so its Refresh
 * finishes those before it resizes the lists.
 */
#include "activity/adventure/team/BambooSwordChestScreens.h"

#include <algorithm>
#include <charconv>

#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "config/ActivityTeamAdvBoxTable.h"
#include "config/ActivityTeamAdvBuffTable.h"
#include "config/AttributeType.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "core/ServerNumber.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/MoneyResWidget.h"
#include "widget/TextVar.h"

namespace activity {

namespace detail_BambooSwordChestScreens {

// Null when the season has no config; callers then show no rows or leave the cell as it is.
const config::ActivityTeamAdvBoxTable* Boxes(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityTeamAdvBoxTable() : nullptr;
}

// Counts as 0 without a game agent, so any positive price then shows as not covered.
std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

}  // namespace detail_BambooSwordChestScreens

using namespace bamboo_sword_parts;

// ---- BambooSwordTreasureBoxItem ----

void BambooSwordTreasureBoxItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordTreasureBoxItem>(); });
}

void BambooSwordTreasureBoxItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Must follow the binding, which is what sets btnOpen.
  OnTap(btnOpen, [this] { OnClickOpen(); });
}

void BambooSwordTreasureBoxItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("dailyAward", dailyAward, "GLoader");
  f.Control("txtBoxName", txtBoxName, "GTextField");
  f.Wrap("rewardList", rewardList);
  f.Control("txtBoxNum", txtBoxNum, "GTextField");
  f.Control("txtCostNum", txtCostNum, "GTextField");
  f.Control("btnOpen", btnOpen, "GButton");
  f.Control("loaderCostIcon", loaderCostIcon, "GLoader");
  f.Controller("state", state);
  f.Controller("box", box);
}

// The list calls this again when it draws a row, so a reused cell takes on the new row's season
// and index before it redraws.
void BambooSwordTreasureBoxItem::Assign(std::int32_t seasonID, std::int32_t index) {
  _seasonID = seasonID;
  _index = index;
  Refresh();
}

void BambooSwordTreasureBoxItem::Refresh() {
  const config::ActivityTeamAdvBoxTable* boxes = detail_BambooSwordChestScreens::Boxes(_seasonID);
  if (!boxes || _index < 0 || static_cast<std::size_t>(_index) >= boxes->RawData().size()) return;
  const config::ActivityTeamAdvBox& row = boxes->RawData()[static_cast<std::size_t>(_index)];
  _boxId = row.ID;
  // Starts from 0 because the server's list may leave a box out: if it names only box 2, box 1
  // shows 0 instead of the count of the row drawn here before.
  _boxCount = 0;
  if (BambooSwordData* d = Data()) {
    for (const pbproto::TeamAdvBox& b : d->Boxs) {
      if (b.BoxId == _boxId) {
        _boxCount = b.Count;
        break;
      }
    }
  }
  SetText(txtBoxNum, std::to_string(_boxCount));
  if (dailyAward) dailyAward->SetUrl(row.Icon);
  SetText(txtBoxName, row.Name);
  if (rewardList) rewardList->Update(row.Award, true);
  // Cost is read as an item id followed by an amount, so both entries must be there before either
  // is used.
  const config::Item* cost = row.Cost.size() >= 2 ? config::ItemTable::Instance().Get(row.Cost[0]) : nullptr;
  if (!cost) return;
  if (loaderCostIcon) loaderCostIcon->SetUrl(cost->Icon);
  const std::int64_t owned = detail_BambooSwordChestScreens::Owned(row.Cost[0]);
  // Page 1 means too few of the price item: with 3 held, a price of 2 gives page 0 and a price of
  // 5 gives page 1.
  platform::uitk::SelectPage(state, owned < row.Cost[1] ? 1 : 0);
  SetText(txtCostNum, std::to_string(owned) + "/" + std::to_string(row.Cost[1]));
}

// Works on the id and count the last Refresh stored. Sending does not lower the count here; it
// changes once a box push marks the data dirty and OnUpdate redraws the rows.
void BambooSwordTreasureBoxItem::OnClickOpen() {
  if (_boxCount <= 0) {
    player::SystemTipHelper::Show(config::SystemTipID::BambooSwordBox);
    return;
  }
  BambooSwordHelper::SendOpenBox(_boxId, _seasonID);
}

// ---- BambooSwordTreasureChestDialog ----

void BambooSwordTreasureChestDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordTreasureChestDialog::InitComponent() {
  // With this type the screen is expected to stay open while the activity's results are on show.
  _dialogType = BambooSwordDialogType::Show;
  OnTap(_backBtn, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      // actParam is read when a row is drawn, not when the renderer is installed, so a season set
      // after InitComponent still reaches the rows.
      if (auto* row = dynamic_cast<BambooSwordTreasureBoxItem*>(cell)) row->Assign(actParam.seasonID, i);
    });
  }
}

int BambooSwordTreasureChestDialog::ChestCount() const {
  const config::ActivityTeamAdvBoxTable* boxes = detail_BambooSwordChestScreens::Boxes(SeasonID());
  return boxes ? static_cast<int>(boxes->RawData().size()) : 0;
}

void BambooSwordTreasureChestDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  if (_list) _list->SetNumItems(ChestCount());
  RefreshMoney();
}

void BambooSwordTreasureChestDialog::RefreshMoney() {
  // The ids are gathered once and kept for the dialog's life. If the config gave none, the list is
  // still empty and the next call tries again.
  if (_costIds.empty()) {
    if (const config::ActivityTeamAdvBoxTable* boxes = detail_BambooSwordChestScreens::Boxes(SeasonID())) {
      for (const config::ActivityTeamAdvBox& row : boxes->RawData()) {
        const std::int32_t id = row.Cost.empty() ? 0 : row.Cost[0];
        // Each price item is kept once, in table order: two chests that both cost item 601 give a
        // single entry. An empty Cost becomes id 0 and is skipped.
        if (id > 0 && std::find(_costIds.begin(), _costIds.end(), id) == _costIds.end()) _costIds.push_back(id);
      }
    }
  }
  if (_money) {
    _money->SetShowList(_costIds);
    _money->Refresh(true);
  }
}

void BambooSwordTreasureChestDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (d && d->IsDirty(BambooSwordDataFlag::Box) && _list) {
    _list->SetNumItems(ChestCount());
    // The number of rows comes from the config and not from the push, so it is usually unchanged;
    // this call asks for the redraw that shows the new counts.
    _list->RefreshVirtualList();
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<item::ItemData>().IsDirty()) RefreshMoney();
}

// ---- BambooSwordTurretBonusDialog ----

void BambooSwordTurretBonusDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_title", _title, "GTextField");
  f.Control("_list_icon", _list_icon, "GList");
  f.Control("_list_txt", _list_txt, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordTurretBonusDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::Explore;
  if (_money) _money->SetVisible(false);
  OnTap(_backBtn, [this] { Close(); });
  if (_list_icon) {
    _list_icon->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* button = dynamic_cast<platform::GButton*>(cell);
      if (!button || i < 0 || static_cast<std::size_t>(i) >= _buffs.size()) return;
      // Indexes the filtered _buffs, not the server's list, so the list's item count must come
      // from _buffs too.
      const pbproto::TeamAdvPlayerBuff& buff = _buffs[static_cast<std::size_t>(i)];
      const config::ActivityTeamAdvBuff* row = BuffRow(SeasonID(), buff.ID);
      button->SetIcon(row ? row->Icon : std::string());
      widget::SetTextVar(dynamic_cast<platform::GTextField*>(button->GetChild("txtNum")), "num", std::to_string(buff.Count));
      // Rewritten on each draw because a reused button may now stand for another buff; the tap
      // handler reads the id from here instead of capturing one.
      button->SetCustomData(std::to_string(buff.ID));  // the button carries its buff
      // One handler per button. Without this check each redraw would add another, and one tap
      // would open the tips several times.
      if (std::find(_boundButtons.begin(), _boundButtons.end(), button) == _boundButtons.end()) {
        _boundButtons.push_back(button);
        button->OnClick().Add([this, button](platform::EventContext&) {
          // from_chars leaves its target untouched when it fails, so text that is no number keeps
          // 0 and the tap does nothing.
          std::int32_t id = 0;
          const std::string& text = button->CustomData();
          std::from_chars(text.data(), text.data() + text.size(), id);
          if (id == 0) return;
          // The values are passed as parameters because a coroutine copies those into its frame.
          // Captures would live in this temporary lambda, which is gone by the time the dialog has
          // opened and the coroutine resumes.
          [](ActParam param, std::int32_t buffId, platform::GObject* at) -> platform::Task<> {
            auto tips =
                co_await ui::UIHelper::OpenDialog<BambooSwordBuffTipsDialog>("BambooSwordBuffTipsDialog", std::any(param));
            if (tips) tips->Assign(buffId, at, -50, 10);
          }(actParam, id, button)
                                                                                .Forget();
        });
      }
    });
  }
  if (_list_txt) {
    _list_txt->SetItemRenderer([this](int r, platform::GObject* cell) {
      auto* c = dynamic_cast<platform::GComponent*>(cell);
      if (!c) return;
      using A = config::AttributeType;
      // The order is tied to the choice of value below: rows 0 and 1 are percentages and take
      // _addPct, rows 2 and 3 are flat amounts and take _add. Moving a type means moving that
      // boundary as well.
      const A types[] = {A::AttackPct, A::HPMaxPct, A::Attack, A::HPMax};
      if (r < 0 || r > 3) return;
      const auto type = static_cast<std::int32_t>(types[r]);
      const core::FormatArg value = r < 2 ? core::FormatArg(_addPct) : core::FormatArg(_add);
      SetText(dynamic_cast<platform::GTextField*>(c->GetChild("txtAttr")),
              player::UITextHelper::GetAttrName(type, false) + "+" + player::UITextHelper::GetAttrValue(type, value));
    });
  }
}

void BambooSwordTurretBonusDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  Refresh();
}

// Rebuilds everything from the current fight data, so repeated calls do not add up. Without data
// the buff list is empty and both sums are 0.
void BambooSwordTurretBonusDialog::Refresh() {
  BambooSwordData* d = Data();
  const std::vector<pbproto::TeamAdvPlayerBuff> all = d ? d->PlayerFight().Buffs : std::vector<pbproto::TeamAdvPlayerBuff>{};
  _buffs.clear();
  _addPct = 0;
  _add = 0;
  for (const pbproto::TeamAdvPlayerBuff& b : all) {
    // Only buffs with stacks get a button, but the sums below run over the whole list; a buff with
    // 0 stacks adds 0 to both.
    if (b.Count > 0) _buffs.push_back(b);
    const config::ActivityTeamAdvBuff* row = BuffRow(SeasonID(), b.ID);
    // Power is a share per stack, so two stacks count twice. A buff without a config row adds
    // nothing here, while its server value still goes into the flat sum.
    _addPct += static_cast<double>(row ? row->Power : 0.0f) * b.Count;
    // The server's value and stack count may be any int64 and int32: the sum is held at the
    // ends of the range instead of overflowing.
    _add = core::ServerNumber::HeldSum(_add, core::ServerNumber::HeldProduct(b.Value, std::int64_t{b.Count}));
  }
  if (_list_icon) {
    _list_icon->SetNumItems(static_cast<int>(_buffs.size()));
    _list_icon->RefreshVirtualList();
  }
  if (_list_txt) {
    _list_txt->SetNumItems(4);
    _list_txt->RefreshVirtualList();
  }
}

void BambooSwordTurretBonusDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (d && d->IsDirty(BambooSwordDataFlag::PlayerFight)) Refresh();
}

}  // namespace activity
