// The developer console: a tabbed window over the game with a log page (the
// last 2000 lines of the engine's log, paged, filtered by level and searched)
// and slots for the pages the game supplies. It exists only in Dev builds: in
// any other build it never shows and captures nothing. A hidden tap gesture in
// the left corners opens it (ConsoleHelper).
//
//   core::ConsoleManager& console = core::ConsoleManager::Create();   // once, kept across scenes
//   console.RegisterPage(static_cast<int>(core::ConsoleManager::Page::Command), commandPage);
//   console.SetShowConsonle(true);     // drawn in every end-of-frame GUI pass while shown
//
// Lines arrive from any thread through the logger; they are kept in a buffer
// with its own lock, which the page reads on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/IConsolePage.h"
#include "core/ILogTarget.h"
#include "core/LogLevel.h"
#include "platform/engine/Component.h"
#include "platform/imgui/GUI.h"

namespace core {

struct CONSOLE_LOG {
  LogLevel level = LogLevel::Info;
  std::string msg;
};

// The captured lines: a log target that keeps the last `capacity` lines.
class ConsoleLogBuffer final : public ILogTarget {
 public:
  explicit ConsoleLogBuffer(std::size_t capacity) : capacity_(capacity) {}
  void Write(LogLevel level, std::string_view message) override;
  void Close() override {}
  std::deque<CONSOLE_LOG> Snapshot() const;
  std::size_t Count() const;
  void Clear();
  // The console is gone: later lines are not kept.
  void Detach();

 private:
  mutable std::mutex mutex_;
  std::size_t capacity_;
  bool detached_ = false;
  std::deque<CONSOLE_LOG> lines_;
};

class ConsoleManager : public platform::Component {
 public:
  enum class Page : std::int32_t { Command = 0, Loggin = 1, Test = 2, Close = 3 };
  using VisibleHandler = std::function<void(ConsoleManager& console, bool visible)>;
  // Draws the sub-window's content in the given rectangle and returns its current selection.
  using SubWindowDraw = std::function<int(platform::GUIRect rect)>;
  using SubWindowClose = std::function<void(int result)>;

  static constexpr int MAX_LOG_LENGTH = 2000;

  // True when the build's code name is Dev.
  static bool CanThisPublishShow();
  // The one console, or null before Create (or after it was destroyed).
  static ConsoleManager* Instance();
  // The one console, made on the first call on an object kept across scene loads.
  static ConsoleManager& Create();
  // Subscribers are told of every write of isShowConsonle (changed or not), before it is stored.
  static int AddOnConsoleChangeVisble(VisibleHandler handler);
  static void RemoveOnConsoleChangeVisble(int id);

  bool isShowConsonle() const { return _isShowConsonle; }
  // Stores v, or false when this build may not show the console.
  void SetShowConsonle(bool v);
  void RegisterPage(int index, std::shared_ptr<IConsolePage> page);
  void RegisterFont(std::string fontName) { font = std::move(fontName); }
  // A title null or empty shows "SubWindows".
  void OpenSubWindow(SubWindowDraw popFunc, SubWindowClose onClose, std::string title);
  // The current page's lines that pass the filters, as "[<level>] <message>".
  std::vector<std::string> GetAllLog() const;
  // The log target side: keeps the line (Dev builds only).
  void Write(LogLevel level, std::string_view message);
  void Close() {}
  std::deque<CONSOLE_LOG> allLogs() const { return logs_->Snapshot(); }
  // One GUI pass of the console (the end-of-frame pass calls it while shown).
  void OnGUI();

  // The console's state, as its pages and tests read it.
  int perPageMsgCount = 20;
  int curPageCount = 0;
  int realCount = 0;
  std::string _searchKey;
  bool _info = true;
  bool _warn = true;
  bool _error = true;
  bool _case = false;
  platform::Vector2 logScrollPos;
  int curPageIdx = 0;
  std::vector<std::string> tabNames;
  int childControlHeight = 50;
  int childControlWidth = 50;
  float spaceHeight = 25;
  float controlScale = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  platform::GUILayoutOptions defaultLayoutOpt;
  platform::GUIRect windowRect0;
  platform::GUIRect subWindowsRect;
  platform::GUIRect contentScrollRect;
  platform::Vector2 subScrollPos;
  std::string subWindowTitle = "SubWindows";
  bool isSubWindows = false;
  SubWindowDraw subWindowDrawFunc;
  SubWindowClose subWindowCloseFunc;
  platform::GUIStyle errorColor;
  platform::GUIStyle warningColor;
  std::string font;
  std::array<std::shared_ptr<IConsolePage>, 3> pages;

 protected:
  void Awake() override;
  void Update() override;
  void OnEndOfFrame() override;
  void OnDestroy() override;

 private:
  void Layout(int width, int height);
  void DrawLogPage();
  void DrawSubWindow();
  bool Passes(const CONSOLE_LOG& line, std::string_view lowerKey) const;

  bool _CanThisPublishShow = false;
  bool _isShowConsonle = false;
  std::shared_ptr<ConsoleLogBuffer> logs_ = std::make_shared<ConsoleLogBuffer>(MAX_LOG_LENGTH);
};

}  // namespace core
