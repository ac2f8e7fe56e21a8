/*
 * Shows a head icon, a head box and a title, all looked up from one decoration value or set one at
 * a time by url. Register has to run before such components are created, so that the factory
 * builds them as UnitHead; ConstructFromResource then binds the parts. The setters pass over a
 * part that was not bound, so a layout may leave some out.
 */
#include "social/profile/UnitHead.h"

#include <cctype>
#include <charconv>

#include "platform/uitk/UIObjectFactory.h"
#include "social/profile/DecorationHelper.h"
#include "widget/IconLoader.h"

namespace social {

namespace detail_UnitHead {

// A decimal 32-bit number, surrounding white space and a sign allowed.
bool IsInt32(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // from_chars accepts a minus but no plus, so one plus is taken off by hand: "+12" counts as a
  // number, while a lone "+" ends up empty and is refused.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Both conditions are needed: "12a" parses but stops before the end, and "2147483648" is read to
  // the end but is out of range.
  return ec == std::errc() && end == s.data() + s.size();
}

constexpr std::int32_t kPlaneDefineBattle = 6;
constexpr std::int32_t kSystemModuleSeason = 1;

}  // namespace detail_UnitHead

void UnitHead::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<UnitHead>(); });
}

void UnitHead::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Wrap("_titleIcon", _titleIcon);
  f.Wrap("_headBoxIcon", _headBoxIcon);
  f.Controller("_title", _title);
}

void UnitHead::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitHead::SetHeadIcon(const std::string& url) {
  if (_icon) _icon->SetUrl(url);
}

void UnitHead::SetHeadBox(const std::string& url) {
  if (_headBoxIcon) _headBoxIcon->SetIcon(url);
}

void UnitHead::SetTitleIcon(const std::string& url) {
  if (_titleIcon) _titleIcon->SetIcon(url);
}

void UnitHead::Assign(std::string_view value, bool hasTitle, bool) {
  SetHeadIcon(DecorationHelper::GetHeadIcon(value));
  SetTitleIcon(DecorationHelper::GetTitleIcon(value));
  SetHeadBox(DecorationHelper::GetHeadBoxIcon(value));
  if (_title) _title->SetSelectedIndex(hasTitle ? 1 : 0);
}

void UnitHead::AssignMonsterOrPlayer(std::string_view value, bool hasTitle, bool showTwoTitles) {
  Assign(value, hasTitle, showTwoTitles);
  // The value is tried as a monster only when it has no head icon of its own; the monster's icon
  // then replaces the empty url that Assign has just set.
  if (DecorationHelper::GetHeadIcon(value).empty()) SetHeadIcon(DecorationHelper::GetMonsterIcon(value));
}

void UnitHead::SetUrl(const std::string& url, pbproto::DecorationType type) {
  using D = pbproto::DecorationType;
  switch (type) {
    case D::DecorationHeadIcon:
      SetHeadIcon(url);
      break;
    case D::DecorationHeadBox:
      SetHeadBox(url);
      break;
    // Both kinds of title share the one title icon, so the later call wins.
    case D::DecorationTitle:
    case D::DecorationWarfareTitle:
      SetTitleIcon(url);
      break;
    default:
      break;
  }
}

bool UnitHead::ReadsAsInt32(std::string_view uid) { return detail_UnitHead::IsInt32(uid); }

void UnitHead::SetDefaultClick(const std::string& uid, std::int32_t regionID) {
  // Without this, a head given to another player would also run the handler for the previous one.
  // It removes handlers added by other code too, so those have to be added after this call.
  OnClick().Clear();
  OnClick().Add([uid, regionID](platform::EventContext&) {
    // A uid that reads as a 32-bit number, such as "1001", gets no reaction. The hook below is
    // tested at each tap, so it may be set after the handler was added.
    if (detail_UnitHead::IsInt32(uid)) return;
    if (openPlayerInfo) {
      openPlayerInfo(uid, regionID, detail_UnitHead::kPlaneDefineBattle, detail_UnitHead::kSystemModuleSeason);
    }
  });
}

}  // namespace social
