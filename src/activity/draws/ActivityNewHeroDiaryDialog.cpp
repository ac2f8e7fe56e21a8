/*
 * Fills the trial diary's rows and handles their taps. Opening the page runs Assgin, which
 * collects the season's trial ids, reads the cleared level and sets the list's row count; the list
 * then calls RenderRow for a row, which looks the trial up again by id and hands it to the row
 * item. The item stores the state worked out from the cleared level, and its icon's tap handler
 * reads that stored state.
 */
#include "activity/draws/ActivityNewHeroDiaryDialog.h"

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityHeroMapTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeasonTable.h"
#include "home/HomeServices.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"

namespace activity {

// ---- ActivityHeroLevelItem ----

void ActivityHeroLevelItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ActivityHeroLevelItem>(); });
}

void ActivityHeroLevelItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void ActivityHeroLevelItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_mask", _mask, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Wrap("_list", _list);
  f.Controller("_state", _state);
}

// Assumes trial ids run without gaps. With CurLevel 3, id 3 is Cleared, 4 is Challengeable and 5
// is Locked; were id 4 absent from the table, no row would be challengeable.
ActivityHeroLevelItem::State ActivityHeroLevelItem::StateOf(std::int32_t id, std::int32_t CurLevel) {
  if (id == CurLevel + 1) return Challengeable;
  return id > CurLevel + 1 ? Locked : Cleared;
}

void ActivityHeroLevelItem::Assgin(const config::ActivityHeroMap& data, std::int32_t CurLevel) {
  if (_title) _title->SetText(data.Name);
  // Award is a flat run of id and count, so "2001,5,2002,1" gives two cells. The resize follows
  // the update so that it measures the new cells.
  if (_list) {
    _list->Update(data.Award, true);
    _list->ResizeToFit();
  }
  // Kept besides being shown, because the icon's tap handler decides by it. The State values
  // double as the controller's page indices.
  state = StateOf(data.ID, CurLevel);
  SetState(state);
}

void ActivityHeroLevelItem::SetState(std::int32_t index) { platform::uitk::SelectPage(_state, index); }

// ---- ActivityNewHeroDiaryDialog ----

void ActivityNewHeroDiaryDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_tabList", _tabList, "GList");
  TemplateDialog::DescribeFields(f);
}

void ActivityNewHeroDiaryDialog::InitComponent() {
  TemplateDialog::InitComponent();
  if (_backBtn) {
    _backBtn->OnClick().Add([this](platform::EventContext&) {
      // Back to the main screen: its idle battle scene is rebuilt and the season's pages close,
      // all but those kept in tabs.
      if (auto& refresh = home::HomeServices::Get().idle.refresh) refresh();
      ActivityTemplateHelper::CloseAllDialog(SeasonID(), 0, true);
    });
  }
  if (_helpBtn) {
    _helpBtn->OnClick().Add([this](platform::EventContext&) {
      // Looked up at each tap; a missing season or parameter table gives an empty help text.
      const config::ActivitySeason* season = Season();
      const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
      ui::UIHelper::ShowHelp(params ? params->GetValue("DiaryRule") : std::string());
    });
  }
  if (_tabList) _tabList->SetItemRenderer([this](int i, platform::GObject* row) { RenderRow(i, row); });
}

void ActivityNewHeroDiaryDialog::OnOpen() {
  TemplateDialog::OnOpen();
  Assgin();
}

const config::ActivitySeason* ActivityNewHeroDiaryDialog::Season() const {
  config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  return seasons.IsLoaded() ? seasons.Get(SeasonID()) : nullptr;
}

void ActivityNewHeroDiaryDialog::Assgin() {
  // Emptied first, so a season without trials ends with zero rows.
  _ids.clear();
  const config::ActivitySeason* season = Season();
  const config::ActivityHeroMapTable* maps = season ? season->ActivityHeroMapTable() : nullptr;
  if (maps) {
    for (const config::ActivityHeroMap& row : maps->RawData()) _ids.push_back(row.ID);
  }
  // Must be set before the row count, since RenderRow passes CurLevel to the rows it draws.
  CurLevel = ActivityTemplateHelper::GetHeroTestLevel();
  if (_tabList) _tabList->SetNumItems(static_cast<int>(_ids.size()));
}

void ActivityNewHeroDiaryDialog::GoGroup() {
  // With no handler installed the tap does nothing.
  if (auto& open = ActivityServices::Get().newHero.openHeroTestGroup) open();
}

void ActivityNewHeroDiaryDialog::RenderRow(int index, platform::GObject* row) {
  auto* item = dynamic_cast<ActivityHeroLevelItem*>(row);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
  const config::ActivitySeason* season = Season();
  const config::ActivityHeroMapTable* maps = season ? season->ActivityHeroMapTable() : nullptr;
  // A trial a reload took away since the list was counted leaves its row as it is.
  const config::ActivityHeroMap* trial = maps ? maps->Get(_ids[static_cast<std::size_t>(index)]) : nullptr;
  if (!trial) return;
  item->Assgin(*trial, CurLevel);
  // A row object can be drawn more than once; without clearing, each redraw would add another
  // handler and one tap would act several times.
  item->OnClick().Clear();
  platform::GObject* icon = item->GetChild(ActivityHeroLevelItem::kIconChild);
  if (!icon) return;
  icon->OnClick().Clear();
  // Reads the state when tapped, so it follows the latest Assgin. A cleared trial matches neither
  // branch and its tap does nothing.
  icon->OnClick().Add([item](platform::EventContext&) {
    if (item->state == ActivityHeroLevelItem::Locked) {
      ui::UIHelper::ShowTipWithKey("HeroTestDesc");
    } else if (item->state == ActivityHeroLevelItem::Challengeable) {
      GoGroup();
    }
  });
}

std::vector<ui::DialogType> NewHeroDiaryTypes() {
  return {ui::MakeDialogType<ActivityNewHeroDiaryDialog>("ActivityNewHeroDiaryDialog"),
          ui::MakeDialogType<ActivityNewHeroDiaryDialog2>("ActivityNewHeroDiaryDialog2")};
}

// Without the row class at its address, the cast in RenderRow gives null and the rows stay
// unfilled.
void RegisterNewHeroDiaryComponents() {
  ActivityHeroLevelItem::Register(ActivityHeroLevelItem::kUrl);
  item::UnitItem::Register(kNewHeroItemUrl);
}

}  // namespace activity
