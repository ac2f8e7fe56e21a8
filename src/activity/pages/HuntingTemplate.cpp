/*
 * Fills the hunting page from the season's drop table and the collected amounts the server
 * reports, and gives the hunting shop and gift pages the same rule help. Opening the main page
 * sends the drops request and draws at once from the data already held; OnUpdate rebuilds the page
 * when that data turns dirty. The list keeps row ids only, and each cell looks up its season and
 * row again when drawn. Each page parses its own ActParam in OnCreate, and its season id decides
 * which pages a mask tap closes.
 */
#include "activity/pages/HuntingTemplate.h"

#include <charconv>
#include <functional>

#include "activity/ActivitySpringMonsterData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/PageParts.h"
#include "config/ActivityDropsTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace activity {

namespace detail_HuntingTemplate {

// The season row of the page argument itself: no current season stands in for a missing one.
const config::ActivitySeason* OwnSeason(std::int32_t seasonId) {
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  // Null both when the table isn't loaded and when it has no such row, so callers need a single
  // check.
  return seasons.IsLoaded() ? seasons.Get(seasonId) : nullptr;
}

using ui::SetText;

// The rule button of a hunting shop or gift page: every handler it had gives way to the help of
// the "HuntingTemplate" row; one handler serves every page.
void BindHuntingRule(TemplateDialog& page) {
  // The callback captures no page, so sharing it is fine after a page closes. The template row is
  // looked up on each click, and without one the click does nothing.
  static const platform::EventListener::Callback showHelp = [](platform::EventContext&) {
    if (const ui::UITemplateRow* row = ui::UITemplateSource::Find("HuntingTemplate")) ui::UIHelper::ShowHelp(row->HelpKey);
  };
  const std::shared_ptr<TemplateBgItem>& bg = page.BgItem();
  if (!bg || !bg->_rule) return;
  // Without the clear, a handler already on the button would open its own help as well, and each
  // reopening would add one more.
  bg->_rule->OnClick().Clear();
  bg->_rule->OnClick().Add(showHelp);
}

}  // namespace detail_HuntingTemplate

namespace dht = detail_HuntingTemplate;

// ---- HuntingTemplate ----

void HuntingTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_goBtn", _goBtn, "GButton");
  TemplateDialog::DescribeFields(f);
}

void HuntingTemplate::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  // OnOpen and Refresh find the season through this value, so it has to be parsed before the page
  // opens.
  _actParam = ActParam::Parse(args);
}

void HuntingTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
  if (_goBtn) _goBtn->OnClick().Add([this](platform::EventContext&) { ClickGo(); });
}

void HuntingTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  table = dht::OwnSeason(_actParam.seasonID);
  // Without a season row the page stays open but empty, and no request is sent.
  if (!table) return;
  ActivityDropsHelper::ActivityDropsReq();
  // Draws without waiting for the answer: an item not yet reported shows 0 until OnUpdate picks up
  // the new data.
  Refresh();
}

void HuntingTemplate::Refresh() {
  // The row is looked up again because a reload of the season table may have replaced the one kept
  // from the last call.
  table = dht::OwnSeason(_actParam.seasonID);
  if (!table) return;
  core::GameAgent* agent = page_parts::Agent();
  Infos = agent ? agent->Get<ActivityDropsData>().GetItems(table->ActivityID, table->Turn) : std::vector<pbproto::ItemShowInfo>{};
  // Refresh runs many times in the life of a page, so the ids are rebuilt rather than appended.
  drops.clear();
  const config::ActivityDropsTable* rows = table->ActivityDropsTable();
  if (rows && rows->IsLoaded()) {
    for (const config::ActivityDrops& row : rows->RawData()) drops.push_back(row.ID);
  }
  jumpId = 0;
  const config::ActivityParameterTable* params = table->ActivityParameterTable();
  const std::string jump = params && params->IsLoaded() ? params->GetValue("JumpId") : std::string();
  std::int32_t parsed = 0;
  // An absent, non-numeric or overflowing value leaves the jump id at 0. Digits followed by other
  // text still count: "12x" gives 12.
  if (!jump.empty() && std::from_chars(jump.data(), jump.data() + jump.size(), parsed).ec == std::errc()) jumpId = parsed;
  // Set after drops is filled, since the renderer reads the ids by index.
  if (_list) _list->SetNumItems(static_cast<int>(drops.size()));
  if (BgItem() && BgItem()->_rule) {
    // Refresh repeats, so without the clear three refreshes would leave three handlers and one
    // click would ask for the help three times.
    BgItem()->_rule->OnClick().Clear();
    BgItem()->_rule->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  }
}

void HuntingTemplate::RenderItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= drops.size() || !cell || !cell->AsCom()) return;
  // A drop a reload took away since the list was counted leaves its line as it is.
  const config::ActivitySeason* season = dht::OwnSeason(_actParam.seasonID);
  const config::ActivityDropsTable* rows = season ? season->ActivityDropsTable() : nullptr;
  const config::ActivityDrops* found = rows && rows->IsLoaded() ? rows->Get(drops[static_cast<std::size_t>(index)]) : nullptr;
  if (!found) return;
  const config::ActivityDrops& row = *found;
  // A line stands for the first item of the row's Drops; further entries aren't shown.
  const std::int32_t id = page_parts::At(row.Drops, 0);
  platform::GComponent* com = cell->AsCom();
  if (const std::optional<std::string> name = item::ItemHelper::GetItemName(id)) dht::SetText(com, "title", *name);
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* config = items.IsLoaded() ? items.Get(id) : nullptr;
  if (auto* icon = dynamic_cast<platform::GLoader*>(com->GetChild("icon")); icon && config) icon->SetUrl(config->Icon);
  std::int64_t got = 0;
  // The first entry for the item wins, and an item without an entry keeps 0. With 3 collected and
  // a limit of 5 the two fields read "3" and "/5".
  for (const pbproto::ItemShowInfo& info : Infos) {
    if (info.ItemID == id) {
      got = info.Num;
      break;
    }
  }
  dht::SetText(com, "count", std::to_string(got));
  dht::SetText(com, "text", "/" + std::to_string(row.DropLimitPerDay));
}

void HuntingTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = page_parts::Agent();
  if (agent && agent->Get<ActivityDropsData>().IsDirty()) Refresh();
}

void HuntingTemplate::OnClickMask() { ActivityTemplateHelper::CloseAllDialog(_actParam.seasonID); }

void HuntingTemplate::ClickGo() {
  ActivityTemplateHelper::CloseAllDialog(_actParam.seasonID);
  // The jump comes after the season's pages are closed and isn't awaited. Without an agent the
  // button only closes them.
  if (core::GameAgent* agent = page_parts::Agent()) item::SystemJumpHelper::Jump(*agent, jumpId).Forget();
}

// ---- HuntingShopTemplate ----

void HuntingShopTemplate::OnCreate(const Args& args) {
  ShopTemplate::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

void HuntingShopTemplate::OnOpen() {
  ShopTemplate::OnOpen();
  // Runs after the base OnOpen so that the hunting help also replaces handlers set while opening.
  dht::BindHuntingRule(*this);
}

void HuntingShopTemplate::OnClickMask() { ActivityTemplateHelper::CloseAllDialog(_actParam.seasonID); }

// ---- HuntingGiftTemplate ----

void HuntingGiftTemplate::OnCreate(const Args& args) {
  MoneyGiftTemple::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

void HuntingGiftTemplate::OnOpen() {
  MoneyGiftTemple::OnOpen();
  // The same order as in the shop page: the base opens first, then its rule handlers are replaced.
  dht::BindHuntingRule(*this);
}

void HuntingGiftTemplate::OnClickMask() { ActivityTemplateHelper::CloseAllDialog(_actParam.seasonID); }

}  // namespace activity
