/*
 * Lets the player choose which hero receives a pending buff, and afterwards shows what the buff
 * did to that hero's force. Both screens read the shared SaveAQiuData: the choice takes its
 * candidates, buff id and node position from there, and the result takes the buff id. Confirming
 * stores the hero and its present force in SaveAQiuHelper, then sends the select request for the
 * node. The result screen computes no force itself: the caller opens it and passes both numbers
 * in, which triggers the drawing. Config rows are looked up at each use and may be null.
 */
#include "activity/adventure/nodepath/SaveAQiuBuffDialogs.h"

#include <algorithm>

#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuScreenParts.h"
#include "config/ActivityAQiuBuffTable.h"
#include "config/ActivitySeason.h"
#include "config/DropTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_SaveAQiuBuffDialogs {

// Null while there is no default agent, so callers check it before touching the data.
SaveAQiuData* BuffData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<SaveAQiuData>() : nullptr;
}

const config::ActivityAQiuBuff* BuffRow(const config::ActivitySeason* table, std::int32_t buffId) {
  const config::ActivityAQiuBuffTable* buffs = table ? table->ActivityAQiuBuffTable() : nullptr;
  return buffs ? buffs->Get(buffId) : nullptr;
}

// Does nothing when the parent is null or not a component, or when the child is absent or not a
// text field.
void SetBuffText(platform::GObject* parent, const char* child, const std::string& text) {
  auto* com = parent ? parent->AsCom() : nullptr;
  if (auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr) field->SetText(text);
}

}  // namespace detail_SaveAQiuBuffDialogs

// ---- SaveAQiuBuffHero ----

void SaveAQiuBuffHero::Register(const std::string& url) {
  // RenderCell casts list items to this class and skips those that are something else, so the url
  // has to be registered before the list creates its items.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SaveAQiuBuffHero>(); });
}

void SaveAQiuBuffHero::ConstructFromResource() {
  // The base call comes first because it builds the children that the binding then looks up.
  platform::GButton::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
}

void SaveAQiuBuffHero::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_force", _force, "GTextField");
}

void SaveAQiuBuffHero::Assign(const pbproto::AQiuBuffSelectInfo& info, const config::ActivitySeason* table) {
  SaveAQiuData* data = detail_SaveAQiuBuffDialogs::BuffData();
  if (!data) return;
  auto it = data->HeroDic.find(info.HeroID);
  if (it == data->HeroDic.end()) return;
  if (_role) _role->SetInfo(save_aqiu_screens::HeroOf(info.HeroID, it->second.HeroUid));
  // This is the same calculation OnConfirm uses for OldForce, so the force shown in the cell and
  // the one remembered as the old force agree.
  if (_force) _force->SetText(player::UITextHelper::GetFight(SaveAQiuHelper::GetHeroForce(info.HeroID, table)));
}

// ---- SaveAQiuChooseBuffDialog ----

void SaveAQiuChooseBuffDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_name3", _name3, "GTextField");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SaveAQiuChooseBuffDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::DropTable>();
  co_return true;
}

void SaveAQiuChooseBuffDialog::OnCreate(const Args& args) { _actParam = ActParam::Parse(args); }

void SaveAQiuChooseBuffDialog::InitComponent() {
  // Binding comes first: the lines below use the members it fills, and a control that was not
  // found stays null and is skipped.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnConfirm) _btnConfirm->OnClick().Add([this](platform::EventContext&) { OnConfirm(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderCell(index, item); });
}

const config::ActivitySeason* SaveAQiuChooseBuffDialog::Table() const { return save_aqiu_screens::SeasonRow(_actParam); }

void SaveAQiuChooseBuffDialog::OnShow() {
  SaveAQiuData* data = detail_SaveAQiuBuffDialogs::BuffData();
  if (!data) return;
  // Points at the shared list rather than a copy, so the sort below reorders SaveAQiuData itself,
  // and a later change to that list shows through here. That is why the index is checked against
  // the size at each use.
  heroList = &data->chooseBuffList;
  // Has to run before the list is drawn, because a cell's position is used directly as the
  // position in heroList. Candidates with equal Index keep their order.
  std::stable_sort(heroList->begin(), heroList->end(),
                   [](const pbproto::AQiuBuffSelectInfo& a, const pbproto::AQiuBuffSelectInfo& b) { return a.Index < b.Index; });
  BuffId = data->ChooseBuffId;
  if (_list) {
    // Drops a choice left from an earlier showing, which could otherwise be confirmed for a
    // different candidate.
    _list->ClearSelection();
    _list->SetNumItems(static_cast<int>(heroList->size()));
    _list->RefreshVirtualList();
  }
  const config::ActivityAQiuBuff* buff = detail_SaveAQiuBuffDialogs::BuffRow(Table(), BuffId);
  if (_name3) _name3->SetText(buff ? buff->Desc : std::string());
}

void SaveAQiuChooseBuffDialog::RenderCell(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<SaveAQiuBuffHero*>(item);
  if (!cell || !heroList || index < 0 || static_cast<std::size_t>(index) >= heroList->size()) return;
  cell->Assign((*heroList)[static_cast<std::size_t>(index)], Table());
  // The renderer can run again for the same cell. Without the clearing, a second handler would be
  // added, and one tap would select the cell and at once deselect it.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, index](platform::EventContext&) {
    if (!_list) return;
    // A tap on the chosen cell takes the choice back, after which confirming only shows the tip.
    if (_list->SelectedIndex() == index) {
      _list->ClearSelection();
    } else {
      _list->SetSelectedIndex(index);
    }
  });
}

void SaveAQiuChooseBuffDialog::OnConfirm() {
  // Without a list the value is -1, which ends in the same tip as having chosen nobody.
  const int selected = _list ? _list->SelectedIndex() : -1;
  if (!heroList || selected < 0 || static_cast<std::size_t>(selected) >= heroList->size()) {
    ui::UIHelper::ShowTipWithKey("SaveAQiuBuffNoChooseHero");
    return;
  }
  SaveAQiuData* data = detail_SaveAQiuBuffDialogs::BuffData();
  if (!data) return;
  // Copied, because heroList points at live data that may change while the request is being made.
  const pbproto::AQiuBuffSelectInfo candidate = (*heroList)[static_cast<std::size_t>(selected)];
  SaveAQiuHelper::HeroId = candidate.HeroID;
  // Read before the request goes out: once the server has applied the buff, the old force can no
  // longer be computed from the hero data.
  SaveAQiuHelper::OldForce = SaveAQiuHelper::GetHeroForce(candidate.HeroID, Table());
  // Sends the candidate's own Index, not its row. With Indexes 1, 2 and 3, choosing the second row
  // has selected 1 and sends 2.
  SaveAQiuHelper::CallSerNode(save_aqiu_screens::SeasonOf(_actParam), data->Step, data->Col,
                              pbproto::ActivityNodeReqType::ActivityNodeReqSelect, candidate.Index);
  Close();
}

// ---- SaveAQiuGetBuffDialog ----

void SaveAQiuGetBuffDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_role", _role, "UnitRole");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void SaveAQiuGetBuffDialog::OnCreate(const Args& args) { _actParam = ActParam::Parse(args); }

void SaveAQiuGetBuffDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderRow(index, item); });
}

void SaveAQiuGetBuffDialog::Assgin(const pbproto::SaveAQiuHeroInfo& hero, std::int64_t oldForce, std::int64_t newForce) {
  SaveAQiuData* data = detail_SaveAQiuBuffDialogs::BuffData();
  // Falls back to 0 when there is no data; the row lookup below then decides whether a buff is
  // shown.
  buffId = data ? data->ChooseBuffId : 0;
  if (_role) _role->SetInfo(save_aqiu_screens::HeroOf(hero.HeroID, hero.HeroUid));
  _oldForce = oldForce;
  _newForce = newForce;
  const config::ActivityAQiuBuff* buffCfg = BuffCfg();
  // A missing row is only logged: the screen still opens and shows the two forces.
  if (!buffCfg) core::Log::Error("[SaveAQiu] buff result: no ActivityAQiuBuff row " + std::to_string(buffId));
  // Page 1 is for a known buff of any type but add. The condition groups as a whole before the
  // question mark, so a missing row gives page 0, the same as an add buff.
  platform::uitk::SelectPage(_state, buffCfg && buffCfg->Type != pbproto::AQiuBuffType::AQiuBuffAdd ? 1 : 0);
  if (_list) {
    // Two rows: 0 for the buff's value and 1 for the force before and after. The forces, buffId
    // and the _state page must be set by now, since RenderRow reads them.
    _list->SetNumItems(2);
    _list->RefreshVirtualList();
  }
}

const config::ActivityAQiuBuff* SaveAQiuGetBuffDialog::BuffCfg() const {
  return detail_SaveAQiuBuffDialogs::BuffRow(save_aqiu_screens::SeasonRow(_actParam), buffId);
}

void SaveAQiuGetBuffDialog::RenderRow(int index, platform::GObject* item) {
  auto* row = item ? item->AsCom() : nullptr;
  if (!row) return;
  const config::ActivityAQiuBuff* buffCfg = BuffCfg();
  platform::uitk::SelectPage(row->GetController("title"), index);
  // Repeats the dialog's page on the row, so both show the same add or reduce look.
  platform::uitk::SelectPage(row->GetController("state"), _state ? _state->SelectedIndex() : 0);
  if (index == 1) {
    detail_SaveAQiuBuffDialogs::SetBuffText(item, "value1", player::UITextHelper::GetFight(_oldForce));
    detail_SaveAQiuBuffDialogs::SetBuffText(item, "value2", player::UITextHelper::GetFight(_newForce));
  } else if (index == 0 && buffCfg) {
    // A missing buff row leaves the value as the component has it.
    const double value = buffCfg->Type == pbproto::AQiuBuffType::AQiuBuffAdd ? buffCfg->Value : -buffCfg->Value;
    // P0 multiplies by 100 and keeps no decimals: a Value of 0.2 reads as 20 percent for an add
    // buff and as minus 20 percent for any other type.
    detail_SaveAQiuBuffDialogs::SetBuffText(item, "value2", core::CompositeFormat::Format("{0:P0}", value));
  }
}

}  // namespace activity
