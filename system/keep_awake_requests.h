// What KeepAwake asks of the system: a request to stay awake and its release, made in the order
// called.
#pragma once

#include <memory>

#include "system/keep_awake.h"

class KeepAwake::Requests {
 public:
  virtual ~Requests() = default;
  virtual void Hold() = 0;
  virtual void LetGo() = 0;
};

// This platform's requests.
std::unique_ptr<KeepAwake::Requests> SystemKeepAwakeRequests();
