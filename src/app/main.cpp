#include <cstdio>
int main() { std::puts("Close Call"); return 0; }
