#pragma once
// What the alarm check remembers of the current arming, and what it makes of each tick of 时钟2.
// The alarm goes off on every tick whose reading falls in its second; when no tick fell in it,
// at the first tick after it, provided the tick before came at most the grace before it in real
// time (a program held up for a moment, a clock set forward, an hour skipped at the change to
// summer time). A moment passed while the program could not act for longer than that (the
// computer asleep, the program stopped) is told to the user instead. Each moment goes off, or is
// told, once per arming: a clock that comes back over it (the hour repeated in autumn, a clock set
// back) finds it done. Arming again starts afresh; a new moment is a new alarm.
#include <optional>

#include "datetime/date_time.h"
#include "datetime/elapsed_clock.h"

// How long in real time the program may go without a tick of 时钟2 and still run the actions of
// a moment that passed in between.
inline constexpr ElapsedTime kAlarmGrace = std::chrono::minutes(5);

enum class AlarmTurn {
  kNothing,
  kGoOff,       // run the ticked actions
  kTellPassed,  // the moment passed while the program could not act: tell the user, run nothing
};

class AlarmArming {
 public:
  // A grace other than kAlarmGrace, for tests of the whole program.
  void SetGrace(ElapsedTime grace) { grace_ = grace; }

  // Armed: the local clock reads `now` (clamped) while the elapsed clock reads `elapsed`.
  void Start(DateTime now, ElapsedTime elapsed);

  // A tick that reads `now` (clamped) and `elapsed` for the alarm moment `moment` (clamped).
  AlarmTurn Tick(DateTime now, ElapsedTime elapsed, DateTime moment);

 private:
  struct Reading {
    DateTime local;
    ElapsedTime elapsed;
    bool wentOff = false;  // this tick's turn was to go off
  };

  AlarmTurn GoOff(DateTime moment);

  ElapsedTime grace_ = kAlarmGrace;
  std::optional<Reading> last_;    // of the last tick, or of the arming before the first
  std::optional<DateTime> done_;   // the moment that went off or was told in this arming
};
