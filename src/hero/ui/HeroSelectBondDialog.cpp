/*
 * Lets the player pick bond partners from the owned heroes and writes the picks straight into the
 * uid list shared with the caller. Assign stores the request and runs Refresh, which filters and
 * sorts the heroes into _wrapInfos. Cells and clicks refer to heroes by index into that vector, so
 * it and the list's item count must change together. Clicks edit only the uid list and then call
 * UpdateCounters, which redraws the marks without sorting again.
 */
#include "hero/ui/HeroSelectBondDialog.h"

#include <algorithm>

#include "config/Hero.h"
#include "core/GameAgent.h"
#include "data/params/HeroFakeStar.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionCells.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_HeroSelectBondDialog {
// A hero without a config row gets race 0. Refresh compares races only when _page is not 0, so
// such a hero can appear on the first tab alone.
std::int32_t RaceOf(const HeroWrapInfo& hero) {
  const config::Hero* row = hero.Config();
  return row ? static_cast<std::int32_t>(row->Race) : 0;
}
std::int32_t InitStarOf(const HeroWrapInfo& hero) {
  const config::Hero* row = hero.Config();
  return row ? row->InitStar : 0;
}
std::int32_t RareOf(const HeroWrapInfo& hero) {
  const config::Hero* row = hero.Config();
  return row ? row->IsRare : 0;
}
}  // namespace detail_HeroSelectBondDialog

void HeroSelectBondDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GComponent");
  f.Controller("_enough", _enough);
  f.Control("_num", _num, "GTextField");
  UIDialog::DescribeFields(f);
}

void HeroSelectBondDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { CloseWithoutChoice(); });
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { CloseWithoutChoice(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { Confirm(); });
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderCell(index, item); });
  if (_tabList) {
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      platform::GObject* tab = _tabList->GetChildAt(i);
      // Children that aren't buttons are skipped but still counted: the page is the child's
      // position, and Refresh compares it with the race number. A button at child 3 shows race 3,
      // whatever precedes it.
      if (!dynamic_cast<platform::GButton*>(tab)) continue;
      tab->OnClick().Add([this, i](platform::EventContext&) {
        _page = i;
        Refresh();
      });
    }
  }
}

void HeroSelectBondDialog::Assign(std::int32_t needNum, std::shared_ptr<std::vector<std::string>> selectUIDs,
                                  std::int32_t specialId, Filter func) {
  _needNum = needNum;
  // A null list is replaced by a private one, because the other methods dereference _selectUIDs
  // unchecked.
  _selectUIDs = selectUIDs ? std::move(selectUIDs) : std::make_shared<std::vector<std::string>>();
  specialHeroId = specialId;
  _wrapInfoFunc = std::move(func);
  Refresh();
}

void HeroSelectBondDialog::Refresh() {
  using namespace detail_HeroSelectBondDialog;
  _wrapInfos.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent) {
    for (const HeroData::HeroPtr& record : agent->Get<HeroData>().heroList) {
      if (!record) continue;
      HeroWrapInfo hero(record);
      if (_page != 0 && RaceOf(hero) != _page) continue;
      if (hero.Star() <= config::ClientParameterTable::HeroFakeStar) continue;
      if (_wrapInfoFunc && !_wrapInfoFunc(hero)) continue;
      _wrapInfos.push_back(std::move(hero));
    }
  }
  // Only the first chosen uid is lifted to the top, and only when Refresh runs. A hero clicked now
  // keeps its place until the next tab click or Assign.
  const std::string first = _selectUIDs->empty() ? std::string() : _selectUIDs->front();
  std::stable_sort(_wrapInfos.begin(), _wrapInfos.end(), [&](const HeroWrapInfo& x, const HeroWrapInfo& y) {
    if (!first.empty()) {
      const bool xf = x.UID() == first, yf = y.UID() == first;
      if (xf != yf) return xf;
    }
    const bool xs = x.ID() == specialHeroId, ys = y.ID() == specialHeroId;
    if (xs != ys) return xs;
    // From here on higher star, higher initial star and higher rarity come first, then the lower
    // race rank. A special hero of star 6 still precedes an ordinary one of star 9, as its test
    // came earlier.
    if (x.Star() != y.Star()) return x.Star() > y.Star();
    if (InitStarOf(x) != InitStarOf(y)) return InitStarOf(x) > InitStarOf(y);
    if (RareOf(x) != RareOf(y)) return RareOf(x) > RareOf(y);
    const std::int32_t rx = HomeHeroHelper::RaceSortRank(RaceOf(x)), ry = HomeHeroHelper::RaceSortRank(RaceOf(y));
    if (rx != ry) return rx < ry;
    // The uid settles remaining ties, so the order doesn't depend on that of heroList.
    return x.UID() < y.UID();
  });
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
  UpdateCounters();
}

void HeroSelectBondDialog::UpdateCounters() {
  const auto chosen = static_cast<std::int32_t>(_selectUIDs->size());
  // _needNum starts at -1. Without the first test, 0 chosen >= -1 would select page 1 before
  // Assign has run.
  if (_enough) _enough->SetSelectedIndex(_needNum >= 1 && chosen >= _needNum ? 1 : 0);
  if (_num) _num->SetText(std::to_string(chosen) + "/" + std::to_string(_needNum));
  // Redraws the cells because a click can change another cell's mark: with _needNum 1, picking b
  // also unmarks a.
  if (_list) _list->RefreshVirtualList();
}

bool HeroSelectBondDialog::IsChosen(const std::string& uid) const {
  return std::find(_selectUIDs->begin(), _selectUIDs->end(), uid) != _selectUIDs->end();
}

void HeroSelectBondDialog::RenderCell(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
  const HeroWrapInfo& hero = _wrapInfos[static_cast<std::size_t>(index)];
  CollectionHeroCell cell(item);
  cell.SetInfo(hero);
  cell.SetHasName(true);
  cell.SetIsBonds(hero.ID() == specialHeroId);
  cell.SetSelected(IsChosen(hero.UID()));
  // The handler captures the index and not the cell, which is a local object gone when this method
  // returns.
  cell.SetOnClick([this, index] { OnClickCell(index); });
}

void HeroSelectBondDialog::OnClickCell(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
  const std::string uid = _wrapInfos[static_cast<std::size_t>(index)].UID();
  auto& chosen = *_selectUIDs;
  // A second click removes the pick. With _needNum 2 and [a, b] chosen, clicking c changes
  // nothing; clicking a leaves [b], and then c gives [b, c].
  if (IsChosen(uid)) {
    chosen.erase(std::remove(chosen.begin(), chosen.end(), uid), chosen.end());
  } else if (_needNum == 1) {
    chosen.assign(1, uid);
  } else if (_needNum >= 1 && static_cast<std::int32_t>(chosen.size()) < _needNum) {
    chosen.push_back(uid);
  }
  UpdateCounters();
}

void HeroSelectBondDialog::Confirm() {
  // The handlers are moved out first, so one that touches OnFinish can't disturb the loop and a
  // second Confirm raises nothing. The clear is needed because a moved-from vector has unspecified
  // contents.
  auto subscribers = std::move(OnFinish);
  OnFinish.clear();
  for (auto& f : subscribers) {
    if (f) f();
  }
  Close();
}

void HeroSelectBondDialog::CloseWithoutChoice() {
  // Empties the shared vector itself instead of letting go of the pointer, so the caller sees the
  // empty list too.
  _selectUIDs->clear();
  OnFinish.clear();
  Close();
}

}  // namespace hero
