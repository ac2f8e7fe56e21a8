/*
 * The click handlers try openPrivacyPages first and otherwise start OpenTextDialog without waiting
 * for it. That task loads its files one after another through LoadText, whose empty result ends it
 * before a dialog is opened.
 */
#include "ui/TextDialogHelper.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Log.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/tasks/Delay.h"
#include "ui/TextDialog.h"
#include "ui/UIHelper.h"

namespace ui {

void TextDialogHelper::OnUserClicked() {
  // Calling an unset std::function throws, so it is tested first; unset or answering false, the
  // text files are used.
  if (openPrivacyPages && openPrivacyPages()) return;
  OpenTextDialog(UITextSource::GetStr("UserProtocol"), "userTip", "userTip1").Forget();
}

void TextDialogHelper::OnPriClicked() {
  if (openPrivacyPages && openPrivacyPages()) return;
  OpenTextDialog(UITextSource::GetStr("PrivateProtocol"), "privateTip", std::string()).Forget();
}

// The name is taken by value because it is read again after a suspension, when a caller's string
// could be gone.
platform::Task<std::optional<std::string>> TextDialogHelper::LoadText(std::string fileName) {
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  auto load = package ? package->LoadRawFileAsync(fileName) : nullptr;
  if (load) co_await platform::WaitFor(load);
  if (!load || load->Status() != platform::EOperationStatus::Succeed || !load->Handle()) {
    // A load can fail and still have a handle, which is released on this path too.
    if (load && load->Handle()) load->Handle()->Release();
    core::Log::Error("[TextDialogHelper] no text file " + fileName);
    UIHelper::ShowTip(MissingText).Forget();
    co_return std::nullopt;
  }
  const auto bytes = load->Handle()->Bytes();
  // Copied into a string before the release, so the returned text does not depend on the handle.
  std::string content(bytes.begin(), bytes.end());
  load->Handle()->Release();
  co_return content;
}

platform::Task<> TextDialogHelper::OpenTextDialog(std::string title, std::string fileName, std::string fileName2) {
  co_await UIHelper::LoadCommonAtlas();
  // Both texts first: a missing one opens no dialog, instead of a box with older texts.
  std::optional<std::string> text = co_await LoadText(fileName);
  if (!text) co_return;
  std::string second;
  if (!fileName2.empty()) {
    std::optional<std::string> block = co_await LoadText(fileName2);
    if (!block) co_return;
    second = std::move(*block);
  }
  auto dialog = co_await UIHelper::OpenDialog<TextDialog>();
  if (dialog) dialog->Assign(title, *text, second);
}

}  // namespace ui
