/*
 * Shows what a hero gets back from a level or star reset and sends the reset once it is confirmed.
 * Becoming ready sends a request for the return lists, and the answer is kept in _notify;
 * separately, the opener hands over the hero and the page through Assign. Both paths end in
 * Refresh, which redraws from the hero, the answer and the selected page, and works out _canDo and
 * needItems. OnClicked relies on those two results, so whatever changes the hero, the page or the
 * answer must be followed by a Refresh.
 */
#include "hero/ui/StarReturnDialog.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi2.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/StarRiseCost.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemData.h"
#include "item/UnitItem.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

namespace detail_StarReturnDialog {
// Skips a control the layout does not have, so the callers need no null checks. The action is
// moved into the handler and stays with the control's click event.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
}  // namespace detail_StarReturnDialog

// Reads the uid the opener stored, so that has to be set before the dialog is opened. The request
// is not awaited: the dialog becomes ready with no lists, and Refresh has to cope with an empty
// _notify.
platform::Task<bool> StarReturnDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroStarTable>();
  // The return lists arrive later, through OnStarReturnNotify.
  SendStarReturnInfos(StarReturnReqHeroUID());
  co_return true;
}

void StarReturnDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_useBtn", _useBtn, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  f.Controller("_page", _page);
  f.Controller("_isLow", _isLow);
  f.Controller("_numItem", _numItem);
  f.Controller("_state", _state);
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Wrap("_role1", _role1);
  f.Wrap("_role2", _role2);
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void StarReturnDialog::InitComponent() {
  UIDialog::InitComponent();
  using detail_StarReturnDialog::OnTap;
  // The controllers may live on the widget the controls bind from.
  if (_widget) {
    // A controller that was already bound is kept; the widget is asked just for those still null.
    if (!_page) _page = _widget->GetController("page");
    if (!_isLow) _isLow = _widget->GetController("isLow");
    if (!_numItem) _numItem = _widget->GetController("numItem");
    if (!_state) _state = _widget->GetController("state");
  }
  OnTap(_backBtn, [this] { Close(); });
  OnTap(_cancelBtn, [this] { Close(); });
  OnTap(_useBtn, [this] { OnClicked(); });
  // Check mode lets the button hold a selected state, which OnClicked later sends as param1.
  if (_chooseBtn) _chooseBtn->SetMode(platform::GButton::Mode::Check);
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderItem(i, item); });
    // The provider gets the same shared vector the renderer reads. SetData refills this vector in
    // place and does not swap in a new one.
    item::UnitItemHelper::SetItemProvider(*_list, _itemWrapInfos);
  }
}

void StarReturnDialog::OnClose() {
  // A late answer must not refresh a closed screen.
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<HeroData>().OnStarReturnNotify = nullptr;
  // Expires the weak pointer held by the answer handler, a second guard beside the cleared
  // callback.
  alive_.reset();
}

// Asks for the return lists and installs the handler for the answer. There is one callback slot,
// so a later call replaces the earlier handler. Without a default agent nothing is sent or
// installed.
void StarReturnDialog::SendStarReturnInfos(const std::string& heroUID) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::HeroRequest req;
  req.reqType = pbproto::HeroRequestType::HeroReqResetReturn;
  req.heroUid = heroUID;
  auto& heroes = agent->Get<HeroData>();
  heroes.SendReq(req);
  std::weak_ptr<int> alive = alive_;
  heroes.OnStarReturnNotify = [this, alive](const pbproto::HeroResetReturnNotify& notify) {
    // The handler holds a raw this, so the token is tested before any member is touched.
    if (alive.expired()) return;
    _notify = notify;
    Refresh();
  };
}

// The argument and the page index run opposite ways: 1 becomes true and opens the level page,
// whose index is 0, while 0 opens the star page, whose index is 1.
void StarReturnDialog::Assgin(const HeroWrapInfo& hero, std::int32_t levelOrStarPage) { Assign(hero, levelOrStarPage != 0); }

// The hero is stored before the page is selected, because the page's change event runs Refresh at
// once and that reads _wrapInfo.
void StarReturnDialog::Assign(const HeroWrapInfo& hero, bool levelOrStarPage) {
  _tabPage = levelOrStarPage ? Page::ReturnLevel : Page::ReturnStar;
  _wrapInfo = hero;
  // Selecting the page refreshes through its change event; refresh once more in case it did not change.
  platform::uitk::SelectPage(_page, static_cast<int>(_tabPage));
  Refresh();
}

// Redraws when a hero, item or player value changed, since these feed the hero shown, the gems
// owned and the reset counter. A hero that is no longer in the roster keeps its last known record.
void StarReturnDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  auto& heroes = agent->Get<HeroData>();
  if (heroes.IsDirty() || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty()) {
    // A push replaces the record: show the hero as it is now.
    if (_wrapInfo.HasUID()) {
      auto it = heroes.heroDict.find(_wrapInfo.UID());
      if (it != heroes.heroDict.end() && it->second) _wrapInfo = HeroWrapInfo(it->second);
    }
    Refresh();
  }
}

void StarReturnDialog::ShowStars(RoleCamp& camp, std::int32_t star, std::int32_t spcStar, std::int32_t subStar,
                                 std::int32_t awake) {
  if (camp.stars) camp.stars->SetStar(star, 0, spcStar, subStar, awake);
  // The stars show in the wrapper's row, not in the cell.
  if (camp.role) platform::uitk::SelectPage(camp.role->hasStar, 0);
}

// Redraws the whole dialog and recomputes what OnClicked depends on. The page controller decides
// the mode, and any index other than 1 means the level page. An answer that arrives before Assign
// stops at the hero check; it is already stored, so the Refresh in Assign shows it.
void StarReturnDialog::Refresh() {
  if (_page) _tabPage = _page->SelectedIndex() == 1 ? Page::ReturnStar : Page::ReturnLevel;
  if (!_wrapInfo.HasHero()) return;
  const bool starPage = _tabPage == Page::ReturnStar;
  // The record's own level: a hero in an altar cell shows the altar's level elsewhere, but its
  // reset returns what its own levels cost.
  const std::int32_t level = _wrapInfo.Info() ? _wrapInfo.Info()->Level() : 0;
  const std::int32_t spc = config::ClientParameterTable::StarUpSpcBgLevel;
  if (_role1) {
    if (_role1->role) {
      _role1->role->SetInfo(_wrapInfo);
      _role1->role->SetLevel(level, false);
    }
    if (_role1->roleLevel) _role1->roleLevel->SetText(player::UITextHelper::GetLevel(level, false));
    ShowStars(*_role1, _wrapInfo.Star(), spc, _wrapInfo.SubStar(), _wrapInfo.Awake());
    platform::uitk::SelectPage(_role1->state, starPage ? 1 : 0);
  }
  if (_role2) {
    if (_role2->role) _role2->role->SetInfo(_wrapInfo);
    if (_role2->roleLevel) _role2->roleLevel->SetText(player::UITextHelper::GetLevel(level, false));
    platform::uitk::SelectPage(_role2->state, starPage ? 1 : 0);
  }
  if (starPage) {
    const std::vector<pbproto::HeroResetReturnInfo>* list = _notify ? &_notify->starResetReturn : nullptr;
    // The star page needs a non-empty star list from the server. With no answer yet, or an empty
    // list, the second hero repeats the current stars and the button stays greyed.
    if (_notify && !_notify->starResetReturn.empty()) {
      const config::Hero* row = _wrapInfo.Config();
      // The reset stops at the greater of the configured minimum and the star the hero is born
      // with. With a minimum of 5 and a birth star of 6, a 7-star hero returns to 6, while a
      // 6-star hero has nothing to undo and _canDo is false.
      const std::int32_t target = std::max(config::ClientParameterTable::StarReturnMinStar, row ? row->InitStar : 0);
      if (_role2) {
        if (_role2->role) _role2->role->SetStar(target, 0, 0);
        ShowStars(*_role2, target, -1, 0, 0);
      }
      _canDo = target < _wrapInfo.Star();
    } else {
      if (_role2) ShowStars(*_role2, _wrapInfo.Star(), spc, _wrapInfo.SubStar(), _wrapInfo.Awake());
      _canDo = false;
    }
    // A star reset leaves the level alone, so both sides show the same one.
    if (_role2 && _role2->role) _role2->role->SetLevel(level, false);
    // A null list, before the answer, leaves the shown items as they are; an empty list in the
    // answer clears them.
    SetData(list);
  } else {
    if (_role2) {
      if (_role2->role) _role2->role->SetLevel(1, false);
      if (_role2->roleLevel) _role2->roleLevel->SetText(player::UITextHelper::GetLevel(1, false));
      ShowStars(*_role2, _wrapInfo.Star(), spc, _wrapInfo.SubStar(), _wrapInfo.Awake());
    }
    SetData(_notify ? &_notify->levelResetReturn : nullptr);
    // Level 1 is already the reset level. Unlike the star page, this does not wait for the return
    // lists.
    _canDo = level > 1;
  }

  // The cost by the resets of this mode already made; past the end of the list, its last entry.
  needItems.clear();
  const auto& gems = starPage ? config::ParameterTable::HeroStarResetNeedGem : config::ParameterTable::HeroLevelResetNeedGem;
  if (gems.empty()) {
    // Without a cost list the reset cannot be priced: stay greyed rather than read before the list.
    core::Log::Error(std::string("[StarReturnDialog] empty ") + (starPage ? "HeroStarResetNeedGem" : "HeroLevelResetNeedGem") +
                     ": the reset stays off");
    _canDo = false;
    checkItemsOK = false;
  } else {
    core::GameAgent* agent = core::GameAgent::Default();
    const std::uint64_t times = agent ? agent->Get<player::PlayerValueData>().GetValue(
                                            pbproto::PlayerValueType::PlayerValueHeroResetTimes, starPage ? 2 : 1)
                                      : 0;
    // The emptiness check above keeps size() - 1 from wrapping. With the list {0, 100, 200}, no
    // earlier reset costs 0, one costs 100, and five are capped at index 2 and cost 200.
    const std::size_t index = std::min<std::uint64_t>(times, gems.size() - 1);
    const std::int64_t cost = gems[index];
    // Item id 1 is the gems, the same id whose balance is compared on the next line.
    needItems[1] = cost;
    checkItemsOK = HeroServices::MoneyNum(1) >= cost;
  }
  // The greying follows _canDo alone. A player short of gems can still press the button and is
  // then led to the gem source.
  platform::uitk::SelectPage(_isLow, _canDo ? 0 : 1);
  if (_useBtn) _useBtn->SetGrayed(!_canDo);
  // Set after SetData has refilled the vector, so that the rendered indices match its entries.
  if (_list) _list->SetNumItems(static_cast<int>(_itemWrapInfos->size()));
  SetConsumeItems();
}

// Null means there is nothing new and the shown list stays. Otherwise the list is rebuilt without
// the entries whose item id is below 1.
void StarReturnDialog::SetData(const std::vector<pbproto::HeroResetReturnInfo>* list) {
  if (!list) return;
  _itemWrapInfos->clear();
  for (const pbproto::HeroResetReturnInfo& entry : *list) {
    if (entry.ItemID >= 1) _itemWrapInfos->emplace_back(entry.ItemID, entry.ItemNum);
  }
}

void StarReturnDialog::OnRenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<item::UnitItem*>(item);
  // The vector changes before the list's count does, so an index past its end is ignored.
  if (!cell || index < 0 || index >= static_cast<int>(_itemWrapInfos->size())) return;
  const item::ItemWrapInfo& info = (*_itemWrapInfos)[static_cast<std::size_t>(index)];
  cell->SetInfo(info);
  cell->SetNum(player::UITextHelper::GetItemNum(info.ID(), info.Num()));
  cell->SetHasNum(true);
}

void StarReturnDialog::SetConsumeItems() {
  // The helper fills the two cost cells and returns the page for _numItem: a free reset gives page
  // 0, a single gem cost page 1.
  platform::uitk::SelectPage(_numItem, ShowStarRiseCost(_asset1.get(), _asset2.get(), needItems));
}

// Sends the reset for the current page, provided Refresh allowed it and the hero has a uid. If
// something is lacking, its source opens and the dialog stays, so the player can try again.
void StarReturnDialog::OnClicked() {
  if (!_canDo || !_wrapInfo.HasUID()) return;
  std::map<std::int32_t, std::int64_t> cost;
  for (const auto& [id, count] : needItems) {
    // Zero costs are left out, so a free reset checks an empty map and cannot be reported as
    // lacking.
    if (count >= 1) cost[id] = count;
  }
  if (OpenFirstLackingSource(cost)) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::HeroRequest req;
  req.reqType =
      _tabPage == Page::ReturnStar ? pbproto::HeroRequestType::HeroReqStarReset : pbproto::HeroRequestType::HeroReqLevelReset;
  req.heroUid = _wrapInfo.UID();
  // Set even when the option is off, so that the field goes out as an explicit 0.
  req.Setparam1(_chooseBtn && _chooseBtn->Selected() ? 1 : 0);
  agent->Get<HeroData>().SendReq(req);
  // Closes without waiting for the server to answer the reset.
  Close();
}

}  // namespace hero
