/*
 * Shows a season's quests as a list of rows from which the player can claim or jump.
 * QuestTemplateViewHelper reads the quests from the season's table as copies and can sort them.
 * QuestPageBase keeps that list and calls Show again when QuestData turns dirty; its renderer
 * hands each TemplateQuestItem a quest id and the season id. The row then looks up its own texts,
 * award and progress. The season id must be settled before the first Show, since the query and the
 * rows both depend on it.
 */
#include "activity/QuestTemplate.h"

#include <algorithm>
#include <string>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/AchievementAwardTable.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "item/BuyHelper.h"
#include "item/IItemCell.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "widget/IdNumItemLists.h"

namespace activity {

namespace {

// Null entries are dropped, so the result can be shorter than the list. Without needSort the
// table's order stays.
std::vector<pbproto::QuestInfo> QuestCopies(const config::ActivityQuestTable::QuestList& list, bool needSort) {
  std::vector<pbproto::QuestInfo> out;
  out.reserve(list.size());
  for (const pbproto::QuestInfo* info : list) {
    if (info) out.push_back(*info);
  }
  if (needSort) {
    // CompareQuestInfo is three-way; testing for below zero gives std::sort the strict order it
    // needs, with equal quests false both ways.
    std::sort(out.begin(), out.end(),
              [](const auto& x, const auto& y) { return QuestTemplateViewHelper::CompareQuestInfo(x, y) < 0; });
  }
  return out;
}

// Null both for an unknown season and for a season without a quest table, so callers need just one
// test.
const config::ActivityQuestTable* QuestSeasonTable(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityQuestTable() : nullptr;
}

}  // namespace

// ---- QuestTemplateViewHelper ----

std::vector<pbproto::QuestInfo> QuestTemplateViewHelper::GetQuestListByType(std::int32_t type, std::int32_t seasonId,
                                                                            bool needSort, std::int32_t subId) {
  const config::ActivityQuestTable* table = QuestSeasonTable(seasonId);
  if (!table) return {};
  // The table refills its answer at the next query: the caller gets copies.
  return QuestCopies(table->GetQuestListByType(type, subId), needSort);
}

std::vector<pbproto::QuestInfo> QuestTemplateViewHelper::GetQuestListByTypeAndGroup(std::int32_t type, std::int32_t seasonId,
                                                                                    bool needSort, std::int32_t subId,
                                                                                    std::int32_t questSub, bool includePreQuest,
                                                                                    bool showLess) {
  const config::ActivityQuestTable* table = QuestSeasonTable(seasonId);
  if (!table) return {};
  return QuestCopies(table->GetQuestListByTypeAndGroup(type, subId, questSub, includePreQuest, showLess), needSort);
}

// Complete quests come first, those in the Award state last and the rest between them; inside a
// group the lower id leads. Quest 5 Complete, 1 Award, and 3 and 2 in another state come out as 5,
// 2, 3, 1.
int QuestTemplateViewHelper::CompareQuestInfo(const pbproto::QuestInfo& x, const pbproto::QuestInfo& y) {
  using S = pbproto::QuestStateType;
  const bool xc = x.State == S::QuestStateComplete, yc = y.State == S::QuestStateComplete;
  if (xc != yc) return xc ? -1 : 1;
  const bool xa = x.State == S::QuestStateAward, ya = y.State == S::QuestStateAward;
  if (xa != ya) return xa ? 1 : -1;
  if (x.QuestID != y.QuestID) return x.QuestID < y.QuestID ? -1 : 1;
  return 0;
}

// ---- TemplateQuestItem ----

void TemplateQuestItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TemplateQuestItem>(); });
}

void TemplateQuestItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Controller("_state", _state);
  f.Control("_goBtn", _goBtn, "GButton");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Wrap("_list", _list);
  f.Control("_item", _item);
}

void TemplateQuestItem::Assign(std::int32_t id, std::int32_t seasonId) {
  _id = id;
  _seasonId = seasonId;
  // Assign can run again on the same row, so the handlers are added only once. They read _id at
  // the tap and so act on the quest assigned last.
  if (!bound_) {
    bound_ = true;
    if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
    if (_goBtn) _goBtn->OnClick().Add([this](platform::EventContext&) { ClickGo(); });
  }
  ShowReward();
  ShowState();
  ShowBar();
  ShowItem();
}

void TemplateQuestItem::ShowReward() {
  const config::ActivityQuestTable* table = QuestSeasonTable(_seasonId);
  const config::ActivityQuest* row = table ? table->Get(_id) : nullptr;
  if (!row) return;
  if (_title) _title->SetText(row->Name);
  // The title needs no award, so it is already set. Icon and number use the first pair only, item
  // id then count, while _list gets the whole award.
  if (row->Award.size() < 2) return;
  if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(row->Award[0]).value_or(""));
  if (_num) _num->SetText(std::to_string(row->Award[1]));
  if (_list) _list->Update(row->Award, true);
}

void TemplateQuestItem::ShowItem() {
  if (!_item) return;
  const config::ActivityQuestTable* table = QuestSeasonTable(_seasonId);
  const config::ActivityQuest* row = table ? table->Get(_id) : nullptr;
  if (!row) return;
  if (row->Award.size() < 2) {
    _item->SetVisible(false);
    return;
  }
  // Needed because a quest assigned earlier may have hidden the cell.
  _item->SetVisible(true);
  const std::int32_t itemId = row->Award[0];
  if (auto* cell = dynamic_cast<item::IItemCell*>(_item)) cell->SetInfo(item::ItemWrapInfo(itemId, row->Award[1]));
  // The handler below holds its itemId by value, so each Assign must replace it; without the
  // Clear, one tap would also run the handlers of earlier quests.
  _item->OnClick().Clear();
  // The tip shows the amount held at the tap.
  _item->OnClick().Add([itemId](platform::EventContext&) {
    if (core::GameAgent* agent = core::GameAgent::Default()) {
      item::ItemHelper::ShowItemTip(*agent, itemId, item::BuyHelper::GetMoneyNum(*agent, itemId)).Forget();
    }
  });
}

void TemplateQuestItem::ShowState() {
  // The state number serves directly as the page index, so the pages of _state have to follow the
  // order of the quest states.
  const int page = quest::QuestHelper::GetStateById(_id);
  platform::uitk::SelectPage(_state, page);
}

void TemplateQuestItem::ShowBar() {
  if (_barNum) _barNum->SetText(ActivityTemplateHelper::GetBarNumText(_id));
  if (_bar) {
    // With a maximum of 1 the value is a share: 0.5 stands for half the bar.
    _bar->SetMax(1);
    _bar->SetValue(ActivityTemplateHelper::GetBarNum(_id));
  }
}

void TemplateQuestItem::ClickGo() {
  // The dialogs close before the jump, so a page that the jump opens is not among those closed.
  ActivityTemplateHelper::CloseAllDialog(_seasonId);
  ActivityTemplateHelper::JumpTo(_id);
}

void TemplateQuestItem::ClickGet() {
  const config::ActivityQuestTable* table = QuestSeasonTable(_seasonId);
  const config::ActivityQuest* row = table ? table->Get(_id) : nullptr;
  // The request carries the quest's ShowType; _id serves only to find the row.
  if (row) ActivityTemplateHelper::SendQuestRequest(row->ShowType);
}

// ---- QuestPageBase ----

template <class Base>
void QuestPageBase<Base>::OnCreate(const ui::UIDialog::Args& args) {
  Base::OnCreate(args);
  const ActParam param = ActParam::Parse(args);
  // A season id below zero is replaced in OnOpen; the sub id narrows the query in SetList.
  _seasonId = param.seasonID;
  _activityQuestId = param.subID;
}

template <class Base>
platform::Task<bool> QuestPageBase<Base>::WaitReady() {
  // If either table is missing, both are requested, and the base's own wait begins only after that
  // load.
  if (!config::AchievementAwardTable::Instance().IsLoaded() || !config::SystemJumpTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::AchievementAwardTable, config::SystemJumpTable>();
  const bool ready = co_await Base::WaitReady();
  co_return ready;
}

template <class Base>
void QuestPageBase<Base>::InitComponent() {
  Base::InitComponent();
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderQuestList(index, item); });
  }
}

template <class Base>
void QuestPageBase<Base>::OnOpen() {
  Base::OnOpen();
  // Has to come before Show, which needs the season for its query. Only a negative id is replaced.
  if (_seasonId < 0) _seasonId = ActivityTemplateData::ActivitySeasonId;
  Show();
}

template <class Base>
void QuestPageBase<Base>::ReOpen(const ui::UIDialog::Args& args) {
  Base::ReOpen(args);
  Show();
}

template <class Base>
void QuestPageBase<Base>::OnUpdate() {
  Base::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Tested on each update; a change to any quest refreshes the whole page.
  if (agent && agent->Get<quest::QuestData>().IsDirty()) Show();
}

template <class Base>
void QuestPageBase<Base>::OnClose() {
  Reset();
  Base::OnClose();
}

template <class Base>
void QuestPageBase<Base>::SetList() {
  // These are sorted copies, so rows can be rendered from them later even after the table has
  // answered another query.
  _questList = QuestTemplateViewHelper::GetQuestListByType(_type, _seasonId, true, _activityQuestId);
}

template <class Base>
void QuestPageBase<Base>::ShowList() {
  // The count comes from the same vector the renderer indexes, so SetList has to run before this.
  if (_list) _list->SetNumItems(static_cast<int>(_questList.size()));
}

template <class Base>
void QuestPageBase<Base>::OnRenderQuestList(int index, platform::GObject* item) {
  auto* row = dynamic_cast<TemplateQuestItem*>(item);
  // An item of another type or an index outside the list is left untouched.
  if (index < 0 || !row || index >= static_cast<int>(_questList.size())) return;
  row->Assign(_questList[static_cast<std::size_t>(index)].QuestID, _seasonId);
}

// The template bodies live in this .cpp, so a page built on another base needs its own line here,
// or linking fails.
template class QuestPageBase<TemplateDialog>;
template class QuestPageBase<ui::UIDialog>;

// ---- the pages ----

void QuestTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  TemplateDialog::DescribeFields(f);
}

void QuestTemplate::Show() {
  QuestPageBase::Show();
  ShowTime();
}

void QuestTemplate::ShowTime() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
  if (!season || !season->ActivitySystemUnlockTable() || !BgItem()) return;
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    // Both the sub id and the row name must match; otherwise the background's end time is left
    // alone.
    if (row.SubID == _activityQuestId && row.Name == "ActivityPawnShopQuest")
      BgItem()->SetEndTime(0, ActivityTemplateHelper::GetEndTime(SeasonID()));
  }
}

void QuestTemplate::OnClickMask() {
  // The host's rule closes when the row asks; this page closes on a mask tap in any case.
  if (clickMaskToClose) {
    TemplateDialog::OnClickMask();
  } else {
    Close();
  }
}

void Quest2Template::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  TemplateDialog::DescribeFields(f);
}

void QuestTipTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

void QuestTipTemplate::InitComponent() {
  // The base call installs the list renderer, so it must stay. The back button is optional in the
  // layout.
  QuestPageBase::InitComponent();
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
}

}  // namespace activity
