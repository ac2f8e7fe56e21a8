/*
 * Lists the season's bosses with their rewards, one cell per boss row. OnShow collects the monster
 * ids and sets the item count, and RenderBoss then hands each id to its cell's Assign. Cells must
 * be created as SaveAQiuBossReward, which Register arranges for a resource URL, because RenderBoss
 * skips cells of other types.
 */
#include "activity/adventure/nodepath/BeatBossRewardDialog.h"

#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "config/ActivityAQiuBossTable.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/ActivitySeason.h"
#include "config/DropTable.h"
#include "data/TableHelper.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/IdNumItemLists.h"

namespace activity {

// ---- SaveAQiuBossReward ----

void SaveAQiuBossReward::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SaveAQiuBossReward>(); });
}

// The cell is both the object whose fields are filled and the component searched for the controls.
void SaveAQiuBossReward::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SaveAQiuBossReward::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Wrap("_list1", _list1);
  f.Wrap("_list2", _list2);
}

// Missing data writes empty strings instead of returning early, so a cell used before does not
// keep another boss's icon or text.
void SaveAQiuBossReward::Assign(const config::ActivitySeason* season, std::int32_t monsterId) {
  const config::ActivityAQiuMonsterTable* monsters = season ? season->ActivityAQiuMonsterTable() : nullptr;
  const config::ActivityAQiuMonster* row = monsters && monsters->IsLoaded() ? monsters->Get(monsterId) : nullptr;
  if (_icon) _icon->SetUrl(row ? row->Icon : std::string());
  if (_name) _name->SetText(row ? row->Name : std::string());
  if (_desc) _desc->SetText(row ? row->Desc : std::string());
  // Both lists start empty on each call, so rewards from an earlier boss cannot carry over.
  std::vector<item::ItemWrapInfo> must;
  std::vector<item::ItemWrapInfo> probability;
  SaveAQiuHelper::GetMonsterReward(row, must, probability);
  if (_list1) _list1->Update(must, true);
  if (_list2) _list2->Update(probability, true);
}

// ---- BeatBossRewardDialog ----

void BeatBossRewardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void BeatBossRewardDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

const config::ActivitySeason* BeatBossRewardDialog::Table() const {
  return ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
}

platform::Task<bool> BeatBossRewardDialog::WaitReady() {
  if (!config::DropTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::DropTable>();
  co_return true;
}

void BeatBossRewardDialog::InitComponent() {
  UIDialog::InitComponent();
  // Binds the fields once more with _widget as the root. It has to come before the handlers below,
  // which need _backBtn and _list set.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderBoss(index, cell); });
}

void BeatBossRewardDialog::OnShow() {
  UIDialog::OnShow();
  // Clearing first keeps a second show from doubling the list: three bosses stay three. If the
  // boss table is missing or not loaded, the count becomes 0 and the list is emptied.
  BossIds.clear();
  const config::ActivitySeason* table = Table();
  const config::ActivityAQiuBossTable* bosses = table ? table->ActivityAQiuBossTable() : nullptr;
  if (bosses && bosses->IsLoaded()) {
    for (const config::ActivityAQiuBoss& row : bosses->RawData()) BossIds.push_back(row.MonsterID);
  }
  if (_list) _list->SetNumItems(static_cast<int>(BossIds.size()));
}

void BeatBossRewardDialog::RenderBoss(int index, platform::GObject* cell) {
  auto* boss = dynamic_cast<SaveAQiuBossReward*>(cell);
  // The index is checked against BossIds because the cell count and the ids are held separately.
  // The sign test comes before the cast, since a negative index would turn into a huge size_t.
  if (!boss || index < 0 || static_cast<std::size_t>(index) >= BossIds.size()) return;
  boss->Assign(Table(), BossIds[static_cast<std::size_t>(index)]);
}

}  // namespace activity
