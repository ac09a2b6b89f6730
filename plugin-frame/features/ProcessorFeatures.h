#pragma once
// Instruction sets of the processor the program runs on, for computations
// that pick their widest vector path at run time.

// The processor executes 256-bit AVX2 instructions.
bool hasAvx2();
// The processor executes the 512-bit AVX-512 foundation instructions.
bool hasAvx512();
