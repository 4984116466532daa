// Runs a program with BENCH_EXEC_NS set to the steady clock's time at its exec,
// in nanoseconds, so that the program can time its own start from there
// (firstframe.h).
// Usage: bench_exec <program> [arguments...]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    setenv("BENCH_EXEC_NS", std::to_string(std::chrono::nanoseconds(now).count()).c_str(), 1);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
