#include "game/sweep/TapSweep.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/base/SLBVisitorBaseDialog.h"
#include "core/GameAgentBase.h"
#include "core/ILogTarget.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "core/RunObserver.h"
#include "game/sweep/SampleOpenArgumentsParts.h"
#include "game/sweep/ScreenSweep.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemCells.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GScrollComponent.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/UIPackage.h"
#include "social/mail/MailScreens.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncActButton.h"
#include "widget/SysFuncButton.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace game {

namespace detail_TapSweep {

using Did = TapSweepTap::Did;

// How long what a tap started may take: a screen's open (its packages, its wait on the server's
// answer), the closes back to the screen, a scene's load and the way back to home from it.
constexpr int kOpenFrames = 90;
constexpr int kCloseFrames = 60;
constexpr int kSceneFrames = 240;
constexpr int kHomeFrames = 600;
// At most this many frames a tap waits for the stage's input to come back, which a screen turns off
// while an effect of its own plays (`UIHelper::SetDisableInput`: a draw's reveal).
constexpr int kInputFrames = 600;
// At most this many frames a tap waits for the world camera's glide that a tap before started
// (a camp arrow's) to come to rest.
constexpr int kGlideFrames = 600;
// A screen is opened at most this many times: once, and again after each tap that closed it.
constexpr int kMaxOpens = 6;

// The world map's camera glides to a place a tap gave it (`CameraHelper::MoveTo`): its smooth move
// runs until the camera stands at the place. Looks for the world's driver among the agent's nodes
// rather than asking for it, which would make it on a screen of another scene.
bool WorldCameraGlides() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  for (const platform::Ref<core::GameAgentNode>& node : agent->Nodes()) {
    auto* driver = dynamic_cast<worldmap::SlgWorldDriver*>(node.Get());
    if (!driver || !driver->HasWorld() || !driver->IsEntered()) continue;
    worldmap::CameraEntity* camera = driver->GetWorld().Camera();
    return camera && camera->Smooth().Factor > 0;
  }
  return false;
}

// Controls whose tap ends what the sweep stands on (the session, the program): never tapped.
// "Screen/control".
const std::set<std::string>& NotTapped() {
  static const std::set<std::string> names = {};
  return names;
}

// Counts the Error lines logged while the sweep runs and keeps them: a tap's with that tap, the
// others apart. Added to the log once.
class TapErrors final : public core::ILogTarget {
 public:
  void Write(core::LogLevel level, std::string_view message) override {
    if (level != core::LogLevel::Error || !on) return;
    ++counted;
    (into ? *into : stray).emplace_back(message.substr(0, 300));
  }
  bool on = false;
  int counted = 0;
  std::vector<std::string>* into = nullptr;
  std::vector<std::string> stray;
};

TapErrors& Errors() {
  static std::shared_ptr<TapErrors> target = [] {
    auto t = std::make_shared<TapErrors>();
    core::Log::logger().AddTarget(t);
    return t;
  }();
  return *target;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A control whose name says it leaves the screen: tapped after the others, so that one opening
// of the screen serves the most taps.
bool Leaves(const std::string& path) {
  const std::string last = Lower(path.substr(path.find_last_of(".:") == std::string::npos ? 0 : path.find_last_of(".:") + 1));
  for (const char* word : {"close", "back", "return", "exit", "cancel", "quit"})
    if (last.find(word) != std::string::npos) return true;
  return false;
}

using Gesture = TapSweepTap::Gesture;

// One control to tap: its path, whether its tap is a link of a rich text, and the gesture when
// the finger drags or holds it rather than tapping.
struct Target {
  std::string path;
  bool link = false;
  Gesture gesture = Gesture::Tap;
};

// What follows a control's path in its key and its report line: "#link", "#drag", "#hold".
std::string Suffix(const Target& t) {
  if (t.gesture == Gesture::Drag) return "#drag";
  if (t.gesture == Gesture::Hold) return "#hold";
  return t.link ? "#link" : "";
}

// "tapped Screen/control", "dragged Screen/control" or "held Screen/control" for the log.
std::string Done(const std::string& name, const Target& t) {
  if (t.gesture == Gesture::Drag) return "dragged " + name + "/" + t.path;
  if (t.gesture == Gesture::Hold) return "held " + name + "/" + t.path;
  return "tapped " + name + "/" + t.path + Suffix(t);
}

// The gesture a control reads besides a tap, if any: a drag where a touch's move counts (a
// draggable object, one listening to the touch's moves, a slider the player drags, a list or
// scroll view whose scrolling the screen follows, a drop-down whose choice the screen follows,
// opened and moved on to another entry), else a hold where the touch's begin or end
// counts (a long press, a press the screen shows while it lasts).
enum class Way { None, Slider, List, Scroll, Choice, Finger, Hold };

Way WayOf(platform::GObject& o) {
  if (auto* slider = dynamic_cast<platform::GSlider*>(&o))
    if (!slider->OnChanged().IsEmpty() || !slider->OnGripTouchEnd().IsEmpty()) return Way::Slider;
  if (auto* combo = dynamic_cast<platform::GComboBox*>(&o); combo && !combo->OnChanged().IsEmpty() && combo->Items().size() > 1)
    return Way::Choice;
  if (auto* list = dynamic_cast<platform::GList*>(&o); list && !list->OnScroll().IsEmpty()) return Way::List;
  if (auto* scroll = dynamic_cast<platform::GScrollComponent*>(&o); scroll && !scroll->GetScrollPane()->OnScroll().IsEmpty())
    return Way::Scroll;
  if (o.Draggable() || !o.OnTouchMove().IsEmpty()) return Way::Finger;
  if (!o.OnTouchBegin().IsEmpty() || !o.OnTouchEnd().IsEmpty()) return Way::Hold;
  return Way::None;
}

std::optional<Gesture> GestureOf(platform::GObject& o) {
  switch (WayOf(o)) {
    case Way::None:
      return std::nullopt;
    case Way::Hold:
      return Gesture::Hold;
    default:
      return Gesture::Drag;
  }
}

// The segment naming `child` among its parent's children: its name, with its index where the
// name is empty or repeats there.
std::string Segment(const platform::GComponent& parent, const platform::GObject& child, int index) {
  int same = 0;
  for (int i = 0; i < parent.NumChildren(); ++i) {
    const platform::GObject* c = parent.GetChildAt(i);
    if (c && c->Name() == child.Name()) ++same;
  }
  if (!child.Name().empty() && same == 1) return child.Name();
  return child.Name() + "[" + std::to_string(index) + "]";
}

platform::GObject* Child(const platform::GComponent& parent, const std::string& segment) {
  const std::size_t open = segment.rfind('[');
  if (open == std::string::npos || segment.back() != ']') return parent.GetChild(segment);
  int index = -1;
  try {
    index = std::stoi(segment.substr(open + 1, segment.size() - open - 2));
  } catch (const std::exception&) {
    return nullptr;
  }
  platform::GObject* c = parent.GetChildAt(index);
  return c && c->Name() == segment.substr(0, open) ? c : nullptr;
}

// The roots a screen's controls lie under: its component, then each widget's ("Widget:" before
// the paths below it).
std::vector<std::pair<std::string, platform::GComponent*>> Roots(const ui::UIDialog& dialog) {
  std::vector<std::pair<std::string, platform::GComponent*>> roots;
  if (dialog.Content) roots.emplace_back("", dialog.Content.get());
  for (const auto& w : dialog.widgets()) {
    if (w && w->Content) roots.emplace_back(w->dialogName + ":", w->Content.get());
  }
  // The base screen's buildings: their huds stand on its panel over the base's map, outside its
  // component, each opening its building's screen as the player taps it ("hud:" before their paths).
  if (const auto* base = dynamic_cast<const camp::SLBDialog*>(&dialog); base && base->_panel)
    roots.emplace_back("hud:", base->_panel.get());
  // A visited base's buildings likewise: their visit huds stand on its panel (the message board's
  // opens the board).
  if (const auto* visit = dynamic_cast<const camp::SLBVisitorBaseDialog*>(&dialog); visit && visit->_panel)
    roots.emplace_back("hud:", visit->_panel.get());
  return roots;
}

platform::GObject* Resolve(const ui::UIDialog& dialog, const std::string& path) {
  std::string rest = path;
  platform::GComponent* root = nullptr;
  for (const auto& [prefix, r] : Roots(dialog)) {
    if (!prefix.empty() && rest.rfind(prefix, 0) == 0) {
      root = r;
      rest = rest.substr(prefix.size());
      break;
    }
  }
  if (!root) root = dialog.Content.get();
  platform::GObject* at = root;
  std::size_t from = 0;
  while (at && from <= rest.size()) {
    const std::size_t dot = rest.find('.', from);
    const std::string segment = rest.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    const platform::GComponent* com = at->AsCom();
    at = com ? Child(*com, segment) : nullptr;
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return at;
}

// The bound button fields of the dialog (and of its widgets): buttons the screen named, which take
// a tap whether or not the code listens to it.
std::set<const platform::GObject*> BoundButtons(ui::UIDialog& dialog) {
  std::set<const platform::GObject*> out;
  auto add = [&](ui::UIDialog& d) {
    ui::BindFieldList fields;
    d.DescribeFields(fields);
    for (const auto& f : fields.Fields()) {
      if (f.kind != ui::BindFieldList::Kind::Control || !f.get) continue;
      if (auto* button = dynamic_cast<platform::GButton*>(f.get())) out.insert(button);
    }
  };
  add(dialog);
  for (const auto& w : dialog.widgets())
    if (w) add(*w);
  return out;
}

// A cell that shows an item (item::ItemCells: the item cells and their kin).
bool IsItemCell(platform::GObject& o) { return item::ItemCells::Get().CellOf(o.AsCom()) != nullptr; }

// Whether a list item's one click listener is a tap of its own rather than its report to the list:
// a renderer that sets a cell's tap anew (`OnClick().Clear()`, then `Add`, as the relic and
// companion cells are set) drops the report, which the list added as the item's first listener
// (id 1), and leaves its own under a later id. Probed on a copy of the listeners. An item the
// screen shows selected (the tab of the page shown, the line chosen) only chooses itself again,
// as the tab of the page a controller shows selects nothing: it is left out.
bool ReplacedItsReport(platform::GObject& item) {
  if (const auto* button = dynamic_cast<const platform::GButton*>(&item); button && button->Selected()) return false;
  platform::EventListener probe = item.OnClick();
  if (probe.Count() != 1) return false;
  probe.Remove(1);
  return probe.Count() == 1;
}

// A tab button (GButton::SetRelatedController) whose page is not the one its controller shows.
bool OffPageTab(const platform::GObject& o) {
  const auto* button = dynamic_cast<const platform::GButton*>(&o);
  if (!button || button->RelatedController().empty()) return false;
  for (const platform::GComponent* owner = button->Parent(); owner; owner = owner->Parent()) {
    if (const platform::Controller* c = owner->GetController(button->RelatedController())) {
      return c->SelectedIndex() != button->RelatedPage();
    }
  }
  return false;
}

// A list of feature entries (the main screen's activity buttons, the assist screen's list, a tab
// bar among a feature's screens such as the wall's, a season's tab bar among its pages): each item a
// `widget::SysFuncButton` or a season entry's button bound to a feature of its own, so each tab
// opens a screen of its own (the tab of the screen shown opens nothing new).
bool IsEntryList(const platform::GList& list, const std::set<const platform::GObject*>& seasonEntries) {
  if (list.NumChildren() == 0) return false;
  const platform::GObject* first = list.GetChildAt(0);
  return dynamic_cast<const widget::SysFuncButton*>(first) != nullptr || seasonEntries.count(first) > 0;
}

// The buttons a season's entry handler is bound to through `widget::SysFuncActButton` (a season's
// tab bar among its pages, each tab opening a page of its own): the wrapper takes the button's taps
// over, the list's own item listener with them, so they are told by their handler.
std::set<const platform::GObject*> SeasonEntryButtons() {
  std::set<const platform::GObject*> out;
  for (const auto& handler : unlock::SysFuncHelper::List()) {
    if (!handler) continue;
    if (auto adapter = std::dynamic_pointer_cast<widget::SysFuncActButton>(handler->GetBtn())) {
      if (platform::GButton* button = adapter->btn()) out.insert(button);
    }
  }
  return out;
}

// A list whose items are laid down one by one in its package, each named by the number of the
// kind its screen gives it (the profile's settings column: 0 the server choice, 1 the gift code,
// 11 the activity code, ...), rather than rendered from a count: each item is a control of its
// own, not a copy of the first.
bool IsColumnOfControls(const platform::GList& list) {
  if (list.NumItems() > 0 || list.NumChildren() < 2) return false;
  std::set<std::string> names;
  for (int i = 0; i < list.NumChildren(); ++i) {
    const platform::GObject* child = list.GetChildAt(i);
    if (!child) return false;
    const std::string& name = child->Name();
    const bool number = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!number || !names.insert(name).second) return false;
  }
  return true;
}

// Lists whose items each open a screen of their own, "Screen/list" (the screen's bound class): the
// settings page's rows (the server choice, the code, the mini-games, ...), the mini-game entrance's
// game buttons, each opening its game's level choice, the mining contest's mines, each opening its
// pits, and the tab lists whose every tab opens a page of its own over the screen (the welfare
// screen's tabs, the team adventure's side buttons: handbook, chest, team), and the tab rows laid
// down in a package whose each tab selects a page, a day or a filter of its own (the seven-day
// ranking's pages, the seven-day goals' days, the sign-in's lines, the stadium's rounds, the rescue
// line-up's races). Their items share no renderer, or share one for rows of different screens, and
// nothing on such a list tells it from a list of rows, so they are named here. Every item of them is
// tapped, as of a list of feature entries.
const std::set<std::string>& EveryItemLists() {
  static const std::set<std::string> names = {"PlayerMessageDialog/widget.settingPage.list",
                                              "MiniGameEntrance/list",
                                              "LodeDialog/slot.type3list",
                                              "LodeDialog/slot.type4list",
                                              "BonusTabWidget/tabList",
                                              "BambooSwordDialog/widget.n285",
                                              "Day7RankDialog/widget.tabList2",
                                              "StadiumPopupsDialog/widget.tabList2",
                                              "SaveAQiuHeroSelectDialog/widget.tabList",
                                              "Day7GoalDialog/widget.daylist",
                                              "ActivitySignInDialog/widget.menu"};
  return names;
}

// Every control of the screen that takes a tap, in the order of its component (those that leave
// the screen last). Of a list, only the first item of each kind (the resource it was made from) is
// taken: the items of a kind share their renderer, and a list whose provider mixes kinds, such as
// a title row above rows of cells, renders each kind from a resource of its own; except of a list
// of feature entries or of a column of controls, whose every item is a control of its own, and of
// the lists of EveryItemLists.
std::vector<Target> Controls(ui::UIDialog& dialog) {
  const std::set<const platform::GObject*> bound = BoundButtons(dialog);
  const std::set<const platform::GObject*> seasonEntries = SeasonEntryButtons();
  std::set<const platform::GObject*> seen;
  std::vector<Target> out;
  // `inCell`: below an item cell or another control the sweep taps: the item cells there (an item
  // cell's own item or hero loader, a reward row's item) are parts of the control the finger taps,
  // not cells of their own.
  std::function<void(const platform::GComponent&, const std::string&, bool)> walk = [&](const platform::GComponent& com,
                                                                                        const std::string& prefix, bool inCell) {
    const auto* list = dynamic_cast<const platform::GList*>(&com);
    const bool every =
        list && !prefix.empty() && EveryItemLists().count(dialog.BindClassName() + "/" + prefix.substr(0, prefix.size() - 1));
    const bool entries = list && (every || IsEntryList(*list, seasonEntries) || IsColumnOfControls(*list));
    std::set<std::string> kinds;
    for (int i = 0; i < com.NumChildren(); ++i) {
      platform::GObject* child = com.GetChildAt(i);
      if (!child || !seen.insert(child).second) continue;
      const bool firstOfKind = list && kinds.insert(child->ResourceURL()).second;
      if (list && i > 0 && !entries && !firstOfKind) continue;
      const std::string path = prefix + Segment(com, *child, i);
      // An item reports its tap to the list (one listener of its own, unless its renderer replaced
      // it with the item's own tap): a tap when the list listens, or the item has listeners
      // besides. An item cell is tapped whether or not it listens: its tap shows the item's tip
      // where the screen gives it the default click, and one that shows none is named by the report.
      const int own = child->OnClick().Count() - (list && !ReplacedItsReport(*child) ? 1 : 0);
      const bool cell = !inCell && IsItemCell(*child);
      // A tab button selects its page of a parent's controller whether or not the code listens;
      // the tab of the page shown selects nothing.
      const bool tab = OffPageTab(*child);
      const bool tapped = own > 0 || (list && !const_cast<platform::GList*>(list)->OnClickItem().IsEmpty()) ||
                          bound.count(child) || cell || tab || (entries && seasonEntries.count(child)) ||
                          (every && !child->OnClick().IsEmpty());
      if (tapped) out.push_back({path, false});
      if (auto* rich = dynamic_cast<platform::GRichTextField*>(child);
          rich && !rich->OnClickLink().IsEmpty() && !rich->Links().empty())
        out.push_back({path, true});
      if (const std::optional<Gesture> gesture = GestureOf(*child)) out.push_back({path, false, *gesture});
      if (const platform::GComponent* sub = child->AsCom()) walk(*sub, path + ".", inCell || tapped);
    }
  };
  for (const auto& [prefix, root] : Roots(dialog)) {
    if (seen.insert(root).second) walk(*root, prefix, false);
  }
  std::stable_partition(out.begin(), out.end(), [](const Target& t) { return !Leaves(t.path); });
  return out;
}

// The description `o` was made from: its own package item's, the item its place names ("src"),
// or its place in its parent's description; null for an object the code made.
const platform::ObjectDesc* DescOf(const platform::GObject& o, const platform::ObjectDesc* place) {
  if (const auto& item = o.GetPackageItem()) return &item->desc;
  if (place && !place->src.empty()) {
    if (auto item = platform::UIPackage::GetItemByURL(place->src)) return &item->desc;
  }
  return place;
}

const platform::ObjectDesc* PlaceOf(const platform::ObjectDesc* desc, const platform::GObject& child, int index) {
  if (!desc) return nullptr;
  const auto& children = desc->children;
  if (index >= 0 && static_cast<std::size_t>(index) < children.size() &&
      children[static_cast<std::size_t>(index)].name == child.Name())
    return &children[static_cast<std::size_t>(index)];
  for (const auto& c : children)
    if (c.name == child.Name()) return &c;
  return nullptr;
}

// What the screen shows, by path (as the controls' paths are written), each object's own look:
// its name, visibility, grey look, text, the input holding the focus, title and selection, list
// size and selection, image, and the pages of the controllers its description names (a tab's
// page). Kept per object so that what changes by itself (a countdown's text, a clock) is left out
// of the compare on its own, as the layout compare leaves out what moves by itself.
using Shown = std::map<std::string, std::string>;

void ShownOf(const platform::GObject& o, const platform::ObjectDesc* place, const std::string& path, Shown& out) {
  std::string v = o.Name();
  v += o.Visible() ? '+' : '-';
  v += o.Grayed() ? 'g' : ' ';
  if (const auto* text = dynamic_cast<const platform::GTextField*>(&o)) v += text->Text();
  if (const auto* input = dynamic_cast<const platform::GTextInput*>(&o); input && input->Focused()) v += '|';
  if (const auto* button = dynamic_cast<const platform::GButton*>(&o)) v += button->Title() + (button->Selected() ? "*" : "");
  if (const auto* list = dynamic_cast<const platform::GList*>(&o)) {
    v += "#" + std::to_string(list->NumItems()) + "@" + std::to_string(list->SelectedIndex());
    for (const int i : list->GetSelection()) v += "," + std::to_string(i);
  }
  if (const auto* loader = dynamic_cast<const platform::GLoader*>(&o)) v += loader->Url();
  const auto* com = dynamic_cast<const platform::GComponent*>(&o);
  const platform::ObjectDesc* desc = com ? DescOf(o, place) : nullptr;
  // Each controller's page on its own ("path=name"), so that a state that flips by itself (a
  // blinking look) leaves the component's other controllers (its tab's page) in the compare.
  if (desc) {
    for (const auto& [name, pages] : desc->controllers)
      if (const platform::Controller* c = com->GetController(name)) out[path + "=" + name] = std::to_string(c->SelectedIndex());
  }
  out[path] = std::move(v);
  if (com) {
    for (int i = 0; i < com->NumChildren(); ++i)
      if (const platform::GObject* c = com->GetChildAt(i))
        ShownOf(*c, PlaceOf(desc, *c, i), (path.empty() || path.back() == ':' ? path : path + ".") + Segment(*com, *c, i), out);
  }
}

Shown ShownOf(const ui::UIDialog& dialog) {
  Shown out;
  for (const auto& [prefix, root] : Roots(dialog)) ShownOf(*root, nullptr, prefix, out);
  return out;
}

// The paths whose look differs between `a` and `b`, and those that stand in only one of them (an
// item added or taken away).
std::set<std::string> Differ(const Shown& a, const Shown& b) {
  std::set<std::string> out;
  for (const auto& [path, v] : a) {
    auto it = b.find(path);
    if (it == b.end() || it->second != v) out.insert(path);
  }
  for (const auto& [path, v] : b)
    if (!a.count(path)) out.insert(path);
  return out;
}

// The first path whose look changed from `before` to `after` and that did not change while
// nothing touched the screen (`changing`: what changes by itself, no evidence of the tap); empty
// when there is none.
std::string ShownChanged(const Shown& before, const Shown& after, const std::set<std::string>& changing) {
  for (const std::string& path : Differ(before, after))
    if (!changing.count(path)) return path;
  return {};
}

// Where the screen's objects stand and how they are drawn, by path (as the controls' paths are
// written): position and scale to the pixel and the hundredth, rotation to the degree, alpha,
// whether taps reach it, and the scroll position of a scrolled view or list. A tap that only moves,
// turns, turns over, fades or locks objects (a game's move, a tile picked up, a selection grown)
// changes this and nothing else.
using Layout = std::map<std::string, std::string>;

// A rotation to the whole degree; "nan" for one that is not a number.
std::string Degrees(float v) { return std::isfinite(v) ? std::to_string(std::lround(v)) : "nan"; }

void LayoutOf(const platform::GObject& o, const std::string& path, Layout& out) {
  std::string v = std::to_string(std::lround(o.X())) + "," + std::to_string(std::lround(o.Y())) + "," +
                  std::to_string(std::lround(o.ScaleX() * 100)) + "," + std::to_string(std::lround(o.ScaleY() * 100)) + "," +
                  std::to_string(std::lround(o.Alpha() * 100)) + "," + Degrees(o.Rotation()) + (o.Touchable() ? "t" : "-");
  if (const auto* list = dynamic_cast<const platform::GList*>(&o)) v += "@" + std::to_string(list->FirstIndex());
  if (const auto* scroll = dynamic_cast<const platform::GScrollComponent*>(&o))
    v += "@" + std::to_string(std::lround(const_cast<platform::GScrollComponent*>(scroll)->GetScrollPane()->PosX()));
  out[path] = std::move(v);
  if (const auto* com = dynamic_cast<const platform::GComponent*>(&o)) {
    for (int i = 0; i < com->NumChildren(); ++i)
      if (const platform::GObject* c = com->GetChildAt(i))
        LayoutOf(*c, (path.empty() || path.back() == ':' ? path : path + ".") + Segment(*com, *c, i), out);
  }
}

Layout LayoutOf(const ui::UIDialog& dialog) {
  Layout out;
  for (const auto& [prefix, root] : Roots(dialog)) LayoutOf(*root, prefix, out);
  return out;
}

// The paths whose layout differs between `a` and `b` (both holding them).
std::set<std::string> Moved(const Layout& a, const Layout& b) {
  std::set<std::string> out;
  for (const auto& [path, v] : a) {
    auto it = b.find(path);
    if (it != b.end() && it->second != v) out.insert(path);
  }
  return out;
}

// The first path whose layout moved from `before` to `after` and that stood still while nothing
// touched the screen (`moving`: what moves by itself, left out) and is neither the dragged control
// nor below it (the finger moves a dragged object itself); empty when there is none.
std::string LayoutChanged(const Layout& before, const Layout& after, const std::set<std::string>& moving,
                          const std::string& dragged) {
  for (const std::string& path : Moved(before, after)) {
    if (moving.count(path)) continue;
    if (!dragged.empty() && (path == dragged || path.rfind(dragged + ".", 0) == 0)) continue;
    return path;
  }
  return {};
}

std::vector<std::shared_ptr<ui::UIDialog>> Stack() {
  std::vector<std::shared_ptr<ui::UIDialog>> out;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    if (d && !d->IsMaskDialog() && d->state != ui::State::Close) out.push_back(d);
  }
  return out;
}

bool Among(const std::vector<std::weak_ptr<ui::UIDialog>>& before, const ui::UIDialog* d) {
  for (const auto& w : before)
    if (w.lock().get() == d) return true;
  return false;
}

std::vector<std::shared_ptr<ui::UIDialog>> NewSince(const std::vector<std::weak_ptr<ui::UIDialog>>& before) {
  std::vector<std::shared_ptr<ui::UIDialog>> out;
  for (const auto& d : Stack())
    if (!Among(before, d.get())) out.push_back(d);
  return out;
}

bool IsTip(const std::string& name) { return name.find("Tip") != std::string::npos; }

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "(none)" : out;
}

// The screen now, found again by name (a rebuilt home dialog is a new object).
std::shared_ptr<ui::UIDialog> Current(const std::string& name, const std::shared_ptr<ui::UIDialog>& held) {
  if (held && held->state != ui::State::Close) return held;
  return ui::UIDialogManager::Instance().GetDialog(name);
}

// A drag's steps between the finger's down and its lifting, and how far a drag with no place to
// go moves (stage pixels).
constexpr int kDragSteps = 6;
constexpr float kDragReach = 120;
// A hold lasts past the toolkit's long-press time, long enough for one repeat of a press that
// repeats; at most this many frames where game time stands still.
constexpr double kHoldSeconds = platform::LongPressGesture::TRIGGER + 0.3;
constexpr int kHoldFrames = 300;

// Where a drag of `o` goes: onto another draggable object beside it (a seat), else onto one of
// its name elsewhere on the screen (the handle of another plan tab: the swap the screen offers),
// else onto the first object of the screen that takes a drop; null when there is none of these.
platform::GObject* DropPlace(const ui::UIDialog& dialog, platform::GObject& o) {
  if (platform::GComponent* parent = o.Parent()) {
    for (int i = 0; i < parent->NumChildren(); ++i) {
      platform::GObject* c = parent->GetChildAt(i);
      if (c && c != &o && c->Draggable() && c->TakesTap()) return c;
    }
  }
  platform::GObject* namesake = nullptr;
  platform::GObject* drop = nullptr;
  std::function<void(platform::GComponent&)> walk = [&](platform::GComponent& com) {
    for (int i = 0; i < com.NumChildren() && !namesake; ++i) {
      platform::GObject* c = com.GetChildAt(i);
      if (!c || c == &o) continue;
      platform::GComponent* sub = c->AsCom();
      if (c->Draggable() && c->Name() == o.Name() && c->TakesTap()) {
        namesake = c;
        break;
      }
      if (!drop && !c->OnDrop().IsEmpty() && !(sub && sub->IsAncestorOf(&o)) && c->TakesTap()) drop = c;
      if (sub) walk(*sub);
    }
  };
  for (const auto& [prefix, root] : Roots(dialog))
    if (!namesake) walk(*root);
  return namesake ? namesake : drop;
}

// Drags or holds `control` as a finger does (platform::touch: down, moved, lifted; a slider's
// grip, a list or a scroll view dragged their own way). `changedWhile` is set when what the
// screen shows differed from `shownBefore` just before the finger lifted (a tip shown while a
// press lasts), leaving out what changes by itself (`changing`); both outlive the gesture.
platform::Task<> Perform(Target target, std::shared_ptr<platform::GObject> control, std::shared_ptr<ui::UIDialog> dialog,
                         const Shown* shownBefore, const std::set<std::string>* changing, bool* changedWhile) {
  platform::GObject& o = *control;
  auto look = [&] {
    if (dialog) *changedWhile = *changedWhile || !ShownChanged(*shownBefore, ShownOf(*dialog), *changing).empty();
  };
  const Way way = target.gesture == Gesture::Hold ? Way::Hold : WayOf(o);
  if (way == Way::Slider) {
    auto& slider = static_cast<platform::GSlider&>(o);
    const double from = slider.Value();
    const double to = from < (slider.Min() + slider.Max()) / 2 ? slider.Max() : slider.Min();
    for (int i = 1; i <= kDragSteps && !o.IsDisposed(); ++i) {
      slider.Drag(from + (to - from) * i / kDragSteps);
      co_await platform::Yield();
    }
    look();
    if (!o.IsDisposed()) slider.ReleaseGrip();
    co_return;
  }
  if (way == Way::Choice) {
    // The entry after the selected one (the first when the last or none is selected).
    auto& combo = static_cast<platform::GComboBox&>(o);
    const int count = static_cast<int>(combo.Items().size());
    combo.Pick(combo.SelectedIndex() + 1 < count ? combo.SelectedIndex() + 1 : 0);
    co_return;
  }
  if (way == Way::List) {
    // One item forward, as a finger's flick; a list that stands at its end (a chat opens at its
    // newest line) is flicked one item back instead.
    auto& list = static_cast<platform::GList&>(o);
    const int first = list.FirstIndex();
    list.SetFirstIndex(first + 1);
    if (list.FirstIndex() == first && first > 0) list.SetFirstIndex(first - 1);
    co_return;
  }
  if (way == Way::Scroll) {
    platform::ScrollPane* pane = static_cast<platform::GScrollComponent&>(o).GetScrollPane();
    const float from = pane->PosX();
    pane->SetDragged(true);
    for (int i = 1; i <= kDragSteps && !o.IsDisposed(); ++i) {
      pane->SetPosX(from + kDragReach * static_cast<float>(i) / kDragSteps, false);
      co_await platform::Yield();
    }
    look();
    pane->SetDragged(false);
    co_return;
  }
  const auto [fx, fy] = platform::touch::Centre(o);
  if (way == Way::Hold) {
    platform::touch::Down(o, fx, fy);
    const float start = platform::Time::CurrentTime();
    for (int i = 0; i < kHoldFrames && platform::Time::CurrentTime() - start < kHoldSeconds && !o.IsDisposed(); ++i)
      co_await platform::Yield();
    look();
    platform::touch::Up(o, fx, fy);
  } else {
    platform::GObject* place = dialog ? DropPlace(*dialog, o) : nullptr;
    std::weak_ptr<platform::GObject> placeAlive = place ? place->weak_from_this() : std::weak_ptr<platform::GObject>();
    float tx = fx + (fx + kDragReach <= platform::Stage::Inst().Width() ? kDragReach : -kDragReach), ty = fy;
    if (place) std::tie(tx, ty) = platform::touch::Centre(*place);
    place = nullptr;  // the drag may dispose it
    platform::touch::Down(o, fx, fy);
    for (int i = 1; i <= kDragSteps && !o.IsDisposed(); ++i) {
      co_await platform::Yield();
      const float share = static_cast<float>(i) / kDragSteps;
      platform::touch::MoveTo(o, fx + (tx - fx) * share, fy + (ty - fy) * share);
    }
    look();
    // Lifted even over a control the drag disposed: a drag handed to another object ends there.
    std::shared_ptr<platform::GObject> over = placeAlive.lock();
    platform::touch::Up(o, tx, ty, over.get());
  }
  // No drag is left following the finger, and no touch target standing for the next gesture.
  if (platform::GObject* left = platform::touch::DraggedBy(0)) left->StopDrag();
  platform::Stage::Inst().SetTouchTarget(nullptr);
}

// What a screen's objects did while nothing touched it, by path: what moved, and what changed its
// look. What the screen's first look saw, or two of its later looks (before its taps, on any of
// its openings), changes by itself (`moving`, `changing`); what one later look alone saw may be
// the end of the tap before it (a paint whose stones turn one after another), counted in `seen`.
struct Untouched {
  std::set<std::string> moving, changing;
  std::map<std::string, int> seenMoving, seenChanging;
  bool looked = false;  // the screen's first look, the long one, was taken
  // Notes what one look saw; `first` for the screen's first look.
  void Note(const std::set<std::string>& moved, const std::set<std::string>& changed, bool first) {
    const auto note = [first](const std::set<std::string>& paths, std::map<std::string, int>& seen, std::set<std::string>& self) {
      for (const std::string& path : paths)
        if (first || ++seen[path] >= 2) self.insert(path);
    };
    note(moved, seenMoving, moving);
    note(changed, seenChanging, changing);
  }
};

// The screen's first look lasts this much game time at least (a countdown ticking once a second
// ticks in it), at most this many frames where game time stands still.
constexpr float kFirstLookSeconds = 1.2f;
constexpr int kFirstLookFrames = 150;

// The last tap that asked the server something, with the screen it tapped and the stack its
// clean-up left. An answer may open its screen after the tap's frames (a screen that plays its
// result first): such a screen stands on that stack when the screen's next tap comes, and is
// that tap's answer's, logged as such for the map of what a player reaches ("[Taps] answer of
// Screen/control opened ..."). Nothing waits for it, so the later taps keep their timing; one that
// opens only during a later tap (the glacier's, after a delay of its own) is that tap's opening.
struct Asked {
  std::string key;
  std::weak_ptr<ui::UIDialog> screen;
  std::vector<std::weak_ptr<ui::UIDialog>> left;
};

Asked& LastAsked() {
  static Asked asked;
  return asked;
}

// Home's own screens (an overlay home builds again) are where the map starts, no answer's.
void LogAnswerOpened(const std::string& key, std::vector<std::string> names, const std::set<std::string>& home) {
  std::erase_if(names, [&](const std::string& n) { return home.count(n) > 0; });
  if (!names.empty()) core::Log::Info("[Taps] answer of " + key + " opened " + Join(names));
}

// What opened on `dialog` since the last asking tap's clean-up, when that tap was one of this
// screen's (the screen's own next open, a new object, is no answer); the record is used up.
void NoteLateAnswer(const std::shared_ptr<ui::UIDialog>& dialog, const std::set<std::string>& home) {
  Asked asked = std::exchange(LastAsked(), Asked{});
  if (asked.key.empty() || !dialog || asked.screen.lock() != dialog) return;
  std::vector<std::string> names;
  for (const auto& d : NewSince(asked.left)) names.push_back(d->dialogName);
  LogAnswerOpened(asked.key, std::move(names), home);
}

// Steps `dialog` untouched for `frames` frames (with `first`, also until the screen's first look
// has lasted its game time) and adds what moved or changed meanwhile, object by object; `last` is
// the layout at the end. False when the screen closed meanwhile.
platform::Task<bool> Look(std::shared_ptr<ui::UIDialog> dialog, int frames, bool first, std::set<std::string>* moving,
                          std::set<std::string>* changing, Layout* last) {
  Layout layout = LayoutOf(*dialog);
  Shown shown = ShownOf(*dialog);
  const float start = platform::Time::CurrentTime();
  for (int i = 0; i < frames || (first && i < kFirstLookFrames && platform::Time::CurrentTime() - start < kFirstLookSeconds);
       ++i) {
    co_await platform::Yield();
    if (dialog->state == ui::State::Close) co_return false;
    Layout nextLayout = LayoutOf(*dialog);
    Shown nextShown = ShownOf(*dialog);
    moving->merge(Moved(layout, nextLayout));
    changing->merge(Differ(shown, nextShown));
    layout = std::move(nextLayout);
    shown = std::move(nextShown);
  }
  *last = std::move(layout);
  co_return true;
}

// Taps `target` of the screen `name` (`dialog` where the sweep holds it) and records what the tap
// did, leaving out what changes by itself on the screen (`self`, which this look adds to) and what
// this look saw changing; then closes what it opened and, when it entered another scene, goes
// back to home. `gone` is set when the screen no longer stands after the tap.
// Screens that open with nothing the data fills, as they are built (docs/reach.md, the screens the
// screen sweep leaves with nothing): the block hop before its first hop (its blocks and the run's
// score, 0). A tap that opens one of them alone is judged by its opening, shown.
bool OpensEmpty(const std::vector<std::string>& opened) {
  static const std::set<std::string> names = {"MiniGame2Dialog"};
  return opened.size() == 1 && names.count(opened.front()) > 0;
}

platform::Task<> Tap(std::string name, std::shared_ptr<ui::UIDialog> dialog, Target target, std::set<std::string> home,
                     int frames, TapSweepScreen* screen, Untouched* self, bool* gone) {
  auto& manager = ui::UIDialogManager::Instance();
  *gone = false;
  // What moves or changes by itself (a looping tween, a running game, a countdown's text) is found
  // first: the screen is stepped untouched, as many frames as follow the tap (the first time, long
  // enough for a once-a-second ticker), looked at on every frame; what moved or changed is left
  // out of this compare, each object on its own, and of the later ones as `Untouched` keeps it.
  Layout layoutBefore;
  std::set<std::string> moving, changing;
  // The player waits while the screen takes no taps at all (an effect it plays after the tap before),
  // rather than finding every control untouchable.
  for (int i = 0; i < kInputFrames && dialog && !platform::Stage::Inst().Touchable(); ++i) co_await platform::Yield();
  // So too while the world map's camera glides where the tap before sent it: what the glide moves
  // (the camp arrows' places and distances) would read as moving by itself, and the tap that moves
  // the camera again as doing nothing.
  for (int i = 0; i < kGlideFrames && dialog && WorldCameraGlides(); ++i) co_await platform::Yield();
  if (dialog) dialog = Current(name, dialog);
  if (dialog) {
    const bool first = !self->looked;
    self->looked = true;
    platform::Task<bool> look = Look(dialog, frames, first, &moving, &changing, &layoutBefore);
    if (!co_await std::move(look)) dialog = nullptr;
    self->Note(moving, changing, first);
  }
  moving.insert(self->moving.begin(), self->moving.end());
  changing.insert(self->changing.begin(), self->changing.end());
  NoteLateAnswer(dialog, home);
  platform::GObject* control = dialog ? Resolve(*dialog, target.path) : nullptr;
  const std::string key = name + "/" + target.path + Suffix(target);
  if (!control || !control->TakesTap() || NotTapped().count(key)) {
    screen->unreached.push_back(target.path + Suffix(target));
    co_return;
  }
  TapSweepTap tap;
  tap.control = target.path + Suffix(target);
  tap.gesture = target.gesture;
  std::vector<std::weak_ptr<ui::UIDialog>> before;
  for (const auto& d : Stack()) before.push_back(d);
  const Shown shownBefore = ShownOf(*dialog);
  const core::SceneType sceneBefore = core::ISceneHelper::Current().GetCurSceneType();
  // What the tap asked of the server; the connection's heartbeat goes out on its own clock,
  // whatever the tap did.
  struct Sent final : core::RunObserver {
    void MessageSent(std::string_view message) override {
      if (message != "HeartbeatRequest") names.emplace_back(message);
    }
    std::vector<std::string> names;
  } sentObserver;
  std::vector<std::string>& sent = sentObserver.names;
  std::optional<core::RunObserver::Scope> watchingSent;
  watchingSent.emplace(sentObserver);
  Errors().into = &tap.errors;
  core::Log::Info("[Taps] " +
                  std::string(target.gesture == Gesture::Drag   ? "drag "
                              : target.gesture == Gesture::Hold ? "hold "
                                                                : "tap ") +
                  key);
  bool changedWhile = false;
  try {
    if (target.gesture != Gesture::Tap) {
      if (std::shared_ptr<platform::GObject> held = control->weak_from_this().lock()) {
        platform::Task<> gesture = Perform(target, std::move(held), dialog, &shownBefore, &changing, &changedWhile);
        co_await std::move(gesture);
      }
    } else if (target.link) {
      auto* rich = dynamic_cast<platform::GRichTextField*>(control);
      if (rich && !rich->Links().empty()) rich->ClickLink(rich->Links().front());
    } else {
      control->FireClick();
    }
  } catch (const std::exception& e) {
    tap.threw = true;
    core::Log::Error("[Taps] the tap on " + key + " threw: " + e.what());
  }
  control = nullptr;  // the tap may have disposed it
  for (int i = 0; i < frames; ++i) co_await platform::Yield();
  auto& scenes = core::ISceneHelper::Current();
  for (int i = 0; i < kSceneFrames && (manager.IsOpening() || scenes.IsLoading()); ++i) co_await platform::Yield();
  // A screen the tap closes plays its "out" transition first (IsAniOpening while it plays).
  for (int i = 0; i < kCloseFrames && dialog && dialog->IsAniOpening && dialog->state != ui::State::Close; ++i)
    co_await platform::Yield();
  watchingSent.reset();

  // What it opened, judged once shown as the screen sweep judges an opening.
  std::vector<std::string> opened, tips;
  std::vector<std::shared_ptr<ui::UIDialog>> added = NewSince(before);
  for (int i = 0; i < kOpenFrames; ++i) {
    bool settled = true;
    for (const auto& d : added)
      if (d->state != ui::State::Visible) settled = false;
    if (settled) break;
    co_await platform::Yield();
  }
  // The opener hands its screen its argument after the open (often a frame later): judged after.
  if (!added.empty())
    for (int i = 0; i < frames; ++i) co_await platform::Yield();
  // Each screen it opened stands; together they show content. A tap that opens a page with its
  // frame (a tab bar and the tab's page, the bar showing nothing of its own) is judged by both:
  // one screen opened alone has to show content itself.
  bool allVisible = true, anyContent = false;
  for (const auto& d : NewSince(before)) {
    (IsTip(d->dialogName) ? tips : opened).push_back(d->dialogName);
    if (d->state != ui::State::Visible)
      allVisible = false;
    else if (ScreenSweep::ShowsContent(*d))
      anyContent = true;
  }
  const bool openedShown = allVisible && (anyContent || OpensEmpty(opened));
  added.clear();
  const core::SceneType sceneAfter = scenes.GetCurSceneType();
  std::shared_ptr<ui::UIDialog> now = Current(name, dialog);
  // Hidden counts as closed here: a screen the tap covered with another is an opening, judged first.
  const bool closed = !now || now->state == ui::State::Close || now->state == ui::State::Hide;
  if (sceneAfter != sceneBefore) {
    tap.did = Did::Scene;
    // With the screens the scene opened, for the map of what a player reaches.
    tap.detail = std::string(core::SceneTypeName(sceneAfter)) + (opened.empty() ? "" : " with " + Join(opened));
  } else if (!opened.empty()) {
    tap.did = Did::Opened;
    tap.detail = Join(opened);
  } else if (!tips.empty()) {
    tap.did = Did::Tip;
    tap.detail = Join(tips);
  } else if (!sent.empty()) {
    tap.did = Did::Request;
    tap.detail = Join(sent);
  } else if (closed) {
    tap.did = Did::Closed;
  } else if (!ShownChanged(shownBefore, ShownOf(*now), changing).empty() || changedWhile) {
    tap.did = Did::Changed;
  } else if (std::string moved = LayoutChanged(layoutBefore, LayoutOf(*now), moving,
                                               target.gesture == Gesture::Drag ? target.path : std::string());
             !moved.empty()) {
    tap.did = Did::Changed;
    tap.detail = "moved " + moved;
  } else if (std::string self = ShownChanged(shownBefore, ShownOf(*now), {}); !self.empty()) {
    // Named for whoever settles the control: what changed was changing by itself before the tap.
    tap.detail = "(" + self + " changes by itself)";
  }
  if (tap.did == Did::Opened || tap.did == Did::Tip) tap.openedShown = openedShown;
  if (tap.did != Did::Request && !sent.empty())
    tap.detail += (tap.detail.empty() ? "" : "; ") + std::string("sent ") + Join(sent);

  // Back to the screen: what the tap opened closed; from another scene, home entered again.
  if (sceneAfter != sceneBefore) {
    platform::Task<> enter = scenes.EnterHomeScene();
    co_await std::move(enter);
    for (int i = 0; i < kHomeFrames && !ScreenSweep::AtHome(home); ++i) {
      ScreenSweep::CloseAllBut(home);
      co_await platform::Yield();
    }
  } else {
    // A screen that opens while these close, after the tap was judged, is its request's answer's.
    std::vector<std::string> late;
    for (int i = 0; i < kCloseFrames; ++i) {
      const auto left = NewSince(before);
      if (left.empty() && !manager.IsOpening()) break;
      for (const auto& d : left) {
        const std::string& opener = d->dialogName;
        const bool judged = std::find(opened.begin(), opened.end(), opener) != opened.end() ||
                            std::find(tips.begin(), tips.end(), opener) != tips.end();
        if (!judged && std::find(late.begin(), late.end(), opener) == late.end()) late.push_back(opener);
        manager.Close(d);
      }
      co_await platform::Yield();
    }
    if (!sent.empty()) {
      LogAnswerOpened(key, std::move(late), home);
      LastAsked() = Asked{key, dialog, {}};
      for (const auto& d : Stack()) LastAsked().left.push_back(d);
    }
  }
  Errors().into = nullptr;
  now = Current(name, dialog);
  *gone = sceneAfter != sceneBefore || !now || now->state == ui::State::Close || now->state == ui::State::Hide;
  core::Log::Info("[Taps] " + Done(name, target) + ": " + TapSweepReport::Name(tap.did) +
                  (tap.detail.empty() ? "" : " " + tap.detail));
  screen->taps.push_back(std::move(tap));
}

// Taps the controls of `dialog` not in `done`, one after another, until one of them ends the
// screen; each tapped one is added to `done`. `finished` tells whether none was left. The
// screen's first look, the long one, is taken before its controls are gathered: a screen that
// binds its controls once its entrance has played (a line-up's seats, once the camera has moved)
// then offers them to every run alike, whatever game time its first frames took.
platform::Task<> TapAll(std::string name, std::shared_ptr<ui::UIDialog> dialog, std::set<std::string> home, int frames,
                        TapSweepScreen* screen, Untouched* self, std::set<std::string>* done, bool* finished) {
  *finished = false;
  if (!self->looked) {
    self->looked = true;
    std::set<std::string> moving, changing;
    Layout last;
    platform::Task<bool> look = Look(dialog, 0, true, &moving, &changing, &last);
    co_await std::move(look);
    self->Note(moving, changing, true);
    std::shared_ptr<ui::UIDialog> now = Current(name, dialog);
    if (!now || now->state == ui::State::Close) co_return;
    dialog = now;
  }
  for (const Target& target : Controls(*dialog)) {
    const std::string key = target.path + Suffix(target);
    if (!done->insert(key).second) continue;
    bool gone = false;
    platform::Task<> tap = Tap(name, dialog, target, home, frames, screen, self, &gone);
    co_await std::move(tap);
    std::shared_ptr<ui::UIDialog> now = Current(name, dialog);
    if (gone || !now) co_return;
    dialog = now;
  }
  *finished = true;
}

// Back to home: every dialog but home's closed, within the frames a scene's way home may take.
platform::Task<> BackHome(const std::set<std::string>& home) {
  for (int i = 0; i < kHomeFrames && !ScreenSweep::AtHome(home); ++i) {
    ScreenSweep::CloseAllBut(home);
    co_await platform::Yield();
  }
}

// The mini-games' level choice shows the levels of the game whose button the entrance's list
// tapped, and its first level's entry opens that game. The choice is swept whole with its sample
// game; then it is opened as the player opens it for each other game, by that game's button on
// the entrance (as the settings page's mini-game row opens the entrance), and its first level's
// entry is tapped there, into `screen`. A game whose button opens another screen (the block hop's
// game, the chain shooter's own choice, a mode's screens) is left to the entrance's own taps.
constexpr const char* kLevelChoice = "MiniGameChooseTemplateDialog";
constexpr std::int32_t kHeroTestGame = 74;

// The entrance opened with its sample argument (every game), stepped `frames` frames.
platform::Task<std::shared_ptr<minigame::MiniGameEntrance>> OpenEntrance(int frames) {
  platform::Task<ScreenSweepOpening> opening = ScreenSweep::OpenWithArgument("MiniGameEntrance", frames);
  ScreenSweepOpening opened = co_await std::move(opening);
  for (int i = 0; i < frames; ++i) co_await platform::Yield();
  co_return std::dynamic_pointer_cast<minigame::MiniGameEntrance>(opened.dialog);
}

// Waits, up to kOpenFrames, for the screen `name` to stand visible with no other screen opening; the
// screen, or null.
platform::Task<std::shared_ptr<ui::UIDialog>> WaitShownDialog(const char* name) {
  auto& manager = ui::UIDialogManager::Instance();
  for (int i = 0; i < kOpenFrames; ++i) {
    co_await platform::Yield();
    std::shared_ptr<ui::UIDialog> d = manager.GetDialog(name);
    if (d && d->state == ui::State::Visible && !manager.IsOpening()) co_return d;
  }
  co_return nullptr;
}

// After `frames` frames, taps the first of the screen's controls whose path ends with `suffix`, into
// `screen`.
platform::Task<> TapFirstEndingWith(const char* name, std::shared_ptr<ui::UIDialog> dialog, std::string suffix,
                                    std::set<std::string> home, int frames, TapSweepScreen* screen) {
  for (int i = 0; i < frames; ++i) co_await platform::Yield();
  for (const Target& target : Controls(*dialog)) {
    if (target.link || target.gesture != Gesture::Tap || !target.path.ends_with(suffix)) continue;
    Untouched self;
    bool gone = false;
    platform::Task<> tap = Tap(name, dialog, target, home, frames, screen, &self, &gone);
    co_await std::move(tap);
    break;
  }
}

platform::Task<> TapEachGamesLevelChoice(std::set<std::string> home, int frames, TapSweepScreen* screen) {
  platform::Task<std::shared_ptr<minigame::MiniGameEntrance>> first = OpenEntrance(frames);
  std::shared_ptr<minigame::MiniGameEntrance> list = co_await std::move(first);
  const std::size_t games = list && list->_list ? list->ShowGameIds.size() : 0;
  list = nullptr;
  platform::Task<> back = BackHome(home);
  co_await std::move(back);
  for (std::size_t game = 0; game < games; ++game) {
    platform::Task<std::shared_ptr<minigame::MiniGameEntrance>> again = OpenEntrance(frames);
    std::shared_ptr<minigame::MiniGameEntrance> shown = co_await std::move(again);
    platform::GObject* button = shown && shown->_list && static_cast<int>(game) < shown->_list->NumChildren()
                                    ? shown->_list->GetChildAt(static_cast<int>(game))
                                    : nullptr;
    // The hero test (74) hands its level to a line-up, which binds its seats once its camera has
    // moved in, after a tap's frames: its line-up is tapped with its sample level, not from here.
    const bool lineUp = shown && game < shown->ShowGameIds.size() && shown->ShowGameIds[game] == kHeroTestGame;
    std::shared_ptr<ui::UIDialog> choice;
    if (button && !lineUp && button->FireClick()) {
      platform::Task<std::shared_ptr<ui::UIDialog>> wait = WaitShownDialog(kLevelChoice);
      choice = co_await std::move(wait);
    }
    if (choice) {
      platform::Task<> tap = TapFirstEndingWith(kLevelChoice, choice, ".btnEntry", home, frames, screen);
      co_await std::move(tap);
    }
    shown = nullptr;
    choice = nullptr;
    platform::Task<> backAgain = BackHome(home);
    co_await std::move(backAgain);
  }
}

// The mail list shows one channel at a time, the first on opening; the player chooses another by
// its tab (the tabs share one resource, so the screen's taps take the first alone), and each kind
// of mail there opens a screen of its own (a battle, scout, collection, first-occupation or
// castle-combat report). The list is opened as the player opens it, each other channel's tab is
// tapped and then the first mail of each kind of that channel, into `screen`.
constexpr const char* kMailList = "MailListDialog";

// The path of `list`'s item `index`, from the path the screen's controls give its first item.
std::string ItemPath(ui::UIDialog& dialog, const platform::GList& list, int index) {
  const platform::GObject* first = list.NumChildren() > 0 ? list.GetChildAt(0) : nullptr;
  const platform::GObject* item = index < list.NumChildren() ? list.GetChildAt(index) : nullptr;
  if (!first || !item) return {};
  for (const Target& target : Controls(dialog)) {
    if (target.link || target.gesture != Gesture::Tap || Resolve(dialog, target.path) != first) continue;
    const std::size_t dot = target.path.rfind('.');
    const std::string prefix = dot == std::string::npos ? std::string() : target.path.substr(0, dot + 1);
    return prefix + Segment(list, *item, index);
  }
  return {};
}

platform::Task<> TapEachMailKind(std::set<std::string> home, int frames, TapSweepScreen* screen) {
  int channels = 2;
  for (int channel = 1; channel < channels; ++channel) {
    platform::Task<ScreenSweepOpening> opening = ScreenSweep::OpenWithArgument(kMailList, frames);
    ScreenSweepOpening opened = co_await std::move(opening);
    for (int i = 0; i < frames; ++i) co_await platform::Yield();
    std::shared_ptr<ui::UIDialog> dialog = opened.dialog;
    opened = {};
    auto* list = dynamic_cast<social::MailListDialog*>(dialog.get());
    channels = list ? static_cast<int>(list->_channels.size()) : 0;
    const std::string tab =
        list && list->_tabList && channel < channels ? ItemPath(*dialog, *list->_tabList, channel) : std::string();
    bool gone = tab.empty();
    if (!gone) {
      Untouched self;
      platform::Task<> tap = Tap(kMailList, dialog, Target{tab}, home, frames, screen, &self, &gone);
      co_await std::move(tap);
    }
    // The items to tap are chosen in one frame: the first mail of each kind the channel shows.
    dialog = gone ? nullptr : Current(kMailList, dialog);
    list = dynamic_cast<social::MailListDialog*>(dialog.get());
    std::vector<std::string> items;
    if (list && list->_list) {
      std::set<std::type_index> kinds;
      for (std::size_t i = 0; i < list->_mails.size(); ++i) {
        const social::MailModel* mail = list->_mails[i].get();
        if (!mail || !kinds.insert(std::type_index(typeid(*mail))).second) continue;
        std::string path = ItemPath(*dialog, *list->_list, static_cast<int>(i));
        if (!path.empty()) items.push_back(std::move(path));
      }
    }
    list = nullptr;
    for (const std::string& item : items) {
      if (!dialog) break;
      Untouched self;
      platform::Task<> tap = Tap(kMailList, dialog, Target{item}, home, frames, screen, &self, &gone);
      co_await std::move(tap);
      dialog = gone ? nullptr : Current(kMailList, dialog);
    }
    dialog = nullptr;
    platform::Task<> backAgain = BackHome(home);
    co_await std::move(backAgain);
  }
}

// The equipment detail is swept with a piece that cannot be awakened, whose forge button opens
// the forge alone. The hero detail's slot of the awakenable piece opens the detail on it, whose
// forge button opens the awakening instead: the detail is opened as that slot opens it and its
// forge button tapped, into `screen`.
constexpr const char* kEquipDetail = "EquipDetailDialog";

platform::Task<> TapAwakenablePieceForge(std::set<std::string> home, int frames, TapSweepScreen* screen) {
  hero::OpenDialogAs<hero::IEquipDetailDialog>(
      kEquipDetail, [](hero::IEquipDetailDialog& d) { d.Assign(detail_SampleOpenArguments::kAwakenedEquip, false); });
  platform::Task<std::shared_ptr<ui::UIDialog>> wait = WaitShownDialog(kEquipDetail);
  std::shared_ptr<ui::UIDialog> detail = co_await std::move(wait);
  if (detail) {
    platform::Task<> tap = TapFirstEndingWith(kEquipDetail, detail, "forgeBtn", home, frames, screen);
    co_await std::move(tap);
  }
  detail = nullptr;
  platform::Task<> back = BackHome(home);
  co_await std::move(back);
}

}  // namespace detail_TapSweep

const char* TapSweepReport::Name(TapSweepTap::Did did) {
  switch (did) {
    case TapSweepTap::Did::Opened:
      return "opened";
    case TapSweepTap::Did::Scene:
      return "entered scene";
    case TapSweepTap::Did::Tip:
      return "tip";
    case TapSweepTap::Did::Request:
      return "request";
    case TapSweepTap::Did::Closed:
      return "closed the screen";
    case TapSweepTap::Did::Changed:
      return "changed the screen";
    case TapSweepTap::Did::Nothing:
      return "nothing";
  }
  return "nothing";
}

int TapSweepReport::Tapped() const {
  int n = 0;
  for (const auto& s : screens) n += static_cast<int>(s.taps.size());
  return n;
}

int TapSweepReport::Gestured(TapSweepTap::Gesture gesture) const {
  int n = 0;
  for (const auto& s : screens)
    for (const auto& t : s.taps) n += t.gesture == gesture;
  return n;
}

int TapSweepReport::Worked() const {
  int n = 0;
  for (const auto& s : screens)
    for (const auto& t : s.taps) n += t.did != TapSweepTap::Did::Nothing && t.openedShown && t.errors.empty() && !t.threw;
  return n;
}

std::vector<std::string> TapSweepReport::Idle() const {
  std::vector<std::string> out;
  for (const auto& s : screens)
    for (const auto& t : s.taps)
      if (t.did == TapSweepTap::Did::Nothing) out.push_back(s.name + "/" + t.control);
  return out;
}

std::vector<std::string> TapSweepReport::Faults() const {
  std::vector<std::string> out;
  for (const auto& s : screens)
    for (const auto& t : s.taps) {
      const std::string key = s.name + "/" + t.control;
      if (t.threw) out.push_back(key + ": its handler threw");
      if (!t.openedShown) out.push_back(key + ": the screen it opened (" + t.detail + ") showed nothing");
      for (const auto& line : t.errors) out.push_back(key + ": " + line);
    }
  return out;
}

std::vector<std::string> TapSweepReport::Threw() const {
  std::vector<std::string> out;
  for (const auto& s : screens)
    for (const auto& t : s.taps)
      if (t.threw) out.push_back(s.name + "/" + t.control);
  return out;
}

std::vector<std::string> TapSweepReport::NotBackHome() const {
  std::vector<std::string> out;
  for (const auto& s : screens)
    if (!s.backHome) out.push_back(s.name);
  return out;
}

std::vector<std::string> TapSweepReport::Summary(const std::set<std::string>& displayOnly) const {
  using detail_TapSweep::Join;
  std::vector<std::string> lines;
  int listed = 0, unreached = 0;
  std::vector<std::string> unlisted;
  for (const auto& s : screens) {
    unreached += static_cast<int>(s.unreached.size());
    for (const auto& t : s.taps) {
      lines.push_back("[Taps] " + s.name + ": " + t.control + " -> " + Name(t.did) + (t.detail.empty() ? "" : " " + t.detail));
      if (t.did != TapSweepTap::Did::Nothing) continue;
      if (displayOnly.count(s.name + "/" + t.control)) {
        ++listed;
      } else {
        unlisted.push_back(s.name + "/" + t.control);
      }
    }
  }
  lines.push_back("[Taps] reach: " + std::to_string(Tapped()) + " controls tapped on " + std::to_string(screens.size()) +
                  " screens, " + std::to_string(Worked()) + " did what they are for, " + std::to_string(listed) +
                  " listed display-only, " + std::to_string(unlisted.size()) + " did nothing unlisted, " +
                  std::to_string(unreached) + " hidden when their turn came; " +
                  std::to_string(Gestured(TapSweepTap::Gesture::Drag)) + " of the controls dragged, " +
                  std::to_string(Gestured(TapSweepTap::Gesture::Hold)) + " held");
  lines.push_back("[Taps] did nothing, not listed display-only: " + Join(unlisted));
  for (const std::string& f : Faults()) lines.push_back("[Taps] fault of " + f);
  for (const std::string& e : strayErrors) lines.push_back("[Taps] error line outside a tap: " + e);
  if (!NotBackHome().empty()) lines.push_back("[Taps] stack not back at home after: " + Join(NotBackHome()));
  return lines;
}

std::vector<std::string> TapSweepReport::Stale(const std::set<std::string>& displayOnly) const {
  std::vector<std::string> out;
  for (const std::string& line : displayOnly) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string name = line.substr(0, slash), control = line.substr(slash + 1);
    for (const auto& s : screens) {
      if (s.name != name) continue;
      const bool met = std::any_of(s.taps.begin(), s.taps.end(), [&](const TapSweepTap& t) { return t.control == control; }) ||
                       std::find(s.unreached.begin(), s.unreached.end(), control) != s.unreached.end();
      if (!met) out.push_back(line);
    }
  }
  return out;
}

platform::Task<TapSweepReport> TapSweep::Run(std::vector<std::string> names, int frames) {
  using namespace detail_TapSweep;
  // A close button's close ends in the stack a few frames after the tap (the dialog's own close
  // waits a frame, then the stack's): fewer frames would take it for a tap that did nothing.
  frames = std::max(frames, 3);
  TapSweepReport report;
  std::set<std::string> home = ScreenSweep::StackNames();
  // Where the map of the screens a player reaches by taps starts (tools/sweep-report).
  core::Log::Info("[Taps] home: " + Join(std::vector<std::string>(home.begin(), home.end())));
  Errors().on = true;
  Errors().counted = 0;
  Errors().stray.clear();
  for (const std::string& name : names) {
    TapSweepScreen screen;
    screen.name = name;
    std::set<std::string> done;
    Untouched self;
    if (home.count(name)) {
      // Home's own dialogs are tapped where they stand.
      if (std::shared_ptr<ui::UIDialog> dialog = ui::UIDialogManager::Instance().GetDialog(name)) {
        screen.shown = dialog->state == ui::State::Visible;
        for (const Target& target : Controls(*dialog)) {
          if (!done.insert(target.path + Suffix(target)).second) continue;
          bool gone = false;
          std::shared_ptr<ui::UIDialog> now = ui::UIDialogManager::Instance().GetDialog(name);
          platform::Task<> tap = Tap(name, now, target, home, frames, &screen, &self, &gone);
          co_await std::move(tap);
          for (int i = 0; i < kHomeFrames && !ScreenSweep::AtHome(home); ++i) {
            ScreenSweep::CloseAllBut(home);
            co_await platform::Yield();
          }
        }
      }
      screen.backHome = ScreenSweep::AtHome(home);
    } else {
      for (int open = 0; open < kMaxOpens; ++open) {
        const std::size_t before = done.size();
        bool shown = false;
        bool finished = false;
        TapSweepScreen* into = &screen;
        std::set<std::string>* tapped = &done;
        Untouched* untouched = &self;
        bool* shownFlag = &shown;
        bool* finishedFlag = &finished;
        ScreenSweep::Look look = [name, home, frames, into, untouched, tapped, shownFlag,
                                  finishedFlag](std::shared_ptr<ui::UIDialog> dialog) {
          *shownFlag = true;
          return TapAll(name, std::move(dialog), home, frames, into, untouched, tapped, finishedFlag);
        };
        platform::Task<ScreenSweepReport> cycle = ScreenSweep::Run({name}, 5, look);
        ScreenSweepReport swept = co_await std::move(cycle);
        if (shown) screen.shown = true;
        const bool back = swept.NotBackHome().empty();
        if (!back) screen.backHome = false;
        // Opened again while a control is left after the tap that ended it.
        if (!shown || finished || done.size() == before || !back) break;
      }
      if (name == kLevelChoice && screen.shown) {
        platform::Task<> choices = TapEachGamesLevelChoice(home, frames, &screen);
        co_await std::move(choices);
      }
      if (name == kMailList && screen.shown) {
        platform::Task<> kinds = TapEachMailKind(home, frames, &screen);
        co_await std::move(kinds);
      }
      if (name == kEquipDetail && screen.shown) {
        platform::Task<> awaken = TapAwakenablePieceForge(home, frames, &screen);
        co_await std::move(awaken);
      }
    }
    // A tap may end an overlay of home's (the tutorial's guide ends once its step is done): home is
    // then taken as it stands, when nothing but home's other dialogs is left.
    if (!ScreenSweep::AtHome(home) && !ui::UIDialogManager::Instance().IsOpening()) {
      const std::set<std::string> now = ScreenSweep::StackNames();
      if (!now.empty() && std::includes(home.begin(), home.end(), now.begin(), now.end())) {
        core::Log::Info("[Taps] the taps of " + name + " ended home's " +
                        Join(std::vector<std::string>(home.begin(), home.end())) + " down to " +
                        Join(std::vector<std::string>(now.begin(), now.end())));
        home = now;
        screen.backHome = ScreenSweep::AtHome(home);
      }
    }
    if (!ScreenSweep::AtHome(home)) {
      screen.backHome = false;
      core::Log::Error("[Taps] the stack is not back at home after the taps of " + name);
    }
    report.screens.push_back(std::move(screen));
  }
  Errors().on = false;
  report.errorLines = Errors().counted;
  report.strayErrors = std::move(Errors().stray);
  Errors().stray.clear();
  co_return report;
}

}  // namespace game
