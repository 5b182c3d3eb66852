#pragma once
// Counts of global operator new and delete calls while `counting` is set, for the one test binary
// that links allocation_count.cpp, which replaces both.
namespace allocation_count {

extern bool counting;
extern int allocations;
extern int frees;

}  // namespace allocation_count
