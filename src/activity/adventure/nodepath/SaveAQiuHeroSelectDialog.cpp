/*
 * Lets the player pick a line-up and sends it to the server. OnShow builds showHeroInfo, the full
 * sorted list, and ShowTab copies the part for one race into wrapInfos, which the list control
 * draws and whose indices its clicks carry. ChooseHero holds hero ids in the order picked,
 * independent of the tab, and RefreshNum must follow each change to it. Reporting is possible only
 * once MaxNum heroes are chosen.
 */
#include "activity/adventure/nodepath/SaveAQiuHeroSelectDialog.h"

#include <algorithm>
#include <any>

#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuScreenParts.h"
#include "config/Hero.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace activity {

// ---- SaveAQiuChooseHero ----

void SaveAQiuChooseHero::Register(const std::string& url) {
  // Has to run before cells are created from this url: the renderer and OnClickHero cast to
  // SaveAQiuChooseHero and skip a cell of another type.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SaveAQiuChooseHero>(); });
}

// The cell is both the owner of the fields and the root they are searched in.
void SaveAQiuChooseHero::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SaveAQiuChooseHero::DescribeFields(ui::BindFieldList& f) {
  f.Control("role", role, "UnitRoleSelect");
  f.Control("force", force, "GTextField");
}

// Sets the hero, the mark and the force together, so a cell reused for another row keeps nothing
// of the earlier hero.
void SaveAQiuChooseHero::Assign(const hero::HeroWrapInfo& hero, bool selected) {
  if (role) role->SetInfo(hero);
  SetSelected(selected);
  const double report = SaveAQiuHelper::GetReportForce(hero);
  // The report force is a fraction after scaling; the cast drops the decimals, so 650.5 is shown
  // from 650.
  if (force) force->SetText(player::UITextHelper::GetFight(static_cast<std::int64_t>(report)));
}

void SaveAQiuChooseHero::SetSelected(bool selected) {
  if (role) role->SetSelected(selected ? 1 : 0);
}

// ---- SaveAQiuHeroSelectDialog ----

void SaveAQiuHeroSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_num", _num, "GTextField");
  UIDialog::DescribeFields(f);
}

void SaveAQiuHeroSelectDialog::OnCreate(const Args& args) { _actParam = ActParam::Parse(args); }

void SaveAQiuHeroSelectDialog::InitComponent() {
  // Binds again with _widget as the root. This comes before the handlers, since controls found
  // only inside it would still be null below.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { OnBack(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnReport(); });
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_chooseBtn) _chooseBtn->OnClick().Add([this](platform::EventContext&) { OnChooseAll(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<SaveAQiuChooseHero*>(item);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= wrapInfos.size()) return;
      const hero::HeroWrapInfo& hero = wrapInfos[static_cast<std::size_t>(index)];
      // The mark is looked up by hero id, not by row, so a choice made under one tab shows under
      // the others.
      cell->Assign(hero, std::find(ChooseHero.begin(), ChooseHero.end(), hero.ID()) != ChooseHero.end());
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries no int, where the value
      // form would throw.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnClickHero(*index);
    });
  }
  if (_tabList) {
    _tabList->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* index = std::any_cast<int>(&ctx.data);
      if (!index || *index < 0) return;
      _tabList->SetSelectedIndex(*index);
      ShowTab(*index);
    });
  }
}

// BuildHeroSet comes first: ShowTab filters its result, and RefreshNum shows the MaxNum it
// settles. Showing the screen again starts with an empty choice.
void SaveAQiuHeroSelectDialog::OnShow() {
  if (_tabList) _tabList->SetSelectedIndex(0);
  BuildHeroSet();
  ShowTab(0);
  RefreshNum();
}

void SaveAQiuHeroSelectDialog::BuildHeroSet() {
  showHeroInfo.clear();
  ChooseHero.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::vector<hero::HeroData::HeroPtr> owned;
  for (const auto& h : agent->Get<hero::HeroData>().heroList) {
    if (h) owned.push_back(h);
  }
  // Sorting by plain force first makes the first copy met of each hero the strongest. Copies of
  // 101 with 500 and 700 leave only the one with 700.
  std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a->Force > b->Force; });
  for (const auto& h : owned) {
    const bool known = std::any_of(showHeroInfo.begin(), showHeroInfo.end(), [&](const auto& e) { return e.first == h->HeroID; });
    if (!known) showHeroInfo.emplace_back(h->HeroID, hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(h)));
  }
  // Report force can change the order: 2000 counted at half is 1000 and stays ahead of 700, while
  // 300 counted double is 600 and falls behind 650.
  std::stable_sort(showHeroInfo.begin(), showHeroInfo.end(), [](const auto& a, const auto& b) {
    return SaveAQiuHelper::GetReportForce(a.second) > SaveAQiuHelper::GetReportForce(b.second);
  });
  const auto count = static_cast<std::int32_t>(showHeroInfo.size());
  // Twelve distinct heroes lower the requirement from 20 to 12; with thirty it stays at 20.
  if (MaxNum >= count) MaxNum = count;
}

// The tab index is compared directly with the race number, so the tabs must stand in that order. A
// hero without a config row appears only under tab 0.
void SaveAQiuHeroSelectDialog::ShowTab(std::int32_t tab) {
  curTab = tab;
  wrapInfos.clear();
  for (const auto& [id, hero] : showHeroInfo) {
    if (tab == 0) {
      wrapInfos.push_back(hero);
      continue;
    }
    const config::Hero* row = hero.Config();
    if (row && static_cast<std::int32_t>(row->Race) == tab) wrapInfos.push_back(hero);
  }
  if (_list) {
    _list->SetNumItems(static_cast<int>(wrapInfos.size()));
    // Redraws the rows even if their number is unchanged, as after OnChooseAll, where only the
    // marks differ.
    _list->RefreshVirtualList();
  }
}

void SaveAQiuHeroSelectDialog::OnClickHero(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= wrapInfos.size()) return;
  const std::int32_t id = wrapInfos[static_cast<std::size_t>(index)].ID();
  auto it = std::find(ChooseHero.begin(), ChooseHero.end(), id);
  // A full line-up refuses a new hero but still lets a chosen one be taken out.
  if (it == ChooseHero.end() && static_cast<std::int32_t>(ChooseHero.size()) >= MaxNum) return;
  // Stored before the vector changes, because push_back and erase can invalidate the iterator.
  const bool selected = it == ChooseHero.end();
  if (selected) {
    ChooseHero.push_back(id);
  } else {
    // The others keep their order, and a hero picked again goes to the end: 103, 104, 102 without
    // 103 is 104, 102, and then 104, 102, 103.
    ChooseHero.erase(it);
  }
  if (auto* cell = _list ? dynamic_cast<SaveAQiuChooseHero*>(_list->GetItemAt(index)) : nullptr) cell->SetSelected(selected);
  RefreshNum();
}

void SaveAQiuHeroSelectDialog::RefreshNum() {
  const auto chosen = static_cast<std::int32_t>(ChooseHero.size());
  if (_num) _num->SetText(core::CompositeFormat::Format("({0}/{1})", chosen, MaxNum));
  if (_chooseBtn) _chooseBtn->SetTitle(player::UITextHelper::GetStr(chosen < MaxNum ? "OneKeyChoose" : "OneKeyCancel"));
}

void SaveAQiuHeroSelectDialog::OnChooseAll() {
  // Read before the list is cleared. A full line-up is only emptied; a partial one is dropped and
  // refilled from the strongest.
  const bool full = static_cast<std::int32_t>(ChooseHero.size()) >= MaxNum;
  ChooseHero.clear();
  if (!full) {
    // Takes from all heroes, not from wrapInfos, so the current tab does not limit the choice.
    for (const auto& entry : showHeroInfo) {
      if (static_cast<std::int32_t>(ChooseHero.size()) >= MaxNum) break;
      ChooseHero.push_back(entry.first);
    }
  }
  ShowTab(curTab);
  RefreshNum();
}

void SaveAQiuHeroSelectDialog::OnReport() {
  if (static_cast<std::int32_t>(ChooseHero.size()) < MaxNum) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("SaveAQiuChooseHeroTips", MaxNum)).Forget();
    return;
  }
  SaveAQiuHelper::CallSerReport(save_aqiu_screens::SeasonOf(_actParam), ChooseHero);
  // The main screen is opened without waiting for the server's reply to the report.
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuDialog"), std::any(_actParam)).Forget();
  Close();
}

void SaveAQiuHeroSelectDialog::OnBack() {
  // The main screen goes too, so leaving without a report does not fall back to it.
  ui::UIHelper::CloseDialog("SaveAQiuDialog");
  Close();
}

}  // namespace activity
