/*
 * Records what a pass draws and answers buttons, grids, toolbars and text fields from queued
 * input. Click and Type fill the queues before a pass; BeginPass starts a new recording, the
 * drawing calls append to it through Add, and EndPass publishes it and drops leftover input. The
 * queries read only the published pass, so they see nothing of one still being drawn.
 */
#include "platform/imgui/GUI.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace detail_GUI {
std::unique_ptr<GUI>& Instance() {
  static std::unique_ptr<GUI> gui = std::make_unique<GUI>();
  return gui;
}
}  // namespace detail_GUI

GUI& GUI::Current() { return *detail_GUI::Instance(); }

// Destroys the old object, so a reference obtained from Current before this must not be used after
// it.
void GUI::Reset() { detail_GUI::Instance() = std::make_unique<GUI>(); }

void GUI::BeginPass() {
  inPass_ = true;
  current_.clear();
  windows_.clear();
  fieldIndex_ = 0;
}

void GUI::EndPass() {
  inPass_ = false;
  last_ = std::move(current_);
  // A moved-from vector has an unspecified state; clear makes it certainly empty.
  current_.clear();
  // Input for controls the pass did not draw goes nowhere, as a tap on empty screen.
  clicks_.clear();
  typed_.clear();
}

bool GUI::Shows(std::string_view text) const {
  return std::any_of(last_.begin(), last_.end(), [&](const Control& c) {
    return c.text == text || std::find(c.items.begin(), c.items.end(), text) != c.items.end();
  });
}

std::vector<std::string> GUI::Buttons() const {
  std::vector<std::string> out;
  for (const Control& c : last_)
    if (c.kind == Kind::Button) out.push_back(c.text);
  return out;
}

std::vector<std::string> GUI::Labels() const {
  std::vector<std::string> out;
  for (const Control& c : last_)
    if (c.kind == Kind::Label) out.push_back(c.text);
  return out;
}

void GUI::Click(std::string caption, int occurrence) { clicks_.push_back({std::move(caption), occurrence}); }

void GUI::Type(int index, std::string text) { typed_.emplace_back(index, std::move(text)); }

GUI::Control& GUI::Add(Kind kind, std::string_view text) {
  Control c;
  c.kind = kind;
  // windows_ is a stack, so controls in a nested window carry the inner id.
  c.window = windows_.empty() ? -1 : windows_.back();
  c.text = std::string(text);
  c.background = backgroundColor;
  current_.push_back(std::move(c));
  // The reference holds only until the next Add, which may reallocate current_.
  return current_.back();
}

bool GUI::TakeClick(std::string_view caption) {
  for (auto it = clicks_.begin(); it != clicks_.end(); ++it) {
    if (it->caption != caption) continue;
    // Each control with the caption counts the click down: after Click("Go", 1) the first "Go"
    // lowers it to 0 and reports false, the second takes it. Returning at the first match leaves
    // later clicks on the same caption for the controls that follow.
    if (it->occurrence > 0) {
      --it->occurrence;
      return false;
    }
    clicks_.erase(it);
    return true;
  }
  return false;
}

int GUI::ClickedItem(const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < captions.size(); ++i)
    if (TakeClick(captions[i])) return static_cast<int>(i);
  return -1;
}

void GUI::BeginWindow(int id, GUIRect rect, std::string_view title) {
  Control& c = Add(Kind::Window, title);
  c.rect = rect;
  c.selected = id;
  // Pushed after Add, so the window's own record names the window around it, not itself.
  windows_.push_back(id);
  lastRect_ = rect;
}

void GUI::EndWindow() {
  if (!windows_.empty()) windows_.pop_back();
}

bool GUI::Button(std::string_view caption, GUILayoutOptions options) {
  Control& c = Add(Kind::Button, caption);
  c.style = skin.button;
  c.rect.width = options.width;
  c.rect.height = options.maxHeight;
  lastRect_ = c.rect;
  return TakeClick(caption);
}

bool GUI::Button(GUIRect rect, std::string_view caption) {
  Control& c = Add(Kind::Button, caption);
  c.style = skin.button;
  c.rect = rect;
  lastRect_ = rect;
  return TakeClick(caption);
}

void GUI::Label(std::string_view text, const GUIStyle* style, GUILayoutOptions options) {
  Control& c = Add(Kind::Label, text);
  c.style = style ? *style : skin.label;
  c.rect.height = options.maxHeight;
  lastRect_ = c.rect;
}

std::string GUI::TextField(std::string_view value, GUILayoutOptions options) {
  const int index = fieldIndex_++;
  std::string text(value);
  for (auto it = typed_.begin(); it != typed_.end(); ++it) {
    if (it->first == index) {
      text = std::move(it->second);
      // Erased so that the text is used once; the loop must stop here, as erase invalidates the
      // iterator.
      typed_.erase(it);
      break;
    }
  }
  // Recorded after any typed replacement, so Shows finds the text the field returned.
  Control& c = Add(Kind::TextField, text);
  c.style = skin.textField;
  c.selected = index;
  c.rect.height = options.maxHeight;
  lastRect_ = c.rect;
  return text;
}

int GUI::Toolbar(int selected, const std::vector<std::string>& captions) {
  Control& c = Add(Kind::Toolbar, {});
  c.items = captions;
  // This is the selection passed in; a click changes only the return value, which the caller has
  // to keep.
  c.selected = selected;
  const int clicked = ClickedItem(captions);
  return clicked >= 0 ? clicked : selected;
}

int GUI::SelectionGrid(int selected, const std::vector<std::string>& captions, int columns) {
  Control& c = Add(Kind::SelectionGrid, {});
  c.items = captions;
  c.selected = selected;
  const int clicked = ClickedItem(captions);
  return clicked >= 0 ? clicked : selected;
}

void GUI::Box(std::string_view text) { lastRect_ = Add(Kind::Box, text).rect; }

Vector2 GUI::BeginScrollView(Vector2 position) {
  Add(Kind::ScrollView, {});
  return position;
}

void GUI::EndScrollView() {}

// lastRect_ stays as it was, so LastRect ignores the gap.
void GUI::Space(float pixels) {
  Control& c = Add(Kind::Space, {});
  c.rect.height = pixels;
}

}  // namespace platform
