/*
 * Collects the settings of an automatic skill run and hands them to the open BeautySkillDialog.
 * Assign brings in the current level and the selected index; after that the control handlers keep
 * the unit and the two switches in fields, while the slider and the budget text are read only when
 * the upgrade button is clicked. OnClickUpgrade checks them, calls StartAutoUpgrade and closes the
 * screen. The overview screen at the end merely formats two totals it is given.
 */
#include "companion/beauty/BeautyElevateDialog.h"

#include <charconv>
#include <optional>

#include "companion/beauty/BeautySkillDialog.h"
#include "config/rules/Companion.h"
#include "core/GameAgentBase.h"
#include "data/params/CompanionBeauty.h"
#include "item/BuyHelper.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/IntSlider.h"

namespace companion {

namespace detail_BeautyElevateDialog {

// The whole number the text holds; nothing for an empty text or any other character.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so for "7x" ptr stays short of end and
  // the text is rejected. A number too large for 64 bits is rejected through ec.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// How many code points a UTF-8 text has.
std::size_t CodePoints(const std::string& text) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx; counting every other byte counts code points. A
  // two-byte letter such as C3 A9 adds 1.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The first `count` code points of a UTF-8 text.
std::string FirstCodePoints(const std::string& text, std::size_t count) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // n advances on leading bytes only, so the cut falls on the start of a code point and never
    // splits one. For "12345" and a count of 4 it stops at i = 4 and returns "1234".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == count) return text.substr(0, i);
  }
  // Reached when the text has no more than count code points, so it comes back whole.
  return text;
}

}  // namespace detail_BeautyElevateDialog

using namespace detail_BeautyElevateDialog;

// ---- BeautyElevateDialog ----

void BeautyElevateDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_slider", _slider);
  f.Control("_input", _input, "GTextInput");
  f.Control("_dropList", _dropList, "GComboBox");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_btnChooseAll", _btnChooseAll, "GButton");
  f.Control("_btnUpgrade", _btnUpgrade, "GButton");
  f.Control("_showNum", _showNum, "GTextField");
  f.Control("_changeLevel", _changeLevel, "GTextField");
  UIDialog::DescribeFields(f);
}

void BeautyElevateDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_slider) {
    _slider->SetChange([this] {
      if (_changeLevel) _changeLevel->SetText(player::UITextHelper::GetStr("LevelText", _slider->GetNum()));
    });
  }
  if (_input) {
    _input->OnClick().Add([this](platform::EventContext&) { _input->FocusIn(); });
    _input->OnChanged().Add([this](platform::EventContext&) { OnInputChanged(); });
  }
  if (_dropList) _dropList->OnChanged().Add([this](platform::EventContext&) { chooseUnit = _dropList->SelectedIndex(); });
  // Each click flips the flag, which starts false; the button's own state is not consulted. The
  // all-skills switch below works the same way.
  if (_btnChoose) _btnChoose->OnClick().Add([this](platform::EventContext&) { isUseItem = !isUseItem; });
  if (_btnChooseAll) _btnChooseAll->OnClick().Add([this](platform::EventContext&) { isUpAllSkills = !isUpAllSkills; });
  if (_btnUpgrade) _btnUpgrade->OnClick().Add([this](platform::EventContext&) { OnClickUpgrade(); });
}

void BeautyElevateDialog::Assign(std::int32_t skillLevel, std::int32_t selectedIndex) {
  curSkillLevel = skillLevel;
  curSelectedIndex = selectedIndex;
  RefreshSlider();
  RefreshItemText();
}

void BeautyElevateDialog::RefreshSlider() {
  if (_slider) _slider->SetMax(config::ClientParameterTable::BeautySkillMaxLevel, 1);
}

// The cost list holds the currency id first and the amount second: with {8720, 3} and 7 owned the
// text is "7/3". A missing agent or an empty list shows 0 owned, and a list without an amount
// shows 0 needed.
void BeautyElevateDialog::RefreshItemText() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const auto& cost = config::ParameterTable::BeautySkillHighCost;
  const std::int64_t owned = agent && !cost.empty() ? item::BuyHelper::GetMoneyNum(*agent, cost[0]) : 0;
  if (_showNum) _showNum->SetText(std::to_string(owned) + "/" + std::to_string(cost.size() < 2 ? 0 : cost[1]));
}

void BeautyElevateDialog::OnInputChanged() {
  if (_input == nullptr) return;
  const std::string text = _input->Text();
  // Length is tested before content, and an overlong text is only cut and reported: "12345"
  // becomes "1234" with a tip. Shorter text that is no whole number, the empty text included,
  // turns into "0" without a tip.
  if (CodePoints(text) > kMaxBudgetLength) {
    _input->SetText(FirstCodePoints(text, kMaxBudgetLength));
    ui::UIHelper::ShowTipWithKey("ChatMaxTip");
    return;
  }
  if (!WholeNumber(text)) _input->SetText("0");
}

// The checks run in a fixed order: no skill screen closes this one silently, while a target that
// is too low or an empty budget shows a tip and leaves the screen open for another try.
void BeautyElevateDialog::OnClickUpgrade() {
  auto skillScreen = std::dynamic_pointer_cast<BeautySkillDialog>(ui::UIDialogManager::Instance().GetDialog("BeautySkillDialog"));
  if (skillScreen == nullptr) {
    Close();
    return;
  }
  const std::int32_t target = _slider ? _slider->GetNum() : 0;
  // With all skills chosen the target may be at or below this skill's level, since that level
  // describes just one of them.
  if (target <= curSkillLevel && !isUpAllSkills) {
    ui::UIHelper::ShowTipWithKey("BeautyElevateDialogLevelError");
    return;
  }
  const std::string text = _input ? _input->Text() : std::string();
  if (text.empty()) {
    ui::UIHelper::ShowTipWithKey("BeautyElevateDialogInputNull");
    return;
  }
  std::int64_t budget = WholeNumber(text).value_or(0);
  // Any entry but the first counts in ten-thousands: "12" becomes 120000. Four digits reach at
  // most 99990000, far inside 64 bits.
  if (chooseUnit != 0) budget *= 10000;
  skillScreen->StartAutoUpgrade(curSelectedIndex, target, budget, isUseItem, isUpAllSkills);
  Close();
}

// ---- BeautyElevateOverviewDialog ----

void BeautyElevateOverviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_showCount1", _showCount1, "GTextField");
  f.Control("_showCount2", _showCount2, "GTextField");
  UIDialog::DescribeFields(f);
}

void BeautyElevateOverviewDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// The minus sign is put in front of zero as well, so a run that spent no knowledge shows "-0".
void BeautyElevateOverviewDialog::Assign(std::int32_t totalHighItemUsed, std::int64_t totalKnowledgeUsed) {
  if (_showCount1) _showCount1->SetText("-" + std::to_string(totalHighItemUsed));
  if (_showCount2) _showCount2->SetText("-" + std::to_string(totalKnowledgeUsed));
}

}  // namespace companion
