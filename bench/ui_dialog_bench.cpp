// The dialog framework's hot paths: binding a dialog with 300 controls by
// name, and one frame of the dialog stack (a sort and every dialog's step)
// with 50 open dialogs, against the 8.3 ms frame of the 120 fps target.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIStack.h"

namespace {

class BenchBindDialog : public ui::UIDialog {
 public:
  // The 300 slots exist before binding starts. DescribeFields hands out the elements themselves,
  // so the vector must not be resized afterwards.
  BenchBindDialog() : fields(300, nullptr) {}
  void DescribeFields(ui::BindFieldList& f) override {
    // The field names have a leading underscore that the controls lack: _ctrl37 stands for ctrl37,
    // the eighth child of group1.
    for (int i = 0; i < 300; ++i) f.Control("_ctrl" + std::to_string(i), fields[static_cast<std::size_t>(i)]);
  }
  std::string BindClassName() const override { return "BenchBindDialog"; }
  std::vector<platform::GTextField*> fields;
};

// Controls sit one level below the root, 30 in each of ten groups, so looking at the root's direct
// children alone would find none. The index g * 30 + i keeps names unique from ctrl0 to ctrl299.
std::shared_ptr<platform::GComponent> MakeBenchComponent() {
  auto root = std::make_shared<platform::GComponent>("root");
  for (int g = 0; g < 10; ++g) {
    auto group = std::make_shared<platform::GComponent>("group" + std::to_string(g));
    for (int i = 0; i < 30; ++i) group->AddChild(std::make_shared<platform::GTextField>("ctrl" + std::to_string(g * 30 + i)));
    root->AddChild(group);
  }
  return root;
}

void BM_BindFields300Controls(benchmark::State& state) {
  auto root = MakeBenchComponent();
  for (auto _ : state) {
    // A fresh dialog each pass makes every bind start from null fields; building its vector is
    // therefore part of the measured time, while the control tree is shared.
    BenchBindDialog dialog;
    ui::UIControlBinding::BindFields(&dialog, root.get());
    benchmark::DoNotOptimize(dialog.fields.back());
  }
}
BENCHMARK(BM_BindFields300Controls);

class BenchFrameDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BenchFrameDialog"; }
  void OnUpdate() override { ++steps; }
  int steps = 0;
};

void BM_StackFrame50Dialogs(benchmark::State& state) {
  ui::UIStack stack;
  std::vector<std::shared_ptr<BenchFrameDialog>> dialogs;
  for (int i = 0; i < 50; ++i) {
    auto d = std::make_shared<BenchFrameDialog>();
    // The first dialog is on the Root layer and the other 49 on Popup. The argument that is 1 for
    // every third dialog (17 of the 50) varies the configurations further.
    ui::UIConfig c("Bench" + std::to_string(i), "", {}, {}, "", i == 0 ? ui::UILayer::Root : ui::UILayer::Popup, 0,
                   i % 3 == 0 ? 1 : 0, {}, false);
    d->SetConfig(c);
    // An empty component stands in for the dialog's interface, so the frame carries no control
    // work.
    d->SetUIReady(std::make_shared<platform::GComponent>());
    stack.Push(d);
    d->VisibleWhenOpen();
    dialogs.push_back(d);
  }
  for (auto _ : state) {
    // Refresh and Update together make up one frame of the stack.
    stack.Refresh();
    stack.Update();
  }
  benchmark::DoNotOptimize(dialogs.back()->steps);
}
BENCHMARK(BM_StackFrame50Dialogs)->Unit(benchmark::kMicrosecond);

}  // namespace
