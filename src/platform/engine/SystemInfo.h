// Facts about the device: model, name, unique id, operating system, memory,
// graphics device. They start as this machine's and tests set them through
// SystemInfo::Device().
//
//   if (platform::SystemInfo::SystemMemorySize() < 6000) { /* low-end defaults */ }
//   platform::SystemInfo::Device().graphicsDeviceName = "Adreno (TM) 650";
#pragma once

#include <string>

namespace platform {

struct DeviceInfo {
  std::string deviceModel;
  std::string deviceName;
  std::string deviceUniqueIdentifier;
  std::string operatingSystem;
  int systemMemorySize = 0;  // MB
  int processorCount = 0;
  std::string graphicsDeviceName = "Headless";
  std::string graphicsDeviceType = "Null";
  std::string renderingThreadingMode = "Direct";

  // The facts of the machine the program runs on.
  static DeviceInfo ThisMachine();
};

class SystemInfo {
 public:
  static const std::string& DeviceModel();
  static const std::string& DeviceName();
  static const std::string& DeviceUniqueIdentifier();
  static const std::string& OperatingSystem();
  static int SystemMemorySize();
  static const std::string& GraphicsDeviceName();
  static const std::string& GraphicsDeviceType();
  static const std::string& RenderingThreadingMode();

  // The facts of the running Player, for tests and the platform layer.
  static DeviceInfo& Device();
};

}  // namespace platform
