// The toolkit's basic controls: buttons with click events, text, rich text
// (with <img> tags), inputs with submit and a validity check, progress bars,
// rectangle graphs, loaders and 3D loaders with a load state. Headless: each
// keeps what it was told so that tests can read it. The bodies live in
// GBasicControls.cpp (GLoaders.cpp for the loaders), so that a change to a
// control's behaviour rebuilds the toolkit alone.
//
//   auto* ok = com->GetChild("btnOk")->As<platform::GButton>();   // see AsType below
//   ok->OnClick().Add([&](platform::EventContext&) { Close(); });
//   ok->FireClick();                        // a tap, as the player would do it
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIColor.h"

namespace platform {

class SkeletonAnimation;
class AssetHandle;
class GameObject;
class Texture2D;
struct StageTexture;

// What a 3D loader disposes when its wrapped engine object is replaced or cleared.
class ILoader3DOwner {
 public:
  virtual ~ILoader3DOwner() = default;
  virtual void Dispose() = 0;
};

// `obj` as a T, or null (also for null).
template <class T>
T* AsType(GObject* obj) {
  return dynamic_cast<T*>(obj);
}

class GButton : public GComponent, public IColorGear {
 public:
  enum class Mode { Common, Check, Radio };
  using GComponent::GComponent;
  // The tint colour of the title; white shows it as designed.
  const UIColor& Color() const override;
  void SetColor(const UIColor& color) override;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string icon) { icon_ = std::move(icon); }
  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  bool Selected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }
  // A button without its own sound plays the stage's click sound.
  bool SoundEnabled() const { return soundEnabled_; }
  void SetSoundEnabled(bool on) { soundEnabled_ = on; }
  // A tab button: its tap selects page `page` of the controller `controller` of the nearest
  // parent that has one of that name, before the click listeners run (a page the controller
  // lacks, or no such controller, selects nothing). An empty name relates the button to none.
  void SetRelatedController(std::string controller, int page) {
    relatedController_ = std::move(controller);
    relatedPage_ = page;
  }
  const std::string& RelatedController() const { return relatedController_; }
  int RelatedPage() const { return relatedPage_; }

  // A tap: nothing while the stage input is off, the button or a parent is
  // hidden or not touchable, or the button is disposed. Otherwise plays the
  // click sound, toggles a check button, selects a radio button, selects its
  // related controller's page and raises OnClick. True when the click happened.
  bool FireClick() override;

  const char* TypeName() const override;

 private:
  std::string title_, icon_;
  UIColor titleColor_{1, 1, 1, 1};
  Mode mode_ = Mode::Common;
  bool selected_ = false;
  bool soundEnabled_ = true;
  std::string relatedController_;
  int relatedPage_ = -1;
};

class GTextField : public GObject, public IColorGear {
 public:
  // How the field follows its text: not at all, in width and height, in height only.
  enum class AutoSize { None, Both, Height };
  using GObject::GObject;
  // The text's tint colour; white shows the text as designed.
  const UIColor& Color() const override;
  void SetColor(const UIColor& color) override;
  const std::string& Text() const { return text_; }
  virtual void SetText(std::string text);
  AutoSize GetAutoSize() const { return autoSize_; }
  void SetAutoSize(AutoSize a) { autoSize_ = a; }
  // Template variables: the text as set holds "{name}" or "{name=default}"; FlushVars shows it
  // with every variable set by SetVar in place (an unset one shows its default, or stays).
  void SetVar(const std::string& name, std::string value);
  void FlushVars();
  const char* TypeName() const override;

 private:
  UIColor color_{1, 1, 1, 1};
  std::string text_;
  std::string template_;
  bool hasTemplate_ = false;
  std::unordered_map<std::string, std::string> vars_;
  AutoSize autoSize_ = AutoSize::None;
};

// Rich text: UBB-like markup with <img src='...'/> tags. Player-written text
// must go through EscapeRichText (RichText.h) before it is put in.
// Links are written [url=data]label[/url] or <a href='data'>label</a>; a tap on one raises
// OnClickLink with its data (a std::string) in the context. Emojis of the text that the emoji
// map names are drawn as that map's images.
class GRichTextField : public GTextField {
 public:
  using EmojiMap = std::unordered_map<std::uint32_t, std::string>;
  using GTextField::GTextField;
  // The src of every <img> tag of the text, in order.
  std::vector<std::string> ImageSources() const;
  // The images the emoji map gives to the code points of the text, in order.
  std::vector<std::string> EmojiImages() const;
  void SetEmojies(std::shared_ptr<const EmojiMap> emojies);
  const std::shared_ptr<const EmojiMap>& Emojies() const { return emojies_; }
  // The data of every link of the text, in order.
  std::vector<std::string> Links() const;
  // A tap on the link with that data: raises OnClickLink; false when the text has no such link.
  bool ClickLink(const std::string& data);
  EventListener& OnClickLink() { return onClickLink_; }
  const char* TypeName() const override;

 private:
  std::shared_ptr<const EmojiMap> emojies_;
  EventListener onClickLink_;
};

class GTextInput : public GTextField {
 public:
  // An input is focusable (GObject::FocusIn): a tap into it takes the focus.
  GTextInput() { SetFocusable(true); }
  explicit GTextInput(std::string name) : GTextField(std::move(name)) { SetFocusable(true); }
  // Typing: the text changes and OnChanged is raised. Longer texts are cut at
  // MaxLength code points when it is set (above 0).
  void Type(std::string text);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n; }
  // The input restriction: a regular expression one typed character must match ("[0-9]");
  // other characters are dropped before the length cut. Empty: every character is kept.
  const std::string& Restrict() const { return restrict_; }
  void SetRestrict(std::string pattern) { restrict_ = std::move(pattern); }
  // The grey hint shown while the input is empty; it is never part of Text().
  const std::string& PromptText() const { return promptText_; }
  void SetPromptText(std::string text) { promptText_ = std::move(text); }
  // The validity check; an input without one is always valid.
  void SetValidator(std::function<bool(const std::string&)> validator);
  bool IsValid() const;
  // The player submits (return key): raises OnSubmit when the text is valid;
  // true when it did.
  bool Submit();
  EventListener& OnChanged() { return onChanged_; }
  EventListener& OnSubmit() { return onSubmit_; }
  const char* TypeName() const override;

 private:
  std::function<bool(const std::string&)> validator_;
  std::string restrict_;
  std::string promptText_;
  EventListener onChanged_, onSubmit_;
  int maxLength_ = 0;
};

class GProgressBar : public GComponent {
 public:
  using GComponent::GComponent;
  double Min() const { return min_; }
  double Max() const { return max_; }
  double Value() const { return value_; }
  void SetMin(double v) { min_ = v; }
  void SetMax(double v) { max_ = v; }
  // Sets the value at once, stopping a glide (TweenValue) still running.
  void SetValue(double v);
  // Glides the value from where it stands to `value` over `duration` seconds of game time
  // (quadratic ease-out, as the toolkit's tweens); a later SetValue or TweenValue stops it,
  // and it stops with the bar. A bar not held by a shared pointer takes the value at once.
  std::shared_ptr<GTweener> TweenValue(double value, double duration);
  // The filled share in [0, 1]; 0 when max does not exceed min.
  double Percent() const;
  const char* TypeName() const override;

 private:
  friend class GTweener;
  // Stops the glides of the value, leaving the bar's other tweens (a turn) running.
  void StopGlides();
  double min_ = 0, max_ = 100, value_ = 0;
  // A glide was started since the last stop: only then does a set look for one to stop.
  bool gliding_ = false;
};

class GGraph : public GObject, public IColorGear {
 public:
  using GObject::GObject;
  // The tint colour is the fill colour.
  const UIColor& Color() const override;
  void SetColor(const UIColor& color) override;
  void DrawRect(float width, float height, int lineSize, UIColor lineColor, UIColor fillColor);
  bool IsRect() const { return isRect_; }
  int LineSize() const { return lineSize_; }
  const UIColor& FillColor() const { return fillColor_; }
  const UIColor& LineColor() const { return lineColor_; }
  void SetFillAlpha(float a) { fillColor_.a = a; }
  // A regular polygon of `sides` corners over the graph's size, each corner at its share
  // (0 to 1) of the radius in `distances` (a missing share is 1), turned by `rotation` degrees.
  void DrawRegularPolygon(int sides, int lineSize, UIColor centerColor, UIColor lineColor, UIColor fillColor, float rotation,
                          std::vector<float> distances);
  bool IsPolygon() const { return sides_ > 0; }
  int Sides() const { return sides_; }
  float Rotation() const { return rotation_; }
  const UIColor& CenterColor() const { return centerColor_; }
  const std::vector<float>& Distances() const { return distances_; }
  // Nothing drawn any more.
  void Clear();
  // One filled polygon of the given corners (the graph's coordinates) in one colour.
  void DrawPolygon(std::vector<Vector2> points, UIColor fillColor);
  bool IsFilledPolygon() const { return !polygon_.empty(); }
  const std::vector<Vector2>& PolygonPoints() const { return polygon_; }
  const char* TypeName() const override;

 private:
  std::vector<Vector2> polygon_;
  UIColor lineColor_, fillColor_, centerColor_;
  int lineSize_ = 0;
  bool isRect_ = false;
  int sides_ = 0;
  float rotation_ = 0;
  std::vector<float> distances_;
};

// An image or component loader. A "ui://" address of a component item makes
// that component the loader's content; any other address is an image.
class GLoader : public GObject, public IColorGear {
 public:
  enum class Fill { None, Scale, ScaleFree };
  using GObject::GObject;
  ~GLoader() override;
  // The tint colour of what the loader shows; white shows it as designed.
  const UIColor& Color() const override;
  void SetColor(const UIColor& color) override;
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url);
  GComponent* Component() const;
  Fill GetFill() const { return fill_; }
  void SetFill(Fill f) { fill_ = f; }
  // A texture given in code (a render target); replaces the address's image.
  const std::shared_ptr<StageTexture>& Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<StageTexture> t);
  // A picture made in code (a downloaded image); the loader shares it, its maker owns it.
  const std::shared_ptr<Texture2D>& Image() const { return image_; }
  void SetImage(std::shared_ptr<Texture2D> image);
  float BlurSize() const { return blurSize_; }
  void SetBlurFilter(float blurSize) { blurSize_ = blurSize; }
  void SetGrayed(bool grayed) override;
  void Dispose() override;
  const char* TypeName() const override;

 private:
  UIColor color_{1, 1, 1, 1};
  std::string url_;
  std::shared_ptr<GObject> component_;
  std::shared_ptr<StageTexture> texture_;
  std::shared_ptr<Texture2D> image_;
  Fill fill_ = Fill::None;
  float blurSize_ = 0;
};

// A loader of 3D content (an engine object shown in the UI). The content is
// loaded by whoever sets the address; its state says how far that got.
class GLoader3D : public GObject, public IColorGear {
 public:
  enum class LoadState { None, Loading, Loaded, Failed };
  GLoader3D();
  explicit GLoader3D(std::string name);
  // The tint colour of the content; white shows it as designed.
  const UIColor& Color() const override;
  void SetColor(const UIColor& color) override;
  const std::string& Url() const { return url_; }
  // A new address starts loading (an empty one clears the content). An address naming a
  // skeletal model of a package ("ui://<package>/<model>", item kind "skeleton") shows it at
  // once (Loaded, its animation active); the next address takes it away again.
  void SetUrl(std::string url);
  LoadState State() const { return state_; }
  // The loader of the content reports the outcome.
  void SetLoaded(bool ok);
  float Scale() const { return scale_; }
  void SetScale(float s) { scale_ = s; }
  const char* TypeName() const override;
  ~GLoader3D() override;
  void Dispose() override;

  // ---- Model content, filled by the UI services ----
  // False when this resource is already loading or loaded; otherwise records
  // it and the state becomes Loading.
  bool TrySetResource(const std::string& resource);
  const std::string& Resource() const;
  const std::string& RawResource() const;
  void SetRawResource(std::string raw);
  // Disposes the content (the skeleton and its asset handle), then None and no resource.
  void Clear();
  // None and no resource, the content kept (a later try-set loads again).
  void ResetState();
  // A skeleton made from a skeleton data asset, with the handle the loader
  // releases when the content is replaced or cleared; the state becomes Loaded.
  void SetSkeleton(std::shared_ptr<SkeletonAnimation> animation, std::shared_ptr<AssetHandle> handle, float scale,
                   bool cloneMaterial);
  SkeletonAnimation* Animation() const;
  const std::shared_ptr<AssetHandle>& SkeletonHandle() const;
  bool CloneMaterial() const;
  // The skeleton's animation object is stepped only while active.
  bool AnimationActive() const;
  void SetAnimationActive(bool on);

  // An engine object shown as the content, with the owner the loader disposes
  // when the content is replaced or cleared (also on the loader's own dispose).
  // The object goes to the "UI" layer with its children; the state becomes Loaded.
  void SetWrapTarget(GameObject* target, std::unique_ptr<ILoader3DOwner> owner, bool cloneMaterial, bool cache);
  GameObject* WrapTarget() const;
  bool WrapCache() const;

  // The effect-load function; TriggerEffectLoad runs it at the next display
  // update (the next frame), once however often it was triggered meanwhile.
  void SetEffectLoad(std::function<void(GLoader3D*)> load);
  bool HasEffectLoad() const;
  void TriggerEffectLoad();

 private:
  // The model content and its effect load (GLoaders.cpp): the skeleton, the wrapped engine
  // object and their owners, which screens reach through the calls above only.
  struct Content;

  void DisposeWrap();

  UIColor color_{1, 1, 1, 1};
  std::string url_;
  LoadState state_ = LoadState::None;
  float scale_ = 1;
  std::unique_ptr<Content> content_;
};

}  // namespace platform
