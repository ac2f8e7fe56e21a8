// The list tasks of battle graphs: iterators that yield one element per graph
// pass, and reads, searches and clears of list variables.
#include <limits>

#include "battle/graph/Task.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/TaskRegistry.h"

namespace battle::graph {

// Chooses whether ListOp drops the elements or first hands them to refTarget.
enum class OpMode : std::int32_t { Clear = 0, CopyToThenClear = 1 };

// Walks a list of integers one element per pass: (outIndex, outValue) per
// element, then (-1, -1) and success. A stacked exit keeps the position.
class IterList_Int final : public ActionTask {
 public:
  BBParameter<IntList> inDataList = NewList<std::int32_t>();
  BBParameter<std::int32_t> outValue = 0;
  BBParameter<std::int32_t> outIndex = 0;

  // The strings are the keys WriteTask puts into a document through this visitor, so renaming one
  // changes the written form.
  void Fields(TaskFields& f) override {
    f("inDataList", inDataList);
    f("outValue", outValue);
    f("outIndex", outIndex);
  }

 protected:
  // Takes the list once per start and leaves _index alone, so a run that follows a stacked exit
  // goes on where the last one stopped.
  void OnExecute() override { dataList_ = inDataList.GetValue(); }
  void OnUpdate() override {
    // For {5, 8} the passes give (0, 5), (1, 8) and then (-1, -1) with the end. The size is read
    // anew on each pass, and a null or empty list ends on the first one.
    if (dataList_ && _index < static_cast<std::int32_t>(dataList_->size())) {
      outIndex.SetValue(_index);
      outValue.SetValue((*dataList_)[static_cast<std::size_t>(_index)]);
      // Returning without EndAction keeps the task running, so the graph sees one element per
      // pass.
      ++_index;
      return;
    }
    // Rewinds for the next run. Since -1 can also be a real element, only outIndex tells the end
    // for certain.
    _index = 0;
    outValue.SetValue(-1);
    outIndex.SetValue(-1);
    EndAction(true);
  }
  void OnStop(bool, RESET flag) override {
    // Any other stop, such as one in mid-list, rewinds to the first element.
    if (flag != RESET::STACK_JUMP) _index = 0;
  }

 private:
  std::int32_t _index = 0;
  IntList dataList_;
};

// Works as IterList_Int does, with positions as elements and its own end marker.
class IterList_Vector3 final : public ActionTask {
 public:
  BBParameter<Vector3List> inDataList = NewList<platform::Vector3>();
  BBParameter<platform::Vector3> outPos;
  BBParameter<std::int32_t> outIndex;

  void Fields(TaskFields& f) override {
    f("inDataList", inDataList);
    f("outPos", outPos);
    f("outIndex", outIndex);
  }

 protected:
  void OnExecute() override { dataList_ = inDataList.GetValue(); }
  void OnUpdate() override {
    if (dataList_ && _index < static_cast<std::int32_t>(dataList_->size())) {
      outIndex.SetValue(_index);
      outPos.SetValue((*dataList_)[static_cast<std::size_t>(_index)]);
      ++_index;
      return;
    }
    _index = 0;
    // The smallest int32 is a power of two, -2147483648, so the float holds it exactly and the
    // marker can be compared for equality.
    const float m = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    outPos.SetValue(platform::Vector3(m, m, m));
    outIndex.SetValue(-1);
    EndAction(true);
  }
  void OnStop(bool, RESET flag) override {
    // As in IterList_Int, the position outlives only a STACK_JUMP stop.
    if (flag != RESET::STACK_JUMP) _index = 0;
  }

 private:
  std::int32_t _index = 0;
  Vector3List dataList_;
};

template <class T>
class GetListFirstValue final : public ActionTask {
 public:
  BBParameter<List<T>> refList = NewList<T>();
  BBParameter<T> outValue;
  void Fields(TaskFields& f) override {
    f("refList", refList);
    f("outValue", outValue);
  }

 protected:
  void OnUpdate() override {
    // A null or empty list leaves outValue as it was, and the task still succeeds, so a graph that
    // must tell the difference has to set outValue beforehand.
    if (List<T> l = refList.GetValue(); l && !l->empty()) outValue.SetValue(l->front());
    EndAction(true);
  }
};

// The counterpart of GetListFirstValue for the other end; a list of one element gives the same
// value in both.
template <class T>
class GetListLastValue final : public ActionTask {
 public:
  BBParameter<List<T>> refList = NewList<T>();
  BBParameter<T> outValue;
  void Fields(TaskFields& f) override {
    f("refList", refList);
    f("outValue", outValue);
  }

 protected:
  void OnUpdate() override {
    if (List<T> l = refList.GetValue(); l && !l->empty()) outValue.SetValue(l->back());
    EndAction(true);
  }
};

template <class T>
class GetListValue final : public ActionTask {
 public:
  BBParameter<List<T>> refList = NewList<T>();
  BBParameter<std::int32_t> inIndex = 0;
  BBParameter<T> outValue;
  void Fields(TaskFields& f) override {
    f("refList", refList);
    f("inIndex", inIndex);
    f("outValue", outValue);
  }

 protected:
  void OnUpdate() override {
    const std::int32_t i = inIndex.GetValue();
    // With three elements, 0 to 2 are valid; -1 or 3 leaves outValue unchanged and still succeeds.
    // The test for negatives must come before the cast, which would turn -1 into a huge position.
    if (List<T> l = refList.GetValue(); l && i >= 0 && i < static_cast<std::int32_t>(l->size()))
      outValue.SetValue((*l)[static_cast<std::size_t>(i)]);
    EndAction(true);
  }
};

// Searches from the front and reports the first match: 7 in {4, 7, 7} gives 1.
template <class T>
class GetListValueIndex final : public ActionTask {
 public:
  BBParameter<List<T>> refList = NewList<T>();
  BBParameter<T> inValue;
  BBParameter<std::int32_t> outIndex;
  void Fields(TaskFields& f) override {
    f("refList", refList);
    f("inValue", inValue);
    f("outIndex", outIndex);
  }

 protected:
  void OnUpdate() override {
    // Written before the search, so a null list or a value that isn't found ends with -1 and not
    // with the result of an earlier run.
    outIndex.SetValue(-1);
    if (List<T> l = refList.GetValue()) {
      const T wanted = inValue.GetValue();
      for (std::size_t i = 0; i < l->size(); ++i) {
        // Plain == with no tolerance, so a float or double must match exactly.
        if ((*l)[i] == wanted) {
          outIndex.SetValue(static_cast<std::int32_t>(i));
          break;
        }
      }
    }
    EndAction(true);
  }
};

// Empties a list in place, after copying it to a second list if asked. It ends with success in
// every case, even when nothing was changed.
template <class T>
class ListOp final : public ActionTask {
 public:
  BBParameter<List<T>> reList = NewList<T>();
  BBParameter<List<T>> refTarget = NewList<T>();
  OpMode opMode = OpMode::Clear;
  void Fields(TaskFields& f) override {
    f("reList", reList);
    f("refTarget", refTarget);
    f("opMode", opMode);
  }

 protected:
  void OnUpdate() override {
    List<T> source = reList.GetValue();
    if (opMode == OpMode::CopyToThenClear) {
      List<T> target = refTarget.GetValue();
      // Both lists must exist before either is touched; without a target the source keeps its
      // elements.
      if (source && target) {
        // The target's old content is replaced, not extended: source {1, 2} and target {9} end as
        // {} and {1, 2}. The source is cleared last, since the insert reads from it.
        target->clear();
        target->insert(target->end(), source->begin(), source->end());
        source->clear();
      }
    } else if (opMode == OpMode::Clear) {
      if (source) source->clear();
    }
    EndAction(true);
  }
};

namespace detail_ListTasks {

// `arg` is the spelling of T inside the registered names and nothing ties the two together, so
// each call must pair them correctly: std::int32_t with "int" gives names ending in "<int>".
template <class T>
void RegisterGenerics(TaskRegistry& r, const std::string& arg) {
  const std::string ns = "Quor.Battle.FSM.Tasks.";
  r.RegisterAction<GetListFirstValue<T>>(ns + "GetListFirstValue<" + arg + ">");
  r.RegisterAction<GetListLastValue<T>>(ns + "GetListLastValue<" + arg + ">");
  r.RegisterAction<GetListValue<T>>(ns + "GetListValue<" + arg + ">");
  r.RegisterAction<GetListValueIndex<T>>(ns + "GetListValueIndex<" + arg + ">");
  r.RegisterAction<ListOp<T>>(ns + "ListOp<" + arg + ">");
}

}  // namespace detail_ListTasks

// A new element type for the generic tasks needs one more line here; the type must support ==,
// which GetListValueIndex uses.
void InstallListTasks(TaskRegistry& r) {
  r.RegisterAction<IterList_Int>("Quor.Battle.FSM.Tasks.IterList_Int");
  r.RegisterAction<IterList_Vector3>("Quor.Battle.FSM.Tasks.IterList_Vector3");
  detail_ListTasks::RegisterGenerics<float>(r, "float");
  detail_ListTasks::RegisterGenerics<std::int32_t>(r, "int");
  detail_ListTasks::RegisterGenerics<double>(r, "double");
  detail_ListTasks::RegisterGenerics<std::string>(r, "string");
}

}  // namespace battle::graph
