#pragma once
// Runs the event loop until done() holds or the limit passes; gives done() at the end.
#include <QElapsedTimer>
#include <QTest>

template <typename Done>
bool WaitUntil(Done done, int limitMs = 3000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < limitMs) QTest::qWait(5);
  return done();
}
