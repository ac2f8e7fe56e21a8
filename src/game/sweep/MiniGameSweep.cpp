#include "game/sweep/MiniGameSweep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "config/MiniGame.h"
#include "config/MiniGameTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "game/DialogRegistry.h"
#include "game/sweep/SweepStack.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GLineShape.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "quest/model/MiniGameViews.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_MiniGameSweep {

using Outcome = MiniGameSweepEntry::Outcome;

// How long an open may take (its tables and packages), and how long the closes may take.
constexpr int kOpenFrames = 120;
constexpr int kCloseFrames = 60;
// Game time the screen is watched untouched (what moves by itself), and after the move.
constexpr double kAfterSeconds = 1.0;
constexpr double kLookSeconds = 0.1;
// The steps of a drag between its down and its up.
constexpr int kDragSteps = 10;
// The game the entrance does not start by its row (it opens the block hop game for that id): it is
// reached as the quest jumps reach it, through its level choice.
constexpr std::int32_t kJumpedGame = 1;

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Taken:
      return "taken";
    case Outcome::Refused:
      return "refused";
    case Outcome::NoControl:
      return "no control for it";
    case Outcome::NotReached:
      return "not reached";
    case Outcome::NoRow:
      return "no MiniGame row";
  }
  return "?";
}

// Tenths of a pixel (or of a unit): finer moves than these are not told apart.
std::string Round(float v) { return std::isfinite(v) ? std::to_string(std::lround(v * 10.0f)) : "nan"; }

using Snapshot = std::map<std::string, std::string>;

// The key of one attribute of the object at `path`: the path, a space and the attribute's name (a
// path itself is the key of the object's being there). What moves by itself is left out by
// attribute, so that a ticking animation of an object does not hide its place changing.
std::string Key(const std::string& path, const char* attribute) { return path + " " + attribute; }

// What of one object a player sees, attribute by attribute.
void StateOf(const platform::GObject& o, const std::string& path, Snapshot& out) {
  out[path] = "";
  out[Key(path, "visible")] = o.Visible() ? "1" : "0";
  out[Key(path, "alpha")] = Round(o.Alpha());
  out[Key(path, "place")] = Round(o.X()) + "," + Round(o.Y());
  out[Key(path, "size")] = Round(o.Width()) + "," + Round(o.Height()) + " " + Round(o.ScaleX()) + "," + Round(o.ScaleY());
  out[Key(path, "turn")] = Round(o.Rotation());
  out[Key(path, "input")] = std::string(o.Grayed() ? "grey" : "") + (o.Touchable() ? "" : " untouchable");
  if (const auto* text = dynamic_cast<const platform::GTextField*>(&o)) out[Key(path, "text")] = text->Text();
  if (const auto* button = dynamic_cast<const platform::GButton*>(&o))
    out[Key(path, "title")] = button->Title() + (button->Selected() ? " (selected)" : "");
  if (const auto* loader = dynamic_cast<const platform::GLoader*>(&o)) out[Key(path, "url")] = loader->Url();
  if (const auto* loader = dynamic_cast<const platform::GLoader3D*>(&o)) out[Key(path, "url")] = loader->Url();
  if (const auto* bar = dynamic_cast<const platform::GProgressBar*>(&o))
    out[Key(path, "value")] = Round(static_cast<float>(bar->Value()));
  if (const auto* list = dynamic_cast<const platform::GList*>(&o)) out[Key(path, "items")] = std::to_string(list->NumItems());
  if (const auto* tinted = dynamic_cast<const platform::IColorGear*>(&o)) {
    const platform::UIColor& c = tinted->Color();
    out[Key(path, "colour")] = Round(c.r) + "," + Round(c.g) + "," + Round(c.b) + "," + Round(c.a);
  }
  // Drawn shapes: a polygon's corners, a line's points.
  std::string shape;
  if (const auto* line = dynamic_cast<const platform::GLineShape*>(&o)) {
    for (const platform::Vector2& p : line->Points()) shape += " " + Round(p.x) + ":" + Round(p.y);
  } else if (const auto* graph = dynamic_cast<const platform::GGraph*>(&o)) {
    shape = std::to_string(graph->Sides()) + "," + Round(graph->Rotation());
    for (const platform::Vector2& p : graph->PolygonPoints()) shape += " " + Round(p.x) + ":" + Round(p.y);
  }
  if (!shape.empty()) out[Key(path, "shape")] = shape;
}

// What the package designed for `o`: its own item's description when it was made from one, else
// the description its parent's design gives the child of that name; null for an object the code
// made without an item.
const platform::ObjectDesc* DesignOf(const platform::GObject& o, const platform::ObjectDesc* inParent) {
  if (const auto& item = o.GetPackageItem()) return &item->desc;
  if (!inParent) return nullptr;
  for (const platform::ObjectDesc& child : inParent->children)
    if (child.name == o.Name()) return &child;
  return nullptr;
}

// Every object under `o`, by its path of names (a name repeated among siblings numbered); a
// component's designed controllers (their pages) and transitions (playing or not) with it.
void Walk(const platform::GObject& o, const std::string& path, const platform::ObjectDesc* design, Snapshot& out) {
  StateOf(o, path, out);
  const auto* com = dynamic_cast<const platform::GComponent*>(&o);
  if (!com) return;
  if (design) {
    for (const auto& [name, pages] : design->controllers)
      if (const platform::Controller* c = com->GetController(name))
        out[Key(path, "page of ") + name] = std::to_string(c->SelectedIndex());
    for (const auto& [name, duration] : design->transitions)
      if (const platform::Transition* t = com->GetTransition(name)) out[Key(path, "playing ") + name] = t->Playing() ? "1" : "0";
  }
  std::map<std::string, int> seen;
  for (int i = 0; i < com->NumChildren(); ++i) {
    const platform::GObject* child = com->GetChildAt(i);
    if (!child || child->IsDisposed()) continue;
    const int n = seen[child->Name()]++;
    Walk(*child, path + "/" + child->Name() + (n ? "#" + std::to_string(n) : ""), DesignOf(*child, design), out);
  }
}

// The object path of a key (what stands before its attribute).
std::string PathOf(const std::string& key) {
  const auto slash = key.rfind('/');
  const auto space = key.find(' ', slash == std::string::npos ? 0 : slash);
  return space == std::string::npos ? key : key.substr(0, space);
}

std::string Parent(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A path without the number a repeated name carries: the kind of object it names among its
// siblings ("/widget/Unit_Bullet#2" is one of "/widget/Unit_Bullet").
std::string Kind(const std::string& path) {
  const auto slash = path.rfind('/');
  const auto hash = path.rfind('#');
  return hash != std::string::npos && (slash == std::string::npos || hash > slash) ? path.substr(0, hash) : path;
}

// Whether the path or one of its parents is of a kind whose objects come and go: their numbers
// shift, so that one of them standing at another number says nothing.
bool Under(const std::string& key, const std::set<std::string>& kinds) {
  for (std::string p = PathOf(key); !p.empty(); p = Parent(p)) {
    if (kinds.count(Kind(p))) return true;
  }
  return false;
}

// The keys that differ between two snapshots; an object added or removed also marks its kind in
// `grown` (objects of that kind come and go).
std::vector<std::string> Changed(const Snapshot& before, const Snapshot& after, std::set<std::string>* grown) {
  std::vector<std::string> out;
  for (const auto& [path, state] : after) {
    auto it = before.find(path);
    if (it == before.end()) {
      out.push_back(path);
      if (grown && PathOf(path) == path) grown->insert(Kind(path));
    } else if (it->second != state) {
      out.push_back(path);
    }
  }
  for (const auto& [path, state] : before) {
    if (!after.count(path)) {
      out.push_back(path);
      if (grown && PathOf(path) == path) grown->insert(Kind(path));
    }
  }
  return out;
}

// The screen of `dialog` as it stands, its design read from the component of its row.
Snapshot Take(const ui::UIDialog& dialog) {
  Snapshot s;
  if (!dialog.Content) return s;
  const platform::ObjectDesc* design = nullptr;
  if (!dialog.Params.PackageName.empty()) {
    if (auto pkg = platform::UIPackage::GetByName(dialog.Params.PackageName.front()))
      if (auto item = pkg->GetItem(dialog.Params.ComponentName); item && !item->factory) design = &item->desc;
  }
  if (const platform::ObjectDesc* own = DesignOf(*dialog.Content, nullptr)) design = own;
  Walk(*dialog.Content, "", design, s);
  return s;
}

using platform::touch::Centre;
using platform::touch::Origin;

// Whether input reaches the object: it and every parent visible and touchable.
bool Reachable(const platform::GObject& o) {
  if (o.IsDisposed() || !platform::Stage::Inst().Touchable()) return false;
  for (const platform::GObject* p = &o; p; p = p->Parent()) {
    if (!p->Visible() || !p->Touchable()) return false;
  }
  return true;
}

// The object at a dotted path of child names, "@n" naming the n-th child and "name*" the first
// child whose name begins with "name".
platform::GObject* Find(platform::GComponent& screen, const std::string& path) {
  platform::GObject* at = &screen;
  std::size_t from = 0;
  while (at && from < path.size()) {
    const std::size_t dot = std::min(path.find('.', from), path.size());
    const std::string part = path.substr(from, dot - from);
    platform::GComponent* com = at->AsCom();
    if (!com || part.empty()) return nullptr;
    if (part[0] == '@') {
      const int index = std::atoi(part.c_str() + 1);
      at = com->GetChildAt(index);
    } else if (part.back() == '*') {
      // The first child whose name begins so (a piece the game made from one of several items).
      const std::string_view prefix(part.data(), part.size() - 1);
      platform::GObject* first = nullptr;
      for (int i = 0; i < com->NumChildren() && !first; ++i) {
        platform::GObject* child = com->GetChildAt(i);
        if (child && child->Name().rfind(prefix, 0) == 0) first = child;
      }
      at = first;
    } else {
      at = com->GetChild(part);
    }
    from = dot + 1;
  }
  return at;
}

// The finger: down on `target` at a stage point, moved (a dragged piece follows it), lifted.
using platform::touch::Down;
using platform::touch::MoveTo;
using platform::touch::Up;

// A click as the toolkit raises it after a tap: a button's own click (it refuses a hidden or
// untouchable one), else the object's click listeners.
void Click(platform::GObject& target) {
  if (auto* button = dynamic_cast<platform::GButton*>(&target)) {
    button->FireClick();
    return;
  }
  platform::EventContext ctx;
  ctx.sender = ctx.initiator = &target;
  target.OnClick().Call(ctx);
}

// Plays one input; false (with the reason) when its object is missing or takes no input.
platform::Task<bool> Play(std::shared_ptr<ui::UIDialog> dialog, MiniGameInput input, std::string* why) {
  platform::GComponent* screen = dialog->Content ? dialog->Content->AsCom() : nullptr;
  platform::GObject* target = screen ? Find(*screen, input.path) : nullptr;
  if (!target) {
    *why = "no object \"" + input.path + "\" on the screen";
    co_return false;
  }
  if (!Reachable(*target)) {
    *why = "\"" + input.path + "\" is hidden or untouchable";
    co_return false;
  }
  auto keep = target->shared_from_this();
  auto [x, y] = Centre(*target);
  switch (input.kind) {
    case MiniGameInput::Kind::Tap:
      Down(*target, x, y);
      Up(*target, x, y);
      if (!target->IsDisposed()) Click(*target);
      break;
    case MiniGameInput::Kind::Type: {
      auto* field = dynamic_cast<platform::GTextInput*>(target);
      auto* shown = dynamic_cast<platform::GTextField*>(Find(*screen, input.from));
      if (!field || !shown) {
        *why = "no input \"" + input.path + "\" or no text \"" + input.from + "\" to copy";
        co_return false;
      }
      field->FocusIn();
      field->Type(shown->Text());
      break;
    }
    case MiniGameInput::Kind::Hold:
      Down(*target, x, y);
      co_await platform::Delay(input.seconds);
      if (!target->IsDisposed()) Up(*target, x, y);
      break;
    case MiniGameInput::Kind::Drag: {
      // A draggable piece is held at its own position, which follows the finger; anything else is
      // stroked from its centre.
      const bool piece = target->Draggable();
      auto [fx, fy] = piece ? Origin(*target) : Centre(*target);
      if (!input.from.empty()) {
        platform::GObject* start = Find(*screen, input.from);
        if (!start) {
          *why = "no object \"" + input.from + "\" to start the stroke on";
          co_return false;
        }
        std::tie(fx, fy) = Centre(*start);
        x = fx;
        y = fy;
      }
      float dx = input.dx, dy = input.dy;
      if (!input.to.empty()) {
        platform::GObject* end = Find(*screen, input.to);
        if (!end) {
          *why = "no object \"" + input.to + "\" to drag onto";
          co_return false;
        }
        const auto [ex, ey] = Centre(*end);
        dx = ex - x;
        dy = ey - y;
      }
      Down(*target, fx, fy);
      for (int i = 1; i <= kDragSteps && !target->IsDisposed(); ++i) {
        co_await platform::Yield();
        const float share = static_cast<float>(i) / kDragSteps;
        MoveTo(*target, fx + dx * share, fy + dy * share);
      }
      if (!target->IsDisposed()) Up(*target, fx + dx, fy + dy);
      break;
    }
  }
  co_return true;
}

template <class T>
std::shared_ptr<T> Shown(const std::string& name) {
  auto d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  return d && d->state == ui::State::Visible ? d : nullptr;
}

// The first entry button of the level choice, in the order the lines stand.
platform::GButton* FirstEntry(platform::GObject* o) {
  auto* com = o ? o->AsCom() : nullptr;
  if (!com) return nullptr;
  for (int i = 0; i < com->NumChildren(); ++i) {
    platform::GObject* child = com->GetChildAt(i);
    if (!child || !child->Visible()) continue;
    if (child->Name() == "btnEntry") {
      if (auto* b = dynamic_cast<platform::GButton*>(child)) return b;
    }
    if (auto* b = FirstEntry(child)) return b;
  }
  return nullptr;
}

const config::MiniGame* RowOf(const std::string& dialog) {
  const config::MiniGameTable& table = config::MiniGameTable::Instance();
  for (std::int32_t i = 0; i < table.Count(); ++i) {
    const config::MiniGame& row = table.GetRecordAt(i);
    if (row.UIName == dialog && row.IsMixed != 1) return &row;
  }
  return nullptr;
}

bool Playing(const std::string& dialog, std::int32_t id) {
  auto game = Shown<ui::UIDialog>(dialog);
  if (!game) return false;
  const auto* templ = dynamic_cast<const minigame::MiniGameTemplateDialog*>(game.get());
  return !templ || templ->miniGameId == id;
}

// The entrance opened, every game listed and the button of game `id` tapped.
platform::Task<bool> TapEntrance(std::int32_t id, std::string* why) {
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("MiniGameEntrance")).Forget();
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  for (int i = 0; i < kOpenFrames && !(entrance = Shown<minigame::MiniGameEntrance>("MiniGameEntrance")); ++i)
    co_await platform::Yield();
  if (!entrance || !entrance->_list) {
    *why = "the entrance did not show";
    co_return false;
  }
  entrance->ShowAllGames();
  const auto at = std::find(entrance->ShowGameIds.begin(), entrance->ShowGameIds.end(), id);
  if (at == entrance->ShowGameIds.end()) {
    *why = "the entrance lists no game " + std::to_string(id);
    co_return false;
  }
  const int index = static_cast<int>(at - entrance->ShowGameIds.begin());
  entrance->_list->ScrollToView(index);
  auto* button = dynamic_cast<platform::GButton*>(entrance->_list->GetItemAt(index));
  if (!button || !button->FireClick()) {
    *why = "the entrance's button of game " + std::to_string(id) + " takes no tap";
    co_return false;
  }
  co_return true;
}

// The entrance, the game's button on it, the level choice and its first level: true once the
// game's dialog shows, playing that game.
platform::Task<bool> Reach(std::string dialog, std::int32_t id, std::string* why) {
  if (id == kJumpedGame) {
    minigame::MiniGameTemplateDialog::GotoGame(id);
  } else {
    platform::Task<bool> tapped = TapEntrance(id, why);
    if (!co_await std::move(tapped)) co_return false;
  }
  bool entered = false;
  for (int i = 0; i < kOpenFrames && !Playing(dialog, id); ++i) {
    co_await platform::Yield();
    if (entered) continue;
    for (const char* chooseName : {"MiniGameChooseTemplateDialog", "MiniGame75ChooseDialog"}) {
      auto choose = Shown<minigame::MiniGameChooseTemplateDialog>(chooseName);
      if (!choose || choose->gameID != id) continue;
      platform::GButton* entry = FirstEntry(choose->Content.get());
      if (entry && entry->FireClick()) entered = true;
    }
  }
  if (!Playing(dialog, id)) {
    *why = entered ? "the first level's entry opened no " + dialog : "no level choice with a first level came up";
    co_return false;
  }
  co_return true;
}

// Closes every dialog not in `keep` and waits until the stack holds only those.
platform::Task<> CloseBackTo(std::set<std::string> keep) {
  auto& manager = ui::UIDialogManager::Instance();
  for (int i = 0; i < kCloseFrames; ++i) {
    bool left = false;
    for (const auto& d : SweepStackDialogs()) {
      if (keep.count(d->dialogName)) continue;
      manager.Close(d);
      left = true;
    }
    if (!left && !manager.IsOpening()) co_return;
    co_await platform::Yield();
  }
}

std::string Join(const std::vector<std::string>& items, std::size_t most = 4) {
  std::string out;
  for (std::size_t i = 0; i < items.size() && i < most; ++i) out += (out.empty() ? "" : ", ") + items[i];
  if (items.size() > most) out += ", ... (" + std::to_string(items.size()) + ")";
  return out;
}

// Watches the screen untouched (what moves by itself is left out of the judgement), plays the
// inputs and watches again: Taken when an object that stood still shows another state. No inputs:
// the game plays a scene by itself, Taken when its screen moves.
platform::Task<Outcome> Judge(std::shared_ptr<ui::UIDialog> game, std::vector<MiniGameInput> inputs,
                              std::function<std::string(const ui::UIDialog&)> state, double stillSeconds, std::string* detail) {
  // Looked at every tenth of a second, so that a state that comes and goes (an animation
  // playing, a number ticking) counts too.
  const Snapshot still = Take(*game);
  Snapshot before = still;
  std::set<std::string> drifting, grown;
  for (double t = 0; t < stillSeconds; t += kLookSeconds) {
    co_await platform::Delay(kLookSeconds);
    Snapshot now = Take(*game);
    for (const std::string& p : Changed(still, now, &grown)) drifting.insert(p);
    for (const std::string& p : Changed(before, now, &grown)) drifting.insert(p);
    before = std::move(now);
  }
  if (inputs.empty()) {
    *detail = drifting.empty() ? "its screen stood still" : "it plays by itself: " + Join({drifting.begin(), drifting.end()});
    co_return drifting.empty() ? Outcome::Refused : Outcome::Taken;
  }
  const std::string kept = state ? state(*game) : std::string();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (game->state == ui::State::Close || !game->Content) break;
    platform::Task<bool> step = Play(game, inputs[i], detail);
    if (!co_await std::move(step)) co_return Outcome::NoControl;
    if (i + 1 < inputs.size()) co_await platform::Yield();
  }
  if (state && game->Content) {
    const std::string now = state(*game);
    if (now != kept) {
      *detail = "the game's own state went from " + kept + " to " + now;
      co_return Outcome::Taken;
    }
  }
  co_await platform::Yield();
  std::set<std::string> moved;
  for (double t = 0; t < kAfterSeconds && game->Content; t += kLookSeconds) {
    for (const std::string& p : Changed(before, Take(*game), nullptr)) {
      if (!drifting.count(p) && !Under(p, grown)) moved.insert(p.empty() ? "(screen)" : p);
    }
    co_await platform::Delay(kLookSeconds);
  }
  *detail = moved.empty()
                ? "nothing on the screen changed (" + std::to_string(drifting.size()) + " objects moving by themselves left out)"
                : "changed " + Join({moved.begin(), moved.end()});
  co_return moved.empty() ? Outcome::Refused : Outcome::Taken;
}

platform::Task<MiniGameSweepEntry> Sweep(std::string dialog) {
  MiniGameSweepEntry entry;
  entry.dialog = dialog;
  const config::MiniGame* row = RowOf(dialog);
  if (!row) {
    entry.outcome = Outcome::NoRow;
    entry.detail = "no MiniGame row has it as its dialog";
    co_return entry;
  }
  entry.id = row->ID;
  const std::optional<MiniGameFirstMove> move = MiniGameSweep::FirstMove(dialog);
  entry.move = move ? move->Describe() : "(none written)";
  if (move) entry.pending = move->pending;
  const std::set<std::string> home = SweepStackNames();
  if (!co_await Reach(dialog, entry.id, &entry.detail)) {
    entry.outcome = Outcome::NotReached;
    co_await CloseBackTo(home);
    co_return entry;
  }
  auto game = ui::UIDialogManager::Instance().GetDialog(dialog);
  if (!move) {
    entry.outcome = Outcome::NoControl;
    entry.detail = "no first move is written for it";
  } else {
    // What moves by itself while nobody touches the screen is left out of the judgement.
    co_await platform::Delay(move->settle);
    if (move->showWait > 0 && !move->inputs.empty()) {
      const std::string& first = move->inputs.front().path;
      const auto shows = [&] {
        platform::GComponent* screen = game->Content ? game->Content->AsCom() : nullptr;
        platform::GObject* control = screen ? Find(*screen, first) : nullptr;
        return control && Reachable(*control);
      };
      for (double waited = 0; waited < move->showWait && !shows(); waited += 0.1) co_await platform::Delay(0.1);
    }
    // The move, or where the rules refuse it the next way of making it the game offers.
    std::vector<std::vector<MiniGameInput>> ways = {move->inputs};
    ways.insert(ways.end(), move->orElse.begin(), move->orElse.end());
    for (std::size_t w = 0; w < ways.size(); ++w) {
      platform::Task<Outcome> judged = Judge(game, ways[w], move->state, move->still, &entry.detail);
      entry.outcome = co_await std::move(judged);
      if (w > 0) entry.move += " (refused; then " + MiniGameFirstMove{ways[w]}.Describe() + ")";
      if (entry.outcome != Outcome::Refused || game->state == ui::State::Close) break;
    }
  }
  game.reset();
  co_await CloseBackTo(home);
  co_return entry;
}

}  // namespace detail_MiniGameSweep

std::string MiniGameFirstMove::Describe() const {
  if (inputs.empty()) return "watched (it plays by itself)";
  std::string out;
  for (const MiniGameInput& i : inputs) {
    if (!out.empty()) out += ", then ";
    switch (i.kind) {
      case MiniGameInput::Kind::Tap:
        out += "tap ";
        break;
      case MiniGameInput::Kind::Drag:
        out += "drag ";
        break;
      case MiniGameInput::Kind::Hold:
        out += "hold ";
        break;
      case MiniGameInput::Kind::Type:
        out += "type into ";
        break;
    }
    out += i.path.empty() ? "the screen" : i.path;
    if (i.kind == MiniGameInput::Kind::Type) out += " the text of " + i.from;
    if (i.kind == MiniGameInput::Kind::Drag)
      out +=
          i.to.empty() ? " by " + std::to_string(std::lround(i.dx)) + "," + std::to_string(std::lround(i.dy)) : " onto " + i.to;
  }
  return out;
}

int MiniGameSweepReport::Count(MiniGameSweepEntry::Outcome outcome) const {
  return static_cast<int>(std::count_if(games.begin(), games.end(), [&](const auto& e) { return e.outcome == outcome; }));
}

std::vector<std::string> MiniGameSweepReport::Failed() const {
  std::vector<std::string> out;
  for (const auto& e : games)
    if (e.outcome != MiniGameSweepEntry::Outcome::Taken && e.pending.empty()) out.push_back(e.dialog);
  return out;
}

std::vector<std::string> MiniGameSweepReport::Summary() const {
  using detail_MiniGameSweep::Name;
  using O = MiniGameSweepEntry::Outcome;
  std::vector<std::string> lines;
  lines.push_back("[MiniGame sweep] " + std::to_string(games.size()) + " mini-games: " + std::to_string(Count(O::Taken)) +
                  " first moves taken, " + std::to_string(Count(O::Refused)) + " refused, " +
                  std::to_string(Count(O::NoControl)) + " without their control, " + std::to_string(Count(O::NotReached)) +
                  " not reached, " + std::to_string(Count(O::NoRow)) + " without a MiniGame row; " +
                  std::to_string(static_cast<int>(games.size()) - Count(O::Taken) - static_cast<int>(Failed().size())) +
                  " of those listed as pending");
  for (const auto& e : games) {
    std::string line = "[MiniGame sweep] " + e.dialog + " (game " + std::to_string(e.id) + "): " + e.move + ": " +
                       Name(e.outcome) + (e.detail.empty() ? "" : " (" + e.detail + ")");
    if (!e.pending.empty()) line += e.outcome == O::Taken ? "; listed as pending but taken now" : "; pending: " + e.pending;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> MiniGameSweep::Games(int index, int count) {
  std::vector<std::string> names;
  for (const ui::DialogType& t : DialogRegistry::Types()) {
    if (!t.create) continue;
    const std::shared_ptr<ui::UIDialog> made = t.create();
    if (dynamic_cast<const quest::IMiniGameIn*>(made.get())) names.push_back(t.name);
  }
  std::sort(names.begin(), names.end());
  if (count <= 1) return names;
  std::vector<std::string> shard;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (static_cast<int>(i % static_cast<std::size_t>(count)) == index) shard.push_back(names[i]);
  }
  return shard;
}

platform::Task<MiniGameSweepReport> MiniGameSweep::Run(std::vector<std::string> games) {
  MiniGameSweepReport report;
  if (!config::MiniGameTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameTable>();
  for (const std::string& dialog : games) {
    core::Log::Info("[MiniGame sweep] play " + dialog);
    // Each game deals from the same draws in every run (a seed made from its name), so that its
    // first move meets the same board: a game whose move needs a draw (a bonus block that brings
    // up its panel) is not taken or missed by chance.
    std::uint32_t seed = 2166136261u;
    for (const unsigned char c : dialog) seed = (seed ^ c) * 16777619u;
    minigame::MiniGameRandom::Seed(seed);
    MiniGameSweepEntry entry;
    try {
      platform::Task<MiniGameSweepEntry> one = detail_MiniGameSweep::Sweep(dialog);
      entry = co_await std::move(one);
    } catch (const std::exception& e) {
      entry.dialog = dialog;
      entry.outcome = MiniGameSweepEntry::Outcome::NotReached;
      entry.detail = std::string("it threw: ") + e.what();
      core::Log::Error("[MiniGame sweep] " + dialog + ": " + entry.detail);
    }
    report.games.push_back(std::move(entry));
  }
  co_return report;
}

}  // namespace game
