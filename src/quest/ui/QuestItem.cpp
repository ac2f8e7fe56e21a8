/*
 * Draws one quest row from the quest table and answers its buttons. Assign stores the quest id and
 * claim parameters, attaches the click handlers once, then redraws; taps later read whatever was
 * assigned last. The config row is looked up by id on each draw and claim and never stored, so a
 * table reload leaves no stale pointer. CommonQuestItem adds a chapter claim button, and
 * FriendQuest changes the button texts and what a claim sends.
 */
#include "quest/ui/QuestItem.h"

#include <string>

#include "config/ItemTable.h"
#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "modes/chapter/ChapterHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/IdNumItemLists.h"

namespace quest {

namespace detail_QuestItem {

// Null while the table isn't loaded, so callers test the result before using it.
const config::Quest* Row(std::int32_t id) {
  const auto& table = config::QuestTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

}  // namespace detail_QuestItem

void QuestItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<QuestItem>(); });
}

// DescribeFields is virtual, so this one call also binds the fields a derived row adds.
void QuestItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void QuestItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num);
  f.Control("_icon", _icon);
  f.Control("_title", _title);
  f.Control("_barNum", _barNum);
  f.Control("_bar", _bar);
  f.Controller("_state", _state);
  f.Control("_item", _item);
  f.Control("_goBtn", _goBtn);
  f.Control("_getBtn", _getBtn);
  f.Control("_list", _list);
}

void QuestItem::Assign(std::int32_t id, std::int32_t param, pbproto::QuestSubType subType) {
  _id = id;
  _param = param;
  _subType = subType;
  Init();
  Show();
}

// Assign runs again whenever a cell is reused, and without the flags each run would add another
// handler and one tap would send several claims. The handlers capture the object, not the id, so
// they act on the quest now shown.
void QuestItem::Init() {
  if (!handlersAttached_) {
    handlersAttached_ = true;
    if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { OnGetClick(); });
    if (_goBtn) _goBtn->OnClick().Add([this](platform::EventContext&) { OnGoClick(); });
  }
  if (auto* common = dynamic_cast<CommonQuestItem*>(this); common && !common->chapterAttached_) {
    common->chapterAttached_ = true;
    if (common->_chapterGetBtn) {
      common->_chapterGetBtn->OnClick().Add([common](platform::EventContext&) { common->OnChapterGetClick(); });
    }
  }
}

bool QuestItem::ShowsRewardList(pbproto::QuestType type) const {
  using T = pbproto::QuestType;
  return type == T::QuestInviteNew || type == T::QuestInviteOld || type == T::QuestActivity;
}

// Awards are flat id, count, id, count lists, and this gives the index of the last pair's id: size
// 6 gives 4, size 2 gives 0. Below 2 there is no pair and the result is -1.
int QuestItem::ExtraRewardAt(std::size_t awardSize) const { return awardSize > 1 ? static_cast<int>(awardSize) - 2 : -1; }

void QuestItem::Show() {
  const config::Quest* row = detail_QuestItem::Row(_id);
  if (row) {
    ShowReward();
    if (_title) _title->SetText(row->Name);
    OnTitle(QuestRowView{row->Type, row->SysJump});
  }
  // Set even without a config row; the texts, bar and rewards then stay as last drawn.
  platform::uitk::SelectPage(_state, QuestHelper::GetStateById(_id));
  if (row) {
    if (_barNum) _barNum->SetText(QuestHelper::GetBarNumText(_id));
    if (_bar) {
      // GetBarNum is drawn as a share of 1, so the maximum is fixed and not the quest's target.
      _bar->SetMax(1);
      _bar->SetValue(QuestHelper::GetBarNum(_id));
    }
    ShowExtraReward();
  }
}

void QuestItem::ShowReward() {
  const config::Quest* row = detail_QuestItem::Row(_id);
  if (!row || row->Award.size() < 2) return;
  const auto& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(row->Award[0]) : nullptr;
  // An unknown item clears the icon, so a reused cell doesn't keep the previous quest's picture.
  if (_icon) _icon->SetUrl(item ? item->Icon : std::string());
  if (_num) _num->SetText(std::to_string(row->Award[1]));
  if (_list && ShowsRewardList(row->Type)) widget::IdNumItemList::Show(*_list, row->Award, true);
}

void QuestItem::ShowExtraReward() {
  if (!_item) return;
  const config::Quest* row = detail_QuestItem::Row(_id);
  const int at = row ? ExtraRewardAt(row->Award.size()) : -1;
  if (at < 0) {
    _item->SetVisible(false);
    return;
  }
  const std::int32_t itemId = row->Award[static_cast<std::size_t>(at)];
  const std::int32_t count = row->Award[static_cast<std::size_t>(at) + 1];
  _item->SetVisible(true);
  if (item::IItemCell* cell = item::ItemCells::Get().CellOf(_item)) cell->SetInfo(item::ItemWrapInfo(itemId, count));
  // This handler captures the item id, so it has to be replaced on each draw, unlike those in
  // Init. Without Clear, a redrawn cell would open one tip for each time it was drawn.
  _item->OnClick().Clear();
  _item->OnClick().Add([itemId](platform::EventContext&) {
    if (auto* agent = core::GameAgent::Default()) {
      item::ItemHelper::ShowItemTip(*agent, itemId, item::BuyHelper::GetMoneyNum(*agent, itemId)).Forget();
    }
  });
}

void QuestItem::OnGoClick() {
  QuestHelper::JumpTo(_id);
  ui::UIHelper::CloseDialog("QuestDialog");
}

// The claim goes out by quest type with the assigned parameters, not by this row's id. If the row
// has left the table, nothing is sent.
void QuestItem::OnGetClick() {
  const config::Quest* row = detail_QuestItem::Row(_id);
  if (!row) return;
  QuestHelper::SendQuestRequest(row->Type, _param, _subType);
}

void CommonQuestItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CommonQuestItem>(); });
}

void CommonQuestItem::DescribeFields(ui::BindFieldList& f) {
  // The base call has to stay, or the shared controls would be left unbound.
  QuestItem::DescribeFields(f);
  f.Control("_chapterGetBtn", _chapterGetBtn);
}

void CommonQuestItem::OnChapterGetClick() {
  const std::optional<std::vector<std::int32_t>> ids = modes::ChapterHelper::GetChapterCanGetAwardList();
  // Neither a missing list nor an empty one sends a request.
  if (ids && !ids->empty()) QuestHelper::SendQuestRequest(*ids);
}

void FriendQuest::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<FriendQuest>(); });
}

void FriendQuest::DescribeFields(ui::BindFieldList& f) {
  QuestItem::DescribeFields(f);
  f.Controller("_hadBtn", _hadBtn);
}

void FriendQuest::OnTitle(const QuestRowView& row) {
  platform::uitk::SelectPage(_hadBtn, row.sysJump > 0 ? 1 : 0);
  if (_goBtn) _goBtn->SetTitle(ui::UITextSource::GetStr(row.type == pbproto::QuestType::QuestInviteNew ? "InviteGo" : "Invite"));
}

// Takes the group from the config row, so the parameters given to Assign play no part in this
// claim.
void FriendQuest::OnGetClick() {
  const config::Quest* row = detail_QuestItem::Row(_id);
  if (!row) return;
  QuestHelper::SendQuestRequest(row->Type, row->Group);
}

}  // namespace quest
