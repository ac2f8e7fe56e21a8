// The reset step of pooled objects: a pool calls Clear on an object that
// implements it when the object is handed out and when it comes back, so that
// nobody sees what the previous user left in it.
//
//   class DamageText : public core::IClear {
//     void Clear() override { value_ = 0; text_.clear(); }
//   };
#pragma once

namespace core {

class IClear {
 public:
  virtual ~IClear() = default;
  virtual void Clear() = 0;
};

}  // namespace core
