/*
 * Lists the skills that skins bring and lets the player wear or cast them. On opening, the dialog
 * sorts the skills of the config rows into lists by tab and remembers a skin for each skill. A tab
 * picks the list and a coach button picks the unit; Render then works out a state with StateOf and
 * hands it to the cell's Assign, which draws it and starts a countdown if one is due. Clicks on a
 * cell only send requests or open the item source dialog. The result arrives through the dirty
 * flags that OnUpdate polls, and the cells are drawn again. Times are compared against the server
 * clock.
 */
#include "camp/skins/SlgSkinSkills.h"

#include <algorithm>
#include <any>

#include "camp/buildings/SlgBBuffData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/skins/SlgCustomization.h"
#include "config/ParameterRows.h"
#include "config/SlgBuffTable.h"
#include "config/SlgSkinStar.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/CampSkins.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/slgskin.pb.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgData.h"

namespace camp {

namespace detail_SlgSkinSkills {

core::GameAgentBase* SkillAgent() { return core::GameAgentBase::Default(); }

std::int64_t Now() { return net::ServerTimeHelper::GetUnixTime(SkillAgent()); }

// Without an agent the value reads as 0.
std::int64_t Value(pbproto::PlayerValueType type, std::int32_t subType) {
  core::GameAgentBase* agent = SkillAgent();
  return agent ? static_cast<std::int64_t>(agent->Get<player::PlayerValueData>().GetValue(type, subType)) : 0;
}

// The time is stored under the skill's Group, so skills of one Group share their last cast and
// with it the start of their cooldown.
std::int64_t LastCast(const config::SlgBuff& skill) {
  return Value(pbproto::PlayerValueType::PlayerValueSLGSkillLastUseTime, skill.Group);
}

const std::string& TimeFormat(std::int64_t remaining) {
  // The day format starts above one full day: 86400 seconds still uses the hour format, 90000 uses
  // the day format.
  return remaining > 86400 ? data::ClientParameterFields::FormatTimeDayHourMinuteSecond
                           : data::ClientParameterFields::FormatTimeHourMinuteSecond;
}

void AddOnce(std::vector<std::int32_t>& list, std::int32_t id) {
  // Keeps the order in which the ids were first met.
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// A skin the player holds brings the skill (read from the records at each call, so that a skin
// gained while the screen is open counts at once).
bool OwnsSkill(std::int32_t skillId) {
  for (const config::SlgSkinStar* row : config::SlgSkinStarTable::Instance().SlgSkinStarAllCfgs()) {
    if (!row || row->SkinInfo() == nullptr) continue;
    // Both skill lists count, and the loop goes over pointers to them so that neither is copied.
    for (const auto* list : {&row->SlgSkill, &row->SlgActiveSkill}) {
      if (std::find(list->begin(), list->end(), skillId) != list->end()) return true;
    }
  }
  return false;
}

}  // namespace detail_SlgSkinSkills

// ---- SlgChooseSkillItem ----

SlgChooseSkillItem::~SlgChooseSkillItem() { StopTweens(); }

void SlgChooseSkillItem::ConstructFromResource() {
  // The binding comes first, as the steps below test and use the fields it fills.
  ui::UIControlBinding::BindFields(this, this);
  if (_cdText) _cd = std::make_shared<widget::TimeFieldCountDown>(_cdText);
  if (_limittimeText) _limittime = std::make_shared<widget::TimeFieldCountDown>(_limittimeText);
  if (_activate) _activate->OnClick().Add([this](platform::EventContext&) { Activate(); });
  if (_noget) _noget->OnClick().Add([this](platform::EventContext&) { NoGet(); });
  if (_desc) {
    // The lines are read from _descLst at each draw, so Assign only has to replace the vector and
    // set the count.
    _desc->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* line = dynamic_cast<platform::GComponent*>(item);
      auto* text = line ? dynamic_cast<platform::GTextField*>(line->GetChild("text")) : nullptr;
      if (text && i >= 0 && i < static_cast<int>(_descLst.size())) text->SetText(_descLst[static_cast<std::size_t>(i)]);
    });
  }
}

void SlgChooseSkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_type", _type);
  f.Controller("_isWear", _isWear);
  f.Control("_name", _name);
  f.Control("_desc", _desc);
  f.Control("_from", _from);
  f.Control("_activate", _activate);
  f.Control("_noget", _noget);
  f.Control("_wear", _wear);
  f.Control("_skill", _skill);
  f.Control("_cost", _cost);
  // The name "_cd" binds to the text field, while the member _cd is the countdown object built
  // around it. The same goes for "_limittime".
  f.Control("_cd", _cdText);
  f.Control("_limittime", _limittimeText);
  f.Control("_cdBar", _cdBar);
  f.Control("_limittimeBar", _limittimeBar);
}

void SlgChooseSkillItem::Dispose() {
  // The tween callbacks hold this and touch the child controls, so they must end before the base
  // class disposes of them.
  StopTweens();
  GComponent::Dispose();
}

// Dropping the handles makes a second call harmless, which matters because Assign, Dispose and the
// destructor all come here.
void SlgChooseSkillItem::StopTweens() {
  if (_gTweenerCd) _gTweenerCd->Kill();
  if (_gTweenerLimit) _gTweenerLimit->Kill();
  _gTweenerCd.reset();
  _gTweenerLimit.reset();
}

// Fills the cell for one skill and the given state: 0 ready to use, 1 in effect or worn, 2 not
// available, 3 cooling down. A negative state leaves the page as it is. A null skin gives an empty
// source name and no item to look up.
void SlgChooseSkillItem::Assign(const config::SlgSkinStar* slgSkinStar, std::int32_t slgSkillid,
                                pbproto::SlgSkinUnitID wantSlgSkinUnitID, int state) {
  // These four are kept for later clicks, when Activate and NoGet run without arguments.
  _skinItemId = slgSkinStar ? slgSkinStar->ItemId : 0;
  _skillId = slgSkillid;
  _slgSkinUnitID = wantSlgSkinUnitID;
  _stateId = state;
  const config::SlgSkin* look = slgSkinStar ? slgSkinStar->GetSkinResCfg() : nullptr;
  if (_from) {
    _from->SetVar("name", look ? look->Name : std::string());
    _from->FlushVars();
  }
  if (_skill) _skill->Assign(slgSkillid, false);
  if (state >= 0) platform::uitk::SelectPage(_state, state);
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(slgSkillid);
  if (!skill) return;
  if (_name) _name->SetText(skill->Name);
  // The text is a list of one line, and it must be replaced before the count is set, since that
  // draws it.
  _descLst = {skill->Desc};
  if (_desc) _desc->SetNumItems(static_cast<int>(_descLst.size()));
  // The cell may have shown another skill, so the wearer and the cost are cleared here and set
  // again only in the branches that need them.
  if (_wear) _wear->SetText(std::string());
  if (_cost) _cost->SetVisible(false);
  // A tween left from the previous skill would go on writing its time and bar into this cell.
  StopTweens();
  if (skill->Type >= 0) platform::uitk::SelectPage(_type, skill->Type);
  // The unit that wears or runs the skill; 0 means none and selects the not-worn page at the end.
  std::int32_t holder = 0;
  core::GameAgentBase* agent = detail_SlgSkinSkills::SkillAgent();
  const std::int64_t now = detail_SlgSkinSkills::Now();
  if (skill->Type != 0) {
    // This finds the wearer whichever unit it is, so the name shown can be that of a unit other
    // than the one being viewed.
    const pbproto::SlgSkillInfo* held = agent ? SlgBuildingHelper::GetSkillBySkillID(*agent, slgSkillid) : nullptr;
    if (held) {
      holder = static_cast<std::int32_t>(held->SlgSkinUnitID);
      if (_wear) _wear->SetText(SlgSkinUnitName(held->SlgSkinUnitID));
    }
  } else if (state == 3) {
    // With a last cast at 1000, a CD of 600 and now at 1450, end is 1600, remaining is 150 and the
    // bar starts at 450 of 600.
    const std::int64_t end = detail_SlgSkinSkills::LastCast(*skill) + skill->CD;
    const std::int64_t remaining = end - now;
    // A cooldown ending this second shows no countdown.
    if (end >= now && remaining >= 1) {
      platform::Debug::Log("slgBuff.CD:" + std::to_string(skill->CD) + " limite :" + std::to_string(skill->CD - remaining));
      const double start = static_cast<double>(skill->CD - remaining);
      if (_cdBar) {
        _cdBar->SetMax(skill->CD);
        _cdBar->SetValue(start);
      }
      if (_cd) {
        _cd->SetBaseFormat(detail_SlgSkinSkills::TimeFormat(remaining));
        _cd->SetEndTime(end, nullptr);
      }
      // The value runs from 0 to remaining in as many seconds, so it equals the seconds passed
      // since the tween began.
      _gTweenerCd = platform::GTween::To(0.0f, static_cast<float>(remaining), static_cast<double>(remaining));
      // A linear pace without the engine time scale keeps the countdown in step with real time,
      // even when the game is slowed or paused.
      _gTweenerCd->SetEase(platform::EaseType::Linear).SetIgnoreEngineTimeScale(true);
      _gTweenerCd->OnUpdate([this, start](platform::GTweener& t) {
        if (_cd) _cd->Update();
        // The cast drops the fraction, so the bar moves in whole seconds: from 450, a value of 2.7
        // gives 452.
        if (_cdBar) _cdBar->SetValue(start + static_cast<int>(t.Value().x));
      });
      _gTweenerCd->OnComplete([this] {
        if (_cdText) _cdText->SetText(std::string());
        // The cell moves to the ready page by itself, without waiting for the dialog to draw the
        // list again.
        platform::uitk::SelectPage(_state, 0);
      });
    }
  } else if (state == 1) {
    const pbproto::SlgBuffInfo* running = agent ? SlgBuildingHelper::GetBuffInfo(*agent, skill->ID, true) : nullptr;
    if (running) {
      const std::int64_t remaining = static_cast<std::int64_t>(running->ExpireTime) - now;
      if (remaining > 0) {
        // The bar shows the time already used: an EffectiveTime of 300 with 120 left starts at
        // 180.
        const double start = static_cast<double>(skill->EffectiveTime - remaining);
        if (_limittimeBar) {
          _limittimeBar->SetMax(skill->EffectiveTime);
          _limittimeBar->SetValue(start);
        }
        if (_limittime) {
          _limittime->SetBaseFormat(detail_SlgSkinSkills::TimeFormat(remaining));
          // The countdown aims at the absolute expiry time, so drawing the cell again does not
          // lengthen it.
          _limittime->SetEndTime(running->ExpireTime, nullptr);
        }
        _gTweenerLimit = platform::GTween::To(0.0f, static_cast<float>(remaining), static_cast<double>(remaining));
        _gTweenerLimit->SetEase(platform::EaseType::Linear).SetIgnoreEngineTimeScale(true);
        _gTweenerLimit->OnUpdate([this, start](platform::GTweener& t) {
          if (_limittime) _limittime->Update();
          if (_limittimeBar) _limittimeBar->SetValue(start + static_cast<int>(t.Value().x));
        });
        // Only the text is cleared here; the page changes with the next Assign.
        _gTweenerLimit->OnComplete([this] {
          if (_limittimeText) _limittimeText->SetText(std::string());
        });
      }
      // The unit is an optional field of the message, and an absent one counts as no holder.
      holder = running->ShouldSerializeUnitId() ? running->UnitId() : 0;
      if (_wear) _wear->SetText(SlgSkinUnitName(static_cast<pbproto::SlgSkinUnitID>(holder)));
    }
  } else if (state == 0) {
    if (_cost) {
      _cost->SetVisible(true);
      const std::int64_t morale = detail_SlgSkinSkills::Value(pbproto::PlayerValueType::PlayerValueMorale, 0);
      const std::string shown = std::to_string(morale);
      if (auto* title = dynamic_cast<platform::GTextField*>(_cost->GetChild("title"))) {
        // Morale below the cost turns red: 40 against 50 gives a red 40 followed by /50, while 50
        // against 50 stays plain.
        title->SetText((morale < skill->Morale ? "[color=#FF0000]" + shown + "[/color]" : shown) + "/" +
                       std::to_string(skill->Morale));
      }
    }
  }
  // Runs for each known skill, so a reused cell also loses the worn mark when there is no holder.
  platform::uitk::SelectPage(_isWear, holder != 0 ? 1 : 0);
}

void SlgChooseSkillItem::Activate() {
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(_skillId);
  if (!skill) return;
  // Type 1 skills are worn by a unit, so they are selected; the others are cast. Both use the unit
  // given to Assign.
  if (skill->Type == 1) {
    SlgBuildingHelper::RequestCellSelectSkill(_slgSkinUnitID, _skillId);
  } else {
    SlgBuildingHelper::RequestCellEnableSkill(_slgSkinUnitID, _skillId);
  }
}

void SlgChooseSkillItem::NoGet() {
  core::GameAgentBase* agent = detail_SlgSkinSkills::SkillAgent();
  // The item id is 0 when Assign had no skin row, and then there is no source to open.
  if (_skinItemId != 0 && agent) item::SystemJumpHelper::OpenItemSourceDialog(*agent, _skinItemId, 0).Forget();
}

// ---- SlgBuildingSkinSkillDialog ----

void SlgBuildingSkinSkillDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn);
  f.Control("_wallList", _wallList);
  f.Control("_tab", _tab);
  f.Control("_coachLst", _coachLst);
  f.Control("_morale", _morale);
  f.Controller("_recover", _recover);
  f.Control("_pstime", _pstimeText);
  UIDialog::DescribeFields(f);
}

// The tables must be there before OnOpen, which leaves out skills whose SlgBuff row it cannot
// find.
platform::Task<bool> SlgBuildingSkinSkillDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SlgSkinStarTable, config::SlgSkinTable, config::SlgBuffTable,
                                        config::ParameterRows>();
  co_return true;
}

void SlgBuildingSkinSkillDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_pstimeText) _pstime = std::make_shared<widget::TimeFieldCountDown>(_pstimeText);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_wallList) _wallList->SetItemRenderer([this](int i, platform::GObject* item) { Render(i, item); });
  if (_tab) _tab->SetItemRenderer([this](int i, platform::GObject* item) { TabRender(i, item); });
  if (_coachLst) {
    _coachLst->SetItemRenderer([this](int i, platform::GObject* item) {
      if (!item) return;
      // The renderer can run again for the same button, and without the clear one click would call
      // OnClickCoach several times.
      item->OnClick().Clear();
      item->OnClick().Add([this, i](platform::EventContext&) { OnClickCoach(i); });
    });
  }
}

void SlgBuildingSkinSkillDialog::OnOpen() {
  UIDialog::OnOpen();
  using detail_SlgSkinSkills::AddOnce;
  // Gathers the skills from the config rows whether or not the player holds the skin; StateOf
  // marks the missing ones later.
  for (const config::SlgSkinStar* row : config::SlgSkinStarTable::Instance().SlgSkinStarAllCfgs()) {
    if (!row) continue;
    const bool coach = row->SlgSkinType == pbproto::SlgSkinType::SlgSkinCoach;
    for (std::int32_t id : row->SlgSkill) {
      if (!config::SlgBuffTable::Instance().Get(id)) continue;
      // When several rows bring one skill, the last row visited is kept as its source, while
      // AddOnce keeps a single entry. A skill on three star rows is listed once, with the key of
      // the third.
      _skinStars[id] = SkinStarKey::Of(row);
      if (coach) {
        AddOnce(_coachPassiveSkinSkills, id);
      } else if (row->SlgSkinType == pbproto::SlgSkinType::SlgSkinCity) {
        AddOnce(_cityPassiveSkinSkills, id);
      }
    }
    for (std::int32_t id : row->SlgActiveSkill) {
      if (!config::SlgBuffTable::Instance().Get(id)) continue;
      _skinStars[id] = SkinStarKey::Of(row);
      // Active skills are listed for coach skins alone; those of other skins are just entered in
      // the map.
      if (coach) AddOnce(_coachActiveSkinSkills, id);
    }
  }
  if (_money) {
    _money->SetShowList(data::ClientParameterFields::SkinDialogMoneyList);
    _money->Refresh(true);
  }
  if (_tab) {
    // The tabs already exist as children, and setting the same count again runs the renderer that
    // attaches their clicks.
    _tab->SetNumItems(_tab->NumChildren());
    // Must follow the loop above, because OnClickTab copies the list it shows.
    OnClickTab(0);
  }
  if (_coachLst) _coachLst->SetNumItems(_coachLst->NumChildren());
  SetMorale();
}

void SlgBuildingSkinSkillDialog::TabRender(int index, platform::GObject* item) {
  if (!item) return;
  // Cleared first so that a repeated render does not stack handlers.
  item->OnClick().Clear();
  item->OnClick().Add([this, index](platform::EventContext&) { OnClickTab(index); });
}

// The tab is recognised by the name of its child, not by its position, so tabs can be reordered
// without a change here. An unknown name or index changes nothing.
void SlgBuildingSkinSkillDialog::OnClickTab(int index) {
  platform::GObject* item = _tab && index >= 0 && index < _tab->NumChildren() ? _tab->GetChildAt(index) : nullptr;
  const std::string name = item ? item->Name() : std::string();
  if (name == "citypassive") {
    _slgSkinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCity;
    _isInCoachActiveState = false;
    _curChooseSkinSkills = _cityPassiveSkinSkills;
    if (_wallList) _wallList->SetNumItems(static_cast<int>(_curChooseSkinSkills.size()));
  } else if (name == "coachpassive" || name == "coachactive") {
    _isInCoachActiveState = name == "coachactive";
    _curChooseSkinSkills = _isInCoachActiveState ? _coachActiveSkinSkills : _coachPassiveSkinSkills;
    // Starts on the first team. OnClickCoach draws the list itself, so the skills must be chosen
    // before this call.
    OnClickCoach(0);
  }
}

void SlgBuildingSkinSkillDialog::OnClickCoach(int index) {
  if (index < 0 || index >= static_cast<int>(_slgCoachUnitIDs.size())) return;
  core::GameAgentBase* agent = detail_SlgSkinSkills::SkillAgent();
  // Teams are numbered from 1 in the store, while buttons count from 0: button 0 looks up team 1.
  auto team = agent ? agent->Get<worldmap::SlgData>().CoachStore.FindElement(index + 1) : nullptr;
  if (!team || !team->IsUnLock()) {
    ui::UIHelper::ShowTipWithKey("SlgCoachUnlock");
    // The click may already have moved the list's selection to the locked team, so it is put back
    // to the last accepted one.
    if (_coachLst && _coachLst->SelectedIndex() != _selectCoachTabBtnIdx) _coachLst->SetSelectedIndex(_selectCoachTabBtnIdx);
    return;
  }
  _selectCoachTabBtnIdx = index;
  _slgSkinUnitID = _slgCoachUnitIDs[static_cast<std::size_t>(index)];
  platform::Debug::Log("coach _slgSkinUnitID：" + SlgSkinUnitEnumName(_slgSkinUnitID));
  if (_wallList) _wallList->SetNumItems(static_cast<int>(_curChooseSkinSkills.size()));
}

// Gives the state that Assign draws. Without the skill's row or an agent the answer is 2, not
// available.
int SlgBuildingSkinSkillDialog::StateOf(std::int32_t skillId) const {
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(skillId);
  core::GameAgentBase* agent = detail_SlgSkinSkills::SkillAgent();
  if (!skill || !agent) return 2;
  const bool has = detail_SlgSkinSkills::OwnsSkill(skillId);
  if (skill->Type == 0) {
    if (!has) return 2;
    // The running effect is checked before the cooldown, since the cooldown counts from the cast
    // and both can be under way at once.
    if (SlgBuildingHelper::GetBuffInfo(*agent, skill->ID, true)) return 1;
    // The comparison is strict: with a last cast at 1000 and a CD of 600, the skill still cools at
    // 1600 and is ready from 1601.
    const int state = detail_SlgSkinSkills::LastCast(*skill) + skill->CD < detail_SlgSkinSkills::Now() ? 0 : 3;
    platform::Debug::Log("slgBuff " + std::to_string(state));
    return state;
  }
  if (skill->Type == 1) {
    if (!has) return 2;
    // Worn means worn by the unit on view; a skill worn by another unit gives 0 here and can still
    // be selected.
    return SlgBuildingHelper::IsSkillWear(*agent, skillId, _slgSkinUnitID) ? 1 : 0;
  }
  return 2;
}

void SlgBuildingSkinSkillDialog::Render(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<SlgChooseSkillItem*>(item);
  if (!cell || index < 0 || index >= static_cast<int>(_curChooseSkinSkills.size())) return;
  const std::int32_t id = _curChooseSkinSkills[static_cast<std::size_t>(index)];
  if (id == 0) return;
  auto key = _skinStars.find(id);
  // The row may be null, when the map has no entry or the key leads nowhere; Assign accepts that.
  const config::SlgSkinStar* row = key == _skinStars.end() ? nullptr : key->second.Row();
  cell->Assign(row, id, _slgSkinUnitID, StateOf(id));
}

void SlgBuildingSkinSkillDialog::SetMorale() {
  using pbproto::PlayerValueType;
  const std::int64_t morale = detail_SlgSkinSkills::Value(PlayerValueType::PlayerValueMorale, 0);
  const std::int64_t last = detail_SlgSkinSkills::Value(PlayerValueType::PlayerValueMoraleRecoverTime, 0);
  const std::vector<std::int32_t>& recover = config::ParameterTable::MoraleRecover;
  // A list without the interval and the cap shows the morale alone, without cap or countdown.
  const bool full = recover.size() >= 3;
  // Here full speaks of the parameter list being complete, not of the morale being at its cap.
  if (_morale) {
    if (auto* icon = dynamic_cast<platform::GLoader*>(_morale->GetChild("icon"))) icon->SetUrl("ui://SlgCustomization/icon_flag");
    if (auto* num = dynamic_cast<platform::GTextField*>(_morale->GetChild("num"))) {
      num->SetText(full ? std::to_string(morale) + "/" + std::to_string(recover[2]) : std::to_string(morale));
    }
  }
  // The recovery page shows only below the cap: 80 of 100 selects page 1, 100 of 100 selects page
  // 0.
  platform::uitk::SelectPage(_recover, full && morale < recover[2] ? 1 : 0);
  if (_pstime && full) {
    _pstime->SetBaseFormat(data::ClientParameterFields::FormatTimeHourMinuteSecond);
    // The next recovery is counted from the last one: a last time of 1000 and an interval of 360
    // give an end at 1360.
    _pstime->SetEndTime(last + recover[0], nullptr);
  }
}

void SlgBuildingSkinSkillDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = detail_SlgSkinSkills::SkillAgent();
  if (agent) {
    // Skin records decide what is owned and worn, and buff data decides what is running, so a
    // change in either draws the cells again with fresh states.
    if (agent->Get<SlgBCustomizationData>().IsDirty() || agent->Get<SlgBBuffData>().IsDirty()) {
      if (_wallList) _wallList->SetNumItems(static_cast<int>(_curChooseSkinSkills.size()));
    }
    if (agent->Get<player::PlayerValueData>().IsDirty()) {
      // The coach active tab shows morale costs and cast times, which are player values; the
      // passive tabs need no redraw for them.
      if (_isInCoachActiveState && _wallList) _wallList->SetNumItems(static_cast<int>(_curChooseSkinSkills.size()));
      SetMorale();
    }
  }
  // The cells' countdowns run with their tweens.
  if (_pstime) _pstime->Update();
}

void SlgBuildingSkinSkillDialog::OnClose() {
  UIDialog::OnClose();
  // OnOpen fills the map again. The skill lists stay, and AddOnce keeps another OnOpen from
  // doubling them.
  _skinStars.clear();
}

// Has to run before the list creates its cells, or Render's cast to SlgChooseSkillItem finds
// nothing to fill.
void RegisterSlgSkinSkills() {
  platform::UIObjectFactory::SetPackageItemExtension(SlgChooseSkillItem::ComponentUrl,
                                                     [] { return std::make_shared<SlgChooseSkillItem>(); });
}

}  // namespace camp
