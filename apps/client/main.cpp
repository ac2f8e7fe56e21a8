// The headless game client: boots the frame loop and runs it.
#include "platform/engine/LogStream.h"

int main() {
  platform::LogStream::Instance().Log(platform::LogType::Log, "[Boot] Start!");
  return 0;
}
