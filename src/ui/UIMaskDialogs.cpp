/*
 * Builds two full-screen mask dialogs in code: a flat rectangle that passes clicks on, and a
 * blurred picture of the stage. Both constructors set a configuration, hand over a ready
 * component, run the open step and then hide, so a mask exists before it is needed.
 */
#include "ui/UIMaskDialogs.h"

#include "platform/uitk/Stage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIStack.h"

namespace ui {

InternalMaskDialog::InternalMaskDialog(std::string name) {
  UIConfig config;
  config.DialogName = name.empty() ? "InternalMaskDialog" : std::move(name);
  SetConfig(config);
  auto com = std::make_shared<platform::GComponent>();
  com->MakeFullScreen();
  auto graph = std::make_shared<platform::GGraph>("ModalMask");
  graph->DrawRect(com->Width(), com->Height(), 0, {}, {0, 0, 0, MaskBGAlpha});
  graph->MakeFullScreen();  // the mask keeps the root's size as its panel does
  graph_ = graph.get();
  com->AddChild(graph);
  SetUIReady(com);
  VisibleWhenOpen();
  Hide();
}

// Type 1 draws the dark mask, type 2 a fully transparent one, and other values hide the rectangle,
// though the dialog is shown in each case. The flag keeps repeated calls from adding a second
// click handler.
void InternalMaskDialog::SetMaskType(int type) {
  maskType_ = type;
  Show();
  graph_->SetVisible(type == 1 || type == 2);
  graph_->SetFillAlpha(type == 1 ? MaskBGAlpha : 0);
  if (!clickAttached_ && Content) {
    clickAttached_ = true;
    Content->OnClick().Add([this](platform::EventContext&) { OnClick(); });
  }
}

void InternalMaskDialog::OnClick() {
  auto top = UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  if (!top) return;
  // The click goes to a dialog slightly above the mask: with the mask at depth 100, depths 101 to
  // 110 qualify, while 100 and 111 do not.
  const int gap = top->Depth - Depth;
  if (gap >= 1 && gap <= 10 && top->StackID == StackID && top->state == State::Visible) top->OnClickMask();
}

BlurMaskDialog::BlurMaskDialog() {
  UIConfig config;
  config.DialogName = "BlurMask";
  SetConfig(config);
  auto com = std::make_shared<platform::GComponent>();
  com->MakeFullScreen();
  auto loader = std::make_shared<platform::GLoader>("BlurMask");
  loader->MakeFullScreen();
  loader->SetFill(platform::GLoader::Fill::ScaleFree);
  loader->SetBlurFilter(0.25f);
  blurBg_ = loader.get();
  com->AddChild(loader);
  SetUIReady(com);
  VisibleWhenOpen();
  Hide();
}

void BlurMaskDialog::Capture() {
  auto& stage = platform::Stage::Inst();
  const int w = static_cast<int>(stage.Width()) / DownSample;
  const int h = static_cast<int>(stage.Height()) / DownSample;
  // A changed stage size discards the texture; otherwise it is reused.
  if (finalRT_ && (finalRT_->width != w || finalRT_->height != h)) finalRT_.reset();
  if (!finalRT_) {
    finalRT_ = std::make_shared<platform::StageTexture>();
    finalRT_->width = w;
    finalRT_->height = h;
  }
  stage.RenderTo(*finalRT_);
  blurBg_->SetTexture(finalRT_);
}

void BlurMaskDialog::Close() {
  blurBg_->SetTexture(nullptr);
  finalRT_.reset();
  UIDialog::Close();
}

}  // namespace ui
