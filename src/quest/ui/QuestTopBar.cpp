/*
 * Fills a row of reward nodes and a final node from the quest model and the config tables, and
 * turns taps into bubbles and claim requests. QuestTopBar::Assign sets the mode, then the
 * renderer, then the item count, which leads to Render and TopBarItem::Assign for each node. In
 * seven-day mode the bar replaces each node's own tap handler, because only the bar knows which
 * other bubble is open.
 */
#include "quest/ui/QuestTopBar.h"

#include "config/ItemTable.h"
#include "config/QuestTable.h"
#include "config/SevenDayAwardTable.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ListTool.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "quest/model/QuestServices.h"

namespace quest {

namespace detail_QuestTopBar {

// A node without the controller counts as being on page 0, which the tap code reads as closed.
int Page(const platform::Controller* controller) { return controller ? controller->SelectedIndex() : 0; }

int SevenDayRows() {
  const auto& table = config::SevenDayAwardTable::Instance();
  return table.IsLoaded() ? static_cast<int>(table.RawData().size()) : 0;
}

const config::Quest* QuestRow(std::int32_t id) {
  const auto& table = config::QuestTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

}  // namespace detail_QuestTopBar

using detail_QuestTopBar::Page;

void TopBarItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TopBarItem>(); });
}

void TopBarItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TopBarItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_button", _button);
  f.Control("_num", _num);
  f.Control("_icon", _icon);
  f.Control("_numText", _numText);
  f.Control("_gift", _gift);
  f.Control("_role", _role);
  f.Controller("_type", _type);
}

std::int32_t TopBarItem::State() const { return QuestHelper::IsGetById_Type(_id, _uiQuestType); }

void TopBarItem::Assign(std::int32_t id, UIQuestType type) {
  _id = id;
  _uiQuestType = type;
  // List nodes are assigned again and again, so the flag keeps handlers from piling up. ReplaceTap
  // clears the flag, so the next Assign adds OnNodeTap back; a caller that wants its own tap has
  // to call ReplaceTap after every Assign.
  if (!ownTap_) {
    ownTap_ = true;
    OnClick().Add([this](platform::EventContext&) { OnNodeTap(); });
  }
  const bool sevenDay = type == UIQuestType::SevenDayQuest;
  platform::uitk::SelectPage(_state, State());
  if (!sevenDay) {
    const config::Quest* row = detail_QuestTopBar::QuestRow(id);
    // Award is a flat list of id and amount, so the first reward needs at least two entries.
    if (row && row->Award.size() >= 2) {
      const auto& items = config::ItemTable::Instance();
      const config::Item* item = items.IsLoaded() ? items.Get(row->Award[0]) : nullptr;
      if (_icon) _icon->SetUrl(item ? item->Icon : std::string());
      if (_num) _num->SetText(std::to_string(row->Award[1]));
    }
  }
  if (_numText) _numText->SetText(std::to_string(QuestHelper::GetNumById_Type(id, type)));
  if (_gift) {
    // Clearing first keeps a reused node from showing its former rewards. Outside seven-day mode
    // the list stays empty.
    wrapItem.clear();
    if (sevenDay) {
      const auto& awards = config::SevenDayAwardTable::Instance();
      if (const config::SevenDayAward* row = awards.IsLoaded() ? awards.Get(id) : nullptr) {
        wrapItem = item::ListTool::GetItemList(row->Award);
      }
    }
    const auto& show = QuestServices::Get().showGiftItems;
    if (show) show(*_gift, wrapItem);
  }
  if (_role) {
    platform::uitk::SelectPage(_type, 0);
    // The loop does not stop at the first hero, so with several heroes the last one is shown. The
    // page count check covers a controller that has no hero page.
    for (const item::ItemWrapInfo& reward : wrapItem) {
      const config::Item* row = reward.ItemConfig();
      if (!row || row->Type != pbproto::ItemType::ItemHero) continue;
      showItem = reward;
      if (item::IItemCell* cell = item::ItemCells::Get().CellOf(_role)) cell->SetInfo(reward);
      if (_type && _type->PageCount() > 1) platform::uitk::SelectPage(_type, 1);
    }
  }
}

void TopBarItem::ReplaceTap(std::function<void()> tap) {
  OnClick().Clear();
  ownTap_ = false;
  OnClick().Add([tap = std::move(tap)](platform::EventContext&) { tap(); });
}

// A claimable node, state 1, skips the bubble or item tip, but the request goes out in every
// state.
void TopBarItem::OnNodeTap() {
  const bool sevenDay = _uiQuestType == UIQuestType::SevenDayQuest;
  if (State() != 1) {
    if (sevenDay) {
      platform::uitk::SelectPage(_button, Page(_button) == 0 ? 1 : 0);
    } else if (const config::Quest* row = detail_QuestTopBar::QuestRow(_id); row && row->Award.size() >= 2) {
      if (auto* agent = core::GameAgent::Default()) {
        const std::int32_t itemId = row->Award[0];
        item::ItemHelper::ShowItemTip(*agent, itemId, item::BuyHelper::GetMoneyNum(*agent, itemId)).Forget();
      }
    }
  }
  if (sevenDay) {
    Day7QuestHelper::SendTopBarClick();
  } else {
    QuestHelper::SendTopBarClick(_id);
  }
}

void QuestTopBar::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num);
  f.Control("_bar", _bar);
  f.Control("_list", _list);
  f.Controller("_state", _state);
  f.Control("_finitem", _finitem);
}

int QuestTopBar::NodeCount() const {
  // The last row belongs to the final node: 8 rows give 7 list nodes, and an unloaded table gives
  // max(0, -1) = 0.
  if (_uiQuestType == UIQuestType::SevenDayQuest) return std::max(0, detail_QuestTopBar::SevenDayRows() - 1);
  return 5;
}

void QuestTopBar::Assign(UIQuestType type) {
  _uiQuestType = type;
  Init();
  Show();
  if (type != UIQuestType::SevenDayQuest || !_finitem) return;
  const std::int32_t id = QuestHelper::GetIdByIndex(detail_QuestTopBar::SevenDayRows() - 1, type);
  _finitem->Assign(id, type);
  TopBarItem* fin = _finitem;
  // This must follow the final node's Assign, which puts the node's own handler back.
  _finitem->ReplaceTap([this, fin] { SevenDayTap(*fin); });
}

void QuestTopBar::Init() {
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* node) { Render(index, node); });
  // With a maximum of 1, the value set in Show is read as a share of the whole.
  if (_bar) _bar->SetMax(1);
}

void QuestTopBar::Show() {
  if (_num) _num->SetText(std::to_string(QuestHelper::GetNumByQuestType(_uiQuestType)));
  if (_bar) _bar->SetValue(QuestHelper::GetTopBarByType(_uiQuestType));
  if (_list) {
    const int count = NodeCount();
    // An unchanged count still needs a redraw for new states.
    if (_list->NumItems() == count) {
      _list->RefreshVirtualList();
    } else {
      _list->SetNumItems(count);
    }
  }
  if (_uiQuestType != UIQuestType::SevenDayQuest) platform::uitk::SelectPage(_state, _uiQuestType == UIQuestType::Week ? 1 : 0);
}

void QuestTopBar::Render(int index, platform::GObject* node) {
  auto* item = dynamic_cast<TopBarItem*>(node);
  if (index < 0 || !item) return;
  item->Assign(QuestHelper::GetIdByIndex(index, _uiQuestType), _uiQuestType);
  if (_uiQuestType == UIQuestType::SevenDayQuest) item->ReplaceTap([this, item] { SevenDayTap(*item); });
}

// Say node 2 is open and node 4 is tapped: node 4 is on page 0, so node 2 is closed, node 4 is
// remembered and then flipped to 1. A second tap on node 4 finds page 1, skips the inner block and
// flips it back to 0. The remembered node is a weak pointer, so one that no longer exists is
// simply passed over.
void QuestTopBar::SevenDayTap(TopBarItem& node) {
  if (node.State() != 1) {
    if (Page(node._button) == 0) {
      if (auto shown = std::dynamic_pointer_cast<TopBarItem>(_curShowItem.lock()); shown && shown.get() != &node) {
        platform::uitk::SelectPage(shown->_button, 0);
      }
      _curShowItem = node.shared_from_this();
    }
    platform::uitk::SelectPage(node._button, Page(node._button) == 0 ? 1 : 0);
  }
  Day7QuestHelper::SendTopBarClick();
}

}  // namespace quest
