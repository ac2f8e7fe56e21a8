/*
 * Scrolls queued server notices across a strip, one at a time. AddText appends to the list in the
 * session's NetNode, and ReportDialog::OnUpdate hands the head to ReportItem, which filters its
 * markup and moves it each frame. The head stays queued while it scrolls and is erased by the end
 * callback, so the next frame starts the following notice or closes the dialog. IsDisplaying is
 * the link between the two: while it is set, no new notice is started.
 */
#include "activity/events/ReportDialog.h"

#include <cctype>
#include <memory>

#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/ActivityEvents.h"
#include "net/NetNode.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"

namespace activity {

namespace detail_ReportDialog {

std::vector<pbproto::SystemTipNotify>* Queue() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<net::NetNode>().textList : nullptr;
}

// Only the text is lowered, so the prefix must be given in lower case. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The src of an <img ...> tag; empty when it has none that reads.
std::string_view ImageSource(std::string_view tag) {
  const std::size_t src = tag.find("src=");
  if (src == std::string_view::npos || src + 5 > tag.size()) return {};
  const char quote = tag[src + 4];
  if (quote != '\'' && quote != '"') return {};
  const std::size_t close = tag.find(quote, src + 5);
  return close == std::string_view::npos ? std::string_view{} : tag.substr(src + 5, close - src - 5);
}

}  // namespace detail_ReportDialog

// ---- the scrolling text ----

void ReportItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ReportItem>(); });
}

void ReportItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  _speed = config::ClientParameterTable::RollingSpeed;
}

void ReportItem::DescribeFields(ui::BindFieldList& f) { f.Control("_text", _text, "GRichTextField"); }

std::string ReportItem::SafeText(std::string_view content) {
  std::string out;
  out.reserve(content.size());
  std::size_t pos = 0;
  while (pos < content.size()) {
    const std::size_t open = content.find('<', pos);
    if (open == std::string_view::npos) break;
    if (!detail_ReportDialog::StartsWithNoCase(content.substr(open), "<img")) {
      // Any other tag is copied through its opening bracket only; the scan goes on right behind
      // it.
      out.append(content.substr(pos, open + 1 - pos));
      pos = open + 1;
      continue;
    }
    // An image tag that never closes runs to the end of the text and is dropped with it: "Hi <img
    // src=" becomes "Hi ".
    const std::size_t close = content.find('>', open);
    const std::string_view tag =
        content.substr(open, close == std::string_view::npos ? std::string_view::npos : close + 1 - open);
    out.append(content.substr(pos, open - pos));
    const std::string_view src = detail_ReportDialog::ImageSource(tag);
    if (close != std::string_view::npos && src.substr(0, 5) == "ui://") {
      out.append(tag);
    } else {
      core::Log::Warn("[Report] an inline image not from a package left out of a notice");
    }
    if (close == std::string_view::npos) return out;
    pos = close + 1;
  }
  if (pos < content.size()) out.append(content.substr(pos));
  return out;
}

void ReportItem::ShowTip(const std::string& desc, bool loop, std::function<void()> end) {
  _desc = desc;
  _loop = loop;
  _end = std::move(end);
  if (!_text) return;
  _text->SetText(SafeText(desc));
  // Measured after SetText, so that it is the width of the new text. Update uses it as the
  // distance to go beyond the left edge.
  endPos.x = _text->Width();
  _text->SetXY(kStartX, 0);
  change = {_speed, 0, 0};
  IsDisplaying = true;
}

void ReportItem::Update() {
  if (!IsDisplaying || !_text) return;
  // The text is out once its whole width has passed x = 0. A text 200 wide travels from 490 to
  // -200, which at speed 50 takes 13.8 seconds of fixed steps.
  if (_text->X() < -endPos.x) {
    if (_loop) {
      ShowTip(_desc, _loop, _end);
      return;
    }
    _text->SetXY(kStartX, 0);
    IsDisplaying = false;
    // The flag is cleared first and the callback is run from a copy, so that a callback may call
    // ShowTip, which replaces _end and sets the flag again.
    if (auto end = _end) end();
    return;
  }
  _text->SetXY(_text->X() - change.x * platform::Time::FixedDeltaTime(), _text->Y());
}

// ---- the ticker ----

void ReportDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_text", _text, "ReportItem");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void ReportDialog::AddText(const pbproto::SystemTipNotify& message) {
  if (auto* queue = detail_ReportDialog::Queue()) queue->push_back(message);
}

void ReportDialog::OnUpdate() {
  UIDialog::OnUpdate();
  std::vector<pbproto::SystemTipNotify>* queue = detail_ReportDialog::Queue();
  if (!queue || queue->empty()) {
    Close();
    return;
  }
  if (!_text) return;
  if (!_text->IsDisplaying) {
    const pbproto::SystemTipNotify& head = queue->front();
    int layout = 0;
    if (head.type == pbproto::SystemTipType::SystemTipLordLoginRollingNotice) layout = 1;
    if (head.type == pbproto::SystemTipType::SystemTipServerNaming) layout = 2;
    // A controller without that page keeps its current one.
    if (_state && _state->PageCount() > layout) _state->SetSelectedIndex(layout);
    // The callback fetches the queue again when it runs, as the agent may be gone or the list
    // emptied by then. ShowTip copies the content, so notices added during the scroll cannot
    // disturb it.
    _text->ShowTip(head.content, false, [] {
      if (auto* list = detail_ReportDialog::Queue(); list && !list->empty()) list->erase(list->begin());
    });
  }
  _text->Update();
}

}  // namespace activity
