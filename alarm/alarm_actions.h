#pragma once
// The five things the alarm can do at its moment, the notice of a moment that passed while the
// program could not act, the silencing of its melody that a pause brings, and keeping the computer
// awake, or waking it, while the alarm is armed. Each is supplied by its own part of the program
// and reads from the controls what it needs; the alarm check decides when the five run, when the
// notice comes and for which moment the computer is to wake, the start button when the melody
// stops and when the computer may sleep.
#include <functional>

#include "datetime/date_time.h"

struct AlarmActions {
  std::function<void()> runProgram;    // unticks 运行程序x itself, then starts 编辑框1's program
  std::function<void()> shutDown;
  std::function<void()> restart;
  std::function<void()> soundAlarm;    // the melody and the balloon notice
  std::function<void()> closeProgram;  // ends 进程组合框's program, unticks 关闭程序x, tells the user
  std::function<void(DateTime moment)> tellPassed;  // the moment passed while nothing could run
  std::function<void(DateTime moment)> wakeFor;     // while armed: the computer is to wake for it
  std::function<void()> silenceAlarm;  // stops the alarm's melody; nothing else
  std::function<void()> keepAwake;     // on arming: the computer is not to sleep on its own
  std::function<void()> letSleep;      // on pausing: it may again, and wakes for no moment
};
