/*
 * held_ lets only changes through, so repeated calls to Hold or LetGo send one request.
 */
#include "system/keep_awake.h"

#include "system/keep_awake_requests.h"

KeepAwake::KeepAwake() : requests_(SystemKeepAwakeRequests()) {}

KeepAwake::~KeepAwake() { LetGo(); }

void KeepAwake::Hold() {
  if (held_) return;
  held_ = true;
  requests_->Hold();
}

void KeepAwake::LetGo() {
  if (!held_) return;
  held_ = false;
  requests_->LetGo();
}
