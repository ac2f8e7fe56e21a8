/*
 * Shows the current chapter by copying its table row and the matching quest infos into the
 * dialog's own vectors, which the two list renderers then read by index. Refresh is the single
 * place that fills those vectors and the texts; OnShow calls it, and OnUpdate calls it again when
 * the player values or the quest data are dirty. OnUpdate also decides when the chapter-change
 * effect plays, by comparing the chapter id with the one the last Refresh recorded.
 */
#include "quest/ui/ChapterQuestDialog.h"

#include <algorithm>

#include "config/SlgChapterTable.h"
#include "core/GameAgent.h"
#include "data/TableManager.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "modes/chapter/ChapterHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/PlayerValueData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestItem.h"
#include "ui/UIDialogManager.h"
#include "ui/VFXOneShot.h"

namespace quest {

void ChapterQuestDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_backBtn", _backBtn);
  f.Control("_btnGet", _btnGet);
  f.Control("_list", _list);
  f.Control("_awardList", _awardList);
  f.Controller("_state", _state);
  f.Control("_chapterName", _chapterName);
  f.Control("_name", _name);
  f.Control("_count", _count);
  f.Control("_chapterVfx", _chapterVfx);
  UIDialog::DescribeFields(f);
}

// Opening waits here for the chapter table, because Refresh closes the dialog when it finds no row
// for the chapter.
platform::Task<bool> ChapterQuestDialog::WaitReady() {
  co_await data::TableManager::Instance().LoadTable<config::SlgChapterTable>();
  co_return true;
}

void ChapterQuestDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // Binds the fields a second time, now inside `_widget`. The claim button and the lists are used
  // after this call, since they may sit in there and not on the dialog's root.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_btnGet) _btnGet->OnClick().Add([](platform::EventContext&) { modes::ChapterHelper::ReqGetSlgChapterAward(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= questInfoList.size()) return;
      if (auto* item = dynamic_cast<CommonQuestItem*>(cell)) {
        item->Assign(questInfoList[static_cast<std::size_t>(index)].QuestID, 0, pbproto::QuestSubType::QuestSubGameClubMain);
      }
    });
  }
  if (_awardList) {
    _awardList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= awardList.size() / 2) return;
      // Awards are a flat run of id and count pairs: cell 1 reads elements 2 and 3. A last element
      // without a partner is not shown, as the size is halved rounding down.
      const auto i = static_cast<std::size_t>(index) * 2;
      if (item::IItemCell* shown = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr)) {
        shown->SetInfo(item::ItemWrapInfo(static_cast<std::int32_t>(awardList[i]), static_cast<std::int32_t>(awardList[i + 1])));
      }
    });
  }
}

void ChapterQuestDialog::OnShow() {
  Refresh();
  if (_chapterVfx) _chapterVfx->SetVisible(false);
}

void ChapterQuestDialog::OnUpdate() {
  auto* agent = core::GameAgent::Default();
  if (!agent) return;
  const bool top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog().get() == this;
  bool refresh = false;
  if (agent->Get<player::PlayerValueData>().IsDirty()) {
    // Must run before Refresh, which overwrites recordChapterId and so erases the difference
    // tested here. On top, a chapter change leaves the flag false and no effect follows.
    needRfresh = !(top || modes::ChapterHelper::GetSlgChapterId() == recordChapterId);
    refresh = true;
  }
  if (top && needRfresh) {
    needRfresh = false;
    // Shown, the chapter-change effect plays from its start (it stays until the next show hides it).
    if (auto* effect = dynamic_cast<platform::GLoader3D*>(_chapterVfx)) {
      ui::PlayVFXOneShot(effect, 0);
    } else if (_chapterVfx) {
      _chapterVfx->SetVisible(true);
    }
  }
  if (refresh || agent->Get<QuestData>().IsDirty()) Refresh();
}

void ChapterQuestDialog::Refresh() {
  chapterId = recordChapterId = modes::ChapterHelper::GetSlgChapterId();
  const auto& chapters = config::SlgChapterTable::Instance();
  curChapter = chapters.IsLoaded() ? chapters.Get(chapterId) : nullptr;
  if (!curChapter) {
    Close();
    return;
  }
  questList = curChapter->QuestList;
  questInfoList.clear();
  if (auto* agent = core::GameAgent::Default()) {
    for (std::int32_t id : questList) {
      // A quest the client holds no info for gets no cell, but it still counts in the total below,
      // which is taken from questList.
      if (const pbproto::QuestInfo* info = QuestHelper::GetInfo(*agent, id)) questInfoList.push_back(*info);
    }
  }
  QuestHelper::Sort(questInfoList);
  if (_list) _list->SetNumItems(static_cast<int>(questInfoList.size())), _list->RefreshVirtualList();
  if (_name) _name->SetText(curChapter->Name);
  if (_chapterName) _chapterName->SetText(curChapter->ChapterName);
  awardList = curChapter->PassAward;
  if (_awardList) _awardList->SetNumItems(static_cast<int>(awardList.size() / 2)), _awardList->RefreshVirtualList();
  const std::int32_t done = modes::ChapterHelper::GetChapterTaskCompleteCount(questList);
  const auto total = static_cast<std::int32_t>(questList.size());
  if (_count) _count->SetText(std::to_string(done) + "/" + std::to_string(total));
  if (_state) {
    // Page 1 means all quests are done: 4 of 5 gives page 0, 5 of 5 gives page 1. The page count
    // check keeps a controller with a single page from being set out of range.
    const int page = done >= total ? 1 : 0;
    if (page < _state->PageCount()) _state->SetSelectedIndex(page);
  }
}

}  // namespace quest
