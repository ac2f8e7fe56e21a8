/*
 * Fills a before-and-after comparison of gems, shown after an inheritance and after a stage-up.
 * Assign copies both gem values with their records, puts them in the two gem cells and then sets
 * the row count of the list, whose renderer fills each row from those copies. The names run
 * crosswise: nextInfo is the gem consumed or not yet raised and supplies _curProp, while curInfo
 * is the resulting gem and supplies _nextProp. For a stage-up both values share one record and
 * differ in their config row.
 */
#include "gear/gems/ui/GemInheritResultDialog.h"

#include <cfenv>
#include <cmath>

#include "config/GemstoneTable.h"
#include "core/CompositeFormat.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/gemstone.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_GemInheritResultDialog {

// A null controller or an index outside its pages leaves the present page selected.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

using ui::SetText;

std::string ValueText(std::int32_t type, double value) {
  return player::UITextHelper::GetAttrValue(type, core::FormatArg(value));
}

// Two decimals, a half going to the even neighbour.
double RoundTwoPlaces(double value) {
  const int mode = std::fegetround();
  // nearbyint follows the thread's rounding mode, so the mode is set here and put back afterwards.
  // For example 0.125 becomes 12.5, then 12, and returns 0.12, while 0.375 returns 0.38.
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value * 100.0) / 100.0;
  std::fesetround(mode);
  return rounded;
}

// The value over a copy of its record (kept in `holder`), with the same row.
GemWrapInfo Held(const GemWrapInfo& value, std::shared_ptr<const pbproto::GemstoneInfo>& holder) {
  if (!value.HasRecord()) {
    holder.reset();
    return value;
  }
  holder = std::make_shared<const pbproto::GemstoneInfo>(value.Info());
  // The new value points into the record owned by `holder`, so `holder` must live as long as the
  // value is used.
  GemWrapInfo held(holder.get(), value.OwnerUID());
  // The row is carried over explicitly because a raised gem pairs its old record with the next
  // stage's row.
  held.SetConfig(value.Config());
  return held;
}

}  // namespace detail_GemInheritResultDialog

void UnitInheritCamp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_propName", _propName, "GTextField");
  f.Control("_curProp", _curProp, "GTextField");
  f.Control("_nextProp", _nextProp, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_color", _color);
}

// The row index picks both the page of _state and the figures; where a gem's data can't be had,
// the row keeps its texts.
void UnitInheritCamp::Assgin(const GemWrapInfo& outcome, const GemWrapInfo& reference, std::int32_t index) {
  using namespace detail_GemInheritResultDialog;
  if (index >= 0) SelectIfPage(_state, index);
  switch (index) {
    case 0:
      SetText(_curProp, reference.Desc().value_or(""));
      SetText(_nextProp, outcome.Desc().value_or(""));
      break;
    case 1: {
      const auto left = GemHelper::GetStagAttrDataList(reference, reference.Info().InitAttrIndex);
      // The outcome's row is valued with the reference's grade and attribute choice, since an
      // inheritance hands both over: a stage value of 28 at a grade factor of 2 gives 56.
      const auto right = GemHelper::GetStagAttrDataList(outcome, reference.Info().GradeQuality, reference.Info().InitAttrIndex);
      if (!left || !right) break;
      SetText(_curProp, ValueText(left->AdditionId, left->AddititonVlaue));
      SetText(_nextProp, ValueText(left->AdditionId, right->AddititonVlaue));
      SetText(_num2, ValueText(left->AdditionId, static_cast<double>(right->AddititonVlaue) - left->AddititonVlaue));
      break;
    }
    case 2: {
      // A missing row counts as 0. Maximum levels of 20 and 40 show 20, 40 and a gain of 20.
      const std::int32_t left = reference.Config() ? reference.Config()->MaxLevel : 0;
      const std::int32_t right = outcome.Config() ? outcome.Config()->MaxLevel : 0;
      SetText(_curProp, std::to_string(left));
      SetText(_nextProp, std::to_string(right));
      SetText(_num2, std::to_string(right - left));
      break;
    }
    case 3:
    case 4: {
      const auto entry = static_cast<std::size_t>(index - 3);
      const auto lefts = GemHelper::GetAttrDataList(reference, 0);
      // The second argument is the gap between the two levels: 20 when the reference is at level
      // 20 and the outcome at 0, and 0 for a stage-up.
      const auto rights = GemHelper::GetAttrDataList(outcome, reference.Info().Level - outcome.Info().Level);
      if (!lefts || !rights || entry >= lefts->size() || entry >= rights->size()) break;
      const player::AttriAdd& left = (*lefts)[entry];
      const player::AttriAdd& right = (*rights)[entry];
      SetText(_curProp, ValueText(left.AdditionId, left.AddititonVlaue));
      SetText(_nextProp, ValueText(right.AdditionId, right.AddititonVlaue));
      SetText(_num2, ValueText(left.AdditionId, static_cast<double>(right.AddititonVlaue) - left.AddititonVlaue));
      break;
    }
    case 5:
    case 6: {
      const std::string format = player::UITextHelper::GetStr("RateShow");
      const double left = GemHelper::GetCurChooseHeroStarsAddRate(reference);
      const double right = GemHelper::GetCurChooseHeroStarsAddRate(outcome);
      SetText(_curProp, core::CompositeFormat::Format(format, left));
      SetText(_nextProp, core::CompositeFormat::Format(format, right));
      // Rounding removes what binary subtraction leaves behind: 0.3 - 0.1 is slightly under 0.2
      // and would otherwise reach the format that way.
      SetText(_num2, core::CompositeFormat::Format(format, RoundTwoPlaces(right - left)));
      break;
    }
    default:
      break;
  }
}

void GemInheritResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_page", _page);
  f.Control("_role1", _role1, "UnitGemStone");
  f.Control("_role2", _role2, "UnitGemStone");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void GemInheritResultDialog::InitComponent() {
  if (!_list) return;
  // The renderer reads curInfo and nextInfo when it runs, so Assign sets them before it sets the
  // row count.
  _list->SetItemRenderer([this](int index, platform::GObject* obj) {
    auto* row = dynamic_cast<UnitInheritCamp*>(obj);
    if (!row || index < 0 || index >= kRowCount) return;
    row->Assgin(curInfo, nextInfo, index);
  });
}

void GemInheritResultDialog::Assign(const GemWrapInfo& curGemWrapInfo, const GemWrapInfo& nextGemWrapInfo, bool stageUp) {
  curInfo = detail_GemInheritResultDialog::Held(curGemWrapInfo, curRecord_);
  nextInfo = detail_GemInheritResultDialog::Held(nextGemWrapInfo, nextRecord_);
  if (_role1) _role1->SetInfo(nextInfo, false);
  if (_role2) {
    _role2->SetInfo(curInfo, false);
    // An inheritance passes the kept gem as it was before the request, so the consumed gem's grade
    // and level are written over the cell after SetInfo. A stage-up keeps its own.
    if (!stageUp) {
      _role2->SetQulityRank(nextInfo.Info().GradeQuality);
      _role2->SetLevel(nextInfo.Info().Level);
    }
  }
  if (_list) _list->SetNumItems(kRowCount);
  detail_GemInheritResultDialog::SelectIfPage(_page, stageUp ? 1 : 0);
}

void GemInheritResultDialog::OnClickMask() {
  // After a stage-up the inheritance screen need not be open, hence the check.
  if (ui::UIHelper::IsDialogVisible("GemInheritDialog")) ui::UIHelper::CloseDialog("GemInheritDialog");
  Close();
}

void OpenStageUpSuccessDialog(core::GameAgentBase& agent, const std::string& gemStoneUid) {
  const pbproto::GemstoneInfo* record = GemHelper::GetInfo(agent, gemStoneUid);
  if (!record) return;
  // Both values stand on one copy of the record as it is when the outcome arrives.
  auto held = std::make_shared<const pbproto::GemstoneInfo>(*record);
  GemWrapInfo present(held.get(), std::nullopt);
  GemWrapInfo raised = present;
  const config::Gemstone* row = present.Config();
  // With no present row there is no NextID to follow, and the raised value gets a null row.
  raised.SetConfig(row ? config::GemstoneTable::Instance().Get(row->NextID) : nullptr);
  // The lambda holds `held` because both values point into that record; it must last until Assign
  // has made its own copies.
  hero::OpenDialogByName("GemInheritResultDialog", [held, present, raised](ui::UIDialog& dialog) {
    if (auto* result = dynamic_cast<GemInheritResultDialog*>(&dialog)) result->Assign(raised, present, true);
  }).Forget();
}

}  // namespace gear
