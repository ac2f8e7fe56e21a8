/*
 * Fills the reward screen in two stages: the controls are bound first, then Assign puts the
 * rewards, the page and the texts into them. One sorted item list feeds both list widgets, so they
 * show the same rewards in the same order. The season ID kept from the opening argument leads
 * Assign to the monster table that gives the name.
 */
#include "activity/adventure/nodepath/SaveAQiuCongratulationsDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/ActivitySeason.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/TextVar.h"

namespace activity {

namespace detail_SaveAQiuCongratulationsDialog {

// Each reward cell shows the "beat" page its first parameter names, when the cell has it.
void ShowCongratulationsBeatPage(platform::GObject& cell, const item::ItemWrapInfo& info) {
  auto* component = dynamic_cast<platform::GComponent*>(&cell);
  platform::Controller* beat = component ? component->GetController("beat") : nullptr;
  // The range check keeps a parameter without a page from being selected: with three pages, 0 to 2
  // switch the cell, while -1 or 3 leave its page as it is.
  if (beat && info.Param1() >= 0 && info.Param1() < beat->PageCount()) beat->SetSelectedIndex(info.Param1());
}

}  // namespace detail_SaveAQiuCongratulationsDialog

void SaveAQiuCongratulationsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_close", _close, "GButton");
  f.Wrap("_list", _list);
  f.Wrap("_list1", _list1);
  f.Control("_txtMsg", _txtMsg, "GTextField");
  f.Control("_txtMsg1", _txtMsg1, "GTextField");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void SaveAQiuCongratulationsDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Kept for Assign, which needs the season ID to find the monster's name.
  _actParam = ActParam::Parse(args);
}

void SaveAQiuCongratulationsDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Hooked after the binding pass above, so the handler lands on the button that pass leaves in
  // _close.
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void SaveAQiuCongratulationsDialog::Assign(std::vector<pbproto::ItemShowInfo> rewards, pbproto::ItemShowType showType,
                                           std::int32_t monsterId, std::int64_t damage) {
  namespace dcd = detail_SaveAQiuCongratulationsDialog;
  _itemInfos.clear();
  for (const pbproto::ItemShowInfo& r : rewards) _itemInfos.emplace_back(r.ItemID, r.Num, r.Param1());
  // Stable, so rewards with equal parameters stay in the order pushed: parameters 1, 3, 1 become
  // 3, 1, 1 with the two ones unswapped.
  std::ranges::stable_sort(_itemInfos, std::ranges::greater{}, &item::ItemWrapInfo::Param1);
  if (_list) _list->Update(_itemInfos, true, dcd::ShowCongratulationsBeatPage);
  if (_list1) _list1->Update(_itemInfos, true, dcd::ShowCongratulationsBeatPage);
  const int page = showType == pbproto::ItemShowType::ItemShowSaveAQiuBeat ? 1
                   : showType == pbproto::ItemShowType::ItemShowSaveAQiu   ? 2
                                                                           : 0;
  platform::uitk::SelectPage(_state, page);
  // Each step of the lookup may yield null, an unknown season or a table not loaded yet included;
  // the name is then empty and the damage is still shown.
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  const config::ActivityAQiuMonsterTable* monsters = season ? season->ActivityAQiuMonsterTable() : nullptr;
  const config::ActivityAQiuMonster* monster = monsters && monsters->IsLoaded() ? monsters->Get(monsterId) : nullptr;
  const std::string name = monster ? monster->Name : std::string();
  widget::SetTextVar(_txtMsg, "name", name);
  widget::SetTextVar(_txtMsg, "damage", player::UITextHelper::GetFight(damage));
  widget::SetTextVar(_txtMsg1, "name", name);
}

}  // namespace activity
