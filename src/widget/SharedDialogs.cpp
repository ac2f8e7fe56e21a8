/*
 * Runs four dialogs on top of UIDialog: a skill list, an account name prompt, a mask shown until
 * the main connection is up, and a speed-up item list. Setup that outlasts one showing is done in
 * InitComponent, and work for a single showing in OnOpen and OnClose. These overrides call the
 * base method first, while DescribeFields adds the base's fields last. Sounds and the speed-up
 * list go through SharedCellServices and are left out when their slot is empty.
 */
#include "widget/SharedDialogs.h"

#include <string>
#include <utility>

#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/DialogSounds.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/NetClientNode.h"
#include "platform/uitk/Transition.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"

namespace widget {

namespace detail_SharedDialogs {
void PlayDialogSound(const std::string& res) {
  const auto& play = SharedCellServices::Get().playSound;
  if (!res.empty() && play) play(res);
}
}  // namespace detail_SharedDialogs

// ---- MonsterSkillDialog ----

void MonsterSkillDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_widget", _widget);
  f.Control("_closeBtn", _closeBtn, "GButton");
  f.Transition("_in", _in);
  UIDialog::DescribeFields(f);
}

void MonsterSkillDialog::InitComponent() {
  UIDialog::InitComponent();
  // Binds the fields again, this time against the wrapped widget's content. It has to come before
  // the close button is used below.
  if (_widget && _widget->Content()) ui::UIControlBinding::BindFields(this, _widget->Content());
  if (platform::GList* list = List()) {
    list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<MonsterSkillListItem*>(item);
      // Skips an index outside skillInfo and a cell of another class, for which the cast gives
      // null.
      if (index < 0 || !cell || static_cast<std::size_t>(index) >= skillInfo.size()) return;
      cell->Assign(skillInfo[static_cast<std::size_t>(index)]);
    });
  }
  if (_closeBtn) {
    _closeBtn->OnClick().Clear();
    _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
}

void MonsterSkillDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_in) _in->Play();
  detail_SharedDialogs::PlayDialogSound(config::ClientParameterTable::SoundOpenDialog);
}

void MonsterSkillDialog::OnClose() {
  UIDialog::OnClose();
  detail_SharedDialogs::PlayDialogSound(config::ClientParameterTable::SoundCloseDialog);
}

void MonsterSkillDialog::Assign(std::vector<std::int32_t> data) {
  // The ids are stored before the item count is set, because the renderer looks them up in
  // skillInfo by index.
  skillInfo = std::move(data);
  if (platform::GList* list = List()) {
    list->SetNumItems(static_cast<int>(skillInfo.size()));
    list->ResizeToFit();
  }
}

// ---- NameDialog ----

void NameDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_input", _input, "GTextInput");
  UIDialog::DescribeFields(f);
}

void NameDialog::OnOpen() {
  UIDialog::OnOpen();
  // The ids returned by Add let OnClose remove just these handlers. Left in place, they would pile
  // up with each opening and one tap would run OnOk several times.
  if (_okBtn) okId_ = _okBtn->OnClick().Add([this](platform::EventContext&) { OnOk(); });
  if (_cancelBtn) cancelId_ = _cancelBtn->OnClick().Add([](platform::EventContext&) { ui::UIHelper::CloseDialog<NameDialog>(); });
}

void NameDialog::OnClose() {
  UIDialog::OnClose();
  if (_okBtn) _okBtn->OnClick().Remove(okId_);
  if (_cancelBtn) _cancelBtn->OnClick().Remove(cancelId_);
}

void NameDialog::OnOk() {
  // Without an input control the account becomes empty; without a login node nothing is stored,
  // but the dialog still closes.
  if (net::LoginNode* node = net::LoginHelper::Node()) node->account = _input ? _input->Text() : std::string();
  ui::UIHelper::CloseDialog<NameDialog>();
}

// ---- NetworkMaskDialog ----

void NetworkMaskDialog::InitComponent() {
  UIDialog::InitComponent();
  play = Content ? Content->GetTransition("play") : nullptr;
}

void NetworkMaskDialog::OnOpen() {
  UIDialog::OnOpen();
  // Reset at each opening, or a mask shown a second time would never close itself.
  closing_ = false;
  if (play) play->Play();
}

void NetworkMaskDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // closing_ keeps Close to one call per opening, even if updates go on while the state is still
  // Visible.
  if (state != ui::State::Visible || closing_) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<net::NetClientNode>().mainConn.IsConnected()) {
    closing_ = true;
    Close();
  }
}

// ---- CommonItemSpeedTip ----

void CommonItemSpeedTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_fastTip", _fastTip, "GComponent");
  UIDialog::DescribeFields(f);
}

void CommonItemSpeedTip::Assign(const std::vector<pbproto::AccelerateItem>* list) {
  const auto& assign = SharedCellServices::Get().assignSpeedTip;
  if (list && _fastTip && assign) assign(*_fastTip, *list);
}

}  // namespace widget
