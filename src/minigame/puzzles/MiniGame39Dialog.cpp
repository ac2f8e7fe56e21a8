/*
 * Runs a nail puzzle in which a picked item and a tapped spot are joined into one placement. A
 * click on an item's nail travels through the callback stored by Assign into ChooseItem, which
 * remembers the item in curChooseItem. ClickSpot consumes that selection, starts the drop tween
 * and counts the placement. InitComponent has to run before Assign, because Assign attaches
 * handlers to the controls it looked up.
 */
#include "minigame/puzzles/MiniGame39Dialog.h"

#include <exception>
#include <vector>

#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

void MiniGame39Item::RegisterItem() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<MiniGame39Item>(); });
}

void MiniGame39Item::ConstructFromResource() {
  dingziBtn = dynamic_cast<platform::GButton*>(GetChild("dingziBtn"));
  if (dingziBtn) dingziBtn->OnClick().Add([this](platform::EventContext&) { BtnClick(); });
}

void MiniGame39Item::BtnClick() {
  if (clickDo_) clickDo_();
}

void MiniGame39Item::SetNoChoose() {
  if (dingziBtn && dingziBtn->Visible()) dingziBtn->SetSelected(false);
}

void MiniGame39Item::SetUnSeeDingzi() {
  if (dingziBtn) dingziBtn->SetVisible(false);
}

void MiniGame39Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame39Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!_widget) return;
  page = _widget->GetController("page");
  levelLabel = dynamic_cast<platform::GTextField*>(_widget->GetChild("levelLabel"));
  endPos = dynamic_cast<platform::GLoader*>(_widget->GetChild("endPos"));
  // Child names count from 1 while the array counts from 0, so dingzi[0] is "dingzi1". A name
  // absent from the layout leaves a null slot, which the loops in Assign skip.
  for (std::size_t j = 0; j < dingzi.size(); ++j)
    dingzi[j] = dynamic_cast<platform::GLoader*>(_widget->GetChild("dingzi" + std::to_string(j + 1)));
  for (std::size_t i = 0; i < iron.size(); ++i)
    iron[i] = dynamic_cast<MiniGame39Item*>(_widget->GetChild("iron" + std::to_string(i + 1)));
}

void MiniGame39Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, levelLabel);
  curChooseAllNum = 0;
  // Even levels select page 0 and odd ones page 1, so level 3 gives 1. With a single page the
  // index falls back to 0.
  if (page && page->PageCount() > 0) page->SetSelectedIndex(level % 2 < page->PageCount() ? level % 2 : 0);
  if (bound_) return;  // the handlers are attached once
  bound_ = true;
  for (platform::GLoader* spot : dingzi) {
    if (spot) spot->OnClick().Add([this, spot](platform::EventContext&) { ClickSpot(spot); });
  }
  for (MiniGame39Item* item : iron) {
    if (item) item->Assign([this, item] { ChooseItem(item); });
  }
}

void MiniGame39Dialog::Close() {
  for (auto& t : tweens_) {
    if (t) t->Kill(false);
  }
  tweens_.clear();
  MiniGameTemplateDialog::Close();
}

void MiniGame39Dialog::ChooseItem(MiniGame39Item* item) {
  // Picking the same item again skips the deselect, so its nail stays selected.
  if (curChooseItem && curChooseItem != item) curChooseItem->SetNoChoose();
  curChooseItem = item;
}

void MiniGame39Dialog::ClickSpot(platform::GLoader* spot) {
  // Alpha 0 marks a spot as free. Filling it sets alpha to 1, so the same test refuses a second
  // nail there.
  if (IsClosed() || !spot || !spot->Visible() || spot->Alpha() != 0 || !curChooseItem) return;
  spot->SetAlpha(1);
  MiniGame39Item* item = curChooseItem;
  item->SetUnSeeDingzi();
  if (endPos) {
    // A scalar tween delivers its value in v.x, which is used here as the new y; x keeps the
    // item's current value.
    tweens_.push_back(platform::GTween::To(item->Y(), endPos->Y(), 0.4));
    tweens_.back()->OnUpdate([item](platform::Vector2 v) { item->SetXY(item->X(), v.x); });
  }
  curChooseItem = nullptr;
  // The equality test fires on the third placement only. A fourth raises the count to 4 and starts
  // no further result.
  if (++curChooseAllNum == kPlacementsToWin) SetGameResult(true);
}

void MiniGame39Dialog::SetGameResult(bool isWin) {
  isGameOver = true;
  ResultAfter(isWin);
}

}  // namespace minigame
