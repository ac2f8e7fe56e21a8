/*
 * Shows one relic with a level tab and a star tab, works out what the next step costs, and sends
 * the upgrade request. Assgin wraps the relic anew and Refresh fills the current tab; the cost
 * methods leave their verdict in checkOK, checkItemsOK and needItems, which CallSer reads on a
 * tap, so a cost method has to run before the button means anything. OnUpdate repeats Assgin while
 * relic or item data is dirty, which keeps the verdict in step with the stock.
 */
#include "gear/relics/ui/RelicUpgradeDialog.h"

#include <algorithm>

#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CompanionStudent.h"
#include "data/params/GearRelics.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicRows.h"
#include "gear/relics/ui/RelicInfoWidgets.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/AttrLines.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/LoginHelper.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/TextFields.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_RelicUpgradeDialog {
using ui::SetText;
// The attribute id goes along with the number because the formatting depends on the attribute.
std::string Value(const player::AttrCell& cell, const player::AttrValue& v) {
  return player::UITextHelper::GetAttrValue(cell.name, core::FormatArg(v.value));
}
std::string Green(const std::string& text) { return "[color=#2CB43C]" + text + "[/color]"; }
}  // namespace detail_RelicUpgradeDialog

using namespace detail_RelicUpgradeDialog;

// ---- RelicLvUpgradeItem ----

void RelicLvUpgradeItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RelicLvUpgradeItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_txtBeforeGrade", _txtBeforeGrade, "GTextField");
  f.Control("_txtAfterGrade", _txtAfterGrade, "GTextField");
  f.Control("_camp", _camp);
  f.Control("_max", _max);
}

void RelicLvUpgradeItem::Assgin(const RelicWrapInfo& data) {
  const auto levels = static_cast<std::int32_t>(RelicLevelRows(data.Qua()).size());
  // The level after in 64 bits: the server's level may be the int's largest.
  const std::int64_t after = std::int64_t{data.Level()} + 1;
  // Levels index the rows, so the last level is the row count minus one: with 10 rows, level 8
  // gives 9 and page 0, level 9 gives 10 and page 1.
  SelectGearPage(_state, after >= levels ? 1 : 0);
  SetText(_txtBeforeGrade, player::UITextHelper::GetStr("RelicLv", data.Level()));
  SetText(_txtAfterGrade, player::UITextHelper::GetStr("RelicLv", after));
  const std::vector<player::AttrCell> cells = RelicHelper::GetRelicLvUpBaseAttrCell(data);
  // Without an attribute cell there is no front() to read, and the lines keep what they showed
  // before.
  if (cells.empty()) return;
  // Both lines get the same values, so the one on the selected page is right whichever page that
  // is.
  for (platform::GComponent* line : {_camp, _max}) {
    if (line) item::RelicUnitAttrUpLine(line).SetAttr(cells.front().name, cells.front().before, cells.front().after);
  }
}

// ---- RelicStarUpgradeItem ----

void RelicStarUpgradeItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RelicStarUpgradeItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_star1", _star1, "UnitStarQuality");
  f.Control("_star2", _star2, "UnitStarQuality");
  f.Control("_title1", _title1, "GTextField");
  f.Control("_title2", _title2, "GTextField");
  f.Control("_title3", _title3, "GTextField");
  f.Control("_txtBeforeValue", _txtBeforeValue, "GTextField");
  f.Control("_txtAfterValue", _txtAfterValue, "GTextField");
  f.Control("_MaxValue", _MaxValue, "GTextField");
  f.Control("_beforedesc", _beforedesc, "GTextField");
  f.Control("_afterdesc", _afterdesc, "GTextField");
  f.Control("_maxdesc", _maxdesc, "GTextField");
}

void RelicStarUpgradeItem::Assgin(const RelicWrapInfo& data) {
  const auto& stars = RelicStarRows(data.ID());
  const std::int32_t star = data.Star();
  // True while a next star row exists. The sum is made in 64 bits because star + 1 would overflow
  // at the largest int32.
  const bool r = std::int64_t{star} + 1 < static_cast<std::int64_t>(stars.size());
  SelectGearPage(_state, r ? 0 : 1);
  if (_star1) _star1->SetStar(star, 0, -1, 0, 0);
  // The plain int sum cannot overflow here, since r has shown that star + 1 is below the row
  // count.
  if (r && _star2) _star2->SetStar(star + 1, 0, -1, 0, 0);
  const std::vector<player::AttrCell> cells = RelicHelper::GetRelicStarUpBaseAttrCell(data);
  if (!cells.empty()) {
    const player::AttrCell& cell = cells.front();
    for (platform::GTextField* t : {_title1, _title2, _title3}) SetText(t, player::UITextHelper::GetAttrName(cell.name, true));
    SetText(_txtBeforeValue, "+" + Value(cell, cell.before));
    SetText(_txtAfterValue, "+" + Value(cell, cell.after));
    SetText(_MaxValue, "+" + Value(cell, cell.before));
  }
  // An unowned relic has a negative star, which would turn into a huge index in the cast, so it is
  // raised to 0 first.
  const std::size_t curIndex = static_cast<std::size_t>(std::max(star, 0));
  const config::RelicStar* cur = curIndex < stars.size() ? stars[curIndex] : nullptr;
  const config::RelicStar* next = r && curIndex + 1 < stars.size() ? stars[curIndex + 1] : nullptr;
  std::string current = cur ? cur->AdditionTypeDesc : "";
  std::string following = next ? next->AdditionTypeDesc : "";
  const config::Relic* relic = data.Config();
  // Relics with a check type other than 0 have a bonus that grows with the multiplier in the
  // server record. The total is the row's value times that multiplier: a value of 2 with a
  // multiplier of 3 shows 6. Without a record the multiplier counts as 0.
  if (relic && static_cast<std::int32_t>(relic->AdditionMulCheckType) != 0) {
    const pbproto::IRelicInfo* record = data.Info();
    const std::int32_t m = record ? record->Mul() : 0;
    const std::int32_t a = relic->AdditionID;
    if (cur) {
      current += "\n" + player::UITextHelper::GetStr("RelicSpecialDesc", m, cur->AdditionMulMax) + "\n" +
                 player::UITextHelper::GetAttrName(a, true) +
                 player::UITextHelper::GetAttrValue(a, core::FormatArg(cur->AdditionValue * m));
    }
    // The same multiplier is used for the next star, so the two texts differ by what the star row
    // brings and not by progress. Green marks the new maximum and total.
    if (next) {
      following += "\n" + player::UITextHelper::GetStr("RelicSpecialDesc", m, Green(std::to_string(next->AdditionMulMax))) +
                   "\n" + player::UITextHelper::GetAttrName(a, true) + "[color=#2CB43C]+" +
                   player::UITextHelper::GetAttrValue(a, core::FormatArg(next->AdditionValue * m)) + "[/color]";
    }
  }
  // The current text goes into both fields, since the top-star page has a field of its own.
  SetText(_beforedesc, current);
  SetText(_maxdesc, current);
  SetText(_afterdesc, following);
}

// ---- RelicUpgradeDialog ----

void RelicUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_type", _type);
  f.Controller("_state", _state);
  f.Controller("_lock", _lock);
  f.Controller("_costnum", _costnum);
  f.Wrap("_money", _money);
  f.Control("_item", _item, "RelicInfoCell");
  f.Control("_name", _name, "GTextField");
  f.Control("_txtCondition", _txtCondition, "GTextField");
  f.Control("_lvup", _lvup, "RelicLvUpgradeItem");
  f.Control("_starup", _starup, "RelicStarUpgradeItem");
  f.Wrap("_Cost", _Cost);
  f.Wrap("_Cost2", _Cost2);
  f.Wrap("_cositem", _cositem);
  f.Control("_close", _close, "GButton");
  f.Control("_Up", _Up, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> RelicUpgradeDialog::WaitReady() {
  // The rows read by Refresh come from these tables, so they are awaited before the dialog counts
  // as ready.
  co_await data::TableHelper::LoadTable<config::RelicTable, config::RelicStarTable, config::RelicLevelTable,
                                        config::RelicSuitTable>();
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void RelicUpgradeDialog::InitComponent() {
  if (_money) {
    const auto& list = config::ClientParameterTable::RelicUpgradeMoneyList;
    _money->SetShowList(std::vector<std::int32_t>(list.begin(), list.end()));
  }
  OnGearTap(_close, [this] { Close(); });
  OnGearTap(_Up, [this] { CallSer(); });
  OnGearTap(_chooseBtn, [this] { SaveChoose(); });
}

void RelicUpgradeDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_money) _money->Refresh(true);
  // ShowStarCost compares this season with the one the next star needs.
  curReason = net::LoginHelper::GetSeasonID();
  _value = player::UserLocalStorageHelper::GetInt(kStorageKey, 0);
  // Restores the choice that SaveChoose stored; with nothing stored the value is 0 and the button
  // starts unselected.
  if (_chooseBtn) _chooseBtn->SetSelected(_value == 1);
}

void RelicUpgradeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (agent->Get<RelicData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) {
    // Passing the current tab keeps the player where they are while the relic and its costs are
    // read again.
    Assgin(_relicData.ID(), Tab());
  }
}

int RelicUpgradeDialog::Tab() const { return _type ? _type->SelectedIndex() : 0; }

void RelicUpgradeDialog::Assgin(std::int32_t relicId, std::int32_t type) {
  core::GameAgent* agent = core::GameAgent::Default();
  _relicData = agent ? RelicWrapInfo(*agent, relicId) : RelicWrapInfo();
  // A negative type leaves the tab as it is. The page has to be set before Refresh, which asks
  // Tab() what to fill.
  if (type >= 0) SelectGearPage(_type, type);
  Refresh();
}

void RelicUpgradeDialog::Refresh() {
  if (_item) _item->Assgin(_relicData, -1);
  SetText(_name, _relicData.Name() + player::UITextHelper::GetStr("RelicLv", _relicData.Level()));
  if (Tab() == 1) {
    if (_starup) _starup->Assgin(_relicData);
    ShowStarCost();
  } else {
    if (_lvup) _lvup->Assgin(_relicData);
    ShowLvCost();
  }
}

// This changes the look of the button; CallSer makes its own checks and answers a tap made while a
// condition is unmet.
void RelicUpgradeDialog::SetUpGrey(bool grey) {
  if (_Up) _Up->SetGrayed(grey);
}

void RelicUpgradeDialog::ShowLvCost() {
  needItems.clear();
  SelectGearPage(_lock, 0);
  SelectGearPage(_costnum, 0);
  core::GameAgent* agent = core::GameAgent::Default();
  const auto& levels = RelicLevelRows(_relicData.Qua());
  // In 64 bits: the server's level may be any int32.
  const std::int64_t next = std::int64_t{_relicData.Level()} + 1;
  const pbproto::IRelicInfo* record = _relicData.Info();
  // The lower bound matters as much as the upper one: a negative level would wrap to a huge index
  // in the cast. The row pointer, the agent and the record are needed too, as RelicCanUp takes
  // them by reference.
  if (next >= 0 && next < static_cast<std::int64_t>(levels.size()) && levels[static_cast<std::size_t>(next)] && agent && record) {
    const config::RelicLevel& row = *levels[static_cast<std::size_t>(next)];
    // Fills the star condition, the item condition, the cost text for the request, the needed
    // items, and the amounts that ShowAni later lets fly.
    RelicHelper::RelicCanUp(*agent, row, *record, checkOK, checkItemsOK, LvCost, needItems, &lvCostItems);
    if (checkOK) {
      if (_cositem && !needItems.empty()) {
        // The cell has room for one item, so the first needed one is shown against the amount
        // held.
        const auto& [id, count] = needItems.front();
        _cositem->SetShowItem(id, count, item::BuyHelper::GetMoneyNum(*agent, id), false, true);
      }
      SetUpGrey(!(checkOK && checkItemsOK));
    } else {
      // With the star condition unmet, a lack of items is not the point. Setting this to true
      // takes CallSer past its item source branch to the tip that the relic cannot be upgraded.
      checkItemsOK = true;
      SetUpGrey(true);
      SelectGearPage(_lock, 1);
      SetText(_txtCondition, player::UITextHelper::GetStr("RelicLvConditon", row.NeedStar));
    }
  } else {
    if (_cositem && _cositem->Content()) _cositem->Content()->SetVisible(false);
    SelectGearPage(_state, 1);
  }
  if (_money) {
    const auto& list = config::ParameterTable::RelicMoneyList;
    _money->SetShowList(std::vector<std::int32_t>(list.begin(), list.end()));
    _money->Refresh(true);
  }
}

void RelicUpgradeDialog::ShowStarCost() {
  needItems.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  const auto& stars = RelicStarRows(_relicData.ID());
  // The next star in 64 bits: the server's star may be the int's largest.
  const std::int64_t next = std::int64_t{_relicData.Star()} + 1;
  if (agent && next >= 0 && next < static_cast<std::int64_t>(stars.size()) && stars[static_cast<std::size_t>(next)]) {
    const config::RelicStar& row = *stars[static_cast<std::size_t>(next)];
    checkReason = curReason >= row.NeedSeason;
    item::ItemHelper::NeedItems need;
    // Stock items and relic pieces are judged apart: checkItemsOK covers the row's items, checkOK
    // the pieces, and CallSer opens a different source for each.
    checkItemsOK = item::ItemHelper::CalCanUp(*agent, row.NeedItems, &need);
    needItems.assign(need.begin(), need.end());
    checkOK = _relicData.Piece() >= row.NeedPiece;
    if (checkReason) {
      const int n = SetConsumeItems();
      // The pieces are a cost besides the items, hence the extra one: a row with a single item
      // gives n = 1 and page 2, a row with none gives page 1.
      SelectGearPage(_costnum, n + 1);
      const config::Relic* relic = _relicData.Config();
      // Written after SetConsumeItems, so the pieces are what _Cost2 shows in the end.
      if (_Cost2 && relic) _Cost2->SetItem(relic->PieceID, row.NeedPiece, _relicData.Piece(), false);
      SetUpGrey(!(checkItemsOK && checkOK && checkReason));
    } else {
      checkItemsOK = true;
      checkOK = true;
      SetUpGrey(true);
      SelectGearPage(_lock, 1);
      SetText(_txtCondition, player::UITextHelper::GetStr("RelicStarConditon", row.NeedSeason));
    }
  } else {
    SelectGearPage(_costnum, 0);
    SelectGearPage(_state, 2);
  }
  if (_money) {
    std::vector<std::int32_t> shown;
    // The money bar follows the needed items, so it is empty when there is no next star.
    for (const auto& entry : needItems) shown.push_back(entry.first);
    _money->SetShowList(std::move(shown));
    _money->Refresh(true);
  }
}

// Returns how many needed items have a count of at least 1. Entries below that are skipped without
// using up a cell, so the first real cost lands in _Cost.
int RelicUpgradeDialog::SetConsumeItems() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return 0;
  int n = 0;
  for (const auto& [id, count] : needItems) {
    if (count < 1) continue;
    widget::UnitConsumeAsset* cell = n == 0 ? _Cost.get() : _Cost2.get();
    if (cell) cell->SetItem(id, count, item::BuyHelper::GetMoneyNum(*agent, id), false);
    ++n;
  }
  return n;
}

void RelicUpgradeDialog::CallSer() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Items are checked first on both tabs. The loop opens the source of the first item that is
  // short and stops there, so one tap opens at most one dialog.
  if (!checkItemsOK) {
    for (const auto& [id, count] : needItems) {
      if (item::BuyHelper::GetMoneyNum(*agent, id) < count) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
        break;
      }
    }
    return;
  }
  if (Tab() == 1) {
    if (checkOK) {
      RelicHelper::RelicCallSer(*agent, _relicData.ID(), pbproto::RelicRequestType::RelicReqStarUp, "");
    } else if (const config::Relic* relic = _relicData.Config()) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, relic->PieceID, 0).Forget();
    }
    return;
  }
  if (checkOK) {
    RelicHelper::RelicCallSer(*agent, _relicData.ID(), pbproto::RelicRequestType::RelicReqLevelUp, LvCost);
    // Uses the amounts that the last ShowLvCost stored, so the spent money flies off without
    // waiting here for new data.
    ShowAni();
  } else {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("MasterCanNotUpgrade")).Forget();
  }
}

// Lets one child per paid currency rise from the matching icon of the money bar, named by the
// currency's place in the list: the second entry uses "fly2". An id outside the list maps to
// "fly0", and a child that does not exist is skipped.
void RelicUpgradeDialog::ShowAni() {
  platform::GComponent* content = Content.get();
  if (!content) return;
  const auto& list = config::ParameterTable::RelicMoneyList;
  for (const auto& [id, paid] : lvCostItems) {
    const std::string count = std::to_string(paid);
    // The icon is found on the stage; the fly children live in the dialog content.
    const platform::Vector2 p =
        _money ? widget::GTweenerTool::GlobalToLocal(content, _money->GetIconGlobalPos(id)) : platform::Vector2{};
    auto it = std::find(list.begin(), list.end(), id);
    const std::size_t slot = it == list.end() ? 0 : static_cast<std::size_t>(it - list.begin()) + 1;
    platform::GObject* fly = content->GetChild("fly" + std::to_string(slot));
    auto* flyCom = dynamic_cast<platform::GComponent*>(fly);
    if (!flyCom) continue;
    SetText(dynamic_cast<platform::GTextField*>(flyCom->GetChild("num")), "-" + count);
    flyCom->SetXY(p.x, p.y);
    flyCom->SetVisible(true);
    // The move starts at the icon and ends at the same x with y larger by 50; the callback hides
    // the child again, so it is ready for the next upgrade.
    widget::FlyData data(p, platform::Vector2{p.x, p.y + 50}, config::ClientParameterTable::RelicMoneyFlyTime, 0,
                         flyCom->shared_from_this());
    widget::GTweenerTool::OnceGTweenerMove(
        data,
        [](platform::GObject* o) {
          if (o) o->SetVisible(false);
        },
        4);
  }
}

void RelicUpgradeDialog::SaveChoose() {
  _value = _chooseBtn && _chooseBtn->Selected() ? 1 : 0;
  player::UserLocalStorageHelper::SetInt(kStorageKey, _value, core::DataValidityType::Permanent);
  // The choice is stored before the data is marked, so whoever redraws on the dirty flag reads the
  // new value. This dialog polls that flag as well in OnUpdate.
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<RelicData>().SetDirty();
}

// Ties each component address to its class, so that the package creates the types which the dialog
// binds as _lvup and _starup.
void RegisterRelicUpgradeWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension(RelicLvUpgradeItem::ComponentUrl,
                                                     [] { return std::make_shared<RelicLvUpgradeItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(RelicStarUpgradeItem::ComponentUrl,
                                                     [] { return std::make_shared<RelicStarUpgradeItem>(); });
}

}  // namespace gear
