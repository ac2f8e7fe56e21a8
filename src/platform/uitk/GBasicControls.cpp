#include "platform/uitk/GBasicControls.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Texture2D.h"

#include "platform/assets/AssetHandle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Timers.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <vector>

#include "platform/uitk/RichText.h"
#include "platform/uitk/UIPackage.h"

namespace platform {

namespace detail_GBasicControls {
// The code points of text that each match the pattern on their own; an invalid pattern keeps
// the text as it is (logged).
std::string KeepMatching(const std::string& text, const std::string& pattern) {
  // Typing runs this for every change: the pattern is compiled once until it changes.
  static std::string compiledPattern;
  static std::optional<std::regex> compiled;
  if (!compiled || compiledPattern != pattern) {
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
    if (n == 0) n = 1;  // a malformed byte stands alone
    const std::string point = text.substr(i, n);
    if (std::regex_match(point, *compiled)) kept += point;
    i += n;
  }
  return kept;
}
}  // namespace detail_GBasicControls


bool GButton::FireClick() {
  if (IsDisposed() || !Stage::Inst().Touchable()) return false;
  for (const GObject* o = this; o; o = o->Parent()) {
    if (!o->Visible() || !o->Touchable()) return false;
  }
  if (soundEnabled_) Stage::Inst().PlayClickSound();
  if (mode_ == Mode::Check) selected_ = !selected_;
  if (mode_ == Mode::Radio) selected_ = true;
  auto keep = weak_from_this().lock();
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  OnClick().Call(ctx);
  return true;
}

std::vector<std::string> GRichTextField::ImageSources() const {
  std::vector<std::string> out;
  const std::string& t = Text();
  std::size_t pos = 0;
  while ((pos = t.find("<img", pos)) != std::string::npos) {
    const std::size_t end = t.find('>', pos);
    if (end == std::string::npos) break;
    const std::string_view tag(t.data() + pos, end - pos);
    const std::size_t src = tag.find("src=");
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
  std::vector<std::string> out;
  const std::string& t = Text();
  std::size_t pos = 0;
  while ((pos = t.find("[url=", pos)) != std::string::npos) {
    const std::size_t end = t.find(']', pos);
    if (end == std::string::npos) break;
    out.push_back(t.substr(pos + 5, end - pos - 5));
    pos = end;
  }
  return out;
}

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

void GTextInput::Type(std::string text) {
  if (!restrict_.empty()) text = detail_GBasicControls::KeepMatching(text, restrict_);
  if (maxLength_ > 0) {
    // Cut at a code point boundary: count lead bytes only.
    int points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
  if (max_ <= min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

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

void GGraph::Clear() {
  isRect_ = false;
  sides_ = 0;
  polygon_.clear();
}

void GGraph::DrawPolygon(std::vector<Vector2> points, UIColor fillColor) {
  Clear();
  lineSize_ = 0;
  fillColor_ = fillColor;
  polygon_ = std::move(points);
}

GLoader::~GLoader() = default;

void GLoader::SetUrl(std::string url) {
  if (url == url_) return;
  url_ = std::move(url);
  if (component_) component_->Dispose();
  component_.reset();
  if (url_.rfind("ui://", 0) == 0) {
    auto item = UIPackage::GetItemByURL(url_);
    if (item && item->isComponent) component_ = UIPackage::CreateObjectFromURL(url_);
  }
  if (component_ && Grayed()) component_->SetGrayed(true);
}

void GLoader::SetGrayed(bool grayed) {
  GObject::SetGrayed(grayed);
  if (component_) component_->SetGrayed(grayed);
}

void GLoader::Dispose() {
  if (IsDisposed()) return;
  if (component_) component_->Dispose();
  component_.reset();
  texture_.reset();
  image_.reset();
  GObject::Dispose();
}

GLoader3D::~GLoader3D() {
  if (skeletonHandle_) skeletonHandle_->Release();
  DisposeWrap();
}

void GLoader3D::Dispose() {
  Clear();
  GObject::Dispose();
}

bool GLoader3D::TrySetResource(const std::string& resource) {
  if (resource == resource_ && (state_ == LoadState::Loading || state_ == LoadState::Loaded)) return false;
  resource_ = resource;
  state_ = LoadState::Loading;
  return true;
}

void GLoader3D::Clear() {
  DisposeWrap();
  animation_.reset();
  if (skeletonHandle_) skeletonHandle_->Release();
  skeletonHandle_.reset();
  ResetState();
}

void GLoader3D::ResetState() {
  state_ = LoadState::None;
  resource_.clear();
}

void GLoader3D::SetSkeleton(std::shared_ptr<SkeletonAnimation> animation, std::shared_ptr<AssetHandle> handle,
                            float scale, bool cloneMaterial) {
  DisposeWrap();
  if (skeletonHandle_ && skeletonHandle_ != handle) skeletonHandle_->Release();
  animation_ = std::move(animation);
  skeletonHandle_ = std::move(handle);
  scale_ = scale;
  cloneMaterial_ = cloneMaterial;
  state_ = LoadState::Loaded;
}

void GLoader3D::DisposeWrap() {
  // Taken first: the owner's Dispose may reach back into this loader.
  std::unique_ptr<ILoader3DOwner> owner = std::move(wrapOwner_);
  wrapTarget_.Reset();
  wrapCache_ = false;
  if (owner) owner->Dispose();
}

void GLoader3D::SetWrapTarget(GameObject* target, std::unique_ptr<ILoader3DOwner> owner, bool cloneMaterial,
                              bool cache) {
  DisposeWrap();
  animation_.reset();
  if (skeletonHandle_) skeletonHandle_->Release();
  skeletonHandle_.reset();
  wrapTarget_ = target;
  wrapOwner_ = std::move(owner);
  cloneMaterial_ = cloneMaterial;
  wrapCache_ = cache;
  if (target) {
    state_ = LoadState::Loaded;
    const int uiLayer = LayerMask::NameToLayer("UI");
    std::vector<Transform*> pending{&target->GetTransform()};
    while (!pending.empty()) {
      Transform* t = pending.back();
      pending.pop_back();
      t->GetGameObject().SetLayer(uiLayer);
      for (int i = 0; i < t->ChildCount(); ++i) pending.push_back(t->GetChild(i));
    }
  }
}

GameObject* GLoader3D::WrapTarget() const { return wrapTarget_.Get(); }

void GLoader3D::TriggerEffectLoad() {
  if (!effectLoad_ || effectLoadPending_ || IsDisposed()) return;
  effectLoadPending_ = true;
  std::weak_ptr<GObject> weak = weak_from_this();
  Timers::CallLater(0, [weak] {
    auto self = std::dynamic_pointer_cast<GLoader3D>(weak.lock());
    if (!self) return;
    self->effectLoadPending_ = false;
    if (self->IsDisposed() || !self->effectLoad_) return;
    auto load = self->effectLoad_;  // the function may replace itself
    load(self.get());
  });
}

bool GLoader3D::AnimationActive() const { return animation_ && animation_->active; }

void GLoader3D::SetAnimationActive(bool on) {
  if (animation_) animation_->active = on;
}

void GLoader3D::SetUrl(std::string url) {
  url_ = std::move(url);
  state_ = url_.empty() ? LoadState::None : LoadState::Loading;
}

std::size_t DecodeUtf8At(std::string_view text, std::size_t pos, std::uint32_t& codePoint) {
  if (pos >= text.size()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t len = 0;
  std::uint32_t cp = 0;
  if (lead < 0x80) return codePoint = lead, 1;
  if ((lead & 0xE0) == 0xC0) len = 2, cp = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0) len = 3, cp = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0) len = 4, cp = lead & 0x07;
  else return 0;
  if (pos + len > text.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  // Overlong forms, surrogates and values above U+10FFFF are not code points.
  static constexpr std::uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  codePoint = cp;
  return len;
}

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

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '[': out += "&#91;"; break;
      case ']': out += "&#93;"; break;
      default: out += c;
    }
  }
  return out;
}

void SetPlainText(GTextField* field, std::string_view text) {
  if (field == nullptr) return;
  field->SetText(dynamic_cast<GRichTextField*>(field) ? EscapeRichText(text) : std::string(text));
}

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
      out.append(template_, i, std::string::npos);
      break;
    }
    out.append(template_, i, open - i);
    const std::string inner = template_.substr(open + 1, close - open - 1);
    const std::size_t eq = inner.find('=');
    const std::string name = inner.substr(0, eq);
    if (auto it = vars_.find(name); it != vars_.end()) {
      out += it->second;
    } else if (eq != std::string::npos) {
      out += inner.substr(eq + 1);
    } else {
      out.append(template_, open, close - open + 1);
    }
    i = close + 1;
  }
  text_ = std::move(out);
}

void GTextInput::FocusIn() {
  if (!focusable_ || focused_ || IsDisposed()) return;
  focused_ = true;
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onFocusIn_.Call(ctx);
}

void GTextInput::FocusOut() {
  if (!focused_) return;
  focused_ = false;
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onFocusOut_.Call(ctx);
}

}  // namespace platform
