/*
 * Draws the harvest dialog and its chest and hero pages from the adventure node's data and the
 * season's config, and turns taps on chests into open requests. The dialog's page controller is
 * the switch: a tab only selects a page, and the change event makes Refresh assign the page now
 * showing. Pages keep ids or copied hero records and look config rows up again when drawing or
 * handling a click. Nothing here lowers a chest count after a request; the dialog polls dirty
 * flags in OnUpdate and redraws once new data has arrived. Fields are bound before any listener or
 * renderer is attached to them.
 */
#include "activity/adventure/nodepath/SaveAQiuHarvestScreens.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuMonsterScreens.h"
#include "config/ActivityAQiuBoxTable.h"
#include "config/ActivitySeason.h"
#include "config/DropTable.h"
#include "config/HeroTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IdNumItemLists.h"

namespace activity {

namespace detail_SaveAQiuHarvestScreens {

// The pointer refers to data held by the agent and is null when there is no default agent, so
// callers test it on each use and do not store it.
SaveAQiuData* HarvestNode() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<SaveAQiuData>() : nullptr;
}

std::int64_t HarvestMoneyHeld(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

// Null both for an unknown season and for a season without a chest table; callers treat the two
// alike, as no chests.
const config::ActivityAQiuBoxTable* HarvestBoxes(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityAQiuBoxTable() : nullptr;
}

// A kind missing from the node's list counts as none owned, so a caller cannot tell it from an
// entry with Num 0.
std::int32_t HarvestOwned(std::int32_t boxId) {
  const SaveAQiuData* d = HarvestNode();
  if (!d) return 0;
  for (const pbproto::AQiuBoxInfo& b : d->AQiuBoxInfos) {
    if (b.ID == boxId) return b.Num;
  }
  return 0;
}

// Season 0 in the parameters means the current activity season. It is resolved at each call, so a
// page opened with 0 follows ActivitySeasonId if that changes.
std::int32_t HarvestSeason(const ActParam& p) { return p.seasonID != 0 ? p.seasonID : ActivityTemplateData::ActivitySeasonId; }

// The cast yields null for a null object as well as for one that is not a text field, so callers
// can pass the result of GetChild straight in.
void HarvestText(platform::GObject* o, const std::string& text) {
  if (auto* t = dynamic_cast<platform::GTextField*>(o)) t->SetText(text);
}

// Each call adds one more listener, so it belongs in one-time setup; calling it on every redraw
// would run the action several times per tap.
void HarvestTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

}  // namespace detail_SaveAQiuHarvestScreens

namespace saqharvest = detail_SaveAQiuHarvestScreens;

// ---- SaveAQiuHarvestAtStrongholdBoxItem ----

void SaveAQiuHarvestAtStrongholdBoxItem::Register() {
  // Ties the component's URL to this class. It has to run before a component with that URL is
  // created, or the object made would not be of this type and the page's cast to it would give
  // null.
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<SaveAQiuHarvestAtStrongholdBoxItem>(); });
}

void SaveAQiuHarvestAtStrongholdBoxItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("txtBoxName", txtBoxName, "GTextField");
  f.Wrap("rewardList", rewardList);
  f.Control("txtBoxNum", txtBoxNum, "GTextField");
  f.Control("txtCostNum", txtCostNum, "GTextField");
  f.Control("loaderCostIcon", loaderCostIcon, "GLoader");
  f.Control("btnOpen", btnOpen, "GButton");
  f.Controller("state", state);
  f.Controller("box", box);
}

void SaveAQiuHarvestAtStrongholdBoxItem::ConstructFromResource() {
  // Binding comes first because btnOpen is null until it has run, and HarvestTap ignores a null
  // object.
  ui::UIControlBinding::BindFields(this, this);
  // The listener is added once and reads _onClickOpen and _index at tap time, so Assign can give
  // the cell to another chest kind without touching the listener.
  saqharvest::HarvestTap(btnOpen, [this] {
    if (_onClickOpen) _onClickOpen(_index);
  });
}

// Fills the cell for one chest kind; onClickOpen later receives the same index, which is the row's
// position in the page's list. An id without a config row gets an empty name, no rewards and
// picture page 0, though the owned number is still written.
void SaveAQiuHarvestAtStrongholdBoxItem::Assign(std::int32_t seasonId, std::int32_t boxId, std::int32_t index,
                                                std::function<void(std::int32_t)> onClickOpen) {
  _index = index;
  _onClickOpen = std::move(onClickOpen);
  if (btnOpen) btnOpen->SetCustomData(std::to_string(index));
  const config::ActivityAQiuBoxTable* boxes = saqharvest::HarvestBoxes(seasonId);
  const config::ActivityAQiuBox* row = boxes ? boxes->Get(boxId) : nullptr;
  saqharvest::HarvestText(txtBoxName, row ? row->Name : std::string());
  if (rewardList) rewardList->Update(row ? row->Award : std::vector<std::int32_t>{}, true);
  saqharvest::HarvestText(txtBoxNum, std::to_string(saqharvest::HarvestOwned(boxId)));
  if (!row) {
    platform::uitk::SelectPage(box, 0);
    return;
  }
  // A negative Style leaves the picture page as it is.
  if (row->Style >= 0) platform::uitk::SelectPage(box, row->Style);
  // Cost is a flat pair of item id and amount: "601,30" means 30 of item 601. An empty list, or an
  // id of 0 or less, means the kind has no price.
  const std::int32_t costId = row->Cost.empty() ? 0 : row->Cost[0];
  if (costId <= 0) return;
  const std::int32_t costNum = row->Cost.size() >= 2 ? row->Cost[1] : 0;
  const std::int64_t held = saqharvest::HarvestMoneyHeld(costId);
  if (loaderCostIcon) loaderCostIcon->SetUrl(item::ItemHelper::GetIcon(costId).value_or(""));
  saqharvest::HarvestText(txtCostNum, std::to_string(held) + "/" + std::to_string(costNum));
  // Page 1 marks a price that cannot be paid even once: 20 held against 30 shows "20/30" on page
  // 1, while 20 against 2 shows page 0.
  platform::uitk::SelectPage(state, held < costNum ? 1 : 0);
}

// ---- SaveAQiuHarvestAtStrongholdBoxPage ----

void SaveAQiuHarvestAtStrongholdBoxPage::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<SaveAQiuHarvestAtStrongholdBoxPage>(); });
}

void SaveAQiuHarvestAtStrongholdBoxPage::DescribeFields(ui::BindFieldList& f) { f.Control("list", list, "GList"); }

void SaveAQiuHarvestAtStrongholdBoxPage::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (list) {
    // The renderer is installed once and reads _boxIds whenever a cell is drawn, so Assign only
    // has to replace the ids and refresh the list.
    list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<SaveAQiuHarvestAtStrongholdBoxItem*>(cell);
      // Cells of another type and indexes outside the current ids are left undrawn, which keeps
      // the lookup below within the vector.
      if (!row || i < 0 || static_cast<std::size_t>(i) >= _boxIds.size()) return;
      row->Assign(SeasonId(), _boxIds[static_cast<std::size_t>(i)], i, [this](std::int32_t at) { OnClickOpen(at); });
    });
  }
}

std::int32_t SaveAQiuHarvestAtStrongholdBoxPage::SeasonId() const { return saqharvest::HarvestSeason(_actParam); }

// Stores the parameters before anything else, because SeasonId() reads them both here and later in
// the renderer and click handler. Ids follow the table's row order; without a table the list
// becomes empty.
void SaveAQiuHarvestAtStrongholdBoxPage::Assign(std::int32_t seasonId, std::int32_t extraId) {
  _actParam = ActParam(seasonId, 0, extraId);
  _boxIds.clear();
  if (const config::ActivityAQiuBoxTable* boxes = saqharvest::HarvestBoxes(SeasonId())) {
    for (const config::ActivityAQiuBox& row : boxes->RawData()) _boxIds.push_back(row.ID);
  }
  if (!list) return;
  list->SetNumItems(static_cast<int>(_boxIds.size()));
  list->RefreshVirtualList();
}

// Works the count out afresh from config, owned chests and money held at the moment of the tap, so
// it does not depend on what the cell last showed.
void SaveAQiuHarvestAtStrongholdBoxPage::OnClickOpen(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _boxIds.size()) return;
  const std::int32_t seasonId = SeasonId();
  const std::int32_t boxId = _boxIds[static_cast<std::size_t>(index)];
  const config::ActivityAQiuBoxTable* boxes = saqharvest::HarvestBoxes(seasonId);
  const config::ActivityAQiuBox* row = boxes ? boxes->Get(boxId) : nullptr;
  if (!row) return;
  const std::int32_t owned = saqharvest::HarvestOwned(boxId);
  const std::int32_t costId = row->Cost.empty() ? 0 : row->Cost[0];
  const std::int32_t costNum = row->Cost.size() >= 2 ? row->Cost[1] : 0;
  // A kind without a price is limited only by the number owned.
  std::int32_t n = owned;
  if (costId >= 1) {
    // Whole chests the money covers: 100 held at 30 each gives 3, and with 5 owned n is 3. An
    // amount of 0 or less gives 0 and avoids dividing by zero. The minimum is taken in 64 bits,
    // and since it cannot exceed owned, the cast back to 32 bits fits.
    const std::int64_t payable = costNum > 0 ? saqharvest::HarvestMoneyHeld(costId) / costNum : 0;
    n = static_cast<std::int32_t>(std::min<std::int64_t>(payable, owned));
  }
  if (n == 1) {
    SaveAQiuHelper::SendOpenBox(boxId, seasonId, 1);
    return;
  }
  if (n >= 2) {
    // The lambda is a coroutine that outlives this call, so it captures nothing and takes
    // everything by value: parameters are copied into the coroutine's frame, while captures would
    // die with the temporary lambda. The config row is therefore not touched after the wait for
    // the dialog.
    [](std::int32_t kind, std::string icon, std::string name, std::int32_t own, std::vector<std::int32_t> award, std::int32_t cid,
       std::int32_t cnum, std::int32_t season) -> platform::Task<> {
      auto use = co_await ui::UIHelper::OpenDialog<SaveAQiuTreasureChestUseDialog>("SaveAQiuTreasureChestUseDialog");
      if (!use) co_return;
      // The dialog gets the full owned number along with the price, not n. Its callback brings
      // back the kind and the chosen count, and season is captured by value because the callback
      // runs after this coroutine has ended.
      use->Assgin(kind, icon, name, own, award, cid, cnum,
                  [season](std::int32_t k, std::int32_t count) { SaveAQiuHelper::SendOpenBox(k, season, count); });
    }(boxId, row->Icon, row->Name, owned, row->Award, costId, costNum, seasonId)
                                                      .Forget();
    return;
  }
  // None to open: when one chest is payable he owns none; when it is not, the price check has
  // itself opened the screen where the currency is found.
  if (ActivityTemplateHelper::IsEnoughBuy(row->Cost, 1)) player::SystemTipHelper::Show(config::SystemTipID::SaveAQiuBoxTips);
}

// ---- SaveAQiuHarvestAtStrongholdHeroPage ----

void SaveAQiuHarvestAtStrongholdHeroPage::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl,
                                                     [] { return std::make_shared<SaveAQiuHarvestAtStrongholdHeroPage>(); });
}

void SaveAQiuHarvestAtStrongholdHeroPage::DescribeFields(ui::BindFieldList& f) {
  f.Control("heroList", heroList, "GList");
  f.Control("tabList", tabList, "GList");
}

void SaveAQiuHarvestAtStrongholdHeroPage::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (heroList) {
    heroList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderHero(i, cell); });
    // A virtual list reuses a few cells for many rows, so RenderHero may get a cell that last
    // showed another hero. The check keeps a list that is already virtual from being set up twice.
    if (!heroList->IsVirtual()) heroList->SetVirtual(100);
  }
  if (tabList) {
    tabList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries something other than an
      // int, where the value form would throw.
      const int* tab = std::any_cast<int>(&ctx.data);
      if (!tab || *tab < 0) return;
      // The tab's index doubles as the race filter: 0 keeps all heroes, 1 keeps those whose Race
      // is 1, so the order of the tabs must match the race numbers.
      _selectType = *tab;
      tabList->SetSelectedIndex(*tab);
      RefreshList();
    });
  }
}

// Goes back to tab 0 on each call, so a chosen race lasts only until the dialog's Refresh next
// assigns this page. The filter and season must be set before RefreshList, which reads both.
void SaveAQiuHarvestAtStrongholdHeroPage::Assign(std::int32_t seasonId, std::int32_t) {
  _selectType = 0;
  if (tabList) tabList->SetSelectedIndex(0);
  _seasonId = seasonId != 0 ? seasonId : ActivityTemplateData::ActivitySeasonId;
  RefreshList();
}

const config::ActivitySeason* SaveAQiuHarvestAtStrongholdHeroPage::Table() const {
  return ActivityTemplateHelper::GetSeasonConfig(_seasonId);
}

// Rebuilds _infos as copies of the node's heroes, filtered and sorted, so that row i of the list
// is _infos[i] until the next call, even if the node's dictionary changes in between.
void SaveAQiuHarvestAtStrongholdHeroPage::RefreshList() {
  _infos.clear();
  if (const SaveAQiuData* d = saqharvest::HarvestNode()) {
    for (const auto& [id, hero] : d->HeroDic) {
      if (_selectType != 0) {
        const config::Hero* row = config::HeroTable::Instance().Get(hero.HeroID);
        // A hero without a config row has no known race, so it appears only under tab 0.
        if (!row || static_cast<std::int32_t>(row->Race) != _selectType) continue;
      }
      _infos.push_back(hero);
    }
  }
  const config::ActivitySeason* table = Table();
  // Sorts by power with buffs counted in: 600 with +20% is 720 and goes ahead of 800 with -12.5%,
  // which is 700. Equal powers keep the dictionary's order, so they don't swap places arbitrarily
  // between refreshes.
  std::stable_sort(_infos.begin(), _infos.end(), [table](const auto& a, const auto& b) {
    return SaveAQiuHelper::GetHeroForce(&a, table) > SaveAQiuHelper::GetHeroForce(&b, table);
  });
  if (!heroList) return;
  heroList->SetNumItems(static_cast<int>(_infos.size()));
  heroList->RefreshVirtualList();
  // A new filter or order starts at the strongest hero; an empty list has no row 0 to scroll to.
  if (!_infos.empty()) heroList->ScrollToView(0);
}

std::string SaveAQiuHarvestAtStrongholdHeroPage::BuffText(double fraction) {
  // Scales to hundredths of a percent, rounds, then scales back: 0.12345 becomes 1234.5, rounds to
  // 1235 and gives 12.35. std::round takes halves away from zero.
  const double p = std::round(fraction * 100 * 100) / 100;
  // Only the plus has to be added, since a negative number brings its own minus; zero counts as
  // positive and reads "+0%".
  return core::CompositeFormat::Format("{0}{1}%", std::string(p >= 0 ? "+" : ""), p);
}

void SaveAQiuHarvestAtStrongholdHeroPage::RenderHero(int index, platform::GObject* cell) {
  auto* com = cell ? cell->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= _infos.size()) return;
  const pbproto::SaveAQiuHeroInfo& info = _infos[static_cast<std::size_t>(index)];
  if (auto* role = dynamic_cast<hero::UnitRole*>(com->GetChild("grid"))) {
    core::GameAgent* agent = core::GameAgent::Default();
    // Prefers the player's own hero record, found by uid, so the portrait can show that hero's
    // state. With no agent, an empty uid or no match, the portrait is built from the config id
    // alone.
    const pbproto::HeroInfo* owned = agent && !info.HeroUid.empty() ? agent->Get<hero::HeroData>().Find(info.HeroUid) : nullptr;
    if (owned) {
      // The record is copied into shared ownership, so the portrait does not depend on the pointer
      // returned by Find.
      role->SetInfo(hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*owned)));
    } else {
      role->SetInfo(hero::HeroWrapInfo(info.HeroID));
    }
  }
  const config::ActivitySeason* table = Table();
  saqharvest::HarvestText(com->GetChild("force"), player::UITextHelper::GetFight(SaveAQiuHelper::GetHeroForce(&info, table)));
  const double fraction = SaveAQiuHelper::GetHeroForceAdd(&info, table);
  // The same rounding as in BuffText, so the buff page is chosen from the number the text shows;
  // change both together. For example, -0.125 gives -12.5 and page 1, while no buff gives 0 and
  // page 0.
  const double p = std::round(fraction * 100 * 100) / 100;
  saqharvest::HarvestText(com->GetChild("txtValue"), BuffText(fraction));
  platform::uitk::SelectPage(com->GetController("buff"), p >= 0 ? 0 : 1);
}

// ---- SaveAQiuHarvestAtStrongholdDialog ----

void SaveAQiuHarvestAtStrongholdDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Wrap("_btnTab0", _btnTab0);
  f.Wrap("_btnTab1", _btnTab1);
  f.Wrap("_btnTab2", _btnTab2);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_boxPage", _boxPage, "SaveAQiuHarvestAtStrongholdBoxPage");
  f.Control("_heroPage", _heroPage, "SaveAQiuHarvestAtStrongholdHeroPage");
  f.Control("_monsterPage", _monsterPage, "SaveAQiuHarvestAtStrongholdMonsterPage");
  UIDialog::DescribeFields(f);
}

// Waits for the drop table before the base class's own readiness, so the dialog is not reported
// ready while that table is still loading. A table already loaded is not loaded again, and the
// base's result is passed on.
platform::Task<bool> SaveAQiuHarvestAtStrongholdDialog::WaitReady() {
  if (!config::DropTable::Instance().IsLoaded()) {
    platform::Task<> drops = data::TableHelper::LoadTable<config::DropTable>();
    co_await std::move(drops);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void SaveAQiuHarvestAtStrongholdDialog::OnCreate(const Args& args) {
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

std::int32_t SaveAQiuHarvestAtStrongholdDialog::SeasonId() const { return saqharvest::HarvestSeason(_actParam); }

void SaveAQiuHarvestAtStrongholdDialog::InitComponent() {
  saqharvest::HarvestTap(_backBtn, [this] { Close(); });
  // This listener is what fills a page after a switch, whichever code selected it; the tab taps
  // below do not call Refresh themselves.
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  // Each tab button selects its page (chests, heroes, elite monsters); the change redraws.
  int page = 0;
  for (const auto& tab : {_btnTab0, _btnTab1, _btnTab2}) {
    // page is captured by value because the loop goes on changing it; by reference, the taps would
    // use a variable that no longer exists.
    if (tab) saqharvest::HarvestTap(tab->Content(), [this, page] { platform::uitk::SelectPage(_page, page); });
    // Counts missing tabs too, so a null button does not shift the page numbers of those after it.
    ++page;
  }
}

// The first fill is called directly, since opening need not change the page. The monster list is
// only requested here: the tab shows what the node already holds, and OnUpdate shows it again once
// the answer has marked the list dirty.
void SaveAQiuHarvestAtStrongholdDialog::OnOpen() {
  Refresh();
  ShowMonsterTab();
  SaveAQiuHelper::SendRequstMonsterList(SeasonId());
  SetRedDots();
}

// Hidden while the node is absent or has no monster steps.
void SaveAQiuHarvestAtStrongholdDialog::ShowMonsterTab() {
  const SaveAQiuData* d = saqharvest::HarvestNode();
  if (_btnTab2 && _btnTab2->Content()) _btnTab2->Content()->SetVisible(d && !d->MonsterStepList.empty());
}

void SaveAQiuHarvestAtStrongholdDialog::SetRedDots() {
  if (_btnTab0) _btnTab0->SetMode(SaveAQiuHelper::CheckBoxRedDot(SeasonId()));
  if (_btnTab2) _btnTab2->SetMode(SaveAQiuHelper::CheckMonsterAwardRedDot());
}

// Only the selected page is assigned; the others keep their old content until a switch brings them
// here. Without a controller the chest page is filled.
void SaveAQiuHarvestAtStrongholdDialog::Refresh() {
  const int page = _page ? _page->SelectedIndex() : 0;
  if (page == 0) {
    if (_boxPage) _boxPage->Assign(SeasonId(), _actParam.extraID);
  } else if (page == 1) {
    if (_heroPage) _heroPage->Assign(SeasonId(), _actParam.extraID);
  } else if (page == 2) {
    if (_monsterPage) _monsterPage->Assign(SeasonId(), _actParam.extraID);
  }
  SetRedDots();
}

// Polls for changes instead of subscribing. The checks are independent, so several changes in one
// update may redraw the page more than once.
void SaveAQiuHarvestAtStrongholdDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  const SaveAQiuData* d = saqharvest::HarvestNode();
  // A change in the bag can alter the keys held, and with them the prices on the chest page and
  // its red dot.
  if (agent && agent->Get<item::ItemData>().IsDirty()) Refresh();
  if (d && d->IsDirty(SaveAQiuDataFlag::Box)) Refresh();
  if (d && d->IsDirty(SaveAQiuDataFlag::MonsterStepList)) {
    Refresh();
    // Refresh does not touch the tab's visibility, so a list that has just arrived or emptied
    // needs this call as well.
    ShowMonsterTab();
  }
  // Runs on every update, whichever page is selected.
  if (_monsterPage) _monsterPage->CheckUpdate();
}

}  // namespace activity
