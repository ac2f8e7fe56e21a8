// One data file known to the bundle system: an entry of a bundle's file index
// (binary table form) or a loose file of the development folder (CSV text).
//
//   std::shared_ptr<data::IndependentFile> f = data::BundleFilesManager::Instance().GetFile("Item.csv");
//   if (f && f->isBin) { ... }
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace data {

// Accumulates time over several start/stop spans; never reset.
class LoadStopwatch {
 public:
  void Start() {
    if (!running_) {
      running_ = true;
      started_ = std::chrono::steady_clock::now();
    }
  }
  void Stop() {
    if (running_) {
      total_ += std::chrono::steady_clock::now() - started_;
      running_ = false;
    }
  }
  double TotalSeconds() const {
    auto total = total_;
    if (running_) total += std::chrono::steady_clock::now() - started_;
    return std::chrono::duration<double>(total).count();
  }

 private:
  bool running_ = false;
  std::chrono::steady_clock::time_point started_{};
  std::chrono::steady_clock::duration total_{};
};

struct IndependentFile {
  std::string fileName;     // name from the index, or the relative path asked for (loose mode)
  std::string editorpath;   // loose mode: path relative to the data folder
  std::int32_t refCnt = 0;  // counts stream opens; informational
  std::int32_t offset = 0;  // byte range in the bundle body
  std::int32_t length = 0;
  bool isBin = false;       // true for bundle entries (binary table form)
  bool isUsing = false;     // set while a table load reads the file
  LoadStopwatch stopWatch;  // accumulated load time of the file

  const std::string& ToString() const { return fileName; }
};

}  // namespace data
