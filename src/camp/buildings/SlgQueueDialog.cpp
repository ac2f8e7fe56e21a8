/*
 * Fills the two queue dialogs and carries out their go button. The opening argument lands in
 * _index, which SlgQueueDialog reads as a queue id and SlgWaitQueueDialog as a camp id. OnShow
 * calls the dialog's own Show, which chooses the page and fills the texts. OnGo closes the dialog
 * first, then points the base screen at a building or opens the research that unlocks the queue.
 */
#include "camp/buildings/SlgQueueDialog.h"

#include <any>
#include <memory>

#include "camp/base/SLBDialog.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampAcademySkillUnlockTable.h"
#include "config/CampBuilderTable.h"
#include "config/CampTable.h"
#include "data/TableHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campcity.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace camp {

using player::UITextHelper;

// ---- SlgQueueDialogBase ----

void SlgQueueDialogBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnCancel", _btnCancel, "GButton");
  f.Control("_btnGo", _btnGo, "GButton");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_buildName", _buildName, "GTextField");
  f.Control("_buildLevel", _buildLevel, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_lockDesc", _lockDesc, "GTextField");
  f.Control("_lockName", _lockName, "GTextField");
  f.Control("_lockIcon", _lockIcon, "GLoader");
  f.Controller("_state", _state);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

void SlgQueueDialogBase::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The pointer form of any_cast gives null for an empty argument or another type, so _index then
  // keeps its value: 0 in a new dialog, the earlier one after ReOpen. The box must hold exactly a
  // std::int32_t.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _index = *id;
}

// The click handlers are added here and not in Show, which runs at every OnShow and would stack
// them.
void SlgQueueDialogBase::InitComponent() {
  UIDialog::InitComponent();
  if (_btnInfo) _btnInfo->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnCancel) _btnCancel->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { OnGo(); });
}

void SlgQueueDialogBase::OnShow() {
  UIDialog::OnShow();
  Show();
}

void SlgQueueDialogBase::ShowBuilding(std::int32_t campId, const char* descKey) {
  const config::Camp* row = config::CampTable::Instance().Get(campId);
  // Without a row the controls keep what they showed before.
  if (!row) return;
  if (_modelLoader) ui::UIHelper::LoadModelObject(_modelLoader, row->Icon);
  if (_buildName) _buildName->SetText(row->Name);
  if (_buildLevel) _buildLevel->SetText(UITextHelper::GetStr("LevelText", SlgBuildingHelper::GetCampLevel(campId)));
  if (_desc) _desc->SetText(UITextHelper::GetStr(descKey, row->Name));
}

void SlgQueueDialogBase::PointToBuilding(std::int32_t campId) {
  auto base = std::dynamic_pointer_cast<SLBDialog>(ui::UIDialogManager::Instance().GetDialog("SLBDialog"));
  if (base && base->state == ui::State::Visible) base->PointToID(campId);
}

// ---- SlgQueueDialog ----

platform::Task<bool> SlgQueueDialog::WaitReady() {
  // Show looks rows up without waiting, so the tables have to be loaded by now.
  co_await data::TableHelper::LoadTable<config::CampTable, config::CampAcademySkillTable, config::CampAcademySkillUnlockTable,
                                        config::CampBuilderTable>();
  co_return true;
}

void SlgQueueDialog::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  _queueState = SlgBuildingHelper::IsBuildingQueueUnlock(*agent, _index) ? SlgQueueState::Use : SlgQueueState::Lock;
  // The enum values double as page numbers: Use is page 0, Lock is page 1.
  platform::uitk::SelectPage(_state, static_cast<int>(_queueState));
  if (_queueState == SlgQueueState::Lock) {
    ShowLock();
    return;
  }
  const pbproto::CampBuilderInfo* info = SlgBuildingHelper::GetCampBuilderInfoByQueueId(_index);
  // An unlocked queue with no builder record stays on the Use page and leaves the building
  // controls untouched.
  if (!info) return;
  ShowBuilding(info->BuildingCampId, "SlgQueueLevelUpTip");
}

void SlgQueueDialog::ShowLock() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::vector<std::int32_t>* academy = SlgBuildingHelper::GetQueueAcademy(*agent, _index);
  // The list holds the skill id first and the needed level second, so {12, 3} shows skill 12 at
  // level 3. A shorter list shows nothing.
  if (academy && academy->size() >= 2) ShowLockConfig((*academy)[0], (*academy)[1]);
}

void SlgQueueDialog::ShowLockConfig(std::int32_t skillId, std::int32_t level) {
  const config::CampAcademySkill* config = SlgBuildingHelper::GetCampAcademySkillConfig(skillId, level);
  if (!config) return;
  if (_lockIcon) _lockIcon->SetUrl(config->Icon);
  if (_lockName) _lockName->SetText(config->Name);
  if (_lockDesc) _lockDesc->SetText(UITextHelper::GetStr("SlgQueueLockTip", config->Name, level));
}

// Takes the skill from the caller, for slots that have no queue id. ShowLock may first fill the
// controls from _index; the call after it overwrites them with the given skill, so the order
// matters. _curSkillId is kept for OnGo, which reaches it only when Show did not set the Use
// state.
void SlgQueueDialog::AssignLock(std::int32_t skillId, std::int32_t level) {
  _curSkillId = skillId;
  if (_state && _state->PageCount() == 2) _state->SetSelectedIndex(1);
  ShowLock();
  ShowLockConfig(skillId, level);
}

void SlgQueueDialog::CloseBoth() {
  Close();
  ui::UIHelper::CloseDialog("SlgMainCityDialog");
}

void SlgQueueDialog::OnGo() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  if (_queueState == SlgQueueState::Use) {
    const pbproto::CampBuilderInfo* info = SlgBuildingHelper::GetCampBuilderInfoByQueueId(_index);
    // The camp id is copied before closing, so the jump needs neither the record nor the dialog
    // afterwards.
    const std::int32_t campId = info ? info->BuildingCampId : 0;
    CloseBoth();
    if (info) PointToBuilding(campId);
    return;
  }
  // A negative index has no queue to ask, so the skill must come from AssignLock. Without one the
  // dialog stays open.
  if (_index < 0) {
    if (_curSkillId < 1) return;
    const std::int32_t skill = _curSkillId;
    CloseBoth();
    OpenResearch(skill).Forget();
    return;
  }
  const std::vector<std::int32_t>* academy = SlgBuildingHelper::GetQueueAcademy(*agent, _index);
  if (!academy || academy->size() < 2) return;
  const std::int32_t skill = (*academy)[0];
  CloseBoth();
  OpenResearch(skill).Forget();
}

// Static, so the part after the wait touches no member of the dialog that OnGo has already closed.
platform::Task<> SlgQueueDialog::OpenResearch(std::int32_t skillId) {
  if (!SlgBuildingHelper::CheckBuildingTypeLevelEnough(skillId)) {
    ui::UIHelper::ShowTipWithKey("BuildingTypeLevelEnough");
    co_return;
  }
  const config::CampAcademySkill* config = SlgBuildingHelper::GetCampAcademySkillConfig(skillId, 1);
  // The label is taken from the skill's level 1 row, and 0 stands in when there is none.
  const std::int32_t label = config ? static_cast<std::int32_t>(config->Label) : 0;
  std::shared_ptr<ui::UIDialog> dialog = co_await CampDialogs::Open("SlgBuildingWarCollegeLearningDialog", 0);
  // The cast gives null for a dialog that did not open or has another class, and Assign is then
  // skipped.
  if (auto* learning = dynamic_cast<ISlgWarCollegeLearningDialog*>(dialog.get())) learning->Assign(label, skillId);
}

// ---- SlgWaitQueueDialog ----

platform::Task<bool> SlgWaitQueueDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampTable, config::CampBuilderTable>();
  co_return true;
}

void SlgWaitQueueDialog::Show() {
  _queueState = SlgQueueState::Wait;
  // Page 2 exists only in a layout with three pages; with any other count the page is left alone.
  if (_state && _state->PageCount() == 3) _state->SetSelectedIndex(2);
  ShowBuilding(_index, "SlgWaitQueueLevelUpTip");
}

void SlgWaitQueueDialog::OnGo() {
  // Copied before Close for the same reason as in SlgQueueDialog::OnGo. Only this dialog is closed
  // here; SlgMainCityDialog is not.
  const std::int32_t campId = _index;
  Close();
  PointToBuilding(campId);
}

}  // namespace camp
