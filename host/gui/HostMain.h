#pragma once

class tApplication;

// The program's main routine: single instance, activation of the running
// instance, the log, the main form's message loop, and the boxes for
// everything that escapes start-up. Returns 0.
int HostMain(tApplication& application);
