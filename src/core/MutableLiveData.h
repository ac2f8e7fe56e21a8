// A single observable value. Setting a value equal to the current one (by the
// comparer, default ==) changes nothing and tells nobody; any other value is
// stored and published, and observers hear of it in the dispatcher's next pass.
//
//   core::MutableLiveData<int> gold(0);
//   gold.Subscribe(core::Observer::Bind<&GoldLabel::Refresh>(this));
//   gold.SetValue(120);   // Refresh runs once in the next pass, however many sets come first
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "core/LiveData.h"

namespace core {

template <class T>
class MutableLiveData : public LiveData<T>, public IReadonlyLiveData<T> {
 public:
  // Says whether the current value (first) equals a new one (second).
  using Comparer = std::function<bool(const T& current, const T& value)>;

  // Stores the value without any notification; compares with ==.
  explicit MutableLiveData(T value = T{}) requires std::equality_comparable<T> : data_(std::move(value)),
                                                                                 comparer_(std::equal_to<T>{}) {}
  // A missing comparer is == where T has it; without either, every set is a change.
  MutableLiveData(T value, Comparer comparer) : data_(std::move(value)), comparer_(std::move(comparer)) {
    if constexpr (std::equality_comparable<T>) {
      if (!comparer_) comparer_ = std::equal_to<T>{};
    }
  }

  const T& Value() const override { return data_; }
  // SetData with the result ignored.
  void SetValue(T value) { SetData(value); }

  // False, and nothing happens, when the value equals the current one;
  // otherwise the value is stored, the change published, and the result true.
  bool SetData(const T& value) override {
    if (comparer_ && comparer_(data_, value)) return false;
    data_ = value;
    this->OnDataUpdate();
    return true;
  }

 private:
  T data_;
  Comparer comparer_;
};

}  // namespace core
