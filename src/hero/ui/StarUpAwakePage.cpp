/*
 * Shows a hero's next awakening with its gains and cost, sends the request, and presents the
 * result in a dialog. Refresh picks the maximum view or the next-step view and fills the state
 * that the list renderers and the up button read. A tap on that button tests the items again, then
 * the cards, then sends. OpenResult compares the stored record with the hero the page still shows,
 * and its dialog calls Refresh with the new state when its back button closes it. The dialog
 * renders from its own copies, so a change to the page does not alter it.
 */
#include "hero/ui/StarUpAwakePage.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroAwake.h"
#include "config/HeroAwakeTable.h"
#include "config/SkillShowTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroForceInfo.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/UnitRole.h"
#include "item/AttrLines.h"
#include "item/ForceHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/hero.pb.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace hero {

namespace detail_StarUpAwakePage {
// Leaves the controller as it is when it is null or the layout has no such page.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
using ui::SetText;
}  // namespace detail_StarUpAwakePage

// UpLevel is a flat list of (awake type, level) pairs. With {1, 10, 2, 20}, a hero of type 2 gets
// 20. A missing HeroAwake row or an unlisted type gives 0, and a hero without a config row is
// looked up as type 0.
std::int32_t AwakeUpLevel(const config::HeroAwake* row, const HeroWrapInfo& hero) {
  if (!row) return 0;
  const config::Hero* heroRow = hero.Config();
  const std::int32_t type = heroRow ? heroRow->AwakeType : 0;
  for (std::size_t i = 0; i + 1 < row->UpLevel.size(); i += 2) {
    if (row->UpLevel[i] == type) return row->UpLevel[i + 1];
  }
  return 0;
}

// Replaces the first placeholder from "{value" through its closing brace, so anything between the
// two goes as well: "Up to {value=0}!" with 20 becomes "Up to 20!". A text without a complete
// placeholder is replaced by the bare number.
std::string WithValueVar(const std::string& text, std::int32_t value) {
  const std::size_t at = text.find("{value");
  const std::size_t end = at == std::string::npos ? std::string::npos : text.find('}', at);
  if (end == std::string::npos) return std::to_string(value);
  return text.substr(0, at) + std::to_string(value) + text.substr(end + 1);
}

// ---- StarUpAwakePage ----

StarUpAwakePage::~StarUpAwakePage() {
  // The stage root outlives the page and its handler holds a raw `this`, so it has to be removed
  // here unless Dispose already did, which leaves the id at 0.
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
}

void StarUpAwakePage::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_isMax", _isMax);
  f.Controller("_itemNum", _itemNum);
  f.Controller("_tips", _tips);
  f.Control("_role1", _role1, "UnitRole");
  f.Control("_role2", _role2, "UnitRole");
  f.Wrap("_upBtn", _upBtn);
  f.Control("_showinfo", _showinfo, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_awake1", _awake1, "GTextField");
  f.Control("_awake2", _awake2, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_desc1", _desc1, "GTextField");
  f.Control("_asset1", _asset1, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_roleList", _roleList, "GList");
  f.Control("_info", _info);
}

void StarUpAwakePage::InitComponent() {
  // The layout texts are the templates with the placeholder. They are saved now because SetDesc
  // overwrites the fields, and the placeholder would be lost after the first refresh.
  if (_desc) _descText = _desc->Text();
  if (_desc1) _desc1Text = _desc1->Text();
  if (_upBtn && _upBtn->Content()) _upBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnUpClicked(); });
  if (_showinfo) _showinfo->OnClick().Add([this](platform::EventContext&) { ClickInfo(); });
  if (_list) {
    // Provider and renderer read _isMaxAwake when a row is made, not now, so one pair serves both
    // views. Refresh must therefore set the flag before it rebuilds the list.
    _list->SetItemProvider([this](int i) { return ListItemProvider(i); });
    _list->SetItemRenderer([this](int i, platform::GObject* row) {
      if (_isMaxAwake) {
        OnRenderAttrLine(i, row);
      } else {
        OnRenderAttrUpLine(i, row);
      }
    });
  }
  if (_roleList) {
    _roleList->SetItemProvider([this](int i) { return RoleItemProvider(i); });
    _roleList->SetItemRenderer([this](int i, platform::GObject* cell) { OnRenderRoleItem(i, cell); });
  }
  // The id guards against subscribing twice if this runs again.
  if (stageClickId_ == 0) {
    stageClickId_ = platform::Stage::Inst().Root().OnClick().Add([this](platform::EventContext&) { OnClickedMask(); });
  }
}

void StarUpAwakePage::Dispose() {
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
  // Back to 0, so the destructor does not remove the handler a second time.
  stageClickId_ = 0;
  UIObjectWrap::Dispose();
}

// Has to follow the same flag as the renderer in InitComponent, since each render method expects
// the fields of its own row layout.
std::string StarUpAwakePage::ListItemProvider(int) const {
  return _isMaxAwake ? "ui://Role/Unit_AttrCamp" : "ui://Role/Unit_AttrUpCamp";
}

void StarUpAwakePage::Refresh(const HeroWrapInfo& wrapInfo) {
  core::GameAgent* agent = core::GameAgent::Default();
  // Comes before the rest because the descriptions, the card pre-fill and the first list row read
  // the stored hero, not `wrapInfo`.
  TakeHero(wrapInfo);
  const std::int32_t a = wrapInfo.Awake();
  _isMaxAwake = a >= HomeHeroHelper::GetMaxAwake();
  detail_StarUpAwakePage::SelectIfPage(_isMax, _isMaxAwake ? 1 : 0);
  if (_role1) _role1->SetInfo(wrapInfo);
  detail_StarUpAwakePage::SetText(_awake1, player::UITextHelper::GetStr("HeroAwakeName", a));
  const HeroForceInfo force(wrapInfo);
  if (_isMaxAwake) {
    // At the maximum there is no next step, so the current row takes its place and the list shows
    // plain values instead of before and after.
    nextAwake = a;
    _heroAwakeCfg = config::HeroAwakeTable::Instance().Get(a);
    if (_role2) _role2->SetInfo(wrapInfo);
    _attrDatas = _heroAwakeCfg ? player::AttrConfigHelper::GetAttrs(*_heroAwakeCfg, true) : std::vector<player::AttrCell>{};
    SetDesc();
    ShowAttrRows(static_cast<int>(_attrDatas.size()));
  } else {
    nextAwake = a + 1;
    if (_role2) {
      _role2->SetInfo(wrapInfo);
      // SetInfo shows the hero as it is now; this call then puts the next awakening on the second
      // portrait, so the order matters.
      _role2->SetStar(wrapInfo.Star(), wrapInfo.SubStar(), nextAwake);
    }
    detail_StarUpAwakePage::SetText(_awake2, player::UITextHelper::GetStr("HeroAwakeName", nextAwake));
    _heroAwakeCfg = config::HeroAwakeTable::Instance().Get(nextAwake);
    _attrDatas = item::ForceHelper::CalHeroDiffAwakAttrs(force, _heroAwakeCfg);
    // One row more than there are attributes: row 0 shows the awakening change and row i shows
    // _attrDatas[i - 1]. The attributes must be in place before the list is rebuilt.
    ShowAttrRows(static_cast<int>(_attrDatas.size()) + 1);
    std::map<std::int32_t, std::int64_t> sums;
    // The call also fills `sums`, from which the cost list below is made. Without an agent the
    // test fails and the cost stays empty.
    _checkItemsOK = agent && HomeHeroHelper::CalCurCanAwakeUpCount(*agent, nextAwake, sums) > 0;
    _needItems = CostInListedOrder(_heroAwakeCfg ? _heroAwakeCfg->NeedItems : std::vector<std::int32_t>{}, sums);
    // SetConsumeItems shows the front of _needItems, so the list has to be set first; its result
    // tells whether there is a cost at all.
    detail_StarUpAwakePage::SelectIfPage(_itemNum, SetConsumeItems() ? 1 : 0);
    CountCardList();
    SetDesc();
    // The role cells need both the cards and the cost, and the button needs the inputs and
    // _checkItemsOK, so these two calls come last.
    ShowRoleCells();
    SetUpButtonState(true);
  }
  if (_heroAwakeCfg) {
    detail_StarUpAwakePage::SetText(_name, player::UITextHelper::GetStr("HeroAwakeName", _heroAwakeCfg->Level));
  }
}

std::int32_t StarUpAwakePage::GetUpLevel(const config::HeroAwake* row) const { return AwakeUpLevel(row, _heroWrapInfo); }

// _desc gets the level of the row Refresh chose and _desc1 that of the hero's present awakening.
// At the maximum both rows are the same.
void StarUpAwakePage::SetDesc() {
  detail_StarUpAwakePage::SetText(_desc, WithValueVar(_descText, GetUpLevel(_heroAwakeCfg)));
  detail_StarUpAwakePage::SetText(
      _desc1, WithValueVar(_desc1Text, GetUpLevel(config::HeroAwakeTable::Instance().Get(_heroWrapInfo.Awake()))));
}

// Without a row the card list is empty, which CheckCardFull takes as full, so the cost test alone
// decides then.
void StarUpAwakePage::CountCardList() {
  SetCardList(_heroAwakeCfg ? CardsOfLists(_heroAwakeCfg->NeedSameHero, _heroAwakeCfg->NeedSameRace, _heroAwakeCfg->NeedAllRace)
                            : std::vector<StarRiseCard>{});
}

void StarUpAwakePage::OnRenderAttrLine(int index, platform::GObject* row) { RenderAttrLine(index, row, true); }

void StarUpAwakePage::OnRenderAttrUpLine(int index, platform::GObject* row) {
  item::UnitAttrUpLine line = UpLine(row);
  const std::int32_t a = _heroWrapInfo.Awake();
  // The first row is no attribute: it shows the stars going from awakening a to a + 1.
  if (index == 0) {
    line.SetAwake(_heroWrapInfo.Star(), a, a + 1, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0);
    return;
  }
  // The 1 skips that first row. The result is not needed, since an index past the attributes
  // simply leaves the row unfilled.
  RenderAttrChange(index, 1, line);
}

void StarUpAwakePage::OnUpClicked() {
  if (_isMaxAwake) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // The cost is tested now: items bought since the last refresh count.
  std::map<std::int32_t, std::int64_t> needItems;
  _checkItemsOK = HomeHeroHelper::CalCurCanAwakeUpCount(*agent, nextAwake, needItems) > 0;
  const config::HeroAwake* awakeRow = config::HeroAwakeTable::Instance().Get(nextAwake);
  // Put back into the order of the row, so that the source opened below is that of the first
  // lacking item as the step lists them.
  _needItems = CostInListedOrder(awakeRow ? awakeRow->NeedItems : std::vector<std::int32_t>{}, needItems);
  if (!_checkItemsOK) {
    // The awakening test and the search for a lacking item are separate, so the search can come
    // back empty; the tap then ends with a log entry.
    if (!OpenFirstLackingSource(_needItems)) core::Log::Error("[StarUpAwakePage] the awakening cost is not covered");
    return;
  }
  // Tested after the items, so a player short of both is led to the item source first.
  if (!CheckCardFull()) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NoEnoughHeros")).Forget();
    return;
  }
  // Sorts the chosen heroes by source just as for a star-up; the awakening request has the same
  // three lists and takes them over.
  const pbproto::HeroStarUpParam param = MaterialParam(_heroUID, Cards());
  pbproto::HeroAwakeRequest req;
  req.heroUid = _heroUID;
  req.sameHeroList = param.sameHeroList;
  req.sameRaceList = param.sameRaceList;
  req.allRaceList = param.allRaceList;
  agent->Get<HeroData>().SendReq(req);
}

// Relies on _heroWrapInfo still holding the state before the awakening. If the stored record is
// not higher, nothing opens, so a call without progress, or one after Refresh took the new state,
// has no effect.
void StarUpAwakePage::OpenResult() {
  if (_heroUID.empty()) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::HeroInfo* record = agent->Get<HeroData>().Find(_heroUID);
  if (!record) return;
  // at() throws on a missing UID, which is why the record is looked up with Find first.
  const HeroWrapInfo now(agent->Get<HeroData>().heroDict.at(_heroUID));
  if (now.Awake() <= _heroWrapInfo.Awake()) return;
  // The lambda captures nothing and takes its values as parameters, which are copied into the
  // coroutine frame. Captures would live in the temporary closure, which is gone once the await
  // resumes.
  [](StarUpAwakePage* self, std::weak_ptr<int> alive, HeroWrapInfo before, HeroWrapInfo after) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName("RoleComprehendDialog");
    auto* result = dynamic_cast<RoleComprehendDialog*>(dialog.get());
    if (!result) co_return;
    result->Assgin(before, after, [self, alive, after] {
      // `alive` is tested before `self` is touched, because the dialog can outlast the page.
      if (!alive.expired()) self->Refresh(after);
    });
  }(this, alive_, _heroWrapInfo, now)
                                                                                                      .Forget();
}

void StarUpAwakePage::ClickInfo() {
  // The click that gets here also reaches the handler on the stage root. The frame number lets
  // OnClickedMask recognise it; without this the tips would close in the same click that opened
  // them.
  _visibleFrame = platform::Time::FrameCount();
  if (!_tips) return;
  if (_tips->SelectedIndex() == 0) {
    // Refreshed on opening only; closing needs no new content.
    if (auto* tips = CellOf<IUnitLevelTips>(_info)) tips->Refresh();
    if (_tips->PageCount() > 1) _tips->SetSelectedIndex(1);
  } else {
    _tips->SetSelectedIndex(0);
  }
}

// Any click in a later frame closes the tips, wherever on the stage it lands.
void StarUpAwakePage::OnClickedMask() {
  if (_tips && _tips->SelectedIndex() != 0 && platform::Time::FrameCount() != _visibleFrame) _tips->SetSelectedIndex(0);
}

// ---- RoleComprehendDialog ----

platform::Task<bool> RoleComprehendDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkillShowTable>();
  co_return true;
}

void RoleComprehendDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_role1", _role1, "UnitRole");
  f.Control("_role2", _role2, "UnitRole");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_desc1", _desc1, "GTextField");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void RoleComprehendDialog::InitComponent() {
  // A second binding pass for the fields that sit inside _widget. It has to come before the lines
  // below, which use those fields.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_desc) _descText = _desc->Text();
  if (_desc1) _desc1Text = _desc1->Text();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* row) { OnRenderAttrUpLine(i, row); });
}

void RoleComprehendDialog::DoClose() {
  // The callback is moved out before it runs, so closing twice runs it once. It is called before
  // Close, while the dialog still exists.
  std::function<void()> callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
  Close();
}

std::int32_t RoleComprehendDialog::GetUpLevel(const config::HeroAwake* row) const { return AwakeUpLevel(row, _heroWrapInfo); }

// Stores the old hero, both awakenings and the attributes before it sets the row count, because
// the rows are rendered from these fields.
void RoleComprehendDialog::Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo, std::function<void()> callback) {
  _callback = std::move(callback);
  _heroWrapInfo = wrapInfo;
  awake1 = wrapInfo.Awake();
  awake2 = newWrapInfo.Awake();
  if (_role1) _role1->SetInfo(wrapInfo);
  if (_role2) {
    _role2->SetInfo(newWrapInfo);
    _role2->SetStar(newWrapInfo.Star(), newWrapInfo.SubStar(), awake2);
  }
  const config::HeroAwake* row = config::HeroAwakeTable::Instance().Get(awake2);
  // The gains are worked out from the hero as it was before the awakening, against the row of the
  // level reached.
  _attrDatas = item::ForceHelper::CalHeroDiffAwakAttrs(HeroForceInfo(wrapInfo), row);
  if (_list) {
    _list->SetNumItems(static_cast<int>(_attrDatas.size()) + 1);
    _list->ResizeToFit();
  }
  detail_StarUpAwakePage::SetText(_desc, WithValueVar(_descText, GetUpLevel(row)));
  // The same pairing as on the page: _desc has the level of the new awakening, _desc1 that of the
  // old one.
  detail_StarUpAwakePage::SetText(_desc1, WithValueVar(_desc1Text, GetUpLevel(config::HeroAwakeTable::Instance().Get(awake1))));
}

void RoleComprehendDialog::OnRenderAttrUpLine(int index, platform::GObject* row) {
  item::UnitAttrUpLine line = StarRisePage::UpLine(row);
  if (index == 0) {
    line.SetAwake(_heroWrapInfo.Star(), awake1, awake2, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0);
  } else {
    // Rejects negative indexes as well as those past the attributes; such a row returns before it
    // gets a color.
    if (index < 1 || static_cast<std::size_t>(index - 1) >= _attrDatas.size()) return;
    const player::AttrCell& c = _attrDatas[static_cast<std::size_t>(index - 1)];
    line.SetAttr(index - 1, c.name, c.before, c.after, c.diffShow);
  }
  line.SetColor(1);
}

}  // namespace hero
