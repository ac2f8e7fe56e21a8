// The JSON GET of the front-server queries: up to five attempts of at most 10 s
// each, 300 ms apart, on the program's network service. It gives the answer's text
// or an error text: the address, then " netError : " and the transport's reason, or
// " jsonParseError " and the parser's message for an answer that is not JSON. A failed attempt
// followed by another logs its failure once per kind ("[Front] query: <reason>; asking again").
//
//   net::FrontAnswer answer = co_await net::FrontLoader::GetJson(url);
//   if (answer.error.empty()) Use(answer.json);
#pragma once

#include <string>


#include "platform/tasks/Task.h"

namespace net {

struct FrontAnswer {
  std::string body;   // the JSON text, when error is empty
  std::string error;
};

class FrontLoader {
 public:
  static inline int Attempts = 5;
  static inline double AttemptSeconds = 10.0;
  static inline double PauseSeconds = 0.3;

  static platform::Task<FrontAnswer> GetJson(std::string url);
};

}  // namespace net
