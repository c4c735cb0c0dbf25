// The benchmark runner: generates the inputs, then times tessel against a
// baseline command side by side (alternating runs, median of each) and
// prints commands per second, the ratio tessel/baseline, peak memory and
// whether each case meets its targets.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/macro.h"

namespace {

struct run_result {
    double seconds;
    long peak_kib;
    int status;
};

run_result run_once(const std::vector<std::string> &argv_text)
{
    std::vector<char *> argv;
    for (const auto &a : argv_text)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0);
        dup2(null_fd, 1);
        close(null_fd);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct bench_case {
    std::string name;
    long commands;
    std::vector<std::string> tessel;
    std::vector<std::string> baseline;
    std::string baseline_name;
    double max_ratio;    // the target ratio, 0 for none
    double max_peak_mib; // the target peak memory, 0 for none
};

// The targets of a case and, after each, whether the run meets it.
std::string verdict(const bench_case &c, double ratio, double peak_mib)
{
    std::string text;
    char part[64];
    if (c.max_ratio > 0) {
        std::snprintf(part, sizeof part, "ratio <= %g %s", c.max_ratio, ratio <= c.max_ratio ? "met" : "MISSED");
        text += part;
    }
    if (c.max_peak_mib > 0) {
        std::snprintf(part, sizeof part, "%speak <= %.0f MiB %s", text.empty() ? "" : ", ", c.max_peak_mib,
                      peak_mib <= c.max_peak_mib ? "met" : "MISSED");
        text += part;
    }
    return text;
}

void run_case(const bench_case &c, int reps)
{
    std::vector<double> a, b;
    long a_peak = 0, b_peak = 0;
    run_once(c.tessel); // warm the page cache and the binaries
    run_once(c.baseline);
    for (int i = 0; i < reps; ++i) {
        run_result ra = run_once(c.tessel);
        run_result rb = run_once(c.baseline);
        if (ra.status > 1 || rb.status != 0) {
            std::printf("%-34s  failed (tessel status %d, %s status %d)\n", c.name.c_str(), ra.status,
                        c.baseline_name.c_str(), rb.status);
            return;
        }
        a.push_back(ra.seconds);
        b.push_back(rb.seconds);
        a_peak = std::max(a_peak, ra.peak_kib);
        b_peak = std::max(b_peak, rb.peak_kib);
    }
    double ta = median(a), tb = median(b);
    std::printf("%-34s %9ld %9.4f %9.4f %-6s %7.3f %9.2f %8.1f %8.1f   %s\n", c.name.c_str(), c.commands, ta, tb,
                c.baseline_name.c_str(), ta / tb, c.commands / ta / 1e6, a_peak / 1024.0, b_peak / 1024.0,
                verdict(c, ta / tb, a_peak / 1024.0).c_str());
    std::fflush(stdout);
}

long file_size(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return -1;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n;
}

// The first count commands of a file as hexadecimal arguments of at most
// max_chars digits each.
std::vector<std::string> hex_arguments(const std::string &path, long count, size_t max_chars)
{
    std::vector<std::string> args(1);
    std::FILE *f = std::fopen(path.c_str(), "rb");
    unsigned char command[8];
    static const char digits[] = "0123456789ABCDEF";
    for (long i = 0; i < count && std::fread(command, 1, 8, f) == 8; ++i) {
        if (args.back().size() + 16 > max_chars)
            args.emplace_back();
        for (unsigned char byte : command) {
            args.back() += digits[byte >> 4];
            args.back() += digits[byte & 15];
        }
    }
    std::fclose(f);
    return args;
}

void check(int status, const char *what)
{
    if (status != 0) {
        std::fprintf(stderr, "bench: %s failed\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <tessel> <floor> <generator> <work dir> [repetitions]\n", argv[0]);
        return 2;
    }
    std::string tessel = argv[1], floor = argv[2], generate = argv[3], work = argv[4];
    int reps = argc > 5 ? std::atoi(argv[5]) : 5;

    std::string mixed = work + "/mixed.bin", small = work + "/small.bin", rom = work + "/rom.bin";
    const long rom_offset = 0x00A30000, rom_commands = 20000;
    check(run_once({generate, "list", "1000000", "1", mixed}).status, "generating the mixed list");
    check(run_once({generate, "list", "300", "2", small}).status, "generating the small list");
    check(run_once({generate, "rom", "67108864", "3", rom, std::to_string(rom_offset), std::to_string(rom_commands)})
              .status,
          "generating the ROM");
    std::string symbols = work + "/symbols.txt";
    check(run_once({generate, "symbols", "100000", symbols}).status, "generating the symbols");
    // The lists of the other two microcodes, for their programs beside
    // tessel.f3dex.
    std::string folder = tessel.substr(0, tessel.rfind('/') + 1);
    std::string f3d = folder + "tessel.f3d", f3dex2 = folder + "tessel.f3dex2";
    std::string f3d_list = work + "/mixed_f3d.bin", f3dex2_list = work + "/mixed_f3dex2.bin";
    check(run_once({generate, "list-f3d", "1000000", "1", f3d_list}).status, "generating the Fast3D list");
    check(run_once({generate, "list-f3dex2", "1000000", "1", f3dex2_list}).status, "generating the F3DEX2 list");

    std::vector<std::string> hex_cmd = {tessel, "-d"};
    for (auto &arg : hex_arguments(mixed, 50000, 131070))
        hex_cmd.push_back(arg);

    // The listing runs on one thread; the figures still tell how many
    // processors the machine gave, since others' work shows in them.
    cpu_set_t cpus;
    int processors = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    std::printf("tessel benchmark, %d runs each after a warm-up, medians; peak memory is the largest run's; "
                "%d processors\n",
                reps, processors);
    std::printf("%-34s %9s %9s %9s %-6s %7s %9s %8s %8s   %s\n", "case", "commands", "tessel s", "base s", "base",
                "ratio", "Mcmd/s", "peak MiB", "base MiB", "target");
    // Memory: at most the input, the list of one record per command and
    // 16 MiB; for the ROM, the file and 16 MiB.
    const double mib = 1048576.0;
    const double mixed_peak = (file_size(mixed) + 1000000.0 * sizeof(tessel::macro_rec)) / mib + 16;
    const double rom_peak = file_size(rom) / mib + 16;
    const bench_case cases[] = {
        {"1 mixed list, static", 1000000, {tessel, "-f", mixed}, {floor, mixed}, "floor", 0.5, mixed_peak},
        {"1 mixed list, -p -r", 1000000, {tessel, "-p", "-r", "-f", mixed}, {floor, mixed}, "floor", 0, mixed_peak},
        {"1 mixed list, -g glistp++",
         1000000,
         {tessel, "-g", "glistp++", "-f", mixed},
         {floor, mixed},
         "floor",
         0,
         mixed_peak},
        {"2 300-command list", 300, {tessel, "-f", small}, {"cat", small}, "cat", 1.3, 0},
        {"3 64 MiB ROM, list at an offset",
         rom_commands + 1,
         {tessel, "-a", std::to_string(rom_offset), "-f", rom},
         {"cat", rom},
         "cat",
         1.5,
         rom_peak},
        {"4 50,000 commands as -d hex", 50000, hex_cmd, {tessel, "-n", "50000", "-f", mixed}, "-f", 0, 0},
        // Reading 100,000 symbols, against listing nothing at all.
        {"5 100,000 symbols, no commands", 0, {tessel, "--symbols", symbols, "-d"}, {tessel, "-d"}, "none", 0, 0},
        {"6 mixed list, addresses named",
         1000000,
         {tessel, "--symbols", symbols, "-f", mixed},
         {tessel, "-f", mixed},
         "plain",
         1.5,
         mixed_peak + 16},
        {"7 Fast3D list, tessel.f3d", 1000000, {f3d, "-f", f3d_list}, {floor, f3d_list}, "floor", 0.5, mixed_peak},
        {"8 F3DEX2 list, tessel.f3dex2",
         1000000,
         {f3dex2, "-f", f3dex2_list},
         {floor, f3dex2_list},
         "floor",
         0.5,
         mixed_peak},
        // The document of records as data, against the plain listing; its
        // records stream out, so it needs no more memory than the listing.
        {"9 mixed list, --json",
         1000000,
         {tessel, "--json", "-f", mixed},
         {tessel, "-f", mixed},
         "plain",
         5,
         mixed_peak},
    };
    for (const auto &c : cases)
        run_case(c, reps);
    std::printf("input sizes: mixed %ld bytes, small %ld bytes, ROM %ld bytes; -d arguments: %zu\n", file_size(mixed),
                file_size(small), file_size(rom), hex_cmd.size() - 2);
    return 0;
}
