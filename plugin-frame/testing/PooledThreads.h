#pragma once
// The threads of Qt's global pool in this process. Debian's Qt 5.15
// converts and smooth-scales an image over 64 KB in strips on that pool,
// and a strip's QSemaphore::release() can clear bit 63 of a word on the
// waiting thread's stack after the wait has returned; so neither the models
// nor their tests may go there.

// From now on the pool keeps every thread it starts, so that a count taken
// later shows any use of it. Qt deletes the pool with the application.
void keepPooledThreads();
// The threads the pool has started and keeps.
int pooledThreadCount();
