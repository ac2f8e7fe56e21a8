// The VIP customer service's contact as a QR image downloaded when the dialog opens:
// GET <QRServer>/qr/png/<short platform name>.png?t=<Unix seconds>. Until the image has
// arrived, or when the download fails (no answer within the time-out, an error status,
// an empty or undecodable body), the component's built-in default shows. An answer
// that comes after the dialog has closed is dropped; the texture is destroyed on close.
//
//   home::VIPServiceDialog::QRServer = "https://service.example.com";   // a setting
//   ui::UIHelper::OpenDialog<home::VIPServiceDialog>().Forget();
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class Texture2D;
}

namespace home {

class VIPServiceDialog : public ui::UIDialog {
 public:
  // Scheme and host of the QR image server; empty: nothing is downloaded.
  static inline std::string QRServer;
  // A download that has not answered within this many seconds fails (a setting; tests shorten it).
  static inline double TimeoutSeconds = 10;
  static constexpr std::size_t MaxImageBytes = 4u * 1024u * 1024u;

  VIPServiceDialog();
  ~VIPServiceDialog() override;

  // QRServer + "/qr/png/" + the short platform name + ".png?t=" + unixSeconds.
  static std::string QRAddress(std::int64_t unixSeconds);

  void OnClickMask() override { Close(); }
  void OnOpen() override;
  void OnClose() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "VIPServiceDialog"; }

  platform::GComponent* _widget = nullptr;
  platform::Controller* _dialogType = nullptr;
  platform::Controller* _download = nullptr;
  platform::GLoader* qrLoader = nullptr;
  std::shared_ptr<platform::Texture2D> _texture;
  // The address of the latest download.
  std::string _url;

 private:
  static platform::Task<> QueryQRTexture(std::weak_ptr<ui::UIDialog> weak, std::string url, int serial);
  void ShowDefault();
  // The answer's body, or nothing when the download failed.
  void OnQRBody(const std::string* body);

  // Bumped by every opening and closing: an answer of an older download is dropped.
  int serial_ = 0;
};

}  // namespace home
