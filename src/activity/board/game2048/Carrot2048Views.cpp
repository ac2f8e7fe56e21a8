/*
 * Fills the 2048 side views from config tables and player data. The two dialogs take their season
 * from the open arguments, and a season id of 0 or less falls back to the current one. Lists work
 * in two steps: a vector is filled, then SetNumItems makes the renderer read it by index, so the
 * vector has to be complete first. Cells are created through the registered URLs and recognised by
 * dynamic_cast in the renderers. Using an item only sends a request; the popup notices the result
 * later by polling the bag's dirty flag.
 */
#include "activity/board/game2048/Carrot2048Views.h"

#include <memory>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "commerce/MonthCardAwardItem.h"
#include "config/Activity2048Table.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "config/activity_params/Boards.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"

namespace activity {

namespace detail_Carrot2048Views {

template <class T>
void RegisterAt(const std::string& url) {
  // Maps the package item to T, so cells built from this URL really are T objects. Without the
  // registration the dynamic_cast in the list renderers gives null and the row stays unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

// A null button is skipped, so a layout without it still works. The callers' actions capture a raw
// this, so they must not run after their view is gone.
void OnClick(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

using ui::SetText;

const config::ActivitySeason* Season(std::int32_t seasonId) { return Carrot2048Season(seasonId); }

}  // namespace detail_Carrot2048Views

namespace c2v = detail_Carrot2048Views;

const config::ActivitySeason* Carrot2048Season(std::int32_t seasonId) {
  // With seasonId 7 the row of season 7 is looked up; with 0 or -1 the id in ActivityTemplateData
  // is used.
  return ActivityTemplateHelper::GetSeasonConfig(seasonId > 0 ? seasonId : ActivityTemplateData::ActivitySeasonId);
}

// The order matters: the season row can only be found once the season table is loaded, and its
// nested tables hang off that row. Without a row the nested load is skipped and the result is
// still true, so callers must check the row again.
platform::Task<bool> LoadCarrot2048Tables(std::int32_t seasonId) {
  platform::Task<> seasons = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  co_await std::move(seasons);
  if (auto* season = const_cast<config::ActivitySeason*>(Carrot2048Season(seasonId))) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  co_return true;
}

// ---- the book ----

void Carrot2048BookItem::Register(const std::string& url) { c2v::RegisterAt<Carrot2048BookItem>(url); }

void Carrot2048BookItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon);
  f.Control("_name", _name);
  f.Control("_desc0", _desc0);
  f.Control("_desc1", _desc1);
  f.Control("_desc2", _desc2);
}

void Carrot2048BookItem::Assign(const config::Activity2048& book) {
  if (_icon) _icon->SetUrl(book.Icon);
  c2v::SetText(_name, book.Name);
  platform::GTextField* lines[] = {_desc0, _desc1, _desc2};
  for (std::size_t i = 0; i < 3; ++i) {
    // A row with two filled descriptions puts them on the first two lines and the placeholder on
    // the third. The size test comes first so that a short list is not read past its end.
    const bool given = i < book.Desc.size() && !book.Desc[i].empty();
    c2v::SetText(lines[i], given ? book.Desc[i] : "无");
  }
}

void Carrot2048BookDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_closeBtn", _closeBtn);
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void Carrot2048BookDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // WaitReady and OnShow both take the season id from here.
  _actParam = ActParam::Parse(args);
}

platform::Task<bool> Carrot2048BookDialog::WaitReady() {
  platform::Task<bool> ready = LoadCarrot2048Tables(_actParam.seasonID);
  co_return co_await std::move(ready);
}

void Carrot2048BookDialog::InitComponent() {
  UIDialog::InitComponent();
  c2v::OnClick(_closeBtn, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<Carrot2048BookItem*>(cell);
      // The index is checked against the current vector, as a cell may be drawn for a position the
      // vector no longer has.
      if (item && index >= 0 && static_cast<std::size_t>(index) < _books.size())
        item->Assign(_books[static_cast<std::size_t>(index)]);
    });
  }
}

void Carrot2048BookDialog::OnShow() {
  UIDialog::OnShow();
  // Starts from empty so that showing the dialog again does not append the rows a second time. A
  // missing season or table leaves the list at zero rows.
  _books.clear();
  const config::ActivitySeason* season = c2v::Season(_actParam.seasonID);
  if (const config::Activity2048Table* table = season ? season->Activity2048Table() : nullptr) {
    for (const config::Activity2048& row : table->RawData()) _books.push_back(row);
  }
  if (_list) _list->SetNumItems(static_cast<int>(_books.size()));
}

// ---- the score board ----

void ScoreText::Register(const std::string& url) { c2v::RegisterAt<ScoreText>(url); }

void ScoreText::DescribeFields(ui::BindFieldList& f) {
  f.Control("_score", _score);
  f.Control("_name", _name);
}

void ScoreText::SetScore(std::int32_t round, std::int64_t score, std::int32_t seasonId, std::int32_t /*input*/) {
  c2v::SetText(_score, std::to_string(score < 0 ? 0 : score));
  const config::ActivitySeason* season = c2v::Season(seasonId);
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  // The round number goes into the season's name format; without the parameter table the bare
  // number is shown, such as "3" for round 3.
  c2v::SetText(_name, params ? core::CompositeFormat::Format(params->Boards().Game2048ScoreName, round) : std::to_string(round));
}

void Carrot2048ScoreBoard::Register(const std::string& url) { c2v::RegisterAt<Carrot2048ScoreBoard>(url); }

void Carrot2048ScoreBoard::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Control("_btn1", _btn1);
  f.Control("_btn4", _btn4);
}

void Carrot2048ScoreBoard::ConstructFromResource() {
  // Binding comes first: the list and buttons are null until then, and their handlers would be
  // skipped without a sign.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<ScoreText*>(cell);
      if (!item || index < 0 || static_cast<std::size_t>(index) >= data.size()) return;
      const pbproto::Game2048Log& record = data[static_cast<std::size_t>(index)];
      item->SetScore(record.Index, record.Score, _seasonId, record.input);
    });
  }
  SetVisible(false);
  c2v::OnClick(_btn1, [this] { SelectCost(1); });
  c2v::OnClick(_btn4, [this] { SelectCost(4); });
}

void Carrot2048ScoreBoard::Show(std::int32_t seasonId) {
  SetVisible(true);
  // Stored before SelectCost, because the renderer passes it to each row to find the round name.
  // Without player data the cost-1 board is opened.
  _seasonId = seasonId;
  const Carrot2048Data* node = Carrot2048Helper::Data();
  SelectCost(node ? node->SelectCost : 1);
}

// Rebuilds the rows from the history on each call. With records of input 1, 4, 1, cost 1 keeps two
// rows and sets both controllers to page 0; cost 4 keeps one and sets _page to 1. With no match
// _state goes to page 1.
void Carrot2048ScoreBoard::SelectCost(std::int32_t cost) {
  core::Log::Trace("[2048 log] " + std::to_string(cost));
  data.clear();
  if (const Carrot2048Data* node = Carrot2048Helper::Data()) {
    for (const pbproto::Game2048Log& record : node->Scores()) {
      if (record.input == cost) data.push_back(record);
    }
  }
  if (_list) _list->SetNumItems(static_cast<int>(data.size()));
  platform::uitk::SelectPage(_state, data.empty() ? 1 : 0);
  platform::uitk::SelectPage(_page, cost == 1 ? 0 : 1);
}

void Carrot2048ScoreBoardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "Carrot2048ScoreBoard");
  UIDialog::DescribeFields(f);
}

void Carrot2048ScoreBoardDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The pointer form of any_cast gives null on another type instead of throwing. The id then stays
  // 0, which selects the current season.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _seasonId = *id;
}

void Carrot2048ScoreBoardDialog::OnShow() {
  UIDialog::OnShow();
  if (_widget) _widget->Show(_seasonId);
}

// ---- the stamina popup ----

void PowerItem::Register(const std::string& url) { c2v::RegisterAt<PowerItem>(url); }

void PowerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num);
  f.Control("_name", _name);
  f.Control("_desc", _desc);
  f.Control("_useBtn", _useBtn);
  f.Control("_icon", _icon, "MonthCardAwardItem");
}

void PowerItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  c2v::OnClick(_useBtn, [this] { OnClickUse(); });
}

void PowerItem::Assign(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::ItemInfo* info = agent ? item::ItemHelper::GetInfo(*agent, itemId) : nullptr;
  // An item absent from the bag counts as 0 and is still drawn.
  const std::int64_t count = info ? info->Num : 0;
  c2v::SetText(_num, player::UITextHelper::GetMoney(count));
  if (_icon) _icon->SetItem(item::ItemWrapInfo(itemId, count), true);
  // The table is asked for a row only once it is loaded; until then name and description are
  // blank.
  const config::Item* row = config::ItemTable::Instance().IsLoaded() ? config::ItemTable::Instance().Get(itemId) : nullptr;
  c2v::SetText(_name, row ? row->Name : "");
  c2v::SetText(_desc, row ? row->Desc : "");
  // Kept for the click handler, which acts on the item last assigned to this cell.
  _itemId = itemId;
}

void PowerItem::OnClickUse() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // The bag's record now: an item push replaces the bag's list after the row was drawn.
  if (const pbproto::ItemInfo* info = item::ItemHelper::GetInfo(*agent, _itemId); info && info->Num > 0) {
    ReqUseItem(info->ItemUid);
    return;
  }
  // Reached with no record or a count of 0. The dialog task is not awaited, so the click returns
  // at once.
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, _itemId, 0).Forget();
}

// Changes no count locally. The row shows the new number only when it is assigned again after the
// bag changes.
void PowerItem::ReqUseItem(const std::string& uid) {
  pbproto::ItemUseRequest req;
  req.UseType = pbproto::ItemUseType::ItemUseOpen;
  pbproto::ItemReqInfo one;
  one.ItemUid = uid;
  one.Num = 1;
  req.infoList.push_back(one);
  SendOnMain(req);
}

void Unit_PowerTip::Register(const std::string& url) { c2v::RegisterAt<Unit_PowerTip>(url); }

void Unit_PowerTip::ConstructFromResource() {
  // Children are fetched by name here instead of through field binding; a missing or differently
  // typed child gives null, which later code tolerates.
  _num = dynamic_cast<platform::GTextField*>(GetChild("num"));
  _list = dynamic_cast<platform::GList*>(GetChild("list"));
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<PowerItem*>(cell);
      if (item && index >= 0 && static_cast<std::size_t>(index) < _itemsId.size())
        item->Assign(_itemsId[static_cast<std::size_t>(index)]);
    });
    _list->SetNumItems(static_cast<int>(_itemsId.size()));
  }
  SetVisible(false);
}

void Unit_PowerTip::Refresh() {
  if (_list) _list->SetNumItems(static_cast<int>(_itemsId.size()));
  // The number of rows usually stays the same while the owned counts change, so the cells are
  // explicitly asked to redraw.
  if (_list) _list->RefreshVirtualList();
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t stamina = agent ? agent->Get<player::MoneyData>().Get(kGame2048StaminaMoney) : 0;
  // Assign has to supply the format before this runs. Without an agent the stamina is shown as 0.
  c2v::SetText(_num, core::CompositeFormat::Format(_strFormat, stamina));
}

void Unit_PowerTip::Update() {
  PopupWindow::Update();
  core::GameAgent* agent = core::GameAgent::Default();
  // The flag is only read here, not cleared, so Refresh runs on each Update for as long as the bag
  // stays dirty.
  if (agent && agent->Get<item::ItemData>().IsDirty()) Refresh();
}

}  // namespace activity
