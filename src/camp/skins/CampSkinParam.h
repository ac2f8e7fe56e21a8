// What the camp skin select screen shows: a building or camp (campId) or a skin set (suit, 0
// for none). The zero param names neither.
//
//   camp::CampSkinParam param = camp::CampSkinParam::Parse(args);   // zero unless boxed
#pragma once

#include <any>
#include <cstdint>

namespace camp {

struct CampSkinParam {
  std::int32_t campId = 0;
  std::int32_t suit = 0;

  bool operator==(const CampSkinParam&) const = default;
  static CampSkinParam Parse(const std::any& obj) {
    const auto* param = std::any_cast<CampSkinParam>(&obj);
    return param ? *param : CampSkinParam{};
  }
};

enum class CampDecoratePageType : std::int32_t {
  Default = -1,
  SkinSet = 0,
  NormalBuilding = 1,
  CampBuilding = 2,
};

// The skin select screen as the rules call it once it is open.
class ICampSkinSelectDialog {
 public:
  virtual ~ICampSkinSelectDialog() = default;
  virtual void Assign(CampSkinParam param) = 0;
};

}  // namespace camp
