#ifndef YVTESTWAIT_H
#define YVTESTWAIT_H

// How long a test waits for something that should happen soon (a reply, a window, a signal, a
// process start). Generous because a loaded two-core machine running several test programs at
// once can stall a process for seconds; every wait ends as soon as its condition holds, so a
// passing test never pays for it.
constexpr int YVTestWaitMs = 30000;

#endif
