/*
 * Gathers facts about the host and serves the current engine's set of them. ThisMachine builds a
 * new DeviceInfo on each call, while the accessors read the one held by the engine, so a change
 * made through Device() shows in the next read.
 */
#include "platform/engine/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/engine/Engine.h"

namespace platform {

DeviceInfo DeviceInfo::ThisMachine() {
  DeviceInfo d;
  utsname u{};
  if (uname(&u) == 0) {
    d.deviceModel = u.machine;
    d.deviceName = u.nodename;
    d.operatingSystem = std::string(u.sysname) + " " + u.release;
  }
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it cannot tell; the size then stays 0.
  if (pages > 0 && pageSize > 0) {
    // Widened before the multiplication so that a 32-bit long cannot overflow: 2097152 pages of
    // 4096 bytes give 8192 MB.
    d.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  d.processorCount = static_cast<int>(std::thread::hardware_concurrency());
  std::ifstream machineId("/etc/machine-id");
  std::getline(machineId, d.deviceUniqueIdentifier);
  // A file that cannot be opened leaves the string empty, as an empty first line does; the id is
  // then built from the host name.
  if (d.deviceUniqueIdentifier.empty()) d.deviceUniqueIdentifier = "headless-" + d.deviceName;
  return d;
}

namespace detail_SystemInfo {
const DeviceInfo& D() { return Engine::Current().device; }
}  // namespace detail_SystemInfo

using detail_SystemInfo::D;

const std::string& SystemInfo::DeviceModel() { return D().deviceModel; }
const std::string& SystemInfo::DeviceName() { return D().deviceName; }
const std::string& SystemInfo::DeviceUniqueIdentifier() { return D().deviceUniqueIdentifier; }
const std::string& SystemInfo::OperatingSystem() { return D().operatingSystem; }
int SystemInfo::SystemMemorySize() { return D().systemMemorySize; }
const std::string& SystemInfo::GraphicsDeviceName() { return D().graphicsDeviceName; }
const std::string& SystemInfo::GraphicsDeviceType() { return D().graphicsDeviceType; }
const std::string& SystemInfo::RenderingThreadingMode() { return D().renderingThreadingMode; }
DeviceInfo& SystemInfo::Device() { return Engine::Current().device; }

}  // namespace platform
