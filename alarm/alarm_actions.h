#pragma once
// The five things the alarm can do at its moment. Each is supplied by its own part of the
// program and reads from the controls what it needs; the alarm check decides when they run.
#include <functional>

struct AlarmActions {
  std::function<void()> runProgram;    // unticks 运行程序x itself, then starts 编辑框1's program
  std::function<void()> shutDown;
  std::function<void()> restart;
  std::function<void()> soundAlarm;    // the melody and the balloon notice
  std::function<void()> closeProgram;  // ends 进程组合框's program, unticks 关闭程序x, tells the user
};
