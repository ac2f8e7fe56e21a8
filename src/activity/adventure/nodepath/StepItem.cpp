/*
 * Draws the rows of the node path and works out how each node looks to the player. A row passes
 * its nodes to its slots in order, and a slot combines the node with its config rows and the
 * player's step and column in SaveAQiuData to choose its pages and icon. That choice is made once
 * per Assign, so a later change of step shows only after another Assign or SetState. Taps travel
 * back from the slot to the callback of its latest Assign. Controls or pages a layout lacks are
 * skipped, and a helper places any object in another's coordinates.
 */
#include "activity/adventure/nodepath/StepItem.h"

#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/ActivityAQiuNodeTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_StepItem {

// Checked before a page is selected, so that a value from config or the server that the layout has
// no page for leaves the controller as it was.
bool StepPageExists(const platform::Controller* c, std::int32_t page) { return c && page >= 0 && page < c->PageCount(); }

void StepPlay(platform::Transition* t) {
  if (t) t->Play();
}

void StepStop(platform::Transition* t) {
  if (t) t->Stop(false);
}

// Adds up the top-left corners along the parent chain. With the pivot as anchor, X and Y name the
// pivot point, so its share of the size comes off first: x 100, width 40 and pivot 0.5 give a left
// edge of 80. Only positions, sizes and pivots count; scale and rotation do not enter the sum.
platform::Vector2 StepRootPosition(const platform::GObject* o) {
  platform::Vector2 p{0, 0};
  for (const platform::GObject* t = o; t; t = t->Parent()) {
    p.x += t->X() - (t->PivotAsAnchor() ? t->Width() * t->PivotX() : 0);
    p.y += t->Y() - (t->PivotAsAnchor() ? t->Height() * t->PivotY() : 0);
  }
  return p;
}

}  // namespace detail_StepItem

namespace aqiu_step_detail = detail_StepItem;

// Both positions are taken from the root and subtracted, so the two objects need no common parent
// below it. A null `space` gives root coordinates, a null `o` gives (0, 0).
platform::Vector2 SaveAQiuCentreIn(const platform::GObject* o, const platform::GObject* space) {
  if (!o) return {0, 0};
  platform::Vector2 p = aqiu_step_detail::StepRootPosition(o);
  p.x += o->Width() / 2;
  p.y += o->Height() / 2;
  if (space) {
    const platform::Vector2 s = aqiu_step_detail::StepRootPosition(space);
    p.x -= s.x;
    p.y -= s.y;
  }
  return p;
}

// ---- StepInfoItem ----

void StepInfoItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_click", _click, "GLoader");
  f.Controller("_state", _state);
  f.Control("_loader", _loader, "GLoader");
  f.Control("linePoint", linePoint, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Transition("_ordinary", _ordinary);
  f.Transition("_boss", _boss);
  f.Controller("_size", _size);
  f.Controller("_quality", _quality);
}

void StepInfoItem::InitComponent() {
  // The icon must not take the touch, which is meant for `_click`.
  if (_loader) _loader->SetTouchable(false);
  if (_click) {
    // Added once, and reads `_callback` at the moment of the tap: reassigning the slot swaps the
    // receiver without adding a second listener, and a cleared slot ignores taps.
    _click->OnClick().Add([this](platform::EventContext&) {
      if (_callback) _callback(this);
    });
  }
}

// The node and its row are copied, so the slot holds on to neither the caller's list nor the
// table.
void StepInfoItem::Assign(const pbproto::NodeInfo* info, const config::ActivitySeason* table,
                          std::function<void(StepInfoItem*)> callback) {
  const config::ActivityAQiuNodeTable* nodes = table ? table->ActivityAQiuNodeTable() : nullptr;
  const config::ActivityAQiuNode* row = info && nodes ? nodes->Get(info->TplID) : nullptr;
  if (!row) {
    // Icon and name keep their last content here; only the state page, the stored node and the
    // callback are reset.
    SetState(0);
    _info.reset();
    _table.reset();
    _callback = nullptr;
    return;
  }
  _info = *info;
  _callback = std::move(callback);
  _table = *row;
  core::GameAgent* agent = core::GameAgent::Default();
  const SaveAQiuData* d = agent ? &agent->Get<SaveAQiuData>() : nullptr;
  const std::int32_t step = d ? d->Step : 0;
  // 1 is a node still ahead, 3 one at or behind the player's step.
  std::int32_t state = step < info->Step ? 1 : 3;
  if (d) {
    // State 2 marks a node the player can go to next: one step ahead, the current step finished,
    // and the player's column among the row's PreCol. At step 2, column 1, finished, a node of
    // step 3 with PreCol 1,2 gets 2, while one with PreCol 3 stays at 1. At step 0 neither column
    // nor finish is asked for.
    const bool connected = step == 0 || std::find(row->PreCol.begin(), row->PreCol.end(), d->Col) != row->PreCol.end();
    if (connected && (d->isFinStep || step == 0) && info->Step == step + 1) state = 2;
  }
  SetState(state);
  std::string icon = row->Icon;
  std::int32_t quality = 0;
  const bool monsterKind = row->Type == pbproto::NodeType::NodeMonster || row->Type == pbproto::NodeType::NodeEliteMonster ||
                           row->Type == pbproto::NodeType::NodeBoss;
  // For these types Param is the id of a monster row, whose icon replaces the node's unless it is
  // empty. Other types keep quality 0, which also resets a slot that showed a monster before.
  if (monsterKind) {
    const config::ActivityAQiuMonsterTable* monsters = table->ActivityAQiuMonsterTable();
    if (const config::ActivityAQiuMonster* m = monsters ? monsters->Get(info->Param) : nullptr) {
      if (!m->Icon.empty()) icon = m->Icon;
      quality = m->Qua;
    }
  }
  if (_loader) _loader->SetUrl(icon);
  const bool big = row->Type == pbproto::NodeType::NodeBoss || row->Type == pbproto::NodeType::NodeEliteMonster;
  if (big) {
    aqiu_step_detail::StepPlay(_boss);
    aqiu_step_detail::StepStop(_ordinary);
  } else {
    aqiu_step_detail::StepPlay(_ordinary);
    aqiu_step_detail::StepStop(_boss);
  }
  if (aqiu_step_detail::StepPageExists(_size, big ? 1 : 0)) _size->SetSelectedIndex(big ? 1 : 0);
  if (aqiu_step_detail::StepPageExists(_quality, quality)) _quality->SetSelectedIndex(quality);
  if (_name) _name->SetText(row->Desc);
}

void StepInfoItem::SetState(std::int32_t state) {
  if (aqiu_step_detail::StepPageExists(_state, state)) _state->SetSelectedIndex(state);
}

std::int32_t StepInfoItem::State() const { return _state ? _state->SelectedIndex() : 0; }

// ---- StepItem ----

void StepItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<StepItem>(); });
}

// `_cols` holds plain pointers into the wrappers owned by `_col1` to `_col3`, so it can be filled
// only after the binding.
void StepItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  _cols = {_col1.get(), _col2.get(), _col3.get()};
}

void StepItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_col1", _col1);
  f.Wrap("_col2", _col2);
  f.Wrap("_col3", _col3);
  f.Controller("_count", _count);
  f.Control("_distance", _distance, "GTextField");
  f.Transition("_cloud", _cloud);
  f.Transition("_without", _without);
  f.Transition("_reset", _reset);
  f.Control("_n6", _n6);
  f.Control("_n7", _n7);
}

// Slots past the end of the list are assigned null and so cleared, which matters when a row is
// reused for fewer nodes. Two nodes select count page 1; an empty list asks for page -1, which is
// ignored.
void StepItem::Assign(const std::vector<pbproto::NodeInfo>& info, const config::ActivitySeason* table,
                      const std::function<void(StepInfoItem*)>& callback) {
  for (std::size_t i = 0; i < _cols.size(); ++i) {
    if (!_cols[i]) continue;
    _cols[i]->Assign(i < info.size() ? &info[i] : nullptr, table, callback);
  }
  SetCountPage(static_cast<std::int32_t>(info.size()) - 1);
}

void StepItem::SetCountPage(std::int32_t page) {
  if (aqiu_step_detail::StepPageExists(_count, page)) _count->SetSelectedIndex(page);
}

void StepItem::SetDist(std::int32_t dist) {
  if (!_distance) return;
  // The text is a template with a `value` variable; the new number appears once the variables are
  // flushed.
  _distance->SetVar("value", std::to_string(dist));
  _distance->FlushVars();
}

StepInfoItem* StepItem::GetItem(std::int32_t index) const {
  return index >= 0 && index < static_cast<std::int32_t>(_cols.size()) ? _cols[static_cast<std::size_t>(index)] : nullptr;
}

void StepItem::SetChildsIndex() {
  if (!_n6) return;
  SetChildIndex(_n6, 0);
  // Capped at the last child so that a row with fewer than five children stays in range: with
  // seven children `_n6` ends at index 4, with three at 2.
  SetChildIndex(_n6, std::min(4, NumChildren() - 1));
}

// ---- SetpPlayerItem ----

void SetpPlayerItem::DescribeFields(ui::BindFieldList& f) { f.Control("player", player, "GLoader3D"); }

void SetpPlayerItem::SetModel(const std::string& url) {
  if (player) ui::UIHelper::LoadSpineModel(player, url, 1.0f).Forget();
}

}  // namespace activity
