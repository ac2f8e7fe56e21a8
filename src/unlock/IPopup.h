// The interfaces by which a feature entry handler takes part in the main screen's
// automatic pop-ups (home::SystemPopupSysFunc): IPopup says whether the feature has
// something to show for a SystemPopup row; ICustomPopup says when its pop-up has been
// closed, and lets it pop up while the main screen is not on top.
//
//   class OfferSysFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
//     bool CanPop(const config::SystemPopup& cfg) override { return HasOffer(cfg.CValue1); }
//   };
#pragma once

namespace config {
class SystemPopup;
}

namespace unlock {

class IPopup {
 public:
  virtual ~IPopup() = default;
  virtual bool CanPop(const config::SystemPopup& cfg) = 0;
};

class ICustomPopup {
 public:
  virtual ~ICustomPopup() = default;
  virtual bool IsClose() = 0;
};

}  // namespace unlock
