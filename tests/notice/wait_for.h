#pragma once
// Runs the event loop until `done` holds or `limitMs` have passed; whether it holds.
#include <QElapsedTimer>
#include <QTest>

template <typename Done>
bool WaitFor(Done done, int limitMs) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < limitMs) QTest::qWait(10);
  return done();
}
