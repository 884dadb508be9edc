#pragma once

class QGuiApplication;

// For start-up measurements (bench_startup): when IRONVALE_FIRST_FRAME_PROBE is
// set, prints "first frame" on standard output as soon as the first Qt Quick
// window has drawn its first frame, then quits the program (unless the variable
// is "stay": bench_memory reads the memory of the running program). Does
// nothing otherwise.
namespace FirstFrameProbe {
void installIfAsked(QGuiApplication &app);
}
