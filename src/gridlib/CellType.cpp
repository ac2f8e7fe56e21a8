/*
 * Turns type numbers into display text: declared numbers give their names, all others their
 * decimal digits.
 */
#include "gridlib/CellType.h"

namespace gridlib {

const CellType CellType::DefaultComparer{0};

std::string CellType::ToString() const {
  switch (mType) {
    case 0:
      return "NONE";
    case 1:
      return "TemplateGrid";
    case 2:
      return "StaticBlock";
    case 3:
      return "SquareFlow";
    default:
      return std::to_string(mType);
  }
}

// The declared numbers jump from 1 to 20, so 2 to 19 print as digits.
std::string ExtraType::ToString() const {
  switch (mType) {
    case 0:
      return "NONE";
    case 1:
      return "SceneObj";
    case 20:
      return "EvilRoom";
    case 21:
      return "EvilBirth";
    case 22:
      return "MAX";
    default:
      return std::to_string(mType);
  }
}

}  // namespace gridlib
