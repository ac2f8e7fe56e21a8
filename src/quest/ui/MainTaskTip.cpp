/*
 * Draws the current main quest into the tip and turns a tap into a claim, a tutorial or a jump.
 * Show picks the quest and stores it in `_id`, on which StartGuide and OnTap then work, so a tap
 * always concerns the quest last shown. Update calls Show again when the quest data is dirty, but
 * not while the tip is hidden.
 */
#include "quest/ui/MainTaskTip.h"

#include "config/GuideTable.h"
#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "data/params/QuestUi.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "quest/guide/GuideUIHelper.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIHelper.h"

namespace quest {

namespace detail_MainTaskTip {

const config::Quest* Row(std::int32_t id) {
  const auto& table = config::QuestTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

}  // namespace detail_MainTaskTip

void MainTaskTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item);
  f.Control("_text", _text);
  f.Control("_num", _num);
  f.Controller("_state", _state);
}

void MainTaskTip::InitComponent() {
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnTap(); });
}

void MainTaskTip::Show() {
  platform::GComponent* tip = Content();
  if (!tip) return;
  ui::UIHelper::StartLoadAllVFXs(tip);
  _id = QuestHelper::GetCurrentMainId();
  // Made visible first, because an earlier Show may have hidden it; the state check below hides it
  // again if needed.
  tip->SetVisible(true);
  const config::Quest* row = detail_MainTaskTip::Row(_id);
  // Award is a flat run of id and count pairs, and the first pair is the one shown.
  if (row && row->Award.size() >= 2) {
    if (item::IItemCell* cell = item::ItemCells::Get().CellOf(_item)) {
      cell->SetInfo(item::ItemWrapInfo(row->Award[0], row->Award[1]));
      cell->SetClickDefault(true);
    }
  }
  if (row && _text) _text->SetText(row->Name);
  if (_num) _num->SetText(QuestHelper::GetBarNumText(_id));
  const int state = QuestHelper::GetStateById(_id);
  // State 0 is in progress and 1 is complete; anything higher hides the tip.
  if (state > 1) {
    tip->SetVisible(false);
  } else if (_state && state < _state->PageCount()) {
    _state->SetSelectedIndex(state);
  }
  StartGuide(false);
}

void MainTaskTip::Update() {
  UIObjectWrap::Update();
  auto* agent = core::GameAgent::Default();
  if (agent && Content() && Content()->Visible() && agent->Get<QuestData>().IsDirty()) Show();
}

void MainTaskTip::StartGuide(bool manual) {
  const config::Quest* row = detail_MainTaskTip::Row(_id);
  // The row's Manual flag must match the caller, so a quest's group starts either from Show or
  // from a tap, not from both. Groups below 1 mean the quest has no tutorial.
  if (!row || row->Manual != manual || row->GuideGroup < 1) return;
  const std::int32_t group = row->GuideGroup;
  // A group marked to run once is skipped when the guide cache already holds it.
  if (config::GuideTable::Instance().GetOnceByGroup(group) && GuideUIHelper::IsInGuideCache(group)) return;
  if (GuideUIHelper::IsGuiding(group)) return;
  const int state = QuestHelper::GetStateById(_id);
  if (state == 0) GuideUIHelper::SetGuide(group);
  // A complete quest starts the common reward group in place of its own.
  if (state == 1) GuideUIHelper::SetGuide(config::ClientParameterTable::GuideAward);
}

void MainTaskTip::OnTap() {
  if (QuestHelper::GetStateById(_id) == 1) {
    QuestHelper::SendQuestRequest(_id);
    return;
  }
  // Leaves before the jump as well, so the tap has no effect at all for such a quest.
  if (QuestHelper::StrongGuideQuest(_id)) return;
  StartGuide(true);
  QuestHelper::JumpTo(_id);
}

}  // namespace quest
