/*
 * Builds interface packages and dialog rows in memory and records what the tip and message dialogs
 * are given. The recorders write to static members, which outlive the dialog that filled them, so
 * a test can read them after it closes and has to clear them before it starts.
 */
#include "social/testing/SocialScreenKit.h"

#include <algorithm>

#include "social/profile/UnitHead.h"
#include "ui/UITemplate.h"

namespace social::screen_kit {

platform::ObjectDesc Part(std::string name, std::string type, std::string src, std::string url) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.src = std::move(src);
  d.url = std::move(url);
  return d;
}

void AddHeadPackage() {
  platform::ObjectDesc head;
  for (const char* n : {"icon", "titleIcon", "headBoxIcon"}) head.children.push_back(Part(n, "loader"));
  head.controllers.push_back({"title", {"0", "1"}});
  platform::UIPackage::AddPackage("IconHead")->AddComponentDesc("UnitHead", head);
  UnitHead::Register();
}

void AddDialogRows(player::PlayerTestBed& bed, const std::string& package,
                   std::initializer_list<std::pair<const char*, const char*>> rows) {
  for (const auto& [name, component] : rows) {
    // A name not yet in the map gets a new row; a known one is overwritten.
    ui::UITemplateRow& row = bed.Rows()[name];
    row.Name = name;
    row.Package = {package};
    row.Component = component;
    row.Layer = ui::DialogLayer::Popop;
  }
}

// Compares whole texts, so part of a tip does not match.
bool TipRecorder::Shown(std::string_view text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

void MsgBoxRecorder::Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()>) {
  contents.push_back(content);
  // Only the latest box's OK action is kept, while contents grows with each box.
  okAction = std::move(ok);
}

void MsgBoxRecorder::SetupWithHook(const std::string&, const std::string& content, const std::string&, std::function<void()> ok,
                                   std::function<void()>, std::function<void(bool)>) {
  contents.push_back(content);
  // The hook is dropped, so both forms of the box look alike to the test.
  okAction = std::move(ok);
}

void MsgBoxRecorder::Clear() {
  contents.clear();
  okAction = nullptr;
}

}  // namespace social::screen_kit
