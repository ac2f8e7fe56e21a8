/*
 * Connects the camp's bubbles to their UI controls and pushes values into them. The field names
 * given in DescribeFields are looked up in the UI item and fill the member pointers, which the
 * setters test for null before writing. A finish bubble keeps the camp id from Assign and hands it
 * to the building helper on a tap, while a resource bar is made by the object factory and binds
 * itself once its resource is built.
 */
#include "camp/buildings/CampBubbles.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "config/CampTable.h"
#include "platform/uitk/UIObjectFactory.h"

namespace camp {

// ---- FinishBubble ----

void FinishBubble::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_type", _type);
  f.Control("_finishPro", _finishPro, "GProgressBar");
  f.Control("_finishNum", _finishNum, "GTextField");
}

void FinishBubble::InitComponent() {
  // The handler reads the camp id at tap time, so a later Assign needs no new handler.
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void FinishBubble::Assign(std::int32_t campId) {
  _slgBuildingId = campId;
  const config::Camp* row = config::CampTable::Instance().Get(campId);
  // An unknown camp id keeps the previous type page, though the id itself is already stored.
  if (row) platform::uitk::SelectPage(_type, static_cast<int>(row->Type));
}

void FinishBubble::SetMaxValue(double v) {
  if (_finishPro) _finishPro->SetMax(v);
}

void FinishBubble::SetValue(double v) {
  if (_finishPro) _finishPro->SetValue(v);
  // The cast drops the fraction: 99.9 shows as "99" while the bar gets 99.9.
  if (_finishNum) _finishNum->SetText(std::to_string(static_cast<std::int64_t>(v)));
}

void FinishBubble::OnClick() {
  if (core::GameAgentBase* agent = ScreenAgent()) SlgBuildingViewHelper::OnBubbleFinishBuilding(*agent, _slgBuildingId);
}

// ---- ResBar ----

void ResBar::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ResBar>(); });
}

void ResBar::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void ResBar::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_num", _num);
  f.Controller("_isMax", _isMax);
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_bubbleNum", _bubbleNum, "GTextField");
  f.Control("_bubbleIcon", _bubbleIcon, "GLoader");
}

void ResBar::SetNumController(int i) { platform::uitk::SelectPage(_num, i); }
void ResBar::SetMaxState(int i) { platform::uitk::SelectPage(_isMax, i); }

void ResBar::SetBarMax(double n) {
  if (_bar) _bar->SetMax(n);
}

void ResBar::SetBarValue(double n) {
  if (_bar) _bar->SetValue(n);
}

void ResBar::SetText(std::int64_t n) {
  if (_bubbleNum) _bubbleNum->SetText(std::to_string(n));
}

void ResBar::SetUrl(const std::string& url) {
  if (_bubbleIcon) _bubbleIcon->SetUrl(url);
}

}  // namespace camp
