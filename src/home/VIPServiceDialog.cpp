/*
 * Shows a default page at once and replaces it with a QR image when a download succeeds. OnOpen
 * starts a task that holds the dialog only weakly while it waits, then hands the body to OnQRBody,
 * which shows either the picture or the default. The counter serial_ links a task to the opening
 * that started it, so OnOpen and OnClose both have to raise it.
 */
#include "home/VIPServiceDialog.h"

#include <chrono>
#include <span>
#include <utility>

#include "core/BootConfigHelper.h"
#include "core/Log.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetService.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/uitk/Controller.h"
#include "ui/UIControlBinding.h"

namespace home {

VIPServiceDialog::VIPServiceDialog() = default;
VIPServiceDialog::~VIPServiceDialog() = default;

// QRServer is joined as it stands and should not end in a slash. The seconds make the address
// differ between openings, for example "?t=1700000000" and "?t=1700000005".
std::string VIPServiceDialog::QRAddress(std::int64_t unixSeconds) {
  return QRServer + "/qr/png/" + core::BootConfigHelper::GetCurPlatformShort() + ".png?t=" + std::to_string(unixSeconds);
}

void VIPServiceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_dialogType", _dialogType);
  f.Controller("_download", _download);
  f.Control("qrLoader", qrLoader, "GLoader");
  UIDialog::DescribeFields(f);
}

void VIPServiceDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) {
    // The second pass binds from the inner component. Controllers still null after it are looked
    // up by their names without the underscore.
    ui::UIControlBinding::BindFields(this, _widget);
    if (!_download) _download = _widget->GetController("download");
    if (!_dialogType) _dialogType = _widget->GetController("dialogType");
  }
}

// The page counts are tested first, so a component with fewer pages keeps its current one.
void VIPServiceDialog::ShowDefault() {
  if (_download && _download->PageCount() > 0) _download->SetSelectedIndex(0);
  if (_dialogType && _dialogType->PageCount() > 1) _dialogType->SetSelectedIndex(1);
}

void VIPServiceDialog::OnOpen() {
  UIDialog::OnOpen();
  // Runs before the download so that a reopened dialog does not start on the page of an earlier
  // image.
  ShowDefault();
  const std::int64_t now = platform::Time::Clock().UnixTimeNs() / 1000000000LL;
  _url = QRAddress(now);
  QueryQRTexture(weak_from_this(), _url, ++serial_).Forget();
}

void VIPServiceDialog::OnClose() {
  UIDialog::OnClose();
  ++serial_;  // a download still running is dropped when it answers
  // The loader lets go of the image before the dialog drops its own reference to the texture.
  if (qrLoader) qrLoader->SetImage(nullptr);
  _texture.reset();
}

// The address is taken by value, because the task outlives the call and a later opening overwrites
// _url.
platform::Task<> VIPServiceDialog::QueryQRTexture(std::weak_ptr<ui::UIDialog> weak, std::string url, int serial) {
  auto self = std::dynamic_pointer_cast<VIPServiceDialog>(weak.lock());
  if (!self) co_return;
  if (!self->qrLoader) {
    core::Log::Error("QueryQRTexture: qrLoader == null");
    co_return;
  }
  if (QRServer.empty()) {
    core::Log::Warn("[VIPServiceDialog] no QR server configured; the default image stays");
    co_return;
  }
  platform::HttpClientOptions options;
  // Fractions of a second count: 0.25 becomes 250 milliseconds.
  options.timeout = std::chrono::milliseconds(static_cast<long long>(TimeoutSeconds * 1000));
  options.maxBodySize = MaxImageBytes;
  // The request belongs to this task, which always ends: the time-out bounds the wait.
  auto http = std::make_shared<platform::HttpClient>(platform::NetService::Default(), options);
  platform::CompletionSource<platform::HttpResponse> done;
  http->Get(url, [done](platform::HttpResponse r) mutable { done.TrySetResult(std::move(r)); });
  self.reset();  // the wait holds no dialog
  platform::HttpResponse response = co_await done.GetTask();
  self = std::dynamic_pointer_cast<VIPServiceDialog>(weak.lock());
  // The dialog may be gone, or closed and opened again. If the first opening passed 1, closing
  // makes the counter 2 and reopening 3, so the answer for 1 no longer matches.
  if (!self || self->serial_ != serial || !self->qrLoader || self->qrLoader->IsDisposed()) {
    core::Log::Info("[VIPServiceDialog] a QR answer after the dialog closed is dropped");
    co_return;
  }
  if (!response.Ok()) {
    core::Log::Error("[VIPServiceDialog] " + url + ": " + response.error);
    self->OnQRBody(nullptr);
    co_return;
  }
  self->OnQRBody(&response.body);
}

// Null means a failure the caller has already logged; an empty or undecodable body is logged here.
// All three end on the default page.
void VIPServiceDialog::OnQRBody(const std::string* body) {
  if (body && !body->empty()) {
    if (!_texture) _texture = std::make_shared<platform::Texture2D>(2, 2);
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body->data());
    if (_texture->LoadImage(std::span<const std::uint8_t>(bytes, body->size()), &error)) {
      // The image page is chosen only after decoding has succeeded.
      if (_download && _download->PageCount() > 1) _download->SetSelectedIndex(1);
      if (qrLoader) qrLoader->SetImage(_texture);
      return;
    }
    core::Log::Error("[VIPServiceDialog] the QR answer is not an image: " + error);
  } else if (body) {
    core::Log::Warn("[VIPServiceDialog] the QR answer is empty");
  }
  if (qrLoader) qrLoader->SetImage(nullptr);
  ShowDefault();
}

}  // namespace home
