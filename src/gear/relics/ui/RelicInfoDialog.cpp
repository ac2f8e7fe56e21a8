/*
 * Shows the relic collection in five pages that share one season filter: owned relics, suits,
 * handbook, star raising and levelling. A page or filter change, a showing of the dialog or a
 * change in the player's data leads to Refresh, which has FillPage collect groups of relics into
 * showInfo. Outside the suit page those groups are then sorted and flattened into valuesCount, the
 * row list the item provider and renderer read by index. The suit page draws its groups straight
 * from showInfo. Tapping a relic opens the detail dialog with the groups joined into one list, so
 * what showInfo holds also decides what the detail can page through.
 */
#include "gear/relics/ui/RelicInfoDialog.h"

#include <algorithm>
#include <set>

#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemData.h"
#include "net/LoginHelper.h"
#include "net/messages/relic.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

namespace detail_RelicInfoDialog {
// Negative when a comes first.
int HaveCompare(core::GameAgentBase& agent, const RelicWrapInfo& a, const RelicWrapInfo& b) {
  // The first difference decides: ready to raise a star, then ready to level, then higher quality,
  // then lower type. A quality 2 relic that can raise its star thus comes before a quality 5 one
  // that can't.
  const bool sa = RelicHelper::CanStarUp(agent, a.Info()), sb = RelicHelper::CanStarUp(agent, b.Info());
  if (sa != sb) return sa ? -1 : 1;
  const bool la = RelicHelper::CanLevelUp(agent, a.Info()), lb = RelicHelper::CanLevelUp(agent, b.Info());
  if (la != lb) return la ? -1 : 1;
  if (a.Qua() != b.Qua()) return a.Qua() > b.Qua() ? -1 : 1;
  if (a.Type() != b.Type()) return a.Type() < b.Type() ? -1 : 1;
  return 0;
}
int StarUpAndLevelUpCompare(const RelicWrapInfo& a, const RelicWrapInfo& b) {
  if (a.Qua() != b.Qua()) return a.Qua() > b.Qua() ? -1 : 1;
  if (a.Type() != b.Type()) return a.Type() < b.Type() ? -1 : 1;
  // A tie leaves the order of the two open, as std::sort is not stable.
  return 0;
}
int HandBookCompare(const RelicWrapInfo& a, const RelicWrapInfo& b) {
  if (a.Qua() != b.Qua()) return a.Qua() > b.Qua() ? -1 : 1;
  // The id settles ties, so two different relics never compare equal and the handbook order is the
  // same on each refresh.
  if (a.ID() != b.ID()) return a.ID() < b.ID() ? -1 : 1;
  return 0;
}
}  // namespace detail_RelicInfoDialog

void RelicInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Control("_relic", _relic, "GList");
  f.Control("_suit", _suit, "GList");
  f.Control("_addlist", _addlist, "GList");
  f.Control("_combo", _combo, "GComboBox");
  f.Control("_count", _count, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_addition", _addition);
  f.Controller("_onekeyState", _onekeyState);
  f.Control("_rule", _rule, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_onekeyBtn", _onekeyBtn, "GButton");
  f.Wrap("_relicBtn", _relicBtn);
  f.Wrap("_risingstarBtn", _risingstarBtn);
  f.Wrap("_upgradeBtn", _upgradeBtn);
  f.Control("_handbookBtn", _handbookBtn, "GButton");
  f.Control("_suitBtn", _suitBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> RelicInfoDialog::WaitReady() {
  // The suit lines name their tier's skill (SkillTable).
  co_await data::TableHelper::LoadTable<config::RelicTable, config::RelicStarTable, config::RelicLevelTable,
                                        config::RelicSuitTable, config::SkillTable>();
  // The base's wait is only started once the tables are loaded.
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void RelicInfoDialog::InitComponent() {
  // The season filter: "All", then every season up to the current one that has relics.
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  config::RelicTable::Instance().SetSeasonRelic(season);
  _Filer.clear();
  // _Filer maps an index of the combo box to a season; index 0 is "All", held as season 0.
  _Filer[0] = 0;
  std::vector<std::string> items{player::UITextHelper::GetStr("All")};
  core::GameAgent* agent = core::GameAgent::Default();
  // The seasons the table's shown relics name, up to the player's: a walk of the table's rows, not
  // a count up to the server's season (which may be as large as an int holds).
  std::set<std::int32_t> seasons;
  const config::RelicTable& relics = config::RelicTable::Instance();
  if (relics.IsLoaded()) {
    for (const auto& [quality, ids] : relics.GetQuaInfo()) {
      for (std::int32_t id : ids) {
        const config::Relic* row = relics.Get(id);
        // The set drops repeats and keeps the seasons ascending. Rows with a season below 1 get no
        // entry of their own.
        if (row && row->Season >= 1 && row->Season <= season) seasons.insert(row->Season);
      }
    }
  }
  for (std::int32_t i : seasons) {
    if (!agent || RelicHelper::GetHandbookRelicData(*agent, i).empty()) continue;
    // The key is taken before the push, so it equals the index the new item gets. With seasons 1
    // and 3 where season 1 has no handbook relics, season 3 gets index 1, not 2; the index
    // therefore can't stand in for the season.
    _Filer[static_cast<int>(items.size())] = i;
    items.push_back(player::UITextHelper::GetStr("RelicFilterName", i));
  }
  if (_combo) {
    _combo->SetItems(items);
    _combo->SetSelectedIndex(0);
    // Added after the first selection, so choosing "All" above can't run Refresh during the
    // set-up.
    _combo->OnChanged().Add([this](platform::EventContext&) {
      auto it = _Filer.find(_combo->SelectedIndex());
      seasonType = it == _Filer.end() ? 0 : it->second;
      Refresh();
    });
  }
  if (_relic) {
    _relic->SetItemProvider([this](int i) -> std::string {
      if (i < 0 || static_cast<std::size_t>(i) >= valuesCount.size()) return RelicInfo3List::ComponentUrl;
      // A nonzero Qua marks a title row; the rows of up to three relics carry 0 there.
      // OnRenderItem makes the same test, and the two must agree or the cast to the row's type
      // fails and the row stays undrawn.
      return valuesCount[static_cast<std::size_t>(i)].Qua != 0 ? kTitleUrl : RelicInfo3List::ComponentUrl;
    });
    _relic->SetItemRenderer([this](int i, platform::GObject* obj) { OnRenderItem(i, obj); });
  }
  if (_suit) {
    _suit->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* item = dynamic_cast<RelicSuitItem*>(obj);
      if (!item || i < 0 || static_cast<std::size_t>(i) >= showInfo.size()) return;
      const auto& [suit, relics] = showInfo[static_cast<std::size_t>(i)];
      item->Assgin(relics, suit, [this](std::int32_t id) { OpenDialog(id); });
    });
  }
  if (_addlist) {
    _addlist->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* cell = dynamic_cast<TipCell*>(obj);
      // The row count is the size of the map, so its keys have to run from 0 without gaps for each
      // row to find its attribute.
      auto it = _attData.find(i);
      if (cell && it != _attData.end()) cell->Assgin(it->second, i);
    });
  }
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  OnGearTap(_infoBtn, [this] { ClickInfo(); });
  OnGearTap(_rule, [this] { ui::UIHelper::ShowHelp(*this); });
  OnGearTap(_onekeyBtn, [this] { OneKeyRelic(); });
  // Each tab button selects its page (the package links a tab button to its page; the page change
  // refreshes).
  auto selectPage = [this](int page) { return [this, page] { SelectGearPage(_page, page); }; };
  OnGearTap(_relicBtn, selectPage(0));
  OnGearTap(_suitBtn, selectPage(1));
  OnGearTap(_handbookBtn, selectPage(2));
  OnGearTap(_risingstarBtn, selectPage(3));
  OnGearTap(_upgradeBtn, selectPage(4));
  // The stage is shared and can outlive the dialog, so its listener holds a weak pointer: it
  // neither keeps the dialog alive nor calls into a destroyed one.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  _maskListener = platform::Stage::Inst().OnTouchBegin().Add([self](platform::EventContext&) {
    if (auto d = std::dynamic_pointer_cast<RelicInfoDialog>(self.lock())) d->OnClickedMask();
  });
}

RelicInfoDialog::~RelicInfoDialog() {
  if (_maskListener >= 0) platform::Stage::Inst().OnTouchBegin().Remove(_maskListener);
}

void RelicInfoDialog::OnShow() {
  UIDialog::OnShow();
  // OnUpdate skips the frames in which the dialog is not visible, so changes from that time are
  // picked up here.
  Refresh();
}

void RelicInfoDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const bool top = ui::UIHelper::IsAcitveStackTopeast<RelicInfoDialog>(false);
  if (agent->Get<RelicData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    if (top) {
      needRefresh = false;
      Refresh();
    } else {
      // While another dialog is on top only the red dots follow the data; the costlier rebuild is
      // remembered and done once, in the first update that finds this dialog on top again.
      needRefresh = true;
      SetRedDot();
    }
  }
  if (top && needRefresh) {
    needRefresh = false;
    Refresh();
  }
}

int RelicInfoDialog::Page() const { return _page ? _page->SelectedIndex() : 0; }

void RelicInfoDialog::FillPage() {
  // Cleared before the agent check, so without an agent the page is empty instead of showing old
  // groups.
  showInfo.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  switch (Page()) {
    case 0:
      showInfo = RelicHelper::GetHaveRelicData(*agent, seasonType);
      break;
    case 1:
      // On this page the key of a group is the suit's id; on the others it is the quality plus
      // one, as OnRenderItem's title shows.
      for (const auto& [suit, ids] : RelicHelper::GetSuitRelicData(*agent, seasonType)) {
        std::vector<RelicWrapInfo> relics;
        for (std::int32_t id : ids) relics.emplace_back(*agent, id);
        showInfo.emplace_back(suit, std::move(relics));
      }
      break;
    case 2:
      showInfo = RelicHelper::GetHandbookRelicData(*agent, seasonType);
      break;
    case 3:
      showInfo = RelicHelper::GetStarUpRelicData(*agent, seasonType);
      break;
    case 4:
      showInfo = RelicHelper::GetLevelUpRelicData(*agent, seasonType);
      break;
    default:
      break;
  }
}

void RelicInfoDialog::SortShowInfo() {
  using namespace detail_RelicInfoDialog;
  keys.clear();
  valuesCount.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  const int page = Page();
  for (auto& [key, relics] : showInfo) {
    keys.push_back(key);
    std::sort(relics.begin(), relics.end(), [&](const RelicWrapInfo& a, const RelicWrapInfo& b) {
      // The comparison must be strict, hence "< 0": equal relics yield false both ways, as
      // std::sort requires.
      if (page == 0) return agent && HaveCompare(*agent, a, b) < 0;
      if (page == 2) return HandBookCompare(a, b) < 0;
      return StarUpAndLevelUpCompare(a, b) < 0;
    });
    // Each group becomes a title row followed by rows of three. Seven relics under key 4 give a
    // title with Qua 4, then rows of 3, 3 and 1 with Qua 0. A key of 0 would make the title pass
    // for a relic row.
    valuesCount.emplace_back(key, 0, std::vector<RelicWrapInfo>{});
    for (std::size_t p = 0; p < relics.size(); ++p) {
      if (p % 3 == 0) {
        valuesCount.emplace_back(0, key, std::vector<RelicWrapInfo>{relics[p]});
      } else {
        // back() is this group's own row, since p = 0 has already added one after the title.
        valuesCount.back().data.push_back(relics[p]);
      }
    }
  }
  ShowInfo();
}

void RelicInfoDialog::ShowInfo() {
  if (!_relic) return;
  const int first = _relic->FirstIndex();
  _relic->SetNumItems(static_cast<int>(valuesCount.size()));
  // The count may be unchanged while the rows differ, so a redraw is asked for explicitly.
  _relic->RefreshVirtualList();
  // Keeps the scroll position unless the list became shorter than it.
  _relic->SetFirstIndex(first);
}

void RelicInfoDialog::OnRenderItem(int i, platform::GObject* obj) {
  if (i < 0 || static_cast<std::size_t>(i) >= valuesCount.size()) return;
  const ShowRelicListData& row = valuesCount[static_cast<std::size_t>(i)];
  if (row.Qua != 0) {
    auto* title = dynamic_cast<RelicInfoTitle*>(obj);
    auto it = std::find_if(showInfo.begin(), showInfo.end(), [&](const auto& g) { return g.first == row.Qua; });
    // The title takes the whole group, not just one row's relics, and the key less one: key 4 is
    // passed as 3.
    if (title && it != showInfo.end()) title->Assgin(it->second, row.Qua - 1);
    return;
  }
  if (auto* cells = dynamic_cast<RelicInfo3List*>(obj)) {
    cells->Assgin(row.data, Page(), [this](std::int32_t id) { OpenDialog(id); });
  }
}

void RelicInfoDialog::Refresh() {
  FillPage();
  if (Page() == 1) {
    keys.clear();
    for (const auto& group : showInfo) keys.push_back(group.first);
    if (_suit) _suit->SetNumItems(static_cast<int>(showInfo.size()));
  } else {
    SortShowInfo();
  }
  // A refresh closes the attribute panel, whose totals are gathered only when it is opened and
  // could be out of date by now.
  SelectGearPage(_addition, 0);
  SelectGearPage(_state, showInfo.empty() ? 1 : 0);
  core::GameAgent* agent = core::GameAgent::Default();
  if (_count && agent) {
    const auto& infos = agent->Get<RelicData>().Infos();
    // A star below 0 means the relic is not active, so a relic at star 0 already counts.
    const auto active = std::count_if(infos.begin(), infos.end(), [](const auto& r) { return r.Star >= 0; });
    _count->SetText(player::UITextHelper::GetStr("RelicTitle", static_cast<std::int64_t>(active),
                                                 static_cast<std::int64_t>(config::RelicTable::Instance().SeasonRelicCount)));
  }
  SetRedDot();
  SetOnekey();
}

void RelicInfoDialog::SetRedDot() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (_relicBtn) SelectGearPage(_relicBtn->redDot, 0);
  const RelicHelper::RelicUpDots dots = RelicHelper::RelicRedDots(*agent);
  if (_risingstarBtn) SelectGearPage(_risingstarBtn->redDot, dots.starUp ? 1 : 0);
  // The level dot uses page 2 of its controller where the star dot uses page 1.
  if (_upgradeBtn) SelectGearPage(_upgradeBtn->redDot, dots.levelUp ? 2 : 0);
}

void RelicInfoDialog::SetOnekey() {
  bool any = false;
  // Reads showInfo, so it must run after FillPage. Stars 2, 0 and -1 on the star page turn the
  // button's state to 1; on any other page it stays 0.
  if (Page() == 3) {
    for (const auto& group : showInfo) {
      any = any || std::any_of(group.second.begin(), group.second.end(), [](const RelicWrapInfo& r) { return r.Star() < 0; });
    }
  }
  SelectGearPage(_onekeyState, any ? 1 : 0);
}

void RelicInfoDialog::OneKeyRelic() {
  // The callback captures nothing and looks the agent up when it runs, so it doesn't depend on
  // this dialog still being open.
  ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr("RelicReqOneClickAct"), [] {
    if (core::GameAgent* agent = core::GameAgent::Default()) {
      RelicHelper::RelicCallSer(*agent, 0, pbproto::RelicRequestType::RelicReqOneClickAct, "");
    }
  }).Forget();
}

void RelicInfoDialog::ClickInfo() {
  // Stamped before anything else, so that OnClickedMask ignores a touch handled in this same
  // frame.
  _visibleFrame = platform::Time::FrameCount();
  if (!_addition) return;
  if (_addition->SelectedIndex() == 1) {
    SelectGearPage(_addition, 0);
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // Filled before the row count is set, because the renderer reads _attData.
  _attData = agent ? RelicHelper::SortAllAdditon(*agent) : decltype(_attData){};
  if (_addlist) _addlist->SetNumItems(static_cast<int>(_attData.size()));
  SelectGearPage(_addition, 1);
}

void RelicInfoDialog::OnClickedMask() {
  if (!_addition || _addition->SelectedIndex() != 1) return;
  // The listener hears touches anywhere on the stage, including the one that opened the panel.
  // Opened in frame 120, the panel ignores a touch in frame 120 and closes on one in 121.
  if (_visibleFrame == platform::Time::FrameCount()) return;
  SelectGearPage(_addition, 0);
}

void RelicInfoDialog::OpenDialog(std::int32_t RelicId) {
  std::vector<RelicWrapInfo> list;
  // Joined in group order, so the arrows cross from one group to the next: groups {5, 2} and {9}
  // give 5, 2, 9, and right of 2 comes 9. The relics are copied because the next Refresh clears
  // showInfo.
  for (const auto& group : showInfo) list.insert(list.end(), group.second.begin(), group.second.end());
  // Relics opened from the handbook page are shown in preview mode.
  const bool preview = Page() == 2;
  hero::OpenDialogAs<IRelicDetailView>(
      kDetailDialog, [RelicId, list = std::move(list), preview](IRelicDetailView& d) { d.Assgin(RelicId, list, preview); });
}

}  // namespace gear
