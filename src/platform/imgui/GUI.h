// The engine's immediate-mode GUI, headless: every drawing call of a pass is
// recorded (kind, caption, window, style) so that tests can read what was shown,
// and clicks and typed texts queued by a test are answered by the controls of the
// next pass. Layout is flow only: nothing is measured, rectangles given are kept.
//
//   platform::GUI& gui = platform::GUI::Current();
//   gui.Click("发送");                       // a test: the next pass's "发送" button reports a click
//   gui.BeginPass();
//   if (gui.Button("发送")) Send(text);
//   text = gui.TextField(text);
//   gui.EndPass();
//   gui.Shows("发送");                       // true: the last pass drew it
//
// Main thread only, one GUI per process (Reset gives a fresh one to each test).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

namespace platform {

struct GUIRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const GUIRect&, const GUIRect&) = default;
};

// A text style: colour, size, background and alignment as the console sets them.
struct GUIStyle {
  Color textColor = Color::White();
  bool background = true;
  int fontSize = 0;
  bool centred = false;
};

// The skin's styles and scrollbar metrics.
struct GUISkin {
  std::string font;
  GUIStyle button;
  GUIStyle textField;
  GUIStyle label;
  float verticalScrollbarThumbWidth = 0;
  float verticalScrollbarWidth = 0;
  float horizontalScrollbarHeight = 0;
  float horizontalScrollbarThumbHeight = 16;
};

// Size limits of a laid-out control; zero means none.
struct GUILayoutOptions {
  float maxWidth = 0;
  float maxHeight = 0;
  float width = 0;
};

class GUI {
 public:
  enum class Kind { Window, Toolbar, Button, Label, TextField, SelectionGrid, Box, ScrollView, Space };
  struct Control {
    Kind kind = Kind::Label;
    int window = -1;  // the window it was drawn in, -1 outside every window
    std::string text;
    std::vector<std::string> items;  // toolbar and grid captions
    int selected = -1;
    GUIRect rect;
    GUIStyle style;
    Color background = Color::White();
  };

  static GUI& Current();
  // A fresh GUI: no pass, no queued input, empty clipboard.
  static void Reset();

  void BeginPass();
  void EndPass();
  bool InPass() const { return inPass_; }
  // The controls of the last finished pass, in drawing order.
  const std::vector<Control>& Controls() const { return last_; }
  // A control of the last pass whose text (or one of whose items) equals `text`.
  bool Shows(std::string_view text) const;
  // The captions of the last pass's buttons, in order.
  std::vector<std::string> Buttons() const;
  // The texts of the last pass's labels, in order.
  std::vector<std::string> Labels() const;

  // Test input, consumed by the next pass: a click on the first button, toolbar
  // item or grid item with this caption (the `occurrence`-th when several), and a
  // text typed into the `index`-th text field of the pass (from 0).
  void Click(std::string caption, int occurrence = 0);
  void Type(int index, std::string text);
  bool HasPendingInput() const { return !clicks_.empty() || !typed_.empty(); }

  // Drawing calls.
  void BeginWindow(int id, GUIRect rect, std::string_view title);
  void EndWindow();
  void FocusWindow(int id) { focused_ = id; }
  void BringWindowToFront(int id) { front_ = id; }
  int FocusedWindow() const { return focused_; }
  bool Button(std::string_view caption, GUILayoutOptions options = {});
  bool Button(GUIRect rect, std::string_view caption);
  void Label(std::string_view text, const GUIStyle* style = nullptr, GUILayoutOptions options = {});
  std::string TextField(std::string_view value, GUILayoutOptions options = {});
  int Toolbar(int selected, const std::vector<std::string>& captions);
  int SelectionGrid(int selected, const std::vector<std::string>& captions, int columns);
  void Box(std::string_view text = {});
  Vector2 BeginScrollView(Vector2 position);
  void EndScrollView();
  void Space(float pixels);
  void BeginHorizontal() {}
  void EndHorizontal() {}
  // The rectangle of the last control drawn (what the engine reports on repaint).
  GUIRect LastRect() const { return lastRect_; }

  // The tint of the windows and controls drawn next.
  Color backgroundColor = Color::White();
  GUISkin skin;
  // The system clipboard.
  std::string systemCopyBuffer;

 private:
  Control& Add(Kind kind, std::string_view text);
  bool TakeClick(std::string_view caption);
  int ClickedItem(const std::vector<std::string>& captions);

  struct PendingClick {
    std::string caption;
    int occurrence;
  };
  bool inPass_ = false;
  std::vector<Control> current_;
  std::vector<Control> last_;
  std::deque<PendingClick> clicks_;
  std::vector<std::pair<int, std::string>> typed_;
  int fieldIndex_ = 0;
  std::vector<int> windows_;
  int focused_ = -1;
  int front_ = -1;
  GUIRect lastRect_;
};

}  // namespace platform
