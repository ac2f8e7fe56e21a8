// The dialog stack's shared masks: the modal mask (dims the screen, catches
// taps and passes them to the dialog it lies under), the transparent mask
// (catches taps, draws nothing) and the blur mask (a blurred snapshot of the
// previous screen behind a full-screen dialog while it loads).
//
//   auto mask = std::make_shared<ui::InternalMaskDialog>("TransparentMask");
//   mask->SetMaskType(2);
#pragma once

#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace ui {

class IMaskDialog {
 public:
  virtual ~IMaskDialog() = default;
  virtual void SetMaskType(int type) = 0;
};

class InternalMaskDialog : public UIDialog, public IMaskDialog {
 public:
  // The mask's darkness (the client parameter UIMaskBGAlpha once the tables are in).
  static inline float MaskBGAlpha = 0.8f;
  // Named after its class when the name is empty.
  explicit InternalMaskDialog(std::string name = {});
  void SetMaskType(int type) override;
  int maskType() const { return maskType_; }
  bool IsMaskDialog() const override { return true; }
  platform::GGraph* Graph() const { return graph_; }
  // A tap on the mask.
  void OnClick();
  std::string BindClassName() const override { return "InternalMaskDialog"; }

 private:
  platform::GGraph* graph_ = nullptr;
  int maskType_ = 0;
  bool clickAttached_ = false;
};

class BlurMaskDialog : public UIDialog, public IMaskDialog {
 public:
  static constexpr float MaskBGAlpha = 0.8f;
  // The blur texture's size divisor (the client parameter UIDownSample; at least 1).
  static inline int DownSample = 10;
  BlurMaskDialog();
  void SetMaskType(int) override {}
  bool IsMaskDialog() const override { return true; }
  // Renders the stage once into a tenth-size texture shown blurred.
  void Capture();
  platform::GLoader* BlurBg() const { return blurBg_; }
  void Close() override;
  void OnAppExit() override { finalRT_.reset(); }
  std::string BindClassName() const override { return "BlurMaskDialog"; }

 private:
  platform::GLoader* blurBg_ = nullptr;
  std::shared_ptr<platform::StageTexture> finalRT_;
};

}  // namespace ui
