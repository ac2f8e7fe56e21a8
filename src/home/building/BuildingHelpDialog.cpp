/*
 * Lists the help requests of others in two tabs, research and camp, with counters for each, and
 * answers them with one button. OnCreate takes the starting tab and OnOpen calls Assign, which
 * copies both request lists, selects the pages, fills the counters and sets the row count. The
 * list renderer then draws rows from those copies by index, so tab and lists have to be in place
 * before the count is set. OnUpdate calls Assign again when the data behind the current tab is
 * dirty.
 */
#include "home/building/BuildingHelpDialog.h"

#include <any>
#include <cmath>

#include "camp/buildings/SlgBuildingHelper.h"
#include "clan/ClanHelper.h"
#include "config/CampAcademySkillTable.h"
#include "config/SystemTipID.h"
#include "config/TalentTable.h"
#include "config/rules/Home.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "home/building/HelpHelper.h"
#include "home/building/TalentHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace home {

namespace detail_BuildingHelpDialog {

// Tolerates a null field, so callers can pass bound controls without testing them.
void BhSetText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

// Whole minutes only: 150 seconds give 2.
std::string BhMinutes(std::int64_t seconds) { return player::UITextHelper::GetStr("ExpiredTimeStampMinutes", seconds / 60); }

// The System tip of a key used as a format, the key itself without its row.
std::string BhTipFormat(config::SystemTipID id) { return player::UITextHelper::GetStr(id); }

}  // namespace detail_BuildingHelpDialog

using namespace detail_BuildingHelpDialog;

// ---- HelpListItem ----

void HelpListItem::Register(const std::string& url) {
  // Makes the package item at this url come up as a HelpListItem. The dialog's renderer relies on
  // it, since its cast gives null for a cell of another class and the row is then left unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HelpListItem>(); });
}

// The row is both the owner of the fields and the root they are looked up in.
void HelpListItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void HelpListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_type", _type, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_player", _player, "UnitHead");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Controller("_slg", _slg);
  f.Controller("_state", _state);
}

// A research request: the helper's name and head, whether a friend or the clan asks, and the research.
static void ShowTechRequest(platform::GTextField* name, platform::GTextField* type, platform::GTextField* text,
                            social::UnitHead* head, const pbproto::TechHelpInfo& info) {
  BhSetText(name, info.Name);
  if (head) head->Assign(info.Decoration, true, false);
  // Anything other than a friend request is labelled as a clan request.
  BhSetText(type, player::UITextHelper::GetStr(info.HelpType == pbproto::TechHelpType::TechHelpFriend ? "TechHelpFriend"
                                                                                                      : "TechHelpClan"));
  // The talent's name is taken from its level 1 row, while the level in the text is the one
  // carried by the request.
  if (const config::Talent* talent = TalentHelper::GetTalentConfig(info.TalentID, 1)) {
    BhSetText(text, core::CompositeFormat::Format(BhTipFormat(config::SystemTipID::BuildHelpTip), talent->Name, info.Level));
  }
}

void HelpListItem::AssignTech(const pbproto::TechHelpInfo& info) {
  // The same row class serves both tabs, and a reused cell may last have shown a camp request, so
  // the page is selected on each assignment.
  platform::uitk::SelectPage(_slg, 0);
  ShowTechRequest(_name, _type, _text, _player, info);
}

// ---- BuildingHelpItem ----

void BuildingHelpItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BuildingHelpItem>(); });
}

void BuildingHelpItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BuildingHelpItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_type", _type, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_player", _player, "UnitHead");
}

// Keeps its own copy of the request and draws from that, so the caller's object need not outlive
// the call. A null pointer leaves the item as it was.
void BuildingHelpItem::Assign(const pbproto::TechHelpInfo* info) {
  if (!info) return;
  _info = *info;
  ShowTechRequest(_name, _type, _text, _player, *_info);
}

void HelpListItem::AssignCamp(const pbproto::HelpInfo& info) {
  platform::uitk::SelectPage(_slg, 1);
  BhSetText(_name, info.Name);
  if (_player) _player->Assign(info.Decoration, true, false);
  BhSetText(_type, player::UITextHelper::GetStr(
                       info.HelpTargetType == pbproto::HelpTargetType::HelpTargetFriend ? "TechHelpFriend" : "TechHelpClan"));
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Page 1 marks the player's own request; without an agent the row counts as someone else's.
  platform::uitk::SelectPage(_state, agent && agent->Get<player::PlayerData>().IsMe(info.playerUId) ? 1 : 0);
  if (_bar) {
    _bar->SetMin(0);
    _bar->SetMax(info.HelpTimesMax());
    _bar->SetValue(info.HelpTimes());
  }
  // With 3 of 10 helps the text reads ( 3/10 ), the first number coloured.
  BhSetText(_barNum, core::CompositeFormat::Format("( [color=#e65656]{0}[/color]/{1} )", info.HelpTimes(), info.HelpTimesMax()));
  std::string text;
  switch (info.HelpType) {
    case pbproto::HelpType::HelpTrain:
      text = BhTipFormat(config::SystemTipID::HelpTrainTip);
      break;
    case pbproto::HelpType::HelpAcademy: {
      // The row of level 1 supplies the skill's name, and a missing row leaves the name empty. The
      // request carries the current level and the text names the one being worked towards, so 4 is
      // shown as 5.
      const config::CampAcademySkill* skill = camp::SlgBuildingHelper::GetCampAcademySkillConfig(info.ID, 1);
      text = core::CompositeFormat::Format(BhTipFormat(config::SystemTipID::HelpAcademyTip), skill ? skill->Name : std::string(),
                                           core::ServerNumber::HeldSum(info.Level, 1));
      break;
    }
    case pbproto::HelpType::HelpCampUpgrade:
      text = core::CompositeFormat::Format(BhTipFormat(config::SystemTipID::HelpCampUpgradeTip),
                                           camp::SlgBuildingHelper::GetBuildingName(info.ID),
                                           core::ServerNumber::HeldSum(info.Level, 1));
      break;
    case pbproto::HelpType::HelpHospital:
      text = player::UITextHelper::GetStr("HelpTreatTip");
      break;
    // Other types leave the text empty. As it is written after the switch in every case, a reused
    // row does not keep the description of an earlier request.
    default:
      break;
  }
  BhSetText(_text, text);
}

// ---- BuildingHelpDialog ----

void BuildingHelpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_numHelped", _numHelped, "GTextField");
  f.Control("_numHelp", _numHelp, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_numFriend", _numFriend, "GTextField");
  f.Control("_numTotal", _numTotal, "GTextField");
  f.Control("_numTalent", _numTalent, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_joinBtn", _joinBtn, "GButton");
  f.Controller("_tip", _tip);
  f.Controller("_empty", _empty);
  f.Control("_mask", _mask);
  f.Control("_btnList", _btnList, "GComponent");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_techBtn", _techBtn, "GButton");
  f.Control("_slgBtn", _slgBtn, "GButton");
  f.Controller("_state", _state);
  f.Controller("_clan", _clan);
  f.Control("_trainingTimes", _trainingTimes, "GTextField");
  f.Control("_treatTimes", _treatTimes, "GTextField");
  f.Control("_helpBtn", _helpBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void BuildingHelpDialog::InitComponent() {
  UIDialog::InitComponent();
  // Looks the fields up again inside the inner widget; this has to precede the wiring below, which
  // passes over null controls.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<HelpListItem*>(cell);
      if (!row || index < 0) return;
      const auto at = static_cast<std::size_t>(index);
      // The index is checked against the list of the tab now selected, as the two lists usually
      // differ in length.
      if (_currentTab == HelpTabType::Camp) {
        if (at < _campHelpList.size()) row->AssignCamp(_campHelpList[at]);
      } else if (at < _techList.size()) {
        row->AssignTech(_techList[at]);
      }
    });
  }
  if (_techBtn) {
    _techBtn->OnClick().Add([this](platform::EventContext&) {
      // A tap on the tab already shown is ignored and does not rebuild the list.
      if (_currentTab != HelpTabType::Tech) Assign(HelpTabType::Tech);
    });
  }
  if (_slgBtn) {
    _slgBtn->OnClick().Add([this](platform::EventContext&) {
      if (_currentTab != HelpTabType::Camp) Assign(HelpTabType::Camp);
    });
  }
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickHelp(); });
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_tip, 1); });
  if (_mask) _mask->OnClick().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_tip, 0); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_joinBtn) _joinBtn->OnClick().Add([this](platform::EventContext&) { JumpJoinClan(); });
}

void BuildingHelpDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast returns null, and does not throw, when the arguments are empty or
  // hold another type; the tab then keeps its present value.
  if (const auto* tab = std::any_cast<HelpTabType>(&args)) _currentTab = *tab;
}

void BuildingHelpDialog::ShowTabButtons() {
  // Only the buttons for switching are hidden while clan help is locked; the tab being shown is
  // not changed here.
  if (_btnList)
    _btnList->SetVisible(
        unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::ClanHelp, false));
}

void BuildingHelpDialog::OnOpen() {
  UIDialog::OnOpen();
  ShowTabButtons();
  Assign(_currentTab);
}

// Checks the unlock state once more and ignores the arguments, so the dialog comes back on the tab
// it was left on.
void BuildingHelpDialog::ReOpen(const Args&) { ShowTabButtons(); }

void BuildingHelpDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Each tab watches its own sources: camp requests come from HelpData, research requests from the
  // building and talent data. A tab with a new source needs it added here, or it will not refresh
  // by itself.
  if (_currentTab == HelpTabType::Camp) {
    if (agent->Get<HelpData>().IsDirty()) Assign(_currentTab);
  } else if (agent->Get<BuildingData>().IsDirty() || agent->Get<BuildingTalentData>().IsDirty()) {
    Assign(_currentTab);
  }
}

void BuildingHelpDialog::Assign(HelpTabType type) {
  _currentTab = type;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Both lists are fetched for either tab, because the button below depends on research requests
  // even while the camp tab is shown.
  _techList = TalentHelper::TechHelpInfos(*agent);
  _campHelpList.clear();
  // The requests are copied by value and null entries dropped, so rows drawn later by the list do
  // not point into the data node.
  for (const pbproto::HelpInfo* info : HelpHelper::GetCampHelpList(*agent)) {
    if (info) _campHelpList.push_back(*info);
  }
  // One tap answers both kinds, so either kind is enough to show the button. On the camp tab the
  // player must also be in a clan: without one, a waiting research request shows the button on the
  // research tab only.
  bool showOk = HelpHelper::HadHelp(*agent) || !_techList.empty();
  if (type == HelpTabType::Camp) {
    const bool hadClan = clan::ClanHelper::HadClan(*agent);
    platform::uitk::SelectPage(_state, 1);
    platform::uitk::SelectPage(_clan, hadClan ? 0 : 1);
    // The empty notice needs a clan as well, so a player without one gets the clan page alone and
    // not both notices.
    platform::uitk::SelectPage(_empty, hadClan && _campHelpList.empty() ? 1 : 0);
    FillCampCounters();
    if (_list) _list->SetNumItems(static_cast<int>(_campHelpList.size()));
    showOk = showOk && hadClan;
  } else {
    platform::uitk::SelectPage(_state, 0);
    // Puts back the page that the camp tab may have changed for a player without a clan.
    platform::uitk::SelectPage(_clan, 0);
    platform::uitk::SelectPage(_empty, _techList.empty() ? 1 : 0);
    if (_list) _list->SetNumItems(static_cast<int>(_techList.size()));
    FillTechCounters();
  }
  // Two tabs can have the same number of rows, for example 3 and 3, so the count alone would not
  // show that the contents changed.
  if (_list) _list->RefreshVirtualList();
  if (_okBtn) _okBtn->SetVisible(showOk);
}

void BuildingHelpDialog::FillTechCounters() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  using player::AdditionHelper;
  // The limits are a base parameter plus the player's bonus: a base of 5 and a bonus of 2 give 7.
  const double helped = AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionBuildTechBeHelpMax, 0) +
                        config::ParameterTable::TechHelpedTimes;
  BhSetText(_numHelped, core::CompositeFormat::Format("{0}", helped));
  const double helpMax = AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionBuildTechHelpMax, 0) +
                         config::ParameterTable::TechHelpTimes;
  BhSetText(_numHelp, core::CompositeFormat::Format("{0}/{1}", TalentHelper::TechHelpTime(*agent), helpMax));
  const std::int64_t talent = TalentHelper::TechHelpedAdditionTime(*agent);
  const std::int64_t friends = config::ParameterTable::TechAccelerateTime;
  // Seconds are added before they are turned into minutes, so the total may exceed the sum of its
  // displayed parts. 90 seconds from talents and 90 from friends show as 1 and 1, but the total of
  // 180 shows as 3.
  BhSetText(_time, BhMinutes(talent + friends));
  BhSetText(_numTotal, BhMinutes(talent + friends));
  BhSetText(_numFriend, BhMinutes(friends));
  BhSetText(_numTalent, BhMinutes(talent));
}

void BuildingHelpDialog::FillCampCounters() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  BhSetText(_trainingTimes,
            core::CompositeFormat::Format("{0}/{1}", HelpHelper::GetHelpedTimes(*agent, pbproto::HelpType::HelpTrain),
                                          HelpHelper::GetTrainHelpedTimes(*agent)));
  BhSetText(_treatTimes,
            core::CompositeFormat::Format("{0}/{1}", HelpHelper::GetHelpedTimes(*agent, pbproto::HelpType::HelpHospital),
                                          HelpHelper::GetTreatHelpedTimes(*agent)));
  const double assist = player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionSlgAssist, 0);
  // Converting NaN or infinity to an integer is undefined, so a bonus that is not finite counts as
  // 0. Otherwise the fraction is cut off: a bonus of 2.7 on a base of 10 gives a limit of 12.
  const std::int64_t limit =
      (std::isfinite(assist) ? static_cast<std::int64_t>(std::trunc(assist)) : 0) + config::ParameterTable::CampHelpTimes;
  // This field is shared with the research tab, so each tab's fill has to write it or the other
  // tab's figures would remain.
  BhSetText(_numHelp, core::CompositeFormat::Format("{0}/{1}", HelpHelper::GetHelpTimes(*agent), limit));
}

void BuildingHelpDialog::ClickHelp() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Sends both requests whichever tab is open, matching the rule for showing the button. Nothing
  // is redrawn here; the rows change when OnUpdate next finds the data dirty.
  BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestHelp, "");
  HelpHelper::ReqCampHelp(*agent);
}

void BuildingHelpDialog::JumpJoinClan() {
  Close();
  // The jump is given the agent and nothing of this dialog, so it can carry on after the dialog
  // has been closed.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::SystemJumpHelper::Jump(*agent, 20).Forget();
}

}  // namespace home
