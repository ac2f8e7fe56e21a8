// The polled completion test shared by every asynchronous form of the client:
// completion objects (AsyncOp), coroutines, web requests, connect results.
//
//   if (request.IsCompleted()) Use(request);
#pragma once

namespace core {

class IAsyncOp {
 public:
  virtual bool IsCompleted() const = 0;

 protected:
  ~IAsyncOp() = default;
};

}  // namespace core
