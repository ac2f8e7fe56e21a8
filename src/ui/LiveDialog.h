// The guard of a callback that a dialog hands to another screen, a shared service, a timer or a
// server answer, any of which can run after the dialog closed. A weak pointer to the dialog only
// says the object still exists: a task or a caller may hold it past its close, and its controls
// went with its disposed content. LiveDialog answers the dialog only while its view lives.
//
//   std::weak_ptr<ui::UIDialog> weak = weak_from_this();
//   award->SetDrawAgain([weak] { if (auto self = ui::LiveDialog<DrawScreen>(weak)) self->Draw(); });
#pragma once

#include <memory>
#include <type_traits>

#include "ui/UIDialog.h"

namespace ui {

// Open with its view: not closed, and its content built and not disposed.
inline bool IsLive(const UIDialog& dialog) {
  return dialog.state != State::Close && dialog.Content && !dialog.Content->IsDisposed();
}

// The dialog behind `weak` as T while it is live; null once it is gone, closed, its view disposed,
// or when it is no T.
template <class T = UIDialog>
std::shared_ptr<T> LiveDialog(const std::weak_ptr<UIDialog>& weak) {
  std::shared_ptr<UIDialog> dialog = weak.lock();
  if (!dialog || !IsLive(*dialog)) return nullptr;
  if constexpr (std::is_same_v<T, UIDialog>) {
    return dialog;
  } else {
    return std::dynamic_pointer_cast<T>(dialog);
  }
}

}  // namespace ui
