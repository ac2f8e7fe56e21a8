/*
 * Collects log lines in a bounded, locked buffer and draws them, beside pluggable pages and one
 * floating sub-window, in an immediate-mode GUI. Awake publishes the instance and, in Dev builds,
 * attaches the buffer to the logger; OnDestroy silences the buffer and withdraws the instance.
 * Update turns corner touches into taps of the hidden gesture, which ends in SetShowConsonle;
 * after that OnEndOfFrame runs one GUI pass a frame until the Close tab hides the console. The
 * draw methods paint and handle clicks in the same calls, so statement order decides whether a
 * change shows in this pass or the next.
 */
#include "core/ConsoleManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "core/BootConfig.h"
#include "core/ConsoleHelper.h"
#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace core {

namespace detail_ConsoleManager {

platform::Ref<ConsoleManager>& Instance() {
  static platform::Ref<ConsoleManager> instance;
  return instance;
}

using HandlerList = std::vector<std::pair<int, ConsoleManager::VisibleHandler>>;

// The subscribers, swapped whole on every change so that a notification walks a
// list nobody edits.
std::shared_ptr<const HandlerList>& Handlers() {
  static std::shared_ptr<const HandlerList> handlers = std::make_shared<HandlerList>();
  return handlers;
}
// Serialises the writers: without it two changes could copy the same list and the later store
// would lose the earlier one. Notifications do not take it.
std::mutex& HandlersMutex() {
  static std::mutex mutex;
  return mutex;
}
// Read and advanced under HandlersMutex, so two subscribers cannot get the same id.
int& NextHandlerId() {
  static int id = 1;
  return id;
}

// Folds only ASCII A to Z. The bytes of UTF-8 characters pass unchanged, so Chinese text still
// matches byte for byte.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
  return out;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return "Trace";
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warn:
      return "Warn";
    case LogLevel::Error:
      return "Error";
  }
  return "Info";
}

std::string Marked(bool on, std::string_view caption) { return std::string(on ? "● " : "◌ ") + std::string(caption); }

}  // namespace detail_ConsoleManager

// Drops the oldest lines to make room: with a capacity of 3 holding a, b, c, writing d leaves b,
// c, d.
void ConsoleLogBuffer::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  if (detached_) return;
  while (lines_.size() >= capacity_) lines_.pop_front();
  lines_.push_back({level, std::string(message)});
}

// Returns a copy, so a caller can walk it without holding the lock while new lines arrive.
std::deque<CONSOLE_LOG> ConsoleLogBuffer::Snapshot() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::size_t ConsoleLogBuffer::Count() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

void ConsoleLogBuffer::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

// The flag and the clearing share one lock, so no write can slip in between and leave a line
// behind.
void ConsoleLogBuffer::Detach() {
  std::lock_guard lock(mutex_);
  detached_ = true;
  lines_.clear();
}

bool ConsoleManager::CanThisPublishShow() { return BootConfig::GetInstance().CodeName == GameCodeName::Dev; }

ConsoleManager* ConsoleManager::Instance() { return detail_ConsoleManager::Instance().Get(); }

ConsoleManager& ConsoleManager::Create() {
  if (ConsoleManager* existing = Instance()) return *existing;
  platform::GameObject* go = platform::GameObject::Create("ConsoleManager");
  ConsoleManager* console = go->AddComponent<ConsoleManager>();
  platform::Object::DontDestroyOnLoad(go);
  return *console;
}

// Copies the list, appends and publishes the copy. The returned id is what
// RemoveOnConsoleChangeVisble needs.
int ConsoleManager::AddOnConsoleChangeVisble(VisibleHandler handler) {
  using namespace detail_ConsoleManager;
  std::lock_guard lock(HandlersMutex());
  auto next = std::make_shared<HandlerList>(*Handlers());
  const int id = NextHandlerId()++;
  next->emplace_back(id, std::move(handler));
  std::atomic_store(&Handlers(), std::shared_ptr<const HandlerList>(std::move(next)));
  return id;
}

// An unknown id changes nothing. A notification already under way walks the old list and may still
// call the removed handler.
void ConsoleManager::RemoveOnConsoleChangeVisble(int id) {
  using namespace detail_ConsoleManager;
  std::lock_guard lock(HandlersMutex());
  auto next = std::make_shared<HandlerList>(*Handlers());
  std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
  std::atomic_store(&Handlers(), std::shared_ptr<const HandlerList>(std::move(next)));
}

void ConsoleManager::Awake() {
  detail_ConsoleManager::Instance() = this;
  _CanThisPublishShow = CanThisPublishShow();
  if (_CanThisPublishShow) Log::logger().AddTarget(logs_);
  platform::Object::DontDestroyOnLoad(&GetGameObject());
}

// The instance is cleared only if it is this console, so destroying an older one does not
// unregister its successor.
void ConsoleManager::OnDestroy() {
  logs_->Detach();
  if (detail_ConsoleManager::Instance().Get() == this) detail_ConsoleManager::Instance() = nullptr;
}

// Outside Dev builds a request to show becomes false, and handlers are told false. They run before
// the field changes, so a handler must use its argument, not the stored flag, for the new state.
void ConsoleManager::SetShowConsonle(bool v) {
  const bool shown = _CanThisPublishShow && v;
  auto handlers = std::atomic_load(&detail_ConsoleManager::Handlers());
  for (const auto& [id, handler] : *handlers)
    if (handler) handler(*this, shown);
  _isShowConsonle = shown;
}

// Replaces the page in that slot; a null page empties it, and its tab then draws nothing. An index
// outside the slots is logged and ignored.
void ConsoleManager::RegisterPage(int index, std::shared_ptr<IConsolePage> page) {
  if (index < 0 || index >= static_cast<int>(pages.size())) {
    Log::Error("[Console] RegisterPage: no page slot " + std::to_string(index));
    return;
  }
  pages[static_cast<std::size_t>(index)] = std::move(page);
}

// Replaces a sub-window that is already open, whose close callback is then dropped without a call.
// Scrolling starts again at the top.
void ConsoleManager::OpenSubWindow(SubWindowDraw popFunc, SubWindowClose onClose, std::string title) {
  subWindowDrawFunc = std::move(popFunc);
  subWindowCloseFunc = std::move(onClose);
  isSubWindows = true;
  subWindowTitle = title.empty() ? "SubWindows" : std::move(title);
  subScrollPos = {};
}

void ConsoleManager::Write(LogLevel level, std::string_view message) {
  if (_CanThisPublishShow) logs_->Write(level, message);
}

// lowerKey must be Lower(_searchKey); callers compute it once so that it is not folded again for
// each line. With the key "Net", the line "network down" passes when _case is off and fails when
// it is on.
bool ConsoleManager::Passes(const CONSOLE_LOG& line, std::string_view lowerKey) const {
  if (!_searchKey.empty()) {
    const bool found = _case ? line.msg.find(_searchKey) != std::string::npos
                             : detail_ConsoleManager::Lower(line.msg).find(lowerKey) != std::string::npos;
    if (!found) return false;
  }
  switch (line.level) {
    case LogLevel::Trace:
    case LogLevel::Info:
      return _info;
    case LogLevel::Warn:
      return _warn;
    case LogLevel::Error:
      return _error;
  }
  return false;
}

std::vector<std::string> ConsoleManager::GetAllLog() const {
  std::vector<std::string> out;
  const std::string lowerKey = detail_ConsoleManager::Lower(_searchKey);
  const int first = curPageCount * perPageMsgCount;
  int count = 0;
  for (const CONSOLE_LOG& line : logs_->Snapshot()) {
    if (!Passes(line, lowerKey)) continue;
    if (count >= first && count < first + perPageMsgCount)
      out.push_back("[" + std::string(detail_ConsoleManager::LevelName(line.level)) + "] " + line.msg);
    ++count;
  }
  return out;
}

void ConsoleManager::Update() {
  if (!_CanThisPublishShow || platform::Input::TouchCount() != 1) return;
  const platform::Touch touch = platform::Input::GetTouch(0);
  // Only the first frame of a touch counts, so a held finger is one tap.
  if (touch.phase != platform::TouchPhase::Began) return;
  const int w = platform::Screen::Width();
  const int h = platform::Screen::Height();
  const float x = touch.position.x;
  const float y = touch.position.y;
  // The hot areas are the two corners on the left edge. At 1920 by 1080 they are x below 274 with
  // y below 154 or above 926.
  if (x < static_cast<float>(w / 7) && (y < static_cast<float>(h / 7) || y > static_cast<float>(h - h / 7)))
    ConsoleHelper::Open();
}

void ConsoleManager::OnEndOfFrame() {
  if (!_isShowConsonle) return;
  platform::GUI& gui = platform::GUI::Current();
  gui.BeginPass();
  OnGUI();
  gui.EndPass();
}

// Derives all sizes from the screen and writes the shared GUI skin. Storing w and h here is what
// stops OnGUI from calling it again until the size changes.
void ConsoleManager::Layout(int w, int h) {
  platform::GUI& gui = platform::GUI::Current();
  screenWidth = w;
  screenHeight = h;
  windowRect0 = {10, 10, static_cast<float>(w - 20), static_cast<float>(h - 20)};
  // Two thirds of the screen, centred: 1920 by 1080 gives 1280 by 720 at (320, 180).
  const int subW = w / 3 * 2;
  const int subH = h / 3 * 2;
  subWindowsRect = {static_cast<float>((w - subW) / 2), static_cast<float>((h - subH) / 2), static_cast<float>(subW),
                    static_cast<float>(subH)};
  tabNames = {"Command", "Loggin", "Test", "Close"};
  // Heights scale from 850 pixels: at 1080 the scale is about 1.27, which makes rows 63 high and
  // the font 25.
  controlScale = static_cast<float>(h) / 850.0f;
  childControlHeight = static_cast<int>(std::floor(controlScale * 50));
  childControlWidth = (w - 20) - 20;
  errorColor = platform::GUIStyle{platform::Color(1, 0, 0, 1), false};
  warningColor = platform::GUIStyle{platform::Color(1, 1, 0, 1), false};
  if (!font.empty()) gui.skin.font = font;
  const int fontSize = static_cast<int>(controlScale * 20);
  gui.skin.button.fontSize = fontSize;
  gui.skin.textField.fontSize = fontSize;
  gui.skin.label.fontSize = fontSize;
  errorColor.fontSize = fontSize;
  warningColor.fontSize = fontSize;
  gui.skin.textField.centred = true;
  Log::Info("windowWidth: " + std::to_string(w - 20) + " - windowHeight: " + std::to_string(h - 20));
  spaceHeight = static_cast<float>(childControlHeight / 2);
  defaultLayoutOpt = {static_cast<float>(childControlWidth), static_cast<float>(childControlHeight)};
  gui.skin.verticalScrollbarThumbWidth = 30;
  gui.skin.verticalScrollbarWidth = 32;
  gui.skin.horizontalScrollbarHeight = gui.skin.horizontalScrollbarThumbHeight + 2;
}

void ConsoleManager::OnGUI() {
  platform::GUI& gui = platform::GUI::Current();
  const int w = platform::Screen::Width();
  const int h = platform::Screen::Height();
  if (w != screenWidth || h != screenHeight) Layout(w, h);

  gui.BeginWindow(curPageIdx, windowRect0, "");
  // The toolbar index is cast straight to Page, so the order of tabNames must match the Page
  // values.
  curPageIdx = gui.Toolbar(curPageIdx, tabNames);
  switch (static_cast<Page>(curPageIdx)) {
    case Page::Close:
      // Leaving the index on Close would hide the console again on the first pass after it is
      // reopened.
      curPageIdx = 0;
      SetShowConsonle(false);
      break;
    case Page::Loggin:
      DrawLogPage();
      break;
    case Page::Command:
    case Page::Test:
      if (const auto& page = pages[static_cast<std::size_t>(curPageIdx)]) page->OnGUI(*this);
      break;
  }
  gui.EndWindow();

  if (subWindowDrawFunc) DrawSubWindow();
}

void ConsoleManager::DrawSubWindow() {
  platform::GUI& gui = platform::GUI::Current();
  const platform::Color tint = gui.backgroundColor;
  gui.backgroundColor = platform::Color(1, 0.92156863f, 0.015686275f, 1);
  gui.BeginWindow(100, subWindowsRect, subWindowTitle);
  // The yellow is set just for opening the window; the contents are drawn with the former tint.
  gui.backgroundColor = tint;
  gui.Space(static_cast<float>(childControlHeight));
  // The horizontal offset is forced to 0, so only vertical scrolling carries over between passes.
  subScrollPos = gui.BeginScrollView({0, subScrollPos.y});
  gui.Box();
  contentScrollRect.width = subWindowsRect.width;
  // The draw function may open another sub-window or close this one: keep it alive for the call.
  SubWindowDraw draw = subWindowDrawFunc;
  const int result = draw(contentScrollRect);
  gui.EndScrollView();
  // Kept for the next pass, where the draw function receives it with the width reset to the
  // window's.
  contentScrollRect = gui.LastRect();
  const float bw = static_cast<float>(std::max(2 * childControlHeight, 80));
  const float bh = static_cast<float>(std::max(childControlHeight - 4, 20));
  if (gui.Button({subWindowsRect.width / 2 - bw / 2, 22, bw, bh}, "Close")) {
    // The state is cleared and the callback moved out before it is called, so the callback may
    // open a new sub-window without having it wiped afterwards.
    isSubWindows = false;
    subWindowDrawFunc = nullptr;
    SubWindowClose onClose = std::move(subWindowCloseFunc);
    subWindowCloseFunc = nullptr;
    if (onClose) onClose(result);
  }
  gui.EndWindow();
  // Tested after the callback: false once closed, true again if the callback opened another
  // window.
  if (isSubWindows) {
    gui.BringWindowToFront(100);
    gui.FocusWindow(100);
  }
}

void ConsoleManager::DrawLogPage() {
  using detail_ConsoleManager::Marked;
  platform::GUI& gui = platform::GUI::Current();
  gui.Space(spaceHeight);
  // The index of the last page, from the count of the previous pass. With 100 lines a page, 250
  // lines give 2, shown as 3 pages.
  const int pagesCount = perPageMsgCount > 0 ? realCount / perPageMsgCount : 0;
  // A narrower filter can shrink the list below the current page, so the page is pulled back into
  // range.
  curPageCount = std::clamp(curPageCount, 0, pagesCount);

  gui.BeginHorizontal();
  gui.Label("日志数量 <" + std::to_string(realCount) + ">", nullptr, defaultLayoutOpt);
  gui.Label("页数 <" + std::to_string(curPageCount + 1) + "/" + std::to_string(pagesCount + 1) + ">", nullptr, defaultLayoutOpt);
  if (gui.Button("复制", defaultLayoutOpt)) {
    std::string text;
    for (const std::string& line : GetAllLog()) {
      if (!text.empty()) text += "\n";
      text += line;
    }
    gui.systemCopyBuffer = std::move(text);
  }
  gui.EndHorizontal();

  gui.BeginHorizontal();
  if (gui.Button("上一页", defaultLayoutOpt)) curPageCount = std::max(curPageCount - 1, 0);
  if (gui.Button("下一页", defaultLayoutOpt)) curPageCount = std::min(curPageCount + 1, pagesCount);
  if (gui.Button("清除全部日志", defaultLayoutOpt)) {
    logs_->Clear();
    curPageCount = 0;
  }
  gui.EndHorizontal();

  gui.Label("筛选器", nullptr, defaultLayoutOpt);
  gui.BeginHorizontal();
  // A toggled filter already applies to the list drawn below; the count and page labels above
  // follow on the next pass.
  if (gui.Button(Marked(_info, "Log"), defaultLayoutOpt)) _info = !_info;
  if (gui.Button(Marked(_warn, "Warn"), defaultLayoutOpt)) _warn = !_warn;
  if (gui.Button(Marked(_error, "Error"), defaultLayoutOpt)) _error = !_error;
  gui.EndHorizontal();

  gui.BeginHorizontal();
  if (gui.Button(Marked(_case, "区分大小写"), defaultLayoutOpt)) _case = !_case;
  _searchKey = gui.TextField(_searchKey, defaultLayoutOpt);
  if (gui.Button("X", defaultLayoutOpt)) _searchKey.clear();
  gui.EndHorizontal();

  logScrollPos = gui.BeginScrollView(logScrollPos);
  // Recounted in every pass. Passing lines outside the page are counted too, since the total sets
  // the number of pages.
  realCount = 0;
  const std::string lowerKey = detail_ConsoleManager::Lower(_searchKey);
  const int first = curPageCount * perPageMsgCount;
  try {
    for (const CONSOLE_LOG& line : logs_->Snapshot()) {
      if (!Passes(line, lowerKey)) continue;
      if (realCount >= first && realCount < first + perPageMsgCount) {
        const platform::GUIStyle* style = line.level == LogLevel::Error  ? &errorColor
                                          : line.level == LogLevel::Warn ? &warningColor
                                                                         : nullptr;
        gui.Label(line.msg, style);
      }
      ++realCount;
    }
  } catch (const std::exception&) {
    // The list ends for this pass; the page stays usable.
  }
  // Reached after an exception as well, so the scroll view opened above is still closed.
  gui.EndScrollView();
}

}  // namespace core
