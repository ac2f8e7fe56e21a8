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
  if (openPrivacyPages && openPrivacyPages()) return;
  ShowTextFile("UserAgreementTitle", "UserAgreement").Forget();
}

void TextDialogHelper::OnPriClicked() {
  if (openPrivacyPages && openPrivacyPages()) return;
  ShowTextFile("PrivacyPolicyTitle", "PrivacyPolicy").Forget();
}

platform::Task<> TextDialogHelper::ShowTextFile(std::string titleKey, std::string fileName) {
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  auto load = package ? package->LoadRawFileAsync(fileName) : nullptr;
  if (load) co_await platform::WaitFor(load);
  if (!load || load->Status() != platform::EOperationStatus::Succeed || !load->Handle()) {
    if (load && load->Handle()) load->Handle()->Release();
    core::Log::Error("[TextDialogHelper] no text file " + fileName);
    UIHelper::ShowTip("没有找到协议信息").Forget();
    co_return;
  }
  const auto bytes = load->Handle()->Bytes();
  std::string content(bytes.begin(), bytes.end());
  load->Handle()->Release();
  auto dialog = co_await UIHelper::OpenDialog<TextDialog>("TextDialog");
  if (dialog) dialog->Assign(UITextSource::GetStr(titleKey), content, std::string());
}

}  // namespace ui
