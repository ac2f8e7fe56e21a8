/*
 * Holds the state of the basic controls and raises their events; nothing here draws. Taps, typing,
 * submits and link clicks first check or change the control's own state, then call its listeners,
 * so a listener reads the new state. Rich text is scanned afresh from the current text on each
 * query, with no parsed form kept. The UTF-8 decoder near the end serves both the input
 * restriction and the emoji lookup, and it reports a malformed byte as length 0, which each caller
 * must step over itself.
 */
#include "platform/uitk/GBasicControls.h"

#include "platform/uitk/ControllerPage.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <vector>

#include "platform/uitk/RichText.h"
#include "platform/uitk/Stage.h"

namespace platform {

namespace detail_GBasicControls {
// The code points of text that each match the pattern on their own; an invalid pattern keeps
// the text as it is (logged).
std::string KeepMatching(const std::string& text, const std::string& pattern) {
  // Typing runs this for every change: the pattern is compiled once until it changes.
  static std::string compiledPattern;
  // Static, so one compiled pattern is shared by every input; inputs with different restrictions
  // that take turns compile again at each switch.
  static std::optional<std::regex> compiled;
  if (!compiled || compiledPattern != pattern) {
    // Emptied before the attempt, so a pattern that throws can't leave the previous expression in
    // use under the new pattern's name.
    compiled.reset();
    compiledPattern = pattern;
    try {
      compiled.emplace(pattern);
    } catch (const std::regex_error&) {
      Debug::LogError("[GTextInput] input restriction \"" + pattern + "\" is no regular expression");
      return text;
    }
  }
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t codePoint = 0;
    std::size_t n = DecodeUtf8At(text, i, codePoint);
    // Without this step a length of 0 would keep the loop on the same byte for ever.
    if (n == 0) n = 1;  // a malformed byte stands alone
    const std::string point = text.substr(i, n);
    // The whole character has to match, not a part of it: with "[0-9]", "a1b2" becomes "12".
    if (std::regex_match(point, *compiled)) kept += point;
    i += n;
  }
  return kept;
}
}  // namespace detail_GBasicControls

const UIColor& GButton::Color() const { return titleColor_; }
void GButton::SetColor(const UIColor& color) { titleColor_ = color; }
const char* GButton::TypeName() const { return "GButton"; }

const UIColor& GTextField::Color() const { return color_; }
void GTextField::SetColor(const UIColor& color) { color_ = color; }
const char* GTextField::TypeName() const { return "GTextField"; }

// New text drops the template, so the next FlushVars takes this text as its template. Variables
// set earlier stay and apply to it too.
void GTextField::SetText(std::string text) {
  text_ = std::move(text);
  hasTemplate_ = false;
}

// Changes nothing on show until FlushVars runs.
void GTextField::SetVar(const std::string& name, std::string value) { vars_[name] = std::move(value); }

void GRichTextField::SetEmojies(std::shared_ptr<const EmojiMap> emojies) { emojies_ = std::move(emojies); }
const char* GRichTextField::TypeName() const { return "GRichTextField"; }

void GTextInput::SetValidator(std::function<bool(const std::string&)> validator) { validator_ = std::move(validator); }
bool GTextInput::IsValid() const { return !validator_ || validator_(Text()); }
const char* GTextInput::TypeName() const { return "GTextInput"; }

const char* GProgressBar::TypeName() const { return "GProgressBar"; }

const UIColor& GGraph::Color() const { return fillColor_; }
void GGraph::SetColor(const UIColor& color) { fillColor_ = color; }
const char* GGraph::TypeName() const { return "GGraph"; }

bool GButton::FireClick() {
  if (!TakesTap()) return false;
  // The finger going down moves the focus before the button reacts (GObject::FireClick).
  {
    auto keep = weak_from_this().lock();
    Stage::Inst().SetFocus(this);
    // Moving the focus can leave the button hidden, disposed or otherwise closed to taps, so this
    // is asked again while `keep` still holds the object. The result is true although no click
    // follows, because the tap has already moved the focus.
    if (!TakesTap()) return true;
  }
  if (soundEnabled_) Stage::Inst().PlayClickSound();
  // Selection and page change before the listeners run, so they see the new state. A radio button
  // tapped twice stays selected; clearing the others of its group isn't done here.
  if (mode_ == Mode::Check) selected_ = !selected_;
  if (mode_ == Mode::Radio) selected_ = true;
  if (!relatedController_.empty()) {
    for (GComponent* owner = Parent(); owner; owner = owner->Parent()) {
      if (Controller* c = owner->GetController(relatedController_)) {
        uitk::SelectPage(c, relatedPage_);
        break;
      }
    }
  }
  // The listeners, or the nearest parent's when the button has none (GObject::FireClick).
  return GObject::FireClick();
}

// Finds quoted sources only. In "<img src='a.png'/>" src= stands at 5, the quote at 9 and the
// address begins at 10; the closing quote at 15 gives a length of 15 - 5 - 5 = 5, "a.png".
std::vector<std::string> GRichTextField::ImageSources() const {
  std::vector<std::string> out;
  const std::string& t = Text();
  std::size_t pos = 0;
  while ((pos = t.find("<img", pos)) != std::string::npos) {
    const std::size_t end = t.find('>', pos);
    if (end == std::string::npos) break;
    const std::string_view tag(t.data() + pos, end - pos);
    const std::size_t src = tag.find("src=");
    // Makes sure that the character after "src=" lies inside the tag before it is read as the
    // quote.
    if (src != std::string_view::npos && src + 5 <= tag.size()) {
      const char quote = tag[src + 4];
      if (quote == '\'' || quote == '"') {
        const std::size_t close = tag.find(quote, src + 5);
        if (close != std::string_view::npos) out.emplace_back(tag.substr(src + 5, close - src - 5));
      }
    }
    pos = end;
  }
  return out;
}

// An emoji that occurs twice is listed twice; malformed bytes and code points the map lacks are
// passed over.
std::vector<std::string> GRichTextField::EmojiImages() const {
  std::vector<std::string> out;
  if (!emojies_ || emojies_->empty()) return out;
  const std::string& t = Text();
  for (std::size_t pos = 0; pos < t.size();) {
    std::uint32_t cp = 0;
    const std::size_t n = DecodeUtf8At(t, pos, cp);
    if (n == 0) {
      ++pos;
      continue;
    }
    if (auto it = emojies_->find(cp); it != emojies_->end()) out.push_back(it->second);
    pos += n;
  }
  return out;
}

std::vector<std::string> GRichTextField::Links() const {
  // Both forms of a link, in the order they stand: [url=data] and <a href='data'> (or "data").
  std::vector<std::string> out;
  const std::string& t = Text();
  static constexpr std::string_view kUbb = "[url=";
  static constexpr std::string_view kHtml = "<a href=";
  std::size_t pos = 0;
  while (pos < t.size()) {
    const std::size_t ubb = t.find(kUbb, pos);
    const std::size_t html = t.find(kHtml, pos);
    if (ubb == std::string::npos && html == std::string::npos) break;
    // npos is the largest size_t, so this also picks the right form when just one of the two was
    // found.
    if (ubb < html) {
      const std::size_t begin = ubb + kUbb.size();
      const std::size_t end = t.find(']', begin);
      if (end == std::string::npos) break;
      out.push_back(t.substr(begin, end - begin));
      pos = end;
      continue;
    }
    const std::size_t quoteAt = html + kHtml.size();
    const char quote = quoteAt < t.size() ? t[quoteAt] : '\0';
    if (quote != '\'' && quote != '"') {
      pos = quoteAt;  // not a quoted address: no link
      continue;
    }
    const std::size_t end = t.find(quote, quoteAt + 1);
    if (end == std::string::npos) break;
    out.push_back(t.substr(quoteAt + 1, end - quoteAt - 1));
    pos = end;
  }
  return out;
}

// Checks against the text as it stands now, so data from a link since replaced raises nothing.
// Several links with equal data still raise one event.
bool GRichTextField::ClickLink(const std::string& data) {
  const std::vector<std::string> links = Links();
  if (std::find(links.begin(), links.end(), data) == links.end()) return false;
  EventContext ctx;
  ctx.sender = this;
  ctx.initiator = this;
  ctx.data = data;
  onClickLink_.Call(ctx);
  return true;
}

// Replaces the whole text rather than appending to it. The restriction runs before the cut, so
// dropped characters don't use up the length.
void GTextInput::Type(std::string text) {
  if (!restrict_.empty()) text = detail_GBasicControls::KeepMatching(text, restrict_);
  if (maxLength_ > 0) {
    // Cut at a code point boundary: count lead bytes only.
    int points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Continuation bytes have the form 10xxxxxx and aren't counted. With a limit of 2, "aéb"
      // counts a, then é at its lead byte, and reaches 3 at b, index 3; cutting there keeps both
      // bytes of é.
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++points > maxLength_) {
        text.resize(i);
        break;
      }
    }
  }
  SetText(std::move(text));
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onChanged_.Call(ctx);
}

bool GTextInput::Submit() {
  if (!IsValid()) return false;
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onSubmit_.Call(ctx);
  return true;
}

double GProgressBar::Percent() const {
  // Also keeps the division below from a zero or negative range. With min 20, max 120 and value 45
  // the share is 25 / 100 = 0.25.
  if (max_ <= min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

// Each draw call starts with Clear, so the graph holds one shape at a time: rectangle, regular
// polygon or free corners.
void GGraph::DrawRect(float width, float height, int lineSize, UIColor lineColor, UIColor fillColor) {
  Clear();
  SetSize(width, height);
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  fillColor_ = fillColor;
  isRect_ = true;
  sides_ = 0;
}

void GGraph::DrawRegularPolygon(int sides, int lineSize, UIColor centerColor, UIColor lineColor, UIColor fillColor,
                                float rotation, std::vector<float> distances) {
  Clear();
  lineSize_ = lineSize;
  centerColor_ = centerColor;
  lineColor_ = lineColor;
  fillColor_ = fillColor;
  rotation_ = rotation;
  sides_ = sides;
  distances_ = std::move(distances);
  isRect_ = false;
}

// Resets what marks a shape as present; colours, line size, rotation and distances keep their last
// values.
void GGraph::Clear() {
  isRect_ = false;
  sides_ = 0;
  polygon_.clear();
}

// The corners come by value, so passing the graph's own PolygonPoints() survives the Clear.
void GGraph::DrawPolygon(std::vector<Vector2> points, UIColor fillColor) {
  Clear();
  lineSize_ = 0;
  fillColor_ = fillColor;
  polygon_ = std::move(points);
}

// Returns the number of bytes read, or 0 at the end of the text or on a malformed sequence,
// leaving `codePoint` untouched. The bytes E2 82 AC give 2, then 0x82, then 0x20AC, with length 3.
std::size_t DecodeUtf8At(std::string_view text, std::size_t pos, std::uint32_t& codePoint) {
  if (pos >= text.size()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t len = 0;
  std::uint32_t cp = 0;
  if (lead < 0x80) return codePoint = lead, 1;
  if ((lead & 0xE0) == 0xC0)
    len = 2, cp = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0)
    len = 3, cp = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0)
    len = 4, cp = lead & 0x07;
  else
    return 0;
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (pos + len > text.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  // Overlong forms, surrogates and values above U+10FFFF are not code points.
  static constexpr std::uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  // kMin is indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must reach, and
  // is refused.
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  codePoint = cp;
  return len;
}

// The inverse of DecodeUtf8At; a value that is no code point gives an empty string. U+00E9 takes
// two bytes: 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
std::string EncodeUtf8(std::uint32_t cp) {
  std::string out;
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Apply it once: a second pass would escape the ampersands the first one wrote. Square brackets
// are replaced as well, since "[url=" opens a link. Bytes of multi-byte characters match no case
// and pass unchanged.
std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '[':
        out += "&#91;";
        break;
      case ']':
        out += "&#93;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Escapes for rich fields alone, as a plain field has no markup to guard against. Text() of a rich
// field then returns the escaped form.
void SetPlainText(GTextField* field, std::string_view text) {
  if (field == nullptr) return;
  field->SetText(dynamic_cast<GRichTextField*>(field) ? EscapeRichText(text) : std::string(text));
}

// Rebuilds the text from the kept template, so a variable changed later can be flushed again. "Lv
// {n=1}/{m}" with only m set to 9 gives "Lv 1/9".
void GTextField::FlushVars() {
  if (!hasTemplate_) {
    template_ = text_;
    hasTemplate_ = true;
  }
  std::string out;
  std::size_t i = 0;
  while (i < template_.size()) {
    const std::size_t open = template_.find('{', i);
    const std::size_t close = open == std::string::npos ? std::string::npos : template_.find('}', open);
    if (close == std::string::npos) {
      // No complete placeholder is left, so the rest is copied as it stands, an unclosed brace
      // included.
      out.append(template_, i, std::string::npos);
      break;
    }
    out.append(template_, i, open - i);
    const std::string inner = template_.substr(open + 1, close - open - 1);
    const std::size_t eq = inner.find('=');
    const std::string name = inner.substr(0, eq);
    if (auto it = vars_.find(name); it != vars_.end()) {
      // Inserted values aren't scanned again: braces inside a value appear literally.
      out += it->second;
    } else if (eq != std::string::npos) {
      out += inner.substr(eq + 1);
    } else {
      out.append(template_, open, close - open + 1);
    }
    i = close + 1;
  }
  // Assigned directly, because SetText would discard the template.
  text_ = std::move(out);
}

}  // namespace platform
