/*
 * Turns a pending section id into a short notice that closes itself. Checkup takes the id out of
 * the shared static and starts a detached coroutine, which compares the section with its
 * predecessor, opens the dialog and hands both rows over. The dialog then fills its two rows and
 * starts their delayed entrances. Because all this spans several waits, code that resumes later
 * looks its rows up again or locks a weak pointer.
 */
#include "home/idle/TrainingUpDialog.h"

#include "config/Section.h"
#include "config/SectionTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "home/MainDialog.h"
#include "home/idle/TrainingHelper.h"
#include "item/ItemHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_TrainingUpDialog {

bool RatesDiffer(const config::Section& a, const config::Section& b) {
  return a.TrainingGold != b.TrainingGold || a.TrainingExp != b.TrainingExp;
}

// The section's base value goes through the item's growth calculation first and is shortened for
// display last. Without an agent the base value itself is shown.
std::string RateText(core::GameAgentBase* agent, std::int64_t value, std::int32_t itemId) {
  const std::int64_t rate = agent ? TrainingHelper::GetMoneyGrowValue(*agent, value, itemId) : value;
  return player::UITextHelper::GetStr("TextPerMinute", player::UITextHelper::GetMoneyUnitConversion(rate));
}

}  // namespace detail_TrainingUpDialog

using namespace detail_TrainingUpDialog;

// ---- TrainingUpHelper ----

void TrainingUpHelper::Checkup() {
  // An id refused here because another screen is on top stays stored, so a later call can still
  // handle it.
  if (_sectionId <= 0 || !ui::UIHelper::IsAcitveStackTopeast<MainDialog>(false)) return;
  const std::int32_t sectionId = _sectionId;
  // Cleared before the coroutine starts, so the next call cannot open a second notice for the same
  // section. A section with unchanged rates is used up as well.
  _sectionId = 0;
  CheckupAsync(sectionId).Forget();
}

platform::Task<> TrainingUpHelper::CheckupAsync(std::int32_t sectionId) {
  const auto& table = config::SectionTable::Instance();
  const config::Section* current = table.Get(sectionId);
  // A section without a predecessor has nothing to be compared with and ends without a notice.
  const config::Section* previous = current ? table.GetPrevSection(sectionId) : nullptr;
  if (!current || !previous || !RatesDiffer(*previous, *current)) co_return;
  // The id is copied because the row pointer is not relied on after the wait below.
  const std::int32_t previousId = previous->ID;
  auto dialog = co_await ui::UIHelper::OpenDialog<TrainingUpDialog>("TrainingUpDialog");
  // The rows are looked up again: the table may have read other blocks meanwhile.
  current = table.Get(sectionId);
  previous = table.Get(previousId);
  if (dialog && current && previous) dialog->Assign(*previous, *current);
}

// ---- TrainingUpItem ----

void TrainingUpItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TrainingUpItem>(); });
}

void TrainingUpItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TrainingUpItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Transition("_show", _show);
}

void TrainingUpItem::Assign(std::int32_t itemId, std::int64_t prevValue, std::int64_t currentValue) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
  if (_num1) _num1->SetText(RateText(agent, prevValue, itemId));
  if (_num2) _num2->SetText(RateText(agent, currentValue, itemId));
}

void TrainingUpItem::Show(int delay, std::function<void()> onComplete) {
  ShowAfter(weak_from_this(), delay, std::move(onComplete)).Forget();
}

platform::Task<> TrainingUpItem::ShowAfter(std::weak_ptr<platform::GObject> self, int delay, std::function<void()> onComplete) {
  // Milliseconds become seconds, so 500 gives 0.5; an integer division would give 0 and drop the
  // pause.
  co_await platform::Delay(delay / 1000.0);
  // The coroutine is static and holds no strong reference while it waits. From here on the locked
  // pointer keeps the row alive until the end of the function.
  auto alive = self.lock();
  auto* row = dynamic_cast<TrainingUpItem*>(alive.get());
  if (!row || row->IsDisposed()) co_return;
  row->SetVisible(true);
  if (row->_show) {
    row->_show->Play(std::move(onComplete));
  } else if (onComplete) {
    // Without a transition the completion still runs, so a caller waiting to close its dialog is
    // not left hanging.
    onComplete();
  }
}

// ---- TrainingUpDialog ----

void TrainingUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_goldItem", _goldItem, "TrainingUpItem");
  f.Control("_expItem", _expItem, "TrainingUpItem");
  UIDialog::DescribeFields(f);
}

void TrainingUpDialog::Assign(const config::Section& prevSection, const config::Section& currentSection) {
  if (_goldItem) _goldItem->Assign(2, prevSection.TrainingGold, currentSection.TrainingGold);
  if (_expItem) _expItem->Assign(4, prevSection.TrainingExp, currentSection.TrainingExp);
  // Both rows start hidden; Show makes each one visible after its own delay.
  if (_goldItem) _goldItem->SetVisible(false);
  if (_expItem) _expItem->SetVisible(false);
  if (_goldItem) _goldItem->Show(500, nullptr);
  // Weak, so that a row's stored callback does not keep the dialog alive.
  std::weak_ptr<ui::UIDialog> self = std::static_pointer_cast<ui::UIDialog>(shared_from_this());
  auto close = [self] {
    if (auto dialog = self.lock()) dialog->Close();
  };
  if (_expItem) {
    _expItem->Show(700, close);
  } else {
    close();
  }
}

}  // namespace home
