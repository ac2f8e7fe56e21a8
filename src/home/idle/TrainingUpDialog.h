// The notice that passing a section raised the idle rates: the battle code stores the passed
// section (TrainingUpHelper::SetSectionId), the main screen asks Checkup from its per-frame
// update, and while the main screen is on top a section whose gold or experience rate differs
// from the previous section's opens TrainingUpDialog. Its two rows (items 2 and 4, old and new
// rate) appear 500 and 700 ms after the assignment; the second row's entrance closes it.
// The pending section belongs to the account: every login reset drops it.
//
//   home::TrainingUpHelper::SetSectionId(105);   // a main-chapter battle won or skipped
//   home::TrainingUpHelper::Checkup();           // the main screen, once a second has passed
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Transition;
}
namespace config {
class Section;
}

namespace home {

class TrainingUpHelper {
 public:
  // Replaces the pending section.
  static void SetSectionId(std::int32_t sectionId) { _sectionId = sectionId; }
  static std::int32_t SectionId() { return _sectionId; }
  // Fire-and-forget: nothing while no section is pending or another screen is on top.
  static void Checkup();
  // The login reset: the next account starts with nothing pending.
  static void Reset() { _sectionId = 0; }

 private:
  static platform::Task<> CheckupAsync(std::int32_t sectionId);
  static inline std::int32_t _sectionId = 0;
};

// One row of the notice ("ui://Training/Unit_UpCamp").
class TrainingUpItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Training/Unit_UpCamp";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "TrainingUpItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TrainingUpItem"; }

  void Assign(std::int32_t itemId, std::int64_t prevValue, std::int64_t currentValue);
  // After `delay` ms, unless the row is gone: visible and its entrance played.
  void Show(int delay, std::function<void()> onComplete);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::Transition* _show = nullptr;

 private:
  static platform::Task<> ShowAfter(std::weak_ptr<platform::GObject> self, int delay, std::function<void()> onComplete);
};

class TrainingUpDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "TrainingUpDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::Section& prevSection, const config::Section& currentSection);

  TrainingUpItem* _goldItem = nullptr;
  TrainingUpItem* _expItem = nullptr;
};

}  // namespace home
