// The button a feature-entry handler (DefaultSysFunc) drives: the feature buttons implement it,
// the handler holds it weakly and tells it to redraw, show its dots and name, and act.
//
//   class SysFuncButton : public platform::GButton, public unlock::ISystemFuncBtn { ... };
#pragma once

#include <string>

namespace unlock {

// The buttons a handler drives (the feature buttons implement it).
class ISystemFuncBtn {
 public:
  virtual ~ISystemFuncBtn() = default;
  virtual void Refresh() = 0;
  virtual void SetRedDot(bool value) = 0;
  virtual void SetSpcRedDot(bool value) = 0;
  virtual void SetName(const std::string& name) = 0;
  virtual void FireAction() = 0;
  virtual void Update() = 0;
};

}  // namespace unlock
