/*
 * Builds a flat list of award rows from a track's tables and progress, and lets the list widget
 * draw from it. WaitReady loads the tables, OnOpen forces the first build, and each later frame
 * rebuilds only if the track reports a change. Refresh fills _cacheAwardList and the item renderer
 * reads it by index, so the cache has to be complete before the row count is set. A claim button
 * only calls the track's request; its row goes away when a later rebuild finds the section
 * claimed.
 */
#include "modes/chapter/ChapterAwardDialog.h"

#include "config/ChapterTable.h"
#include "config/HardChapterTable.h"
#include "config/HardSectionTable.h"
#include "config/SectionTable.h"
#include "data/TableHelper.h"
#include "data/params/ModesChapter.h"
#include "modes/ModeScreenTools.h"
#include "modes/chapter/ChapterData.h"
#include "modes/lineup/GroupWidgets.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"

namespace modes {

// ---- ChapterAwardItem ----

void ChapterAwardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ChapterAwardItem>(); });
}

void ChapterAwardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("title", title);
  f.Control("list", list, "GList");
  f.Control("getBtn", getBtn);
  f.Controller("_chapter", _chapter);
}

void ChapterAwardItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (getBtn) {
    // Added once per cell and reads onGet at the click, so a cell reused for another row just gets
    // a new onGet. Adding a handler in Assign instead would pile them up and send several claims
    // for one click.
    getBtn->OnClick().Add([this](platform::EventContext&) {
      if (onGet) onGet();
    });
  }
}

void ChapterAwardItem::Assign(const CacheChapterAwardInfo& info) {
  if (list) ShowItemPairs(*list, info.awardList, true);
  SetPage(_chapter, info.isChapter ? 1 : 0);
  SetPage(state, info.state);
  if (title) title->SetText(info.name);
}

// ---- ChapterAwardDialog ----

void ChapterAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ChapterAwardDialog::WaitReady() {
  const bool baseReady = co_await UIDialog::WaitReady();
  if (!baseReady) co_return false;
  // Only the tables of this dialog's own track are loaded; the subclass picks the track by
  // overriding Track.
  if (Track().hard) {
    co_await data::TableHelper::LoadTable<config::HardChapterTable, config::HardSectionTable>();
  } else {
    co_await data::TableHelper::LoadTable<config::ChapterTable, config::SectionTable>();
  }
  co_return true;
}

void ChapterAwardDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= _cacheAwardList.size()) return;
      auto* item = dynamic_cast<ChapterAwardItem*>(cell);
      if (!item) return;
      const ChapterTrack track = Track();
      // The track is copied into the callback, which therefore needs nothing from the dialog when
      // it runs.
      item->onGet = [track] { track.ReqGetAward(); };
      item->Assign(_cacheAwardList[static_cast<std::size_t>(index)]);
    });
  }
}

void ChapterAwardDialog::OnOpen() {
  if (_state && _state->PageCount() >= 2) _state->SetSelectedIndex(1);
  // Forced, because an opening has to fill the list even when the track has not changed since it
  // was last asked.
  Refresh(true);
}

void ChapterAwardDialog::Refresh(bool force) {
  if (!_list) return;
  const ChapterTrack track = Track();
  if (!force && !track.Changed()) return;
  const ChapterTrackData* data = track.Data();
  const std::int32_t lastSection = data ? data->lastSectionId : 0;
  const std::int32_t lastChapter = data ? data->lastChapterId : 0;
  const std::int32_t maxChapters = config::ClientParameterTable::ChapterBoxShowCount;
  _cacheAwardList.clear();
  int chapters = 0;
  for (std::int32_t id : track.AllSections()) {
    if (track.IsGetAward(id)) continue;
    const auto section = track.Section(id);
    if (!section) continue;
    // Passed means the id is not above the last passed one: with lastSection 12, sections 11 and
    // 12 get state 1 and section 13 gets 0. This needs ids that grow along the track.
    _cacheAwardList.push_back({false, lastSection >= id ? 1 : 0, section->name, section->drawAward});
    if (!track.IsEndSection(id)) continue;
    // Tested after the section row is added and before the chapter row. With a limit of 2, the
    // list holds two chapter rows, then the sections up to the next end section, and stops without
    // that chapter's row.
    if (chapters >= maxChapters) break;
    const auto chapter = track.Chapter(section->chapter);
    // A chapter without a config row still takes its place in the list and in the count, with an
    // empty name and no items.
    _cacheAwardList.push_back({true, lastChapter >= section->chapter ? 1 : 0, chapter ? chapter->name : std::string(),
                               chapter ? chapter->passAward : std::vector<std::int64_t>{}});
    ++chapters;
  }
  _list->SetNumItems(static_cast<int>(_cacheAwardList.size()));
  // Every rebuild goes back to the top, including one caused by a change while the player is
  // scrolling.
  _list->ScrollToView(0);
}

}  // namespace modes
