#pragma once
// The bytes the process's heap holds (malloc's arenas and mapped blocks),
// for the memory growth programs of the models.

long long heapInUse();
