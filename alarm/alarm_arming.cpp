#include "alarm/alarm_arming.h"

#include <utility>

void AlarmArming::Start(DateTime now, ElapsedTime elapsed) {
  last_ = Reading{now, elapsed};
  done_.reset();
}

AlarmTurn AlarmArming::Tick(DateTime now, ElapsedTime elapsed, DateTime moment) {
  // Taken before anything runs: a tick nested in a message box that the actions open is a tick
  // after this one.
  const std::optional<Reading> before = std::exchange(last_, Reading{now, elapsed});
  const bool done = done_ == moment;
  if (now == moment) {
    // The ticks within the second of going off go off too.
    const bool repeat = before && before->local == moment && before->wentOff;
    if (done && !repeat) return AlarmTurn::kNothing;
    return GoOff(moment);
  }
  const bool passedSinceBefore = before && before->local < moment && moment < now;
  if (done || !passedSinceBefore) return AlarmTurn::kNothing;
  if (elapsed - before->elapsed > grace_) {
    done_ = moment;
    return AlarmTurn::kTellPassed;
  }
  return GoOff(moment);
}

AlarmTurn AlarmArming::GoOff(DateTime moment) {
  done_ = moment;
  last_->wentOff = true;
  return AlarmTurn::kGoOff;
}
