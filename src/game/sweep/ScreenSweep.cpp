#include "game/sweep/ScreenSweep.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/MiniGameTable.h"
#include "config/SystemTipTable.h"
#include "core/ILogTarget.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "game/DialogRegistry.h"
#include "game/sweep/SampleOpenArguments.h"
#include "game/sweep/SweepStack.h"
#include "platform/engine/FrameCost.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/LiveDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace game {

namespace detail_ScreenSweep {

using Outcome = ScreenSweepEntry::Outcome;

// How long an open may take (its packages, its WaitReady on the server's answer), and how long
// the closes may take to leave the stack as it was.
constexpr int kOpenFrames = 90;
constexpr int kCloseFrames = 60;
// How long the live scene a screen needs (SampleOpenArgument::scene) may take to come up after its
// host opened: the world map's entry answer and its area feed.
constexpr int kSceneFrames = 240;
// The frames a cue's pushes take from the in-process local server to the client's handlers: the
// frame's network poll sends them and the next one's reads them.
constexpr int kCueFrames = 6;
// How long home may take to come back after a screen's live scene was left (SampleOpenArgument::
// leave): the home scene loads again and builds the main screen and its widgets one after another.
constexpr int kLeaveFrames = 600;

// What the package designed for one object: its description, the referenced item's where it is
// made from another item ("src"). The sweep reads descriptions and never makes a second copy of a
// screen: a copy's typed parts would run their set-up (some fill a game's static lists) and leave
// it pointing at the copy once it is gone.
const platform::ObjectDesc* Designed(const platform::ObjectDesc* desc) {
  if (!desc || desc->src.empty()) return desc;
  auto item = platform::UIPackage::GetItemByURL(desc->src);
  return item && !item->factory ? &item->desc : nullptr;
}

// A figure made of zeros alone ("0", "0/0", "00:00:00", "0%"): what a screen shows when it reads
// a number from a row the data lacks, so it tells nothing about the data.
bool ZeroFigure(std::string_view text) {
  bool zero = false;
  for (const char c : text) {
    if (c == '0') {
      zero = true;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return zero;
}

// The text without its markup tags ("[color=#f74646]", "<b>").
std::string WithoutTags(std::string_view text) {
  std::string out;
  char closing = 0;
  for (const char c : text) {
    if (closing) {
      if (c == closing) closing = 0;
    } else if (c == '[' || c == '<') {
      closing = c == '[' ? ']' : '>';
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// A text that shows something of the data: neither a bare text key (a key without a row, shown as
// itself) nor a zero figure. Markup around the words (rich text's colour tags) is looked through.
bool ShowsData(const std::string& shown) {
  const std::string plain = WithoutTags(shown);
  if (ZeroFigure(plain)) return false;
  return !config::SystemTipTable::IsKeyNotFound(plain) && !config::SystemTipTable::IsKeyNotFound(shown);
}

bool TextSet(const std::string& shown, const platform::ObjectDesc* fresh) {
  return !shown.empty() && (!fresh || fresh->text != shown) && ShowsData(shown);
}

// The child of `fresh` that stands where `child` stands in its parent: the same index when the
// names agree there, else the first of that name.
const platform::ObjectDesc* Counterpart(const platform::ObjectDesc* fresh, const platform::GObject& child, int index) {
  if (!fresh) return nullptr;
  const auto& children = fresh->children;
  if (index >= 0 && static_cast<std::size_t>(index) < children.size() &&
      children[static_cast<std::size_t>(index)].name == child.Name())
    return Designed(&children[static_cast<std::size_t>(index)]);
  if (child.Name().empty()) return nullptr;
  for (const auto& c : children)
    if (c.name == child.Name()) return Designed(&c);
  return nullptr;
}

// Walks `shown` beside the package's description `fresh` (null where the code added the object):
// a text, button title or image address other than the designed one, or a list with more items.
bool Filled(const platform::GObject& shown, const platform::ObjectDesc* fresh) {
  // A box the player writes in, shown and taking taps, is what a writing screen shows (the
  // message board's new message, the team number searched): it waits for the player, not the data.
  if (const auto* input = dynamic_cast<const platform::GTextInput*>(&shown)) {
    if (input->TakesTap()) return true;
  }
  if (const auto* text = dynamic_cast<const platform::GTextField*>(&shown)) return TextSet(text->Text(), fresh);
  if (const auto* list = dynamic_cast<const platform::GList*>(&shown)) {
    const int designed = fresh ? static_cast<int>(fresh->children.size()) : 0;
    if (list->NumItems() > designed || list->NumChildren() > designed) return true;
  }
  // An image the code chose (an icon or picture named by a table row or the server's state), or
  // a picture it decoded itself (an image downloaded at the open). A render texture (a 3D show) is
  // an animation, never counted.
  if (const auto* loader = dynamic_cast<const platform::GLoader*>(&shown)) {
    if (loader->Image()) return true;
    const std::string& url = loader->Url();
    return !url.empty() && (!fresh || fresh->url != url) && !loader->Component();
  }
  if (const auto* button = dynamic_cast<const platform::GButton*>(&shown)) {
    if (TextSet(button->Title(), fresh)) return true;
  }
  const auto* component = dynamic_cast<const platform::GComponent*>(&shown);
  if (!component) return false;
  for (int i = 0; i < component->NumChildren(); ++i) {
    const platform::GObject* child = component->GetChildAt(i);
    if (child && Filled(*child, Counterpart(fresh, *child, i))) return true;
  }
  return false;
}

// The package the dialog's component was made from: the first of its row's packages. The dialog
// may hold others ahead of it (those its WaitReady loaded), which lack the component.
const platform::UIPackage* ComponentPackage(const ui::UIDialog& dialog) {
  if (dialog.Params.PackageName.empty()) return nullptr;
  for (const auto& pkg : dialog.packages()) {
    if (pkg && pkg->Name() == dialog.Params.PackageName.front()) return pkg.get();
  }
  return nullptr;
}

// The screens whose description leaves all they show to their package, with no control the code
// fills (the report form and its thank-you page, the how-to page of the notification settings):
// the texts and images their package authored are their content.
bool PackageAuthored(const std::string& name) {
  static const std::set<std::string> names{"FakeReportDialog", "FakeReportSucDialog", "TurnNotificationsDialog"};
  return names.count(name) > 0;
}

bool DialogFilled(const ui::UIDialog& dialog) {
  if (!dialog.Content) return false;
  if (PackageAuthored(dialog.dialogName)) return Filled(*dialog.Content, nullptr);
  const platform::UIPackage* pkg = ComponentPackage(dialog);
  auto item = pkg ? pkg->GetItem(dialog.Params.ComponentName) : nullptr;
  return Filled(*dialog.Content, item && !item->factory ? &item->desc : nullptr);
}

// The dialogs of the stack now, masks left out.
std::vector<std::shared_ptr<ui::UIDialog>> StackDialogs() { return SweepStackDialogs(); }
std::set<std::string> StackNames() { return SweepStackNames(); }

// Closes every dialog not in `home` and shows home's again.
void CloseAllBut(const std::set<std::string>& home) {
  auto& manager = ui::UIDialogManager::Instance();
  for (const auto& d : StackDialogs()) {
    if (!home.count(d->dialogName)) manager.Close(d);
  }
}

// Nothing opens, every dialog of the stack is one of home's and home's screens show.
bool WithinHome(const std::set<std::string>& home) {
  if (ui::UIDialogManager::Instance().IsOpening()) return false;
  for (const auto& d : StackDialogs()) {
    if (!home.count(d->dialogName)) return false;
  }
  for (const auto& d : StackDialogs()) {
    if (d->Params.Layer == ui::UILayer::Root && d->state != ui::State::Visible) return false;
  }
  return true;
}

bool AtHome(const std::set<std::string>& home) { return WithinHome(home) && StackNames() == home; }

// The dialogs of `home` the stack no longer holds, when each of them is an overlay above every
// screen (the top-most layer, as the tutorial's): those a left scene may end on its way.
std::optional<std::vector<std::string>> EndedOverlays(const std::set<std::string>& home) {
  const std::set<std::string> now = StackNames();
  std::vector<std::string> ended;
  for (const std::string& name : home) {
    if (now.count(name)) continue;
    if (ui::UIHelper::GetConfig(name).Layer != ui::UILayer::TopMost) return std::nullopt;
    ended.push_back(name);
  }
  return ended;
}

// Whether the scene the sweep stands in was left (another scene entered, or one loading) while a
// screen was looked at: a tap on a replay button enters the combat scene, and home is entered again.
struct SceneWatch {
  bool stop = false;
  bool left = false;
};

platform::Task<> WatchScene(std::shared_ptr<SceneWatch> watch, core::SceneType base) {
  while (!watch->stop) {
    // The installed scene switch is asked each frame: it may be replaced meanwhile.
    auto& scenes = core::ISceneHelper::Current();
    if (scenes.IsLoading() || scenes.GetCurSceneType() != base) watch->left = true;
    co_await platform::Yield();
  }
}

// Collects the Error lines while a screen of the sweep is open; added to the log once.
class SweepErrors final : public core::ILogTarget {
 public:
  void Write(core::LogLevel level, std::string_view message) override {
    if (level == core::LogLevel::Error && into) into->emplace_back(message.substr(0, 300));
  }
  std::vector<std::string>* into = nullptr;
};

SweepErrors& Errors() {
  static std::shared_ptr<SweepErrors> target = [] {
    auto t = std::make_shared<SweepErrors>();
    core::Log::logger().AddTarget(t);
    return t;
  }();
  return *target;
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "(none)" : out;
}

}  // namespace detail_ScreenSweep

int ScreenSweepReport::Count(ScreenSweepEntry::Outcome outcome) const {
  return static_cast<int>(
      std::count_if(screens.begin(), screens.end(), [&](const ScreenSweepEntry& e) { return e.outcome == outcome; }));
}

int ScreenSweepReport::WithContent() const {
  return static_cast<int>(std::count_if(screens.begin(), screens.end(), [](const ScreenSweepEntry& e) {
    return e.outcome == ScreenSweepEntry::Outcome::Shown && e.content;
  }));
}

std::vector<std::string> ScreenSweepReport::Names(ScreenSweepEntry::Outcome outcome) const {
  std::vector<std::string> out;
  for (const auto& e : screens)
    if (e.outcome == outcome) out.push_back(e.name);
  return out;
}

std::vector<std::string> ScreenSweepReport::Empty() const {
  std::vector<std::string> out;
  for (const auto& e : screens)
    if (e.outcome == ScreenSweepEntry::Outcome::Shown && !e.content) out.push_back(e.name);
  return out;
}

std::vector<std::string> ScreenSweepReport::NotBackHome() const {
  std::vector<std::string> out;
  for (const auto& e : screens)
    if (!e.backHome) out.push_back(e.name);
  return out;
}

std::vector<std::string> ScreenSweepReport::Errors() const {
  std::vector<std::string> out;
  for (const auto& e : screens)
    for (const auto& line : e.errors) out.push_back(e.name + ": " + line);
  return out;
}

std::vector<std::string> ScreenSweepReport::Summary() const {
  using detail_ScreenSweep::Join;
  using O = ScreenSweepEntry::Outcome;
  const int shown = Count(O::Shown);
  std::vector<std::string> lines;
  lines.push_back("[Sweep] swept " + std::to_string(screens.size()) + " of " + std::to_string(registered) +
                  " registered screens: " + std::to_string(shown) + " opened, " + std::to_string(WithContent()) +
                  " of them with content, " + std::to_string(Count(O::Refused)) + " refused, " + std::to_string(Count(O::NoRow)) +
                  " without a UITemplate row, " + std::to_string(Count(O::StillOpening)) + " still opening");
  lines.push_back("[Sweep] opened with nothing shown: " + Join(Empty()));
  lines.push_back("[Sweep] refused: " + Join(Names(O::Refused)));
  lines.push_back("[Sweep] without a UITemplate row: " + Join(Names(O::NoRow)));
  if (Count(O::StillOpening) > 0) lines.push_back("[Sweep] still opening: " + Join(Names(O::StillOpening)));
  if (!NotBackHome().empty()) lines.push_back("[Sweep] stack not back at home after: " + Join(NotBackHome()));
  for (const std::string& e : Errors()) lines.push_back("[Sweep] error line of " + e);
  return lines;
}

std::vector<std::string> ScreenSweepReport::ScreenLines() const {
  using O = ScreenSweepEntry::Outcome;
  std::vector<std::string> lines;
  for (const ScreenSweepEntry& e : screens) {
    std::string line = "[Sweep] screen " + e.name + ": ";
    switch (e.outcome) {
      case O::Shown:
        line += e.content ? "shown with content" : "shown with nothing";
        break;
      case O::Refused:
        line += "refused";
        break;
      case O::NoRow:
        line += "no UITemplate row";
        break;
      case O::StillOpening:
        line += "still opening";
        break;
    }
    if (!e.backHome) line += ", not back at home";
    if (!e.errors.empty()) line += ", " + std::to_string(e.errors.size()) + " error lines";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> ScreenSweepReport::FrameCosts() const {
  std::vector<const ScreenSweepEntry*> measured;
  for (const ScreenSweepEntry& e : screens) {
    if (e.framesMeasured > 0) measured.push_back(&e);
  }
  std::stable_sort(measured.begin(), measured.end(),
                   [](const ScreenSweepEntry* a, const ScreenSweepEntry* b) { return a->frameMeanMs > b->frameMeanMs; });
  if (home.framesMeasured > 0) measured.insert(measured.begin(), &home);
  std::vector<std::string> lines;
  for (const ScreenSweepEntry* e : measured) {
    char line[256];
    std::snprintf(line, sizeof line, "[Sweep] frame cost: %s mean %.3f ms, worst %.3f ms over %d frames", e->name.c_str(),
                  e->frameMeanMs, e->frameWorstMs, e->framesMeasured);
    lines.emplace_back(line);
  }
  return lines;
}

std::vector<std::string> ScreenSweep::Names(int index, int count) {
  std::vector<std::string> names;
  for (const ui::DialogType& t : DialogRegistry::Types()) names.push_back(t.name);
  std::sort(names.begin(), names.end());
  if (count <= 1) return names;
  std::vector<std::string> shard;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (static_cast<int>(i % static_cast<std::size_t>(count)) == index) shard.push_back(names[i]);
  }
  return shard;
}

bool ScreenSweep::ShowsContent(const ui::UIDialog& dialog) {
  if (detail_ScreenSweep::DialogFilled(dialog)) return true;
  for (const auto& w : dialog.widgets()) {
    if (w && detail_ScreenSweep::DialogFilled(*w)) return true;
  }
  return false;
}

std::set<std::string> ScreenSweep::StackNames() { return detail_ScreenSweep::StackNames(); }
bool ScreenSweep::AtHome(const std::set<std::string>& home) { return detail_ScreenSweep::AtHome(home); }
void ScreenSweep::CloseAllBut(const std::set<std::string>& home) { detail_ScreenSweep::CloseAllBut(home); }

namespace detail_ScreenSweep {
// Steps `frames` frames and keeps their processor time in `entry`.
platform::Task<> MeasureFrames(ScreenSweepEntry& entry, int frames) {
  double sum = 0.0;
  double worst = 0.0;
  for (int i = 0; i < frames; ++i) {
    co_await platform::Yield();
    // The frame that just ended, which the screen stood open for.
    const double ms = platform::FrameCost::LastFrameCpuSeconds() * 1e3;
    sum += ms;
    worst = std::max(worst, ms);
  }
  entry.framesMeasured = frames;
  entry.frameMeanMs = frames > 0 ? sum / frames : 0.0;
  entry.frameWorstMs = worst;
}
}  // namespace detail_ScreenSweep
platform::Task<ScreenSweepOpening> ScreenSweep::OpenWithArgument(std::string name, int frames) {
  using namespace detail_ScreenSweep;
  auto& manager = ui::UIDialogManager::Instance();
  // As a feature button opens a row: the manager's class under the row's code name, with the
  // argument the feature hands it where it has one (SampleOpenArguments).
  ScreenSweepOpening opened;
  opened.name = name;
  opened.sample = SampleOpenArguments::Find(name);
  const std::optional<SampleOpenArgument>& sample = opened.sample;
  if (sample && !sample->hostTables.empty()) co_await data::TableHelper::LoadTables(sample->hostTables);
  if (sample && sample->hostSeason > 0) {
    if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(sample->hostSeason));
    if (season) {
      platform::Task<> nests = data::TableHelper::LoadNests(season, false);
      co_await std::move(nests);
    }
  }
  if (sample && sample->before) {
    try {
      sample->before();
    } catch (const std::exception& e) {
      core::Log::Error("[Sweep] " + name + ": the state set before its open threw: " + e.what());
    }
  }
  if (sample && !sample->cues.empty()) co_await SendCues(name, sample->cues);
  // A screen that reads its host screen's state opens over that host, as its feature opens it.
  if (sample && !sample->host.empty() && ui::UITemplateSource::Find(sample->host)) {
    const std::optional<SampleOpenArgument> hostSample = SampleOpenArguments::Find(sample->host);
    auto hostOpen = std::make_shared<platform::Task<std::shared_ptr<ui::UIDialog>>>(
        manager.Open(ui::UIHelper::GetConfig(sample->host), hostSample ? hostSample->ArgsNow() : ui::UIDialog::Args{}));
    for (int i = 0; i < kOpenFrames && !hostOpen->IsCompleted(); ++i) co_await platform::Yield();
    if (!hostOpen->IsCompleted()) {
      hostOpen->Forget();
    } else if (hostOpen->Status() == platform::TaskStatus::Succeeded && hostOpen->Result() && hostSample &&
               ui::IsLive(*hostOpen->Result())) {
      try {
        SampleOpenArguments::Give(*hostSample, *hostOpen->Result());
      } catch (const std::exception& e) {
        core::Log::Error("[Sweep] " + sample->host + ": its sample argument threw: " + e.what());
      }
    }
    for (int i = 0; i < frames; ++i) co_await platform::Yield();
  }
  if (sample && sample->enter) {
    try {
      sample->enter();
    } catch (const std::exception& e) {
      core::Log::Error("[Sweep] " + name + ": starting the scene it is opened in threw: " + e.what());
    }
  }
  if (sample && sample->scene) {
    for (int i = 0; i < kSceneFrames && !sample->scene(); ++i) co_await platform::Yield();
    if (!sample->scene()) core::Log::Warn("[Sweep] " + name + ": the scene it is opened in did not come up");
  }
  auto open = std::make_shared<platform::Task<std::shared_ptr<ui::UIDialog>>>(
      manager.Open(ui::UIHelper::GetConfig(name), sample ? sample->ArgsNow() : ui::UIDialog::Args{}));
  for (int i = 0; i < kOpenFrames && !open->IsCompleted(); ++i) co_await platform::Yield();
  if (!open->IsCompleted()) {
    opened.stillOpening = true;
    open->Forget();
    co_return opened;
  }
  if (open->Status() == platform::TaskStatus::Succeeded) opened.dialog = open->Result();
  // A screen that throws from the call its feature makes is a fault of that screen: logged
  // under its name, and the caller goes on.
  // The open completes within a frame; a screen that closed itself in it is given nothing.
  if (opened.dialog && sample && !ui::IsLive(*opened.dialog)) {
    core::Log::Warn("[Sweep] " + name + ": closed before its sample argument; nothing given");
  } else if (opened.dialog && sample) {
    try {
      SampleOpenArguments::Give(*sample, *opened.dialog);
    } catch (const std::exception& e) {
      core::Log::Error("[Sweep] " + name + ": its sample argument threw: " + e.what());
    }
  }
  co_return opened;
}

platform::Task<> ScreenSweep::SendCues(std::string name, std::vector<std::string> cues) {
  for (const std::string& cue : cues) {
    const int sessions = serverCue ? serverCue(cue) : 0;
    if (sessions == 0) core::Log::Error("[Sweep] " + name + ": the local server's cue " + cue + " reached no session");
  }
  for (int i = 0; i < detail_ScreenSweep::kCueFrames; ++i) co_await platform::Yield();
}

platform::Task<bool> ScreenSweep::LeaveScene(const ScreenSweepOpening& opening) {
  const std::optional<SampleOpenArgument>& sample = opening.sample;
  if (sample && !sample->leaveCues.empty()) co_await SendCues(opening.name, sample->leaveCues);
  if (!sample || !sample->leave) co_return false;
  try {
    platform::Task<> leave = sample->leave();
    co_await std::move(leave);
  } catch (const std::exception& e) {
    core::Log::Error("[Sweep] " + opening.name + ": leaving the scene it was opened in threw: " + e.what());
  }
  co_return true;
}

platform::Task<ScreenSweepReport> ScreenSweep::Run(std::vector<std::string> names, int frames, Look look) {
  using namespace detail_ScreenSweep;
  ScreenSweepReport report;
  report.registered = static_cast<int>(DialogRegistry::Types().size());
  std::set<std::string> home = StackNames();
  // Frames are measured only while watched, from the first frame that begins so: the one under
  // way began unwatched.
  std::optional<platform::FrameCost::Watch> costWatch;
  if (measureFrames > 0) {
    costWatch.emplace();
    co_await platform::Yield();
  }
  // A screen the main screen's pop-up queue opened is no part of home: it is closed first, as the
  // player closes it, before home's own dialogs are looked at.
  for (int i = 0; i < kCloseFrames && !AtHome(home); ++i) {
    CloseAllBut(home);
    co_await platform::Yield();
  }
  // The sample arguments read the mini-games' rows, as the entrance loads them.
  if (!config::MiniGameTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameTable>();
  if (measureFrames > 0) {
    report.home.name = "(home)";
    co_await MeasureFrames(report.home, measureFrames);
  }
  // Home's own dialogs are open already: they are looked at where they stand, before any screen
  // of the sweep (a scene one of them starts and leaves may end an overlay of home's).
  std::map<std::string, ScreenSweepEntry> homeEntries;
  for (const std::string& name : names) {
    if (!home.count(name) || !ui::UITemplateSource::Find(name)) continue;
    ScreenSweepEntry& entry = homeEntries[name];
    entry.name = name;
    for (const auto& d : StackDialogs()) {
      if (d->dialogName != name) continue;
      if (d->state == ui::State::Visible) entry.outcome = Outcome::Shown;
      entry.content = ShowsContent(*d);
    }
    entry.backHome = AtHome(home);
  }
  for (const std::string& name : names) {
    ScreenSweepEntry entry;
    std::shared_ptr<SceneWatch> watch;
    entry.name = name;
    if (!ui::UITemplateSource::Find(name)) {
      entry.outcome = Outcome::NoRow;
      entry.backHome = true;
      report.screens.push_back(std::move(entry));
      continue;
    }
    if (auto it = homeEntries.find(name); it != homeEntries.end()) {
      report.screens.push_back(std::move(it->second));
      continue;
    }
    core::Log::Info("[Sweep] open " + name);
    Errors().into = &entry.errors;
    platform::Task<ScreenSweepOpening> opening = OpenWithArgument(name, frames);
    ScreenSweepOpening opened = co_await std::move(opening);
    std::shared_ptr<ui::UIDialog> dialog = std::move(opened.dialog);
    if (opened.stillOpening) entry.outcome = Outcome::StillOpening;
    if (dialog) {
      for (int i = 0; i < frames; ++i) co_await platform::Yield();
      if (dialog->state == ui::State::Visible) {
        entry.outcome = Outcome::Shown;
        entry.content = ShowsContent(*dialog);
        if (measureFrames > 0) co_await MeasureFrames(entry, measureFrames);
        if (look) {
          watch = std::make_shared<SceneWatch>();
          WatchScene(watch, core::ISceneHelper::Current().GetCurSceneType()).Forget();
          platform::Task<> looking = look(dialog);
          try {
            co_await std::move(looking);
          } catch (...) {
            watch->stop = true;
            throw;
          }
          watch->stop = true;
        }
      }
    }
    dialog.reset();
    platform::Task<bool> leaving = LeaveScene(opened);
    const bool leftByItsLeave = co_await std::move(leaving);
    // A scene left by the sample's own leave, or by a tap of the look, may end home's overlays.
    const bool left = leftByItsLeave || (watch && watch->left);
    const int closeFrames = left ? kLeaveFrames : kCloseFrames;
    // Leaving a scene may end an overlay of home's (the tutorial's ends itself outside the home
    // scene, and shows once): once nothing but home's other dialogs has stood for a while, home is
    // taken as it now stands.
    int settled = 0;
    for (int i = 0; i < closeFrames && !AtHome(home) && settled < kCloseFrames; ++i) {
      CloseAllBut(home);
      co_await platform::Yield();
      settled = left && WithinHome(home) && EndedOverlays(home) ? settled + 1 : 0;
    }
    entry.backHome = AtHome(home);
    if (!entry.backHome && left && WithinHome(home)) {
      if (const auto ended = EndedOverlays(home)) {
        core::Log::Info("[Sweep] leaving the scene of " + name + " ended home's " + Join(*ended));
        home = StackNames();
        entry.backHome = true;
      }
    }
    if (!entry.backHome) {
      std::vector<std::string> stack;
      for (const auto& d : StackDialogs()) stack.push_back(d->dialogName + (d->state == ui::State::Visible ? "" : " (hidden)"));
      core::Log::Error("[Sweep] the stack is not back at home after " + name + ": " + Join(stack) + "; home is " +
                       Join(std::vector<std::string>(home.begin(), home.end())));
    }
    Errors().into = nullptr;
    report.screens.push_back(std::move(entry));
  }
  co_return report;
}

}  // namespace game
