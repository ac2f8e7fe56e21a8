// The tutorial overlay: a dark mask over every screen with a hole ("windows", "windows2") over
// the widget a step points at, a pointing hand and a text (a bubble above the widget, or the
// fixed text box). In a strong step (Strong 1) a tap on the mask acts as a tap on the widget; in
// a weak step any tap ends the step. It follows the widget while it moves or changes size, hides
// while the step's dialog is covered, and closes itself (the runner idles) when the player leaves
// the home scene. The runner opens it once (row "GuideStrong") and reuses it for every step.
//
//   overlay->Assign(target, nullptr, 1, 0.5f, config::GuideOpenActionType::None);
//   overlay->SetText("Tap the hero", 0, {});
//   overlay->SetTransparency(0.7f);   // mask alpha 178
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "quest/guide/GuideContent.h"
#include "quest/guide/GuideUIHelper.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GTweener;
}  // namespace platform

namespace quest {

class GuideStrong : public ui::UIDialog, public IGuideOverlay {
 public:
  std::string BindClassName() const override { return "GuideStrong"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;

  void Assign(const std::shared_ptr<platform::GObject>& target, const std::shared_ptr<platform::GObject>& sourceTarget,
              std::int32_t isStrong, float tweenTime, config::GuideOpenActionType type) override;
  void AssignEmpty(std::int32_t isStrong, float tweenTime, config::GuideOpenActionType type) override;
  void SetStrongType(std::int32_t strong) override;
  void SetText(const std::string& content, std::int32_t guideType, const std::vector<float>& pos) override;
  void SetTransparency(float transparency) override;
  void NeedShow(bool show);
  void ResetPos();
  void FinishGuide();
  void TargetClick();
  void NormalGuideClick();
  void StrongGuideClick();

  // The mask's alpha byte for an opacity (0 gives 3, 0.5 gives 128, 0.7 gives 178).
  static int MaskAlpha(float transparency);

  platform::Controller* _state = nullptr;
  platform::Controller* _strong = nullptr;
  platform::GComponent* _windows = nullptr;
  platform::GComponent* _windows2 = nullptr;
  platform::GGraph* _background = nullptr;
  platform::GGraph* _background3 = nullptr;
  platform::GGraph* _back2Mask = nullptr;
  platform::GLoader3D* _hand = nullptr;
  std::shared_ptr<GuideContent> _guideContent;
  std::shared_ptr<GuideContent> _guideTip1;
  std::weak_ptr<platform::GObject> _target;
  std::weak_ptr<platform::GObject> _sourceTarget;
  float _tweenTime = 0;
  std::int32_t _isStrong = 0;
  bool _isPreview = false;
  config::GuideOpenActionType _type = config::GuideOpenActionType::None;
  platform::Vector2 _contentPos{};
  platform::Vector2 _cacheSize{};
  platform::Vector2 _cachePos{};

 private:
  struct Rect {
    platform::Vector2 centre;
    platform::Vector2 size;
  };
  void ShowTween();
  void SetClick();
  // The target's centre and size in the overlay's content coordinates (the building rule for SlgCamp).
  Rect TargetRect(const platform::GObject& target, bool building) const;
  void SizeFrames(platform::Vector2 size);
  void PlaceAt(platform::Vector2 at, float height);
  void DropTargetClick();
  void ClearMaskClicks(bool withThird);

  int targetClickId_ = 0;
  std::weak_ptr<platform::GObject> targetClickOwner_;
  float rectHeight_ = 0;
  std::shared_ptr<platform::GTweener> move_;
};

// A simpler guide dialog: a mask, a hand and a skip button. Nothing opens it.
class GuideDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "GuideDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void ShowTip(platform::Vector2 pt, platform::Vector2 size, const std::string& text);
  void HideTip();
  void OnSkip() {}

  platform::GComponent* _mask = nullptr;
  platform::GButton* _skipBtn = nullptr;
  platform::GComponent* _hand = nullptr;
  platform::Controller* _showTip = nullptr;
};

}  // namespace quest
