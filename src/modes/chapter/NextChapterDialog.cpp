/*
 * Drives two dialogs: one plays a transition and closes itself by a timer, the other names the
 * section that unlocks the hard chapters. OpenNextChapter ties the caller's action to the dialog's
 * disposal instead of the timer.
 */
#include "modes/chapter/NextChapterDialog.h"

#include "config/SectionTable.h"
#include "config/SystemUnlockTable.h"
#include "data/params/ModesChapter.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace modes {

// ---- NextChapterDialog ----

void NextChapterDialog::DescribeFields(ui::BindFieldList& f) {
  f.Transition("_in", _in);
  UIDialog::DescribeFields(f);
}

void NextChapterDialog::OnOpen() {
  if (_in) _in->Play();
  // A timer left from an earlier opening would close this one too soon.
  if (_closeDelay) _closeDelay->Kill();
  // The timer holds only a weak pointer, so it neither keeps the dialog alive nor touches one that
  // is gone.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  _closeDelay = platform::GTween::DelayedCall(config::ClientParameterTable::NextChapterAnimDura, [weak] {
    if (auto self = weak.lock()) self->Close();
  });
}

void NextChapterDialog::OnClose() {
  if (_closeDelay) _closeDelay->Kill();
  _closeDelay.reset();
}

platform::Task<bool> NextChapterDialog::OpenNextChapter(std::function<void()> onClose) {
  auto dialog = co_await ui::UIHelper::OpenDialog<NextChapterDialog>();
  if (!dialog) co_return false;
  // The handler already set is kept and runs before onClose; overwriting it would lose its work.
  auto previous = std::move(dialog->OnDispose);
  dialog->OnDispose = [previous, onClose](ui::UIDialog& d) {
    if (previous) previous(d);
    if (onClose) onClose();
  };
  co_return true;
}

// ---- HardChapterPreviewDialog ----

void HardChapterPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_label", _label);
  UIDialog::DescribeFields(f);
}

void HardChapterPreviewDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void HardChapterPreviewDialog::OnOpen() {
  const config::SystemUnlockTable& unlocks = config::SystemUnlockTable::Instance();
  const config::SystemUnlock* row = unlocks.IsLoaded() ? unlocks.Get(config::SystemUnlockID::HardChapter) : nullptr;
  const config::SectionTable& sections = config::SectionTable::Instance();
  // Without the unlock row, its section or either table, the label keeps the text it had.
  const config::Section* section = row && sections.IsLoaded() ? sections.Get(row->Section) : nullptr;
  if (section && _label) _label->SetText(player::UITextHelper::GetStr("HardChapterUnlockTip", section->Name));
}

}  // namespace modes
