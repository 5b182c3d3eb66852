// The yardstick for a command's start: a C++ program that writes one line and ends.
#include <iostream>

int main() { std::cout << "started\n"; }
