/*
 * Draws a hero's artifact awakening state and turns button presses into requests; the drawn state
 * comes from the agent's data, not from the press itself. Assign stores the hero, redraws through
 * Refresh and records the attribute levels in attrDict. OnUpdate then watches for dirty artifact
 * data, lets PlayUpgrade compare the new levels with attrDict, and calls Refresh, whose lists call
 * back into RenderLevel and RenderStep. refreshAll, isReset and lastAwakeStep tell those renderers
 * whether pips are redrawn at once or left to the flying effect. The row and pip classes must be
 * registered for their addresses before the lists build them, as the renderers cast to those
 * types.
 */
#include "gear/artifacts/ui/ArtifactAwakeDialog.h"

#include <algorithm>

#include "config/ArtifactAwakeTable.h"
#include "config/ArtifactTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_ArtifactAwakeDialog {
// A null controller or an index beyond its pages is ignored, so callers can pass a control that
// the package does not have.
void Page(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// The attribute ids are read from the row of step 0 alone and serve for the other steps too. The
// static empty vector lets the function return a reference even when the table is not loaded or
// has no such row.
const std::vector<std::int32_t>& AwakeAttrs() {
  static const std::vector<std::int32_t> none;
  const auto& table = config::ArtifactAwakeTable::Instance();
  const config::ArtifactAwake* first = table.IsLoaded() ? table.Get(0) : nullptr;
  return first ? first->AttrList : none;
}
// Null stands both for an unloaded table and for a step without a row; callers must check it.
const config::ArtifactAwake* AwakeRow(std::int32_t step) {
  const auto& table = config::ArtifactAwakeTable::Instance();
  return table.IsLoaded() ? table.Get(step) : nullptr;
}
// Without an agent the count is 0, which a cost check reads as not owned.
std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}
// A percent sign is added to the label when the attribute name contains "Pct" anywhere in it.
std::string AttrLabel(const std::string& name) {
  std::string label = player::UITextHelper::GetAttrName(name, false);
  if (name.find("Pct") != std::string::npos) label += "%";
  return label;
}
// The cast sends Int values to the integer form of GetAttrValue; other kinds are passed on as they
// are stored.
std::string AttrText(const std::string& name, const player::AttrValue& value) {
  if (value.kind == player::AttrValue::Kind::Int) {
    return player::UITextHelper::GetAttrValue(name, static_cast<std::int64_t>(value.value));
  }
  return player::UITextHelper::GetAttrValue(name, value.value);
}
// A missing control is skipped. The listener owns the action, so whatever the action captures must
// stay valid for as long as the control can be clicked.
void Click(platform::GObject* o, std::function<void()> action) {
  if (o) o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
void Tip(const char* key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
}  // namespace detail_ArtifactAwakeDialog

namespace aad = detail_ArtifactAwakeDialog;

// ---- UnitHeroAwakeProgressItem ----

UnitHeroAwakeProgressItem::~UnitHeroAwakeProgressItem() = default;

void UnitHeroAwakeProgressItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_vfxLight", _vfxLight, "GLoader3D");
}

// The pip is switched to its filled page at once, not when the light has ended.
void UnitHeroAwakeProgressItem::PlayVfxLight() {
  ui::PlayVFXOneShot(_vfxLight, 0.5f);
  aad::Page(_state, 1);
}

void UnitHeroAwakeProgressItem::ShowAddState(bool show) { aad::Page(_state, show ? 1 : 0); }

void UnitHeroAwakeProgressItem::Dispose() { GComponent::Dispose(); }

// ---- UnitHeroAwakeCampItem ----

UnitHeroAwakeCampItem::~UnitHeroAwakeCampItem() {
  if (valueLater_) valueLater_->Cancel();
}

// Fields are bound first, since the list and the effect are null until then. The renderer is set
// before the item count so that the first five pips are already drawn by it.
void UnitHeroAwakeCampItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_listProgress) {
    _listProgress->SetItemRenderer([this](int i, platform::GObject* obj) {
      // Pip i is filled when i is below the level: level 2 fills pips 0 and 1. At the top step all
      // five are filled whatever the level is. Both members are read on each call, so the renderer
      // does not have to be set again when they change.
      if (auto* pip = dynamic_cast<UnitHeroAwakeProgressItem*>(obj)) pip->ShowAddState(i < virtualLevel || isMaxStep);
    });
    _listProgress->SetNumItems(kPips);
  }
  if (_vfxRefresh) _vfxRefresh->SetVisible(false);
}

void UnitHeroAwakeCampItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attrName", _attrName, "GTextField");
  f.Control("_txtAfterValue", _txtAfterValue, "GTextField");
  f.Control("_listProgress", _listProgress, "GList");
  f.Control("_vfxRefresh", _vfxRefresh, "GLoader3D");
}

void UnitHeroAwakeCampItem::SetAttr(const std::string& attrName, const player::AttrValue& cur, bool refreshAll) {
  if (_attrName) _attrName->SetText(aad::AttrLabel(attrName));
  if (!_txtAfterValue) return;
  const std::string text = "+" + aad::AttrText(attrName, cur);
  // A write still waiting from an earlier call is dropped first; otherwise it could land later and
  // put an old value over the new one.
  if (valueLater_) valueLater_->Cancel();
  if (refreshAll) {
    _txtAfterValue->SetText(text);
    return;
  }
  // The lambda takes the field and a copy of the text rather than the row, so the text written is
  // the one known at the time of this call.
  platform::GTextField* field = _txtAfterValue;
  valueLater_ = platform::Timers::CallLater(0.2, [field, text] { field->SetText(text); });
}

// The new level is stored before the list is touched, because setting the item count, even to the
// same number, is what runs the renderer over the pips again.
void UnitHeroAwakeCampItem::SetProgress(std::int32_t level, bool maxStep) {
  virtualLevel = level;
  isMaxStep = maxStep;
  if (_listProgress) _listProgress->SetNumItems(kPips);
}

void UnitHeroAwakeCampItem::PlayVfxRefresh() { ui::PlayVFXOneShot(_vfxRefresh, 1.0f); }

// Gives null when the list is missing or the item is not a pip; PlayUpgrade relies on that to
// choose between flying and a plain redraw.
UnitHeroAwakeProgressItem* UnitHeroAwakeCampItem::Pip(int index) const {
  return _listProgress ? dynamic_cast<UnitHeroAwakeProgressItem*>(_listProgress->GetItemAt(index)) : nullptr;
}

void UnitHeroAwakeCampItem::Dispose() {
  if (valueLater_) valueLater_->Cancel();
  GComponent::Dispose();
}

// ---- UnitHeroAwakeAttrLine ----

void UnitHeroAwakeAttrLine::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attrName", _attrName, "GTextField");
  f.Control("_cur", _cur, "GTextField");
  f.Control("_next", _next, "GTextField");
  f.Controller("_state", _state);
}

// The current value is shown as a signed number, while the gain is put into the AddNextPropTips
// text. At the top step the line changes to page 1.
void UnitHeroAwakeAttrLine::SetAttr(const std::string& attrName, const player::AttrValue& cur, const player::AttrValue& next,
                                    bool isMaxStep) {
  if (isMaxStep) aad::Page(_state, 1);
  if (_attrName) _attrName->SetText(aad::AttrLabel(attrName));
  if (_cur) _cur->SetText("+" + aad::AttrText(attrName, cur));
  if (_next) _next->SetText(player::UITextHelper::GetStr("AddNextPropTips", aad::AttrText(attrName, next)));
}

// ---- ArtifactAwakeDialog ----

void ArtifactAwakeDialog::Widget::DescribeFields(ui::BindFieldList& f) {
  // The strings are the names of the controls in the package and have to match them. Wrap is used
  // for the members held as shared wrapper objects, Control for plain controls, Controller for
  // page switches.
  f.Control("btnClose", btnClose, "GButton");
  f.Control("helpBtn", helpBtn, "GButton");
  f.Wrap("btnUpgrade", btnUpgrade);
  f.Control("btnRemark", btnRemark, "GButton");
  f.Control("btnCurel", btnCurel, "GButton");
  f.Control("go", go);
  f.Control("listAttr", listAttr, "GList");
  f.Control("listProp", listProp, "GList");
  f.Control("bigIcon", bigIcon, "GLoader");
  f.Control("vfxUpgrade", vfxUpgrade, "GLoader3D");
  f.Controller("altar", altar);
  f.Controller("state", state);
  f.Controller("btnState", btnState);
  f.Controller("itemNum", itemNum);
  f.Control("contract", contract, "GTextField");
  f.Control("awakeName", awakeName, "GTextField");
  f.Control("showCount", showCount, "GTextField");
  f.Wrap("money", money);
  f.Wrap("asset1", asset1);
  f.Wrap("asset2", asset2);
}

ArtifactAwakeDialog::~ArtifactAwakeDialog() {
  if (fly_) fly_->Kill();
}

// Both tables are loaded before the dialog reports ready, since Refresh takes the costs and the
// icon from them.
platform::Task<bool> ArtifactAwakeDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ArtifactAwakeTable, config::ArtifactTable>();
  co_return true;
}

void ArtifactAwakeDialog::DescribeFields(ui::BindFieldList& f) {
  // This binds the outer component only; the controls inside it are bound to w in InitComponent.
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void ArtifactAwakeDialog::InitComponent() {
  // Must come before the rest, as each step below tests or uses a member of w that is null until
  // it is bound.
  if (_widget) ui::UIControlBinding::BindFields(&w, _widget);
  aad::Click(w.btnClose, [this] { Close(); });
  aad::Click(w.helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  // The button is a wrapper with its own click event, which may be null, so it cannot go through
  // the Click helper.
  if (w.btnUpgrade && w.btnUpgrade->onClick()) w.btnUpgrade->onClick()->Add([this](platform::EventContext&) { OnUpgrade(); });
  aad::Click(w.btnRemark, [this] { OnReset(); });
  aad::Click(w.btnCurel, [this] { OnForge(); });
  aad::Click(w.go, [this] { OnPartner(); });
  if (w.money) {
    w.money->SetShowList(config::ClientParameterTable::ArtifactAwakeCostList);
    w.money->Refresh(true);
  }
  if (w.listAttr) w.listAttr->SetItemRenderer([this](int i, platform::GObject* o) { RenderLevel(i, o); });
  if (w.listProp) w.listProp->SetItemRenderer([this](int i, platform::GObject* o) { RenderStep(i, o); });
  if (w.vfxUpgrade) {
    // The effect's resting place is remembered here. Each flight starts from it and puts the
    // effect back there on landing.
    initX = w.vfxUpgrade->X();
    initY = w.vfxUpgrade->Y();
    w.vfxUpgrade->SetVisible(false);
  }
}

// The tween's callbacks hold this dialog and bare pointers to its row, pip and effect, so a flight
// must not go on once the dialog closes. The destructor kills it as well.
void ArtifactAwakeDialog::OnClose() {
  if (fly_) fly_->Kill();
  fly_.reset();
}

// Takes the present level of each awakening attribute as the base that PlayUpgrade compares with.
// Without an agent the map stays empty and no later change counts as a level-up.
void ArtifactAwakeDialog::StoreLevels() {
  core::GameAgent* agent = core::GameAgent::Default();
  attrDict.clear();
  if (!agent) return;
  for (std::int32_t id : aad::AwakeAttrs()) {
    attrDict[id] = ArtifactAwakeHelper::GetArtifactAwakeAttrLevel(*agent, heroInfo.HeroUid, id);
  }
}

// Switches the screen to another hero, also while it is open, as OnPartner does. The levels are
// stored again so that the difference between two heroes is not taken for a level-up.
void ArtifactAwakeDialog::Assign(const pbproto::HeroInfo& hero) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  heroInfo = hero;
  isAltar = ArtifactContractHelper::IsFollowerHero(*agent, hero.HeroUid);
  Refresh();
  StoreLevels();
  aad::Page(w.altar, isAltar ? 1 : 0);
  // Has to follow Refresh, whose RefreshCost may have picked a page with one or two costs; a
  // contract follower sees page 0 instead.
  if (isAltar) aad::Page(w.itemNum, 0);
  // The contract text is written only if there is a partner. The partner's name is filled in for a
  // follower; for the other side the text gets an empty name.
  if (auto partner = ArtifactContractHelper::GetPartnerUid(*agent, hero.HeroUid); partner && w.contract) {
    std::string name;
    if (isAltar) {
      if (const pbproto::HeroInfo* p = hero::HomeHeroHelper::GetHeroInfo(*agent, *partner)) {
        name = hero::HeroWrapInfo(p->HeroID).Name();
      }
    }
    w.contract->SetText(player::UITextHelper::GetStr("ArtifactAwakeContract", name));
  }
}

// The order matters: the step, the top-step flag and each cell list are set before SetNumItems,
// because the renderers read them during that call. isCanAwake is settled before RefreshCost,
// which picks the cost by it.
void ArtifactAwakeDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || heroInfo.HeroUid.empty()) return;
  const std::string& uid = heroInfo.HeroUid;
  awakeStep = ArtifactAwakeHelper::GetArtifactAwakeStep(*agent, uid);
  if (w.awakeName) w.awakeName->SetText(player::UITextHelper::GetStr("EquipAwakenStep", awakeStep));
  isMaxStep = awakeStep >= config::ClientParameterTable::ArtifactAwakeMaxStep;
  attrAwakeList = ArtifactAwakeHelper::GetArtifactAwakeAttrCell(*agent, uid);
  if (w.listProp) w.listProp->SetNumItems(static_cast<int>(attrAwakeList.size()));
  attrLevelList = ArtifactAwakeHelper::GetArtifactLevelAttrCell(*agent, uid);
  if (w.listAttr) w.listAttr->SetNumItems(static_cast<int>(attrLevelList.size()));
  // Once awakening is open, page 0 is the breakthrough, page 1 a normal level-up and page 2 the
  // top step, which overrides the other two. While it is closed, page 4 or 3 is chosen by whether
  // this artifact already has levels, and the count of artifacts is shown against the number
  // needed, such as 2/5.
  if (ArtifactAwakeHelper::CheckAwakeArtifactCanLevelUp(*agent)) {
    isCanAwake = ArtifactAwakeHelper::CheckAwakeArtifactCanTupo(*agent, uid);
    aad::Page(w.state, isCanAwake ? 0 : 1);
    if (isMaxStep) aad::Page(w.state, 2);
  } else {
    aad::Page(w.state, ArtifactAwakeHelper::CheckAwakeArtifactHaveLevel(*agent, uid) ? 4 : 3);
    if (w.showCount) {
      w.showCount->SetText(player::UITextHelper::GetStr("NormalIncludeSign",
                                                        ArtifactAwakeHelper::GetAwakeArtifactCanLevelUpCount(*agent),
                                                        config::ParameterTable::ArtifactAwakeCount));
    }
  }
  RefreshCost();
  const pbproto::ArtifactInfo* record = agent->Get<ArtifactData>().Get(uid);
  // A missing record and a negative star are treated alike: page 0 for the button and the base
  // icon instead of the hero's own.
  const bool starred = record && record->Star >= 0;
  aad::Page(w.btnState, starred && !record->AwakeInfo.empty() ? 1 : 0);
  if (w.bigIcon) {
    const auto& table = config::ArtifactTable::Instance();
    const config::Artifact* row = starred && table.IsLoaded() ? table.Get(heroInfo.HeroID) : nullptr;
    w.bigIcon->SetUrl(row ? row->Icon : config::ClientParameterTable::ArtifactBaseIcon);
  }
}

// Called by Refresh and again when the items change, so the owned amounts follow the bag without a
// redraw of the lists. At the top step it leaves the controls as they are.
void ArtifactAwakeDialog::RefreshCost() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || isMaxStep) return;
  const config::ArtifactAwake* row = aad::AwakeRow(awakeStep);
  // A cost is a flat list of item id and amount pairs. A list of {900, 1, 901, 1} means one of
  // item 900 and one of item 901 and selects page 2; {901, 2} is a single cost and selects page 1.
  const std::vector<std::int32_t> list = row ? (isCanAwake ? row->StepNeedItems : row->LvNeedItems) : std::vector<std::int32_t>{};
  if (list.size() >= 2) {
    // Kept for OnUpgrade, which checks the owned amounts against this same list when the button is
    // pressed.
    showCostList = list;
    aad::Page(w.itemNum, 1);
    if (w.asset1) w.asset1->SetItem(list[0], list[1], aad::Owned(list[0]), false);
    if (list.size() > 3) {
      aad::Page(w.itemNum, 2);
      if (w.asset2) w.asset2->SetItem(list[2], list[3], aad::Owned(list[2]), false);
    }
  }
  if (w.btnUpgrade) w.btnUpgrade->SetMode(ArtifactAwakeHelper::CheckShowArtifactRedDot(*agent, heroInfo.HeroUid));
}

void ArtifactAwakeDialog::RenderLevel(int index, platform::GObject* obj) {
  auto* item = dynamic_cast<UnitHeroAwakeCampItem*>(obj);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!item || !agent || index < 0 || static_cast<std::size_t>(index) >= attrLevelList.size()) return;
  const player::AttrCell& cell = attrLevelList[static_cast<std::size_t>(index)];
  // The virtual level counts inside the current step, so it is what the five pips show; the level
  // in the data keeps growing across steps.
  const std::int32_t v = ArtifactAwakeHelper::GetArtifactAwakeVirtualLevel(*agent, heroInfo.HeroUid, cell.type);
  item->SetAttr(cell.name, cell.before, refreshAll);
  // After a pushed level-up refreshAll is false and the pips are left alone here, so the new pip
  // does not fill before the effect reaches it. A reset has no flight and must redraw them.
  if (refreshAll || isReset) item->SetProgress(v, isMaxStep);
  // -1 means that no push has been handled yet. When a push moved the artifact to another step,
  // the pips of each row count from a new base, so they are redrawn and the refresh effect plays.
  if (lastAwakeStep != -1 && lastAwakeStep != awakeStep) {
    item->SetProgress(v, isMaxStep);
    item->PlayVfxRefresh();
  }
}

void ArtifactAwakeDialog::RenderStep(int index, platform::GObject* obj) {
  auto* line = dynamic_cast<UnitHeroAwakeAttrLine*>(obj);
  if (!line || index < 0 || static_cast<std::size_t>(index) >= attrAwakeList.size()) return;
  const player::AttrCell& cell = attrAwakeList[static_cast<std::size_t>(index)];
  line->SetAttr(cell.name, cell.before, cell.after, isMaxStep);
}

// Finds the first attribute whose level differs from attrDict, animates that one and stops. Must
// run before StoreLevels takes the new levels, or there would be no difference left to find.
void ArtifactAwakeDialog::PlayUpgrade() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::vector<std::int32_t>& attrs = aad::AwakeAttrs();
  for (std::size_t pos = 0; pos < attrs.size(); ++pos) {
    const std::int32_t id = attrs[pos];
    auto known = attrDict.find(id);
    if (known == attrDict.end()) continue;
    const std::int32_t level = ArtifactAwakeHelper::GetArtifactAwakeAttrLevel(*agent, heroInfo.HeroUid, id);
    if (level == known->second) continue;
    // Stored before the flight starts, so the next push does not animate this same level again.
    known->second = level;
    // Tells the Refresh that follows in OnUpdate to leave the pips to the flight and to write the
    // value texts with the short delay.
    refreshAll = false;
    const std::int32_t v = ArtifactAwakeHelper::GetArtifactAwakeVirtualLevel(*agent, heroInfo.HeroUid, id);
    // pos is an index into AttrList and is used as the row index too, so the rows have to stand in
    // AttrList order.
    auto* row = w.listAttr ? dynamic_cast<UnitHeroAwakeCampItem*>(w.listAttr->GetItemAt(static_cast<int>(pos))) : nullptr;
    // The pip just gained is the last filled one: virtual level 3 gives index 2.
    UnitHeroAwakeProgressItem* pip = row && v >= 1 ? row->Pip(v - 1) : nullptr;
    if (!pip || !w.vfxUpgrade) {
      // No pip to fly to (virtual level 0, or no row): the row is simply redrawn.
      if (row) row->SetProgress(v, isMaxStep);
      return;
    }
    w.vfxUpgrade->SetXY(initX, initY);
    w.vfxUpgrade->SetVisible(true);
    const platform::Vector2 from{initX, initY};
    const platform::Vector2 to{pip->X() + pip->Width() / 2, pip->Y() + pip->Height() / 2};
    // Lower rows get a shorter flight: 0.5 s for the first, 0.4 s for the second, 0.3 s for the
    // third, and never below zero.
    const double duration = std::max(0.0, 0.5 - 0.1 * static_cast<double>(pos));
    // There is one effect control for all flights, so a running tween is stopped before a second
    // one starts to move it.
    if (fly_) fly_->Kill();
    platform::GLoader3D* effect = w.vfxUpgrade;
    fly_ = platform::GTween::To(from, to, duration);
    fly_->OnUpdate([effect](platform::Vector2 p) { effect->SetXY(p.x, p.y); });
    const std::string uid = heroInfo.HeroUid;
    fly_->OnComplete([this, effect, pip, row, id, uid] {
      effect->SetVisible(false);
      effect->SetXY(initX, initY);
      pip->PlayVfxLight();
      core::GameAgent* a = core::GameAgent::Default();
      // The level is read again on landing, since another push may have changed it during the
      // flight.
      if (a) row->SetProgress(ArtifactAwakeHelper::GetArtifactAwakeVirtualLevel(*a, uid, id), isMaxStep);
    });
    return;
  }
}

void ArtifactAwakeDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || heroInfo.HeroUid.empty()) return;
  if (agent->Get<ArtifactData>().IsDirty()) {
    // The step must be saved before Refresh overwrites awakeStep; RenderLevel compares the two to
    // notice a step change.
    lastAwakeStep = awakeStep;
    if (!isReset) PlayUpgrade();
    Refresh();
    // The flag is cleared only after Refresh, because RenderLevel needs it to redraw the pips. The
    // levels after the reset become the new base for PlayUpgrade.
    if (isReset) {
      StoreLevels();
      isReset = false;
    }
  }
  if (agent->Get<item::ItemData>().IsDirty()) RefreshCost();
}

// The checks run from the follower tip, through opening and stars, to the costs, and a request is
// sent only if none of them stops it. Nothing is changed on the screen here.
void ArtifactAwakeDialog::OnUpgrade() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (isAltar) {
    aad::Tip("ArtifactLevelUpDesc");
    return;
  }
  const pbproto::ArtifactInfo* record = agent->Get<ArtifactData>().Get(heroInfo.HeroUid);
  // An artifact without a record counts as short of stars.
  const bool starEnough = record && record->Star >= config::ParameterTable::ArtifactAwakeStarNeed;
  const bool open = ArtifactAwakeHelper::CheckAwakeArtifactCanLevelUp(*agent);
  if (open && starEnough) {
    const std::vector<std::int32_t>& cost = showCostList;
    // The first item that is short opens its source dialog and ends the press. With a cost of
    // {900, 1, 901, 1}, 10 of item 900 and none of item 901, this check passes and the next one
    // opens the source of item 901.
    if (cost.size() >= 2 && cost[1] > 0 && aad::Owned(cost[0]) < cost[1]) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, cost[0], 0).Forget();
      return;
    }
    if (cost.size() >= 4 && cost[3] >= 1 && aad::Owned(cost[2]) < cost[3]) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, cost[2], 0).Forget();
      return;
    }
    ArtifactAwakeHelper::RequestArtifactAwakeUp(*agent, pbproto::ArtifactRequestType::ArtifactReqAwake, heroInfo.HeroUid);
    return;
  }
  // The tip names what is missing: only this artifact's stars, both its stars and the number of
  // artifacts, or only that number.
  if (open) {
    aad::Tip("ArtifactAwakeNotFiftyDesc");
  } else if (!starEnough) {
    aad::Tip("ArtifactAwakeNotFiveAndNotFiftyDesc");
  } else {
    aad::Tip("ArtifactAwakeNotFiveDesc");
  }
}

void ArtifactAwakeDialog::OnReset() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (isAltar) {
    aad::Tip("ArtifactResetDesc");
    return;
  }
  const std::optional<std::int32_t> price =
      ArtifactHelper::ResetPrice(*agent, config::ParameterTable::ArtifactAwakeResetNeedGem, 5, "artifact awakening reset");
  // No price means that the reset stops here, before any question is asked.
  if (!price) return;
  // The question may be answered after this dialog is gone or shows another hero. The weak pointer
  // covers the first case, and the copied uid keeps the request on the hero for whom the button
  // was pressed.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  const std::string uid = heroInfo.HeroUid;
  ui::UIHelper::ShowCostItemsMsgDialog(
      player::UITextHelper::GetStr("ArtifactAwakeResetTtile"), "ArtifactAwakeResetDesc", {1, *price}, [weak, uid] {
        core::GameAgent* a = core::GameAgent::Default();
        if (!a) return;
        if (auto self = std::dynamic_pointer_cast<ArtifactAwakeDialog>(weak.lock())) {
          // Set before the request goes out, so that the push answering it is handled as a reset
          // and not as a level-up.
          self->isReset = true;
        }
        ArtifactAwakeHelper::RequestArtifactAwakeUp(*a, pbproto::ArtifactRequestType::ArtifactReqAwakeReset, uid);
      });
}

void ArtifactAwakeDialog::OnForge() {
  // WallExtraGetDialog.Assign(RefactorType ArtifactAwake = 1, forge money, forge recipes).
  hero::OpenDialogByName("WallExtraGetDialog", [](ui::UIDialog& d) {
    // The forge is reached through its interface alone; a dialog that does not implement it is
    // opened without data.
    if (auto* forge = dynamic_cast<IRefactorForgeDialog*>(&d)) {
      forge->Assign(1, config::ClientParameterTable::ArtifactAwakeRefactorMoney,
                    config::ClientParameterTable::ArtifactAwakeRefactorId);
    }
  }).Forget();
}

// Moves the hero selection, the rise dialog if there is one, and this screen to the partner, so
// that they show the same hero. Without a partner nothing changes.
void ArtifactAwakeDialog::OnPartner() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::optional<std::string> partner = ArtifactContractHelper::GetPartnerUid(*agent, heroInfo.HeroUid);
  if (!partner) return;
  agent->Get<hero::HeroData>().JumpTo(*partner);
  if (auto rise = ui::UIHelper::GetDialog<HeroArtifactRiseDialog>()) rise->Assign(*partner);
  if (const pbproto::HeroInfo* p = hero::HomeHeroHelper::GetHeroInfo(*agent, *partner)) Assign(*p);
}

// Needed before the package builds these items. An item of another class would fail the casts in
// the renderers and stay undrawn.
void RegisterArtifactAwakeWidgets() {
  aad::RegisterAt<UnitHeroAwakeCampItem>("ui://Artifact/UnitHeroAwakeCampItem");
  aad::RegisterAt<UnitHeroAwakeProgressItem>("ui://Artifact/UnitHeroAwakeProgressItem");
  aad::RegisterAt<UnitHeroAwakeAttrLine>("ui://Artifact/UnitHeroAwakeAttrLine");
}

}  // namespace gear
