/*
 * Lists the adventure's heroes by race tab and force, and hands the player's choice to a callback.
 * Assgin stores the callback and current hero, then Refresh fills ShowHeroList, which the list's
 * renderer reads by index. There are two ways to finish: OnConfirm passes on the selected hero and
 * closes at once, while a rule change only sends a request and sets WaitPlayValueDirty, and
 * OnUpdate completes it later with a null hero.
 */
#include "activity/adventure/nodepath/ChangeHeroesDialog.h"

#include <algorithm>
#include <any>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuScreenParts.h"
#include "config/ActivityAQiuHeroStaminaCostTable.h"
#include "config/ActivitySeason.h"
#include "config/HeroTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "hero/ui/UnitRole.h"
#include "item/BuyHelper.h"
#include "item/ItemUIHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace activity {

// ---- SaveAQiuHero ----

void SaveAQiuHero::Register(const std::string& url) {
  // The list renderer casts its items to SaveAQiuHero and skips others, so this has to run before
  // the list creates cells from this url.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SaveAQiuHero>(); });
}

void SaveAQiuHero::ConstructFromResource() {
  // The base builds the button from its resource first, so that the children exist when the fields
  // are bound.
  platform::GButton::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
}

void SaveAQiuHero::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_title", _title, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Control("_txtCostNum", _txtCostNum, "GTextField");
  f.Control("_psNum", _psNum, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_needPs", _needPs);
}

void SaveAQiuHero::Assign(const pbproto::SaveAQiuHeroInfo& info, const config::ActivitySeason* table,
                          const pbproto::SaveAQiuHeroInfo* selectHero) {
  const hero::HeroWrapInfo shown = save_aqiu_screens::HeroOf(info.HeroID, info.HeroUid);
  if (_role) _role->SetInfo(shown);
  if (_title) _title->SetText(shown.Name());
  if (_force) _force->SetText(player::UITextHelper::GetFight(SaveAQiuHelper::GetHeroForce(&info, table)));
  const config::ActivityAQiuHeroStaminaCostTable* costs = table ? table->ActivityAQiuHeroStaminaCostTable() : nullptr;
  // May go below zero: 2 free fights and 3 fought give -1, which is shown as it is. The difference
  // is held at the ends of the int, so a count of -2147483648 gives 2147483647 instead of
  // overflowing.
  const std::int32_t freeLeft = core::ServerNumber::HeldDifference(costs ? costs->FreeTimes : 0, info.BattleTimes);
  if (_txtCostNum) {
    _txtCostNum->SetVar("value", std::to_string(freeLeft));
    _txtCostNum->FlushVars();
  }
  // Asks for the cost of the next fight, so a hero with 3 fights looks up the fourth. The sum is
  // held as well, because BattleTimes may already be the largest int.
  const std::optional<std::vector<std::int32_t>> cost =
      SaveAQiuHelper::GetCostPs(table, core::ServerNumber::HeldSum(info.BattleTimes, 1));
  // The cost is an item id followed by an amount, and both are read below.
  const bool hasCost = cost && cost->size() >= 2;
  if (_psNum) _psNum->SetText(hasCost ? std::to_string((*cost)[1]) : std::string());
  platform::uitk::SelectPage(_state, selectHero && selectHero->HeroID == info.HeroID ? 1 : 0);
  int need = 0;
  // Page 0 stands while a free fight is left, 1 for a paid fight and 2 when the item is short. At
  // a cost of 1, holding 0 gives page 2 and holding 3 gives page 1.
  if (freeLeft < 1) {
    core::GameAgent* agent = core::GameAgent::Default();
    // Without a cost row for the next fight nothing is held against it: the paid look.
    const bool short_ = hasCost && agent && item::BuyHelper::GetMoneyNum(*agent, (*cost)[0]) < (*cost)[1];
    need = short_ ? 2 : 1;
  }
  platform::uitk::SelectPage(_needPs, need);
}

// ---- ChangeHeroesDialog ----

void ChangeHeroesDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_refreshBtn", _refreshBtn, "GButton");
  f.Control("_add", _add, "GButton");
  f.Control("_psNum", _psNum, "GTextField");
  f.Control("_combox", _combox, "GComboBox");
  UIDialog::DescribeFields(f);
}

// SeasonID() reads this parameter, and with it the table lookup and the stored rule, so it is set
// before the other steps run.
void ChangeHeroesDialog::OnCreate(const Args& args) { _actParam = ActParam::Parse(args); }

std::int32_t ChangeHeroesDialog::SeasonID() const { return save_aqiu_screens::SeasonOf(_actParam); }

void ChangeHeroesDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_refreshBtn) _refreshBtn->OnClick().Add([this](platform::EventContext&) { OnConfirm(); });
  if (_add) {
    _add->OnClick().Add([this](platform::EventContext&) {
      // The id is 0 when no cost is found, and the tap then does nothing.
      const std::int32_t id = StaminaItem();
      if (id > 0) item::ItemUIHelper::ShowItemSourceDialog(item::ItemWrapInfo(id, 0)).Forget();
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<SaveAQiuHero*>(item);
      // ShowHeroList is refilled separately from the list's item count, so the index is checked
      // against the vector at each render.
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= ShowHeroList.size()) return;
      cell->Assign(ShowHeroList[static_cast<std::size_t>(index)], Table(), selectHero ? &*selectHero : nullptr);
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for another type instead of throwing. The
      // selection set here is what OnConfirm reads.
      if (const int* index = std::any_cast<int>(&ctx.data)) _list->SetSelectedIndex(*index);
    });
  }
  if (_tabList) {
    _tabList->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* index = std::any_cast<int>(&ctx.data);
      if (!index || *index < 0) return;
      _tabList->SetSelectedIndex(*index);
      // The tab's index is used directly as the race number, with 0 for no filter, so the order of
      // the tabs must follow the values of Race.
      curType = *index;
      BuildList();
    });
  }
  if (_combox) _combox->OnChanged().Add([this](platform::EventContext&) { OnRuleChanged(); });
}

void ChangeHeroesDialog::OnShow() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (_combox && agent) {
    // Reads the same value type and season that OnRuleChanged writes; the stored number is the
    // index in the combo box.
    _combox->SetSelectedIndex(agent->Get<player::PlayerValueData>().GetIntValue(
        pbproto::PlayerValueType::PlayerValueSaveAQiuChooseHeroRules, SeasonID()));
  }
}

void ChangeHeroesDialog::Assgin(ChooseFn chooseFn, const pbproto::SaveAQiuHeroInfo* current) {
  choose = std::move(chooseFn);
  selectHero = current ? std::optional<pbproto::SaveAQiuHeroInfo>(*current) : std::nullopt;
  // Set by hand together with the tab, because the filter otherwise changes only in the tab's
  // click handler.
  curType = 0;
  if (_tabList) _tabList->SetSelectedIndex(0);
  Refresh();
}

const config::ActivitySeason* ChangeHeroesDialog::Table() const { return ActivityTemplateHelper::GetSeasonConfig(SeasonID()); }

void ChangeHeroesDialog::Refresh() {
  BuildList();
  ShowStamina();
}

// Takes copies of the heroes, so later changes in HeroDic show only after another call.
void ChangeHeroesDialog::BuildList() {
  ShowHeroList.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent) {
    for (const auto& [heroId, info] : agent->Get<SaveAQiuData>().HeroDic) {
      if (curType != 0) {
        const config::Hero* row = config::HeroTable::Instance().IsLoaded() ? config::HeroTable::Instance().Get(heroId) : nullptr;
        // A hero without a loaded row has no known race and appears under tab 0 only.
        if (!row || static_cast<std::int32_t>(row->Race) != curType) continue;
      }
      ShowHeroList.push_back(info);
    }
  }
  const config::ActivitySeason* table = Table();
  // Sorts by force after buffs: 900 with a reduction of 0.1 counts as 810 and still precedes 800.
  // Equal forces keep the order of HeroDic.
  std::stable_sort(ShowHeroList.begin(), ShowHeroList.end(), [table](const auto& a, const auto& b) {
    return SaveAQiuHelper::GetHeroForce(&a, table) > SaveAQiuHelper::GetHeroForce(&b, table);
  });
  if (_list) {
    _list->SetNumItems(static_cast<int>(ShowHeroList.size()));
    // An old index would now point at a different hero, so the selection is dropped and OnConfirm
    // does nothing until a new tap.
    _list->SetSelectedIndex(-1);
    _list->RefreshVirtualList();
  }
}

std::int32_t ChangeHeroesDialog::StaminaItem() const {
  const config::ActivitySeason* table = Table();
  const config::ActivityAQiuHeroStaminaCostTable* costs = table ? table->ActivityAQiuHeroStaminaCostTable() : nullptr;
  // With 2 free fights this looks up the third, whatever the listed heroes have fought.
  const std::optional<std::vector<std::int32_t>> cost = SaveAQiuHelper::GetCostPs(table, (costs ? costs->FreeTimes : 0) + 1);
  return cost && !cost->empty() ? (*cost)[0] : 0;
}

void ChangeHeroesDialog::ShowStamina() {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t id = StaminaItem();
  if (_psNum && agent && id > 0) _psNum->SetText(player::UITextHelper::GetMoney(item::BuyHelper::GetMoneyNum(*agent, id)));
}

void ChangeHeroesDialog::OnConfirm() {
  if (!_list) return;
  const int selected = _list->SelectedIndex();
  if (selected < 0 || static_cast<std::size_t>(selected) >= ShowHeroList.size()) return;
  // A copy, because the callback may refill ShowHeroList. The pointer it receives is valid only
  // during the call.
  const pbproto::SaveAQiuHeroInfo picked = ShowHeroList[static_cast<std::size_t>(selected)];
  if (choose) choose(&picked);
  Close();
}

void ChangeHeroesDialog::OnRuleChanged() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!_combox || !agent) return;
  WaitPlayValueDirty = true;
  // An unselected combo box has index -1, which would turn into a huge number as an unsigned
  // value, so it is raised to 0.
  player::PlayerValueDataHelper::SendPlayerValueSetRequest(*agent, pbproto::PlayerValueType::PlayerValueSaveAQiuChooseHeroRules,
                                                           SeasonID(),
                                                           static_cast<std::uint64_t>(std::max(_combox->SelectedIndex(), 0)));
}

void ChangeHeroesDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (!WaitPlayValueDirty) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<player::PlayerValueData>().IsDirty()) return;
  // Cleared before the callback, so that the change is completed once and later frames return
  // early.
  WaitPlayValueDirty = false;
  if (choose) choose(nullptr);
  ui::UIHelper::ShowTipWithKey("SaveAQiuChallengeCount");
  Close();
}

}  // namespace activity
