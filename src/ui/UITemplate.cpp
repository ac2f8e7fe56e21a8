/*
 * Holds the one shared look-up in a function-local static, so it is built on first use and can be
 * installed during static initialisation; installing again replaces it.
 */
#include "ui/UITemplate.h"

namespace ui {

namespace detail_UITemplate {
UITemplateSource::Lookup& TheLookup() {
  static UITemplateSource::Lookup lookup;
  return lookup;
}
}  // namespace detail_UITemplate

void UITemplateSource::SetLookup(Lookup lookup) { detail_UITemplate::TheLookup() = std::move(lookup); }

bool UITemplateSource::Installed() { return static_cast<bool>(detail_UITemplate::TheLookup()); }

const UITemplateRow* UITemplateSource::Find(std::string_view name) {
  auto& lookup = detail_UITemplate::TheLookup();
  return lookup ? lookup(name) : nullptr;
}

}  // namespace ui
